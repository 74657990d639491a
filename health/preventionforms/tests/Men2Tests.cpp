// The newborn care visit: the opening call and a new record's programme and patient
// (no earlier record's values), the birth date and the cancers by sex, the programme's
// locked presets; the answers that open their questions, the abuse group that "No
// Reporta Maltrato " closes, the vaccines' "Valorado" mark; the checks before saving in
// their order and the save; the author and edit-time rules; the mother's look-up by
// her data call and the print.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pvf {
namespace {

const QString kMen2 = QStringLiteral("TfrmPreventionFormsMen2");

// getParamsFormMenor2's results in their order: no causes, finalities or scale.
QByteArray men2Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                      const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("PlanVacunas", rowsJson(kVacunaColumns, plan()));
    r.table("ProgramaPyP", {"ProgramaId:I", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
            {{3, "Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", "1"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.member("Vacunas", rowsJson(kAplicadaColumns, {{{"VacunaId", 1}, {"FechaApl", dateTime(2024, 2, 21)},
                                                     {"Vacunador", "LUIS ROJAS"}, {"IngresoId", 1400}}}));
    r.table("Zonas", kAnswerColumns, {{"01", "CABEZA", "SI", ""}, {"02", "TORAX", "SI", ""}, {"03", "OMBLIGO", "SI", ""}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// A newborn of 9 days at her admission.
QVariantMap recienNacido(const QVariantMap& more = {})
{
    return ingreso(with({{"FechaNac", dateTime(2024, 2, 21)}, {"FechaEnt", dateTime(2024, 3, 1)}, {"SexoMF", "F"}}, more));
}

QByteArray programa(const char* diagnostico = "Z001", const char* tipo = "1")
{
    return Reply()
        .table("result", {"ProgramaId:I", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
               {{3, diagnostico, "CONTROL DE SALUD DE RUTINA DEL NIÑO", tipo}})
        .table("Historia", {"HistoriaId:I", "NivEducacion:S2", "GrupoEtnia:S2"}, {{12, "2", "6"}})
        .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"nombresmadre", "LUISA", 0.0}});
}

class Men2 : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormMenor2", men2Params(recienNacido(), {}));
        reply("THospital.getProgramaPyPIngreso", programa());
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", 0}}));
        reply("THospital.guardarNovedadPyPMenor", novedadGuardada(95));
        reply("THospital.getNovedadDataPyPMenor",
              datosForm({{"motivoconsulta", "CONTROL DEL RECIEN NACIDO"}, {"tienediarrea", "SI"}, {"diasdiarrea", "2"}})
                  .member("Fisico", rowsJson({"Codigo:S8", "Indicador:S2", "Resultado:M"},
                                             {{{"Codigo", "03"}, {"Indicador", "NO"}, {"Resultado", "ONFALITIS"}}})));
    }
    TfrmBase* openNew(const QStringList& more = {}) { return open(kMen2, QStringList{"IngresoId=1520", "Operacion=0"} + more); }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
    static bool opened(TfrmBase* f, const char* name) { return at<QWidget>(f, QString::fromLatin1(name))->isEnabled(); }
    static QString page(TfrmBase* f) { return at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(); }
    // Every answer the save requires (the programme gave the diagnosis and its type).
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DEL RECIEN NACIDO"}, {"EdadGestacional", 39.0}, {"PesoNacer", 3200.0},
            {"TallaNacer", 50.0}, {"TSHNeonatal", "N"}, {"EmbarazoMultiple", "NO"}, {"Registrado", "SI"},
            {"Peso", 3.4}, {"Talla", 51.0}, {"Temperatura", 36.8}, {"PerimetroCefalico", 35.0}, {"OtrasVacunas", "NINGUNA"},
            {"TomaPecho", "SI"}, {"Vomito", "NO"}, {"VomitaTodo", "NO"}, {"DificultadRespirar", "NO"},
            {"Convulciones", "NO"}, {"EvalEnfermedad", "NO"}, {"TieneDiarrea", "NO"}, {"EvalDiarrea", "ND"},
            {"DificultadAlimentarse", "NO"}, {"NoCome", "NO"}, {"LecheMaterna", "SI"}, {"CuantasVecesLeche", 10.0},
            {"FormaExclusiva", "SI"}, {"OtroAlimento", "NO"}, {"EvalCrecimiento", "AA"}, {"ReportaMaltrato", "SI"},
            {"ClasMaltrato", "NM"}, {"PacientesPadres", "SI"}, {"Familiarproblemas", "NO"}, {"ClasDesarrollo", "DN"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Men2, ANewRecordOpensWithTheProgrammeAndThePatientOnly)
{
    reply("THospital.getParamsFormMenor2", men2Params(recienNacido({{"ProgPyPId", 3}}), {}));
    TfrmBase* f = openNew({"TipoConsId=1"});
    EXPECT_EQ(lastParams("THospital.getParamsFormMenor2"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_TRUE(calls("THospital.getNovedadDataPyPMenor").isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Atención al Recién Nacido"));
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("JUAN PEREZ GOMEZ (RC-1098765432)  Femenino DE 0a 1m"));
    // The programme's diagnosis and type, locked; the patient's education and group.
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("Z001"));
    EXPECT_EQ(at<QLabel>(f, "NomDiagnosticoPpal")->text(), QStringLiteral("CONTROL DE SALUD DE RUTINA DEL NIÑO"));
    EXPECT_EQ(value(f, "TipoDiagnostico"), QStringLiteral("1"));
    EXPECT_FALSE(opened(f, "DiagnosticoPpal"));
    EXPECT_FALSE(opened(f, "TipoDiagnostico"));
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("2"));
    EXPECT_EQ(value(f, "PertenenciaEtnica"), QStringLiteral("6"));
    // No earlier record's values; the birth date and the first visit's date.
    EXPECT_EQ(value(f, "NombresMadre"), QString());
    EXPECT_EQ(at<DateEdit>(f, "FechaNacimiento")->displayValue().toString(), QStringLiteral("21/02/2024"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezMen2")->displayValue().toString(), QStringLiteral("01/03/2024"));
    // The plan with the dose given elsewhere, and the exam zones.
    EXPECT_EQ(text(dataset(f, "tbVacuna"), "Vacunador"), QStringLiteral("LUIS ROJAS"));
    EXPECT_EQ(dataset(f, "tbFisico")->RecordCount(), 3);
    EXPECT_EQ(at<GridView>(f, "tvVacuna")->DataSet()->RecordCount(), 7);
    closeForm(f);

    // A programme without a diagnosis leaves it to the user; another visit keeps the first date empty.
    reply("THospital.getProgramaPyPIngreso", programa("", ""));
    f = openNew({"TipoConsId=2"});
    EXPECT_TRUE(opened(f, "DiagnosticoPpal"));
    EXPECT_TRUE(opened(f, "TipoDiagnostico"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezMen2")->displayValue().toString(), QString());
}

TEST_F(Men2, TheCancersOfThePatientsSexAreOpen)
{
    const struct {
        const char* sexo;
        bool mujer;        // breast, uterus, ovary and cervix
        bool prostata;
    } cases[] = {{"F", true, false}, {"M", false, true}, {"", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        reply("THospital.getParamsFormMenor2", men2Params(recienNacido({{"SexoMF", c.sexo}}), {}));
        TfrmBase* f = openNew();
        for (const char* name : {"CancerSeno", "CancerUtero", "CancerOvario", "CancerCervix"})
            EXPECT_EQ(opened(f, name), c.mujer) << name;
        EXPECT_EQ(opened(f, "CancerProstata"), c.prostata);
        EXPECT_TRUE(opened(f, "Leucemia"));
        closeForm(f);
    }
}

TEST_F(Men2, AnswersOpenTheirQuestionsAndOthersCloseAndEmptyThem)
{
    TfrmBase* f = openNew();
    const struct {
        const char* question;
        const char* follow;     // a control it opens
        QVariant typed;
        const char* emptied = "";   // what it holds once closed (a closed group's number box is 0)
    } cases[] = {
        {"DificultadAlimentarse", "DescripDificultad", "RECHAZA EL PECHO"},
        {"NoCome", "DesdeCuandoNoCome", "AYER"},
        {"LecheMaterna", "CuantasVecesLeche", 8.0},
        {"LecheMaterna", "FormaExclusiva", "SI"},
        {"OtroAlimento", "ComoPreparaLeche", "CON AGUA HERVIDA"},
        {"TieneDiarrea", "Diarreas24h", 3.0, "0"},
        {"TieneDiarrea", "SangreHeces", "SI"},
        {"ActitudAnormalNino", "NinoTemeroso", "SI", "NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.follow);
        EXPECT_FALSE(opened(f, c.follow));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.question), "SI"), QString());
        ASSERT_TRUE(opened(f, c.follow));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.follow), c.typed), QString());
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.question), "NO"), QString());
        EXPECT_FALSE(opened(f, c.follow));
        EXPECT_EQ(value(f, c.follow), QString::fromLatin1(c.emptied));
        // The question itself stays open.
        EXPECT_TRUE(opened(f, c.question));
    }
}

TEST_F(Men2, NoAbuseReportedClosesTheAbuseAnswersButNotTheirClassification)
{
    TfrmBase* f = openNew();
    complete(f);
    EXPECT_EQ(typeInto(f, "ReportaMaltrato", "NO"), QString());
    EXPECT_EQ(typeInto(f, "DetectaMaltrato", "SI"), QString());
    EXPECT_EQ(typeInto(f, "FisicoMaltrato", "SI"), QString());
    EXPECT_EQ(typeInto(f, "ActitudAnormalNino", "SI"), QString());
    EXPECT_EQ(typeInto(f, "ObservacionActitud", "LLANTO INCONSOLABLE"), QString());
    // Answers of the abuse group are asked in their order while abuse may be reported.
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado si el niño relata maltrato"));
    EXPECT_EQ(typeInto(f, "relataMaltrato", "NO"), QString());
    EXPECT_EQ(typeInto(f, "TestigoMaltrato", "NO"), QString());
    EXPECT_EQ(typeInto(f, "FisicoMaltrato", "NO"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Tipo de Maltrato"));
    EXPECT_EQ(page(f), QStringLiteral("tsMaltrato"));

    // Ticking the box empties and closes every abuse answer, the child's attitude too.
    EXPECT_EQ(typeInto(f, "ReportaMaltrato", "SI"), QString());
    for (const char* name : {"DetectaMaltrato", "relataMaltrato", "ActitudAnormalNino", "ObservacionActitud", "HallazgosFisicos"}) {
        EXPECT_FALSE(opened(f, name)) << name;
        EXPECT_EQ(value(f, name), QString()) << name;
    }
    EXPECT_TRUE(opened(f, "ReportaMaltrato"));
    EXPECT_TRUE(opened(f, "ClasMaltrato"));
    // The classification is still asked; nothing else of the group is.
    EXPECT_EQ(typeInto(f, "ClasMaltrato", QVariant()), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el resultado de Evaluar Maltrato"));
    EXPECT_EQ(typeInto(f, "ClasMaltrato", "NM"), QString());
    EXPECT_EQ(accept(f), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadPyPMenor").size(), 1);

    // Unticking opens the questions again; the attitude's details wait for their answer.
    f = openNew();
    EXPECT_EQ(typeInto(f, "ReportaMaltrato", "SI"), QString());
    EXPECT_EQ(typeInto(f, "ReportaMaltrato", "NO"), QString());
    EXPECT_TRUE(opened(f, "DetectaMaltrato"));
    EXPECT_TRUE(opened(f, "ActitudAnormalNino"));
    EXPECT_FALSE(opened(f, "NinoTemeroso"));
}

TEST_F(Men2, TheChecksBeforeSavingRunInTheirOrder)
{
    // Each missing or wrong answer in turn, the others given.
    const struct {
        const char* control;
        QVariant wrong;
        const char* message;
        const char* page;
    } cases[] = {
        {"MotivoConsulta", QVariant(), "No se ha especificado el motivo de la Consulta", "tsBasicos"},
        {"NivelEducativo", QVariant(), "No se ha especificado el Nivel Educativo", "tsBasicos"},
        {"PertenenciaEtnica", QVariant(), "No se ha especificado la Pertenencia Etnica del paciente", "tsBasicos"},
        {"EdadGestacional", 0.0, "No se ha especificado un valor para la Edad gestacional al Nacer", "tsPatologicos"},
        {"PesoNacer", QVariant(), "No se ha especificado un valor para Peso al Nacer", "tsPatologicos"},
        {"TallaNacer", 0.0, "No se ha especificado un valor para la Talla al Nacer", "tsPatologicos"},
        {"TSHNeonatal", QVariant(), "No se ha especificado el Resultado del TSH Neonatal", "tsPatologicos"},
        {"EmbarazoMultiple", QVariant(), "No se ha especificado si el embarazo fue Múltiple", "tsPatologicos"},
        {"Registrado", QVariant(), "No se ha especificado si el niño(a) está Registrado(a)", "tsPatologicos"},
        {"Peso", 0.0, "No se ha especificado un valor para el PESO (en kgs)", "tsExamen"},
        {"Temperatura", 0.0, "No se ha especificado un valor para la TEMPERATURA (en c°)", "tsExamen"},
        {"muneca", -1.0, "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)", "tsExamen"},
        {"cintura", -0.5, "El valor especificado no es un valor válido para Cintura (en cms)", "tsExamen"},
        {"PerimetroCefalico", 0.0, "No se ha especificado un valor para el perimetro cefálico (en cms)", "tsExamen"},
        {"OtrasVacunas", QVariant(), "No se ha indicado si se ha realizado la Valoración de las Vacunas", "tsVacunas"},
        {"TomaPecho", QVariant(), "No se ha especificado si el niño(a) puede Tomar del Pecho", "tsSigPeligro"},
        {"Convulciones", QVariant(), "No se ha especificado si el niño(a) presenta Convulciones", "tsSigPeligro"},
        {"EvalEnfermedad", QVariant(), "No se ha especificado el resultado de Evaluar Signos de Peligro", "tsSigPeligro"},
        {"TieneDiarrea", QVariant(), "No se ha especificado si presenta Diarrea", "tsSigPeligro"},
        {"EvalDiarrea", QVariant(), "No se ha especificado el resultado de Evaluar la condición de Diarrea", "tsSigPeligro"},
        {"DificultadAlimentarse", QVariant(), "No se ha especificado si presenta Dificultad para Alimentarse", "tsCrecimiento"},
        {"CuantasVecesLeche", QVariant(), "No se ha especificado número de Veces en 24 hrs", "tsCrecimiento"},
        {"CuantasVecesLeche", -2.0, "No se ha especificado número de Veces en 24 hrs", "tsCrecimiento"},
        {"FormaExclusiva", QVariant(), "No se ha especificado si la Ofrece de Forma Exclusiva", "tsCrecimiento"},
        {"OtroAlimento", QVariant(), "No se ha especificado si Recibe Otro Alimento", "tsCrecimiento"},
        {"EvalCrecimiento", QVariant(), "No se ha especificado el Resultado de Evaluar el Crecimiento", "tsCrecimiento"},
        {"ClasMaltrato", QVariant(), "No se ha especificado el resultado de Evaluar Maltrato", "tsMaltrato"},
        {"PacientesPadres", QVariant(), "No se ha especificado si son Pacientes los Padres", "tsDesarrollo"},
        {"ClasDesarrollo", QVariant(), "No se ha especificado el resultado de Evaluar el Desarrollo", "tsDesarrollo"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal", "tsDiagnostico"},
    };
    reply("THospital.getProgramaPyPIngreso", programa("", ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* f = openNew();
        complete(f);
        EXPECT_EQ(typeInto(f, "DiagnosticoPpal", "Z001"), QString());
        EXPECT_EQ(typeInto(f, "TipoDiagnostico", "1"), QString());
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.control), c.wrong), QString());
        at<PageControl>(f, "pcAtencion")->setCurrentIndex(0);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_EQ(page(f), QString::fromLatin1(c.page));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
        closeForm(f);
    }
}

TEST_F(Men2, DiarrhoeaNeedsItsDaysAndItsCountsWhileItIsReported)
{
    const struct {
        QVariant dias;
        QVariant veces24;
        QVariant veces4;
        QVariant sangre;
        const char* message;
    } cases[] = {
        {0.0, 3.0, 1.0, "NO", "No se ha especificado desde hace cuántos días presenta Diarrea"},
        {QVariant(), 3.0, 1.0, "NO", "No se ha especificado desde hace cuántos días presenta Diarrea"},
        {2.0, QVariant(), 1.0, "NO", "No se ha especificado número de Diarreas en las últimas 24 hrs"},
        {2.0, 3.0, QVariant(), "NO", "No se ha especificado número de Diarreas en las últimas 4 hrs"},
        {2.0, 3.0, 1.0, QVariant(), "No se ha especificado si presenta Sangre en las Heces"},
        // A negative count is no count at all.
        {2.0, -3.0, 1.0, "NO", "No se ha especificado número de Diarreas en las últimas 24 hrs"},
        {2.0, 3.0, -1.0, "NO", "No se ha especificado número de Diarreas en las últimas 4 hrs"},
        // A count of 0 stools is an answer.
        {2.0, 0.0, 0.0, "NO", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TfrmBase* f = openNew();
        complete(f);
        EXPECT_EQ(typeInto(f, "TieneDiarrea", "SI"), QString());
        EXPECT_EQ(typeInto(f, "DiasDiarrea", c.dias), QString());
        EXPECT_EQ(typeInto(f, "Diarreas24h", c.veces24), QString());
        EXPECT_EQ(typeInto(f, "Diarreas4h", c.veces4), QString());
        EXPECT_EQ(typeInto(f, "SangreHeces", c.sangre), QString());
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (*c.message)
            closeForm(f);
    }
    EXPECT_EQ(calls("THospital.guardarNovedadPyPMenor").size(), 1);
}

TEST_F(Men2, TheVaccineHistoryIsAnsweredOrMarkedReviewed)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> act;
        const char* message;
    } cases[] = {
        {"nothing", [](TfrmBase*) {}, "No se ha indicado si se ha realizado la Valoración de las Vacunas"},
        {"marked", [](TfrmBase* f) { QTest::mouseClick(at<QLabel>(f, "ValoradoSigPeligro"), Qt::LeftButton); }, ""},
        {"a date", [](TfrmBase* f) { typeInto(f, "ProximaDosisNino", dateTime(2024, 4, 21)); }, ""},
        {"a mother's dose", [](TfrmBase* f) { typeInto(f, "Antitetanica2", "SI"); }, ""},
        {"BCG without its date", [](TfrmBase* f) { typeInto(f, "BCG", "SI"); },
         "No se ha especificado la fecha de la aplicación de la vacuna BCG"},
        {"BCG with its date",
         [](TfrmBase* f) {
             typeInto(f, "BCG", "SI");
             typeInto(f, "FechaAplBCG", dateTime(2024, 2, 21));
         },
         ""},
        {"HepB1 without its date", [](TfrmBase* f) { typeInto(f, "HeB1", "SI"); },
         "No se ha especificado la fecha de la aplicación de la vacuna HepB1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        complete(f);
        EXPECT_EQ(typeInto(f, "OtrasVacunas", QVariant()), QString());
        c.act(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (*c.message) {
            EXPECT_EQ(page(f), QStringLiteral("tsVacunas"));
            closeForm(f);
        }
    }
    // The mark turns green and bold once clicked.
    TfrmBase* f = openNew();
    QLabel* mark = at<QLabel>(f, "ValoradoSigPeligro");
    EXPECT_EQ(mark->text(), QStringLiteral("Valorado"));
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(mark->property("Tag").toInt(), 1);
    EXPECT_TRUE(mark->styleSheet().contains(QStringLiteral("green")));
}

TEST_F(Men2, TheSaveSendsTheZonesAndTheVaccinesAndTheRecordPrints)
{
    TfrmBase* f = openNew();
    complete(f);
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPMenor");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                       "FechaIni", "DatosForm", "Fisico", "Vacunas"}));
    EXPECT_EQ(saved.front().param(QStringLiteral("FormId")), QStringLiteral("31"));
    EXPECT_EQ(formdriver::tableRows(saved.front().param(QStringLiteral("Vacunas"))).size(), 7);
    EXPECT_EQ(request(kMen2)->results, (QStringList{"Operacion=0", "Novedad"}));

    reply("THospital.getParamsFormMenor2", men2Params(recienNacido(), {registro(95, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getDatosEmpresa", empresaRow());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kMen2, {"IngresoId=1520", "NovedadId=95", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(lastParams("THospital.getDatosEmpresa").isEmpty());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONMEN2"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Vacunas"}));
}

// "Aceptar" pressed by its key while a zone's note is still being typed: the note is saved
// with its zone, never dropped with the editor.
TEST_F(Men2, AZonesNoteStillBeingTypedIsSavedWithItsZone)
{
    TfrmBase* f = openNew();
    complete(f);
    auto* grid = at<GridView>(f, "tvFisico");
    focusCell(grid, 0, QStringLiteral("colResultado"));
    ASSERT_TRUE(grid->editFocusedCell());
    fd::typeText(grid->activeEditor(), QStringLiteral("ICTERICIA"));
    at<QPushButton>(f, "btAceptar")->click();
    fd::processEvents();
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPMenor");
    ASSERT_EQ(saved.size(), 1) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> rows = formdriver::tableRows(saved.front().param(QStringLiteral("Fisico")));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front().value(QStringLiteral("Resultado")).toString(), QStringLiteral("ICTERICIA"));
}

TEST_F(Men2, ASavedRecordLoadsAsSavedAndModifyingChecksTheAuthorThenTheEditTime)
{
    reply("THospital.getParamsFormMenor2",
          men2Params(recienNacido(), {registro(95, 15, dateTime(2024, 3, 1, 8, 50))}, 0, dateTime(2024, 3, 1, 9, 0)));
    TfrmBase* f = open(kMen2, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPMenor"), (QStringList{"IngresoId=1520", "NovedadId=95"}));
    EXPECT_TRUE(calls("THospital.getProgramaPyPIngreso").isEmpty());
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CONTROL DEL RECIEN NACIDO"));
    // A loaded "SI" opens its group with its values; the saved birth date stays empty.
    EXPECT_TRUE(opened(f, "DiasDiarrea"));
    EXPECT_EQ(value(f, "DiasDiarrea"), QStringLiteral("2"));
    EXPECT_EQ(at<DateEdit>(f, "FechaNacimiento")->displayValue().toString(), QString());
    ASSERT_TRUE(dataset(f, "tbFisico")->Locate("Codigo", "03"));
    EXPECT_EQ(text(dataset(f, "tbFisico"), "Resultado"), QStringLiteral("ONFALITIS"));
    closeForm(f);

    const struct {
        const char* rights;
        int responsable;
        int tiempoEvl;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S,ACT=S", 40, 0, "No se puede Modificar Evolución Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 29, "No se permite modificar La Atención al Recién Nacido después de 29 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiempoEvl);
        permisos(QString::fromLatin1(c.rights));
        reply("THospital.getParamsFormMenor2",
              men2Params(recienNacido(), {registro(95, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 30)}})},
                         c.tiempoEvl, dateTime(2024, 3, 1, 9, 0)));
        try {
            TfrmBase* edit = open(kMen2, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            closeForm(edit);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(Men2, TheMothersNamesComeFromHerDataCall)
{
    reply("THospital.getBeneficiXNit", Reply().table("result", {"BeneficiarioId:I", "NumeroNit:S20"}, {{77, "1234"}}));
    reply("THospital.getDatosBeneficiXNit",
          Reply().table("result", {"Nombre1:S30", "Nombre2:S30", "Apellido1:S30", "Apellido2:S30", "NombreOcup", "NivEducacion:I"},
                        {{"ANA", "MARIA", "PEREZ", "GOMEZ", "DOCENTE", 10}}));
    TfrmBase* f = openNew();
    EXPECT_EQ(typeInto(f, "CedulaMadre", "1234"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=1234"});
    EXPECT_EQ(lastParams("THospital.getDatosBeneficiXNit"), QStringList{"NumeroNit=1234"});
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(value(f, "ApellidosMadre"), QStringLiteral("PEREZ GOMEZ"));
    EXPECT_EQ(value(f, "OcupacionMadre"), QStringLiteral("DOCENTE"));
    EXPECT_EQ(value(f, "EstudioMadre"), QStringLiteral("Profesional"));
    EXPECT_FALSE(opened(f, "NombresMadre"));

    // A document of no patient asks nothing more.
    reply("THospital.getBeneficiXNit", Reply().table("result", {"BeneficiarioId:I"}, {}));
    EXPECT_EQ(typeInto(f, "CedulaMadre", "999"), QString());
    EXPECT_EQ(calls("THospital.getDatosBeneficiXNit").size(), 1);
    EXPECT_TRUE(opened(f, "NombresMadre"));
}

TEST_F(Men2, AMothersDocumentWhoseLookUpFailedIsLookedUpAgainBySaving)
{
    TfrmBase* f = openNew();
    complete(f);
    server.on(QStringLiteral("THospital.getBeneficiXNit"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(typeInto(f, "CedulaMadre", "555"), QStringLiteral("Server Error: sin conexion"));
    // Still failing: the save is refused and nothing goes.
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
    // The server answers again: the document is looked up and the record saved.
    reply("THospital.getBeneficiXNit", Reply().table("result", {"BeneficiarioId:I"}, {}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=555"});
    EXPECT_EQ(calls("THospital.guardarNovedadPyPMenor").size(), 1);
}

} // namespace
} // namespace pvf
