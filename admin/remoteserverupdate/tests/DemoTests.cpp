// What a newcomer sees with scripts/run --standin: "Actualización Servidor" opened from
// the ribbon with the site's stored link, its sites and the month's counts; the central
// server of the demo does not answer, so checking the link says so and stores nothing.
#include "platform/rtl/MessageService.h"
#include "testing/formdriver/FormDriver.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

template <class T>
T* w(QObject* form, const char* name)
{
    return formdriver::find<T>(form, QString::fromLatin1(name));
}

TEST(RemoteServerUpdateDemo, TheFormOpensWithItsCountsAndTheCentralServerIsNotThere)
{
    moduletest::DemoProgram demo({QStringLiteral("RemoteServerUpdate.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QObject* form = demo.openItem(3322, "Actualización Servidor");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(w<QComboBox>(form, "cbSedeId")->count(), 2);
    EXPECT_NE(w<QLabel>(form, "lbFacturas")->text(), QStringLiteral("0"));
    EXPECT_FALSE(w<QLineEdit>(form, "edServidor")->text().isEmpty());
    const int shown = int(demo.messages.texts().size());
    w<QPushButton>(form, "btConexion")->click();
    ASSERT_GT(int(demo.messages.texts().size()), shown);
    EXPECT_NE(demo.messages.lastText(), QStringLiteral("La conexión se ha establecido satisfactoriamente"));
}

} // namespace
