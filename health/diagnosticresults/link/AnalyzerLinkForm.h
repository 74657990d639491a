#pragma once
// The frame every analyzer link form shares, with the serial ASTM link of the senders:
// the form opened for one analyzer code takes a server connection of its own, loads the
// analyzer's row and applies its settings; "Configurar ..." edits them, "Iniciar" and
// "Detener" open and close the port and the timers; every chunk received or sent goes
// to the traffic log Logs/Log_<code>.txt; received messages are read by the record layer,
// which answers queries and posts results, and queued replies are sent when the line is
// free. A member is a profile row (caption, area, timers, analyzer name).
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/SerialLink.h"

#include <memory>

class Action;
class ActionList;
class ClockTimer;
class PageControl;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ResultPoster;
class TdmDiagnosticResults;
class TrafficLog;
namespace astm {
class E1381Link;
}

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

class AnalyzerLinkForm : public TfrmBase {
    Q_OBJECT
    // The link's state (0 idle ... 8), for the status line and the tests.
    Q_PROPERTY(int estadoPort READ estadoPort)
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

    const LinkProfile& profile() const { return FProfile; }
    const SerialLinkSettings& settings() const { return FSettings; }
    SerialLink* port() const { return FComPort.get(); }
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
    QPushButton* btCerrar = nullptr;
    ActionList* acManager = nullptr;
    Action* acIniciar = nullptr;
    Action* acDetener = nullptr;
    Action* acConfigurar = nullptr;
    ClockTimer* tProceso = nullptr;
    ClockTimer* tEnviar = nullptr;
    ClockTimer* tEstadoEnviar = nullptr;

private:
    void buildComponents();
    void report(const QString& ALine);
    void reportError(const QString& AMessage, const QStringList& ALines);
    void readRecords(const QStringList& ALines);
    QStringList lines(const QPlainTextEdit* AMemo) const;
    void setLines(QPlainTextEdit* AMemo, const QStringList& ALines);
    void runTimer(ClockTimer* ATimer, const std::function<void()>& AWork);

    LinkProfile FProfile;
    QString FEquipoLab;
    SerialLinkSettings FSettings;
    std::unique_ptr<SerialLink> FComPort;
    std::unique_ptr<astm::E1381Link> FLink;
    std::unique_ptr<TrafficLog> FLog;
    std::unique_ptr<ResultPoster> FPoster;
    LinkPortObject* FPortObject = nullptr;
    bool FConnected = false;
};
