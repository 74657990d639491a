// The C311 link on a real serial port: the form opens the slave side of a
// pseudo-terminal through the serial component, and the test plays the analyzer on the
// master side with the real clock.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "platform/devices/tests/doubles/PtyPair.h"
#include "testing/analyzers/ScriptedAnalyzer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>

namespace diagnostic {
namespace {

class PtyLinkTest : public DiagnosticFixture {
protected:
    // What the host writes within the time, the events of the form run meanwhile.
    static QByteArray read(PtyPair& pty, int ms, int want)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && got.size() < want) {
            fd::processEvents();
            got += pty.deviceRead(10);
        }
        return got;
    }
};

TEST_F(PtyLinkTest, TheFormSpeaksTheLineOverARealSerialPort)
{
    PtyPair pty;
    reply("THospital.getEquiposLab",
          Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                        {{1, "C311", "cobas c 311", QStringLiteral("Port=%1\r\nBaudRate=9600").arg(pty.devicePath())}}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsC311"), {QStringLiteral("EquipoLab=C311")});
    ASSERT_TRUE(form);
    ASSERT_TRUE(run(form, "acIniciar")) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(action(form, "acDetener")->isEnabled()) << messages.texts().join('\n').toStdString();

    QElapsedTimer t;
    t.start();
    pty.deviceWrite(QByteArray(1, analyzers::ENQ));
    EXPECT_EQ(read(pty, 3000, 1), QByteArray(1, analyzers::ACK));
    // The acknowledgement waited its pause.
    EXPECT_GE(t.elapsed(), 190);
    // No trailer yet: the message waits in the memo.
    pty.deviceWrite(analyzers::frame(1, "H|\\^&|||c311^1\rR|1|^^^717/2|5.2\r", true));
    EXPECT_EQ(read(pty, 3000, 1), QByteArray(1, analyzers::ACK));
    pty.deviceWrite(QByteArray(1, analyzers::EOT));
    read(pty, 100, 1);
    EXPECT_EQ(fd::find<QPlainTextEdit>(form, "mLectura")->toPlainText(), QStringLiteral("H|\\^&|||c311^1\nR|1|^^^717/2|5.2"));
    ASSERT_TRUE(run(form, "acDetener"));
}

TEST_F(PtyLinkTest, TheU411AcknowledgesAtOnceOverARealSerialPortWithGreyLamps)
{
    PtyPair pty;
    reply("THospital.getEquiposLab",
          Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                        {{2, "U411", "U411", QStringLiteral("Port=%1\r\nBaudRate=9600").arg(pty.devicePath())}}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsU411"), {QStringLiteral("EquipoLab=U411")});
    ASSERT_TRUE(form);
    ASSERT_TRUE(run(form, "acIniciar")) << messages.texts().join('\n').toStdString();
    QElapsedTimer t;
    t.start();
    pty.deviceWrite(QByteArray(1, analyzers::ENQ));
    EXPECT_EQ(read(pty, 3000, 1), QByteArray(1, analyzers::ACK));
    EXPECT_LT(t.elapsed(), 190);
    pty.deviceWrite(analyzers::frame(1, "H|\\^&|||U411\rO|1|0\rL|1|N\r", true));
    EXPECT_EQ(read(pty, 3000, 1), QByteArray(1, analyzers::ACK));
    // A pseudo-terminal has no modem lines: the lamps stay grey, nothing is reported.
    for (const char* lamp : {"ledCTS", "ledDSR", "ledRLSD", "ledRing"})
        EXPECT_EQ(fd::find<QLabel>(form, lamp)->property("lamp").toString(), QStringLiteral("grey")) << lamp;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(run(form, "acDetener"));
}

} // namespace
} // namespace diagnostic
