// What a newcomer sees with scripts/run --standin: "Ingresos y Retenciones" in the payroll
// tab opening on last year, and the demo employee's two contracts offered once he is typed.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(IncomeCertificateDemo, TheFormOpensFromTheRibbonAndOffersTheDemoEmployeesContracts)
{
    moduletest::DemoProgram demo({QStringLiteral("IncomeCertificate.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(9472);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Ingresos y Retenciones"));
    fd::click(button);
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmIncomeCertificateView"));
    auto* employee = fd::find<LookupComboBox>(form, "edTerceroId");
    ASSERT_EQ(moduletest::typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("52100450")), QString());
    EXPECT_EQ(employee->Tag(), 3101);
    auto* contracts = fd::find<ImageComboBox>(form, "cbContratoId");
    EXPECT_TRUE(contracts->isVisibleTo(form));
    EXPECT_EQ(contracts->Items().Count(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
