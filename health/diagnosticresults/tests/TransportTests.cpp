// One analyzer script over a serial port (a pseudo-terminal) and over TCP on 127.0.0.1
// (the device server in chunk mode), through the same E1381 link: the records the host
// reads and every byte the analyzer receives are the same on both lines. The settings
// editor's TCP page: port, listening address and the analyzers' addresses.
#include "health/diagnosticresults/link/AstmLink.h"
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "platform/devices/DeviceTcpServer.h"
#include "platform/devices/SerialLink.h"
#include "platform/devices/tests/doubles/PtyPair.h"
#include "platform/devices/tests/doubles/TcpDevice.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "testing/analyzers/ScriptedAnalyzer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace diagnostic::transport {

using analyzers::ACK;
using analyzers::ENQ;
using analyzers::EOT;
using analyzers::NAK;
using analyzers::frame;
using analyzers::frames;

// The host's side: the link and what it read, whatever line carries its bytes.
struct Host {
    QObject context;
    QStringList records;
    std::function<void(const QByteArray&)> send;
    astm::E1381Link link{&context,
                         {[this](const QByteArray& b) { send(b); }, [this](const QString& r) { records << r; }, {}, {}}};
};

// The analyzer sends a message (one frame with a broken sum, sent again), then the host
// answers with a message of its own. Returns every byte the analyzer received.
QByteArray play(DeviceEnd& analyzer, Host& host)
{
    QByteArray heard;
    analyzer.deviceWrite(QByteArray(1, ENQ));
    heard += readFrom(analyzer, 1);
    // Two frames of 20 and 18 characters; the second is first sent with a broken sum.
    const QByteArray text = "H|\\^&|||c311^1\rR|1|^^^717/2|5.2\rL|1|N\r";
    const QList<QByteArray> message = frames({"H|\\^&|||c311^1", "R|1|^^^717/2|5.2", "L|1|N"}, 20);
    for (int i = 0; i < message.size(); ++i) {
        if (i == 1) {
            analyzer.deviceWrite(frame(2, text.mid(20), true, true));
            heard += readFrom(analyzer, 1);
        }
        // A frame written in two pieces arrives in two chunks or one: the link does not care.
        analyzer.deviceWrite(message[i].left(5));
        analyzer.deviceWrite(message[i].mid(5));
        heard += readFrom(analyzer, 1);
    }
    analyzer.deviceWrite(QByteArray(1, EOT));
    readFrom(analyzer, 1, 300);

    QStringList reply{"H|\\^&", "P|1||12345", "L|1|N"};
    EXPECT_TRUE(host.link.startSend(reply));
    heard += readFrom(analyzer, 1);            // ENQ
    analyzer.deviceWrite(QByteArray(1, ACK));
    const int frameSize = frame(1, "H|\\^&\rP|1||12345\rL|1|N\r", true).size();
    heard += readFrom(analyzer, frameSize);    // the reply's one frame
    analyzer.deviceWrite(QByteArray(1, ACK));
    heard += readFrom(analyzer, 1);            // EOT
    return heard;
}

TEST(AnalyzerTransport, OneScriptGivesTheSameResultsOverASerialPortAndOverTcp)
{
    // Over the serial line.
    PtyPair pty;
    Host serialHost;
    std::unique_ptr<SerialLink> port = makeQtSerialLink(&serialHost.context);
    port->setReceiver([&](const QByteArray& chunk) { serialHost.link.receive(chunk); });
    serialHost.send = [&](const QByteArray& b) { port->write(b); };
    SerialLinkSettings s;
    s.Port = pty.devicePath();
    port->open(s);
    const QByteArray overSerial = play(pty, serialHost);
    port->close();

    // Over TCP, the analyzer connecting to the workstation.
    Host tcpHost;
    DeviceTcpServer server;
    DeviceTcpSettings t;
    t.Address = QStringLiteral("127.0.0.1");
    t.Port = 0;
    server.setSettings(t);
    server.setReceiver([&](const QByteArray& chunk) { tcpHost.link.receive(chunk); });
    tcpHost.send = [&](const QByteArray& b) { server.write(b); };
    server.start();
    TcpDevice analyzer(server.listeningPort());
    const QByteArray overTcp = play(analyzer, tcpHost);

    const QStringList expected{"H|\\^&|||c311^1", "R|1|^^^717/2|5.2", "L|1|N"};
    EXPECT_EQ(serialHost.records, expected);
    EXPECT_EQ(tcpHost.records, expected);
    // ACK to ENQ, ACK to frame 1, NAK to the broken frame, ACK to frame 2; then the
    // host's ENQ, its one frame and EOT.
    const QByteArray heard = QByteArray(1, ACK) + QByteArray(1, ACK) + QByteArray(1, NAK) + QByteArray(1, ACK) +
                             QByteArray(1, ENQ) + frame(1, "H|\\^&\rP|1||12345\rL|1|N\r", true) + QByteArray(1, EOT);
    EXPECT_EQ(overSerial, heard);
    EXPECT_EQ(overTcp, heard);
    server.stop();
}

} // namespace diagnostic::transport

namespace diagnostic {
namespace {

class TcpPortEditorTest : public DiagnosticFixture {};

TEST_F(TcpPortEditorTest, TheTcpPageEditsThePortTheListeningAddressAndTheAnalyzersAddresses)
{
    DeviceTcpServer server;
    server.setSettings(DeviceTcpSettings::fromParams(QStringLiteral("Port=5001\r\nIP=127.0.0.1\r\nPeerIP=10.0.0.5")));
    TClientDataSet registro;
    registro.FieldDefs().Add(QStringLiteral("EquipoId"), ftInteger);
    registro.FieldDefs().Add(QStringLiteral("CodigoLab"), ftString, 10);
    registro.FieldDefs().Add(QStringLiteral("Params"), ftMemo);
    registro.CreateDataSet();
    registro.Append();
    registro.FieldByName(QStringLiteral("EquipoId"))->SetAsInteger(7);
    registro.FieldByName(QStringLiteral("CodigoLab"))->SetAsString(QStringLiteral("P125"));
    registro.FieldByName(QStringLiteral("Params"))->SetAsString(QStringLiteral("Port=5001\r\nIP=127.0.0.1\r\nCheckSum=NO"));
    registro.Post();
    reply("THospital.actualizarParamsEquiposLab",
          Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "Params:M"}, {{7, "P125", "Port=5002"}}));

    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [this](TfrmBase& editor) {
        EXPECT_FALSE(fd::find<QWidget>(&editor, "tsSerial")->isVisibleTo(&editor));
        EXPECT_EQ(fd::find<LargeIntSpinEdit>(&editor, "edPuerto")->Value(), 5001);
        EXPECT_EQ(fd::find<QLineEdit>(&editor, "edIP")->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(fd::find<QLineEdit>(&editor, "edPeerIP")->text(), QStringLiteral("10.0.0.5"));
        // A text that is no address is refused before anything is sent.
        fd::find<QLineEdit>(&editor, "edPeerIP")->setText(QStringLiteral("10.0.0.5, analizador"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("La dirección IP analizador no es válida")))
            << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(calls("THospital.actualizarParamsEquiposLab").isEmpty());
        fd::find<QLineEdit>(&editor, "edPeerIP")->setText(QStringLiteral("10.0.0.5"));
        // So is a port no connection can use, which the link would quietly replace by 1024.
        for (const qint64 puerto : {qint64(0), qint64(65536)}) {
            fd::find<LargeIntSpinEdit>(&editor, "edPuerto")->setValue(puerto);
            fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
            EXPECT_TRUE(messages.texts().contains(
                QStringLiteral("El puerto %1 no es válido: debe estar entre 1 y 65535").arg(puerto)))
                << messages.texts().join('\n').toStdString();
            EXPECT_TRUE(calls("THospital.actualizarParamsEquiposLab").isEmpty());
        }
        fd::find<LargeIntSpinEdit>(&editor, "edPuerto")->setValue(5002);
        fd::find<QLineEdit>(&editor, "edIP")->clear();
        fd::find<QLineEdit>(&editor, "edPeerIP")->setText(QStringLiteral("10.0.0.5; 10.0.0.6"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    StringList params;
    params.addObject(QStringLiteral("Port"), &server);
    params.addObject(QStringLiteral("Registro"), &registro);
    TfrmBase* editor = shell->createForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmDiagnosticResultsPort"), &params,
                                         {}, nullptr);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->showModal(), mrOk);
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    // The port in place, the emptied address dropped, the analyzers' addresses added.
    EXPECT_EQ(savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString(),
              QStringLiteral("Port=5002\r\nCheckSum=NO\r\nPeerIP=10.0.0.5,10.0.0.6"));
}

} // namespace
} // namespace diagnostic
