// What a newcomer sees with scripts/run --standin: the year-end voucher of last year on the
// demo's closing document type, and the cost transfer of the latest period.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using moduletest::typeAndLeave;

TEST(ResultAccountClosingDemo, BothVouchersAreGeneratedOnTheDemoDocumentType)
{
    moduletest::DemoProgram demo({QStringLiteral("ResultAccountClosing.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(853, "Cancelación Cuentas Resultado"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edTipoDocId"), QStringLiteral("CC")), QString());
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("Se ha generado el documento de cancelación de cuentas de resultado número CC-1"));

    auto* costs = dynamic_cast<ProcessPanel*>(demo.openItem(854, "Cancelación Traslado de Costos"));
    ASSERT_NE(costs, nullptr) << demo.shownTexts();
    EXPECT_EQ(costs->choice<QComboBox>(QStringLiteral("cbPeriodoId"))->currentText(), QStringLiteral("MARZO 2024"));
    costs->choice<QComboBox>(QStringLiteral("cbCierreId"))->setCurrentIndex(0);
    ASSERT_EQ(typeAndLeave(costs, QStringLiteral("edTipoDocId"), QStringLiteral("CC")), QString());
    ASSERT_TRUE(costs->run(0)) << demo.shownTexts();
    EXPECT_EQ(costs->lastMessage(), QStringLiteral("Se ha generado el documento de cancelación de cuentas de resultado número CC-2"));
}

} // namespace
