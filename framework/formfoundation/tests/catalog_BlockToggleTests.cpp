// Blocking and unblocking a master record: the record is read again, its state turned and
// stored, and the stored row lands on the list. A reply that brings no record or no stored
// row never lets the record toggled before stand for this one.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/BlockToggle.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kAccountCols{"CuentaId:S20", "NombreCta:S60", "Estado:S2"};

struct BlockToggleFixture : ::testing::Test {
    StandInServer server;
    TTCPClient cn{nullptr, QStringLiteral("client")};
    TClientDataSet record{QStringLiteral("tbCuenta"), nullptr};
    TClientDataSet work{QStringLiteral("tbTrabajo"), nullptr};
    TClientDataSet list{QStringLiteral("tbDatos"), nullptr};

    void SetUp() override
    {
        server.start();
        server.signIn(cn, QStringLiteral("S-BLOQUEO"));
        list.FieldDefs().Add(QStringLiteral("CuentaId"), ftString, 20);
        list.FieldDefs().Add(QStringLiteral("NombreCta"), ftString, 60);
        list.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
        list.CreateDataSet();
        for (const auto& [id, name] : {std::pair{"1105", "Caja"}, {"1110", "Bancos"}}) {
            list.Append();
            list.FieldByName(QStringLiteral("CuentaId"))->SetAsString(QString::fromLatin1(id));
            list.FieldByName(QStringLiteral("NombreCta"))->SetAsString(QString::fromLatin1(name));
            list.FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
            list.Post();
        }
    }
    void TearDown() override
    {
        cn.CloseConexion(true);
        server.stop();
    }
    static BlockToggleCall callFor(const QString& AKey)
    {
        return {.readMethod = QStringLiteral("getCuentaContable"), .keyParam = QStringLiteral("CuentaId"),
                .keyValue = AKey, .saveMethod = QStringLiteral("ActualizarCuenta"), .keyField = QStringLiteral("CuentaId"),
                .notFound = QStringLiteral("No se encontró la cuenta ") + AKey + QStringLiteral(" en el servidor.")};
    }
    QString stateOf(const QString& AKey)
    {
        return list.Locate(QStringLiteral("CuentaId"), QVariant(AKey)) ? list.FieldByName(QStringLiteral("Estado"))->AsString()
                                                               : QString();
    }
    // Blocks 1105 with replies that bring its record and its stored row.
    void blockFirst()
    {
        server.on("TContable.getCuentaContable", Reply().table("result", kAccountCols, {{"1105", "Caja", "AC"}}));
        server.on("TContable.ActualizarCuenta", Reply().table("result", kAccountCols, {{"1105", "Caja", "SU"}}));
        toggleBlocked(cn, callFor(QStringLiteral("1105")), record, work, list);
        ASSERT_EQ(stateOf(QStringLiteral("1105")), QStringLiteral("SU"));
    }
};

TEST_F(BlockToggleFixture, AReadWithoutTheRecordIsNotFoundInsteadOfStoringTheRecordBefore)
{
    blockFirst();
    const qsizetype saves = server.requests(QStringLiteral("TContable.ActualizarCuenta")).size();
    server.on("TContable.getCuentaContable", Reply().value("Mensaje", "sin datos"));
    try {
        toggleBlocked(cn, callFor(QStringLiteral("1110")), record, work, list);
        ADD_FAILURE() << "a read without the record must refuse";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se encontró la cuenta 1110 en el servidor."));
    }
    // Nothing is stored: neither 1110 nor, turned back, the 1105 read before.
    EXPECT_EQ(server.requests(QStringLiteral("TContable.ActualizarCuenta")).size(), saves);
    EXPECT_EQ(stateOf(QStringLiteral("1105")), QStringLiteral("SU"));
    EXPECT_EQ(stateOf(QStringLiteral("1110")), QStringLiteral("AC"));
}

TEST_F(BlockToggleFixture, ASaveWithoutTheStoredRowLeavesTheListAsItWas)
{
    blockFirst();
    // The list shows 1105 active again (reloaded since); 1110 is stored without a row back.
    ASSERT_TRUE(list.Locate(QStringLiteral("CuentaId"), QVariant(QStringLiteral("1105"))));
    list.Edit();
    list.FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
    list.Post();
    server.on("TContable.getCuentaContable", Reply().table("result", kAccountCols, {{"1110", "Bancos", "AC"}}));
    server.on("TContable.ActualizarCuenta", Reply().value("Mensaje", "ok"));
    toggleBlocked(cn, callFor(QStringLiteral("1110")), record, work, list);
    EXPECT_EQ(stateOf(QStringLiteral("1105")), QStringLiteral("AC"));
    EXPECT_EQ(stateOf(QStringLiteral("1110")), QStringLiteral("AC"));
}

} // namespace
