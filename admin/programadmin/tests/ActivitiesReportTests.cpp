// The help-desk activities of a person, as a support manager runs the report: the
// signed-in user and today first, a person once chosen kept when the box is emptied, the
// log rows marked and ordered as advances first, the reply's counts with the parameters,
// the four datasets of the design and the log list.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::rowsOf;
using moduletest::sentField;
namespace fd = formdriver;

class ActivitiesReportTest : public moduletest::ReportFixture {
protected:
    ActivitiesReportTest() : ReportFixture(QStringLiteral("PROGRAMADMIN.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        sessionRow(QStringLiteral("UsuarioId"), 7);
        sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("JPEREZ"));
        sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("JUAN PEREZ"));
        const QStringList usuario{"UsuarioId:I", "NombreUsr"};
        reply("TConsole.getUsuarioGenXCod", Reply().table("result", usuario, {}).json());
        server.on(QStringLiteral("TConsole.getUsuarioGenXCod"), {{QStringLiteral("CodigoUsr"), QStringLiteral("MLOPEZ")}},
                  StandInReply::object(Reply().table("result", usuario, {{12, "MARIA LOPEZ"}}).json()));
        Reply r;
        r.table("result", {"TicketId:I", "FechaIni:D", "FechaFin:D", "TipoNovId:I", "Asunto", "Descripcion"},
                {{50, naive::dateTime(2026, 12, 1, 9, 0), naive::dateTime(2026, 12, 1, 10, 0), 0, "ERROR FACTURA", "revisado"},
                 {42, naive::dateTime(2026, 12, 2, 8, 0), naive::dateTime(2026, 12, 2, 9, 30), -1, "CAMBIO", "cumplido"},
                 {42, naive::dateTime(2026, 12, 1, 8, 0), naive::dateTime(2026, 12, 1, 8, 30), 1, "CAMBIO", "avance"}});
        r.table("Solicitudes", {"TicketId:I", "Asunto"}, {{42, "CAMBIO"}, {50, "ERROR FACTURA"}});
        r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "SOPORTE DEMO"}});
        r.value("Cantidad", 2).value("Cumplido", 1);
        reply("TConsole.getBitacoraEstadoImpr", r.json());
    }
};

TEST_F(ActivitiesReportTest, TodaysWorkOfTheSignedInUserIsReportedAtOnce)
{
    ReportLauncherForm* form = launcher("TfrmProgramAdminIGst");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Actividades x Responsable"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreUsr")->text(), QStringLiteral("JUAN PEREZ"));
    ASSERT_EQ(shownBy(form, "acPreliminar"), QStringList());
    const StandInRequest r = calls("TConsole.getBitacoraEstadoImpr").last();
    EXPECT_EQ(sentField(r, "EjecutaId").toInt(), 7);
    EXPECT_EQ(sentField(r, "NombreEje").toString(), QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::today()));
    // Advances first, each part by request and start; only advances of kind -1 keep their end.
    EXPECT_EQ(rowsOf(*form->dataset(QStringLiteral("tbAvances")), {"IndAvance", "TicketId", "TipoNovId"}),
              (QStringList{"A|42|1", "A|42|-1", "N|50|0"}));
    TClientDataSet* avances = form->dataset(QStringLiteral("tbAvances"));
    avances->First();
    EXPECT_TRUE(avances->FieldByName(QStringLiteral("FechaFin"))->IsNull());
    avances->Next();
    EXPECT_FALSE(avances->FieldByName(QStringLiteral("FechaFin"))->IsNull());
    EXPECT_EQ(rowsOf(*form->tbParams(), {"Cantidad", "Cumplido"}), QStringList{"2|1"});
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Avance", "Empresa", "Params", "Solicitudes"}));
}

TEST_F(ActivitiesReportTest, APersonOnceChosenStaysWhenTheBoxIsEmptied)
{
    ReportLauncherForm* form = launcher("TfrmProgramAdminIGst");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "edCodigoUsr", "NADIE"), QStringLiteral("El código de usuario especificado no es un usuario válido"));
    ASSERT_EQ(typeAndLeave(form, "edCodigoUsr", "MLOPEZ"), QString());
    ASSERT_EQ(shownBy(form, "acPreliminar"), QStringList());
    EXPECT_EQ(sentField(calls("TConsole.getBitacoraEstadoImpr").last(), "EjecutaId").toInt(), 12);
    auto* box = fd::find<LookupComboBox>(form, "edCodigoUsr");
    fd::focus(box);
    fd::pressKey(box, Qt::Key_A, Qt::ControlModifier);
    fd::pressKey(box, Qt::Key_Backspace);
    QString refused;
    ASSERT_TRUE(box->validateEdit(&refused));
    ASSERT_EQ(shownBy(form, "acPreliminar"), QStringList());
    const StandInRequest r = calls("TConsole.getBitacoraEstadoImpr").last();
    EXPECT_EQ(sentField(r, "EjecutaId").toInt(), 12);
    EXPECT_EQ(sentField(r, "NombreEje").toString(), QStringLiteral("MARIA LOPEZ"));
}

TEST_F(ActivitiesReportTest, TheLogListKeepsTheLoadedOrderAndMarksTheAdvancesOfKindMinusOne)
{
    ReportLauncherForm* form = launcher("TfrmProgramAdminIGst");
    ASSERT_TRUE(form);
    ASSERT_EQ(shownBy(form, "acDatos"), QStringList());
    auto* view = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmProgramAdminData"))->form.data());
    ASSERT_TRUE(view);
    GridView* grid = view->gvDatos();
    ASSERT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->cellText(1, view->column(QStringLiteral("TipoNovId"))), QStringLiteral("-1"));
    ASSERT_TRUE(grid->OnGetContentStyle);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), view->column(QStringLiteral("Asunto"))),
              dm->getStyle(QStringLiteral("StateSU")));
}

} // namespace
