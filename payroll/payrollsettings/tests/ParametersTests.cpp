// The payroll's yearly and general parameters and the sheet types, as a payroll manager
// keeps them: the stored layout text of a sheet type read and written, the rights and
// checks of the annual parameters, the general parameters' single record, and the sheet
// type editor's trees (concepts moved into a column and back, the layout saved).
#include "payroll/payrollsettings/SheetLayout.h"
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QTreeWidget>

namespace pstest {
namespace {

using SheetLayout::Column;

TEST(SheetLayoutText, TenColumnsAreReadWhateverTheTextHoldsAndWrittenBackAsStored)
{
    const auto captions = [](const QList<Column>& cols) {
        QStringList out;
        for (const Column& c : cols)
            out << c.caption;
        return out;
    };
    // A new type: ten default columns.
    const QList<Column> none = SheetLayout::read(QString());
    ASSERT_EQ(none.size(), 10);
    EXPECT_EQ(none.first().caption, QStringLiteral("Columna 1"));
    EXPECT_EQ(none.last().caption, QStringLiteral("Columna 10"));

    struct Case {
        const char* what;
        const char* stored;
        QStringList first;      // the first captions read
        QList<int> firstIds;    // the first column's concepts
    };
    const Case cases[] = {
        {"two lines, the rest default", "\"Columna 1=12,15,\",Otros=", {"Columna 1", "Otros", "Columna 3"}, {12, 15}},
        {"a caption holding a comma", "\"Salud, Pension=4,\"", {"Salud, Pension", "Columna 2"}, {4}},
        {"a caption holding = keeps its concepts", "\"A=B=7,\"", {"A", "Columna 2"}, {7}},
        {"ids that are not numbers skipped", "\"Dev=3,x,9,\"", {"Dev"}, {3, 9}},
    };
    for (const Case& c : cases) {
        const QList<Column> cols = SheetLayout::read(QLatin1String(c.stored));
        ASSERT_EQ(cols.size(), 10) << c.what;
        EXPECT_EQ(captions(cols).mid(0, c.first.size()), c.first) << c.what;
        EXPECT_EQ(cols.first().conceptIds, c.firstIds) << c.what;
    }
    // Past ten lines: left out.
    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("C%1=%1,").arg(i);
    EXPECT_EQ(SheetLayout::read(eleven.join(',')).size(), 10);

    // Written: ten lines, each id followed by a comma, blanks and commas quoted; read back the same.
    QList<Column> cols = SheetLayout::read(QString());
    cols[0] = {QStringLiteral("Salud, Pension"), {12, 15}};
    const QString text = SheetLayout::write(cols);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"Salud, Pension=12,15,\",\"Columna 2=\""))) << text.toStdString();
    EXPECT_EQ(SheetLayout::read(text), cols);
}

const QStringList kAnualCols{"PerAno:I", "SalarioMin:C", "PorcenSal:F", "SubsidioTrans:C", "ValorUVT:C", "PorcenIPC:F",
                             "SalarioOf:C", "SubsidioAlm:C", "ValorRetro:F"};

class AnnualParameters : public PayrollSettingsFixture {
protected:
    void SetUp() override
    {
        PayrollSettingsFixture::SetUp();
        reply("TNomina.getParamsAnuales",
              Reply().table("result", kAnualCols, {{2026, 1423500, 9.5, 200000, 52374, 5.2, 0, 0, 0},
                                                   {2025, 1300000, 9.54, 162000, 49799, 5.2, 0, 0, 0}}));
        reply("TNomina.getParamsAnual", Reply().table("result", kAnualCols, {{2026, 1423500, 9.5, 200000, 52374, 5.2, 0, 0, 0}}));
    }
};

TEST_F(AnnualParameters, TheRightsProgramFollowsTheGenerationAndTheContractsMenu)
{
    const struct {
        const char* version;
        QStringList lines;
        const char* program;
    } cases[] = {{"3.0", {}, "PAYROLLSETTINGS.BPL"}, {"4.0", {}, "PAYROLLSETTINGSPRM"}, {"4.0", {"MODULO=CNT"}, "PAYROLLSETTINGSPCN"}};
    permisos("RUN=S,MOD=S,PRM=S");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + s(c.lines.join(',')));
        version(QString::fromLatin1(c.version));
        CatalogListForm* list = openList("TfrmPayrollSettingsPrmA", c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QStringLiteral("Parámetros Anuales"));
        EXPECT_EQ(lastParams("TNomina.getParamsAnuales"), QStringList{"Ano=0"});
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << s(programsAsked().join(','));
        EXPECT_EQ(catalog->column(list->tbDatos(), "PerAno"), (QStringList{"2025", "2026"}));
        focusRow(list, 1);
        catalog->onEditor("TfrmPayrollSettingsPrmE", [](CatalogEditorForm& ed) { ed.Close(mrCancel); });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_EQ(request("TfrmPayrollSettingsPrmE")->library,
                  QString::fromLatin1(c.version) == QLatin1String("3.0") ? QStringLiteral("PAYROLLSETTINGS.BPL")
                                                                         : QString::fromLatin1(c.program));
        list->Close();
    }
}

TEST_F(AnnualParameters, WithoutTheRightNoYearOpens)
{
    permisos("RUN=S");
    CatalogListForm* list = openList("TfrmPayrollSettingsPrmA");
    ASSERT_TRUE(list);
    focusRow(list, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
}

TEST_F(AnnualParameters, AYearNeedsItsMinimumWageAndKeepsItsYearOnceStored)
{
    permisos("RUN=S,MOD=S");
    for (const char* flag : {"S", "N"}) {
        sessionRow(QStringLiteral("PresuptoOf"), QString::fromLatin1(flag));
        CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsPrmE", {"Operacion=1", "PerAno=2026"});
        ASSERT_TRUE(ed);
        EXPECT_EQ(lastParams("TNomina.getParamsAnual"), QStringList{"PerAno=2026"});
        EXPECT_FALSE(ed->control("dbPerAno")->isEnabled());
        EXPECT_EQ(ed->sheet("tsOficial")->TabVisible(), *flag == 'S') << flag;
        ed->Close(mrCancel);
    }
    reply("TNomina.getParamsAnual", Reply().table("result", kAnualCols, {}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsPrmE", {"Operacion=0", "PerAno=0"});
    ASSERT_TRUE(ed);
    EXPECT_TRUE(ed->control("dbPerAno")->isEnabled());
    // A new year starts empty and must be given.
    catalog->type(*ed, "dbSalarioMin", 1500000);
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado el Año para el cual se capturan los parámetros"));
    catalog->type(*ed, "dbSalarioMin", 0);
    catalog->type(*ed, "dbPerAno", 2027);
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado el valor del Salario Mínimo"));
    // Below the smallest amount of money the wage would be stored as 0: none given.
    EXPECT_EQ(typeAndLeave(ed, QStringLiteral("dbSalarioMin"), QStringLiteral("0.00004")), QString());
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado el valor del Salario Mínimo"));
    EXPECT_TRUE(calls("TNomina.ActualizarParamAnual").isEmpty());
    reply("TNomina.ActualizarParamAnual", Reply().table("result", kAnualCols, {{2027, 1500000, 5.4, 210000, 55000, 4.8, 0, 0, 0}}));
    catalog->type(*ed, "dbSalarioMin", 1500000);
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(lastParamNames("TNomina.ActualizarParamAnual"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TNomina.ActualizarParamAnual").value("PerAno").toInt(), 2027);
}

TEST_F(AnnualParameters, AWageOrAllowanceBelowZeroIsRefused)
{
    permisos("RUN=S,MOD=S");
    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"dbSalarioMin", "No se ha especificado el valor del Salario Mínimo"},
        {"dbSubsidioTrans", "El Subsidio de Transporte no puede ser negativo"},
        {"dbValorUVT", "El Valor de la U.V.T. no puede ser negativo"},
        {"dbSalarioOf", "El Tope del Subsidio de Alimentación no puede ser negativo"},
        {"dbSubsidioAlm", "El Valor del Subsidio de Alimentación no puede ser negativo"},
    };
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    for (const auto& c : cases) {
        CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsPrmE", {"Operacion=1", "PerAno=2026"});
        ASSERT_TRUE(ed);
        catalog->type(*ed, c.field, -1000);
        EXPECT_EQ(catalog->accept(*ed), QString::fromUtf8(c.message)) << c.field;
        EXPECT_TRUE(calls("TNomina.ActualizarParamAnual").isEmpty()) << c.field;
        ed->Close(mrCancel);
    }
}

const QStringList kParamCols{"CodigoFdo", "EntidadARP:I", "NombreARP", "TarifaARP:F", "TipoAporte:I", "TarifaEPSE:F",
                             "TarifaEPSP:F", "SoftFENom", "CorreoId:I", "TipoDocId", "NombreTDoc", "GtoXTercero:S1"};

class GeneralParameters : public PayrollSettingsFixture {
protected:
    void SetUp() override
    {
        PayrollSettingsFixture::SetUp();
        permisos("RUN=S,MOD=S");
        const QStringList fondo{"FondoId:I", "CodigoFdo", "NombreFdo"};
        reply("TNomina.getFondoXCodigo", Reply().table("result", fondo, {}));
        server.on(QStringLiteral("TNomina.getFondoXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("ARL01")}},
                  StandInReply::object(Reply().table("result", fondo, {{61, "ARL01", "POSITIVA"}}).json()));
    }
    void company(const QList<QVariantList>& rows)
    {
        reply("TNomina.getParamsEmpresa", Reply()
                                              .table("result", kParamCols, rows)
                                              .table("SoftwareFE", {"SoftFENom"}, {{"PROVEEDOR A"}, {"PROVEEDOR B"}})
                                              .table("Correos", {"Codigo", "CorreoId:I"}, {{"nomina@demo.co", 3}}));
    }
};

TEST_F(GeneralParameters, ACompanyWithoutParametersStartsAsAnEmployerAndNoSoftwareSendsEmpty)
{
    company({});
    TfrmBase* f = open(QStringLiteral("TfrmPayrollSettingsParm"));
    auto* ed = qobject_cast<CatalogEditorForm*>(f);
    ASSERT_TRUE(ed) << s(messages.texts().join('\n'));
    EXPECT_EQ(ed->Caption(), QStringLiteral("Parámetros Generales Nómina"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("TipoAporte")->AsInteger(), 1);
    auto* software = find<ImageComboBox>(ed, QStringLiteral("dbSoftFENom"));
    ASSERT_EQ(software->Items().Count(), 3);
    EXPECT_EQ(software->Items()[0].Description, QStringLiteral("-- Ninguno --"));
    EXPECT_EQ(software->currentText(), QStringLiteral("-- Ninguno --"));

    EXPECT_EQ(typeAndLeave(ed, QStringLiteral("dbCodigoFdo"), QStringLiteral("XX")),
              QStringLiteral("El Código especificado no corresponde a una Administradora de Riesgos Laborales registrada"));
    EXPECT_EQ(typeAndLeave(ed, QStringLiteral("dbCodigoFdo"), QStringLiteral("ARL01")), QString());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("EntidadARP")->AsInteger(), 61);
    reply("TNomina.ActualizarParamsEmpresa", Reply().table("result", kParamCols, {{"ARL01", 61, "POSITIVA", 0.522, 1, 4, 8.5, "", 3, "", "", "S"}}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap saved = savedRecord("TNomina.ActualizarParamsEmpresa");
    EXPECT_EQ(saved.value("TipoAporte").toInt(), 1);
    EXPECT_EQ(saved.value("SoftFENom").toString(), QString());
    EXPECT_EQ(saved.value("NombreARP").toString(), QStringLiteral("POSITIVA"));
}

TEST_F(GeneralParameters, AnInsurerTakenAwayIsNotSavedAsTheFormerOne)
{
    company({{"ARL01", 61, "POSITIVA", 0.522, 1, 4, 8.5, "", 3, "", "", "S"}});
    auto* ed = qobject_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmPayrollSettingsParm")));
    ASSERT_TRUE(ed) << s(messages.texts().join('\n'));
    catalog->type(*ed, "dbCodigoFdo", QString());
    reply("TNomina.ActualizarParamsEmpresa", Reply().table("result", kParamCols, {{"", 0, "", 0.522, 1, 4, 8.5, "", 3, "", "", "S"}}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap saved = savedRecord("TNomina.ActualizarParamsEmpresa");
    EXPECT_EQ(saved.value("CodigoFdo").toString(), QString());
    EXPECT_EQ(saved.value("EntidadARP").toInt(), 0);
    EXPECT_EQ(saved.value("NombreARP").toString(), QString());
}

const QStringList kPlanCols{"TipoLiqId:I", "NombreTLiq", "FormatoPlan:M"};
const QStringList kConceptoCols{"ConceptoId:I", "CodigoConc", "NombreConc", "Naturaleza:I", "Prioridad:I"};

class SheetTypes : public PayrollSettingsFixture {
protected:
    void SetUp() override
    {
        PayrollSettingsFixture::SetUp();
        permisos("RUN=S,MOD=S");
        reply("TNomina.getConceptosPlan", Reply().table("result", kConceptoCols,
                                                        {{12, "001", "SUELDO", 1, 1}, {15, "005", "AUXILIO TRANSPORTE", 1, 2},
                                                         {21, "101", "SALUD", 6, 1}, {22, "102", "PENSION", 6, 2},
                                                         {30, "200", "HORAS EXTRAS", 2, 1}}));
    }
    static QStringList texts(const QTreeWidgetItem* AItem)
    {
        QStringList out;
        for (int i = 0; i < AItem->childCount(); ++i)
            out << AItem->child(i)->text(0);
        return out;
    }
    static QTreeWidgetItem* child(QTreeWidget* ATree, const QString& AText)
    {
        const auto found = ATree->findItems(AText, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

TEST_F(SheetTypes, ANewTypeShowsTenColumnsAndEveryConceptByNature)
{
    reply("TNomina.getTipoPlanilla", Reply().table("result", kPlanCols, {}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsPlnE", {"Operacion=0", "TipoLiqId=0"});
    ASSERT_TRUE(ed);
    auto* columnas = find<QTreeWidget>(ed, QStringLiteral("tvColumnas"));
    auto* conceptos = find<QTreeWidget>(ed, QStringLiteral("tvConceptos"));
    ASSERT_EQ(columnas->topLevelItemCount(), 10);
    EXPECT_EQ(columnas->topLevelItem(9)->text(0), QStringLiteral("Columna 10"));
    QStringList natures;
    for (int i = 0; i < conceptos->topLevelItemCount(); ++i)
        natures << conceptos->topLevelItem(i)->text(0);
    EXPECT_EQ(natures, (QStringList{"Descuento Fijo", "Devengado Fijo", "Devengado Ocacional"}));
    EXPECT_EQ(texts(child(conceptos, QStringLiteral("Devengado Fijo"))), (QStringList{"001 - SUELDO", "005 - AUXILIO TRANSPORTE"}));
}

TEST_F(SheetTypes, ConceptsMoveIntoAColumnAndBackAndTheLayoutIsSavedInItsOrder)
{
    reply("TNomina.getTipoPlanilla",
          Reply().table("result", kPlanCols, {{4, "QUINCENAL", "\"Devengos=15,12,\",\"Deducciones=21,99,\""}}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmPayrollSettingsPlnE", {"Operacion=1", "TipoLiqId=4"});
    ASSERT_TRUE(ed);
    auto* columnas = find<QTreeWidget>(ed, QStringLiteral("tvColumnas"));
    auto* conceptos = find<QTreeWidget>(ed, QStringLiteral("tvConceptos"));
    // The stored order of a column is kept; a concept no longer known (99) is not shown.
    EXPECT_EQ(texts(columnas->topLevelItem(0)), (QStringList{"005 - AUXILIO TRANSPORTE", "001 - SUELDO"}));
    EXPECT_EQ(texts(columnas->topLevelItem(1)), QStringList{"101 - SALUD"});
    EXPECT_EQ(texts(child(conceptos, QStringLiteral("Descuento Fijo"))), QStringList{"102 - PENSION"});

    // Into "Columna 3" as its last concept, then the overtime after it.
    columnas->setCurrentItem(columnas->topLevelItem(2));
    for (const char* name : {"102 - PENSION", "200 - HORAS EXTRAS"}) {
        conceptos->setCurrentItem(child(conceptos, QLatin1String(name)));
        fd::pressKey(conceptos, Qt::Key_Return);
    }
    EXPECT_EQ(texts(columnas->topLevelItem(2)), (QStringList{"102 - PENSION", "200 - HORAS EXTRAS"}));
    EXPECT_TRUE(texts(child(conceptos, QStringLiteral("Descuento Fijo"))).isEmpty());
    // A nature's root does not move.
    conceptos->setCurrentItem(child(conceptos, QStringLiteral("Devengado Fijo")));
    fd::pressKey(conceptos, Qt::Key_Return);
    EXPECT_TRUE(child(conceptos, QStringLiteral("Devengado Fijo")));
    // Back from a column: under its nature, sorted by text.
    columnas->setCurrentItem(child(columnas, QStringLiteral("001 - SUELDO")));
    fd::pressKey(columnas, Qt::Key_Delete);
    EXPECT_EQ(texts(child(conceptos, QStringLiteral("Devengado Fijo"))), QStringList{"001 - SUELDO"});
    columnas->topLevelItem(0)->setText(0, QStringLiteral("Devengos, Auxilios"));

    reply("TNomina.ActualizarTipoPlanilla", Reply().table("result", kPlanCols, {{4, "QUINCENAL", ""}}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QString stored = savedRecord("TNomina.ActualizarTipoPlanilla").value("FormatoPlan").toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("\"Devengos, Auxilios=15,\",\"Deducciones=21,\",\"Columna 3=22,30,\",\"Columna 4=\"")))
        << s(stored);
    EXPECT_EQ(SheetLayout::read(stored).size(), 10);
}

// A reply that did not bring the concepts would show every column empty, and Aceptar would
// store the type without them: no editor opens to do so, and the user is told why.
TEST_F(SheetTypes, AReplyWithoutTheConceptsOpensNoEditorThatWouldStoreTheColumnsEmpty)
{
    reply("TNomina.getTipoPlanilla", Reply().table("result", kPlanCols, {{4, "QUINCENAL", "\"Devengos=15,12,\""}}));
    reply("TNomina.getConceptosPlan", Reply().value("Total", 0));
    for (const char* operacion : {"Operacion=1", "Operacion=0"}) {
        QString refusal;
        try {
            catalog->openEditor("TfrmPayrollSettingsPlnE", {QLatin1String(operacion), "TipoLiqId=4"});
        } catch (const AppError& e) {
            refusal = e.message();
        }
        EXPECT_TRUE(refusal.contains(QStringLiteral("no devolvió los conceptos de nómina"))) << operacion << s(refusal);
    }
    EXPECT_TRUE(calls("TNomina.ActualizarTipoPlanilla").isEmpty());
}

TEST_F(SheetTypes, TheListOpensNoTypeWithoutTheRight)
{
    reply("TNomina.getTiposPlanilla", Reply().table("result", kPlanCols, {{4, "QUINCENAL", ""}}));
    permisos("RUN=S");
    version("3.0");
    CatalogListForm* list = openList("TfrmPayrollSettingsPlan");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Tipos de Planilla"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PAYROLLSETTINGS.BPL")));
    focusRow(list, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
}

} // namespace
} // namespace pstest
