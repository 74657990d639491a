// The quality indicators against the stand-in, as a quality officer runs them: the form
// opening (plans, regimes, site), the regimes sent as a quoted list, the plan listed and
// each indicator settled in its order on one connection, the table laid out in the data
// view, a plan without indicators and a failing indicator, and the production report of
// Resolution 2193 with its dates, call and view.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

const QStringList kLiquida{"IndicaId:I", "RecId:I", "OrdenId:I", "CarpetaId:I", "NombreInd", "ValorInd:C", "Unidad:S20"};
const QStringList kValores{"IndicaId:I", "RecId:I", "NombreVar", "ValorVar:C"};

class QualityIndicatorsTest : public moduletest::ModuleFixture {
protected:
    QualityIndicatorsTest() : ModuleFixture(QStringLiteral("QUALITYINDICATORS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("NORTE"));
        report::ReportUi::setInstance(&ui);
        reply("THospital.getRegimenes", Reply()
                                            .table("result", {"Regimen:S3", "NombreReg"},
                                                   {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}, {"O'X", "OTRO"}})
                                            .json());
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "SALUD TOTAL", "AC"}}).json()));
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS2")}},
                  StandInReply::object(Reply().table("result", entidad, {{8, "EPS2", "CERRADA", "IN"}}).json()));
        // Plan 1: five indicators listed out of order, in two folders.
        indicadores({{30, 3}, {10, 1}, {50, 5}, {20, 2}, {40, 4}});
        const QList<QVariantList> settled{{10, 1, 1, 100, "PRIMERO", 50.5, "%"}, {20, 1, 2, 100, "SEGUNDO", 2, ""},
                                          {30, 1, 3, 100, "TERCERO", 3, ""},    {40, 1, 4, 200, "CUARTO", 4, ""},
                                          {50, 1, 5, 200, "QUINTO", 5, ""}};
        for (const QVariantList& row : settled) {
            QList<QVariantList> vars;
            if (row.at(0).toInt() == 10)
                vars = {{10, 1, "NUMERADOR", 101}, {10, 1, "DENOMINADOR", 200}};
            liquida(row.at(0).toInt(), {row}, vars);
        }
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    // The plan's listing: {IndicaId, OrdenId} rows.
    void indicadores(const QList<QVariantList>& rows)
    {
        reply("THospitalInf.getIndicadadoresCalidad", Reply().table("result", {"IndicaId:I", "OrdenId:I"}, rows).json());
    }
    // The reply of one indicator's settling, told apart by the IndicaId of the record sent.
    void liquida(int indicaId, const QList<QVariantList>& rows, const QList<QVariantList>& vars,
                 const QString& method = QStringLiteral("THospitalInf.LiquidarIndicador"))
    {
        server.on(method, {StandInMatch::pattern(QStringLiteral("Params"), QStringLiteral(".*\\[\\[%1,.*").arg(indicaId))},
                  StandInReply::object(Reply().table("result", kLiquida, rows).table("Variables", kValores, vars).json()));
    }

    ReportLauncherForm* launcher(const QString& cls = QStringLiteral("TfrmQualityIndicatorsView"))
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList run(ReportLauncherForm* form)
    {
        messages.clear();
        fd::trigger(form, QStringLiteral("acDatos"));
        return messages.texts();
    }

    report::RecordingReportUi ui;
};

TEST_F(QualityIndicatorsTest, OpensWithThePlansTheRegimesAndTheSessionSite)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Indicadores de Calidad"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Indicadores de Calidad "));
    auto* plan = fd::find<ImageComboBox>(form, "cbPlanId");
    ASSERT_EQ(plan->Items().Count(), 2);
    EXPECT_EQ(plan->currentText(), QStringLiteral("Indicadores de Calidad - Salud"));
    EXPECT_EQ(plan->Items()[1].Description, QStringLiteral("Población Atendida"));
    auto* regimen = fd::find<CheckComboBox>(form, "cbRegimen");
    ASSERT_EQ(regimen->ItemCount(), 3);
    EXPECT_EQ(regimen->itemText(1), QStringLiteral("SUBSIDIADO"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 4);
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));
    EXPECT_EQ(form->btAceptar->text(), QStringLiteral("Ver Datos"));
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(naive::today().date().year(), naive::today().date().month(), 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), naive::today().date());
}

TEST_F(QualityIndicatorsTest, TheRegimesGoAsAQuotedList)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* regimen = fd::find<CheckComboBox>(form, "cbRegimen");
    struct Case {
        QList<int> checked;
        const char* sent;
    };
    const Case cases[] = {{{0, 1}, "'C','S'"}, {{}, ""}, {{2}, "'O''X'"}};
    for (const Case& c : cases) {
        for (int i = 0; i < regimen->ItemCount(); ++i)
            regimen->setChecked(i, c.checked.contains(i));
        ASSERT_EQ(run(form), QStringList());
        EXPECT_EQ(sentParam(calls("THospitalInf.LiquidarIndicador").last(), "Regimen").toString(),
                  QString::fromLatin1(c.sent));
    }
    // A list its field cannot hold is refused before anything is sent.
    reply("THospital.getRegimenes", Reply().table("result", {"Regimen:S30", "NombreReg"},
                                                  {{QString(24, QLatin1Char('A')), "UNO"}, {QString(24, QLatin1Char('B')), "DOS"}})
                                            .json());
    ReportLauncherForm* other = launcher();
    ASSERT_TRUE(other);
    auto* long_ = fd::find<CheckComboBox>(other, "cbRegimen");
    long_->setChecked(0, true);
    long_->setChecked(1, true);
    const int before = int(server.requests().size());
    EXPECT_EQ(run(other), QStringList{"Ha seleccionado demasiados elementos en Régimen(es). Seleccione menos, o ninguno "
                                      "para incluirlos todos."});
    EXPECT_TRUE(sentMethods(before).isEmpty());
}

TEST_F(QualityIndicatorsTest, EachIndicatorIsSettledInItsOrderAndTheTableLaidOut)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    const int before = int(server.requests().size());
    ASSERT_EQ(run(form), QStringList());

    EXPECT_EQ(lastParams("THospitalInf.getIndicadadoresCalidad"), QStringList{"PlanId=1"});
    const QList<StandInRequest> settled = calls("THospitalInf.LiquidarIndicador");
    ASSERT_EQ(settled.size(), 5);
    QList<int> order;
    for (const StandInRequest& r : settled) {
        order << sentParam(r, "IndicaId").toInt();
        EXPECT_EQ(r.paramNames(), QStringList{"Params"});
        EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
        EXPECT_EQ(sentParam(r, "EntidadId").toInt(), 9);
        EXPECT_EQ(r.connectionId, settled.first().connectionId);
    }
    EXPECT_EQ(order, (QList<int>{10, 20, 30, 40, 50}));
    QStringList sent = sentMethods(before);
    sent.removeIf([](const QString& m) { return !m.startsWith(QLatin1String("THospitalInf.")); });
    EXPECT_EQ(sent.first(), QStringLiteral("THospitalInf.getIndicadadoresCalidad"));
    EXPECT_EQ(form->reportCode(), QStringLiteral("QUALITYINDICATORSINDC"));

    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmQualityIndicatorsData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("QUALITYINDICATORS.BPL"));
    EXPECT_TRUE(opened->sameForm);
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Indicadores de Calidad"));
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Indicadores"));
    GridView* grid = v->gvDatos();
    EXPECT_EQ(form->dataset(QStringLiteral("tbLiquida"))->RecordCount(), 5);
    EXPECT_EQ(form->dataset(QStringLiteral("tbValores"))->RecordCount(), 2);
    ASSERT_EQ(grid->recordCount(), 7);
    QStringList names;
    for (int r = 0; r < 7; ++r)
        names << grid->cellText(r, v->column("NombreInd"));
    EXPECT_EQ(names, (QStringList{"PRIMERO", "SEGUNDO", "TERCERO", "", "CUARTO", "QUINTO", ""}));
    EXPECT_EQ(grid->cellText(0, v->column("NombreVar1")), QStringLiteral("DENOMINADOR"));
    EXPECT_EQ(grid->cellText(0, v->column("ValorVar1")), QStringLiteral("200"));
    EXPECT_EQ(grid->cellText(0, v->column("ValorInd")), QStringLiteral("50.50"));
    TClientDataSet* table = v->tbInforme();
    table->First();
    EXPECT_TRUE(table->FieldByName("NombreVar3")->IsNull());
    EXPECT_FALSE(v->column("RecId")->Visible());
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Indicadores_1.xlsx"));
}

TEST_F(QualityIndicatorsTest, APlanWithoutIndicatorsOrAFailingIndicatorOpensNothing)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    fd::find<ImageComboBox>(form, "cbPlanId")->setItemIndex(1);
    indicadores({});
    EXPECT_EQ(run(form), QStringList());
    EXPECT_EQ(lastParams("THospitalInf.getIndicadadoresCalidad"), QStringList{"PlanId=3"});
    EXPECT_TRUE(calls("THospitalInf.LiquidarIndicador").isEmpty());
    EXPECT_FALSE(request(QStringLiteral("TfrmQualityIndicatorsData")));

    indicadores({{30, 3}, {10, 1}, {50, 5}, {20, 2}, {40, 4}});
    server.on(QStringLiteral("THospitalInf.LiquidarIndicador"),
              {StandInMatch::pattern(QStringLiteral("Params"), QStringLiteral(".*\\[\\[30,.*"))},
              StandInReply::exception(QStringLiteral("División por cero en el indicador 30")));
    EXPECT_EQ(run(form), QStringList{"Server Error: División por cero en el indicador 30"});
    EXPECT_EQ(calls("THospitalInf.LiquidarIndicador").size(), 3);
    EXPECT_FALSE(request(QStringLiteral("TfrmQualityIndicatorsData")));
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(QualityIndicatorsTest, OnlyAnActiveInsurerIsTaken)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "EPS2"), QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbEntidadId")->Tag(), 0);
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "ZZ"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
}

TEST_F(QualityIndicatorsTest, TheProductionReportNeedsItsDatesAndShowsItsRows)
{
    reply("THospitalInf.IndicadoresResolucion2193",
          Reply()
              .table("result", {"NombreInd", "Vinculado:I", "Subsidiado:I", "Contributivo:I", "Otros:I", "Total:I"},
                     {{"CONSULTA MEDICINA GENERAL", 2, 1200, 3400, 10, 4612}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmQualityIndicatorsVPrd"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Producción 2193"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Informe de Producción 2193 "));
    struct Case {
        const char* cleared;
        const char* message;
    };
    const Case cases[] = {{"edFechaIni", "No se ha especificado una Fecha Inicial"},
                          {"edFechaFin", "No se ha especificado una Fecha Final"}};
    for (const Case& c : cases) {
        auto* date = fd::find<DateEdit>(form, c.cleared);
        const QDateTime kept = date->Date();
        date->clear();
        const int before = int(server.requests().size());
        EXPECT_EQ(run(form), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(sentMethods(before).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), date);
        date->setDate(kept);
    }
    ASSERT_EQ(run(form), QStringList());
    const StandInRequest r = calls("THospitalInf.IndicadoresResolucion2193").last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
    EXPECT_EQ(form->reportCode(), QStringLiteral("QUALITYINDICATORSPRD"));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmQualityIndicatorsDPrd"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("QUALITYINDICATORS.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("Contributivo")), QStringLiteral("3,400"));
    EXPECT_EQ(v->column("NombreInd")->Caption(), QStringLiteral("Nombre"));
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Inf_Produccion_1.xlsx"));
}

} // namespace
