// The U411, Architect and A15 links: what each makes of the line and of its records,
// the replies they queue and send, and the A15's processing task.
#include "health/diagnosticresults/tests/MemberFixture.h"

#include "health/diagnosticresults/link/AstmRecords.h"
#include "platform/rtl/ProgramFolder.h"
#include "testing/analyzers/DialectScripts.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QThread>

namespace diagnostic {
namespace {

using analyzers::ACK;
using analyzers::ENQ;
using analyzers::EOT;
using analyzers::NAK;

TEST(AnalyzerDialects, TheU411WordsAndTheArchitectKeyAreReadAsTheAnalyzersMeanThem)
{
    struct Value {
        const char* value;
        const char* code;
        const char* stored;
    };
    const Value values[] = {
        {"neg", "1", "NEGATIVO"},   {"norm", "6", "NEGATIVO"}, {"norm", "2", "NORMAL"},
        {"pos", "7", "POSITIVO"},   {"amber", "5", "AMARILLO"}, {"50mg/dL", "3", "50mg/dL"},
        {"1.020", "4", "1.020"},    {"Neg", "1", "Neg"},        {"negx", "1", "negx"},
    };
    for (const Value& v : values)
        EXPECT_EQ(astm::u411Value(QString::fromLatin1(v.value), QString::fromLatin1(v.code)), QString::fromLatin1(v.stored))
            << v.value << " " << v.code;
    EXPECT_EQ(astm::u411Code("R|1|6^^^|norm"), QStringLiteral("6"));
    EXPECT_EQ(astm::u411Code("R|1|6|norm"), QString());

    EXPECT_EQ(astm::architectKey("R|1|^^^16^^^^^^^F|5.2"), QStringLiteral("16F"));
    EXPECT_EQ(astm::architectKey("2R|1|^^^16^X^^^^^^F^Z|5.2"), QStringLiteral("16F"));
    EXPECT_THROW(astm::architectKey("R|1|^^^16^^^^^^|5.2"), std::exception);   // ten components
    EXPECT_EQ(astm::architectSender("H|\\^&|||ARCHITECT^8.10^F345^H1P1"), QStringLiteral("ARCHITECT^8.10^F345"));
    struct Type {
        const char* line;
        bool atSecond;
        char type;
    };
    const Type types[] = {{"H|\\^&", false, 'H'}, {"1H|\\^&", true, 'H'}, {"1H|\\^&", false, 0},
                          {"recibido ring 10/05/24", true, 0}, {"R|", true, 'R'}, {"QR|", true, 'R'}};
    for (const Type& t : types)
        EXPECT_EQ(astm::recordType(QString::fromLatin1(t.line), "HQOR", t.atSecond), t.type) << t.line;
}

class SerialMembersTest : public MemberFixture {};

TEST_F(SerialMembersTest, TheU411AcknowledgesAtOnceAndSavesEachSampleOnceWithItsWords)
{
    const QString log = ProgramFolder::subFolder(QStringLiteral("Logs")) + QStringLiteral("Log_U411.txt");
    {
        QFile old(log);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("antiguo");
    }
    TfrmBase* form = openMember(QStringLiteral("U411"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interface U411"));
    EXPECT_FALSE(form->findChild<QPlainTextEdit*>("mSalida"));
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("antiguo"));
    }
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, "U"}, {1520, 44, 3, 0, 901, "U"}}));
    reply("THospital.getMuestraNovedadRslLab", registro({"1", "2", "3", "4", "5", "6", "7"}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    analyzer->send(ENQ);
    // No pause: the ACK is written with the ENQ.
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, ACK));
    analyzer->sendMessage(analyzers::u411Message(QStringLiteral("123"), {{"1", "neg", ""}, {"6", "norm", ""}, {"2", "norm", ""},
                                                                      {"3", "50", "mg/dL"}, {"4", "1.020", ""}, {"5", "amber", ""},
                                                                      {"7", "pos", ""}, {"99", "1", ""}}));
    process(200);
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=ORI", "MuestraId=123"}));
    // The order context of the first order row, saved once for the sample.
    EXPECT_EQ(calls("THospital.getMuestraNovedadRslLab").size(), 1);
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].param("ItemId"), QStringLiteral("2"));
    const QMap<QString, QString> expected{{"1", "NEGATIVO"}, {"6", "NEGATIVO"}, {"2", "NORMAL"}, {"3", "50mg/dL"},
                                          {"4", "1.020"},    {"5", "AMARILLO"}, {"7", "POSITIVO"}};
    EXPECT_EQ(valores(saves[0]), expected);
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    // Nothing but acknowledgements ever leaves the host.
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(analyzer->hostBytes().size(), ACK));
    // The ENQ and the message's one frame.
    EXPECT_EQ(analyzer->hostBytes().size(), 2);
}

TEST_F(SerialMembersTest, TheU411SavesPerSampleAndLogsAMessageItCannotPost)
{
    struct Case {
        const char* name;
        QStringList records;
        bool known;
        QList<QMap<QString, QString>> saves;
        QStringList registro;   // before the message's lines
    };
    const Case cases[] = {
        {"two samples", {"H|\\^&", "O|1|123", "R|1|1^^^|neg|", "O|2|124", "R|1|1^^^|pos|", "L|1|N"}, true,
         {{{"1", "NEGATIVO"}}, {{"1", "POSITIVO"}}}, {}},
        {"unknown sample", {"H|\\^&", "O|1|123", "R|1|1^^^|neg|", "L|1|N"}, false, {}, {"Muestra no encontrada: 123"}},
        {"unknown sample with zeros", {"H|\\^&", "O|1|000123", "R|1|1^^^|neg|", "L|1|N"}, false, {},
         {"Muestra no encontrada: 123"}},
        {"no sample", {"H|\\^&", "R|1|1^^^|neg|", "L|1|N"}, true, {}, {"Mensaje sin registro de muestra"}},
        {"not a number", {"H|\\^&", "O|1|12A", "R|1|1^^^|neg|", "L|1|N"}, true, {},
         {"Muestra no válida: 12A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int antes = calls("THospital.guardarNovedadLab").size();
        TfrmBase* form = openMember(QStringLiteral("U411"));
        ASSERT_TRUE(form);
        reply("THospital.getMuestraNovedadLab", ordenes(c.known ? QList<QVariantList>{{1520, 44, 2, 0, 900, "U"}}
                                                                : QList<QVariantList>{}));
        reply("THospital.getMuestraNovedadRslLab", registro({"1"}));
        reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
        analyzer->sendMessage(c.records);
        process(200);
        const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab").mid(antes);
        ASSERT_EQ(saves.size(), c.saves.size());
        for (int i = 0; i < saves.size(); ++i)
            EXPECT_EQ(valores(saves[i]), c.saves[i]);
        QStringList registro = c.registro;
        if (!c.known)
            registro << c.records << QString();
        EXPECT_EQ(lines(form, "mRegistro"), registro);
        EXPECT_TRUE(lines(form, "mLectura").isEmpty());
        analyzer.reset();
        form->Close();
        fd::processEvents();
    }
}

TEST_F(SerialMembersTest, TheArchitectAnswersAQueryWithEveryOrderedTestInItsRowOrder)
{
    TfrmBase* form = openMember(QStringLiteral("Arch"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interface Architect"));
    EXPECT_TRUE(memo(form, "mSalida")->isReadOnly());
    reply("THospital.getMuestraNovedadLab",
          ordenes({{1520, 44, 1, 0, 900, "16"}, {1520, 44, 2, 0, 901, "16"}, {1520, 44, 3, 0, 902, "22"}}));
    analyzer->sendMessage(analyzers::architectQuery(QStringLiteral("0000012345")));
    analyzer->clear();
    clock.advanceMs(200);
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=ESP", "MuestraId=12345"}));
    const QStringList reply{
        "H|\\^&|||QUORLA|||||ARCHITECT^8.10^F345||P|1",
        "P|1|52123|||RODRIGUEZ^ANA^DE LA TORRE||19800511|F|||||||||||||||||",
        "O|1|0000012345||^^^16\\^^^16\\^^^22|||||||A||||||||||||||Q",
        "L|1",
    };
    ASSERT_EQ(lines(form, "mSalida"), reply);
    EXPECT_EQ(reply[1].count('|') + 1, 26);
    EXPECT_EQ(reply[2].count('|') + 1, 26);

    // Sent at the next tick, each record in a frame of its own; an ENQ meanwhile is nothing.
    clock.advanceMs(250);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, ENQ));
    EXPECT_EQ(estado(form), 6);
    EXPECT_TRUE(lines(form, "mSalida").isEmpty());
    analyzer->send(ENQ);
    EXPECT_EQ(estado(form), 6);
    for (int i = 0; i < reply.size(); ++i)
        analyzer->send(ACK);
    EXPECT_EQ(estado(form), 8);
    const QList<QByteArray> frames = analyzer->hostFrames();
    ASSERT_EQ(frames.size(), reply.size());
    for (int i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], analyzers::frame(i + 1, reply[i].toLatin1() + '\r', true)) << i;
    analyzer->clear();
    analyzer->send(ACK);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, EOT));
    EXPECT_EQ(estado(form), 0);
}

TEST_F(SerialMembersTest, TheArchitectNumbersItsFramesRoundAndGivesUpOnNakOrSilence)
{
    TfrmBase* form = openMember(QStringLiteral("Arch"));
    ASSERT_TRUE(form);
    QStringList block{"H|\\^&|||QUORLA"};
    for (int i = 1; i <= 7; ++i)
        block << QStringLiteral("C|%1").arg(i);
    block << "L|1";
    memo(form, "mSalida")->setPlainText(block.join('\n'));
    clock.advanceMs(250);
    for (int i = 0; i < block.size(); ++i)
        analyzer->send(ACK);
    QByteArray numbers;
    for (const QByteArray& f : analyzer->hostFrames())
        numbers += f[1];
    EXPECT_EQ(numbers, QByteArray("123456701"));
    analyzer->send(ACK);
    ASSERT_EQ(estado(form), 0);

    // A NAK: EOT at once, idle, the message reported.
    memo(form, "mSalida")->setPlainText(QStringLiteral("H|\\^&|||QUORLA|2\nL|1"));
    clock.advanceMs(250);
    analyzer->send(ACK);
    analyzer->clear();
    analyzer->send(NAK);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, EOT));
    EXPECT_EQ(estado(form), 0);
    EXPECT_EQ(lines(form, "mRegistro"), QStringList{"Mensaje no enviado: H|\\^&|||QUORLA|2"});

    // The analyzer stops answering: after more than 10 s the line is idle, no EOT.
    memo(form, "mSalida")->setPlainText(QStringLiteral("H|\\^&|||QUORLA|3\nL|1"));
    clock.advanceMs(250);
    ASSERT_EQ(estado(form), 6);
    analyzer->clear();
    clock.advanceMs(10000);
    EXPECT_EQ(estado(form), 6);
    clock.advanceMs(4000);
    EXPECT_EQ(estado(form), 0);
    EXPECT_FALSE(analyzer->hostBytes().contains(EOT));
}

TEST_F(SerialMembersTest, TheArchitectKeepsTheEventItCreatedForTheNextResultOfTheOrder)
{
    TfrmBase* form = openMember(QStringLiteral("Arch"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, "16"}}));
    reply("THospital.getMuestraNovedadRslLab", registro({"16F", "22F"}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    analyzer->sendMessage({"H|\\^&|||ARCHITECT^1", "O|1|12345", "R|1|^^^16^^^^^^^F|5.2", "R|2|^^^22^^^^^^^F|7.1",
                           "R|3|^^^16^^^^^^|1", "R|4|^^^22^^^^^^^F|9", "L|1"});
    clock.advanceMs(200);
    const QList<StandInRequest> lecturas = calls("THospital.getMuestraNovedadRslLab");
    ASSERT_EQ(lecturas.size(), 2);
    EXPECT_EQ(lecturas[1].param("NovedadId"), QStringLiteral("8801"));
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[0].param("NovedadId"), QStringLiteral("0"));
    EXPECT_EQ(saves[1].param("NovedadId"), QStringLiteral("8801"));
    EXPECT_EQ(valores(saves[0]), (QMap<QString, QString>{{"16F", "5.2"}}));
    // The record of ten components ends the message: the fourth result is never read.
    const QStringList registro = lines(form, "mRegistro");
    ASSERT_FALSE(registro.isEmpty());
    EXPECT_TRUE(registro.first().startsWith(QStringLiteral("El resultado no indica la prueba"))) << registro.first().toStdString();
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
}

TEST_F(SerialMembersTest, TheA15NumbersItsReplyAndProcessesOffTheMainThread)
{
    TfrmBase* form = openMember(QStringLiteral("A15B"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interface A15"));
    bool offMain = false;
    for (const char* name : {"mLectura", "mSalida", "mRegistro"})
        QObject::connect(memo(form, name), &QPlainTextEdit::textChanged, form,
                         [&offMain] { offMain = offMain || QThread::currentThread() != qApp->thread(); },
                         Qt::DirectConnection);
    reply("THospital.getMuestraNovedadLab",
          ordenes({{1520, 44, 1, 0, 900, "717"}, {1520, 44, 2, 0, 901, ""}, {1520, 44, 3, 0, 902, "718"}}));
    analyzer->send(ENQ);
    analyzer->send(analyzers::frame(1, "1H|\\^&|||A15|||||||P|1|20240510090000\r", false));
    // A ring in the middle of the message is noted and not read as a record.
    port->setPinout(SerialPinout{.ring = true});
    clock.advanceMs(100);
    port->setPinout(SerialPinout{});
    ASSERT_EQ(lines(form, "mLectura").size(), 2);
    EXPECT_TRUE(lines(form, "mLectura").last().startsWith(QStringLiteral("recibido ring ")));
    analyzer->send(analyzers::frame(2, "2Q|1|00012345^||||||||O\r3L|1|N\r", true));
    analyzer->send(EOT);
    process(1000);
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=QUI", "MuestraId=12345"}));
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
    EXPECT_EQ(lines(form, "mSalida"),
              (QStringList{"1H|\\^&", "2P|1||52123||RODRIGUEZ ANA|||F||||||43^Y",
                           "3O|1|00012345^^1^10^N||^^^717|R|20240510090000|||||||||1||||||||||O",
                           "4O|2|00012345^^1^10^N||^^^718|R|20240510090000|||||||||1||||||||||O", "5L|1|N"}));
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    EXPECT_EQ(estado(form), 0);
    const QString thread = form->property("processingThread").toString();
    EXPECT_FALSE(thread.isEmpty());
    EXPECT_NE(thread, threadText(std::this_thread::get_id()));
    EXPECT_FALSE(offMain);

    // A header too short ends the message with its error (the reply is not sent here).
    memo(form, "mSalida")->clear();
    analyzer->sendMessage({"1H|\\^&|||A15", "2O|1|00012345", "3L|1|N"});
    process(1100);
    ASSERT_FALSE(lines(form, "mRegistro").isEmpty()) << lines(form, "mLectura").join('\n').toStdString();
    EXPECT_TRUE(lines(form, "mRegistro").first().startsWith(QStringLiteral("La cabecera no tiene")));
}

TEST_F(SerialMembersTest, ClosingTheA15WhileItsTaskWaitsForTheServerDropsTheTasksWork)
{
    TfrmBase* form = openMember(QStringLiteral("A15B"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 1, 0, 900, "717"}}));
    StandInReply lento = StandInReply::object(registro({"717"}));
    lento.delayMs = 500;
    server.on("THospital.getMuestraNovedadRslLab", lento);
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    analyzer->sendMessage({"1H|\\^&|||A15|||||||P|1|20240510090000", "2O|1|00012345", "3R|1|^^^717|5.2", "4L|1|N"});
    clock.advanceMs(1100);
    // Closed while the task waits for the order's record.
    for (int i = 0; i < 200 && calls("THospital.getMuestraNovedadRslLab").isEmpty(); ++i)
        QThread::msleep(5);
    QPointer<TfrmBase> watch(form);
    analyzer.reset();
    form->Close();
    for (int i = 0; i < 5 && watch; ++i)
        fd::processEvents();
    settle();
    EXPECT_EQ(calls("THospital.getMuestraNovedadRslLab").size(), 1);
    EXPECT_TRUE(calls("THospital.guardarNovedadLab").isEmpty());
}

} // namespace
} // namespace diagnostic
