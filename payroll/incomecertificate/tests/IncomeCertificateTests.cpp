// The income and withholding certificate as a payroll clerk issues it in the new year:
// the employee's check and his contracts, the parameter record of each action, the
// design by year, and the mailing to every employee with its log of what was not sent.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

QByteArray certificate()
{
    return QByteArrayLiteral("<report name=\"X\"><band type=\"MasterData\" height=\"5\" dataset=\"Informe\">"
                             "<memo x=\"0\" y=\"0\" w=\"60\" h=\"5\">CERTIFICADO [Informe.\"NombreTerc\"]</memo></band></report>");
}

class IncomeCertificateTest : public moduletest::ReportFixture {
protected:
    IncomeCertificateTest() : ReportFixture(QStringLiteral("INCOMECERTIFICATE.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return certificate();
        });
        const QStringList contratos{"TerceroId:I", "NombreTerc", "ContratoId:I", "FechaIngreso:D", "FechaFinal:D"};
        reply("TNomina.getContratosXNit", Reply().table("result", contratos, {}).json());
        server.on(QStringLiteral("TNomina.getContratosXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("52100")}},
                  StandInReply::object(Reply()
                                           .table("result", contratos,
                                                  {{31, "RUIZ ANA", 7, naive::dateTime(2019, 2, 1), naive::dateTime(2023, 6, 30)},
                                                   {31, "RUIZ ANA", 9, naive::dateTime(2024, 1, 15), QVariant()}})
                                           .json()));
        server.on(QStringLiteral("TNomina.getContratosXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("80200")}},
                  StandInReply::object(
                      Reply().table("result", contratos, {{32, "PEREZ LUIS", 11, naive::dateTime(2022, 3, 1), QVariant()}}).json()));
        certificates({{31, "RUIZ ANA", 48000000}, {32, "PEREZ LUIS", 36500000}, {33, "CASTRO PAOLA", 29000000}});
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        ReportFixture::TearDown();
    }

    void certificates(const QList<QVariantList>& rows)
    {
        Reply r;
        r.table("result", {"TerceroId:I", "NombreTerc", "TotalIngresos:C"}, rows);
        r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        reply("TNomina.getRetencionesXEmpleado", r.json());
    }

    ImageComboBox* contracts(ReportLauncherForm* form) { return fd::find<ImageComboBox>(form, "cbContratoId"); }

    QStringList asked;
};

TEST_F(IncomeCertificateTest, OpensOnLastYearForEveryEmployeeWithItsMenu)
{
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Ingresos y Retenciones"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Certificado Ingresos y Retenciones"));
    EXPECT_EQ(form->editor(QStringLiteral("edPerAno"))->editValue().toInt(), naive::today().date().year() - 1);
    EXPECT_FALSE(contracts(form)->isVisibleTo(form));
    EXPECT_EQ(form->FocusCtl(), fd::find<LookupComboBox>(form, "edTerceroId"));
    QStringList menu;
    for (QAction* a : form->pImprimir->actions())
        if (!a->isSeparator())
            menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Imprimir Informe", "Presentación Preliminar", "Enviar x Correo Electrónico",
                                 "Modificar Diseño Informe"}));
}

// The year offered is the one before the day the form opens, not the day the module was
// loaded: a clerk who opens it in January after the year changed certifies the year just ended.
TEST_F(IncomeCertificateTest, OffersTheYearBeforeTheDayItOpens)
{
    for (const QDate day : {QDate(2031, 1, 12), QDate(2019, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        ManualClock clock(QDateTime(day, QTime(8, 0)));
        ScopedClock scoped(clock);
        ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->editor(QStringLiteral("edPerAno"))->editValue().toInt(), day.year() - 1);
    }
}

TEST_F(IncomeCertificateTest, TheEmployeesContractsAreOfferedOnlyWhenHeHadMoreThanOne)
{
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "edTerceroId", "999"),
              QStringLiteral("El Número de Identificación especificado no es válido o no ha tenido contratos de trabajo con "
                             "la Empresa"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edTerceroId")->Tag(), 0);
    EXPECT_FALSE(contracts(form)->isVisibleTo(form));

    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "52100"), QString());
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edTerceroId")->Tag(), 31);
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreTerc")->text(), QStringLiteral("RUIZ ANA"));
    ImageComboBox* box = contracts(form);
    EXPECT_TRUE(box->isVisibleTo(form));
    ASSERT_EQ(box->Items().Count(), 2);
    EXPECT_EQ(box->Items()[0].Description, QStringLiteral("Contrato 7 DEL 01/02/2019 AL 30/06/2023"));
    EXPECT_EQ(box->Items()[1].Description, QStringLiteral("Contrato 9 DEL 15/01/2024 - Vigente "));
    EXPECT_EQ(box->ItemIndex(), 0);

    // One contract: the box stays hidden, and that contract is the one sent.
    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "80200"), QString());
    EXPECT_FALSE(box->isVisibleTo(form));
    ASSERT_EQ(shownBy(form, "acPreliminar"), QStringList());
    const StandInRequest r = calls("TNomina.getRetencionesXEmpleado").last();
    EXPECT_EQ(sentField(r, "TerceroId").toInt(), 32);
    EXPECT_EQ(sentField(r, "ContratoId").toInt(), 11);
}

TEST_F(IncomeCertificateTest, EachActionSendsTheYearEmployeeAndChosenContractAndTheDesignFollowsTheYear)
{
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    struct Case {
        const char* employee;
        int contractIndex;
        int year;
        int terceroId;
        int contratoId;
        const char* design;
    };
    const Case cases[] = {
        {"52100", 1, 2025, 31, 9, "INCOMECERTIFICATEING2"},
        {"52100", 0, 2020, 31, 7, "INCOMECERTIFICATEING2"},
        {"", -1, 2019, 0, 0, "INCOMECERTIFICATEINGR"},
    };
    auto* employee = fd::find<LookupComboBox>(form, "edTerceroId");
    for (const Case& c : cases) {
        if (*c.employee) {
            ASSERT_EQ(typeAndLeave(form, "edTerceroId", QString::fromLatin1(c.employee)), QString()) << c.year;
        } else {
            fd::focus(employee);
            fd::pressKey(employee, Qt::Key_A, Qt::ControlModifier);
            fd::pressKey(employee, Qt::Key_Backspace);
            QString refused;
            ASSERT_TRUE(employee->validateEdit(&refused)) << refused.toStdString();
            EXPECT_FALSE(contracts(form)->isVisibleTo(form)) << "an emptied box takes the contracts away";
        }
        if (c.contractIndex >= 0)
            contracts(form)->setItemIndex(c.contractIndex);
        form->editor(QStringLiteral("edPerAno"))->setEditValue(c.year);
        asked.clear();
        ASSERT_EQ(shownBy(form, "acPreliminar"), QStringList()) << c.year;
        const StandInRequest r = calls("TNomina.getRetencionesXEmpleado").last();
        EXPECT_EQ(sentField(r, "PerAno").toInt(), c.year);
        EXPECT_EQ(sentField(r, "TerceroId").toInt(), c.terceroId) << c.year;
        EXPECT_EQ(sentField(r, "ContratoId").toInt(), c.contratoId) << c.year;
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.design)}) << c.year;
    }
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Parametro"}));
    EXPECT_EQ(form->FocusCtl(), fd::find<LookupComboBox>(form, "edTerceroId"));
}

// "Modificar Diseño Informe" needs "DSG" on the module's library; without it the entry
// is off and asks nothing of the server.
TEST_F(IncomeCertificateTest, WithoutTheDesignRightTheDesignEntryDoesNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"),
        {{QStringLiteral("CodigoProg"), QStringLiteral("INCOMECERTIFICATE.BPL")}},
        StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    ui.entries.clear();
    asked.clear();
    const qsizetype before = calls("TNomina.getRetencionesXEmpleado").size();
    run(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(calls("TNomina.getRetencionesXEmpleado").size(), before);
}

TEST_F(IncomeCertificateTest, MailingSendsOneCertificatePerEmployeeAndListsTheRefused)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    StandInReply mail;
    mail.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), mail);
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), {{QStringLiteral("TerceroId"), QStringLiteral("32")}},
              StandInReply::exception(QStringLiteral("El empleado no tiene correo electrónico registrado")));
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    messages.answerDialog(mrYes);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(form, QStringLiteral("acEMail")));
    EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("Confirma enviar 3 Certificados de Ingresos")))
        << messages.texts().join('\n').toStdString();

    const QList<StandInRequest> sent = calls(QStringLiteral("TConsole.NotificarXCorreo"));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].paramNames(), (QStringList{"TerceroId", "Plantilla", "Archivos", "ProcesoId", "Asunto", "Documento"}));
    EXPECT_EQ(sent[0].param(QStringLiteral("Plantilla")), "INGR_RET");
    EXPECT_EQ(sent[0].param(QStringLiteral("ProcesoId")), "4");
    EXPECT_EQ(sent[0].param(QStringLiteral("Asunto")), "Certificado de Ingresos y Retenciones");
    // Each mail carries its own certificate alone.
    const auto rows = fd::tableRows(sent[2].param(QStringLiteral("Documento")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("NombreTerc").toString(), QStringLiteral("CASTRO PAOLA"));
    ASSERT_EQ(sent[0].uploads.size(), 1);
    EXPECT_TRUE(sent[0].uploads[0].second.startsWith("%PDF"));

    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.opened[0]).fileName(), QStringLiteral("Ingresos y Retenciones_1.txt"));
    EXPECT_EQ(QFileInfo(desktop.opened[0]).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile log(desktop.opened[0]);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Certificado de Ingresos y Retenciones procesados: 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CERTIFICADO DE INGRESOS Y RETENCIONES NO ENVIADOS:")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nPEREZ LUIS --> .*El empleado no tiene correo"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CASTRO"))) << "sent mails are not listed";
}

// An identification typed and not yet checked is checked before mailing, as before
// printing: the certificates go to that employee, not to everybody (nor to the one
// checked before), and one the server does not know stops the mailing.
TEST_F(IncomeCertificateTest, MailingChecksTheIdentificationTypedLast)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    StandInReply mail;
    mail.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), mail);
    certificates({{32, "PEREZ LUIS", 36500000}});
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    auto* employee = fd::find<LookupComboBox>(form, "edTerceroId");
    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "52100"), QString());
    fd::focus(employee);
    fd::pressKey(employee, Qt::Key_A, Qt::ControlModifier);
    fd::typeText(employee, QStringLiteral("80200"));
    messages.answerDialog(mrYes);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(form, QStringLiteral("acEMail")));
    ASSERT_FALSE(calls(QStringLiteral("TNomina.getRetencionesXEmpleado")).isEmpty());
    const StandInRequest r = calls(QStringLiteral("TNomina.getRetencionesXEmpleado")).last();
    EXPECT_EQ(sentField(r, "TerceroId").toInt(), 32);
    EXPECT_EQ(sentField(r, "ContratoId").toInt(), 11);
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);

    // An identification the server does not know: nothing is loaded or mailed.
    const auto loads = calls(QStringLiteral("TNomina.getRetencionesXEmpleado")).size();
    fd::focus(employee);
    fd::pressKey(employee, Qt::Key_A, Qt::ControlModifier);
    fd::typeText(employee, QStringLiteral("999"));
    messages.answerDialog(mrYes);
    messages.answerDialog(mrYes);
    run(form, QStringLiteral("acEMail"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getRetencionesXEmpleado")).size(), loads);
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);
}

TEST_F(IncomeCertificateTest, NoAnswerOrNoCertificatesSendsNothing)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmIncomeCertificateView");
    ASSERT_TRUE(form);
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(form, QStringLiteral("acEMail")));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.getRetencionesXEmpleado")).isEmpty());

    messages.answerDialog(mrYes);
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(form, QStringLiteral("acEMail")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.NotificarXCorreo")).isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());

    // A year without certificates: no second question, and the log says 0.
    certificates({});
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(form, QStringLiteral("acEMail")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.NotificarXCorreo")).isEmpty());
    ASSERT_EQ(desktop.opened.size(), 1);
    QFile log(desktop.opened[0]);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(log.readAll()).trimmed(), QStringLiteral("Certificado de Ingresos y Retenciones procesados: 0"));
}

} // namespace
