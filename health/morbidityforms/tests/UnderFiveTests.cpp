// The morbidity forms' growth and development visit of a child under five: what sets it
// apart from the prevention programme's visit on the same engine. Its opening call and
// the child's scale band by her months, what her age disables, the growth classes with a
// height of exactly -1 in none, its checks in their order and the save, a vaccine of
// another admission read-only, the mother's look-up, its templates asked under the
// programme's library, the charts and the print.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "health/formengine/UnderFiveVisitForm.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cmath>

namespace mbf {
namespace {

const QString kMen5 = QStringLiteral("TfrmMorbidityFormsMen5");
const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");
const QStringList kVacunaColumns = {"VacunaId:I", "OrdenId:I", "EdadVacuna:S30", "GrupoVacuna:S30", "NombreVacuna:S80",
                                    "DosisVacuna:S30", "ProductoId:I", "CodigoProd:S20"};
const QStringList kEscalaColumns = {"Codigo:S8", "Nombre:S120", "ValorCar:M", "ValorInt:I", "Resultado:I"};

QVariantMap dosis(int id, const char* edad, const char* nombre)
{
    return {{"VacunaId", id},      {"OrdenId", id},      {"EdadVacuna", edad},      {"GrupoVacuna", nombre},
            {"NombreVacuna", nombre}, {"DosisVacuna", "Única"}, {"ProductoId", 900 + id}, {"CodigoProd", QStringLiteral("V%1").arg(id)}};
}

// Items 13 to 20 of gross motor skills, each of its band.
QList<QVariantMap> escala()
{
    QList<QVariantMap> rows;
    for (int i = 13; i <= 20; ++i)
        rows << QVariantMap{{"Codigo", QStringLiteral("A%1").arg(i)},
                            {"Nombre", "A. MOTRICIDAD GRUESA"},
                            {"ValorCar", QStringLiteral("ITEM=%1\r\nEDAD=%2\r\nEVALUA=Item %1").arg(i).arg(i <= 15 ? "13 A 18" : "19 A 24")},
                            {"ValorInt", i},
                            {"Resultado", 0}};
    return rows;
}

QByteArray men5Params(const QVariantMap& ing)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, {}));
    r.member("PlanVacunas", rowsJson(kVacunaColumns, {dosis(1, "Recién nacido", "BCG"), dosis(2, "Recién nacido", "HEPATITIS B"),
                                                      dosis(3, "2 meses", "PENTAVALENTE"), dosis(4, "4 meses", "POLIO"),
                                                      dosis(5, "6 meses", "INFLUENZA")}));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.member("Vacunas", rowsJson({"VacunaId:I", "FechaApl:D", "Vacunador:S50", "IngresoId:I"},
                                 {{{"VacunaId", 1}, {"FechaApl", dateTime(2022, 3, 2)}, {"Vacunador", "LUIS ROJAS"}, {"IngresoId", 1400}}}));
    r.table("Zonas", kCheckColumns, {{"01", "CABEZA", "SI", ""}, {"02", "TORAX", "SI", ""}});
    r.member("Escala", rowsJson(kEscalaColumns, escala()));
    r.table("EscalaClas", {"GrupoId:S2", "GrupoEdad:S20", "PuntoInf:F", "PuntoSup:F", "NombreEsc:S60"},
            {{"A", "19 A 24", 0, 20, "MEDIO"}, {"T", "19 A 24", 0, 100, "TOTAL ADECUADO"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"04", "DETECCION ALTERACIONES CRECIMIENTO"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// A child of so many months (of 30.4375 days) at her admission of 2 March 2024.
QVariantMap nino(int meses)
{
    const QDateTime entrada = dateTime(2024, 3, 2, 8, 0);
    return ingreso({{"FechaNac", dateTime(2024, 3, 2).addDays(-qint64(std::ceil(meses * 30.4375)))}, {"FechaEnt", entrada}});
}

class Menor5 : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormPyPMen5", men5Params(nino(24)));
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                         {{4, "04", "13", "Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", "1"}})
                  .table("Historia", {"HistoriaId:I", "NivEducacion:S2", "GrupoEtnia:S2"}, {{12, "2", "6"}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", 0}}));
        reply("THospital.guardarNovedadPyPMenor", novedadGuardada(93));
    }
    TfrmBase* openNew() { return open(kMen5, {"IngresoId=1520", "Operacion=0", "TipoConsId=1"}); }
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL"}, {"Peso", 12.0},          {"Talla", 86.0},          {"Temperatura", 36.5},
            {"SumSulfatoFerroso", "1"},    {"SumVitaminaA", "1"},   {"EvalEnfermedad", "NG"}, {"EvalRespirar", "NO"},
            {"EvalDiarrea", "NO"},         {"EvalFiebre", "NO"},    {"EvalOido", "NO"},       {"EvalGarganta", "NO"},
            {"EvalBucal", "BR"},           {"ClasTallaEdad", "3"},  {"ClasPesoTalla", "4"},   {"ClasIMCEdad", "3"},
            {"EvalCrecimiento", "AN"},     {"HierroAnemia", "NO"},  {"ClasAnemia", "NA"},     {"DetectaMaltrato", "NO"},
            {"relataMaltrato", "NO"},      {"TestigoMaltrato", "NO"}, {"ClasMaltrato", "NM"}, {"ClasDesarrollo", "DN"},
            {"DiagnosticoPpal", "Z001"},   {"TipoDiagnostico", "1"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Menor5, TheChildsMonthsChooseHerScaleBandAndHerYearsWhatStaysOpen)
{
    const struct {
        int meses;
        const char* grupo;
        int item;
        bool pesoEdad;     // weight for age open (under two)
        bool cefalico;     // head perimeter open (under five)
    } cases[] = {
        {0, "<1", 0, true, true},           {24, "19 A 24", 16, false, true}, {25, "25 A 36", 19, false, true},
        {36, "25 A 36", 19, false, true},   {60, "49 A 60", 25, false, false}, {80, "80", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meses);
        reply("THospital.getParamsFormPyPMen5", men5Params(nino(c.meses)));
        auto* f = openNew();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(lastParams("THospital.getParamsFormPyPMen5"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        auto* visita = qobject_cast<UnderFiveVisitForm*>(f);
        ASSERT_TRUE(visita);
        EXPECT_EQ(visita->FGrupoEdad, QString::fromLatin1(c.grupo));
        EXPECT_EQ(visita->FItemIdI, c.item);
        EXPECT_EQ(at<QWidget>(f, QStringLiteral("PesoEdad"))->isEnabled(), c.pesoEdad);
        EXPECT_EQ(at<QWidget>(f, QStringLiteral("PerimetroCefalico"))->isEnabled(), c.cefalico);
        if (!c.pesoEdad) {
            EXPECT_EQ(value(f, "PesoEdad"), QStringLiteral("0"));
        }
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Menor5, GrowthClassesFollowTheTypedDeviationsAndAHeightOfMinusOneTakesNone)
{
    auto* f = openNew();
    ASSERT_NE(f, nullptr);
    const struct {
        const char* source;
        double z;
        const char* target;
        const char* expected;   // after the class was set to "1" first
    } cases[] = {
        {"IMCEdadDe", 1, "ClasIMCEdad", "3"},          {"IMCEdadDe", 1.01, "ClasIMCEdad", "4"},
        {"IMCEdadDe", 2, "ClasIMCEdad", "4"},          {"IMCEdadDe", 2.01, "ClasIMCEdad", "5"},
        {"TendenciaPesoTalla", -3, "ClasPesoTalla", "2"}, {"TendenciaPesoTalla", 1, "ClasPesoTalla", "4"},
        {"IMCTallaEdad", -1, "ClasTallaEdad", "1"},    {"IMCTallaEdad", -1.01, "ClasTallaEdad", "2"},
        {"IMCTallaEdad", -0.99, "ClasTallaEdad", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.z));
        typeInto(f, QString::fromLatin1(c.target), "1");
        typeInto(f, QString::fromLatin1(c.source), c.z);
        EXPECT_EQ(value(f, c.target), QString::fromLatin1(c.expected));
    }
    // The body-mass index of the exam is mirrored on the growth page.
    typeInto(f, QStringLiteral("Peso"), 70.0);
    typeInto(f, QStringLiteral("Talla"), 175.0);
    EXPECT_EQ(value(f, "IMCCrecimiento"), QStringLiteral("22.86"));
    EXPECT_EQ(value(f, "PesoCrecimiento"), QStringLiteral("70"));
}

TEST_F(Menor5, TheChecksRunInTheirOrderAndTheRecordIsSavedWithItsDetails)
{
    const struct {
        const char* control;
        const char* message;
    } cases[] = {
        {"NivelEducativo", "No se ha especificado el Nivel Educativo"},
        {"MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
        {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
        {"SumVitaminaA", "No se ha especificado Suministro de Vitamina A"},
        {"EvalDiarrea", "No se ha especificado el resultado de Evaluar la condición de Diarrea"},
        {"EvalOido", "No se ha especificado el resultado de Evaluar problemas de Oido"},
        {"EvalGarganta", "No se ha especificado el resultado de Evaluar problemas de Garganta"},
        {"ClasTallaEdad", "No se ha especificado el resultado de Evaluar Talla/Edad"},
        {"ClasAnemia", "No se ha especificado el resultado de Evaluar la Anemia"},
        {"ClasMaltrato", "No se ha especificado el resultado de Evaluar Maltrato"},
        {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    };
    auto* f = openNew();
    ASSERT_NE(f, nullptr);
    complete(f);
    // Each answer taken away stops the save with its own message, the earlier ones first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QString kept = value(f, c.control);
        typeInto(f, QString::fromLatin1(c.control), QVariant());
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (qstrcmp(c.control, "EvalGarganta") == 0) {
            EXPECT_EQ(at<PageControl>(f, QStringLiteral("pcAtencion"))->currentWidget()->objectName(), QStringLiteral("tsEvaluacion3"));
        }
        typeInto(f, QString::fromLatin1(c.control), qstrcmp(c.control, "Peso") == 0 ? QVariant(12.0) : QVariant(kept));
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
    // Without vital signs taken, none is asked.
    typeInto(f, QStringLiteral("Peso"), 0.0);
    typeInto(f, QStringLiteral("SinSignos"), "SI");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadPyPMenor"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Fisico",
                           "Vacunas", "Escala"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadPyPMenor").contains(QStringLiteral("FormId=33")));
}

TEST_F(Menor5, TemplatesGoIntoTheirMemosAndTheMotherIsLookedUp)
{
    auto* f = openNew();
    ASSERT_NE(f, nullptr);
    const struct {
        int tag;
        const char* memo;
    } cases[] = {{4, "MedidasPreventivas"}, {1, "Recomendaciones"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        reply("THospital.getPlantillas",
              Reply()
                  .table("result", {"RegistroId:I", "PlantillaId:I", "FormId:I", "Descripcion:M", "NombreUsr:S80"},
                         {{7, c.tag, 33, "LAVADO DE MANOS", "ENF. LAURA GOMEZ"}})
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
        onModal(kPlantillas, [&](TfrmBase& list) { EXPECT_TRUE(run(&list, QStringLiteral("acSeleccionar"))); });
        typeInto(f, QString::fromLatin1(c.memo), QStringLiteral("DIETA"));
        fd::click(at<QToolButton>(f, QStringLiteral("cxImage%1").arg(c.tag)));
        fd::processEvents();
        const auto* req = request(kPlantillas);
        ASSERT_TRUE(req);
        EXPECT_EQ(req->library, QStringLiteral("PREVENTIONFORMS.BPL"));
        EXPECT_EQ(req->params, (QStringList{QStringLiteral("PlantillaId=%1").arg(c.tag), "FormId=33"}));
        auto* memo = at<QPlainTextEdit>(f, QString::fromLatin1(c.memo));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("DIETA\nLAVADO DE MANOS"));
        EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());
    }

    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"Nombre1:S30", "Nombre2:S30", "Apellido1:S30", "Apellido2:S30", "NombreOcup", "NivEducacion:I"},
                        {{"ANA", "MARIA", "PEREZ", "GOMEZ", "HOGAR", 3}}));
    EXPECT_EQ(typeInto(f, QStringLiteral("CedulaMadre"), QStringLiteral("52123")), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=52123"});
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(value(f, "ApellidosMadre"), QStringLiteral("PEREZ GOMEZ"));
    EXPECT_EQ(value(f, "EstudioMadre"), QStringLiteral("Básica Primaria"));
    EXPECT_FALSE(at<QWidget>(f, QStringLiteral("NombresMadre"))->isEnabled());
}

TEST_F(Menor5, ADoseOfAnotherAdmissionIsReadOnlyAndTheRecordOpensItsChartsAndPrints)
{
    picklists::installDouble("TfrmPreventionFormsMen5Grfs");
    auto* f = openNew();
    ASSERT_NE(f, nullptr);
    auto* visita = qobject_cast<UnderFiveVisitForm*>(f);
    ASSERT_TRUE(visita && visita->FVacunas);
    EXPECT_EQ(visita->FVacunas->groups(), (QStringList{"Recién nacido", "2 meses", "4 meses", "6 meses"}));
    auto* tv = at<GridView>(f, QStringLiteral("tvVacuna"));
    const struct {
        int recNo;
        bool editable;
    } dosis[] = {{1, false}, {2, true}};
    for (const auto& d : dosis) {
        tv->focusRecNo(d.recNo);
        EXPECT_EQ(visita->FVacunas->canEdit(GridRecord(tv, tv->focusedSourceRow())), d.editable) << d.recNo;
    }
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acGrafica")));
    fd::processEvents();
    const auto* graficas = request(QStringLiteral("TfrmPreventionFormsMen5Grfs"));
    ASSERT_TRUE(graficas);
    EXPECT_EQ(graficas->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(graficas->params, QStringList{"HistoriaId=12"});
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getNovedadDataPyPMenor", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kMen5, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(at<QWidget>(view, QStringLiteral("cxImage4"))->isVisible());
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("MORBIDITYFORMSM5"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Vacunas"}));
}

} // namespace
} // namespace mbf
