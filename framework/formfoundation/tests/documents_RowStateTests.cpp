// Blocking and unblocking a list's row: the action follows the row's state, the call
// sends the key and the other state, and the stored row lands on the row of its key.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/documents/RowStateToggle.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"ProductoId:I", "CodigoProd:S15", "Estado:S2"};

TEST(RowStateToggle, TheActionShowsTheStepTheRowAllows)
{
    const RowStateToggle toggle{.cls = "TInventar", .method = "CambiarEstadoProducto", .keyField = "ProductoId"};
    Action action;
    const struct {
        const char* current;
        const char* next;
        const char* caption;
    } cases[] = {{"AC", "SU", "Bloquear"}, {"SU", "AC", "DesBloquear"}, {"XX", "AC", "Bloquear"}, {"", "AC", "Bloquear"}};
    for (const auto& c : cases) {
        toggle.show(action, QString::fromLatin1(c.current), nullptr);
        EXPECT_EQ(action.text(), QString::fromLatin1(c.caption)) << c.current;
        EXPECT_EQ(toggle.nextState(QString::fromLatin1(c.current)), QString::fromLatin1(c.next)) << c.current;
    }
}

TEST(RowStateToggle, TheStoredRowReplacesTheRowOfItsKey)
{
    StandInServer server;
    server.start();
    TTCPClient cn(nullptr, QStringLiteral("client"));
    server.signIn(cn, QStringLiteral("S-ESTADO"));
    TClientDataSet list(QStringLiteral("tbProductos"), nullptr);
    list.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    list.FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 15);
    list.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    list.CreateDataSet();
    for (const auto& [id, code, state] : {std::tuple{56, "P56", "AC"}, {57, "P57", "AC"}, {58, "P58", "SU"}}) {
        list.Append();
        list.FieldByName(QStringLiteral("ProductoId"))->SetAsInteger(id);
        list.FieldByName(QStringLiteral("CodigoProd"))->SetAsString(QString::fromLatin1(code));
        list.FieldByName(QStringLiteral("Estado"))->SetAsString(QString::fromLatin1(state));
        list.Post();
    }
    TClientDataSet reply(QStringLiteral("tbProducto"), nullptr);
    const RowStateToggle toggle{.cls = "TInventar", .method = "CambiarEstadoProducto", .keyField = "ProductoId"};

    // The server answers the stored row; the list is on the first row by then.
    list.SetRecNo(2);
    server.on("TInventar.CambiarEstadoProducto", Reply().table("result", kCols, {{57, "P57", "SU"}}));
    EXPECT_TRUE(toggle.apply(cn, list, reply));
    EXPECT_EQ(server.lastRequest().paramNames(), (QStringList{"ProductoId", "Estado"}));
    EXPECT_EQ(server.lastRequest().param("ProductoId"), QStringLiteral("57"));
    EXPECT_EQ(server.lastRequest().param("Estado"), QStringLiteral("SU"));
    QStringList states;
    for (list.First(); !list.Eof(); list.Next())
        states << list.FieldByName(QStringLiteral("Estado"))->AsString();
    EXPECT_EQ(states, (QStringList{"AC", "SU", "SU"}));

    // A reply that names no row stores nothing: the row the call before returned is not
    // put back, nor the change reported as done.
    list.SetRecNo(1);
    server.on("TInventar.CambiarEstadoProducto", Reply().value("Mensaje", "sin cambios"));
    EXPECT_FALSE(toggle.apply(cn, list, reply));
    EXPECT_EQ(server.lastRequest().param("ProductoId"), QStringLiteral("56"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    // A blocked row asks to be active; an empty reply changes nothing.
    list.SetRecNo(3);
    server.on("TInventar.CambiarEstadoProducto", Reply().table("result", kCols, {}));
    EXPECT_FALSE(toggle.apply(cn, list, reply));
    EXPECT_EQ(server.lastRequest().param("Estado"), QStringLiteral("AC"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("SU"));
    cn.CloseConexion(true);
    server.stop();
}

} // namespace
