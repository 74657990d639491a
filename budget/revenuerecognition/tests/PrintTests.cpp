// The print of a recognition: its labels, its one design, the datasets in their slots and
// order; the button itself prints and closes the dialog.
#include "budget/revenuerecognition/tests/RecognitionFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace revenuerecognition {
namespace {

class RecognitionPrintTest : public RecognitionFixture {
protected:
    void SetUp() override
    {
        RecognitionFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TPresupto.getReconocimientoImpr",
              Reply()
                  .table("result", kDocCols, {doc(3, 4, "CE")})
                  .table("Detalle", kLineCols, {line(1, 4800)})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "HOSPITAL SAN RAFAEL ESE"}}));
        shipDesign(QStringLiteral("RevenueRecognition"), QStringLiteral("REVENUERECOGNITIONDOCM"));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        RecognitionFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_F(RecognitionPrintTest, TheButtonPrintsTheRecognitionWithItsDatasetsInOrderAndCloses)
{
    TfrmBase* f = open("TfrmRevenueRecognitionIDoc", {"Vigencia=2024", "ReconocId=3"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Reconocimiento"));
    EXPECT_EQ(lastParams("TPresupto.getReconocimientoImpr"), (QStringList{"Vigencia=2024", "ReconocId=3"}));
    EXPECT_EQ(find<QLabel>(f, "lbDocumento")->text(), QStringLiteral("3 del 04/03/2024"));
    EXPECT_EQ(find<QLabel>(f, "lbConcepto")->text(), QStringLiteral("VENTA DE SERVICIOS"));
    EXPECT_EQ(find<QAction>(f, "acImprimirDoc")->text(), QStringLiteral("Imprimir Disponibilidad"));
    // Previewing keeps the dialog: the datasets in their slots and order.
    ASSERT_TRUE(run(f, "acPreliminar"));
    auto* dmPrint = f->findChild<TdmPrint*>();
    ASSERT_TRUE(dmPrint);
    QStringList order;
    for (const auto& slot : dmPrint->frInforme->dataSets())
        order << slot->objectName() + "=" + slot->userName();
    EXPECT_EQ(order, (QStringList{"dbDatos1=Documento", "dbDatos2=Detalle", "dbEmpresa=Empresa"}));
    // The button prints and closes.
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, "acImprimir"));
    fd::processEvents();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("REVENUERECOGNITIONDOCM"));
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("REVENUERECOGNITIONDOCM"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace revenuerecognition
