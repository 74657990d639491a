// The session's small dialogs that Home and the main window open (password, period): once
// the server has taken the change they close, also when the opener then fails to take the
// result.
#include "shell/home/tests/HomeFixture.h"

#include "platform/widgets/Editors.h"

#include <QPushButton>

namespace {

using namespace hometest;
namespace fd = formdriver;

class SessionDialogs : public HomeTest {};

// Left open, a second "Aceptar" would change the password or the period a second time.
TEST_F(SessionDialogs, AChangeTheServerTookClosesItsDialogEvenWhenTheOpenerFailsToTakeIt)
{
    reply(QStringLiteral("TConsole.CambiarPalabraClave"), QByteArray("{}"));
    reply(QStringLiteral("TConsole.getConfigParams"),
          formdriver::Reply().table(QStringLiteral("Sucursales"), {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}}));
    reply(QStringLiteral("TConsole.ActualizarConfigParams"),
          formdriver::Reply().table(QStringLiteral("result"), {"PeriodoId", "SucursalId:I"}, {{"202403", 1}}));
    const struct {
        const char* dialog;
        const char* method;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"TfrmPass", "TConsole.CambiarPalabraClave",
         [](TfrmBase& f) {
             fd::find<TextEdit>(&f, QStringLiteral("edCurPass"))->setText(QStringLiteral("vieja"));
             fd::find<TextEdit>(&f, QStringLiteral("edNewPass"))->setText(QStringLiteral("nueva"));
             fd::find<TextEdit>(&f, QStringLiteral("edConPass"))->setText(QStringLiteral("nueva"));
         }},
        {"TfrmPerd", "TConsole.ActualizarConfigParams", [](TfrmBase&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        messages.clear();
        const bool open = leftOpenWhenTheOpenerFails(QString::fromLatin1(c.dialog), {}, [&](TfrmBase& f) {
            c.fill(f);
            fd::click(fd::find<QPushButton>(&f, QStringLiteral("btAceptar")));
        });
        EXPECT_FALSE(open) << "the dialog of a change the server took stayed open";
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
