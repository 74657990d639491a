// The social-work assessment: a new record's calls and its eco-map page, the family
// APGAR, the factor grids, the save (the map read first, no checks), a saved record's
// load with its map restored, the author and edit-time rules, and the view (the map
// read-only, the print with the map's picture). The eco-map editor of the care-route
// module is a double here that keeps what its host asked of it.
#include "health/specialtyrecordforms/tests/FamilyRecordTesting.h"
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/formengine/SubFormProtocol.h"
#include "platform/report/Report.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>
#include <QToolButton>

namespace srf {
namespace {

const QString kTSoc = QStringLiteral("TfrmSpecialtyRecordFormsTSoc");

const QStringList kFactorColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2"};

class TrabajoSocial : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        ASSERT_TRUE(kEcoMapaDouble);
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", nameValueRows({{"filiacion", "BUENA RELACION CON LOS PADRES"}}));
        reply("THospital.getHistoriaData", nameValueRows({{"nombrefam1", "MARIA PEREZ"}, {"apgarp1", "4"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(97));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0)
    {
        Reply r = admissionReply(ing, novedad, tiempoEvl);
        r.table("Riesgo", kFactorColumns, {{"R1", "CONSUMO DE SUSTANCIAS", QVariant()}, {"R2", "VIOLENCIA INTRAFAMILIAR", QVariant()}});
        r.table("Protector", kFactorColumns, {{"P1", "RED DE APOYO", QVariant()}});
        reply("THospital.getParamsFormConsulta", withFechaSys(r));
    }
    TfrmBase* openNew() { return open(kTSoc, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
};

TEST_F(TrabajoSocial, ANewAssessmentStartsFromThePreviousOneWithItsMapPage)
{
    TfrmBase* tsoc = openNew();
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsulta", "THospital.getIngresoData",
                                          "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=144"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmSpecialtyRecordFormsTSoc"}));
    EXPECT_EQ(tsoc->Caption(), QStringLiteral("Trabajo Social"));
    EXPECT_EQ(at<Memo>(tsoc, "Filiacion")->Text(), QStringLiteral("BUENA RELACION CON LOS PADRES"));
    EXPECT_EQ(at<TextEdit>(tsoc, "NombreFam1")->Text(), QStringLiteral("MARIA PEREZ"));

    // The map editor sits between the protective factors and the analysis, editable.
    expectEcoMapaPage(*shell, tsoc, QStringLiteral("9. EcoMapa"), QStringLiteral("8. Factores Protectores"),
                      QStringLiteral(" 10. Análisis "));

    // The factors as the server sent them; one added starts unmarked.
    TClientDataSet* riesgo = dataset(tsoc, "tbRiesgo");
    EXPECT_EQ(riesgo->RecordCount(), 2);
    EXPECT_EQ(at<GridView>(tsoc, "tvRiesgo")->recordCount(), 2);
    riesgo->Append();
    EXPECT_EQ(riesgo->FieldByName(QStringLiteral("Indicador"))->AsString(), QStringLiteral("NO"));
    riesgo->Cancel();
    // The previous attentions' bar goes into the main bar; the map's text stays out of sight.
    EXPECT_EQ(at<QWidget>(tsoc, "mnHistoria")->windowTitle(), QStringLiteral("Nutrición"));
    EXPECT_TRUE(enabled(tsoc, "acHistoria"));
    EXPECT_TRUE(at<QWidget>(tsoc, "ecomapa")->isHidden());
    closeForm(tsoc);
}

TEST_F(TrabajoSocial, TheFamilyApgarIsTotalledOnceEveryStatementIsAnswered)
{
    TfrmBase* tsoc = openNew();
    const ApgarCase cases[] = {
        {"44441", "17", "Funcionalidad normal"}, {"44440", "16", "Disfunción leve"}, {"22222", "10", "Disfunción moderada"},
        {"12222", "9", "Disfunción severa"},     {"4444-", "0", ""},
    };
    expectApgar(tsoc, cases);
    closeForm(tsoc);
}

TEST_F(TrabajoSocial, TheSaveReadsTheMapFirstAndChecksNothing)
{
    TfrmBase* tsoc = openNew();
    TClientDataSet* riesgo = dataset(tsoc, "tbRiesgo");
    riesgo->First();
    riesgo->Edit();
    riesgo->FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("SI"));
    riesgo->Post();
    EcoMapaDouble::last->mapa = QStringLiteral("TUFQQS1GQU1JTElB");
    QPointer<TfrmBase> guard(tsoc);
    EXPECT_EQ(accept(tsoc), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Riesgo",
                           "Protector"}));
    const StandInRequest save = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(save.param("FormId"), "144");
    EXPECT_TRUE(save.param("DatosForm").contains("TUFQQS1GQU1JTElB"));
    EXPECT_TRUE(save.param("Riesgo").contains("CONSUMO DE SUSTANCIAS"));
    EXPECT_EQ(results(kTSoc), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());

    // A server error leaves the form open with what was written.
    reply("THospital.guardarNovedadConsulta", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    tsoc = openNew();
    EXPECT_EQ(typeInto(tsoc, "Analisisfinal", QStringLiteral("FAMILIA FUNCIONAL")), QString());
    EXPECT_NE(accept(tsoc), QString());
    EXPECT_EQ(at<Memo>(tsoc, "Analisisfinal")->Text(), QStringLiteral("FAMILIA FUNCIONAL"));
    closeForm(tsoc);
}

TEST_F(TrabajoSocial, ASavedAssessmentLoadsItsFactorsAndItsMap)
{
    Reply load = nameValueRows({{"analisisfinal", "FAMILIA EN CRISIS"}, {"ecomapa", "TUFQQS1HVUFSREFETw=="}});
    load.table("Riesgo", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"R2", "SI", "REPORTADA POR LA MADRE"}, {"R9", "SI", "OTRO"}});
    load.table("Protector", {"Codigo:S8", "Indicador:S2"}, {{"P1", "SI"}});
    reply("THospital.getNovedadDataConsulta", load);
    const ModifyCase cases[] = {
        {"RUN=S,MED=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 29), "No se permite modificar Trabajo Social después de 30 min(s) de registrada"},
        {"RUN=S,MED=S,ACT=S", 40, 30, dateTime(2024, 3, 1, 8, 31), ""},
    };
    forEachModifyCase(
        cases, [this](const QVariantMap& novedad, double tiempoEvl) { replyParams(ingreso(), {with(novedad, {{"NovedadId", 97}})}, tiempoEvl); },
        [this] { return open(kTSoc, {"IngresoId=1520", "NovedadId=97", "Operacion=1"}); },
        [this](TfrmBase* tsoc) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=97", "FormId=144"}));
            EXPECT_EQ(at<Memo>(tsoc, "Analisisfinal")->Text(), QStringLiteral("FAMILIA EN CRISIS"));
            TClientDataSet* riesgo = dataset(tsoc, "tbRiesgo");
            EXPECT_EQ(moduletest::rowsOf(*riesgo, {"Codigo", "Indicador", "Resultado"}),
                      (QStringList{"R1||", "R2|SI|REPORTADA POR LA MADRE"}));
            EXPECT_EQ(text(dataset(tsoc, "tbProtector"), "Indicador"), QStringLiteral("SI"));
            // Made editable, then the stored map given back to the editor.
            EXPECT_EQ(EcoMapaDouble::last->ops, (QList<int>{SubForm::Enable, SubForm::Set}));
            EXPECT_EQ(EcoMapaDouble::last->mapa, QStringLiteral("TUFQQS1HVUFSREFETw=="));
            EXPECT_EQ(EcoMapaDouble::last->setLine, QStringLiteral("EcoMapa"));
        });

    // A record saved without a map leaves the editor's map as created.
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"analisisfinal", "SIN MAPA"}}));
    clock.advanceSecs(120);
    replyParams(ingreso(), {registro(97, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* tsoc = open(kTSoc, {"IngresoId=1520", "NovedadId=97", "Operacion=1"});
    EXPECT_EQ(EcoMapaDouble::last->ops, QList<int>{SubForm::Enable});
    closeForm(tsoc);
}

TEST_F(TrabajoSocial, TheViewKeepsTheMapReadOnlyAndPrintsItsPicture)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"ecomapa", "TUFQQS1WSVNUQQ=="}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{97, "CONSULTA"}}));
    permisos(QStringLiteral("RUN=S,MED=S"));
    replyParams(ingreso(), {registro(97, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 30);
    TfrmBase* view = open(kTSoc, {"IngresoId=1520", "NovedadId=97", "Operacion=6"});
    EXPECT_EQ(EcoMapaDouble::last->ops, (QList<int>{SubForm::Disable, SubForm::Set}));
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<Memo>(view, "Analisisfinal")->isReadOnly());
    EXPECT_FALSE(at<TabSheet>(view, "tsAtencion")->TabVisible());
    // The edit time is over: no edit button.
    EXPECT_TRUE(at<QToolButton>(view, "btEditar")->isHidden() || !at<QToolButton>(view, "btEditar")->isVisibleTo(view));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=97"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONTSOC"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes", "Riesgo", "Protector"}));
    ASSERT_EQ(ui.entries.back().pictures.count(QStringLiteral("ecomapa")), 1u);
    const QImage picture = ui.entries.back().pictures.at(QStringLiteral("ecomapa"));
    EXPECT_EQ(picture.size(), QSize(1000, 700));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::red));
    closeForm(view);
}

} // namespace
} // namespace srf
