// The employment certificate: opened from the list with the contract's key, the basic
// format first and then the company's, a new format added and chosen at once, the
// addressee handed to the design in the contract's row, printing ending the dialog while
// previews and designs keep it open, and formats designed only with the design right.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace emptest {
namespace {

class CertificateTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        formatos({{"CARTA BANCO", "EMPLOYMENTCONTRACTSCR1"}, {"CARTA EMBAJADA", "EMPLOYMENTCONTRACTSCR2"}});
        shipDesign(QStringLiteral("EmploymentContracts"), QStringLiteral("EMPLOYMENTCONTRACTSCERT"));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        EmploymentFixture::TearDown();
    }
    void formatos(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TNomina.getContratoImpr"),
              Reply()
                  .table("result", {"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "NombreCar", "FechaIngreso:D"},
                         {{15, "CT-15", "1015", "EMPLEADO 15", "PROFESIONAL", QDateTime(QDate(2025, 1, 2), QTime())}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .table("Formatos", {"NombreParm", "Codigo:S40"}, rows));
    }
    TfrmBase* openCert() { return open(QStringLiteral("TfrmEmploymentContractsCert"), {"ContratoId=15"}); }
    static QStringList items(TfrmBase* f)
    {
        QStringList out;
        auto* cb = find<ImageComboBox>(f, QStringLiteral("cbFormato"));
        for (int i = 0; i < cb->Items().Count(); ++i)
            out << cb->Items()[i].Description + QLatin1Char('=') + cb->Items()[i].Value;
        return out;
    }

    report::RecordingReportUi ui;
};

TEST_F(CertificateTest, TheListOpensItAndTheBasicFormatLeadsTheCompanysOwn)
{
    CatalogListForm* list = openList();
    focus(list, 15);
    onModal(QStringLiteral("TfrmEmploymentContractsCert"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acCertificado")));
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmEmploymentContractsCert"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(r->params, QStringList{"ContratoId=15"});

    TfrmBase* f = openCert();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Certificación Laboral"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbContratoId"))->text(), QStringLiteral("15"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleado"))->text(), QStringLiteral("1015 - EMPLEADO 15"));
    EXPECT_EQ(items(f), (QStringList{"Certificación Laboral Básica=EMPLOYMENTCONTRACTSCERT",
                                     "CARTA BANCO=EMPLOYMENTCONTRACTSCR1", "CARTA EMBAJADA=EMPLOYMENTCONTRACTSCR2"}));
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbFormato"))->ItemIndex(), 0);

    formatos({});
    f = openCert();
    EXPECT_EQ(items(f), QStringList{"Certificación Laboral Básica=EMPLOYMENTCONTRACTSCERT"});
}

// A reply without the contract's row refuses the certificate instead of opening it on
// " - " and printing one with no employee.
TEST_F(CertificateTest, AReplyWithoutTheContractRefusesToOpen)
{
    reply(QStringLiteral("TNomina.getContratoImpr"),
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    QString refused;
    try {
        openCert();
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el contrato 15 para su certificación."));
}

TEST_F(CertificateTest, PreviewsKeepTheDialogWithEachAddresseeAndPrintingEndsIt)
{
    TfrmBase* f = openCert();
    QPointer<TfrmBase> dialog(f);
    TClientDataSet* contrato = nullptr;
    for (const char* a : {"BANCO POPULAR", ""}) {
        find<QLineEdit>(f, QStringLiteral("edDirigido"))->setText(QString::fromUtf8(a));
        fd::trigger(f, QStringLiteral("acPreliminar"));
        ASSERT_TRUE(dialog && dialog->isVisible());
        contrato = f->findChild<TClientDataSet*>(QStringLiteral("tbContrato"));
        ASSERT_TRUE(contrato);
        EXPECT_EQ(contrato->FieldByName(QStringLiteral("Dirigido_a"))->AsString(), QString::fromUtf8(a));
    }
    fd::trigger(f, QStringLiteral("acImprimir"));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 3u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[2].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("EMPLOYMENTCONTRACTSCERT"));
        EXPECT_EQ(e.dataSets, (QStringList{"Empleado", "Empresa"}));
    }
}

TEST_F(CertificateTest, ANewFormatIsChosenAtOnceAndDesigningNeedsTheRight)
{
    permisos(QStringLiteral("RUN=S,DSG=S"));
    reply(QStringLiteral("TConsole.ActualizarFormato"), Reply().table("result", {"Codigo:S40"}, {{"EMPLOYMENTCONTRACTSCR3"}}));
    TfrmBase* f = openCert();
    auto* mas = find<QToolButton>(f, QStringLiteral("btNuevoFormato"));
    EXPECT_TRUE(mas->isEnabled());
    messages.cancelInput();
    mas->click();
    messages.answerInput(QString());
    mas->click();
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarFormato")).isEmpty());
    messages.answerInput(QStringLiteral("CARTA ARRIENDO"));
    mas->click();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarFormato")),
              (QStringList{"Tabla=EMPLOYMENTCONTRACTSCR", "NombreInf=CARTA ARRIENDO"}));
    EXPECT_EQ(items(f).last(), QStringLiteral("CARTA ARRIENDO=EMPLOYMENTCONTRACTSCR3"));
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbFormato"))->ItemIndex(), 3);
    EXPECT_TRUE(enabled(f, QStringLiteral("acDiseno")));

    clock->advanceSecs(121);
    permisos(QStringLiteral("RUN=S"));
    f = openCert();
    EXPECT_FALSE(find<QToolButton>(f, QStringLiteral("btNuevoFormato"))->isEnabled());
    EXPECT_FALSE(enabled(f, QStringLiteral("acDiseno")));
    EXPECT_TRUE(enabled(f, QStringLiteral("acPreliminar")));
}

// The formats read at opening share the table the new format's code comes back in: a reply
// without the code binds the name to no format of the company's, old or new.
TEST_F(CertificateTest, ANewFormatAnsweredWithoutItsCodeTakesNoneOfTheFormatsRead)
{
    permisos(QStringLiteral("RUN=S,DSG=S"));
    reply(QStringLiteral("TConsole.ActualizarFormato"), Reply().value("Total", 0));
    TfrmBase* f = openCert();
    ASSERT_TRUE(f);
    messages.answerInput(QStringLiteral("CARTA ARRIENDO"));
    find<QToolButton>(f, QStringLiteral("btNuevoFormato"))->click();
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarFormato")).size(), 1);
    EXPECT_EQ(items(f), (QStringList{"Certificación Laboral Básica=EMPLOYMENTCONTRACTSCERT",
                                     "CARTA BANCO=EMPLOYMENTCONTRACTSCR1", "CARTA EMBAJADA=EMPLOYMENTCONTRACTSCR2"}));
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("no asignó un código"))) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace emptest
