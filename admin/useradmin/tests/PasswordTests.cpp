// A user's new password: sent exactly as typed, empty too, and only on Accept; a refusal
// leaves the text to correct.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "platform/widgets/Editors.h"

#include <QPointer>
#include <QPushButton>

namespace useradmin {
namespace {

class PasswordTest : public UserAdminFixture {
protected:
    TfrmBase* openPassword()
    {
        return open(QStringLiteral("TfrmUserAdminPass"), {QStringLiteral("Operacion=0"), QStringLiteral("UsuarioId=7")});
    }
};

TEST_F(PasswordTest, TheTextGoesAsTypedWithTheUsersKeyAndCancelSendsNothing)
{
    reply(QStringLiteral("TConsole.setPalabraClave"), Reply().value("result", "ok"));
    for (const char* typed : {"a b$", "", "ÑANDÚ 12*"}) {
        SCOPED_TRACE(typed);
        TfrmBase* f = openPassword();
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), QStringLiteral("Asignar palabra clave"));
        auto* edit = find<TextEdit>(f, QStringLiteral("edPassWd"));
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("lineedit-password-character: 42")));
        edit->setText(QString::fromUtf8(typed));
        QPointer<TfrmBase> guard(f);
        fd::clickButton(f, QStringLiteral("btAceptar"));
        const StandInRequest sent = calls(QStringLiteral("TConsole.setPalabraClave")).last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"UsuarioId", "PassWd"}));
        EXPECT_EQ(sent.param(QStringLiteral("UsuarioId")), QStringLiteral("7"));
        EXPECT_EQ(sent.param(QStringLiteral("PassWd")), QString::fromUtf8(typed));
        EXPECT_TRUE(sent.enciphered);
        EXPECT_TRUE(request(QStringLiteral("TfrmUserAdminPass"))->finished);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    const int before = int(calls(QStringLiteral("TConsole.setPalabraClave")).size());
    TfrmBase* f = openPassword();
    find<TextEdit>(f, QStringLiteral("edPassWd"))->setText(QStringLiteral("secreto"));
    fd::clickButton(f, QStringLiteral("btCancelar"));
    EXPECT_EQ(int(calls(QStringLiteral("TConsole.setPalabraClave")).size()), before);
    EXPECT_FALSE(request(QStringLiteral("TfrmUserAdminPass"))->finished);
}

TEST_F(PasswordTest, APasswordTheServerRefusesLeavesTheFormOpenWithTheText)
{
    server.on(QStringLiteral("TConsole.setPalabraClave"), StandInReply::exception(QStringLiteral("La clave es muy corta")));
    TfrmBase* f = openPassword();
    ASSERT_NE(f, nullptr);
    find<TextEdit>(f, QStringLiteral("edPassWd"))->setText(QStringLiteral("ab"));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: La clave es muy corta"});
    ASSERT_NE(request(QStringLiteral("TfrmUserAdminPass"))->form, nullptr);
    EXPECT_FALSE(request(QStringLiteral("TfrmUserAdminPass"))->finished);
    EXPECT_EQ(find<TextEdit>(f, QStringLiteral("edPassWd"))->text(), QStringLiteral("ab"));
}

} // namespace
} // namespace useradmin
