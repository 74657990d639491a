// The adverse events report against the stand-in, as a patient-safety officer runs it:
// the form opening (defaults, rights by server generation), the parameter record with
// and without dates and insurer, the events numbered by patient and time, the preview
// of the main button with its datasets, and the data view copied to a spreadsheet.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::rowsOf;
using moduletest::sentField;
namespace fd = formdriver;

class AdverseEventReportTest : public moduletest::ReportFixture {
protected:
    AdverseEventReportTest() : ReportFixture(QStringLiteral("ADVERSEEVENTREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "SALUD TOTAL", "IN"}}).json()));
        // Two events of one patient arrive late one first, between them another patient's.
        eventos({{"RUIZ ANA", "52100", 1520, "URGENCIAS", naive::dateTime(2026, 12, 3, 16, 40), "INCIDENTE", "CAIDA"},
                 {"PEREZ LUIS", "80200", 1530, "HOSPITALIZACION", naive::dateTime(2026, 12, 5, 8, 5), "EVENTO", "FLEBITIS"},
                 {"RUIZ ANA", "52100", 1520, "URGENCIAS", naive::dateTime(2026, 12, 2, 9, 15), "EVENTO", "ERROR MED."}});
    }

    void eventos(const QList<QVariantList>& rows)
    {
        Reply r;
        r.table("result", {"NombreBen", "NumeroNit", "IngresoId:I", "NombreUbc", "FechaAtn:D", "tipohecho", "eventoadverso"},
                rows);
        r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        reply("THospitalInf.getEventosAdversosImpr", r.json());
    }
};

TEST_F(AdverseEventReportTest, OpensOnTheCurrentMonthWithNoInsurer)
{
    ReportLauncherForm* form = launcher("TfrmAdverseEventReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Eventos Adversos"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Eventos Adversos "));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbEntidadId")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbEntidad")->text().isEmpty());
    EXPECT_EQ(form->acImprime->Tag(), 1);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

// The design right follows the server's generation: the library below "4.0", the
// module and the variant from "4.0" on.
TEST_F(AdverseEventReportTest, TheDesignRightIsAskedOnTheProgramOfTheServersGeneration)
{
    struct Case {
        const char* version;
        const char* informe;
        const char* program;
    };
    const Case cases[] = {
        {"4.0", "A1", "ADVERSEEVENTREPORTA1"},
        {"3.0", "A1", "ADVERSEEVENTREPORT.BPL"},
        {"3.0", "", "ADVERSEEVENTREPORT.BPL"},
    };
    for (const Case& c : cases) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        ReportLauncherForm* form =
            launcher("TfrmAdverseEventReportView", {QStringLiteral("Informe=") + QString::fromLatin1(c.informe)});
        ASSERT_TRUE(form) << c.version;
        EXPECT_EQ(form->FCodigoProg, QString::fromLatin1(c.program)) << c.version << c.informe;
        EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{QStringLiteral("CodigoProg=") + c.program})
            << c.version << c.informe;
    }
}

TEST_F(AdverseEventReportTest, TheRunSendsThePeriodAndTheInsurerOrNullsAndZero)
{
    ReportLauncherForm* form = launcher("TfrmAdverseEventReportView");
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(naive::dateTime(2026, 12, 1));
    form->edFechaFin->setDate(naive::dateTime(2026, 12, 20));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());   // an inactive insurer is taken
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidad")->text(), QStringLiteral("SALUD TOTAL"));
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());
    StandInRequest r = calls("THospitalInf.getEventosAdversosImpr").last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2026, 12, 1)));
    EXPECT_EQ(sentField(r, "FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(2026, 12, 20)));
    EXPECT_EQ(sentField(r, "EntidadId").toString(), QStringLiteral("9"));
    EXPECT_EQ(sentField(r, "NitEnti").toString(), QStringLiteral("EPS1"));
    EXPECT_EQ(sentField(r, "NombreEnti").toString(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(form->FocusCtl(), fd::find<LookupComboBox>(form, "dbEntidadId"));

    // Both dates cleared and no insurer: nulls and 0 go, and the server decides.
    form->edFechaIni->clear();
    form->edFechaFin->clear();
    auto* insurer = fd::find<LookupComboBox>(form, "dbEntidadId");
    fd::focus(insurer);
    fd::pressKey(insurer, Qt::Key_A, Qt::ControlModifier);
    fd::pressKey(insurer, Qt::Key_Backspace);
    ASSERT_TRUE(insurer->Text().isEmpty());
    QString refused;
    ASSERT_TRUE(insurer->validateEdit(&refused)) << refused.toStdString();
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());
    r = calls("THospitalInf.getEventosAdversosImpr").last();
    EXPECT_TRUE(sentField(r, "FechaIni").isNull());
    EXPECT_TRUE(sentField(r, "FechaFin").isNull());
    EXPECT_EQ(sentField(r, "EntidadId").toString(), QStringLiteral("0"));
    EXPECT_EQ(sentField(r, "NitEnti").toString(), QString());
    EXPECT_EQ(sentField(r, "NombreEnti").toString(), QString());
}

TEST_F(AdverseEventReportTest, AnInsurerNotFoundIsRefused)
{
    ReportLauncherForm* form = launcher("TfrmAdverseEventReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "ZZ"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbEntidadId")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbEntidad")->text().isEmpty());
    // Nor is a code the server answers nothing for taken for the insurer found before.
    server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS9")}},
              StandInReply::object(Reply().json()));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "EPS9"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbEntidadId")->Tag(), 0);
}

TEST_F(AdverseEventReportTest, TheEventsAreNumberedByPatientAndTimeAndPreviewed)
{
    ReportLauncherForm* form = launcher("TfrmAdverseEventReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());
    EXPECT_EQ(rowsOf(*form->tbInforme(), {"OrdenId", "NombreBen", "eventoadverso"}), (QStringList{"1|PEREZ LUIS|FLEBITIS", "2|RUIZ ANA|ERROR MED.", "3|RUIZ ANA|CAIDA"}));
    EXPECT_EQ(form->reportCode(), QStringLiteral("ADVERSEEVENTREPORT"));
    ASSERT_EQ(ui.entries.size(), 1u);
    // The parameters' slot keeps the library's own name.
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Datos3"}));
}

TEST_F(AdverseEventReportTest, TheDataViewShowsTheEventsWithDateAndHourAndExportsUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmAdverseEventReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(shownBy(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmAdverseEventReportData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("ADVERSEEVENTREPORT"));   // the program code from server 4.0
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Eventos Adversos"));
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Movimiento"));
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->cellText(1, v->column("OrdenId")), QStringLiteral("2"));
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosFechaAtn")), QStringLiteral("02/12/2026"));
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosHoraAtn")), QStringLiteral("09:15"));
    EXPECT_EQ(v->column("tvDatosHoraAtn")->Caption(), QStringLiteral("HORA"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Eventos_Adversos_1.xlsx"));
}

} // namespace
