// The C311 link: opening for one analyzer on a connection of its own, the settings and
// their editor, the low-level line (pauses, frames, sums, contention, watchdog), the
// traffic log, the reply to a host query and the posting of results.
#include "health/diagnosticresults/tests/LinkFixture.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

namespace diagnostic {
namespace {

using analyzers::ACK;
using analyzers::ENQ;
using analyzers::EOT;
using analyzers::ETB;
using analyzers::ETX;
using analyzers::NAK;
using analyzers::STX;

class LinkTest : public LinkFixture {};

TEST_F(LinkTest, OpeningLoadsTheAnalyzerOnItsOwnConnectionAndAppliesItsSettingsClosed)
{
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    const int worklist = calls("THospital.getAyudasDiagnosticas").first().connectionId;
    TfrmBase* form = openLink(QStringLiteral("Port=COM3\r\nBaudRate=Custom"), false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interface C311"));
    const StandInRequest pedido = calls("THospital.getEquiposLab").last();
    EXPECT_EQ(pedido.paramLines(), QStringList{"CodigoLab=C311"});
    EXPECT_NE(pedido.connectionId, worklist);
    ASSERT_TRUE(port);
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(action(form, "acIniciar")->isEnabled());
    EXPECT_FALSE(action(form, "acDetener")->isEnabled());
    ASSERT_TRUE(run(form, "acIniciar"));
    EXPECT_EQ(port->settings().Port, QStringLiteral("COM3"));
    EXPECT_EQ(port->settings().bitsPerSecond(), 9600);
    EXPECT_FALSE(action(form, "acConfigurar")->isEnabled());
    ASSERT_TRUE(run(form, "acDetener"));
    EXPECT_FALSE(port->isOpen());
}

TEST_F(LinkTest, AnUnknownAnalyzerIsRefusedAndCannotStart)
{
    reply("THospital.getEquiposLab", Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "Params"}, {}));
    QString error;
    try {
        open(QStringLiteral("TfrmDiagnosticResultsC311"), {QStringLiteral("EquipoLab=C311")});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(error, QStringLiteral("No se encontró registro para equipo C311"));
    EXPECT_FALSE(port && port->isOpen());
}

TEST_F(LinkTest, TheSettingsEditorStoresItsKeysInPlaceAndCancelChangesNothing)
{
    TfrmBase* form = openLink(QStringLiteral("Port=COM3\r\nBaudRate=Custom\r\nCustomBaudRate=4800\r\nCheckSum=NO"), false);
    ASSERT_TRUE(form);
    reply("THospital.actualizarParamsEquiposLab",
          equipo(QStringLiteral("Port=COM3\r\nBaudRate=9600\r\nCheckSum=NO\r\nStopBits=1\r\nDataBits=8\r\nParity=None\r\n"
                                "FlowControl=None")));
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [](TfrmBase& editor) {
        auto* velocidad = fd::find<QComboBox>(&editor, "cbVelocidad");
        EXPECT_EQ(velocidad->currentText(), QStringLiteral("Custom"));
        EXPECT_TRUE(fd::find<QWidget>(&editor, "edVelocidad")->isVisibleTo(&editor));
        velocidad->setCurrentText(QStringLiteral("9600"));
        EXPECT_FALSE(fd::find<QWidget>(&editor, "edVelocidad")->isVisibleTo(&editor));
        fd::find<QComboBox>(&editor, "cbFlowControl")->setCurrentText(QStringLiteral("None"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    EXPECT_EQ(savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString(),
              QStringLiteral("Port=COM3\r\nBaudRate=9600\r\nCheckSum=NO\r\nStopBits=1\r\nDataBits=8\r\nParity=None\r\n"
                             "FlowControl=None"))
        << savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString().toStdString();

    // A custom speed writes its number; cancelling sends nothing and gives the port back.
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [this](TfrmBase& editor) {
        port->receive("abc");
        EXPECT_EQ(fd::find<QPlainTextEdit>(&editor, "mBalanza")->toPlainText(), QStringLiteral("abc"));
        fd::find<QComboBox>(&editor, "cbVelocidad")->setCurrentText(QStringLiteral("Custom"));
        editor.Close(mrCancel);
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    EXPECT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [](TfrmBase& editor) {
        fd::find<QComboBox>(&editor, "cbVelocidad")->setCurrentText(QStringLiteral("Custom"));
        fd::find<QSpinBox>(&editor, "edVelocidad")->setValue(10400);
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 2);
    EXPECT_EQ(savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString(),
              QStringLiteral("Port=COM3\r\nBaudRate=Custom\r\nCheckSum=NO\r\nStopBits=1\r\nDataBits=8\r\nParity=None\r\n"
                             "FlowControl=None\r\nCustomBaudRate=10400"));
    ASSERT_TRUE(run(form, "acIniciar"));
    analyzer->send(ENQ);
    EXPECT_EQ(estado(form), 1);
}

TEST_F(LinkTest, APortOpenedToTryItIsClosedAgainWhenTheSettingsEditorIsCancelled)
{
    TfrmBase* form = openLink(QStringLiteral("Port=COM3\r\nBaudRate=9600"), false);
    ASSERT_TRUE(form);
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [this](TfrmBase& editor) {
        auto* probar = fd::find<QPushButton>(&editor, "btProbar");
        fd::click(probar);
        EXPECT_TRUE(port->isOpen());
        EXPECT_EQ(probar->text(), QStringLiteral("&Finalizar"));
        editor.Close(mrCancel);
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    EXPECT_TRUE(calls("THospital.actualizarParamsEquiposLab").isEmpty());
    // The stopped link hears nothing and answers nothing.
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(estado(form), 0);
}

TEST_F(LinkTest, SettingsTheServerRefusedToStoreDoNotReachThePort)
{
    TfrmBase* form = openLink(QStringLiteral("Port=COM3\r\nBaudRate=9600"), false);
    ASSERT_TRUE(form);
    server.on(QStringLiteral("THospital.actualizarParamsEquiposLab"),
              StandInReply::exception(QStringLiteral("Equipo bloqueado por otro usuario")));
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [this](TfrmBase& editor) {
        fd::find<QComboBox>(&editor, "cbVelocidad")->setCurrentText(QStringLiteral("19200"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Equipo bloqueado por otro usuario")))
            << messages.lastText().toStdString();
        editor.Close(mrCancel);
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    EXPECT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    ASSERT_TRUE(run(form, "acIniciar"));
    ASSERT_TRUE(port && port->isOpen());
    EXPECT_EQ(port->settings().bitsPerSecond(), 9600);
}

TEST_F(LinkTest, ARefreshWhileTheLinkRunsKeepsThePortOpenAndTheSettingsForTheNextStart)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    ASSERT_TRUE(port && port->isOpen());
    reply("THospital.getEquiposLab", equipo(QStringLiteral("Port=COM5\r\nBaudRate=19200")));
    StringList none;
    form->doUpdateForm(none);
    EXPECT_TRUE(port->isOpen());
    EXPECT_TRUE(action(form, "acDetener")->isEnabled());
    EXPECT_FALSE(action(form, "acIniciar")->isEnabled());
    analyzer->send(ENQ);
    clock.advanceMs(200);
    ASSERT_EQ(analyzer->host().size(), 1);
    EXPECT_EQ(analyzer->host().first().bytes, QByteArray(1, ACK));
    ASSERT_TRUE(run(form, "acDetener"));
    ASSERT_TRUE(run(form, "acIniciar"));
    EXPECT_EQ(port->settings().Port, QStringLiteral("COM5"));
    EXPECT_EQ(port->settings().bitsPerSecond(), 19200);
}

TEST_F(LinkTest, TheHostAnswersAnEnquiryOnlyAfterItsPause)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    analyzer->send(ENQ);
    EXPECT_EQ(estado(form), 1);
    EXPECT_TRUE(analyzer->hostBytes().isEmpty());
    clock.advanceMs(199);
    EXPECT_TRUE(analyzer->hostBytes().isEmpty());
    clock.advanceMs(1);
    ASSERT_EQ(analyzer->host().size(), 1);
    EXPECT_EQ(analyzer->host().first().bytes, QByteArray(1, ACK));
}

TEST_F(LinkTest, FramesAreJoinedIntoRecordsAndABrokenOrRepeatedFrameIsNotTaken)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    analyzer->send(ENQ);
    clock.advanceMs(200);
    // A record cut by ETB is one line.
    analyzer->send(analyzers::frame(1, "H|\\^&|||c311^1\rR|1|^^^71", false));
    clock.advanceMs(200);
    // Sent again with a wrong sum: refused, nothing taken.
    analyzer->send(analyzers::frame(2, "7/2|5.2\rL|1|N\r", true, true));
    clock.advanceMs(200);
    EXPECT_EQ(lines(form, "mLectura"), QStringList{"H|\\^&|||c311^1"});
    analyzer->send(analyzers::frame(2, "7/2|5.2\rL|1|N\r", true));
    clock.advanceMs(200);
    // The same frame once more (our ACK lost): acknowledged, not taken twice.
    analyzer->send(analyzers::frame(2, "7/2|5.2\rL|1|N\r", true));
    clock.advanceMs(200);
    analyzer->send(EOT);
    EXPECT_EQ(estado(form), 0);
    EXPECT_EQ(lines(form, "mLectura"), (QStringList{"H|\\^&|||c311^1", "R|1|^^^717/2|5.2", "L|1|N"}));
    EXPECT_EQ(analyzer->hostBytes(), QByteArray() + ACK + ACK + NAK + ACK + ACK);
}

TEST_F(LinkTest, WithCheckSumOffFramesAreTakenAsTheyCome)
{
    TfrmBase* form = openLink(QStringLiteral("Port=COM3\r\nCheckSum=NO"));
    ASSERT_TRUE(form);
    analyzer->send(ENQ);
    analyzer->send(analyzers::frame(1, "H|\\^&\rL|1|N\r", true, true));
    clock.advanceMs(400);
    EXPECT_EQ(lines(form, "mLectura"), (QStringList{"H|\\^&", "L|1|N"}));
    EXPECT_EQ(analyzer->hostBytes(), QByteArray() + ACK + ACK);
}

TEST_F(LinkTest, AQueuedBlockGoesOutInNumberedFramesOf240Characters)
{
    struct Case {
        int textLength;                 // the block's text, records and CRs
        QList<int> sizes;               // the frames' texts
        QByteArray numbers;             // the frames' numbers
    };
    const Case cases[] = {
        {500, {240, 240, 20}, "123"},
        {2000, {240, 240, 240, 240, 240, 240, 240, 240, 80}, "123456701"},
    };
    for (const Case& c : cases) {
        TfrmBase* form = openLink();
        ASSERT_TRUE(form);
        // A header of the length that makes the block's text, and the trailer.
        const QString header = QStringLiteral("H|\\^&") + QString(c.textLength - 5 - 1 - 6, QLatin1Char('x'));
        memo(form, "mSalida")->setPlainText(QStringLiteral("P|0|left above\n") + header + QStringLiteral("\nL|1|N"));
        clock.advanceMs(800);
        EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, ENQ));
        EXPECT_EQ(estado(form), 6);
        EXPECT_EQ(lines(form, "mSalida"), QStringList{"P|0|left above"});
        for (int i = 0; i < c.sizes.size(); ++i) {
            analyzer->send(ACK);
            EXPECT_EQ(estado(form), i + 1 < c.sizes.size() ? 7 : 8);
        }
        const QList<QByteArray> frames = analyzer->hostFrames();
        ASSERT_EQ(frames.size(), c.sizes.size());
        QByteArray text;
        for (int i = 0; i < frames.size(); ++i) {
            const QByteArray& f = frames[i];
            const bool last = i + 1 == frames.size();
            EXPECT_EQ(f[1], c.numbers[i]);
            EXPECT_EQ(f.size() - 7, c.sizes[i]);
            EXPECT_EQ(f[f.size() - 5], last ? ETX : ETB);
            EXPECT_TRUE(f.endsWith("\r\n"));
            // Each frame checks by the analyzer's own rule.
            EXPECT_EQ(f, analyzers::frame(c.numbers[i] - '0', f.mid(2, f.size() - 7), last));
            text += f.mid(2, f.size() - 7);
        }
        EXPECT_EQ(text, header.toLatin1() + "\rL|1|N\r");
        analyzer->clear();
        analyzer->send(ACK);
        clock.advanceMs(200);
        EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, EOT));
        EXPECT_EQ(estado(form), 0);
        analyzer.reset();
        form->Close();
        fd::processEvents();
    }
}

TEST_F(LinkTest, TheHostYieldsToTheAnalyzerAndReportsTheMessageItDropped)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    memo(form, "mSalida")->setPlainText(QStringLiteral("H|\\^&|||Quorla^1\nL|1|N"));
    clock.advanceMs(800);
    ASSERT_EQ(estado(form), 6);
    analyzer->clear();
    analyzer->send(ENQ);
    EXPECT_EQ(estado(form), 1);
    clock.advanceMs(200);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, ACK));
    analyzer->send(EOT);
    clock.advanceMs(1600);
    // Never sent later.
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, ACK));
    EXPECT_EQ(lines(form, "mRegistro"), QStringList{"Mensaje no enviado: H|\\^&|||Quorla^1"});

    // A NAK ends the host's message the same way: EOT after the pause, then quiet.
    memo(form, "mSalida")->setPlainText(QStringLiteral("H|\\^&|||Quorla^1|2\nL|1|N"));
    clock.advanceMs(800);
    ASSERT_EQ(estado(form), 6);
    analyzer->clear();
    analyzer->send(NAK);
    EXPECT_EQ(estado(form), 0);
    clock.advanceMs(200);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, EOT));
    EXPECT_EQ(lines(form, "mRegistro").last(), QStringLiteral("Mensaje no enviado: H|\\^&|||Quorla^1|2"));
}

TEST_F(LinkTest, AfterMoreThanSixSilentSecondsTheWatchdogGivesTheLineBack)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    const QString largo = QStringLiteral("H|\\^&") + QString(400, QLatin1Char('x'));
    memo(form, "mSalida")->setPlainText(largo + QStringLiteral("\nL|1|N"));
    clock.advanceMs(800);
    analyzer->send(ACK);
    ASSERT_EQ(estado(form), 7);
    analyzer->clear();
    clock.advanceMs(6000);
    EXPECT_EQ(estado(form), 7);
    EXPECT_TRUE(analyzer->hostBytes().isEmpty());
    clock.advanceMs(2000);
    EXPECT_EQ(estado(form), 0);
    EXPECT_EQ(analyzer->hostBytes(), QByteArray(1, EOT));
}

TEST_F(LinkTest, TheTrafficLogKeepsChunksOfOneDirectionOnOneLine)
{
    TfrmBase* form = openLink();
    ASSERT_TRUE(form);
    const QString path = ProgramFolder::subFolder(QStringLiteral("Logs")) + QStringLiteral("Log_C311.txt");
    QFile::remove(path);
    analyzer->send(ENQ);
    analyzer->send(analyzers::frame(1, "H|\\^&\r", false));
    clock.advanceMs(200);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    const QByteArray frame = analyzers::frame(1, "H|\\^&\r", false);
    QByteArray shown = frame;
    shown.replace("\r", "<CR>").replace("\n", "<LF>");
    EXPECT_EQ(log, QByteArray("\r10/05/2024 09:00:00  E: ") + ENQ + shown + "\r10/05/2024 09:00:00  S: " + ACK + ACK)
        << log.toPercentEncoding().toStdString();
}

} // namespace
} // namespace diagnostic
