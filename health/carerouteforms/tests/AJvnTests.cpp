// The youth record: its calls and datasets, the Tanner rows and the vaccination plan, the
// checks in their order with the family history's mark, the answer rules, the grid of
// the programme's controls and the print.
#include "health/carerouteforms/tests/YouthFixture.h"

#include "health/formengine/grids/VaccinePlanGrid.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace careroute {
namespace {

TEST_F(Joven, ANewRecordOpensWithThePlanMergedTheTannerLinesAndItsPagesInOrder)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kAJvn, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(sent(before).value(1), QStringLiteral("THospital.getParamsFormPyPJoven"));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPJoven"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=124"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención al joven"));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1. Datos Básicos", "2. Antecedentes Familiares", "3. Antecedentes y Anamnesis", "4. Examen Físico",
                           "5. Patrones Antropométricos", "6. Dinámica familiar y comunitaria", "7. Ordenamiento",
                           "8. Plan de Acción Consulta", "9. Vacunas y Multivitamínicos", "10. Resultados Laboratorios",
                           "11. Controles", "12. Vigilancia Nutricional", "13. EcoMapa", "14. FamilioGrama",
                           "15.  Diagnóstico "}));
    // The applied doses are on the plan before anything is saved.
    TClientDataSet* plan = dataset(form, "tbVacuna");
    EXPECT_EQ(column(plan, "Vacunador"), QStringLiteral("ANA PEREZ,LUIS RUIZ,,,,"));
    EXPECT_EQ(column(plan, "IngresoId"), QStringLiteral("4,10,,,,"));
    // A stage without its hair line keeps it empty.
    TClientDataSet* taner = dataset(form, "tbTaner");
    EXPECT_EQ(column(taner, "Mamas"), QStringLiteral("3,2"));
    EXPECT_EQ(column(taner, "Vello"), QStringLiteral(",4"));
    // A first-time consultation: dated today, and its family history must be assessed.
    EXPECT_FALSE(value(form, "FechaPrimeraVezJoven").isEmpty());
    EXPECT_FALSE(at<QLabel>(form, "ValoradoAntFam")->isHidden());
    EXPECT_TRUE(at<QLabel>(form, "ValoradoAntFam")->isEnabled());
    // The women's sections stay closed for a boy; his own self-examination opens.
    EXPECT_FALSE(at<QWidget>(form, "EdadMenarquia")->isEnabled());
    EXPECT_FALSE(at<QWidget>(form, "gbMujer")->isEnabled());
    EXPECT_TRUE(at<QWidget>(form, "AutoexamenTesticulos")->isEnabled());
    EXPECT_EQ(value(form, "RiskEdad"), QStringLiteral("14"));
    closeForm(form);
}

TEST_F(Joven, TheVaccinationPlanOpensOnlyTheDosesOfThisAdmissionOrNotAppliedAndColoursByAge)
{
    TfrmBase* form = open(kAJvn, {"IngresoId=10"});
    auto* grid = at<GridView>(form, "tvVacuna");
    auto* plan = form->findChild<VaccinePlanGrid*>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->groups(), (QStringList{"1 AÑO", "2 AÑOS", "3 AÑOS", "4 AÑOS", "5 AÑOS", "6 AÑOS"}));
    const struct {
        int row;
        bool editable;
        const char* style;
    } cases[] = {
        {0, false, "Vacuna0"},   // applied in admission 4
        {1, true, "Vacuna1"},    // applied in this one
        {2, true, "Vacuna2"},    // not applied
        {4, true, "Vacuna0"},    // the fifth age takes the first colour again
        {5, true, "Vacuna1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const GridRecord record(grid, c.row);
        EXPECT_EQ(plan->canEdit(record), c.editable);
        CellStyle* style = plan->styleFor(record);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->Name, QString::fromLatin1(c.style));
    }
    // The same vaccine under two ages stays in two blocks.
    EXPECT_FALSE(grid->isCellMergedWithAbove(grid->indexOf(4, grid->columnByField(QStringLiteral("NombreVacuna")))));
    closeForm(form);
}

TEST_F(Joven, TheSaveSendsTheRecordWithItsRowsInOrderAndDropsTheDraft)
{
    TfrmBase* form = openComplete({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadPyPJoven").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadPyPJoven").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Taner", "Laboratorio", "Vacunas"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0",
                                                     "FormId=124"}));
    const QList<QVariantMap> taner = fd::tableRows(r.param("Taner"));
    ASSERT_EQ(taner.size(), 2);
    EXPECT_EQ(taner[0].value("Mamas").toString(), QStringLiteral("3"));
    EXPECT_EQ(taner[0].value("Vello").toString(), QString());
    EXPECT_EQ(fd::tableRows(r.param("Vacunas")).size(), 6);
    EXPECT_EQ(request(kAJvn)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_FALSE(QFile::exists(ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_124.xml")));
}

TEST_F(Joven, TheChecksComeInTheirOrderAndFocusTheirControl)
{
    struct Case {
        const char* what;
        QDateTime nacimiento;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" = saved
        const char* focus;
    };
    const Case cases[] = {
        {"14 años sin presión", dateTime(2009, 6, 1), [](TfrmBase*) {}, "", nullptr},
        {"15 años sin presión", dateTime(2008, 6, 1), [](TfrmBase*) {},
         "No se ha especificado un valor para la Presión Arterial (Sístole)", "PresionArtS"},
        {"15 años sin diástole", dateTime(2008, 6, 1), [](TfrmBase* f) { typeInto(f, "PresionArtS", 110); },
         "No se ha especificado un valor para la Presión Arterial (Diástole)", "PresionArtD"},
        {"teleconsulta", dateTime(2008, 6, 1),
         [](TfrmBase* f) {
             set(f, "SinSignos", QStringLiteral("SI"));
             typeInto(f, "Peso", 0);
         },
         "", nullptr},
        {"sin peso", dateTime(2009, 6, 1), [](TfrmBase* f) { typeInto(f, "Peso", 0); },
         "No se ha especificado un valor para el PESO (en kgs)", "Peso"},
        {"sin relación", dateTime(2009, 6, 1), [](TfrmBase* f) { set(f, "RelacionFamiliar", QVariant()); },
         "No se ha especificado la Relación Familiar", "RelacionFamiliar"},
        {"sin ocupación", dateTime(2009, 6, 1), [](TfrmBase* f) { set(f, "Ocupacion", QString()); },
         "No se ha especificado la Ocupación del paciente", "Ocupacion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getParamsFormPyPJoven", jovenParams(joven(c.nacimiento)));
        const int saves = int(calls("THospital.guardarNovedadPyPJoven").size());
        TfrmBase* form = openComplete();
        c.change(form);
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        if (c.focus) {
            EXPECT_EQ(int(calls("THospital.guardarNovedadPyPJoven").size()), saves);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QWidget* control = at<QWidget>(form, c.focus);
            EXPECT_TRUE(focused == control || control->isAncestorOf(focused)) << focused->objectName().toStdString();
            closeForm(form);
        } else {
            EXPECT_EQ(int(calls("THospital.guardarNovedadPyPJoven").size()), saves + 1);
        }
        fd::processEvents();
    }
}

TEST_F(Joven, ANewFirstConsultationAsksForItsFamilyHistoryUntilItIsAssessed)
{
    const char* const kMensaje = "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares";
    TfrmBase* form = openComplete({"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(accept(form), QString::fromUtf8(kMensaje));
    auto* mark = at<QLabel>(form, "ValoradoAntFam");
    fd::click(mark);
    EXPECT_TRUE(mark->font().bold());
    EXPECT_EQ(accept(form), QString());

    // Ticking a box of the family history is an assessment too.
    TfrmBase* ticked = openComplete({"IngresoId=10", "TipoConsId=1"});
    set(ticked, "ConvulsionesFam", QStringLiteral("SI"));
    EXPECT_EQ(accept(ticked), QString());

    // Another consultation type asks nothing.
    TfrmBase* control = openComplete({"IngresoId=10", "TipoConsId=2"});
    EXPECT_FALSE(at<QLabel>(control, "ValoradoAntFam")->isVisibleTo(control));
    EXPECT_EQ(accept(control), QString());
}

TEST_F(Joven, ACodeRefusedAsItsBoxWasLeftStopsTheSave)
{
    expectRefusedCodesStopTheSave(
        [this] { return openComplete(); }, QStringLiteral("THospital.guardarNovedadPyPJoven"));
}

TEST_F(Joven, AnswersOpenAndEmptyTheirNotesByTheirRule)
{
    TfrmBase* form = open(kAJvn, {"IngresoId=10"});
    const struct {
        const char* answer;
        const char* first;
        const char* then;
        const char* note;
        bool enabled;      // after `then`
        bool keepsText;    // after `then`
    } cases[] = {
        {"PensamLogicaJEF", "N", "A", "MPensamLogicaJEF", false, false},
        {"ActividMEstresJHS", "SI", "NO", "MActividMEstresJHS", false, true},
        {"AntHospitalariJAP", "SI", "NO", "MAntHospitalariJAP", false, false},
        {"CancerColonFam", "SI", "NO", "MCancerColonFam", false, true},
        {"CargaLaboralLAB", "SI", "NO", "MCargaLaboralLAB", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        QWidget* note = at<QWidget>(form, c.note);
        EXPECT_FALSE(note->isEnabled());
        set(form, c.answer, QString::fromLatin1(c.first));
        EXPECT_TRUE(note->isEnabled());
        set(form, c.note, QStringLiteral("NOTA"));
        set(form, c.answer, QString::fromLatin1(c.then));
        EXPECT_EQ(note->isEnabled(), c.enabled);
        EXPECT_EQ(!value(form, c.note).isEmpty(), c.keepsText);
    }
    // "N" opens the mental-health note again.
    set(form, "PensamLogicaJEF", QStringLiteral("N"));
    EXPECT_TRUE(at<QWidget>(form, "MPensamLogicaJEF")->isEnabled());

    // The cognitive disability is kept in step with the nutrition page, its rules applied.
    set(form, "DisCognitivaJAP", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "DisCognitivaI"), QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "MDisCognitivaJAP")->isEnabled());
    set(form, "DisCognitivaJAP", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "DisCognitivaI"), QStringLiteral("NO"));

    // Supplements: none when all four are "NO", no answer while one is missing.
    for (const char* s : {"SupCalcio", "SupHierro", "SupZinc"})
        set(form, s, QStringLiteral("NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QString());
    set(form, "SupVitaminaA", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("SI"));
    set(form, "SupHierro", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("NO"));

    // The other hygiene frequency is open until the first answer, then only for "OT".
    QWidget* otra = at<QWidget>(form, "FrecHigieneOtrJHS");
    EXPECT_TRUE(otra->isEnabled());
    set(form, "FrecHigieneJHS", QStringLiteral("DI"));
    EXPECT_FALSE(otra->isEnabled());
    set(form, "FrecHigieneJHS", QStringLiteral("OT"));
    EXPECT_TRUE(otra->isEnabled());
    closeForm(form);
}

TEST_F(Joven, TheIndexGivesTheNutritionalStateAndTheWaistItsRisk)
{
    TfrmBase* form = open(kAJvn, {"IngresoId=10"});
    typeInto(form, "Peso", 70);
    typeInto(form, "Talla", 170);
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("24.22"));
    EXPECT_EQ(value(form, "RiskIMC"), QStringLiteral("24.22"));
    EXPECT_EQ(value(form, "EstadoNutricional"), QStringLiteral("4"));
    EXPECT_EQ(at<QWidget>(form, "PColorestNutric")->property("colour").toUInt(), 0x39906Fu);
    // No index: the risk group keeps the last one.
    typeInto(form, "Peso", 0);
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "RiskIMC"), QStringLiteral("24.22"));
    EXPECT_EQ(value(form, "EstadoNutricional"), QString());
    typeInto(form, "PerAbdominal", 100);
    EXPECT_EQ(value(form, "RiesgoPerimAbdominal"), QStringLiteral("2"));
    EXPECT_EQ(value(form, "RiskPeAbdomin"), QStringLiteral("100"));
    closeForm(form);
}

TEST_F(Joven, TheControlsOpenTheirAdmissionFromTheIngresoColumnOnly)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    TfrmBase* form = open(kAJvn, {"IngresoId=10"});
    auto* grid = at<GridView>(form, "tvControl");
    GridColumn* ingreso = grid->columnByField(QStringLiteral("IngresoId"));
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), ingreso), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), grid->columnByField(QStringLiteral("FechaAtn"))), Qt::ArrowCursor);
    dblClickCell(grid, 0, QStringLiteral("tvControlFechaAtn"));
    fd::processEvents();
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionIngr")), nullptr);
    dblClickCell(grid, 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    const fd::TestShell::Request* hub = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(hub->params, QStringList{"IngresoId=1400"});
    closeForm(form);

    permisos(QStringLiteral("RUN=N,MED=S,DSG=S"));
    clock.advanceSecs(120);
    TfrmBase* sinPermiso = open(kAJvn, {"IngresoId=10"});
    dblClickCell(at<GridView>(sinPermiso, "tvControl"), 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    EXPECT_EQ(messages.texts().join('\n'), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                                                          "administrador de la aplicación por la autorización."));
    closeForm(sinPermiso);
}

TEST_F(Joven, ASavedRecordLoadsItsRowsAndAnotherProfessionalsOneIsRefused)
{
    reply("THospital.getNovedadDataPyPJoven",
          datosForm({{"motivoconsulta", "CONTROL"}, {"pensamlogicajef", "A"}, {"mpensamlogicajef", "NOTA GUARDADA"}})
              .member("Habitos", rowsJson({"Codigo:S8", "Indicador:S2"}, {{{"Codigo", "01"}, {"Indicador", "NO"}}}))
              .member("Vacunas", rowsJson(kAplicadaColumns, {{{"VacunaId", 3}, {"FechaApl", dateTime(2024, 2, 1)},
                                                              {"Vacunador", "EVA LOPEZ"}, {"IngresoId", 10}}}))
              .member("HistoriaPyPCtl", rowsJson({"FechaAtn:D", "IngresoId:I", "CodigoUsr:S10", "NombreUsr:S80", "NombreEsp:S80"},
                                                 {{{"FechaAtn", dateTime(2024, 1, 1)}, {"IngresoId", 1500}},
                                                  {{"FechaAtn", dateTime(2023, 1, 1)}, {"IngresoId", 1400}}})));
    reply("THospital.getParamsFormPyPJoven", jovenParams(joven(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))}));
    TfrmBase* form = open(kAJvn, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPJoven"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    EXPECT_EQ(value(form, "MotivoConsulta"), QStringLiteral("CONTROL"));
    // A loaded note is shown as saved, whatever the answer's rule would do when typed.
    EXPECT_EQ(value(form, "MPensamLogicaJEF"), QStringLiteral("NOTA GUARDADA"));
    EXPECT_EQ(column(dataset(form, "tbHabito"), "Indicador"), QStringLiteral("NO"));
    EXPECT_EQ(column(dataset(form, "tbVacuna"), "Vacunador"), QStringLiteral("ANA PEREZ,LUIS RUIZ,EVA LOPEZ,,,"));
    EXPECT_EQ(column(dataset(form, "tbControl"), "IngresoId"), QStringLiteral("1500,1400"));
    closeForm(form);

    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    reply("THospital.getParamsFormPyPJoven", jovenParams(joven(), {registro(77, 99, dateTime(2024, 3, 1, 8, 30))}));
    try {
        open(kAJvn, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    fd::processEvents();
}

TEST_F(Joven, ThePrintBindsItsTenDatasets)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSJV")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "peso", "talla", "imc", "perabdominal", "presionarts",
                             "presionartd", "frecuenciacard", "frecuenciaresp", "estadonutricional", "totalapgardf",
                             "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataPyPJoven", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA JOVEN"}})
              .json());
    reply("THospital.getParamsFormPyPJoven", jovenParams(joven(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kAJvn, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSJV"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                       "Tanner", "Detalle", "Laboratorio", "Vacunas"}));
    // The edit copy is asked of this module.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kAJvn);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
}

} // namespace
} // namespace careroute
