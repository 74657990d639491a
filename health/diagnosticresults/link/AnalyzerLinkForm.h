#pragma once
// The frame every analyzer link form shares, with the serial ASTM link of the senders:
// the form opened for one analyzer code takes a server connection of its own, loads the
// analyzer's row and applies its settings; "Configurar ..." edits them, "Iniciar" and
// "Detener" open and close the port and the timers; every chunk received or sent goes
// to the traffic log Logs/Log_<code>.txt; received messages are read by the record layer,
// which answers queries and posts results, and queued replies are sent when the line is
// free. A member is a profile row (caption, area, timers, line behaviour, pages, lamps)
// and its dialect. The members that process on a task hand each message to one task at a
// time, which holds the processing engine (its data module and poster) with the form and
// writes to the memos only through the main thread; a closed form's task calls the
// server no more and its results are dropped.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/diagnosticresults/link/LinkDialects.h"
#include "health/diagnosticresults/link/RecordLink.h"
#include "platform/devices/SerialLink.h"

#include <QDateTime>

#include <memory>
#include <thread>

class Action;
class ActionList;
class DeviceTcpServer;
class ClockTimer;
class PageControl;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ResultPoster;
class SignalLamps;
class TdmDiagnosticResults;
class TrafficLog;
namespace astm {
class E1381Link;
class RecordLink;
}
namespace hl7 {
class MllpReceiver;
}
struct LinkEngine;

enum class OutgoingPage { Editable, ReadOnly, None };
// How the analyzer reaches the workstation: on a serial port, or as the TCP client of
// a port the form listens on, with the E1381 frames or with records without frames.
enum class LinkTransport { Serial, TcpFrames, TcpRecords };
enum class WatchdogMode {
    Eot,            // after the silence: EOT, idle
    Idle,           // after the silence: idle, nothing sent
    WhileSending,   // idle without EOT, and only armed from a send start until the line is idle
};

// What makes one analyzer's link form.
struct LinkProfile {
    QString code;              // "C311": the class is "TfrmDiagnosticResults" + code
    QString caption;           // "Interface C311"
    QString areaLab;           // sent when looking a sample up
    QString analyzerName;      // the receiver in replies until a header names it
    int processMs = 1100;      // tProceso
    int sendMs = 800;          // tEnviar
    int watchdogMs = 2000;     // tEstadoEnviar
    int watchdogSecs = 6;      // silence tolerated in a non-idle state
    LinkDialect dialect = LinkDialect::C311;
    bool sends = true;                     // queued host messages are sent
    int answerPauseMs = 200;               // before each ACK and EOT
    int afterNakMs = 500;                  // quiet after the EOT that answers a NAK
    WatchdogMode watchdogMode = WatchdogMode::Eot;
    bool recordPerFrame = false;           // each outgoing record in its own frame, ETX
    bool yieldOnEnq = true;                // the analyzer's ENQ while the host waits: yield
    bool truncateLog = false;              // the traffic log emptied at each start
    bool worker = false;                   // messages processed on a task
    OutgoingPage outgoing = OutgoingPage::Editable;
    bool lamps = false;                    // signal lamps shown
    bool ringNotice = false;               // a ring adds "recibido ring" to mLectura
    QString missingName = QString();                 // named when the analyzer has no row (else the code)
    LinkTransport transport = LinkTransport::Serial;
    QString pageCaption = QString();       // the first page's caption (else " " + caption + " ")
    QString outgoingTitle = QString();     // after " Host -> " (else the code)
    astm::RecordLinkStyle recordStyle = {};            // TcpRecords
    bool atTransmissionEnd = false;        // a transmission's messages processed at its end, not by tProceso
    bool views = true;                     // received lines and replies shown (else kept per transmission)
    bool keepProcessing = false;           // tProceso runs on after "Detener"; "Configurar ..." always enabled
    bool wholeBlocks = false;              // tProceso takes only messages from a header to a trailer
    QString errorPrefix = QString();       // before a processing error's message
};

// The port of a link form as the settings editor receives it: the link, its settings,
// and the receive handler the editor borrows while it is open.
class LinkPortObject : public QObject {
    Q_OBJECT
public:
    LinkPortObject(SerialLink& link, SerialLinkSettings& settings, QObject* parent)
        : QObject(parent), link(link), settings(settings)
    {
        setObjectName(QStringLiteral("Port"));
    }
    SerialLink& link;
    SerialLinkSettings& settings;
};

// Applies the settings lines of an analyzer row ("Port=COM3", "BaudRate=9600", ...) over
// the settings; missing keys keep their values. Returns whether received frames are
// checked (the line "CheckSum=NO" turns that off for one analyzer).
bool applyLinkParams(const QString& AParams, SerialLinkSettings& ASettings);

class AnalyzerLinkForm : public TfrmBase {
    Q_OBJECT
    // The link's state (0 idle ... 8), for the status line and the tests.
    Q_PROPERTY(int estadoPort READ estadoPort)
    // The thread the last message was processed on (its hash; empty before any).
    Q_PROPERTY(QString processingThread READ processingThreadText)
public:
    AnalyzerLinkForm(const LinkProfile& profile, QObject* AOwner);
    ~AnalyzerLinkForm() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the analyzer's row and applies its settings; raises when there is none.
    void doUpdateForm(StringList& AParams) override;

    // Applies the settings lines of the analyzer row; the port stays closed.
    void IniciarCommPort(const QString& AParams);
    void acIniciarExecute();
    void acDetenerExecute();
    void acConfigurarExecute();
    void paramsEditFinish(StringList& AResults);
    // A received chunk: logged, then run through the link.
    void RecibirDatosPuerto(const QByteArray& AChunk);
    // Writes to the port and to the traffic log.
    void escribirCommPort(const QByteArray& AText);
    // The timers' work.
    void tProcesoTimer();
    void tEnviarTimer();
    void tEstadoEnviarTimer();
    // The record layer: one received message; false while the link is not idle.
    bool ProcesarLectura(const QStringList& ALines);
    // The ring line of the port.
    void RecibirRing();
    // The thread the last message was processed on (a closed form's task ends after its
    // current server call, on the program's thread pool).
    std::thread::id processingThread() const;
    QString processingThreadText() const;

    const LinkProfile& profile() const { return FProfile; }
    const SerialLinkSettings& settings() const { return FSettings; }
    SerialLink* port() const { return FComPort.get(); }
    DeviceTcpServer* tcpServer() const { return FTcpServer.get(); }
    astm::E1381Link* link() const { return FLink.get(); }
    QString logPath() const;
    bool connected() const { return FConnected; }
    int estadoPort() const;

    TdmDiagnosticResults* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pcInforme = nullptr;
    QPlainTextEdit* mLectura = nullptr;
    QPlainTextEdit* mSalida = nullptr;
    QPlainTextEdit* mRegistro = nullptr;
    QLabel* lbMensaje = nullptr;
    QLabel* lbEstado = nullptr;   // TCP members: "Conectado" or "Desconectado"
    QPushButton* btCerrar = nullptr;
    ActionList* acManager = nullptr;
    Action* acIniciar = nullptr;
    Action* acDetener = nullptr;
    Action* acConfigurar = nullptr;
    ClockTimer* tProceso = nullptr;
    ClockTimer* tEnviar = nullptr;
    ClockTimer* tEstadoEnviar = nullptr;
    SignalLamps* lamps = nullptr;

private:
    void buildComponents();
    void report(const QString& ALine);
    void reportError(const QString& AMessage, const QStringList& ALines);
    QStringList lines(const QPlainTextEdit* AMemo) const;
    void setLines(QPlainTextEdit* AMemo, const QStringList& ALines);
    void runTimer(ClockTimer* ATimer, const std::function<void()>& AWork);
    RecordContext context(const std::function<void(const QString&)>& AReport,
                          const std::function<void(const QStringList&)>& AQueue);
    void queueLines(const QStringList& ALines);
    void startTask(const QStringList& ALines, int AFirst, int ALast);
    void taskFinished(int AFirst, int ALast);
    void removeLines(int AFirst, int ALast);
    bool busy() const;
    void setBusy(bool ABusy);
    bool tcp() const { return FProfile.transport != LinkTransport::Serial; }
    void createTcpServer();
    void writeTcp(const QByteArray& AText, bool ALog);
    void lineReset();
    // The end of a transmission: its first message processed, its reply sent.
    void transmissionEnded();
    void nextRecordMessage();

    LinkProfile FProfile;
    QString FEquipoLab;
    SerialLinkSettings FSettings;
    std::unique_ptr<SerialLink> FComPort;
    std::unique_ptr<astm::E1381Link> FLink;
    std::unique_ptr<TrafficLog> FLog;
    std::unique_ptr<ResultPoster> FPoster;
    std::unique_ptr<hl7::MllpReceiver> FMllp;
    std::unique_ptr<DeviceTcpServer> FTcpServer;
    std::unique_ptr<astm::RecordLink> FRecords;
    QStringList FRunLines;     // lines of the transmissions, when they are not shown
    QStringList FRunReplies;   // their replies
    QString FPassword;         // the access password the replies' header carries
    std::shared_ptr<LinkEngine> FEngine;
    LinkPortObject* FPortObject = nullptr;
    QDateTime FLastData;
    bool FConnected = false;
    bool FProcessing = false;   // a message of the receive-only HL7 link is being read
    bool FTaskRunning = false;
};
