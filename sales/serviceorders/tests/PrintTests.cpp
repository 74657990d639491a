// The print of a contract: the contract and its lines asked with the line's number, the
// layout of the contract's billing template or the default one, the contract bound under
// its design's name, and the designer behind its right.
#include "sales/serviceorders/tests/ServiceOrdersFixture.h"

#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace so {
namespace {

class PrintTest : public ServiceOrdersFixture {
protected:
    void SetUp() override
    {
        ServiceOrdersFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TInventar.getContratoImpr",
              Reply()
                  .table("result", kContratoCols, rowsOf(kContratoCols, {contrato(1, "C-001", "AC", 0, 7)}))
                  .table("Producto", kLineaCols, rowsOf(kLineaCols, {linea(1, 1, "P01", 1000)})));
        QDir(folder.path()).mkpath(QStringLiteral("Reportes"));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ServiceOrdersFixture::TearDown();
    }
    TfrmBase* openPrint(const QStringList& lines) { return open(QStringLiteral("TfrmServiceOrdersImpr"), lines); }

    report::RecordingReportUi ui;
};

TEST_F(PrintTest, AContractWithoutALayoutOfItsTemplatePrintsTheDefaultOne)
{
    // The default design the module ships, beside the test's program.
    ASSERT_FALSE(shipDesign(QStringLiteral("ServiceOrders"), QStringLiteral("SERVICEORDERSCONT=0")).isEmpty());
    TfrmBase* impr = openPrint({"ContratoId=1"});
    ASSERT_TRUE(impr);
    EXPECT_EQ(lastParams("TInventar.getContratoImpr"), (QStringList{"ContratoId=1", "ItemId=0"}));
    EXPECT_EQ(find<QLabel>(impr, "lbContratoNro")->text(), QStringLiteral("C-001"));
    EXPECT_EQ(find<QLabel>(impr, "lbNombreTerc")->text(), QStringLiteral("CLIENTE NORTE"));
    ASSERT_TRUE(run(impr, "acPreliminar"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("SERVICEORDERSCONT=0"));
    EXPECT_EQ(ui.entries[0].dataSets, QStringList{"Contrato"});
    EXPECT_GE(ui.entries[0].pages, 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// A contract whose read brings no contract opens no print: a blank contract would be
// printed for the customer.
TEST_F(PrintTest, AContractReadWithoutItsRowOpensNoPrint)
{
    for (bool table : {true, false}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table("result", kContratoCols, {});
        r.table("Producto", kLineaCols, rowsOf(kLineaCols, {linea(1, 1, "P01", 1000)}));
        reply("TInventar.getContratoImpr", r);
        TfrmBase* impr = nullptr;
        QString refused;
        try {
            impr = openPrint({"ContratoId=1"});
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(impr, nullptr);
        EXPECT_EQ(refused.toStdString(), "El servidor no devolvió el contrato 1.");
        if (impr)
            impr->close();
    }
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(PrintTest, TheTemplatesOwnLayoutComesFirst)
{
    // The default design the module ships, beside the test's program.
    ASSERT_FALSE(shipDesign(QStringLiteral("ServiceOrders"), QStringLiteral("SERVICEORDERSCONT=0")).isEmpty());
    QFile own(folder.filePath(QStringLiteral("Reportes/SERVICEORDERS7.qrep")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="SERVICEORDERS7" width="216" height="279" margins="10,10,10,10" fontSize="8">
  <band type="MasterData" height="5" dataset="Contrato"><memo x="0" y="0" w="100" h="5">[Contrato."ContratoNro"]</memo></band>
</report>
)");
    own.close();
    TfrmBase* impr = openPrint({"ContratoId=1", "ItemId=2"});
    ASSERT_TRUE(impr);
    EXPECT_EQ(lastParams("TInventar.getContratoImpr"), (QStringList{"ContratoId=1", "ItemId=2"}));
    ASSERT_TRUE(run(impr, "acImprimir"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("SERVICEORDERS7"));
}

TEST_F(PrintTest, TheDesignerNeedsItsRight)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* impr = openPrint({"ContratoId=1"});
    ASSERT_TRUE(impr);
    EXPECT_FALSE(enabled(impr, "acDiseno"));
}

} // namespace
} // namespace so
