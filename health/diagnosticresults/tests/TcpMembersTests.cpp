// The analyzers that connect to the workstation over TCP: a device on 127.0.0.1 plays the
// analyzer against the form's listening port, byte by byte, and the stand-in answers the
// sample and result calls. The PPC 125's frames both ways, the record-level members'
// acknowledgements and replies, and the receive-only members' processing ticks.
#include "health/diagnosticresults/tests/MemberFixture.h"

#include "health/diagnosticresults/link/FixedColumns.h"
#include "platform/devices/DeviceTcpServer.h"
#include "platform/devices/tests/doubles/TcpDevice.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace diagnostic {
namespace {

using analyzers::ACK;
using analyzers::ENQ;
using analyzers::EOT;
using analyzers::ETX;
using analyzers::NAK;
using analyzers::STX;
using analyzers::frame;

QByteArray bytes(char c)
{
    return QByteArray(1, c);
}

// Records each ended by CR, as the record-level analyzers send them.
QByteArray records(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + '\r';
    return out;
}

// A header whose fields 5, 13 and 14 are the sender, the version and the time.
QString header(const QString& sender = QStringLiteral("ANALIZADOR"))
{
    QStringList f(14);
    f[0] = QStringLiteral("H");
    f[1] = QStringLiteral("\\^&");
    f[4] = sender;
    f[12] = QStringLiteral("E1394-97");
    f[13] = QStringLiteral("20240510090000");
    return f.join(QLatin1Char('|'));
}

class TcpMembersTest : public MemberFixture {
protected:
    // The member opened and listening on a port of this machine, the analyzer connected.
    TfrmBase* openTcp(const QString& code, const QString& params = QStringLiteral("Port=5001"))
    {
        TfrmBase* form = openMember(code, params, false);
        if (!form)
            return nullptr;
        server = form->findChild<DeviceTcpServer*>(QStringLiteral("tcpServer"));
        DeviceTcpSettings s = server->settings();
        s.Address = QStringLiteral("127.0.0.1");
        s.Port = 0;
        server->setSettings(s);
        run(form, "acIniciar");
        device = std::make_unique<TcpDevice>(server->listeningPort());
        return form;
    }
    void send(const QByteArray& b) { device->deviceWrite(b); }
    // What reaches the analyzer within the time, the client's events running meanwhile.
    QByteArray hear(int want, int ms = 3000) { return readFrom(*device, want, ms); }
    // Nothing more comes within a while.
    QByteArray rest() { return readFrom(*device, 1 << 20, 300); }
    // The hand-overs of the connection's thread delivered.
    static void pump(int ms = 300) { readFromNothing(ms); }
    static void readFromNothing(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            fd::processEvents();
    }
    void TearDown() override
    {
        device.reset();
        MemberFixture::TearDown();
    }

    DeviceTcpServer* server = nullptr;
    std::unique_ptr<TcpDevice> device;
};

TEST(FixedColumnRecord, EachParameterIsCutFromItsColumnsScaledAndWrittenWithItsDecimals)
{
    // Columns 1-54: the identifier, 29 unread characters, the sample number padded to 22.
    const QString start = QStringLiteral("D2U") + QString(29, QLatin1Char('x')) + QStringLiteral("1234").leftJustified(22);
    EXPECT_EQ(xnSample(start), 1234);
    struct Case {
        const char* name;
        QString fields;   // from column 55
        QList<LinkValue> values;
    };
    const Case cases[] = {
        {"WBC, RBC, HGB", QStringLiteral("008420") + "04560" + "01400",
         {{"WBC", "8.42"}, {"RBC", "4.56"}, {"HGB", "14"}}},
        {"zero and blank give no row", QStringLiteral("000000") + "     " + "01355", {{"HGB", "13.55"}}},
        {"PLT by ten, LYMPH% one decimal",
         QStringLiteral("000000") + "00000" + "00000" + "00000" + "00000" + "00000" + "00000" + "00254" + "03150",
         {{"PLT", "25.4"}, {"LYMPH%", "31.5"}}},
        {"one decimal rounds half up", QString(6 + 5 * 7, QLatin1Char('0')) + "03155", {{"LYMPH%", "31.6"}}},
        {"a field cut by the record's end reads as far as it goes", QStringLiteral("008420") + "045", {{"WBC", "8.42"}, {"RBC", "0.05"}}},
        {"not a number", QStringLiteral("00A420"), {}},
        {"the last parameter, IPF, at 245-249", QString(190, QLatin1Char('0')) + "00310", {{"IPF", "3.1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<LinkValue> got = xnValues(start + c.fields, QLatin1Char('.'));
        ASSERT_EQ(got.size(), c.values.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].code, c.values[i].code);
            EXPECT_EQ(got[i].value, c.values[i].value);
        }
    }
    EXPECT_EQ(xnValues(start + "008420", QLatin1Char(','))[0].value, QStringLiteral("8,42"));
    EXPECT_TRUE(xnValues(QStringLiteral("D1U") + start.mid(3) + "008420", QLatin1Char('.')).isEmpty());
    EXPECT_EQ(xnSample(QStringLiteral("D2U") + QString(29, QLatin1Char(' ')) + QStringLiteral("12A4")), 0);
}

TEST_F(TcpMembersTest, EachMemberListensOnItsPortAndKeepsItsSettingsEditorAsItsLinkAllows)
{
    struct Case {
        const char* code;
        const char* caption;
        const char* firstPage;
        const char* outgoing;   // "" without the page
        bool configWhileRunning;
    };
    const Case cases[] = {
        {"P125", "Interface PPC 125", " Interface PPC 125", " Host -> PPC 125", false},
        {"M600", "Maglumi 600", " Interface M600 ", " Host -> M600", false},
        {"R760", "Interface RT-7600S", " Interface RT-7600S", " Host -> RT-7600S", false},
        {"MINI", "mini VIDAS", " Interface mini VIDAS", " Host -> mini VIDAS", false},
        {"DSX2", "Interface DSX/2", " Interface DSX/2", "", true},
        {"XN20", "Interface XN-20 / XN-10", " Interface XN-20 / XN-10", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TfrmBase* form = openMember(QString::fromLatin1(c.code), QStringLiteral("Port=abc"), false);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        auto* srv = form->findChild<DeviceTcpServer*>(QStringLiteral("tcpServer"));
        ASSERT_TRUE(srv);
        // A port that is not a number: 1024.
        EXPECT_EQ(srv->defaultPort(), 1024);
        auto* pc = fd::find<PageControl>(form, "pcInforme");
        QStringList pages;
        for (int i = 0; i < pc->count(); ++i)
            pages << pc->tabText(i);
        QStringList expected{QString::fromUtf8(c.firstPage)};
        if (*c.outgoing)
            expected << QString::fromUtf8(c.outgoing);
        expected << QStringLiteral(" Registro ");
        EXPECT_EQ(pages, expected);
        EXPECT_EQ(fd::find<QLabel>(form, "lbEstado")->text(), QStringLiteral("Esperando"));
        EXPECT_TRUE(action(form, QStringLiteral("acConfigurar"))->isEnabled());
        DeviceTcpSettings local = srv->settings();
        local.Address = QStringLiteral("127.0.0.1");
        local.Port = 0;
        srv->setSettings(local);
        ASSERT_TRUE(run(form, "acIniciar"));
        EXPECT_TRUE(srv->isActive());
        EXPECT_EQ(action(form, QStringLiteral("acConfigurar"))->isEnabled(), c.configWhileRunning);
        EXPECT_FALSE(action(form, QStringLiteral("acIniciar"))->isEnabled());
        {
            TcpDevice d(srv->listeningPort());
            pump();
            EXPECT_EQ(fd::find<QLabel>(form, "lbEstado")->text(), QStringLiteral("Conectado"));
        }
        pump();
        EXPECT_EQ(fd::find<QLabel>(form, "lbEstado")->text(), QStringLiteral("Desconectado"));
        // Only the frame link notes the end of a connection.
        EXPECT_EQ(lines(form, "mRegistro").size(), QLatin1String(c.code) == QLatin1String("P125") ? 2 : 0)
            << lines(form, "mRegistro").join('\n').toStdString();
        ASSERT_TRUE(run(form, "acDetener"));
        EXPECT_FALSE(srv->isActive());
        form->Close();
        fd::processEvents();
    }
}

TEST_F(TcpMembersTest, TheSettingsEditorGetsTheListeningServerAndTheNewPortTakesEffectAtTheNextStart)
{
    TfrmBase* form = openMember(QStringLiteral("XN20"), QStringLiteral("Port=5001\r\nPeerIP=10.0.0.5"), false);
    ASSERT_TRUE(form);
    auto* srv = form->findChild<DeviceTcpServer*>(QStringLiteral("tcpServer"));
    reply("THospital.actualizarParamsEquiposLab",
          Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                        {{1, "XN20", "Equipo XN20", "Port=5002\r\nPeerIP=10.0.0.5"}}));
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [](TfrmBase& editor) {
        EXPECT_FALSE(fd::find<QWidget>(&editor, "tsSerial")->isVisibleTo(&editor));
        EXPECT_EQ(fd::find<LargeIntSpinEdit>(&editor, "edPuerto")->Value(), 5001);
        fd::find<LargeIntSpinEdit>(&editor, "edPuerto")->setValue(5002);
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    EXPECT_EQ(savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString(),
              QStringLiteral("Port=5002\r\nPeerIP=10.0.0.5"));
    EXPECT_EQ(srv->defaultPort(), 5002);
    EXPECT_EQ(srv->peerIP(), QStringLiteral("10.0.0.5"));
    EXPECT_FALSE(srv->isActive());
}

TEST_F(TcpMembersTest, ThePpc125AnswersAQueryInItsOwnFramesAfterTheAnalyzerGivesTheLineBack)
{
    TfrmBase* form = openTcp(QStringLiteral("P125"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab",
          ordenes({{1520, 44, 2, 0, 900, "8,412"}, {1520, 44, 3, 0, 901, ""}, {1520, 44, 4, 0, 902, "GLU"}}));
    send(bytes(ENQ));
    // The ENQ is answered at once, a frame after 100 ms.
    EXPECT_EQ(hear(1), bytes(ACK));
    const QStringList message{QStringLiteral("1") + header(), QStringLiteral("2Q|1|00001234^^|ALL"),
                              QStringLiteral("3L|1|N")};
    for (int i = 0; i < message.size(); ++i) {
        send(frame(i + 1, message[i].toLatin1() + '\r', true));
        EXPECT_TRUE(hear(1, 200).isEmpty());
        clock.advanceMs(100);
        EXPECT_EQ(hear(1), bytes(ACK));
    }
    EXPECT_EQ(lines(form, "mLectura"), message);
    send(bytes(EOT));
    EXPECT_EQ(hear(1), bytes(ENQ));
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"AreaLab=QUI", "MuestraId=1234"}));
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    EXPECT_TRUE(lines(form, "mSalida").isEmpty());
    // Each record in a frame of its own, numbered from 1; the orders without a test code left out.
    const QStringList reply{"1H|\\^&", "2P|1||52123||RODRIGUEZ ANA|||F||||||43^Y",
                            "3O|1|00001234^^1^10^N||^^^8,412|R|20240510090000|||||||||1||||||||||O",
                            "4O|2|00001234^^1^10^N||^^^GLU|R|20240510090000|||||||||1||||||||||O", "5L|1|N"};
    for (int i = 0; i < reply.size(); ++i) {
        send(bytes(ACK));
        const QByteArray f = frame(i + 1, reply[i].toLatin1() + '\r', true);
        EXPECT_EQ(hear(f.size()), f) << i;
    }
    send(bytes(ACK));
    EXPECT_TRUE(hear(1, 200).isEmpty());
    clock.advanceMs(100);
    EXPECT_EQ(hear(1), bytes(EOT));
    EXPECT_EQ(form->property("estadoPort").toInt(), 0);
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
}

TEST_F(TcpMembersTest, ThePpc125PostsResultsAndSendsOnlyTheFirstBlockTypedLongRecordsCutAcrossFrames)
{
    TfrmBase* form = openTcp(QStringLiteral("P125"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, "GLU"}}));
    reply("THospital.getMuestraNovedadRslLab", registro({"GLU", "ALB"}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    // Typed by hand: a block with seven records before one of 241 characters, a second
    // block, and a line without its trailer.
    const QString largo = QStringLiteral("C|1|") + QString(237, QLatin1Char('x'));
    QStringList typed{"H|\\^&"};
    for (int i = 1; i <= 6; ++i)
        typed << QStringLiteral("C|%1|nota").arg(i);
    typed << largo << "L|1|N" << "H|\\^&" << "L|1|N" << "P|1";
    memo(form, "mSalida")->setPlainText(typed.join('\n'));

    send(bytes(ENQ));
    hear(1);
    // A record cut by ETB arrives whole.
    const QString resultado = QStringLiteral("3R|1|^^^GLU|95|mg/dL||N||F||") + QString(230, QLatin1Char('y'));
    const QList<QByteArray> fr = analyzers::frames({"1" + header(), "2O|1|00001234^^", resultado, "4L|1|N"});
    for (const QByteArray& f : fr) {
        send(f);
        pump();
        clock.advanceMs(100);
        EXPECT_EQ(hear(1), bytes(ACK));
    }
    send(bytes(EOT));
    EXPECT_EQ(hear(1), bytes(ENQ));
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(valores(saves[0]), (QMap<QString, QString>{{"GLU", "95"}}));
    EXPECT_TRUE(lines(form, "mSalida").isEmpty());

    // Frames 1 to 7, then 0 and 1 for the long record, 2 for the trailer.
    QList<QByteArray> expected;
    for (int i = 0; i < 7; ++i)
        expected << frame(i + 1, typed[i].toLatin1() + '\r', true);
    expected << frame(0, largo.left(240).toLatin1() + '\r', false) << frame(1, largo.mid(240).toLatin1() + '\r', true)
             << frame(2, "L|1|N\r", true);
    for (const QByteArray& f : expected) {
        send(bytes(ACK));
        EXPECT_EQ(hear(f.size()), f);
    }
    send(bytes(ACK));
    pump();
    clock.advanceMs(100);
    EXPECT_EQ(hear(1), bytes(EOT));
    // The second block was dropped with the view: the next message sends nothing.
    send(bytes(ENQ));
    EXPECT_EQ(hear(1), bytes(ACK));
    send(frame(1, "L|1|N\r", true));
    pump();
    clock.advanceMs(100);
    hear(1);
    send(bytes(EOT));
    EXPECT_TRUE(rest().isEmpty());
}

TEST_F(TcpMembersTest, ANakToThePpc125sEnqDropsTheReplyAndTheLineIsIdleAgain)
{
    TfrmBase* form = openTcp(QStringLiteral("P125"));
    ASSERT_TRUE(form);
    memo(form, "mSalida")->setPlainText(QStringLiteral("H|\\^&\nL|1|N"));
    send(bytes(ENQ));
    hear(1);
    send(bytes(EOT));
    EXPECT_EQ(hear(1), bytes(ENQ));
    send(bytes(NAK));
    EXPECT_TRUE(hear(1, 200).isEmpty());
    clock.advanceMs(100);
    EXPECT_EQ(hear(1), bytes(EOT));
    send(bytes(ENQ));
    EXPECT_EQ(hear(1), bytes(ACK));
    EXPECT_EQ(form->property("estadoPort").toInt(), 1);
}

TEST_F(TcpMembersTest, TheRecordLevelMembersAcknowledgeAnswerEachQueryWithOneBlockAndPostInUpperCase)
{
    struct Case {
        const char* code;
        const char* params;
        QByteArray opening;     // the answer to the first byte
        QByteArray afterEnd;    // after EOT
        const char* area;
        const char* patient;
        const char* password;
        bool views;             // the lines wait in the views
    };
    const Case cases[] = {
        {"M600", "Port=5001", bytes(ACK), bytes(ACK), "ESP", "P|1", "KTRV", false},
        {"R760", "Port=5001\r\nPassword=AB12", QByteArray("\x06\r\n"), QByteArray(), "QUI", "P|1|", "AB12", true},
        {"MINI", "Port=5001", QByteArray("\x06\r\n"), QByteArray(), "QUI", "P|1|", "KTRV", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TfrmBase* form = openTcp(QString::fromLatin1(c.code), QString::fromLatin1(c.params));
        ASSERT_TRUE(form);
        reply("THospital.getMuestraNovedadLab",
              ordenes({{1520, 44, 2, 0, 900, "TSH"}, {1520, 44, 3, 0, 901, ""}, {1520, 44, 4, 0, 902, "T4,T3"}}));
        reply("THospital.getMuestraNovedadRslLab", registro({"TSH", "GLU/2", "GLU", "na"}));
        reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
        const int savesBefore = calls("THospital.guardarNovedadLab").size();
        send(bytes(ENQ));
        EXPECT_EQ(hear(c.opening.size()), c.opening);
        // A query message and a results message in one transmission; a line with LF
        // after its CR, one opened by STX.
        send(records({header(QStringLiteral("MAGLUMI^1")), "Q|1|^00001234||ALL"}) + "\n" + "\x02L|1|N\r" +
             records({header(), "O|1|00001234", "R|1|^^^tsh|2.5", "R|2|^^^GLU/2|99", "R|3|^^^na|140", "L|1|N"}) +
             "P|1" + bytes(EOT));
        const QByteArray reply = QByteArray(1, ENQ);
        EXPECT_EQ(hear(c.afterEnd.size() + 1), c.afterEnd + reply);
        EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"),
                  (QStringList{QStringLiteral("AreaLab=") + c.area, "MuestraId=1234"}));
        // The results wait for the analyzer's answer to the reply.
        EXPECT_EQ(calls("THospital.guardarNovedadLab").size(), savesBefore);
        if (c.views)
            EXPECT_EQ(lines(form, "mLectura").size(), 6);
        else
            EXPECT_TRUE(lines(form, "mLectura").isEmpty());
        send(bytes(ACK));
        const QByteArray block = bytes(STX) +
                                 records({QStringLiteral("H|\\^&||") + c.password + "|MAGLUMI^1|||||Lis||P|E1394-97|20240510090000",
                                          c.patient, "O|1|00001234||^^^TSH|R", "O|2|00001234||^^^T4,T3|R", "L|1|N"}) +
                                 bytes(ETX) + bytes(EOT);
        EXPECT_EQ(hear(block.size()), block);
        send(bytes(ACK));
        pump();
        // The key in upper case ("tsh" is "TSH", "na" is "NA", never "na"), "/" kept.
        const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab").mid(savesBefore);
        // One result at a time, saved for each of the three orders that has its variable.
        ASSERT_EQ(saves.size(), 6);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(valores(saves[i]), (QMap<QString, QString>{{"TSH", "2.5"}}));
            EXPECT_EQ(valores(saves[3 + i]), (QMap<QString, QString>{{"GLU/2", "99"}}));
        }
        // A results-only message is not answered; the line that no CR ended is dropped.
        EXPECT_TRUE(rest().isEmpty());
        EXPECT_TRUE(lines(form, "mLectura").isEmpty());
        EXPECT_TRUE(lines(form, "mSalida").isEmpty());
        EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
        device.reset();
        form->Close();
        fd::processEvents();
    }
}

TEST_F(TcpMembersTest, TheMaglumiAnswersEveryQueryOfAMessageInItsReplyBlockAndKeepsNoneForTheNextTransmission)
{
    TfrmBase* form = openTcp(QStringLiteral("M600"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, "TSH"}}));
    send(bytes(ENQ));
    EXPECT_EQ(hear(1), bytes(ACK));
    // Two samples asked in one message.
    send(records({header(), "Q|1|^00001234||ALL", "Q|2|^00005678||ALL", "L|1|N"}) + bytes(EOT));
    EXPECT_EQ(hear(2), bytes(ACK) + bytes(ENQ));
    send(bytes(ACK));
    const QString cabecera = QStringLiteral("H|\\^&||KTRV|ANALIZADOR|||||Lis||P|E1394-97|20240510090000");
    const QByteArray block = bytes(STX)
        + records(
            {cabecera, "P|1", "O|1|00001234||^^^TSH|R", "L|1|N", cabecera, "P|1", "O|1|00005678||^^^TSH|R", "L|1|N"})
        + bytes(ETX) + bytes(EOT);
    EXPECT_EQ(hear(block.size()), block);
    send(bytes(ACK));
    EXPECT_TRUE(rest().isEmpty());
    // A later results-only message gets no reply left over from the queries before.
    reply("THospital.getMuestraNovedadRslLab", registro({"TSH"}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    send(bytes(ENQ));
    EXPECT_EQ(hear(1), bytes(ACK));
    send(records({header(), "O|1|00001234", "R|1|^^^TSH|2.5", "L|1|N"}) + bytes(EOT));
    EXPECT_EQ(hear(1), bytes(ACK));
    pump();
    EXPECT_TRUE(rest().isEmpty());
    EXPECT_EQ(calls("THospital.guardarNovedadLab").size(), 1);
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
}

TEST_F(TcpMembersTest, TheDsx2AcknowledgesOnlyTheOpeningAndSavesEachOrderOnceAtTheNextTick)
{
    TfrmBase* form = openTcp(QStringLiteral("DSX2"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, ""}, {1520, 44, 3, 0, 901, ""}}));
    reply("THospital.getMuestraNovedadRslLab", registro({"WBC", "HGB"}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    const QString largo(45, QLatin1Char('9'));
    send(bytes(ENQ) + records({"H|\\^&", "P|1", "O|1|x|^^999", "O|2|x|^^1234", "R|1|^^^^WBC|8.4",
                               "R|2|^^^^HGB|" + largo, "R|3|^^^^PLT|250", "L|1|N"}) +
         bytes(EOT));
    EXPECT_EQ(hear(3), QByteArray("\x06\r\n"));
    EXPECT_TRUE(rest().isEmpty());
    EXPECT_EQ(lines(form, "mLectura").size(), 8);
    // Lines already received are processed after "Detener".
    ASSERT_TRUE(run(form, "acDetener"));
    EXPECT_TRUE(calls("THospital.getMuestraNovedadLab").isEmpty());
    process(3000);
    // The sample is named before the area.
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"MuestraId=1234", "AreaLab=HEM"}));
    EXPECT_EQ(calls("THospital.getMuestraNovedadLab").size(), 2);
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 2);
    for (const StandInRequest& s : saves)
        EXPECT_EQ(valores(s), (QMap<QString, QString>{{"WBC", "8.4"}, {"HGB", largo.left(40)}}));
    EXPECT_EQ(saves[0].param("ItemId"), QStringLiteral("2"));
    EXPECT_EQ(saves[1].param("ItemId"), QStringLiteral("3"));
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());

    // A trailer longer than 10 characters ends no message: the lines wait.
    memo(form, "mLectura")->setPlainText(QStringLiteral("H|\\^&\nO|1|x|^^1234\nL|1|N|extra"));
    process(3000);
    EXPECT_EQ(calls("THospital.guardarNovedadLab").size(), 2);
    EXPECT_EQ(lines(form, "mLectura").size(), 3);
    // A trailer before any header holds back no message after it.
    memo(form, "mLectura")->setPlainText(QStringLiteral("L|1|N\nH|\\^&\nO|1|x|^^1234\nR|1|^^^^WBC|5.1\nL|1|N"));
    process(3000);
    ASSERT_EQ(calls("THospital.guardarNovedadLab").size(), 4);
    EXPECT_EQ(valores(calls("THospital.guardarNovedadLab")[3]), (QMap<QString, QString>{{"WBC", "5.1"}}));
    EXPECT_EQ(lines(form, "mLectura"), QStringList{"L|1|N"});
}

TEST_F(TcpMembersTest, TheXn20AcknowledgesEachRecordItReadsAndPostsOneRecordATick)
{
    TfrmBase* form = openTcp(QStringLiteral("XN20"));
    ASSERT_TRUE(form);
    reply("THospital.getMuestraNovedadLab", ordenes({{1520, 44, 2, 0, 900, ""}, {1520, 44, 3, 0, 901, ""}}));
    reply("THospital.guardarNovedadLab", Reply().table("result", {"NovedadId:I"}, {{8801}}));
    const QString start = QStringLiteral("D2U") + QString(29, QLatin1Char(' ')) + QStringLiteral("1234").leftJustified(22);
    const QByteArray record = (start + "008420" + "04560" + "01400").toLatin1();
    send(bytes(STX) + record + "\r\n" + bytes(ETX));
    EXPECT_EQ(hear(3), QByteArray("\x06\r\n"));
    send(bytes(STX));
    EXPECT_EQ(hear(3), QByteArray("\x06\r\n"));
    send("D1U-otro" + bytes(ETX));
    pump();
    ASSERT_EQ(lines(form, "mLectura").size(), 2);
    // The first order's record has none of the parameters: it gets no save.
    reply("THospital.getMuestraNovedadRslLab", registro({"WBC", "HGB", "RBC"}));
    process(1100);
    // The sample is named before the area.
    EXPECT_EQ(lastParams("THospital.getMuestraNovedadLab"), (QStringList{"MuestraId=1234", "AreaLab=HEM"}));
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadLab");
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(valores(saves[0]), (QMap<QString, QString>{{"WBC", "8.42"}, {"RBC", "4.56"}, {"HGB", "14"}}));
    EXPECT_EQ(lines(form, "mLectura"), QStringList{"D1U-otro"});
    process(1100);
    EXPECT_TRUE(lines(form, "mLectura").isEmpty());
    EXPECT_EQ(calls("THospital.guardarNovedadLab").size(), 2);
    EXPECT_TRUE(lines(form, "mRegistro").isEmpty()) << lines(form, "mRegistro").join('\n').toStdString();
    // Every received byte is logged; the acknowledgement is not.
    QFile log(ProgramFolder::subFolder(QStringLiteral("Logs")) + QStringLiteral("Log_XN20.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("  E: \x02" "D2U")) << text.toStdString();
    EXPECT_TRUE(text.contains("01400<CR><LF>\x03\x02" "D1U-otro\x03"));
    EXPECT_FALSE(text.contains("  S: "));
}

} // namespace
} // namespace diagnostic
