// The appointment reports against the stand-in: the rows worked out as they load (age,
// state, reason, service), the three variants of the appointments' form with their
// query, order, design and view, the cancellations' required site, the waiting list aged
// at its request, and the rows marked by their admission or appointment.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/appointmentreport/AppointmentRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QToolBar>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return naive::dateTime(y, m, d, hh, mm);
}

TEST(AppointmentRows, AgeStateReasonAndServiceOfEachRow)
{
    struct Case {
        QDateTime birth;
        QDateTime at;
        const char* state;
        int reason;            // 0 = empty
        const char* other;     // CodigoProdOt
        const char* age;       // EdadCita ("" = not worked out)
        const char* stateName;
        const char* reasonName;
        const char* service;
    };
    const Case cases[] = {
        {at(2015, 3, 10), at(2024, 2, 5, 9, 30), "NAS", 99, "", "8 Años 10 Meses 26 Dias", "NO ASISTIÓ", "Otra", "890201"},
        {at(2020, 1, 31), at(2020, 2, 29, 8, 0), "XYZ", 5, "890301", "0 Años 1 Meses 0 Dias", "KEPT", "", "890301"},
        // Born after the appointment but not in the future: negative years.
        {at(2024, 5, 10), at(2024, 5, 1), "ATE", 1, "", "-1 Años 11 Meses 21 Dias", "ATENDIDO", "Inducida por la IPS", "890201"},
        // A birth date in the future stops the row.
        {at(2099, 1, 1), at(2024, 5, 1), "ATE", 1, "890301", "", "KEPT", "", ""},
    };
    for (const Case& c : cases) {
        TClientDataSet row;
        for (const char* f : {"FechaNac", "FechaCta"})
            row.FieldDefs().Add(QLatin1String(f), ftDateTime);
        for (const char* f : {"CausaEst", "NombreEstd", "Motivo", "CodigoProd", "NombreProd", "CodigoProdOt", "NombreProdOt",
                              "CodigoProdInf", "NombreProdInf", "EdadCita"})
            row.FieldDefs().Add(QLatin1String(f), ftString, 60);
        for (const char* f : {"MotivoId", "edadAA", "EdadMM", "edadDD"})
            row.FieldDefs().Add(QLatin1String(f), ftInteger);
        row.CreateDataSet();
        row.Append();
        row.FieldByName("FechaNac")->SetAsDateTime(c.birth);
        row.FieldByName("FechaCta")->SetAsDateTime(c.at);
        row.FieldByName("CausaEst")->SetAsString(QLatin1String(c.state));
        row.FieldByName("NombreEstd")->SetAsString(QStringLiteral("KEPT"));
        row.FieldByName("MotivoId")->SetAsInteger(c.reason);
        row.FieldByName("CodigoProd")->SetAsString(QStringLiteral("890201"));
        row.FieldByName("NombreProd")->SetAsString(QStringLiteral("PRIMERA VEZ"));
        row.FieldByName("CodigoProdOt")->SetAsString(QLatin1String(c.other));
        row.FieldByName("NombreProdOt")->SetAsString(QStringLiteral("CONTROL"));
        AppointmentRows::compute(row, QStringLiteral("FechaCta"), true);
        EXPECT_EQ(row.FieldByName("EdadCita")->AsString(), QString::fromUtf8(c.age)) << c.age;
        EXPECT_EQ(row.FieldByName("NombreEstd")->AsString(), QString::fromUtf8(c.stateName)) << c.age;
        EXPECT_EQ(row.FieldByName("Motivo")->AsString(), QString::fromUtf8(c.reasonName)) << c.age;
        EXPECT_EQ(row.FieldByName("CodigoProdInf")->AsString(), QString::fromLatin1(c.service)) << c.age;
        if (*c.other && *c.age)
            EXPECT_EQ(row.FieldByName("NombreProdInf")->AsString(), QStringLiteral("CONTROL"));
    }
}

class AppointmentReportTest : public moduletest::ModuleFixture {
protected:
    AppointmentReportTest() : ModuleFixture(QStringLiteral("AppointmentReport.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        report::ReportUi::setInstance(&ui);
        const QStringList citaCols{"FechaNac:D", "FechaCta:D", "FechaIni:D", "NombreUsr", "CausaEst:S3", "MotivoId:I",
                                   "CodigoProd", "NombreProd", "CodigoProdOt", "NombreProdOt", "IngresoId:I", "Cantidad:I"};
        const QList<QVariantList> citas{
            {at(2015, 3, 10), at(2024, 2, 6, 9, 0), at(2024, 2, 6, 9, 0), "DR B", "NAS", 99, "890201", "PRIMERA VEZ", "", "", 0, 1},
            {at(2010, 1, 1), at(2024, 2, 5, 8, 0), at(2024, 2, 5, 8, 0), "DR A", "ATE", 1, "890201", "PRIMERA VEZ", "890301",
             "CONTROL", 2001, 1}};
        for (const char* m : {"THospitalInf.getCitasImpr", "THospitalInf.getServiciosCitasImpr"})
            reply(QLatin1String(m), Reply()
                                        .table("result", citaCols, citas)
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
        // The cancellations come without the state's name column.
        reply("THospitalInf.getCitasAnulImpr",
              Reply()
                  .table("result", {"FechaCta:D", "NombreUsr", "FechaIni:D", "CausaEst:S3", "FechaNac:D"},
                         {{at(2024, 2, 5, 8, 0), "DR A", at(2024, 2, 5, 8, 0), "PAC", at(2000, 1, 1)}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        reply("THospitalInf.getInformeCitaslistaEspera",
              Reply()
                  .table("result", {"FechaNac:D", "FechaSol:D", "FechaReq:D", "CausaEst:S3", "CitaId:I"},
                         {{at(2020, 1, 31), at(2020, 2, 29, 8, 0), at(2020, 3, 5), "ACT", 0},
                          {at(2019, 1, 1), at(2020, 2, 1, 8, 0), at(2020, 2, 10), "ACT", 77}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        const QStringList especialidad{"EspecialId:I", "CodigoEsp", "NombreEsp"};
        reply("TConsole.getEspecialidadXCod", Reply().table("result", especialidad, {}).json());
        const QStringList beneficiario{"HistoriaId:I", "TipoDoc:S2", "NumeroNit", "NombreBen"};
        reply("THospital.getBeneficiXNit", Reply().table("result", beneficiario, {}).json());
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("52345678")}},
                  StandInReply::object(Reply().table("result", beneficiario, {{12, "CC", "52345678", "ANA RUIZ"}}).json()));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList runAction(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    QStringList column(TClientDataSet* t, const char* field)
    {
        QStringList out;
        for (t->First(); !t->Eof(); t->Next())
            out << t->FieldByName(QLatin1String(field))->AsString();
        return out;
    }

    // The view's tool bar stays above its grid, shown, and does not join the shell's bar.
    static void expectOwnBar(ReportResultGridForm* AView)
    {
        QToolBar shellBar;
        AView->setMainMenu(&shellBar);
        AView->ActivateForm();
        EXPECT_EQ(AView->tbMenu->windowTitle(), QStringLiteral("Informe Citas")) << AView->formClassName().toStdString();
        EXPECT_EQ(AView->tbMenu->parentWidget(), AView);
        EXPECT_TRUE(AView->tbMenu->isVisibleTo(AView)) << AView->formClassName().toStdString();
        EXPECT_TRUE(AView->Menus().isEmpty()) << AView->formClassName().toStdString();
        EXPECT_TRUE(shellBar.actions().isEmpty()) << AView->formClassName().toStdString();
        AView->DeactivateForm();
        AView->setMainMenu(nullptr);
    }

    report::RecordingReportUi ui;
};

TEST_F(AppointmentReportTest, TheVariantNamesTheQueryOrderDesignAndView)
{
    struct Case {
        const char* informe;   // nullptr = no line
        const char* caption;
        const char* method;
        const char* firstUser;   // the first row by the variant's order
        const char* design;
        const char* view;
        bool summary;
    };
    const Case cases[] = {
        {nullptr, "Informe de Citas Médicas", "THospitalInf.getCitasImpr", "DR A", "APPOINTMENTREPORTCITA",
         "TfrmAppointmentReportData", false},
        {"RSM", "Resumen Citas Médicas", "THospitalInf.getCitasImpr", "DR A", "APPOINTMENTREPORTRESM",
         "TfrmAppointmentReportData", true},
        {"RPA", "Informe de Servicios Agendados", "THospitalInf.getServiciosCitasImpr", "DR A", "APPOINTMENTREPORTSERV",
         "TfrmAppointmentReportDatS", false},
    };
    for (const Case& c : cases) {
        QStringList lines;
        if (c.informe)
            lines << QStringLiteral("INFORME=") + QLatin1String(c.informe);
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmAppointmentReportView"), lines);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        const int before = int(server.requests().size());
        ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << c.caption;
        EXPECT_TRUE(sentMethods(before).contains(QLatin1String(c.method))) << c.caption;
        EXPECT_EQ(form->reportCode(), QLatin1String(c.design));
        EXPECT_EQ(form->tbInforme()->FieldByName("NombreUsr")->AsString(), QLatin1String(c.firstUser)) << c.caption;
        const fd::TestShell::Request* opened = request(QLatin1String(c.view));
        ASSERT_TRUE(opened) << c.caption;
        EXPECT_EQ(opened->library, QStringLiteral("AppointmentReport.BPL"));
        EXPECT_TRUE(opened->params.contains(QStringLiteral("InformeId=") + QLatin1String(c.informe ? c.informe : "")));
        auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(v);
        EXPECT_EQ(v->summaryShown(), c.summary) << c.caption;
        expectOwnBar(v);
        form->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_EQ(programsAsked().filter(QStringLiteral("APPOINTMENTREPORT.BPL")).isEmpty(), false);
}

TEST_F(AppointmentReportTest, TheAppointmentsShowTheirStateServiceAndAdmission)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmAppointmentReportView"));
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "edEspecialidad", "X"), QStringLiteral("La Especialidad especificada no fue encontrada."));
    EXPECT_EQ(lastParams("TConsole.getEspecialidadXCod"), QStringList{"CodigoEsp=X"});
    fd::find<LookupComboBox>(form, "edEspecialidad")->setText(QString());
    typeAndLeave(form, "edEspecialidad", "");
    ASSERT_EQ(typeAndLeave(form, "edPaciente", "52345678"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbPaciente")->text(), QStringLiteral("CC - ANA RUIZ"));
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const QList<QVariantMap> sent = fd::tableRows(calls("THospitalInf.getCitasImpr").last().param(QStringLiteral("Params")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("HistoriaId").toInt(), 12);
    EXPECT_EQ(sent.first().value("Estado").toString(), QStringLiteral("T"));
    EXPECT_EQ(sent.first().value("SedeId").toInt(), 4);

    TClientDataSet* t = form->tbInforme();
    EXPECT_EQ(column(t, "NombreEstd"), (QStringList{"ATENDIDO", "NO ASISTIÓ"}));
    EXPECT_EQ(column(t, "Motivo"), (QStringList{"Inducida por la IPS", "Otra"}));
    EXPECT_EQ(column(t, "CodigoProdInf"), (QStringList{"890301", "890201"}));
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmAppointmentReportData"))->form.data());
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    EXPECT_TRUE(v->column("tvDatosFechaCta")->MergeCells);
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosCausaEst")), QStringLiteral("NO ASISTIÓ"));
    ASSERT_TRUE(grid->OnGetContentStyle);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, 0), nullptr), nullptr);   // admitted
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), nullptr), nullptr);
}

TEST_F(AppointmentReportTest, CancellationsNeedASiteAndLoadWithoutTheStateColumn)
{
    // A session without a site of its own proposes none.
    workParam(QStringLiteral("SedeId"), 0);
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmAppointmentReportAnlV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Citas Médicas Anuladas"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("Nombre"));
    EXPECT_TRUE(fd::find<QLabel>(form, "lbUsuarioId")->text().isEmpty());
    const int before = int(server.requests().size());
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado la Sede para generar la Consulta"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("THospitalInf.getCitasAnulImpr")));
}

TEST_F(AppointmentReportTest, TheWaitingListIsAgedAtTheRequestAndMarksTheGivenAppointments)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmAppointmentReportLstV"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    TClientDataSet* t = form->tbInforme();
    EXPECT_EQ(t->objectName(), QStringLiteral("tbLista"));
    // Ordered by the requested date; aged at the request.
    EXPECT_EQ(column(t, "CitaId"), (QStringList{"77", "0"}));
    EXPECT_EQ(column(t, "EdadCita"), (QStringList{"1 Años 1 Meses 0 Dias", "0 Años 1 Meses 0 Dias"}));
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmAppointmentReportLstD"))->form.data());
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    int given = -1, waiting = -1;
    for (int i = 0; i < grid->recordCount(); ++i)
        (GridRecord(grid, i).Values(QStringLiteral("CitaId")).toInt() > 0 ? given : waiting) = i;
    ASSERT_GE(given, 0);
    ASSERT_GE(waiting, 0);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, given), nullptr), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, waiting), nullptr), nullptr);
    EXPECT_FALSE(v->column("tvDatosCitaId")->Visible());
    expectOwnBar(v);
}

TEST_F(AppointmentReportTest, ACancellationReplyWithoutTheStatesNameStillLoads)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmAppointmentReportAnlV"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(form->tbInforme()->RecordCount(), 1);
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmAppointmentReportAnlD"));
    ASSERT_TRUE(opened);
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    expectOwnBar(v);
}

// The three parameter forms design with "DSG" on the module's program; refused, the design
// action has no handler.
TEST_F(AppointmentReportTest, TheDesignActionOfEachFormFollowsTheDesignRightOfTheModule)
{
    expectDesignFollowsItsRight({
        {"TfrmAppointmentReportView", "APPOINTMENTREPORT.BPL"},
        {"TfrmAppointmentReportAnlV", "APPOINTMENTREPORT.BPL"},
        {"TfrmAppointmentReportLstV", "APPOINTMENTREPORT.BPL"},
    });
}

} // namespace
