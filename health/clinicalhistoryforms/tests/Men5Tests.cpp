// The under-five consultation: its opening with the vaccination plan and the doses
// applied, the rows' colours and who may edit a dose, the mother's look-up, the save's
// checks in their order and what it sends, the body-mass index's chart with the child's
// age, the templates and the print.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace chf {
namespace {

const QString kMen5 = QStringLiteral("TfrmClinicalHistoryFormsMen5");
const QString kGrafica = QStringLiteral("TfrmClinicalHistoryFormsMen5Grfc");
const QString kPlantillasMen5 = QStringLiteral("TfrmMorbidityFormsPlntView");

const QStringList kPlanColumns = {"VacunaId:I",         "OrdenId:I",     "EdadVacuna:S40", "GrupoVacuna:S40",
                                  "NombreVacuna:S60",   "DosisVacuna:S20", "ProductoId:I",  "CodigoProd:S20"};

QList<QVariantList> planVacunas()
{
    QList<QVariantList> rows;
    const char* edades[] = {"RECIEN NACIDO", "2 MESES", "4 MESES", "6 MESES", "7 MESES", "12 MESES"};
    int id = 1;
    for (const char* edad : edades) {
        rows << QVariantList{id, id, edad, "GRUPO", QStringLiteral("VACUNA %1").arg(id), "UNICA", 100 + id, "V"};
        ++id;
    }
    return rows;
}

// The development scale's items and rating bands of a test that scores it.
struct Escala {
    QList<QVariantList> items{{"E1", "A. MOTRICIDAD GRUESA", "", "1", "Patea vigorosamente", "0 a 3", 1, 0}};
    QList<QVariantList> clases;
};

QByteArray men5Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                      const Escala& escala = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I", "EdadAA:I"}, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("PlanVacunas", kPlanColumns, planVacunas());
    r.table("ProgramaPyP", {"Finalidad:S2", "CausaExt:S2"}, {});
    r = empresa(r, 0);
    r.table("Vacunas", {"VacunaId:I", "FechaApl:D", "Vacunador:S50", "IngresoId:I"},
            {{1, dateTime(2024, 1, 16), "ENF. ROSA DIAZ", 1400}, {2, dateTime(2024, 3, 31), "ENF. ROSA DIAZ", 1530}});
    r.member("Zonas", rowsJson(kHallazgoColumns, zonas()));
    r.table("Escala", {"Codigo:S8", "Nombre", "ValorCar:M", "Item:S20", "Evalua:M", "Edad:S20", "ValorInt:I", "Resultado:I"},
            escala.items);
    r.table("EscalaClas", {"GrupoId:S1", "GrupoEdad:S20", "PuntoInf:I", "PuntoSup:I", "NombreEsc"}, escala.clases);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"04", "DETECCION ALTERACIONES CRECIMIENTO"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// The assessment pages' answers in the order the save asks them, with the refusal of each.
struct Evaluacion {
    const char* message;
    const char* control;
    const char* code;
};
const Evaluacion kEvaluaciones[] = {
    {"No se ha especificado el resultado de Evaluar Enfermedad Grave", "EvalEnfermedad", "NG"},
    {"No se ha especificado si presenta Tos o Dificultad para Respirar", "DifultadRespirar", "NO"},
    {"No se ha especificado el resultado de Evaluar la Respiración", "EvalRespirar", "NO"},
    {"No se ha especificado si presenta Diarrea", "TieneDiarrea", "NO"},
    {"No se ha especificado el resultado de Evaluar la condición de Diarrea", "EvalDiarrea", "NO"},
    {"No se ha especificado si presenta Fiebre", "TieneFiebre", "NO"},
    {"No se ha especificado el resultado de Evaluar la Fiebre", "EvalFiebre", "NO"},
    {"No se ha especificado si presenta Problemas de Oido", "Problemasdeoido", "NO"},
    {"No se ha especificado el resultado de Evaluar problemas de Oido", "EvalOido", "NO"},
    {"No se ha especificado si presenta Problemas de Garganta", "ProblemaGarganta", "NO"},
    {"No se ha especificado el resultado de Evaluar problemas de Garganta", "EvalGarganta", "NO"},
    {"No se ha especificado el resultado de Evaluar la Salud Bucal", "EvalBucal", "BR"},
    {"No se ha especificado si el menor ha recibido Hierro en los últimos 6 meses", "HierroAnemia", "SI"},
    {"No se ha especificado el resultado de Evaluar la Anemia", "ClasAnemia", "NA"},
    {"No se ha especificado si el profesional detecta el maltrato", "DetectaMaltrato", "NO"},
    {"No se ha especificado si el niño relata maltrato", "relataMaltrato", "NO"},
    {"No se ha especificado si un Testigo relata maltrato", "TestigoMaltrato", "NO"},
    {"No se ha especificado el resultado de Evaluar Maltrato", "ClasMaltrato", "NM"},
    {"No se ha especificado el resultado de Evaluar el Desarrollo", "ClasDesarrollo", "DN"},
};

class CrecimientoDesarrollo : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        picklists::installDouble(kPlantillasMen5);
        replyParams(nino());
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
                         {{"04", "13", "Z001", "CONTROL DE SALUD DE RUTINA DEL NINO", "1"}})
                  .table("Historia", {"NivEducacion:I", "GrupoEtnia:I"}, {{2, 6}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"fechaprimeravezmen5", "20/01/2024", 0.0}, {"procedencia", "URBANA", 0.0}}));
        reply("THospital.guardarNovedadPyPMenor", novedadGuardada(93));
        // No reference row unless a test gives one: no band is marked.
        reply("THospital.getParamGrafCyD", referencia({}));
    }
    // The reference rows of a growth indicator (-3 .. +3 SD each).
    static QByteArray referencia(const QList<QVariantList>& rows)
    {
        return Reply().table("result", {"Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F", "Valorprm5:F",
                                        "Valorprm6:F", "Valorprm7:F"},
                             rows);
    }
    // The band flags of an indicator set "S", in order.
    static QStringList marcados(QObject* form, const QString& prefix)
    {
        QStringList out;
        for (QWidget* w : form->findChildren<QWidget*>())
            if ((w->objectName().startsWith(prefix) || w->objectName().startsWith(QStringLiteral("Clas") + prefix))
                && DataEditor::of(w) && DataEditor::of(w)->editValue().toString() == QLatin1String("S"))
                out << w->objectName();
        out.sort();
        return out;
    }
    // A child born 15 January 2024, admitted 31 March 2024 (1530).
    static QVariantMap nino(const QVariantMap& more = {})
    {
        return with(ingreso({{"IngresoId", 1530}, {"NombreBen", "TOMAS ROJAS"}, {"SexoMF", "M"}, {"FechaNac", dateTime(2024, 1, 15)},
                             {"FechaEnt", dateTime(2024, 3, 31)}, {"ProgPyPId", 0}, {"EdadAA", 0}}),
                    more);
    }
    // The child's growth data: one measurement at one month (20 February 2024), no curves.
    static QByteArray graficaMen5()
    {
        return Reply()
            .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 9, 0)}})
            .table("Historia", {"HistoriaId:I", "Nombre1:S30", "Nombre2:S30", "SexoMF:S1", "FechaNac:D"},
                   {{12, "JUAN", "DAVID", "M", dateTime(2024, 1, 15)}})
            .table("result", {"FechaReg:D", "Peso:F", "Talla:F", "IMC:F", "PerimetroCefalico:F"},
                   {{dateTime(2024, 2, 20), 4.2, 54.8, 14.0, 37.0}})
            .table("Params", {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F",
                              "ValorPrm5:F", "ValorPrm6:F", "ValorPrm7:F"},
                   {});
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
    {
        reply("THospital.getParamsFormPyPMen5", men5Params(ing, novedad, dateTime(2024, 3, 5, 9, 0)));
    }
    TfrmBase* openNew(int tipoCons = 0)
    {
        return open(kMen5, {"IngresoId=1530", "Operacion=0", QStringLiteral("TipoConsId=%1").arg(tipoCons)});
    }
    static QString shown(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
    // Every value the save asks for, on a new record.
    void complete(TfrmBase* men5)
    {
        for (const auto& [name, v] : {std::pair<const char*, QVariant>{"MotivoConsulta", "CONTROL"}, {"Peso", 6.2},
                                      {"Talla", 60}, {"Temperatura", 36.5}})
            EXPECT_EQ(typeInto(men5, QString::fromLatin1(name), v), QString()) << name;
        for (const auto& [name, code] : {std::pair{"SumSulfatoFerroso", "1"}, {"SumVitaminaA", "0"}})
            EXPECT_EQ(choose(men5, name, QString::fromLatin1(code)), QString()) << name;
    }
    void answerAssessments(TfrmBase* men5)
    {
        for (const Evaluacion& e : kEvaluaciones)
            EXPECT_EQ(typeInto(men5, QString::fromLatin1(e.control), QString::fromLatin1(e.code)), QString()) << e.control;
    }
};

TEST_F(CrecimientoDesarrollo, ANewRecordOpensWithThePlanTheDosesAndThePreviousRecord)
{
    const int before = int(server.requests().size());
    TfrmBase* men5 = openNew(1);
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormPyPMen5",
                                         "THospital.getProgramaPyPIngreso"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPMen5"), (QStringList{"IngresoId=1530", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1530"});
    EXPECT_EQ(men5->Caption(), QStringLiteral("Crecimiento y Desarrollo"));
    // The doses applied onto the plan's rows by vaccine.
    TClientDataSet* plan = dataset(men5, "tbVacuna");
    ASSERT_TRUE(plan->Locate(QStringLiteral("VacunaId"), 2));
    EXPECT_EQ(text(plan, "Vacunador"), "ENF. ROSA DIAZ");
    EXPECT_EQ(plan->FieldByName(QStringLiteral("IngresoId"))->AsInteger(), 1530);
    // A first consultation is dated by the server; the previous record fills the rest.
    EXPECT_EQ(DataEditor::of(at(men5, "FechaPrimeraVezMen5"))->editValue().toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(shown(men5, "Procedencia"), "URBANA");
    EXPECT_EQ(shown(men5, "NivelEducativo"), "2");
    EXPECT_EQ(shown(men5, "DiagnosticoPpal"), "Z001");
    EXPECT_FALSE(at<QWidget>(men5, "FechaPrimeraVezMen5")->isEnabled());
    men5->Close(mrCancel);
    fd::processEvents();
    // Another kind of consultation keeps the previous record's date.
    TfrmBase* control = openNew(2);
    EXPECT_EQ(DataEditor::of(at(control, "FechaPrimeraVezMen5"))->editValue().toDateTime().date(), QDate(2024, 1, 20));
}

TEST_F(CrecimientoDesarrollo, DosesAreColouredByAgeAndEditableOnlyForThisAdmission)
{
    TfrmBase* men5 = openNew();
    const QColor colores[] = {{255, 255, 224}, {255, 238, 229}, {229, 255, 229}, {220, 244, 255}, {255, 225, 255}};
    for (int i = 0; i < 5; ++i) {
        CellStyle* style = dm->getStyle(QStringLiteral("Vacuna%1").arg(i));
        ASSERT_TRUE(style) << i;
        EXPECT_EQ(style->Color, colores[i]) << i;
    }
    auto* grid = at<GridView>(men5, "gvVacunas");
    auto styleOf = [&](int recNo) {
        grid->focusRecNo(recNo);
        return grid->OnGetContentStyle(GridRecord(grid, grid->focusedSourceRow()), nullptr);
    };
    EXPECT_EQ(styleOf(1), dm->getStyle(QStringLiteral("Vacuna0")));
    EXPECT_EQ(styleOf(2), dm->getStyle(QStringLiteral("Vacuna1")));
    // The fifth age takes the first colour again.
    EXPECT_EQ(styleOf(5), dm->getStyle(QStringLiteral("Vacuna0")));
    // A dose of another admission is kept; this one's and a pending one may be typed.
    const struct {
        int recNo;
        bool editable;
    } filas[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& f : filas) {
        grid->focusRecNo(f.recNo);
        bool allow = true;
        grid->OnEditing(grid->columnByField(QStringLiteral("FechaApl")), allow);
        EXPECT_EQ(allow, f.editable) << f.recNo;
    }
}

TEST_F(CrecimientoDesarrollo, TheMothersDocumentFillsHerDataWhenSheIsAPatient)
{
    TfrmBase* men5 = openNew();
    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"Nombre1", "Nombre2", "Apellido1", "Apellido2", "NombreOcup", "NivEducacion:I"},
                        {{"LUISA", "MARIA", "ROJAS", "DIAZ", "DOCENTE", 3}}));
    EXPECT_EQ(typeAndLeave(men5, QStringLiteral("CedulaMadre"), QStringLiteral("1234")), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=1234"});
    EXPECT_EQ(shown(men5, "NombresMadre"), "LUISA MARIA");
    EXPECT_EQ(shown(men5, "ApellidosMadre"), "ROJAS DIAZ");
    EXPECT_EQ(shown(men5, "OcupacionMadre"), "DOCENTE");
    EXPECT_EQ(shown(men5, "EstudioMadre"), QStringLiteral("Básica Primaria"));
    EXPECT_FALSE(at<QWidget>(men5, "NombresMadre")->isEnabled());
    // Not a patient: the names are typed.
    reply("THospital.getBeneficiXNit", Reply().table("result", {"Nombre1"}, {}));
    EXPECT_EQ(typeAndLeave(men5, QStringLiteral("CedulaMadre"), QStringLiteral("999")), QString());
    EXPECT_TRUE(at<QWidget>(men5, "NombresMadre")->isEnabled());
    EXPECT_TRUE(at<QWidget>(men5, "ApellidosMadre")->isEnabled());
    // A failing look-up is the box's error, with the server's text.
    reply("THospital.getBeneficiXNit", Reply().value("exception", "Base de datos no disponible"));
    EXPECT_EQ(typeAndLeave(men5, QStringLiteral("CedulaMadre"), QStringLiteral("555")),
              QStringLiteral("Server Error: Base de datos no disponible"));
    // While the look-up still fails the save is refused; once it answers, the record goes.
    complete(men5);
    answerAssessments(men5);
    EXPECT_EQ(accept(men5), QStringLiteral("Server Error: Base de datos no disponible"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
    reply("THospital.getBeneficiXNit", Reply().table("result", {"Nombre1"}, {}));
    EXPECT_EQ(accept(men5), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=555"});
    EXPECT_EQ(calls("THospital.guardarNovedadPyPMenor").size(), 1);
}

TEST_F(CrecimientoDesarrollo, TheSaveChecksInOrderAndSendsTheRecordWithItsRows)
{
    reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"Finalidad:S2"}, {}));
    TfrmBase* men5 = openNew();
    const char* mensajes[] = {"No se ha especificado el Nivel Educativo",
                              "No se ha especificado la Pertenencia Etnica del paciente",
                              "No se ha especificado el motivo de la Consulta"};
    EXPECT_EQ(accept(men5), QString::fromUtf8(mensajes[0]));
    EXPECT_EQ(choose(men5, "NivelEducativo", QStringLiteral("2")), QString());
    EXPECT_EQ(accept(men5), QString::fromUtf8(mensajes[1]));
    EXPECT_EQ(choose(men5, "PertenenciaEtnica", QStringLiteral("6")), QString());
    EXPECT_EQ(accept(men5), QString::fromUtf8(mensajes[2]));
    EXPECT_EQ(typeInto(men5, QStringLiteral("MotivoConsulta"), QStringLiteral("CONTROL")), QString());
    EXPECT_EQ(accept(men5), QStringLiteral("No se ha especificado un valor para el PESO (en kgs)"));
    // No vital signs taken: weight 0 passes on to the supplements.
    at<CheckBox>(men5, "SinSignos")->setChecked(true);
    EXPECT_EQ(accept(men5), QStringLiteral("No se ha especificado Suministro de Sulfato Ferroso"));
    EXPECT_EQ(choose(men5, "SumSulfatoFerroso", QStringLiteral("1")), QString());
    EXPECT_EQ(choose(men5, "SumVitaminaA", QStringLiteral("0")), QString());
    // Then the assessment pages' answers in their order, each refused until given; the
    // throat's and the mouth's come with their page in front.
    for (const Evaluacion& e : kEvaluaciones) {
        EXPECT_EQ(accept(men5), QString::fromUtf8(e.message));
        if (qstrcmp(e.control, "ProblemaGarganta") == 0)
            EXPECT_EQ(at<PageControl>(men5, "pcAtencion")->currentWidget()->objectName(), QStringLiteral("tsEvaluacion3"));
        EXPECT_EQ(typeInto(men5, QString::fromLatin1(e.control), QString::fromLatin1(e.code)), QString()) << e.control;
    }
    EXPECT_EQ(accept(men5), QStringLiteral("No se ha especificado el diagnóstico principal"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
    reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"Z001", "CONTROL"}}));
    EXPECT_EQ(typeInto(men5, QStringLiteral("DiagnosticoPpal"), QStringLiteral("Z001")), QString());
    EXPECT_EQ(choose(men5, "TipoDiagnostico", QStringLiteral("1")), QString());
    ASSERT_EQ(accept(men5), QString());
    const StandInRequest saved = calls("THospital.guardarNovedadPyPMenor").value(0);
    EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                               "FechaIni", "DatosForm", "Fisico", "Vacunas", "Escala"}));
    EXPECT_EQ(saved.param(QStringLiteral("FormId")), "34");
    EXPECT_EQ(fd::tableRows(saved.param(QStringLiteral("Vacunas"))).size(), 6);
    // The assessment's answers go among the record's rows, named after their controls.
    QVariantMap datos;
    for (const QVariantMap& row : fd::tableRows(saved.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString().toLower(), row.value("ValorStr"));
    for (const Evaluacion& e : kEvaluaciones)
        EXPECT_EQ(datos.value(QString::fromLatin1(e.control).toLower()).toString(), QString::fromLatin1(e.code)) << e.control;
    EXPECT_EQ(results(kMen5).value(0), "Operacion=0");
}

TEST_F(CrecimientoDesarrollo, TheAssessmentAnswersOpenTheirFollowUpsAndComeBackWithTheRecord)
{
    TfrmBase* men5 = openNew();
    auto enabled = [men5](const char* name) { return at<QWidget>(men5, name)->isEnabled(); };
    // A "Si" opens the follow-ups; any other answer closes and empties them.
    const struct {
        const char* question;
        std::vector<std::pair<const char*, QVariant>> followUps;
    } preguntas[] = {
        {"DifultadRespirar", {{"TosHaceDias", 3}, {"Respiracionporminutos", 44}}},
        {"TieneDiarrea", {{"DiasConDiarrea", 2}, {"DiarreaUltimas24h", 5}, {"DiarreaUltimas4h", 1}, {"SangreHeces", "SI"}}},
        {"TieneVomito", {{"Vomitoultimas4h", 2}}},
        {"TieneFiebre", {{"DiasConFiebre", 6}, {"TodosLosDias", "SI"}, {"FiebreMayor38C", "NO"}, {"FiebreMayor39C", "NO"}}},
        {"HierroAnemia", {{"CuandoHierro", "ENERO"}, {"CuantoHierro", "2 MESES"}}},
    };
    for (const auto& p : preguntas) {
        SCOPED_TRACE(p.question);
        for (const auto& [name, v] : p.followUps)
            EXPECT_FALSE(enabled(name)) << name;
        EXPECT_EQ(typeInto(men5, QString::fromLatin1(p.question), QStringLiteral("SI")), QString());
        for (const auto& [name, v] : p.followUps) {
            EXPECT_TRUE(enabled(name)) << name;
            EXPECT_EQ(typeInto(men5, QString::fromLatin1(name), v), QString()) << name;
        }
        EXPECT_EQ(typeInto(men5, QString::fromLatin1(p.question), QStringLiteral("NO")), QString());
        for (const auto& [name, v] : p.followUps) {
            EXPECT_FALSE(enabled(name)) << name;
            EXPECT_TRUE(shown(men5, name).isEmpty() || shown(men5, name) == QLatin1String("0")) << name;
        }
    }
    // The pallor's answers leave the iron's boxes as the iron question has them.
    EXPECT_EQ(typeInto(men5, QStringLiteral("PalidezPalmar"), QStringLiteral("LE")), QString());
    EXPECT_FALSE(enabled("CuandoHierro"));

    // The ear's group opens whole but for its question and observations.
    EXPECT_FALSE(enabled("Tienedoloroidox"));
    EXPECT_TRUE(enabled("Problemasdeoido"));
    EXPECT_TRUE(enabled("ObservacionOido"));
    EXPECT_EQ(typeInto(men5, QStringLiteral("Problemasdeoido"), QStringLiteral("SI")), QString());
    EXPECT_TRUE(enabled("Tienedoloroidox"));
    EXPECT_EQ(typeInto(men5, QStringLiteral("DiasSupuracion"), 4), QString());
    at<CheckBox>(men5, "TimpanoRojo")->setChecked(true);
    EXPECT_EQ(typeInto(men5, QStringLiteral("ObservacionOido"), QStringLiteral("OIDO DERECHO")), QString());
    EXPECT_EQ(typeInto(men5, QStringLiteral("Problemasdeoido"), QStringLiteral("NO")), QString());
    EXPECT_FALSE(enabled("DiasSupuracion"));
    EXPECT_EQ(shown(men5, "DiasSupuracion"), QStringLiteral("0"));
    EXPECT_FALSE(at<CheckBox>(men5, "TimpanoRojo")->isChecked());
    EXPECT_TRUE(enabled("ObservacionOido"));
    EXPECT_EQ(shown(men5, "ObservacionOido"), QStringLiteral("OIDO DERECHO"));
    // The child's abnormal attitudes: "No" unchecks and closes them, "Si" opens them as they are.
    EXPECT_EQ(typeInto(men5, QStringLiteral("ActitudAnormalNino"), QStringLiteral("SI")), QString());
    at<CheckBox>(men5, "Temeroso")->setChecked(true);
    EXPECT_EQ(typeInto(men5, QStringLiteral("ActitudAnormalNino"), QStringLiteral("NO")), QString());
    EXPECT_FALSE(enabled("Temeroso"));
    EXPECT_FALSE(at<CheckBox>(men5, "Temeroso")->isChecked());
    EXPECT_EQ(typeInto(men5, QStringLiteral("ActitudAnormalNino"), QStringLiteral("SI")), QString());
    EXPECT_TRUE(enabled("Temeroso"));
    EXPECT_FALSE(at<CheckBox>(men5, "Temeroso")->isChecked());
    men5->Close(mrCancel);

    // A stored record shows its answers, its follow-ups open as its answers say.
    replyParams(nino(), {registro(93, 15, dateTime(2024, 3, 31, 8, 0), {{"IngresoId", 1530}})});
    reply("THospital.getNovedadDataPyPMenor",
          datosForm({{"motivoconsulta", "CONTROL"}, {"TieneDiarrea", "SI"}, {"DiasConDiarrea", "3"},
                     {"Problemasdeoido", "NO"}, {"Piel", "MO"}, {"ClasDesarrollo", "DN"}, {"Convulsiones", "SI"},
                     // Marks the record holds under questions it left closed or unanswered.
                     {"TimpanoRojo", "SI"}, {"Temeroso", "SI"}}));
    TfrmBase* edit = open(kMen5, {"IngresoId=1530", "NovedadId=93", "Operacion=1"});
    EXPECT_EQ(shown(edit, "DiasConDiarrea"), QStringLiteral("3"));
    EXPECT_TRUE(at<QWidget>(edit, "DiasConDiarrea")->isEnabled());
    EXPECT_FALSE(at<QWidget>(edit, "TosHaceDias")->isEnabled());
    EXPECT_FALSE(at<QWidget>(edit, "Tienedoloroidox")->isEnabled());
    for (const char* marca : {"TimpanoRojo", "Temeroso"}) {
        EXPECT_FALSE(at<QWidget>(edit, marca)->isEnabled()) << marca;
        EXPECT_TRUE(at<CheckBox>(edit, marca)->isChecked()) << marca;
    }
    for (const auto& [name, v] : {std::pair{"Piel", "MO"}, {"ClasDesarrollo", "DN"}, {"Convulsiones", "SI"}})
        EXPECT_EQ(FormControls::valueText(at<QWidget>(edit, name)), QString::fromLatin1(v)) << name;
}

TEST_F(CrecimientoDesarrollo, TheDevelopmentScaleScoresEachAreaWithItsBasalRuleAndRatesItForTheChildsAge)
{
    // A child of 10 months ("10 A 12", first item 10): motor items 1 to 11 and two fine
    // motor ones, each item's number, age group and text in its description lines.
    Escala escala;
    escala.items.clear();
    for (int item = 1; item <= 11; ++item)
        escala.items << QVariantList{QStringLiteral("A%1").arg(item), "A. MOTRICIDAD GRUESA",
                                     QStringLiteral("ITEM=%1\nEDAD=%2\nEVALUA=Prueba %1").arg(item).arg(item < 10 ? "7 A 9" : "10 A 12"),
                                     "", "", "", item, 0};
    for (int item : {9, 10})
        escala.items << QVariantList{QStringLiteral("B%1").arg(item), "B. MOTRICIDAD FINO ADAPTATIVA",
                                     QStringLiteral("ITEM=%1\nEDAD=10 A 12\nEVALUA=Fino %1").arg(item), "", "", "", 20 + item, 0};
    escala.clases = {{"A", "10 A 12", 8, 12, "MEDIO ALTO"}, {"A", "7 A 9", 8, 12, "OTRO GRUPO"}, {"T", "10 A 12", 0, 20, "ALERTA"}};
    auto abrir = [&] {
        reply("THospital.getParamsFormPyPMen5",
              men5Params(nino({{"FechaNac", dateTime(2023, 5, 20)}}), {}, dateTime(2024, 3, 5, 9, 0), escala));
        return openNew();
    };
    auto marcar = [](TfrmBase* f, const QString& codigo) {
        TClientDataSet* ds = dataset(f, "tbEscala");
        ASSERT_TRUE(ds->Locate(QStringLiteral("Codigo"), codigo, {}));
        ds->Edit();
        ds->FieldByName(QStringLiteral("Resultado"))->SetAsInteger(1);
        ds->Post();
    };
    auto aprobados = [](TfrmBase* f) {
        QStringList out;
        TClientDataSet* ds = dataset(f, "tbEscala");
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(QStringLiteral("Resultado"))->AsInteger() == 1)
                out << ds->FieldByName(QStringLiteral("Codigo"))->AsString();
        return out;
    };

    // The items read their number, group and text from their lines.
    TfrmBase* men5 = abrir();
    TClientDataSet* ds = dataset(men5, "tbEscala");
    ASSERT_TRUE(ds->Locate(QStringLiteral("Codigo"), QStringLiteral("A10"), {}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Item"))->AsString(), QStringLiteral("10"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Edad"))->AsString(), QStringLiteral("10 A 12"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Evalua"))->AsString(), QStringLiteral("Prueba 10"));
    // Passing the child's first item passes every earlier item of its area.
    marcar(men5, QStringLiteral("A10"));
    EXPECT_EQ(aprobados(men5), (QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
    EXPECT_EQ(shown(men5, "PuntMotGruesa"), "10");
    EXPECT_EQ(shown(men5, "PuntMotFino"), "0");
    EXPECT_EQ(shown(men5, "TotEscala"), "10");
    EXPECT_EQ(at<QLabel>(men5, "LbValoracionMGruesa")->text(), QStringLiteral("MEDIO ALTO"));
    EXPECT_EQ(at<QLabel>(men5, "lbvaloraciontotal")->text(), QStringLiteral("ALERTA"));
    // An area without a band for the child's group has no rating.
    EXPECT_EQ(at<QLabel>(men5, "lbvaloracionMotFino")->text(), QString());
    // Each area by its own items: the fine motor's first item passes its item 9 alone.
    marcar(men5, QStringLiteral("B10"));
    EXPECT_EQ(shown(men5, "PuntMotFino"), "2");
    EXPECT_EQ(shown(men5, "PuntMotGruesa"), "10");
    EXPECT_EQ(shown(men5, "TotEscala"), "12");
    // Each area's footer sums the items it passed: ten of the motor area, two of the fine one.
    GridView* tvEscala = at<GridView>(men5, "gvEscala");
    tvEscala->refresh();
    QAbstractItemModel* m = tvEscala->model();
    const int resultado = tvEscala->columnByName(QStringLiteral("tvEscalaResultado"))->logicalIndex();
    QStringList pies;
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex grupo = m->index(g, 0);
        pies << m->index(m->rowCount(grupo) - 1, resultado, grupo).data().toString();
    }
    EXPECT_EQ(pies, (QStringList{"10", "2"}));
    men5->Close(mrCancel);

    // Three earlier items passed in a row pass every item of the area before them.
    TfrmBase* otra = abrir();
    marcar(otra, QStringLiteral("A9"));
    marcar(otra, QStringLiteral("A8"));
    EXPECT_EQ(aprobados(otra), (QStringList{"A8", "A9"}));
    marcar(otra, QStringLiteral("A7"));
    EXPECT_EQ(aprobados(otra), (QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
    EXPECT_EQ(shown(otra, "PuntMotGruesa"), "9");
    // An item after the first one passes alone.
    marcar(otra, QStringLiteral("A11"));
    EXPECT_EQ(shown(otra, "PuntMotGruesa"), "10");
}

TEST_F(CrecimientoDesarrollo, TheHeadCircumferenceEndsAtFiveYears)
{
    // Whole years at the admission of 31 March 2024.
    const struct {
        QDateTime nacimiento;
        bool enabled;
    } cases[] = {{dateTime(2019, 4, 1), true}, {dateTime(2019, 3, 31), false}};
    for (const auto& c : cases) {
        replyParams(nino({{"FechaNac", c.nacimiento}}));
        TfrmBase* men5 = openNew();
        EXPECT_EQ(at<QWidget>(men5, "PerimetroCefalico")->isEnabled(), c.enabled) << s(c.nacimiento.toString());
        men5->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(CrecimientoDesarrollo, TypedMeasuresAreClassedAgainstTheServersReferenceRowOfEachIndicator)
{
    TfrmBase* men5 = openNew();
    const QVariantList fila{5.0, 5.5, 6.0, 6.5, 7.0, 7.6, 8.3};
    for (const char* curva : {"C02", "T02", "I02", "P02", "F05"})
        server.on(QStringLiteral("THospital.getParamGrafCyD"), StandInMatches{{QStringLiteral("GraficaId"), QString::fromLatin1(curva)}},
                  referencia({fila}));
    const int before = int(server.requests().size());
    EXPECT_EQ(typeInto(men5, QStringLiteral("Peso"), 7.0), QString());
    EXPECT_EQ(typeInto(men5, QStringLiteral("Talla"), 65.5), QString());
    // Weight for length first (the length as the abscissa), then the three by age in half months.
    const QList<StandInRequest> calls = server.requests(QStringLiteral("THospital.getParamGrafCyD"));
    ASSERT_GE(calls.size(), 4);
    const QList<StandInRequest> last4 = calls.mid(calls.size() - 4);
    EXPECT_EQ(last4[0].paramLines(), (QStringList{"Sexo=M", "GraficaId=C02", "ParamId=65.5"}));
    EXPECT_EQ(last4[1].paramLines(), (QStringList{"Sexo=M", "GraficaId=T02", "ParamId=2.5"}));
    EXPECT_EQ(last4[2].paramLines(), (QStringList{"Sexo=M", "GraficaId=I02", "ParamId=2.5"}));
    EXPECT_EQ(last4[3].paramLines(), (QStringList{"Sexo=M", "GraficaId=P02", "ParamId=2.5"}));
    EXPECT_GT(int(server.requests().size()), before);
    // 7.0 kg is exactly +1 SD of the row: above the adequate band.
    EXPECT_EQ(marcados(men5, QStringLiteral("PTRg")), (QStringList{"ClasPTRg6", "PTRg6"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("TERg")), (QStringList{"ClasTERg3", "TERg3"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("IMCRg")), (QStringList{"ClasIMCRg7", "IMCRg7"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("PERg")), (QStringList{"ClasPERg4", "PERg4"}));
    EXPECT_EQ(shown(men5, "IMC"), "16.32");
    // A head circumference below -2 SD.
    EXPECT_EQ(typeInto(men5, QStringLiteral("PerimetroCefalico"), 5.2), QString());
    EXPECT_EQ(server.requests(QStringLiteral("THospital.getParamGrafCyD")).last().paramLines(),
              (QStringList{"Sexo=M", "GraficaId=F05", "ParamId=2.5"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("PCERg")), (QStringList{"ClasPCERg1", "PCERg1"}));
    // A weight with no reference row at its length leaves the bands as they were.
    server.on(QStringLiteral("THospital.getParamGrafCyD"), StandInMatches{{QStringLiteral("GraficaId"), QStringLiteral("C02")}},
              referencia({}));
    EXPECT_EQ(typeInto(men5, QStringLiteral("Peso"), 9.0), QString());
    EXPECT_EQ(marcados(men5, QStringLiteral("PTRg")), (QStringList{"ClasPTRg6", "PTRg6"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("PERg")), (QStringList{"ClasPERg4", "PERg4"}));
    men5->Close(mrCancel);
}

TEST_F(CrecimientoDesarrollo, AnIndicatorWhoseReplyHoldsNoReferenceIsNotClassedWithTheRowOfTheIndicatorBefore)
{
    TfrmBase* men5 = openNew();
    const QVariantList fila{5.0, 5.5, 6.0, 6.5, 7.0, 7.6, 8.3};
    server.on(QStringLiteral("THospital.getParamGrafCyD"),
              StandInMatches{{QStringLiteral("GraficaId"), QStringLiteral("C02")}}, referencia({fila}));
    // The height and head circumference curves answer without any reference table.
    for (const char* curva : {"T02", "F05"})
        server.on(QStringLiteral("THospital.getParamGrafCyD"),
                  StandInMatches{{QStringLiteral("GraficaId"), QString::fromLatin1(curva)}},
                  Reply().value("Mensaje", "SIN CURVA"));
    EXPECT_EQ(typeInto(men5, QStringLiteral("Peso"), 7.0), QString());
    EXPECT_EQ(typeInto(men5, QStringLiteral("Talla"), 65.5), QString());
    EXPECT_EQ(marcados(men5, QStringLiteral("PTRg")), (QStringList{"ClasPTRg6", "PTRg6"}));
    EXPECT_EQ(marcados(men5, QStringLiteral("TERg")), QStringList());
    EXPECT_EQ(typeInto(men5, QStringLiteral("PerimetroCefalico"), 5.2), QString());
    EXPECT_EQ(marcados(men5, QStringLiteral("PCERg")), QStringList());
    men5->Close(mrCancel);
}

TEST_F(CrecimientoDesarrollo, TheBodyMassIndexChartTakesTheChildsAgeAndMeasures)
{
    TfrmBase* men5 = openNew();
    EXPECT_EQ(typeInto(men5, QStringLiteral("Peso"), 5.5), QString());
    EXPECT_EQ(typeInto(men5, QStringLiteral("Talla"), 58), QString());
    EXPECT_EQ(shown(men5, "IMC"), "16.35");
    EXPECT_EQ(shown(men5, "IMCE"), "16.35");
    EXPECT_EQ(shown(men5, "TallaTE"), "58");
    EXPECT_EQ(at<QLabel>(men5, "lbEdadIMCE")->text(), QStringLiteral("2.5 Meses"));
    // The chart opens on the body-mass index alone, the measures typed in as its point.
    reply("THospital.getParamsGraphMen5", graficaMen5());
    std::vector<QPointF> puntos;
    bool opened = false;
    onModal(kGrafica, [&](TfrmBase& grafica) {
        opened = true;
        auto* chart = at<ChartWidget>(&grafica, "chIMC");
        for (int i = 0; i < chart->seriesCount(); ++i)
            if (chart->seriesName(i) == QStringLiteral("JUAN DAVID"))
                puntos = chart->seriesPoints(i);
        EXPECT_TRUE(at<TabSheet>(&grafica, "tsIMC")->TabVisible());
        EXPECT_FALSE(at<TabSheet>(&grafica, "tsPeso")->TabVisible());
    });
    fd::click(at<QWidget>(men5, "LbVerGraficaIMC"));
    fd::processEvents();
    ASSERT_TRUE(opened);
    EXPECT_EQ(params(kGrafica), (QStringList{"HistoriaId=12", "EdadMM=2.5", "Datos", "GraficaId=3"}));
    EXPECT_EQ(lastParams("THospital.getParamsGraphMen5"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(puntos, (std::vector<QPointF>{{1, 14.0}, {2.5, 16.35}}));
    TClientDataSet* datos = dataset(men5, "tbDatoGrf");
    ASSERT_EQ(datos->RecordCount(), 1);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime().date(), QDate(2024, 3, 31));
    EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 2.5);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("IMC"))->AsFloat(), 16.35);

    // A template of the return-visit box goes there.
    picklists::script(kPlantillasMen5, {"Plantilla=SI PRESENTA FIEBRE", "PlantillaId=3"});
    fd::click(at<QToolButton>(men5, "imPlantilla3"));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(kPlantillasMen5).last(), (QStringList{"PlantillaId=3", "FormId=34"}));
    EXPECT_EQ(at<QPlainTextEdit>(men5, "CuandoVolver")->toPlainText(), "SI PRESENTA FIEBRE");
    picklists::script(kPlantillasMen5, {"Plantilla=BUEN TRATO", "PlantillaId=9"});
    fd::click(at<QToolButton>(men5, "imPlantilla1"));
    fd::processEvents();
    EXPECT_EQ(at<QPlainTextEdit>(men5, "Recomendaciones")->toPlainText(), "BUEN TRATO");
}

TEST_F(CrecimientoDesarrollo, ARecordedConsultationIsViewedPrintedAndChartedWithoutItsMeasures)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams(nino(), {registro(93, 15, dateTime(2024, 3, 31, 8, 0), {{"IngresoId", 1530}})});
    reply("THospital.getNovedadDataPyPMenor", datosForm({{"motivoconsulta", "CONTROL"}, {"peso", "6"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* men5 = open(kMen5, {"IngresoId=1530", "NovedadId=93", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPMenor"), (QStringList{"IngresoId=1530", "NovedadId=93"}));
    EXPECT_FALSE(at<QWidget>(men5, "LbVerGraficaIMC")->isVisibleTo(men5));
    ASSERT_TRUE(fd::trigger(men5, QStringLiteral("acPreliminar")));
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSM5"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Vacunas"}));
    report::ReportUi::setInstance(nullptr);

    // In modify mode the chart gets no measures of its own.
    replyParams(nino(), {registro(93, 15, dateTime(2024, 3, 5, 8, 0), {{"IngresoId", 1530}})});
    TfrmBase* edit = open(kMen5, {"IngresoId=1530", "NovedadId=93", "Operacion=1"});
    reply("THospital.getParamsGraphMen5", graficaMen5());
    std::vector<QPointF> puntos;
    onModal(kGrafica, [&](TfrmBase& grafica) {
        auto* chart = at<ChartWidget>(&grafica, "chIMC");
        for (int i = 0; i < chart->seriesCount(); ++i)
            if (chart->seriesName(i) == QStringLiteral("JUAN DAVID"))
                puntos = chart->seriesPoints(i);
    });
    fd::click(at<QWidget>(edit, "LbVerGraficaIMC"));
    fd::processEvents();
    EXPECT_EQ(params(kGrafica), (QStringList{"HistoriaId=12", "EdadMM=2.5", "Datos", "GraficaId=3"}));
    EXPECT_EQ(dataset(edit, "tbDatoGrf")->RecordCount(), 0);
    EXPECT_EQ(puntos, (std::vector<QPointF>{{1, 14.0}}));
}

} // namespace
} // namespace chf
