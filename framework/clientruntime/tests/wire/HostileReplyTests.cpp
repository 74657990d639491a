// Replies a hostile or broken server may send: each ends in its Spanish error
// within the call's deadline, nothing crashes, and the next call works.
#include "framework/clientruntime/TCPClientUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "testing/standin/StandInServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <thread>

namespace {

const QString kNotAReply = QStringLiteral("Ha ocurrido un error inesperado al conectar con el servidor.");

QByteArray table(const QByteArray& columns, const QByteArray& rows)
{
    return R"({"result":{"table":)" + columns + R"(,"data":)" + rows + "}}";
}

StandInReply faulty(StandInReply::Fault fault, const QByteArray& bytes = {})
{
    StandInReply r = StandInReply::value("x");
    r.fault = fault;
    r.raw = bytes;
    return r;
}

class HostileReplies : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setRequireSession(false);
        server.start();
        server.on("TPruebas.despues", StandInReply::value("7"));
        cn.svrParams().setValue("Server", StandInServer::host());
        cn.svrParams().setValue("TCPPort", QString::number(server.port()));
        cn.setCursorDefault();
        cn.setReadTimeoutSecs(2);
    }

    StandInServer server;
    TTCPClient cn;
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};
};

} // namespace

TEST_F(HostileReplies, EachEndsInItsErrorWithinTheDeadline)
{
    const QByteArray deep = R"({"result":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
    const QByteArray valor = R"([["Valor",7,0]])";
    struct Case {
        const char* name;
        StandInReply reply;
        QString error;   // the whole message, or its start when it ends with "..."
    };
    const Case cases[] = {
        {"profundo", StandInReply::object(deep), kNotAReply + "\r{\"result\":[[[..."},
        {"goteo", faulty(StandInReply::Fault::Drip), "El servidor no respondió en 2 segundos."},
        {"bytes", faulty(StandInReply::Fault::RawBytes, "HTTP/1.1 400 Bad Request\r\n\r\n"),
         QString::fromUtf8("Se recibió un mensaje de longitud no válida (1213486160 bytes).")},
        {"negativo", faulty(StandInReply::Fault::RawBytes, QByteArray("\xff\xff\xff\xff", 4)),
         QString::fromUtf8("Se recibió un mensaje de longitud no válida (-1 bytes).")},
        {"noobjeto", StandInReply::object("[1,2]"), kNotAReply + "\r[1,2]"},
        {"cortado", StandInReply::object(R"({"result":{"table":[["A",3,0]],"data":[[1],)"), kNotAReply + "\r{\"result\"..."},
        {"basura", StandInReply::object(R"({"result":"1"} {"otro":2})"), kNotAReply + "\r{\"result\"..."},
        {"enorme", StandInReply::object(table(valor, "[[9999999999999999999e290]]")),
         QString::fromUtf8("'9999999999999999999e290' no es un valor válido para el campo Valor")},
        {"moneda", StandInReply::object(table(valor, "[[1e15]]")),
         QString::fromUtf8("'1e15' no es un valor válido para el campo Valor")},
        {"tipo80", StandInReply::object(table(R"([["X",80,0]])", "[[1]]")),
         "Tipo de dato no soportado al recibir datos. Tipo de dato: 80"},
        {"tipo999", StandInReply::object(table(R"([["X",999,0]])", "[]")),
         "Tipo de dato no soportado al recibir datos. Tipo de dato: 999"},
        {"fila", StandInReply::object(table(R"([["A",3,0]])", R"([[1],{"A":2}])")),
         QString::fromUtf8("La fila 2 de la tabla recibida del servidor no es un arreglo.")},
        {"objeto", StandInReply::object(table(R"([["Nombre",1,20]])", R"([[{"a":1}]])")),
         QString::fromUtf8("'{\"a\":1}' no es un valor válido para el campo Nombre")},
        {"largo", StandInReply::object(table(R"([["Doc",25,0]])", "[[99999999999999999999]]")),
         QString::fromUtf8("'99999999999999999999' no es un valor válido para el campo Doc")},
        {"fecha", StandInReply::object(table(R"([["Fecha",11,0]])", "[[253402300800]]")),
         QString::fromUtf8("'253402300800' no es un valor válido para el campo Fecha")},
        {"antes", StandInReply::object(table(R"([["Fecha",9,0]])", "[[-62135596801]]")),
         QString::fromUtf8("'-62135596801' no es un valor válido para el campo Fecha")},
        {"archivos", StandInReply::object(R"({"files":-1,"result":"x"})"),
         QString::fromUtf8("La respuesta del servidor anuncia un número de archivos no válido: -1")},
        {"excepcion", StandInReply::object(R"({"exception":{"codigo":5}})"),
         QString::fromUtf8("Server Error: (el servidor no envió el texto del error: {\"codigo\":5})")},
    };
    for (const Case& c : cases) {
        server.on(QString("TPruebas.") + c.name, c.reply);
        TClientDataSet ds;
        QString err = "<no error>";
        QElapsedTimer watch;
        watch.start();
        try {
            TTCPClientCall call(cn, c.name, "TPruebas");
            cn.getDataSet(&ds);
        } catch (const AppError& e) {
            err = e.message();
        }
        EXPECT_LT(watch.elapsed(), 4000) << c.name;
        if (c.error.endsWith("..."))
            EXPECT_TRUE(err.startsWith(c.error.chopped(3))) << c.name << ": " << err.left(120).toStdString();
        else
            EXPECT_EQ(err, c.error) << c.name;
        EXPECT_EQ([&] {
            TTCPClientCall call(cn, "despues", "TPruebas");
            return cn.getValueStr();
        }(), "7") << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(HostileReplies, OutOfRangeValuesAreRefusedAndLargeFloatsKept)
{
    // The rows before a refused value stay; a float beyond the currency range keeps its value.
    server.on("TPruebas.t", StandInReply::object(table(R"([["F",6,0],["V",7,0]])",
                                                       "[[1e308,900000000000000],[-1e308,-922337203685478]]")));
    TClientDataSet ds;
    {
        TTCPClientCall call(cn, "t", "TPruebas");
        EXPECT_THROW(cn.getDataSet(&ds), ConversionError);
    }
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("F")->AsFloat(), 1e308);
    EXPECT_EQ(ds.FieldByName("V")->AsCurrency(), Currency::fromInt(900000000000000));
}

TEST_F(HostileReplies, AFileThatTricklesEndsSoonerThanItsSizeWouldAllow)
{
    // A megabyte announced, 64 KB sent at once, then a byte every 100 ms: each byte comes
    // well within the read time-out, but the file falls behind the slowest pace allowed.
    StandInReply r = StandInReply::object(R"({"files":1})");
    r.files.insert(QStringLiteral("file"), QByteArray(1 << 20, 'x'));
    r.fileDripAfter = 4 + 64 * 1024;
    r.dripMs = 100;
    server.on("TPruebas.archivo", r);
    QString err = "<no error>";
    QElapsedTimer watch;
    watch.start();
    try {
        TTCPClientCall call(cn, "archivo", "TPruebas");
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        cn.getStream(out, "file", true);
    } catch (const AppError& e) {
        err = e.message();
    }
    // Two seconds of grace and two for the 64 KB: before, a second for every 32 KB announced.
    EXPECT_LT(watch.elapsed(), 8000);
    EXPECT_EQ(err, "El servidor no respondió en 2 segundos.");
    EXPECT_EQ([&] {
        TTCPClientCall call(cn, "despues", "TPruebas");
        return cn.getValueStr();
    }(), "7");

    // A file sent at once arrives whole, however large for the grace.
    r.fileDripAfter = -1;
    server.on("TPruebas.archivo", r);
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    TTCPClientCall call(cn, "archivo", "TPruebas");
    cn.getStream(whole, "file", true);
    EXPECT_EQ(whole.data().size(), 1 << 20);
}

TEST_F(HostileReplies, DeepReplyOnAWorkerIsAnErrorToo)
{
    server.on("TPruebas.profundo", StandInReply::object(R"({"result":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"));
    QString err;
    std::thread worker([&] {
        try {
            TClientDataSet ds;
            TTCPClientCall call(cn, "profundo", "TPruebas");
            cn.getDataSet(&ds);
        } catch (const AppError& e) {
            err = e.message();
        }
    });
    worker.join();
    EXPECT_TRUE(err.startsWith(kNotAReply)) << err.left(80).toStdString();
}

TEST_F(HostileReplies, ALargeTableGoesIntoItsDatasetAsItArrives)
{
    // Over 4 MB: read straight into the dataset, not kept as text.
    const auto bigTable = [](int rows, int badRow, const QByteArray& after) {
        QByteArray t = R"({"result":{"table":[["Id",3,0],["Nombre",1,40],["Valor",7,0],["Fecha",11,0]],"data":[)";
        for (int i = 0; i < rows; ++i) {
            if (i)
                t += ',';
            t += "[" + QByteArray::number(i) + ",\"ÑANDÚ \\\"" + QByteArray::number(i) + "\\\" \\u00e9 fila larga de prueba\","
                 + (i == badRow ? QByteArray("\"mucho\"") : QByteArray::number(i * 0.25, 'f', 2)) + ","
                 + QByteArray::number(1700000000LL + i) + "]";
        }
        return t + "]}" + after + "}";
    };
    // This case is about where the rows go, not the deadline: a loaded machine may take
    // more than the fixture's two seconds to send and read three 6 MB replies.
    cn.setReadTimeoutSecs(60);
    server.on("TPruebas.grande", StandInReply::object(bigTable(60000, -1, "")));
    server.on("TPruebas.mala", StandInReply::object(bigTable(60000, 40000, "")));
    server.on("TPruebas.falla", StandInReply::object(bigTable(60000, -1, R"(,"exception":"Sin permiso")")));
    ASSERT_GT(bigTable(60000, -1, "").size(), 4 * 1024 * 1024);

    TClientDataSet ds;
    {
        TTCPClientCall call(cn, "grande", "TPruebas");
        cn.getDataSet(&ds);
    }
    ASSERT_EQ(ds.RecordCount(), 60000);
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Last();
    EXPECT_EQ(ds.FieldByName("Id")->AsInteger(), 59999);
    EXPECT_EQ(ds.FieldByName("Nombre")->AsString(), QString::fromUtf8("ÑANDÚ \"59999\" é fila larga de prueba"));
    EXPECT_EQ(ds.FieldByName("Valor")->AsCurrency(), Currency::fromDouble(14999.75));
    EXPECT_EQ(ds.FieldByName("Fecha")->AsDateTime(), QDateTime::fromSecsSinceEpoch(1700059999, Qt::UTC));

    // A bad value: the rows before it stay, and the connection stays in step.
    const int connections = server.connectionCount();
    TClientDataSet partial;
    {
        TTCPClientCall call(cn, "mala", "TPruebas");
        EXPECT_THROW(cn.getDataSet(&partial), ConversionError);
    }
    EXPECT_EQ(partial.RecordCount(), 40000);
    // A server error after the table: the dataset keeps what it had.
    {
        TTCPClientCall call(cn, "falla", "TPruebas");
        EXPECT_THROW(cn.getDataSet(&ds), ServerError);
    }
    EXPECT_EQ(ds.RecordCount(), 60000);
    EXPECT_EQ([&] {
        TTCPClientCall call(cn, "despues", "TPruebas");
        return cn.getValueStr();
    }(), "7");
    EXPECT_EQ(server.connectionCount(), connections);
}
