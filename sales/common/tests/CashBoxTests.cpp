// The workstation's open cash box asked before a new invoice, and the user of its reply.
#include "sales/common/CashBox.h"
#include "platform/data/ClientDataSet.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

namespace {

using formdriver::CodeCheckBench;
using formdriver::Reply;

const QStringList kCaja{"CajaId:I", "NombreCaja"};
const QStringList kUsuario{"UsuarioId:I", "NombreUsu"};

TEST(CashBox, TheBoxsUserIsTheOneItsReplyNamesOrNone)
{
    CodeCheckBench b;
    TClientDataSet caja(QStringLiteral("tbTrabajo"), nullptr), usuario(QStringLiteral("tbUsuario"), nullptr);
    const QString method = QStringLiteral("TContable.getMiCajaActiva");

    b.server.on(method, Reply().table("result", kCaja, {{3, "CAJA 3"}}).table("Usuario", kUsuario, {{7, "ANA"}}));
    ASSERT_TRUE(invoicing::activeCashBox(b.cn, QStringLiteral("PC1"), caja, &usuario));
    EXPECT_EQ(b.server.lastRequest().paramLines(), QStringList{QStringLiteral("PCName=PC1")});
    ASSERT_TRUE(usuario.Active());
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("NombreUsu"))->AsString(), QStringLiteral("ANA"));

    // Another workstation's box, answered without its user: nobody's, never ANA.
    b.server.clearReplies();
    b.server.on(method, Reply().table("result", kCaja, {{4, "CAJA 4"}}));
    ASSERT_TRUE(invoicing::activeCashBox(b.cn, QStringLiteral("PC2"), caja, &usuario, 12));
    EXPECT_EQ(b.server.lastRequest().paramLines(), (QStringList{"PCName=PC2", "PrefijoId=12"}));
    EXPECT_FALSE(usuario.Active());

    // No box open: refused; a failed call keeps the user it had.
    b.server.clearReplies();
    b.server.on(method, Reply().table("result", kCaja, {}).table("Usuario", kUsuario, {{8, "LUIS"}}));
    EXPECT_FALSE(invoicing::activeCashBox(b.cn, QStringLiteral("PC3"), caja, &usuario));
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("NombreUsu"))->AsString(), QStringLiteral("LUIS"));
    b.server.clearReplies();
    b.server.on(method, StandInReply::exception(QStringLiteral("Servidor caído")));
    EXPECT_ANY_THROW(invoicing::activeCashBox(b.cn, QStringLiteral("PC3"), caja, &usuario));
    ASSERT_TRUE(usuario.Active());
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("NombreUsu"))->AsString(), QStringLiteral("LUIS"));
}

} // namespace
