// The affiliation levels fix and the product code check shared by the health modules.
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "testing/standin/StandInServer.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(NivelesVinculacion, AppendsEachMissingLevelNamedByItsDigitAndKeepsTheRest)
{
    TClientDataSet niveles(QStringLiteral("NivelVinc"), nullptr);
    niveles.FieldDefs().Add(QStringLiteral("NivelVinc"), ftString, 2);
    niveles.FieldDefs().Add(QStringLiteral("NombreNiv"), ftString, 40);
    niveles.CreateDataSet();
    niveles.AppendRecord({QStringLiteral("0"), QStringLiteral("Nivel Cero")});
    niveles.AppendRecord({QStringLiteral("2"), QStringLiteral("Nivel Dos")});
    niveles.AppendRecord({QStringLiteral("6"), QStringLiteral("Nivel Seis")});

    VerificarNivelesVinculacion(niveles);

    QStringList rows;
    for (niveles.First(); !niveles.Eof(); niveles.Next())
        rows << niveles.FieldByName(QStringLiteral("NivelVinc"))->AsString() + QLatin1Char('=') +
                    niveles.FieldByName(QStringLiteral("NombreNiv"))->AsString();
    EXPECT_EQ(rows, (QStringList{"0=Nivel Cero", "2=Nivel Dos", "6=Nivel Seis", "1=1", "3=3", "4=4", "5=5"}));

    // Complete already: nothing more.
    VerificarNivelesVinculacion(niveles);
    EXPECT_EQ(niveles.RecordCount(), 7);
}

TEST(ProductCheck, RefusesUnknownAndBlockedProductsAndTakesActiveOnes)
{
    StandInServer server;
    server.start();
    server.addSession(QStringLiteral("S-HC"));
    TTCPClient cn(nullptr, QStringLiteral("client"));
    cn.svrParams().setValue(QStringLiteral("Server"), StandInServer::host());
    cn.svrParams().setValue(QStringLiteral("TCPPort"), QString::number(server.port()));
    cn.setSessionId(QStringLiteral("S-HC"));

    TClientDataSet record(QStringLiteral("tbRegistro"), nullptr);
    record.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    record.FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
    record.FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 60);
    record.CreateDataSet();
    record.AppendRecord({0, QString(), QString()});
    TClientDataSet reply(QStringLiteral("tbTrabajo"), nullptr);
    QWidget form;
    TextEdit combo(&form, QStringLiteral("dbCodigoProd"));

    const ProductCheckTexts texts{QStringLiteral("El código de Servicio especificado no fue encontrado"),
                                  QStringLiteral("El servicio / producto especificado se encuentra bloqueado")};
    const CodeCheck check = productCheck(QStringLiteral("dbCodigoProd"), texts);
    CodeCheckEnv env;
    env.conn = &cn;
    env.dataset = [&reply](const QString&) { return &reply; };
    env.record = &record;
    env.form = &form;

    auto product = [](const QByteArray& estado) {
        return QByteArray(R"({"result":{"table":[["ProductoId",3,0],["NombreProd",1,60],["Estado",1,2]],)"
                          R"("data":[[31,"HEMOGRAMA",")") + estado + "\"]]}}";
    };
    struct Case {
        QByteArray reply;
        QString error;
        int productoId;
    };
    const Case cases[] = {
        {R"({"result":{"table":[["ProductoId",3,0],["NombreProd",1,60],["Estado",1,2]],"data":[]}})", texts.notFound, 0},
        {product("SU"), texts.blocked, 0},
        {product(""), texts.blocked, 0},
        {product("AC"), QString(), 31},
    };
    for (const Case& c : cases) {
        server.on(QStringLiteral("THospital.getProductoXCodigo"), c.reply);
        EXPECT_EQ(runCodeCheck(check, env, combo, QStringLiteral("X1")), c.error) << c.reply.constData();
        EXPECT_EQ(record.FieldByName(QStringLiteral("ProductoId"))->AsInteger(), c.productoId);
        const StandInRequest r = server.lastRequest();
        EXPECT_EQ(r.paramNames(), QStringList{QStringLiteral("CodigoProd")});
        EXPECT_EQ(r.param(QStringLiteral("CodigoProd")), QStringLiteral("X1"));
        server.clearReplies();
    }
    EXPECT_EQ(record.FieldByName(QStringLiteral("NombreProd"))->AsString(), QStringLiteral("HEMOGRAMA"));
    server.stop();
}

} // namespace
