// The help desk's management figures, as a support manager reads them: the period the
// dialog opens on, the person and profile checked, the requests loaded with their state
// names and times, the summary printed, and the board's indicators, drill-down and list.
#include "admin/programadmin/RequestIndicators.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"
#include "testing/moduletest/ReportFixture.h"

#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QToolButton>

namespace {

using moduletest::Reply;
using moduletest::rowsOf;
using moduletest::sentField;
namespace fd = formdriver;

TEST(RequestPeriod, EndsTheDayBeforeTheSameDayOfTheMonth)
{
    const struct {
        QDate today, from, to;
    } cases[] = {{QDate(2026, 12, 15), QDate(2026, 11, 15), QDate(2026, 12, 14)},
                 {QDate(2027, 2, 10), QDate(2027, 1, 14), QDate(2027, 2, 13)},
                 {QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)}};
    for (const auto& c : cases) {
        const requestindicators::Period p = requestindicators::periodFor(c.today);
        EXPECT_EQ(p.from, c.from) << c.today.toString().toStdString();
        EXPECT_EQ(p.to, c.to) << c.today.toString().toStdString();
    }
}

class RequestManagementTest : public moduletest::ReportFixture {
protected:
    RequestManagementTest() : ReportFixture(QStringLiteral("PROGRAMADMIN.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        const QStringList usuario{"UsuarioId:I", "NombreUsr"};
        reply("TConsole.getUsuarioGenXCod", Reply().table("result", usuario, {}).json());
        server.on(QStringLiteral("TConsole.getUsuarioGenXCod"), {{QStringLiteral("CodigoUsr"), QStringLiteral("ANA")}},
                  StandInReply::object(Reply().table("result", usuario, {{12, "ANA RUIZ"}}).json()));
        const QStringList perfil{"PerfilId:I", "NombrePrf"};
        reply("TConsole.getPerfilXCod", Reply().table("result", perfil, {}).json());
        server.on(QStringLiteral("TConsole.getPerfilXCod"), {{QStringLiteral("CodigoPrf"), QStringLiteral("SOPORTE")}},
                  StandInReply::object(Reply().table("result", perfil, {{3, "SOPORTE"}}).json()));
        const auto at = [](int day, int hour, int minute = 0) { return naive::dateTime(2026, 12, day, hour, minute); };
        Reply r;
        // Closed 36 hours after capture and assigned after ten minutes; open; in closing; new.
        r.table("result",
                {"CodigoUsr", "TicketId:I", "NombreTSol", "Producto", "FechaIng:D", "FechaAsg:D", "FechaCie:D", "TiempoEj:C",
                 "Tiempo:C", "NombreEmprEj", "NombreEmpr", "Asunto", "Estado:S2", "Cantidad:I", "Cumplido:I"},
                {{"ANA", 101, "Error", "NOMINA", at(1, 8), at(1, 8, 10), at(2, 20), 3, 2, "DIST A", "CLIENTE 1", "NO CALCULA", "CE", 1, 1},
                 {"ANA", 102, "Error", "nomina", at(3, 8), QVariant(), QVariant(), 5, 4, "DIST A", "CLIENTE 2", "LENTO", "AC", 1, 0},
                 {"LUIS", 103, "Consulta", "NOMINA", at(4, 8), at(4, 9), at(4, 12), 2, 2, "DIST B", "CLIENTE 1", "DUDA", "SC", 1, 0},
                 {"LUIS", 104, "Consulta", "", at(5, 8), QVariant(), QVariant(), 1, 1, "DIST B", "CLIENTE 2", "OTRA", "CA", 1, 0}});
        r.table("TipoSol", {"TipoSolId:I", "NombreTSol"}, {{1, "Error"}, {2, "Consulta"}});
        r.table("Bitacora", {"TicketId:I", "Descripcion"}, {{101, "revisado"}});
        r.table("Planeacion", {"TicketId:I", "Tiempo:C"}, {{101, 2}});
        reply("TConsole.getResumenXResponsable", r.json());
    }

    // The board the dialog's "Vista de Datos" opened.
    TfrmBase* board(const QStringList& ALines = {QStringLiteral("LicenciaId=")})
    {
        ReportLauncherForm* form = launcher("TfrmProgramAdminRmen", ALines);
        if (!form)
            return nullptr;
        EXPECT_EQ(runReport(form, "acDatos"), QStringList());
        const auto* r = request(QStringLiteral("TfrmProgramAdminRGst"));
        return r ? r->form.data() : nullptr;
    }

    static QStringList indicators(TfrmBase* ABoard, const char* ATable)
    {
        auto* t = ABoard->findChild<TClientDataSet*>(QString::fromLatin1(ATable));
        return t ? rowsOf(*t, {"Variable", "Valor", "Valor2", "ValorPorc"}) : QStringList{"no table"};
    }
};

TEST_F(RequestManagementTest, TheDialogOpensOnTheMonthEndingYesterdayAndChecksPersonAndProfile)
{
    ReportLauncherForm* form = launcher("TfrmProgramAdminRmen", {QStringLiteral("LicenciaId=")});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Gestión Solicitudes"));
    const requestindicators::Period p = requestindicators::periodFor(naive::today().date());
    EXPECT_EQ(form->edFechaIni->Date().date(), p.from);
    EXPECT_EQ(form->edFechaFin->Date().date(), p.to);
    const struct {
        const char* box;
        const char* typed;
        QString message;
    } checks[] = {{"edCodigoUsr", "NADIE", QStringLiteral("El código de usuario especificado no es un usuario válido")},
                  {"edCodigoUsr", "ANA", QString()},
                  {"edCodigoPrf", "NINGUNO", QStringLiteral("El código del perfil especificado no es un perfil válido")},
                  {"edCodigoPrf", "SOPORTE", QString()}};
    for (const auto& c : checks)
        EXPECT_EQ(typeAndLeave(form, QString::fromLatin1(c.box), QString::fromLatin1(c.typed)), c.message) << c.typed;
    EXPECT_EQ(form->nameLabel(QStringLiteral("edCodigoUsr"))->text(), QStringLiteral("ANA RUIZ"));
    // The button shows the data; printing is in its menu.
    EXPECT_EQ(qobject_cast<QToolButton*>(form->btAceptar)->defaultAction(), form->acDatos);
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    const StandInRequest r = calls("TConsole.getResumenXResponsable").last();
    EXPECT_EQ(sentField(r, "EjecutaId").toInt(), 12);
    EXPECT_EQ(sentField(r, "PerfilId").toInt(), 3);
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(QDateTime(p.from, QTime(0, 0))));
    // The state names and times of each request as it loaded.
    EXPECT_EQ(rowsOf(*form->tbInforme(), {"TicketId", "NombreEst", "TiempoAsg", "TiempoCie"}),
              (QStringList{"101|Cerrada|10|1.5", "102|En Atención||", "103|En Cierre|60|0.1667", "104|Nueva||"}));
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    // An emptied person sends no person; the dialog stays open after printing.
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edCodigoUsr"), QString()), QString());
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(sentField(calls("TConsole.getResumenXResponsable").last(), "EjecutaId").toInt(), 0);
    EXPECT_TRUE(form->isVisible() || !form->isHidden());
}

TEST_F(RequestManagementTest, TheBoardOpensUnderTheProgramOfTheMenuOption)
{
    const struct {
        QStringList lines;
        const char* library;
    } cases[] = {{{QStringLiteral("LicenciaId=")}, "PROGRAMADMIN.BPL"},
                 {{QStringLiteral("Opcion=GST"), QStringLiteral("LicenciaId=9")}, "PROGRAMADMINGST"}};
    for (const auto& c : cases) {
        TfrmBase* b = board(c.lines);
        ASSERT_TRUE(b) << c.library;
        const auto* r = request(QStringLiteral("TfrmProgramAdminRGst"));
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_TRUE(r->sameForm);
        EXPECT_TRUE(r->params.contains(QStringLiteral("LicenciaId=") + c.lines.last().section('=', 1))) << c.library;
        EXPECT_EQ(fd::find<DateEdit>(b, "edFechaIni")->Date().date(), requestindicators::periodFor(naive::today().date()).from);
    }
}

TEST_F(RequestManagementTest, EachIndicatorGroupsTheRequestsByTheConcept)
{
    TfrmBase* b = board();
    ASSERT_TRUE(b);
    auto* indicador = fd::find<QComboBox>(b, "cbIndicador");
    auto* concepto = fd::find<QComboBox>(b, "cbConcepto");
    const struct {
        int indicator;
        const char* concepto;
        QStringList rows;
    } cases[] = {
        // Cases: the shares add up to 100 %.
        {0, "Tipo de Solicitud", {"Consulta|2|0|50", "Error|2|0|50"}},
        // Commitment: closed cases and those met; a group with no closed case has no share.
        // Values differing in case, and the empty value, are groups of their own.
        {1, "Producto", {"|0|0|", "NOMINA|2|1|50", "nomina|0|0|"}},
        {0, "Estado", {"Cerrada|1|0|25", "En Atención|1|0|25", "En Cierre|1|0|25", "Nueva|1|0|25"}},
        // Time: the executed time of every request against the planned.
        {2, "Responsable", {"ANA|8|6|75", "LUIS|3|3|100"}},
    };
    for (const auto& c : cases) {
        indicador->setCurrentIndex(c.indicator);
        concepto->setCurrentText(QString::fromUtf8(c.concepto));
        EXPECT_EQ(indicators(b, "tbIndicadorMain"), c.rows) << c.concepto;
    }
    auto* grid = fd::find<GridView>(b, "tvIndicadorMain");
    EXPECT_EQ(grid->columnByField(QStringLiteral("Valor"))->Caption(), QStringLiteral("Ejecutado"));
    EXPECT_TRUE(grid->columnByField(QStringLiteral("Valor2"))->Visible());
    indicador->setCurrentIndex(0);
    EXPECT_EQ(grid->columnByField(QStringLiteral("Valor"))->Caption(), QStringLiteral("Cantidad"));
    EXPECT_FALSE(grid->columnByField(QStringLiteral("Valor2"))->Visible());
    EXPECT_EQ(grid->cellText(0, grid->columnByField(QStringLiteral("ValorPorc"))), QStringLiteral("50.00 %"));
}

TEST_F(RequestManagementTest, TheDetailCountsOnlyTheClosedRequestsExecutedTime)
{
    TfrmBase* b = board();
    ASSERT_TRUE(b);
    fd::find<QComboBox>(b, "cbIndicador")->setCurrentIndex(2);
    fd::find<QComboBox>(b, "cbConcepto")->setCurrentText(QStringLiteral("Responsable"));
    auto* detalle = fd::find<GridView>(b, "tvIndicadorDetalle");
    EXPECT_FALSE(detalle->isVisibleTo(b));
    auto* grid = fd::find<GridView>(b, "tvIndicadorMain");
    dblClickCell(grid, 0, QStringLiteral("tvIndicadorMainVariable"));
    EXPECT_TRUE(detalle->isVisibleTo(b));
    EXPECT_EQ(indicators(b, "tbIndicadorDetalle"), (QStringList{"Error|3|6|200"}));
    // Another detail concept regroups the same value.
    fd::find<QComboBox>(b, "cbDetalle")->setCurrentText(QStringLiteral("Cliente"));
    EXPECT_EQ(indicators(b, "tbIndicadorDetalle"), (QStringList{"CLIENTE 1|3|2|66.6667", "CLIENTE 2|0|4|"}));
    // The summary rows are whole again.
    EXPECT_EQ(b->findChild<TClientDataSet*>(QStringLiteral("tbInforme"))->RecordCount(), 4);
    // A new concept hides the detail.
    fd::find<QComboBox>(b, "cbConcepto")->setCurrentIndex(0);
    EXPECT_FALSE(detalle->isVisibleTo(b));
}

TEST_F(RequestManagementTest, AClickOnABarDrillsIntoItsValue)
{
    TfrmBase* b = board();
    ASSERT_TRUE(b);
    QWidget* window = b->window();
    window->resize(1200, 800);
    window->show();
    b->show();
    fd::processEvents();
    auto* chart = fd::find<ChartWidget>(b, "chGraficaMain");
    ASSERT_TRUE(chart);
    // "Consulta" and "Error" by request type; the second bar is "Error".
    QWidget* target = chart->childAt(chart->mapToPosition(QPointF(1, 1)));
    if (!target)
        target = chart;
    const QPoint at = target->mapFrom(chart, chart->mapToPosition(QPointF(1, 1)));
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    EXPECT_TRUE(fd::find<GridView>(b, "tvIndicadorDetalle")->isVisibleTo(b));
    EXPECT_EQ(indicators(b, "tbIndicadorDetalle"), (QStringList{"Error|2|0|100"}));
}

TEST_F(RequestManagementTest, TheRequestListOpensARequestAndIsCopiedOnlyFromItsPage)
{
    TfrmBase* b = board();
    ASSERT_TRUE(b);
    auto* list = fd::find<GridView>(b, "tvSolicitudes");
    ASSERT_EQ(list->recordCount(), 4);
    EXPECT_EQ(list->cellText(0, list->columnByField(QStringLiteral("TiempoCie"))), QStringLiteral("1.50"));
    EXPECT_EQ(list->cellText(1, list->columnByField(QStringLiteral("TiempoAsg"))), QString());
    EXPECT_EQ(list->OnGetContentStyle(GridRecord(list, 0), list->columnByField(QStringLiteral("TicketId"))),
              dm->getStyle(QStringLiteral("LinkStyle")));
    dblClickCell(list, 2, QStringLiteral("tvSolicitudesTicketId"));
    const auto* solc = request(QStringLiteral("TfrmSupportRequestsSolc"));
    ASSERT_TRUE(solc);
    EXPECT_EQ(solc->library, QStringLiteral("SUPPORTREQUESTS.BPL"));
    EXPECT_EQ(solc->params, (QStringList{"TicketId=103", "LicenciaId="}));
    EXPECT_TRUE(solc->sameForm);

    auto* excel = b->findChild<Action*>(QStringLiteral("acExcel"));
    ASSERT_TRUE(excel);
    excel->update();
    EXPECT_FALSE(excel->isEnabled());
    auto* pages = fd::find<PageControl>(b, "pcDatos");
    pages->setActivePage(b->findChild<TabSheet*>(QStringLiteral("tsSolicitudes")));
    excel->update();
    ASSERT_TRUE(excel->isEnabled());
    excel->execute();
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Gestión_Solicitudes_1.xlsx")));
}

} // namespace
