// The two prints of a registration, from the list: the document's labels, the design of
// each, the drop-down's print item of each dialog, and the three datasets bound in their
// slots and order.
#include "budget/budgetregistrations/tests/RegistrationFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "budget/common/tests/BudgetPrintFixture.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace budgetregistrations {
namespace {

class RegistrationPrintTest : public budgettest::BudgetPrintFixture<RegistrationFixture> {
protected:
    void SetUp() override
    {
        BudgetPrintFixture::SetUp();
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, {doc(21, 1, "CE")}));
        reply("TPresupto.getReservaImpr",
              Reply()
                  .table("result", kDocCols, {doc(21, 1, "CE")})
                  .table("Detalle", kLineCols, {line(1, 1000, 300)})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp", "NumeroNit"}, {{1, "HOSPITAL SAN RAFAEL ESE", "890000001-1"}}));
        for (const char* code : {"BUDGETREGISTRATIONSDOCM", "BUDGETREGISTRATIONSSOLC"})
            shipDesign(QStringLiteral("BudgetRegistrations"), QLatin1String(code));
    }
};

TEST_F(RegistrationPrintTest, EachPrintShowsTheDocumentAndBindsItsDatasetsInOrder)
{
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetRegistrationsView"));
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    struct Case {
        const char* action;
        const char* dialog;
        const char* caption;
        const char* item;   // the drop-down's print item
        const char* design;
    };
    const Case cases[] = {
        {"acImpDispo", "TfrmBudgetRegistrationsIDoc", "Imprimir Registro", "Imprimir Registro", "BUDGETREGISTRATIONSDOCM"},
        {"acImpSol", "TfrmBudgetRegistrationsISol", "Imprimir Solicitud", "Imprimir Disponibilidad", "BUDGETREGISTRATIONSSOLC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ui.entries.clear();
        bool shown = false;
        onModal(QString::fromLatin1(c.dialog), [&](TfrmBase& f) {
            shown = true;
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(lastParams("TPresupto.getReservaImpr"), (QStringList{"Vigencia=2024", "ReservaId=21"}));
            EXPECT_EQ(find<QLabel>(&f, "lbDocumento")->text(), QStringLiteral("21 del 01/03/2024"));
            EXPECT_EQ(find<QLabel>(&f, "lbBeneficiario")->text(), QStringLiteral("PROVEEDOR SAS"));
            EXPECT_EQ(find<QLabel>(&f, "lbConcepto")->text(), QStringLiteral("SUMINISTRO DE INSUMOS"));
            EXPECT_EQ(find<QAction>(&f, "acImprimirDoc")->text(), QString::fromUtf8(c.item));
            run(&f, QStringLiteral("acImprimir"));
            auto* dmPrint = f.findChild<TdmPrint*>();
            ASSERT_TRUE(dmPrint);
            QStringList order;
            for (const auto& slot : dmPrint->frInforme->dataSets())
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

// As the certificate's: the button previews and leaves the dialog open; "Imprimir
// Registro" prints and closes it.
TEST_F(RegistrationPrintTest, TheButtonPreviewsAndTheFirstItemPrintsAndCloses)
{
    buttonPreviewsAndFirstItemPrints("TfrmBudgetRegistrationsView", "TfrmBudgetRegistrationsIDoc");
}

} // namespace
} // namespace budgetregistrations
