// The early-childhood record: its opening calls and pages, the first-visit date and the
// applied vaccines, the checks that stop a save with nothing sent, what a save sends in
// its order, the draft of a new record, the edit time, the print, and the EAD-3 and
// VALE pages answered through their grids.
#include "health/carerouteforms/tests/ChildhoodFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace careroute {
namespace {

TEST_F(PrimeraInfancia, ANewRecordAsksItsCallsShowsItsPagesAndTakesTheFirstVisitDateAndTheVaccines)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kPInf, {"IngresoId=10", "NovedadIn=7", "ItemId=2", "TipoConsId=1"});
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormPrimeraInf",
                                         "THospital.getProgramaPyPIngreso", "THospital.getBarriosXCiudad"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormPrimeraInf"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=121"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=10", "NovedadId=7", "ItemId=2"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención Primera Infancia"));
    const QStringList pages = pageCaptions(form);
    ASSERT_EQ(pages.size(), 18);
    EXPECT_EQ(pages.front(), QStringLiteral("1. Datos Básicos"));
    EXPECT_EQ(pages.mid(13), (QStringList{"13. Práctica de Crianza y Cuidado", "14. Vigilancia Nutricional", "15. EcoMapa",
                                          "16. FamilioGrama", "17. Diagnóstico "}));
    EXPECT_EQ(at<DateEdit>(form, "FechaPrimeraInf")->Date(), dateTime(2024, 3, 1));
    EXPECT_FALSE(at<QWidget>(form, "FechaPrimeraInf")->isEnabled());
    // The plan in its order, the dose this child had applied taken from "Vacunas".
    TClientDataSet* plan = dataset(form, "tbVacuna");
    plan->First();
    EXPECT_EQ(plan->FieldByName("VacunaId")->AsInteger(), 1);
    EXPECT_EQ(plan->FieldByName("Vacunador")->AsString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(plan->FieldByName("FechaApl")->AsDateTime(), dateTime(2021, 8, 26));
    plan->Next();
    EXPECT_EQ(plan->FieldByName("VacunaId")->AsInteger(), 2);
    EXPECT_TRUE(plan->FieldByName("FechaApl")->IsNull());
    EXPECT_EQ(at<GridView>(form, "tvVacuna")->DataSet(), plan);
    // The companion's "which" opens only for "Otro".
    EXPECT_FALSE(at<QWidget>(form, "CualAcompanante")->isEnabled());
    FormControls::setValue(at(form, "ParentescoAcompanante"), QStringLiteral("OT"));
    EXPECT_TRUE(at<QWidget>(form, "CualAcompanante")->isEnabled());
    closeForm(form);

    TfrmBase* control = open(kPInf, {"IngresoId=10", "TipoConsId=2"});
    EXPECT_TRUE(DataEditor::of(at(control, "FechaPrimeraInf"))->isEmptyValue());
    EXPECT_EQ(at<Label>(control, "lbPaciente")->text(), QStringLiteral("SAMUEL ROJAS (RC-123)  Masculino DE 2a 6m 5d"));
    EXPECT_TRUE(at<QWidget>(control, "DiagnosticoPpal")->isEnabled());
    closeForm(control);

    // An admission of a care programme keeps the programme's diagnosis and its type; a
    // diagnosis changed from the programme's opens again.
    openWith(nino({{"ProgPyPId", 3}}));
    TfrmBase* programa = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(value(programa, "DiagnosticoPpal"), QStringLiteral("Z000"));
    EXPECT_FALSE(at<QWidget>(programa, "DiagnosticoPpal")->isEnabled());
    EXPECT_FALSE(at<QWidget>(programa, "TipoDiagnostico")->isEnabled());
    EXPECT_TRUE(at<QWidget>(programa, "FinalidadConsulta")->isEnabled());
    closeForm(programa);
}

TEST_F(PrimeraInfancia, EachCheckStopsTheSaveWithItsMessageAndNothingSent)
{
    struct Case {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"parentesco", [](TfrmBase* f) { DataEditor::of(at(f, "ParentescoAcompanante"))->setEditValue(QVariant()); },
         "No se ha especificado el Parentesco Parentesco del Acompanante"},
        {"cintura", [](TfrmBase* f) { EXPECT_EQ(typeInto(f, "cintura", -1), QString()); },
         "El valor especificado no es un valor válido para Cintura (en cms)"},
        {"calcio",
         [](TfrmBase* f) {
             FormControls::setValue(at(f, "SupCalcio"), QStringLiteral("NO"));
             setDate(f, "Fcalcio", dateTime(2024, 2, 1));
         },
         "No se ha indicado que se haya realizado una toma de Calcio"},
        {"calcio sin respuesta", [](TfrmBase* f) { setDate(f, "Fcalcio", dateTime(2024, 2, 1)); },
         "No se ha indicado que se haya realizado una toma de Calcio"},
        {"tsh",
         [](TfrmBase* f) {
             FormControls::setValue(at(f, "TSHNeonatal"), QStringLiteral("SD"));
             setDate(f, "FechaTshneon", dateTime(2021, 9, 1));
         },
         "No se ha indicado el resultado de la toma TSH neonatal"},
        {"zinc antes de nacer",
         [](TfrmBase* f) {
             FormControls::setValue(at(f, "SupZinc"), QStringLiteral("SI"));
             setDate(f, "Fzinc", dateTime(2021, 8, 24));
         },
         " La fecha no puede ser menor que la de nacimiento"},
        {"hierro despues de la consulta",
         [](TfrmBase* f) {
             FormControls::setValue(at(f, "sumsulfatoferroso"), QStringLiteral("1"));
             setDate(f, "Fhierro", dateTime(2024, 3, 2));
         },
         " La fecha no puede ser mayor que la de la consulta"},
        {"hemoglobina", [](TfrmBase* f) { setDate(f, "FechaTHemo", dateTime(2024, 2, 1)); },
         "No se ha especificado el Valor de la Hemoglobina"},
        {"hemoglobina negativa",
         [](TfrmBase* f) {
             FormControls::setValue(at(f, "AnemiaDetect"), QStringLiteral("SI"));
             EXPECT_EQ(typeInto(f, "Hemoglobina", -11), QString());
             setDate(f, "FechaTHemo", dateTime(2024, 2, 1));
         },
         "No se ha especificado el Valor de la Hemoglobina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* form = openFull();
        c.change(form);
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPrimInfanc").isEmpty());
        closeForm(form);
    }

    // The server's field rules, by the control's name in any case.
    openWith(nino(), {}, 0, {{"procedencia", "S", "Falta procedencia"}});
    TfrmBase* form = openFull();
    EXPECT_EQ(accept(form), QStringLiteral("Falta procedencia"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPrimInfanc").isEmpty());
    EXPECT_EQ(typeInto(form, "Procedencia", QStringLiteral("URBANA")), QString());
    // "Sin Dato" without a date passes, and so does a measure of 0 with the vital signs not taken.
    FormControls::setValue(at(form, "TSHNeonatal"), QStringLiteral("SD"));
    at<CheckBox>(form, "SinSignos")->setChecked(true);
    EXPECT_EQ(typeInto(form, "Peso", 0), QString());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPrimInfanc").size(), 1);
}

TEST_F(PrimeraInfancia, TheSaveSendsTheRecordAndItsListsInOrderAndMarksTheVestibularListUnderThreeYears)
{
    TfrmBase* form = openFull({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    clock.advanceSecs(5);
    ASSERT_TRUE(QFile::exists(draftFile()));
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadPrimInfanc");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(paramNames(saves.last()),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
                           "Fisico", "Vacunas", "Escala", "Valoracion", "Vestibular", "Perinatal", "Estructural"}));
    EXPECT_EQ(saves.last().paramLines().mid(0, 6),
              (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0", "FormId=121"}));
    QMap<QString, QString> valores;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        valores.insert(row.value("NombreVar").toString().toLower(), row.value("ValorStr").toString());
    EXPECT_EQ(valores.value("valorvale"), QStringLiteral("VALORADO"));
    EXPECT_EQ(valores.value("parentescoacompanante"), QStringLiteral("MA"));
    EXPECT_FALSE(valores.contains("fechaatn"));
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Escala"))).size(), 24);
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Vestibular"))).size(), 2);
    EXPECT_EQ(results(kPInf).value(0), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results(kPInf).value(1), QStringLiteral("Novedad"));
    EXPECT_FALSE(QFile::exists(draftFile()));

    // At 36 months the list is not marked by the save.
    openWith(nino({{"FechaNac", dateTime(2021, 2, 20)}}));
    TfrmBase* mayor = openFull();
    EXPECT_EQ(accept(mayor), QString());
    fd::processEvents();
    QString vale = QStringLiteral("?");
    for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadPrimInfanc").last().param("DatosForm")))
        if (row.value("NombreVar").toString().compare("valorvale", Qt::CaseInsensitive) == 0)
            vale = row.value("ValorStr").toString();
    EXPECT_EQ(vale, QString());
}

TEST_F(PrimeraInfancia, ANewRecordsDraftIsKeptByCancelAndRestoredOverTheCarryOverButNeverInModifyOrView)
{
    reply("THospital.getProgramaPyPIngreso",
          Reply()
              .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
                     {{3, "04", "13", "Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", "1"}})
              .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"lugarnac", "CALI", 0.0}})
              .json());
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(value(form, "LugarNac"), QStringLiteral("CALI"));
    EXPECT_EQ(typeInto(form, "LugarNac", QStringLiteral("PALMIRA")), QString());
    clock.advanceSecs(5);
    EXPECT_TRUE(QFile::exists(draftFile()));
    closeForm(form);
    EXPECT_TRUE(QFile::exists(draftFile()));
    TfrmBase* again = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(value(again, "LugarNac"), QStringLiteral("PALMIRA"));
    closeForm(again);

    reply("THospital.getNovedadDataPrimeraInf", datosForm({{"motivoconsulta", "CONTROL"}}));
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    for (const char* mode : {"Operacion=1", "Operacion=6"}) {
        SCOPED_TRACE(mode);
        QFile::remove(draftFile());
        TfrmBase* f = open(kPInf, {"IngresoId=10", "NovedadId=77", QString::fromLatin1(mode)});
        EXPECT_EQ(at<Memo>(f, "MotivoConsulta")->Text(), QStringLiteral("CONTROL"));
        clock.advanceSecs(10);
        EXPECT_FALSE(QFile::exists(draftFile()));
        closeForm(f);
    }
}

TEST_F(PrimeraInfancia, ModifyingPastTheEditTimeIsRefused)
{
    reply("THospital.getNovedadDataPrimeraInf", datosForm({{"motivoconsulta", "CONTROL"}}));
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}, 30);
    try {
        open(kPInf, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened past the edit time";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("No se permite modificar La Atención de Primera Infancia después de 30 min(s) de registrada"));
    }
}

// The ecomap's picture as the report holds it when it is output.
struct EcomapaUi : report::RecordingReportUi {
    QImage ecomapa;
    void preview(report::Report& r) override
    {
        ecomapa = r.picture(QStringLiteral("ecomapa"));
        RecordingReportUi::preview(r);
    }
};

TEST_F(PrimeraInfancia, ThePrintReadsItsCallOnceAndBindsItsEightDatasetsWithTheEcomap)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSPINF")).isEmpty());
    // A saved record holds a row for every value the design prints.
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "direccionacompanante", "telefonoacompanante", "peso",
                             "talla", "imc", "temperatura", "frecuenciacard", "frecuenciaresp", "perimetrocefalico",
                             "cintura", "perbrazo", "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataPrimeraInf", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA PRIMERA INFANCIA"}})
              .json());
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    EcomapaUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kPInf, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(calls("THospital.getNovedadConsultaImpr").size(), 1);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSPINF"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Vacunas", "Escala", "Detalle"}));
    ASSERT_EQ(ui.ecomapa.size(), QSize(1000, 700));
    bool blank = true;
    for (int y = 0; y < 700 && blank; y += 5)
        for (int x = 0; x < 1000 && blank; x += 5)
            blank = ui.ecomapa.pixel(x, y) == ui.ecomapa.pixel(0, 0);
    EXPECT_FALSE(blank);
}

TEST_F(PrimeraInfancia, TheScaleStartsInTheChildsRangeAndWalksAnAreaAsItIsRated)
{
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    auto* grid = at<GridView>(form, "tvEscala");
    TClientDataSet* escala = dataset(form, "tbEscala");
    // 30 months: range 8, whose first gross-motor item is item 3 (the fourth row has item 4).
    EXPECT_EQ(escala->RecNo(), 3);
    EXPECT_EQ(escala->FieldByName("ItemId")->AsInteger(), 3);
    EXPECT_EQ(at<QLabel>(form, "LbEstado")->text(), QStringLiteral("Buscar Punto Inicial(PI)."));
    auto habilita = [&](int recNo) {
        escala->SetRecNo(recNo);
        return escala->FieldByName("Habilita")->AsInteger();
    };
    EXPECT_EQ(habilita(3), 1);
    EXPECT_EQ(habilita(4), 0);
    // Items 3 and 4 passed: the start point is item 3; then 5 and 6 failed close the area.
    GridColumn* uno = grid->columnByName(QStringLiteral("tvEscalaValoracion1"));
    GridColumn* cero = grid->columnByName(QStringLiteral("tvEscalaValoracion0"));
    ASSERT_TRUE(grid->toggleCheck(2, uno));
    EXPECT_EQ(habilita(4), 1);
    ASSERT_TRUE(grid->toggleCheck(3, uno));
    ASSERT_TRUE(grid->toggleCheck(4, cero));
    ASSERT_TRUE(grid->toggleCheck(5, cero));
    EXPECT_EQ(at<QLabel>(form, "LbEstado")->text(), QStringLiteral("Evaluación de área Finalizada.."));
    escala->SetRecNo(1);
    EXPECT_EQ(escala->FieldByName("PtInicio")->AsInteger(), 3);
    EXPECT_EQ(escala->FieldByName("PtCierre")->AsInteger(), 6);
    const int total = escala->FieldByName("ToTArea")->AsInteger();
    EXPECT_GT(total, 0);
    EXPECT_EQ(at<QLabel>(form, "ResumenMGTotal")->text(), QString::number(total));
    // The area's footer: the three texts under the items and the minimum of each total.
    QAbstractItemModel* model = grid->model();
    const QModelIndex area = model->index(0, 0);
    EXPECT_EQ(area.data().toString(), QStringLiteral("MOTRICIDAD GRUESA"));
    const int footer = model->rowCount(area) - 1;
    ASSERT_EQ(footer, 6);
    auto footerText = [&](const char* column) {
        return model->index(footer, grid->columnByName(QString::fromLatin1(column))->logicalIndex(), area).data().toString();
    };
    EXPECT_EQ(footerText("tvEscalaToTArea"), QString::number(total));
    EXPECT_EQ(footerText("tvEscalaEvalua"),
              QStringLiteral("Total Acumulado al inicio / Número de ítems correctos / Total (Puntaje Directo)"));
    // The next area's rows are untouched.
    escala->SetRecNo(7);
    EXPECT_EQ(escala->FieldByName("Nombre")->AsString(), QStringLiteral("MOTRICIDAD FINO ADAPTATIVA"));
    EXPECT_EQ(escala->FieldByName("ToTArea")->AsInteger(), 0);
    EXPECT_FALSE(value(form, "NivelDMg").isEmpty());
    // The summary is a table: one row per area under its column captions, the area's
    // state box in the last column.
    auto* tabla = at<QWidget>(form, "pnResumen");
    auto* celdas = qobject_cast<QGridLayout*>(tabla->layout());
    ASSERT_NE(celdas, nullptr);
    auto cell = [&](int row, int column) {
        QLayoutItem* item = celdas->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    };
    const char* const captions[] = {"PI", "PC", "Total Acum.(Inicio)", "Items Correctos", "Total(PD)", "Total(PT)",
                                    "Estado del Desarrollo"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(qobject_cast<QLabel*>(cell(0, c + 1))->text(), QString::fromUtf8(captions[c])) << c;
    const char* const areas[][2] = {{"MG", "NivelDMg"}, {"MF", "NivelDMF"}, {"AL", "NivelDAL"}, {"PS", "NivelDPS"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(qobject_cast<QLabel*>(cell(r + 1, 0))->text(), QString::fromLatin1(areas[r][0]));
        EXPECT_EQ(cell(r + 1, 5)->objectName(), QStringLiteral("Resumen%1Total").arg(QString::fromLatin1(areas[r][0])));
        EXPECT_EQ(cell(r + 1, 7), at<QWidget>(form, areas[r][1]));
        EXPECT_FALSE(at<QWidget>(form, areas[r][1])->isEnabled());
    }
}

TEST_F(PrimeraInfancia, TheValeListsCountTheirNoAnswersAndPaintTheChildsBand)
{
    openWith(nino({{"FechaNac", dateTime(2020, 10, 20)}}));   // 40 months
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    auto* valoracion = at<GridView>(form, "tvValoracion");
    auto* vestibular = at<GridView>(form, "tvVestibular");
    auto col = [](GridView* g, const char* name) { return g->columnByName(g->objectName() + QString::fromLatin1(name)); };
    // "NO" on the C, C and I rows and on one vestibular row.
    for (int row : {0, 1, 3})
        ASSERT_TRUE(valoracion->toggleCheck(row, col(valoracion, "RespuestaNO")));
    ASSERT_TRUE(vestibular->toggleCheck(0, col(vestibular, "RespuestaNO")));
    EXPECT_EQ(value(form, "PuntComprension"), QStringLiteral("2"));
    EXPECT_EQ(value(form, "PuntExpresion"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "PuntInteraccion"), QStringLiteral("1"));
    EXPECT_EQ(value(form, "PuntVestibular"), QStringLiteral("1"));
    EXPECT_EQ(value(form, "TotalValora"), QStringLiteral("4"));
    EXPECT_EQ(value(form, "Valevaloracion"), QStringLiteral("VALORADO"));
    // With the only answered "I" row cleared, the next count empties its marker.
    TClientDataSet* items = dataset(form, "tbValoracion");
    items->SetRecNo(4);
    items->Edit();
    items->FieldByName("Indicador")->SetAsString(QString());
    items->Post();
    ASSERT_TRUE(valoracion->toggleCheck(0, col(valoracion, "RespuestaSI")));
    EXPECT_EQ(value(form, "PuntComprension"), QStringLiteral("1"));
    EXPECT_EQ(value(form, "PuntInteraccion"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "Valevaloracion"), QString());
    EXPECT_EQ(value(form, "TotalValora"), QStringLiteral("2"));
    // The rows of the child's band take the age style; a structural row starts present.
    ASSERT_TRUE(valoracion->OnGetContentStyle);
    EXPECT_NE(valoracion->OnGetContentStyle(GridRecord(valoracion, 3), nullptr), nullptr);
    EXPECT_EQ(valoracion->OnGetContentStyle(GridRecord(valoracion, 0), nullptr), nullptr);
    TClientDataSet* estructural = dataset(form, "tbEstructural");
    estructural->First();
    EXPECT_EQ(estructural->FieldByName("Cantidad")->AsString(), QStringLiteral("SI"));
    EXPECT_EQ(estructural->FieldByName("Indicador")->AsString(), QString());
}

} // namespace
} // namespace careroute
