// The sheet form: the download and the liquidation of one reply, the rows with their
// group values, the highlighted differences, the "PE" warning, a file that cannot be
// read whole, the grid's bands, the file saved unchanged, a delimited file imported,
// and the push into the liquidation.
#include "payroll/contributionsheet/tests/SheetFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/widgets/ActionList.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace contributionsheet_tests;

class SheetTest : public SheetFixture {};

const QString kPush = QStringLiteral(
    "Este proceso actualiza los conceptos de seguridad social (Salud y pensión) y los conceptos de parafiscales (ARL, "
    "CCF, Sena e ICBF) con los valores generados para la PILA. Confirma actualizar la liquidación de la nómina con los "
    "valores liquidados en la PILA?");
const QString kPushed = QStringLiteral("Se finalizo el proceso de actualizar planilla de nómina con valores liquidados en la PILA");

TEST_F(SheetTest, TheFileComesFirstThenTheLiquidationOfTheSameReply)
{
    planilla(fileOf({employee("1001", 1, 100, 200), employee("1001", 2, 50, 20), employee("1002", 3, 70, 80)}),
             QList<QVariantList>{{"  1001", "NIE164", 150.0}, {"1002  ", "NIE161", 80.0}});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_EQ(calls(QStringLiteral("TNomina.getPlanillaPILA")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TNomina.getPlanillaPILA")).last();
    EXPECT_EQ(sent.paramLines(), kParams);
    EXPECT_EQ(sent.downloads, QStringList{QStringLiteral("Planilla")});
    EXPECT_TRUE(server.waitFor([&] { return calls(QStringLiteral("TNomina.getPlanillaPILA")).last().acknowledged; }));
    EXPECT_TRUE(server.problems().isEmpty()) << s(server.problems());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Planilla PILA"));

    TClientDataSet* ds = rows(f);
    ASSERT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(f->findChild<TClientDataSet*>(QStringLiteral("tbPersonal"))->IndexFieldNames(),
              QStringLiteral("NumeroNit;CodigoNE"));
    EXPECT_EQ(money(ds, 1, "Concepto164"), Currency::fromInt(150));
    EXPECT_EQ(money(ds, 1, "Total164"), Currency::fromInt(150));
    EXPECT_EQ(money(ds, 1, "Total161"), Currency::fromInt(220));
    EXPECT_TRUE(isNull(ds, 2, "Total164"));
    EXPECT_TRUE(isNull(ds, 2, "Concepto164"));
    EXPECT_EQ(money(ds, 3, "Concepto161"), Currency::fromInt(80));
    EXPECT_TRUE(isNull(ds, 3, "Concepto169"));
    EXPECT_TRUE(isNull(ds, 3, "Campo98"));
    ds->SetRecNo(3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Campo4"))->AsString(), QStringLiteral("1002"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Campo2"))->AsInteger(), 3);
    // The sheet's dataset, field by field in the sheet's order.
    ASSERT_EQ(ds->FieldCount(), Pila::FieldCount);
    for (int i = 0; i < ds->FieldCount(); ++i)
        EXPECT_EQ(ds->Fields(i)->FieldName(), QLatin1String(Pila::fieldDef(i).name));
    EXPECT_TRUE(action(f, QStringLiteral("acVerificar"))->isEnabled());
}

// A reload answered without the liquidation compares the sheet with none, not with the
// liquidation the load before brought.
TEST_F(SheetTest, AReloadWithoutTheLiquidationComparesWithNoneOfTheLoadBefore)
{
    const QByteArray file = fileOf({employee("1001", 1, 100, 200)});
    planilla(file, QList<QVariantList>{{"1001", "NIE164", 150.0}});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_EQ(money(rows(f), 1, "Concepto164"), Currency::fromInt(150));
    planilla(file, std::nullopt);
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillaPILA")).size(), 2);
    ASSERT_EQ(rows(f)->RecordCount(), 1);
    EXPECT_TRUE(isNull(rows(f), 1, "Concepto164"));
}

TEST_F(SheetTest, MissingOrUnreadableOpeningValuesAreSentAsZero)
{
    planilla(fileOf({}));
    ASSERT_NE(openSheet({"PerAno=dos mil", "TipoNomId=", "SucursalId=3", "TipoPlanilla=Y"}), nullptr) << s(messages.texts());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillaPILA")),
              (QStringList{"PerAno=0", "PerMes=0", "TipoNomId=0", "TipoEmpl=0", "SucursalId=3", "TipoPlanilla=Y",
                           "TipoRes=0"}));
}

TEST_F(SheetTest, AServerErrorLeavesNoSheetForm)
{
    server.on(QStringLiteral("TNomina.getPlanillaPILA"), StandInReply::exception(QStringLiteral("periodo sin liquidar")));
    EXPECT_THROW(openSheet(), ServerError);
}

TEST_F(SheetTest, OnlyTheGroupRowsDifferingContributionsAreHighlighted)
{
    // 1001: two lines; pension and SENA agree, health does not, CCF is missing from the
    // liquidation, the solidarity fund too (never highlighted). 1002: nothing liquidated,
    // only its pension is not 0.
    planilla(fileOf({employee("1001", 1, {.pension = 100, .salud = 200, .fondoA = 5, .fondoB = 5, .arl = 10, .ccf = 20,
                                          .sena = 30, .icbf = 40}),
                     employee("1001", 2, {.pension = 50, .salud = 20, .arl = 1, .icbf = 4}),
                     employee("1002", 3, {.pension = 70})}),
             QList<QVariantList>{{"1001", "NIE164", 150.0},
                                 {"1001", "NIE161", 999.0},
                                 {"1001", "PARARL", 11.0},
                                 {"1001", "PARSENA", 30.0},
                                 {"1001", "PARICBF", 44.0}});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    GridView* g = grid(f);
    ASSERT_EQ(g->recordCount(), 3);
    CellStyle* su = suspended();
    ASSERT_NE(su, nullptr);
    struct Case {
        int row;
        const char* field;
        bool highlighted;
    };
    const Case cases[] = {
        {0, "Campo47", false}, {0, "Campo55", true},  {0, "Campo63", false}, {0, "Campo65", true},
        {0, "Campo67", false}, {0, "Campo69", false}, {0, "Campo51", false}, {0, "Concepto161", false},
        {0, "Total161", false}, {0, "Campo2", false}, {1, "Campo47", false}, {1, "Campo55", false},
        {1, "Campo65", false}, {2, "Campo47", true},  {2, "Campo55", false}, {2, "Campo69", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.field);
        EXPECT_EQ(styleOf(g, c.row, c.field), c.highlighted ? su : nullptr);
    }
    TClientDataSet* ds = rows(f);
    EXPECT_EQ(money(ds, 1, "ConceptoCCF"), Currency());
    EXPECT_EQ(money(ds, 1, "Concepto167"), Currency());
    EXPECT_EQ(money(ds, 1, "Total167"), Currency::fromInt(10));
}

TEST_F(SheetTest, TwoLinesOfDocumentTypePeGiveOneWarningNamingTheLater)
{
    planilla(fileOf({employee("PE-77", 1, 1, 1, 0, 0, "PE"), employee("1002", 2, 1, 1),
                     employee("PE-88", 3, 1, 1, 0, 0, "PE")}));
    ASSERT_NE(openSheet(), nullptr) << s(messages.texts());
    ASSERT_EQ(messages.entries().size(), 1u) << s(messages.texts());
    EXPECT_EQ(messages.entries()[0].type, mtWarning);
    EXPECT_EQ(messages.entries()[0].text,
              QStringLiteral("El Empleado con identificación PE-88 el tipo de documento es PE. Favor revisar los datos del "
                             "tercero, ya que este tipo de documento no es permitido para realizar aportes a seguridad "
                             "social y parafiscales. "));
}

TEST_F(SheetTest, AFileWithOnlyHeaderAndTotalRecordsShowsAnEmptyGrid)
{
    planilla(fileOf({}));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(rows(f)->RecordCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
}

TEST_F(SheetTest, WithoutTheLiquidationNoRowTakesTotalsOrHighlights)
{
    planilla(fileOf({employee("1001", 1, 100, 200)}), std::nullopt);
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_TRUE(isNull(rows(f), 1, "Total164"));
    EXPECT_TRUE(isNull(rows(f), 1, "Concepto164"));
    EXPECT_EQ(styleOf(grid(f), 0, "Campo47"), nullptr);
}

TEST_F(SheetTest, ABadLineKeepsTheLinesBeforeItAndThePushOffUntilACompleteLoad)
{
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << employee(QString::number(2000 + i), i + 1, 10, 20);
    lines << pilaLine({{10, "2999"}, {245, "00A150000"}, {281, num(0)}, {290, num(0)}}) << employee("3000", 7, 1, 1);
    planilla(fileOf(lines));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_EQ(messages.entries().size(), 1u) << s(messages.texts());
    EXPECT_EQ(messages.entries()[0].type, mtError);
    EXPECT_EQ(messages.entries()[0].text, QStringLiteral("Error en la línea 7 del archivo PILA: \"00A150000\" no es un número "
                                                         "válido en las posiciones 245 a 253"));
    EXPECT_EQ(rows(f)->RecordCount(), 5);
    EXPECT_FALSE(run(f, QStringLiteral("acVerificar")));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).isEmpty());
    // The saved file is still the server's whole file.
    messages.answerFile(folder.filePath(QStringLiteral("parcial.txt")));
    ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
    EXPECT_EQ(contents(folder.filePath(QStringLiteral("parcial.txt"))), fileOf(lines));

    // A delimited file read whole may be pushed.
    messages.answerFile(writeFile(QStringLiteral("bien.txt"), delimited({{1, "1"}, {5, "2000"}}).toLatin1()));
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    EXPECT_EQ(rows(f)->RecordCount(), 1);
    EXPECT_TRUE(action(f, QStringLiteral("acVerificar"))->isEnabled());
    // And one that stops half-way may not.
    messages.answerFile(writeFile(QStringLiteral("corto.txt"), (delimited({{1, "1"}}) + "\r\n" + delimited({}, 40)).toLatin1()));
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Error en la línea 2 del archivo PILA: la línea tiene 40 columnas y se esperan al menos 78"));
    EXPECT_EQ(rows(f)->RecordCount(), 1);
    EXPECT_FALSE(action(f, QStringLiteral("acVerificar"))->isEnabled());
}

TEST_F(SheetTest, TheGridShowsTheSheetInItsBands)
{
    planilla(fileOf({pilaLine({{3, "00001"}, {10, "55"}, {152, "00"}, {245, num(100)}, {281, num(0)}, {290, num(0)}}),
                     pilaLine({{3, "00002"}, {10, "66"}, {152, "03"}, {245, num(1234567)}, {281, num(0)}, {290, num(0)}})}));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    GridView* g = grid(f);
    QStringList bands;
    for (const GridBand& b : g->Bands())
        bands << b.Caption;
    EXPECT_EQ(bands, (QStringList{"DATOS DEL AFILIADO", "NOVEDADES", "VALOR IBC", "TIPO", "LIQUIDACION DE APORTES",
                                  "PARAFISCALES", "LIQUIDACIÓN NÓMINA"}));
    struct Case {
        const char* column;
        int band;
        const char* caption;
        const char* hint;
    };
    for (const Case& c : {Case{"tvDatosCampo4", 0, "Número", ""}, Case{"tvDatosCampo15", 1, "ING", "Ingreso"},
                          Case{"tvDatosCampo30", 1, "IRP", "Accidente de trabajo"}, Case{"tvDatosCampo43", 2, "Salud", ""},
                          Case{"tvDatosTipo1", 3, "", ""}, Case{"tvDatosTipo3", 3, "", ""},
                          Case{"tvDatosCampo51", 4, "Fondo SOL", ""}, Case{"tvDatosCampo69", 5, "ICBF", ""},
                          Case{"tvDatosTotal164", 6, "Total Pensión", ""}, Case{"tvDatosTotalSENA", 6, "TotalSENA", ""}}) {
        SCOPED_TRACE(c.column);
        GridColumn* col = g->columnByName(QLatin1String(c.column));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->Band, c.band);
        EXPECT_EQ(col->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(col->HeaderHint, QString::fromUtf8(c.hint));
    }
    EXPECT_TRUE(g->columnByName(QStringLiteral("tvDatosTipo2"))->FieldName().isEmpty());
    GridColumn* irp = g->columnByField(QStringLiteral("Campo30"));
    EXPECT_EQ(g->cellText(0, irp), QString());
    EXPECT_EQ(g->cellText(1, irp), QStringLiteral("3"));
    GridColumn* pension = g->columnByField(QStringLiteral("Campo47"));
    EXPECT_EQ(g->cellText(1, pension), QStringLiteral("1,234,567"));
    EXPECT_EQ(g->footerText(pension), QStringLiteral("1,234,667"));
    EXPECT_TRUE(g->footerText(g->columnByField(QStringLiteral("Total164"))).isEmpty());

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.opened.first()).fileName(), QStringLiteral("Planilla PILA_1.xlsx"));
}

TEST_F(SheetTest, TheDownloadedFileIsSavedByteForByte)
{
    // Windows-1252 text, a blank line and no line end after the last record.
    const QByteArray bytes = fileOf({employee("1001", 1, 100, 200)}) + "\r\n02 PE\xD1" "A\n03";
    planilla(bytes);
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    struct Case {
        const char* answer;   // "" = cancelled
        const char* written;
    };
    for (const Case& c : {Case{"", ""}, Case{"pila", "pila.txt"}, Case{"pila.plano", "pila.plano"}}) {
        SCOPED_TRACE(c.answer);
        messages.answerFile(*c.answer ? folder.filePath(QLatin1String(c.answer)) : QString());
        ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
        EXPECT_EQ(messages.entries().back().kind, RecordingMessageService::Kind::SaveFile);
        EXPECT_EQ(messages.entries().back().text, QStringLiteral("Descargar Archivo PILA"));
        if (!*c.written)
            continue;
        const QString path = folder.filePath(QLatin1String(c.written));
        EXPECT_EQ(contents(path), bytes);
        EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral(".txt"))));
}

// A reload that fails, refused or cut off, leaves the sheet shown and the file saved from
// it as they were: the download is never an empty or half-read file.
TEST_F(SheetTest, AFailedReloadKeepsTheFileOfTheSheetShown)
{
    const QByteArray bytes = fileOf({employee("1001", 1, 100, 200)});
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    for (const StandInReply& failure : {StandInReply::exception(QStringLiteral("periodo sin liquidar")), cut}) {
        SCOPED_TRACE(failure.fault == StandInReply::Fault::None ? "refused" : "cut off");
        planilla(bytes);
        TfrmBase* f = openSheet();
        ASSERT_NE(f, nullptr) << s(messages.texts());
        server.on(QStringLiteral("TNomina.getPlanillaPILA"), failure);
        StringList none;
        EXPECT_ANY_THROW(f->doUpdateForm(none));
        EXPECT_EQ(rows(f)->RecordCount(), 1);
        const QString path = folder.filePath(QStringLiteral("despues.txt"));
        QFile::remove(path);
        messages.answerFile(path);
        ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
        EXPECT_EQ(contents(path), bytes);
    }
}

TEST_F(SheetTest, AnImportedFileReplacesTheRowsAndIsWhatIsSavedAfter)
{
    planilla(fileOf({employee("1001", 1, 100, 200), employee("1002", 2, 1, 1)}),
             QList<QVariantList>{{"1001", "NIE161", 5.0}});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    const QByteArray imported = (QStringLiteral("1|cabecera\r\n") + delimited({{1, "1"}, {4, "PE"}, {5, "9001"}, {59, "500"}})
                                 + QStringLiteral("\r\n") + delimited({{1, "2"}, {5, "9002"}, {67, "700"}}))
                                    .toLatin1();
    messages.answerFile(writeFile(QStringLiteral("planilla-operador.txt"), imported));
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    EXPECT_EQ(messages.entries().size(), 1u) << s(messages.texts());
    EXPECT_EQ(messages.entries().front().kind, RecordingMessageService::Kind::OpenFile);
    TClientDataSet* ds = rows(f);
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->SetRecNo(1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Campo4"))->AsString(), QStringLiteral("9001"));
    EXPECT_EQ(money(ds, 1, "Campo47"), Currency::fromInt(500));
    EXPECT_EQ(money(ds, 2, "Campo55"), Currency::fromInt(700));
    for (const char* field : {"Total164", "Total161", "Concepto161", "ConceptoSENA"})
        EXPECT_TRUE(isNull(ds, 1, field)) << field;
    EXPECT_EQ(styleOf(grid(f), 0, "Campo55"), nullptr);
    EXPECT_EQ(styleOf(grid(f), 0, "Campo47"), nullptr);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillaPILA")).size(), 1);

    messages.answerFile(folder.filePath(QStringLiteral("copia.txt")));
    ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
    EXPECT_EQ(contents(folder.filePath(QStringLiteral("copia.txt"))), imported);
}

TEST_F(SheetTest, AnUnreadableImportLeavesTheSheetAsItWas)
{
    const QByteArray server = fileOf({employee("1001", 1, 100, 200)});
    planilla(server);
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    messages.answerFile(folder.filePath(QStringLiteral("no-existe.txt")));
    run(f, QStringLiteral("acImportar"));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("No fue posible leer el archivo "))) << s(messages.texts());
    EXPECT_EQ(rows(f)->RecordCount(), 1);
    messages.answerFile(folder.filePath(QStringLiteral("igual.txt")));
    ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
    EXPECT_EQ(contents(folder.filePath(QStringLiteral("igual.txt"))), server);
}

TEST_F(SheetTest, ThePushSendsEveryRowAndFieldForTheFormsPeriod)
{
    planilla(fileOf({employee("1001", 1, 100, 200), employee("1001", 2, 50, 20)}),
             QList<QVariantList>{{"1001", "NIE164", 150.0}});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    reply(QStringLiteral("TNomina.ActualizarPlanillaPILA"), Reply().value("result", true));

    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acVerificar")));
    EXPECT_EQ(messages.lastText(), kPush);
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acVerificar")));
    ASSERT_EQ(calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Planilla", "PerAno", "PerMes"}));
    EXPECT_EQ(sent.param(QStringLiteral("PerAno")), QStringLiteral("2024"));
    EXPECT_EQ(sent.param(QStringLiteral("PerMes")), QStringLiteral("2"));
    QStringList fields;
    for (int i = 0; i < Pila::FieldCount; ++i)
        fields << QLatin1String(Pila::fieldDef(i).name);
    EXPECT_EQ(formdriver::tableFields(sent.param(QStringLiteral("Planilla"))), fields);
    const QList<QVariantMap> table = formdriver::tableRows(sent.param(QStringLiteral("Planilla")));
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].value(QStringLiteral("Total164")).toInt(), 150);
    EXPECT_EQ(table[0].value(QStringLiteral("Concepto164")).toInt(), 150);
    EXPECT_EQ(table[1].value(QStringLiteral("Campo47")).toInt(), 50);
    EXPECT_TRUE(table[1].value(QStringLiteral("Total164")).isNull());
    EXPECT_EQ(messages.messages(), QStringList{kPushed});
    // The grid is not read again.
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillaPILA")).size(), 1);

    server.on(QStringLiteral("TNomina.ActualizarPlanillaPILA"), StandInReply::exception(QStringLiteral("periodo cerrado")));
    messages.clear();
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acVerificar"));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Server Error: periodo cerrado")});
    EXPECT_EQ(rows(f)->RecordCount(), 2);
}

TEST_F(SheetTest, AfterAnImportThePushAsksAgainNamingTheFileAndThePeriod)
{
    planilla(fileOf({employee("1001", 1, 100, 200)}));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    reply(QStringLiteral("TNomina.ActualizarPlanillaPILA"), Reply().value("result", true));
    messages.answerFile(writeFile(QStringLiteral("operador.txt"), delimited({{1, "1"}, {5, "9001"}, {59, "500"}}).toLatin1()));
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    const QString second = QStringLiteral("Los datos provienen del archivo importado operador.txt. Se actualizará la "
                                          "liquidación de Febrero de 2024. ¿Desea continuar?");
    struct Case {
        TModalResult first, second;
        int sent;
    };
    for (const Case& c : {Case{mrYes, mrNo, 0}, Case{mrYes, mrYes, 1}}) {
        messages.clear();
        messages.answerDialog(c.first);
        messages.answerDialog(c.second);
        ASSERT_TRUE(run(f, QStringLiteral("acVerificar")));
        EXPECT_EQ(messages.texts().mid(0, 2), (QStringList{kPush, second}));
        EXPECT_EQ(messages.entries()[1].defaultButton, mbNo);
        EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).size(), c.sent);
    }
    const QList<QVariantMap> table =
        formdriver::tableRows(calls(QStringLiteral("TNomina.ActualizarPlanillaPILA")).last().param(QStringLiteral("Planilla")));
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0].value(QStringLiteral("Campo4")).toString(), QStringLiteral("9001"));
    EXPECT_TRUE(table[0].value(QStringLiteral("Total164")).isNull());
    EXPECT_TRUE(table[0].value(QStringLiteral("Concepto164")).isNull());
}

} // namespace
