// The two prints of a certificate, from the list: the document's labels, the design of
// each, and the three datasets bound in their slots and order; previewing keeps the
// dialog, printing closes it.
#include "budget/budgetavailability/tests/BudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "budget/common/tests/BudgetPrintFixture.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace budgetavailability {
namespace {

class PrintTest : public budgettest::BudgetPrintFixture<BudgetFixture> {
protected:
    void SetUp() override
    {
        BudgetPrintFixture::SetUp();
        reply("TPresupto.getDisponibilidades", Reply().table("result", kDocCols, {doc(12, 1, "CE")}));
        reply("TPresupto.getDisponibilidadImpr",
              Reply()
                  .table("result", kDocCols, {doc(12, 1, "CE")})
                  .table("Detalle", kLineCols, {line(1, 1000, 400)})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp", "NumeroNit"}, {{1, "HOSPITAL SAN RAFAEL ESE", "890000001-1"}}));
        for (const char* code : {"BUDGETAVAILABILITYDOCM", "BUDGETAVAILABILITYSOLC"})
            shipDesign(QStringLiteral("BudgetAvailability"), QLatin1String(code));
    }
};

TEST_F(PrintTest, EachPrintShowsTheDocumentAndBindsItsDatasetsInOrder)
{
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetAvailabilityView"));
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    struct Case {
        const char* action;
        const char* dialog;
        const char* caption;
        const char* item;
        const char* design;
    };
    const Case cases[] = {
        {"acImpDispo", "TfrmBudgetAvailabilityIDoc", "Imprimir Disponibilidad", "acPreliminar", "BUDGETAVAILABILITYDOCM"},
        {"acImpSol", "TfrmBudgetAvailabilityISol", "Imprimir Solicitud", "acPreliminar", "BUDGETAVAILABILITYSOLC"},
        {"acImprimir", "TfrmBudgetAvailabilityIDoc", "Imprimir Disponibilidad", "acImprimir", "BUDGETAVAILABILITYDOCM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ui.entries.clear();
        bool shown = false;
        onModal(QString::fromLatin1(c.dialog), [&](TfrmBase& f) {
            shown = true;
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(lastParams("TPresupto.getDisponibilidadImpr"), (QStringList{"Vigencia=2024", "DisponId=12"}));
            EXPECT_EQ(find<QLabel>(&f, "lbDocumento")->text(), QStringLiteral("12 del 01/03/2024"));
            EXPECT_EQ(find<QLabel>(&f, "lbSolicitado")->text(), QStringLiteral("PROVEEDOR SAS"));
            EXPECT_EQ(find<QLabel>(&f, "lbConcepto")->text(), QStringLiteral("COMPRA DE INSUMOS"));
            run(&f, QString::fromLatin1(c.item));
            auto* dm = f.findChild<TdmPrint*>();
            ASSERT_TRUE(dm);
            QStringList order;
            for (const auto& slot : dm->frInforme->dataSets())
                order << slot->objectName() + "=" + slot->userName();
            EXPECT_EQ(order, (QStringList{"dbDatos1=Documento", "dbDatos2=Detalle", "dbEmpresa=Empresa"}));
        });
        ASSERT_TRUE(run(list, QString::fromLatin1(c.action)));
        EXPECT_TRUE(shown);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries[0].design, QString::fromLatin1(c.design));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

// The dialog's button previews and leaves the dialog open for a print; its first item
// prints and closes the dialog.
TEST_F(PrintTest, TheButtonPreviewsAndTheFirstItemPrintsAndCloses)
{
    buttonPreviewsAndFirstItemPrints("TfrmBudgetAvailabilityView", "TfrmBudgetAvailabilityIDoc");
}

} // namespace
} // namespace budgetavailability
