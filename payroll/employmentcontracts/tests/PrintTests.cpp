// The printed contract: opened from the list with the contract's key, the contract and
// the company read once, the button and its first item printing and ending the dialog,
// the preview keeping it open, the contract and company handed to the design in that
// order, and the designer only with the design right.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/report/Report.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace emptest {
namespace {

class PrintTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("TNomina.getContratoImpr"),
              Reply()
                  .table("result",
                         {"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                          "FechaIngreso:D", "FechaFinal:D", "Salario:C"},
                         {{15, "CT-15", "1015", "EMPLEADO 15", "219", "PROFESIONAL", QDateTime(QDate(2025, 1, 2), QTime()),
                           QVariant(), 2500000}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .table("Formatos", {"FormatoId:I"}, {}));
        shipDesign(QStringLiteral("EmploymentContracts"), QStringLiteral("EMPLOYMENTCONTRACTSICON"));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        EmploymentFixture::TearDown();
    }
    TfrmBase* openPrint() { return open(QStringLiteral("TfrmEmploymentContractsIcon"), {"ContratoId=15"}); }

    report::RecordingReportUi ui;
};

TEST_F(PrintTest, TheListOpensItForTheContractAndItShowsWhoIsPrinted)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 15);
    onModal(QStringLiteral("TfrmEmploymentContractsIcon"),
            [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmEmploymentContractsIcon"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(r->library, QString::fromLatin1(kLibrary));
    EXPECT_EQ(r->params, QStringList{"ContratoId=15"});
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getContratoImpr")), QStringList{"ContratoId=15"});

    TfrmBase* f = openPrint();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Contrato de Trabajo"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbContratoId"))->text(), QStringLiteral("15"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbEmpleado"))->text(), QStringLiteral("1015 - EMPLEADO 15"));
    QStringList menu;
    for (QAction* a : fd::find<QMenu>(f, "mnImprimir")->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir", "Vista Preliminar", "-", "Modificar Diseño"}));
}

// A reply without the contract's row refuses the print instead of opening it on " - " and
// printing a contract with no employee.
TEST_F(PrintTest, AReplyWithoutTheContractRefusesToOpen)
{
    reply(QStringLiteral("TNomina.getContratoImpr"), Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    QString refused;
    try {
        openPrint();
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el contrato 15 para imprimirlo."));
}

TEST_F(PrintTest, ThePreviewStaysThePrintEndsTheDialogAndTheDesignerNeedsTheRight)
{
    permisos(QStringLiteral("RUN=S,DSG=S"));
    TfrmBase* f = openPrint();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    QPointer<TfrmBase> dialog(f);
    EXPECT_TRUE(enabled(f, QStringLiteral("acDiseno")));
    fd::trigger(f, QStringLiteral("acPreliminar"));
    EXPECT_TRUE(dialog && dialog->isVisible());
    fd::trigger(f, QStringLiteral("acImprimir"));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 2u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[1].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("EMPLOYMENTCONTRACTSICON"));
        EXPECT_EQ(e.dataSets, (QStringList{"Empleado", "Empresa"}));
    }

    clock->advanceSecs(121);
    permisos(QStringLiteral("RUN=S,MOD=S"));
    f = openPrint();
    ASSERT_TRUE(f);
    EXPECT_FALSE(enabled(f, QStringLiteral("acDiseno")));
    EXPECT_TRUE(enabled(f, QStringLiteral("acPreliminar")));
}

} // namespace
} // namespace emptest
