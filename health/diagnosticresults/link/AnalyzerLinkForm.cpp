#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "health/diagnosticresults/link/AstmLink.h"
#include "health/diagnosticresults/link/AstmRecords.h"
#include "health/diagnosticresults/link/Hl7.h"
#include "health/diagnosticresults/link/RecordLink.h"
#include "health/diagnosticresults/link/ResultPoster.h"
#include "health/diagnosticresults/link/SignalLamps.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/DeviceTcpServer.h"
#include "platform/devices/TrafficLog.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>

namespace {

// The value of a key of the settings lines ("" when missing).
QString setting(const QStringList& lines, const QString& key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString& l : lines)
        if (l.startsWith(prefix))
            return l.mid(prefix.size()).trimmed();
    return QString();
}

// The first received message from a header line to the first trailer after it; none
// without a header (a trailer before any header does not hold back the messages after it).
astm::Message headedMessage(const QStringList& lines)
{
    const astm::Message m = astm::firstMessage(lines);
    if (!m.found() || !lines[m.first].contains(QLatin1String("H|\\^&")))
        return astm::Message();
    return m;
}

} // namespace

bool applyLinkParams(const QString& AParams, SerialLinkSettings& ASettings)
{
    const QStringList lines = AParams.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const auto set = [&](const char* key, QString& target) {
        const QString v = setting(lines, QLatin1String(key));
        if (!v.isEmpty())
            target = v;
    };
    set("Port", ASettings.Port);
    set("BaudRate", ASettings.BaudRate);
    if (ASettings.BaudRate == QLatin1String("Custom")) {
        bool ok = false;
        const int custom = setting(lines, QStringLiteral("CustomBaudRate")).toInt(&ok);
        ASettings.CustomBaudRate = ok && custom > 0 ? custom : 9600;
    }
    set("StopBits", ASettings.StopBits);
    set("DataBits", ASettings.DataBits);
    set("Parity", ASettings.Parity);
    set("FlowControl", ASettings.FlowControl);
    return setting(lines, QStringLiteral("CheckSum")).compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
}

// What a processing task works with: its own data module on the analyzer's connection
// and the poster over it, held by the form and by the running task.
struct LinkEngine {
    std::unique_ptr<TdmDiagnosticResults> dm;
    std::unique_ptr<ResultPoster> poster;
    std::atomic<bool> stop{false};
    std::atomic<std::thread::id> thread{};
};

AnalyzerLinkForm::AnalyzerLinkForm(const LinkProfile& profile, QObject* AOwner) : TfrmBase(AOwner), FProfile(profile)
{
    setObjectName(QStringLiteral("frmDiagnosticResults") + profile.code);
    setCaption(profile.caption);
    buildComponents();
}

AnalyzerLinkForm::~AnalyzerLinkForm()
{
    // A running task calls the server no more and drops what it has.
    if (FEngine)
        FEngine->stop = true;
    if (FComPort) {
        FComPort->setReceiver({});
        FComPort->close();
    }
    // Closing ends the server and its connection before anything they call goes.
    if (FTcpServer) {
        FTcpServer->setReceiver({});
        FTcpServer->stop();
    }
}

void AnalyzerLinkForm::buildComponents()
{
    auto* outer = new QVBoxLayout(this);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(640, 420);
    outer->addWidget(pnForma);
    auto* v = new QVBoxLayout(pnForma);
    pcInforme = new PageControl(pnForma, QStringLiteral("pcInforme"));
    v->addWidget(pcInforme, 1);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acIniciar = FormHelpers::addAction(*acManager, this, QStringLiteral("acIniciar"), QStringLiteral("Iniciar"), QString());
    acIniciar->setToolTip(QStringLiteral("Iniciar Lectura"));
    acDetener = FormHelpers::addAction(*acManager, this, QStringLiteral("acDetener"), QStringLiteral("Detener"), QString());
    acDetener->setToolTip(QStringLiteral("Detener Lectura"));
    acConfigurar =
        FormHelpers::addAction(*acManager, this, QStringLiteral("acConfigurar"), QStringLiteral("Configurar ..."), QString());

    const auto memo = [this](const char* name, bool readOnly) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QLatin1String(name));
        m->setReadOnly(readOnly);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        return m;
    };
    auto* pagina = new QWidget(pcInforme);
    auto* pv = new QVBoxLayout(pagina);
    auto* botones = new QHBoxLayout;
    for (Action* a : {acIniciar, acDetener, acConfigurar}) {
        auto* b = new QPushButton(a->text(), pagina);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        connect(b, &QPushButton::clicked, a, [a] { a->update(); if (a->isEnabled()) a->trigger(); });
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        botones->addWidget(b);
    }
    botones->addStretch(1);
    pv->addLayout(botones);
    // The lamps sit in the bottom panel, beside the message and "Cerrar".
    if (FProfile.lamps || FProfile.ringNotice) {
        lamps = new SignalLamps(pnForma, QStringLiteral("ledPort"));
        lamps->setVisible(FProfile.lamps);
        if (FProfile.ringNotice)
            lamps->setRingHandler([this] { RecibirRing(); });
    }
    mLectura = memo("mLectura", true);
    pv->addWidget(mLectura, 1);
    pcInforme->addPage(pagina, FProfile.pageCaption.isEmpty() ? QLatin1Char(' ') + FProfile.caption + QLatin1Char(' ')
                                                             : FProfile.pageCaption);
    if (FProfile.outgoing != OutgoingPage::None) {
        mSalida = memo("mSalida", FProfile.outgoing == OutgoingPage::ReadOnly);
        pcInforme->addPage(mSalida, QStringLiteral(" Host -> ") +
                                        (FProfile.outgoingTitle.isEmpty() ? FProfile.code : FProfile.outgoingTitle));
    }
    mRegistro = memo("mRegistro", true);
    pcInforme->addPage(mRegistro, QStringLiteral(" Registro "));

    auto* pnOpciones = new QHBoxLayout;
    lbMensaje = new QLabel(pnForma);
    lbMensaje->setObjectName(QStringLiteral("lbMensaje"));
    pnOpciones->addWidget(lbMensaje, 1);
    if (lamps)
        pnOpciones->addWidget(lamps);
    if (tcp()) {
        lbEstado = new QLabel(QStringLiteral("Esperando"), pnForma);
        lbEstado->setObjectName(QStringLiteral("lbEstado"));
        pnOpciones->addWidget(lbEstado);
    }
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
    pnOpciones->addWidget(btCerrar);
    v->addLayout(pnOpciones);

    tProceso = Clock::createTimer(this, FProfile.processMs);
    tEnviar = Clock::createTimer(this, FProfile.sendMs);
    tEstadoEnviar = Clock::createTimer(this, FProfile.watchdogMs);
    connect(tProceso, &ClockTimer::timeout, this, [this] { runTimer(tProceso, [this] { tProcesoTimer(); }); });
    connect(tEnviar, &ClockTimer::timeout, this, [this] { runTimer(tEnviar, [this] { tEnviarTimer(); }); });
    connect(tEstadoEnviar, &ClockTimer::timeout, this,
            [this] { runTimer(tEstadoEnviar, [this] { tEstadoEnviarTimer(); }); });

    acIniciar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && !FConnected); });
    acDetener->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && FConnected); });
    acConfigurar->setUpdateHandler(
        [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && (!FConnected || FProfile.keepProcessing)); });
    acIniciar->setExecuteHandler([this](Action&) { acIniciarExecute(); });
    acDetener->setExecuteHandler([this](Action&) { acDetenerExecute(); });
    acConfigurar->setExecuteHandler([this](Action&) { acConfigurarExecute(); });
}

void AnalyzerLinkForm::runTimer(ClockTimer* ATimer, const std::function<void()>& AWork)
{
    // Each handler holds its own timer while it runs, and starts it again also after an error.
    ATimer->stop();
    struct Restart {
        AnalyzerLinkForm* form;
        ClockTimer* timer;
        ~Restart()
        {
            // The processing timer waits for the task; the sending watchdog of the links
            // that arm it at a send start stays off once the line is idle.
            const bool keeps = timer == form->tProceso && form->FProfile.keepProcessing;
            if ((!form->FConnected && !keeps) || (timer == form->tProceso && form->FTaskRunning))
                return;
            if (timer == form->tEstadoEnviar && form->FProfile.watchdogMode == WatchdogMode::WhileSending &&
                form->estadoPort() == 0)
                return;
            timer->start();
        }
    } restart{this, ATimer};
    guarded(AWork);
}

int AnalyzerLinkForm::estadoPort() const
{
    if (FProfile.dialect == LinkDialect::Urit)
        return FProcessing ? astm::tsProcessing : (FMllp ? FMllp->state() : 0);
    return FLink ? FLink->state() : 0;
}

std::thread::id AnalyzerLinkForm::processingThread() const
{
    return FEngine ? FEngine->thread.load() : std::thread::id();
}

QString AnalyzerLinkForm::processingThreadText() const
{
    const std::thread::id id = processingThread();
    return id == std::thread::id() ? QString() : QString::number(std::hash<std::thread::id>{}(id));
}

QString AnalyzerLinkForm::logPath() const
{
    return ProgramFolder::subFolder(QStringLiteral("Logs")) + QStringLiteral("Log_") + SafePath::plainName(FEquipoLab) +
           QStringLiteral(".txt");
}

// ---------------------------------------------------------------- opening and settings

void AnalyzerLinkForm::doCreateForm(StringList& AParams)
{
    FEquipoLab = AParams.values(QStringLiteral("EquipoLab")).trimmed();
    dmLocal = new TdmDiagnosticResults(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la interface."));
    dmLocal->setConexion(*dm);
    // The analyzer's calls go on a connection of its own, without a wait cursor.
    dmLocal->svrCont = dm->getConexion(FEquipoLab, false);
    if (dmLocal->svrCont)
        dmLocal->svrCont->setCursorDefault();
    FLog = std::make_unique<TrafficLog>(logPath());
    FPoster = std::make_unique<ResultPoster>(*dmLocal, FProfile.areaLab);
    astm::E1381Link::Hooks hooks;
    hooks.write = [this](const QByteArray& b) { guarded([&] { escribirCommPort(b); }); };
    hooks.record = [this](const QString& r) { mLectura->appendPlainText(r); };
    hooks.report = [this](const QString& r) { report(r); };
    if (FProfile.atTransmissionEnd && FProfile.transport == LinkTransport::TcpFrames)
        hooks.ended = [this] {
            // The line is held until the message is read and the reply picked.
            FLink->setState(astm::tsProcessing);
            QMetaObject::invokeMethod(this, [this] { guarded([this] { transmissionEnded(); }); }, Qt::QueuedConnection);
        };
    astm::E1381Link::Timing timing;
    timing.watchdogSecs = FProfile.watchdogSecs;
    timing.answerPauseMs = FProfile.answerPauseMs;
    timing.afterNakMs = FProfile.afterNakMs;
    timing.watchdogEot = FProfile.watchdogMode == WatchdogMode::Eot;
    timing.yieldOnEnq = FProfile.yieldOnEnq;
    timing.recordPerFrame = FProfile.recordPerFrame;
    if (tcp())
        timing.enqAnswerPauseMs = 0;
    FLink = std::make_unique<astm::E1381Link>(this, std::move(hooks), timing);
    if (FProfile.dialect == LinkDialect::Urit)
        FMllp = std::make_unique<hl7::MllpReceiver>([this](const QString& l) { mLectura->appendPlainText(l); });
    if (FProfile.transport == LinkTransport::TcpRecords) {
        astm::RecordLink::Hooks rh;
        rh.write = [this](const QByteArray& b, bool log) { guarded([&] { writeTcp(b, log); }); };
        rh.line = [this](const QString& l) {
            if (FProfile.views)
                mLectura->appendPlainText(l);
            else
                FRunLines << l;
        };
        if (FProfile.atTransmissionEnd) {
            const auto later = [this] {
                QMetaObject::invokeMethod(this, [this] { guarded([this] { nextRecordMessage(); }); },
                                          Qt::QueuedConnection);
            };
            rh.ended = later;
            rh.sent = later;
        }
        FRecords = std::make_unique<astm::RecordLink>(FProfile.recordStyle, std::move(rh));
    }
    if (FProfile.worker) {
        FEngine = std::make_shared<LinkEngine>();
        FEngine->dm = std::make_unique<TdmDiagnosticResults>();
        FEngine->dm->setConexion(*dm);
        FEngine->dm->svrCont = dmLocal->svrCont;
        FEngine->poster = std::make_unique<ResultPoster>(*FEngine->dm, FProfile.areaLab);
        LinkEngine* engine = FEngine.get();
        FEngine->poster->setCancelled([engine] { return engine->stop.load(); });
    }
    ShowLikeForm(pnForma);
    acManager->updateNow();
    doUpdateForm(AParams);
}

void AnalyzerLinkForm::doUpdateForm(StringList&)
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEquiposLab"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CodigoLab"), FEquipoLab);
        call->getDataSet(dmLocal->tbDatos, nullptr, QStringLiteral("result"), true);
    }
    TClientDataSet* eq = dmLocal->tbDatos;
    if (!eq->Active() || eq->IsEmpty()) {
        acIniciar->setExecuteHandler({});
        acConfigurar->setExecuteHandler({});
        acManager->updateNow();
        throw AppError(QStringLiteral("No se encontró registro para equipo ") +
                       (FProfile.missingName.isEmpty() ? FEquipoLab : FProfile.missingName));
    }
    IniciarCommPort(FormHelpers::fieldText(eq, QStringLiteral("Params")));
}

void AnalyzerLinkForm::IniciarCommPort(const QString& AParams)
{
    if (tcp()) {
        // Taken at the next "Iniciar"; a running server keeps its port.
        createTcpServer();
        FTcpServer->setSettings(DeviceTcpSettings::fromParams(AParams));
        // The frames over TCP are taken as they come (the socket checks the bytes).
        FLink->setCheckSums(false);
        const QString password =
            setting(AParams.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))), QStringLiteral("Password"));
        FPassword = password.isEmpty() ? QStringLiteral("KTRV") : password;
        acManager->updateNow();
        return;
    }
    if (!FComPort) {
        FComPort = makeSerialPortLink(this);
        FPortObject = new LinkPortObject(*FComPort, FSettings, this);
        if (lamps)
            lamps->watch(FComPort.get());
    }
    if (FComPort->isOpen()) {
        // A refresh while the link runs leaves the port open (its timers keep running and a
        // closed port would drop what is on the line): the settings are taken at the next start.
        FLink->setCheckSums(applyLinkParams(AParams, FSettings));
        acManager->updateNow();
        return;
    }
    FComPort->close();
    FConnected = false;
    FComPort->setReceiver([this](const QByteArray& chunk) { guarded([&] { RecibirDatosPuerto(chunk); }); });
    FLink->setCheckSums(applyLinkParams(AParams, FSettings));
    acManager->updateNow();
}

void AnalyzerLinkForm::createTcpServer()
{
    if (FTcpServer)
        return;
    // A child, so the settings editor and the tests find it by name; the form deletes it first.
    FTcpServer = std::make_unique<DeviceTcpServer>(this);
    FTcpServer->setObjectName(QStringLiteral("tcpServer"));
    FTcpServer->setReceiver([this](const QByteArray& chunk) { guarded([&] { RecibirDatosPuerto(chunk); }); });
    connect(FTcpServer.get(), &DeviceTcpServer::connected, this, [this](const QString&) {
        lineReset();
        lbEstado->setText(QStringLiteral("Conectado"));
    });
    connect(FTcpServer.get(), &DeviceTcpServer::disconnected, this, [this](const QString& peer) {
        // The frame link notes the end of the connection, as it does a failed read.
        if (FProfile.transport == LinkTransport::TcpFrames) {
            report(QStringLiteral("Conexión terminada con el equipo ") + peer);
            report(QString());
        }
        lineReset();
        lbEstado->setText(QStringLiteral("Desconectado"));
    });
    connect(FTcpServer.get(), &DeviceTcpServer::refused, this, [this](const QString& peer, const QString& reason) {
        report(QStringLiteral("Conexión rechazada de %1: %2").arg(peer, reason));
    });
    connect(FTcpServer.get(), &DeviceTcpServer::failed, this, [this](const QString& message) {
        report(message);
        report(QString());
    });
}

void AnalyzerLinkForm::lineReset()
{
    // Each connection starts idle: a half-received line or a send in flight is dropped,
    // and the lines a transmission kept to itself go with it.
    if (FProfile.transport == LinkTransport::TcpFrames && FLink->state() != astm::tsProcessing) {
        FLink->writer().clear();
        FLink->reset();
    }
    if (FRecords)
        FRecords->reset();
    if (!FProfile.views) {
        FRunLines.clear();
        FRunReplies.clear();
    }
}

void AnalyzerLinkForm::acConfigurarExecute()
{
    StringList params;
    params.addObject(QStringLiteral("Port"), tcp() ? static_cast<QObject*>(FTcpServer.get()) : FPortObject);
    params.addObject(QStringLiteral("Registro"), dmLocal->tbDatos);
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsPort"), params,
                               [this](StringList& r) { paramsEditFinish(r); });
}

void AnalyzerLinkForm::paramsEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbDatos, AResults, QStringLiteral("Equipo"), rcMod);
    IniciarCommPort(FormHelpers::fieldText(dmLocal->tbDatos, QStringLiteral("Params")));
}

// ---------------------------------------------------------------- start and stop

void AnalyzerLinkForm::acIniciarExecute()
{
    if (tcp()) {
        if (!FProfile.keepProcessing)
            mRegistro->clear();
        FLink->reset();
        lineReset();
        FTcpServer->start();
        FConnected = FTcpServer->isActive();
        FLog->write('E', QByteArray());
        FLog->write('S', QByteArray());
        if (FConnected && FProfile.keepProcessing)
            tProceso->start();
        acManager->updateNow();
        return;
    }
    mRegistro->clear();
    FLink->reset();
    if (FMllp)
        FMllp->reset();
    FLastData = naive::now();
    FComPort->open(FSettings);
    FConnected = FComPort->isOpen();
    if (FProfile.truncateLog)
        FLog->truncate();
    FLog->write('E', QByteArray());
    FLog->write('S', QByteArray());
    if (FConnected) {
        if (!FTaskRunning)
            tProceso->start();
        if (FProfile.sends)
            tEnviar->start();
        tEstadoEnviar->start();
        if (lamps)
            lamps->start();
    }
    acManager->updateNow();
}

void AnalyzerLinkForm::acDetenerExecute()
{
    if (tcp()) {
        // Lines already received are still processed by the members that keep the timer.
        FTcpServer->stop();
        FConnected = FTcpServer->isActive();
        lineReset();
        acManager->updateNow();
        return;
    }
    tProceso->stop();
    tEnviar->stop();
    tEstadoEnviar->stop();
    FLink->writer().clear();
    FComPort->close();
    FConnected = FComPort->isOpen();
    if (lamps)
        lamps->stop();
    acManager->updateNow();
}

// ---------------------------------------------------------------- the line

void AnalyzerLinkForm::RecibirDatosPuerto(const QByteArray& AChunk)
{
    if (AChunk.isEmpty())
        return;
    if (tcp()) {
        // Every byte logged before it is read, so the log shows each answer after the
        // byte that asked for it.
        for (const char c : AChunk) {
            FLog->write('E', QByteArray(1, c));
            FLastData = naive::now();
            if (FRecords)
                FRecords->receive(c);
            else
                FLink->receive(QByteArray(1, c));
        }
        return;
    }
    // A chunk that cannot be logged is not interpreted.
    FLog->write('E', AChunk);
    if (lamps)
        lamps->flashRx();
    FLastData = naive::now();
    if (FMllp) {
        // The HL7 link only listens: nothing is ever written back.
        FMllp->feed(AChunk);
        return;
    }
    FLink->receive(AChunk);
}

void AnalyzerLinkForm::RecibirRing()
{
    mLectura->appendPlainText(QStringLiteral("recibido ring ") +
                              QLocale::system().toString(naive::now(), QLocale::ShortFormat));
}

void AnalyzerLinkForm::writeTcp(const QByteArray& AText, bool ALog)
{
    if (!FTcpServer || !FTcpServer->hasDevice())
        return;
    FTcpServer->write(AText);
    if (ALog)
        FLog->write('S', AText);
}

void AnalyzerLinkForm::transmissionEnded()
{
    FLink->setState(astm::tsNeutral);
    const astm::Message m = astm::firstMessage(lines(mLectura));
    if (m.found() && ProcesarLectura(m.lines))
        removeLines(m.first, m.trailer);
    // The first complete block of the outgoing view goes out; the rest of the view is
    // dropped with it.
    QStringList salida = lines(mSalida);
    FLink->startSend(salida);
    mSalida->clear();
}

void AnalyzerLinkForm::nextRecordMessage()
{
    if (FRecords->state() != astm::RecordLink::Idle)
        return;
    for (;;) {
        QStringList pendientes = FProfile.views ? lines(mLectura) : FRunLines;
        const astm::Message b = headedMessage(pendientes);
        if (!b.found()) {
            // A transmission's own lines that make no message go with it.
            if (!FProfile.views)
                FRunLines.clear();
            return;
        }
        for (int i = b.trailer; i >= b.first; --i)
            pendientes.removeAt(i);
        if (FProfile.views)
            setLines(mLectura, pendientes);
        else
            FRunLines = pendientes;
        ProcesarLectura(b.lines);
        if (!FProfile.views) {
            // Every reply the message called for goes out in its one block, and none is
            // kept for a later transmission.
            const QStringList envio = FRunReplies;
            FRunReplies.clear();
            if (FRecords->sendBlock(envio))
                return;
            continue;
        }
        if (!mSalida)
            continue;
        QStringList salida = lines(mSalida);
        const astm::Block r = astm::firstBlock(salida);
        if (!r.complete())
            continue;
        for (int i = r.trailer; i >= r.header; --i)
            salida.removeAt(i);
        setLines(mSalida, salida);
        // The next message waits for the analyzer's answer to this reply.
        if (FRecords->sendBlock(r.lines))
            return;
    }
}

void AnalyzerLinkForm::escribirCommPort(const QByteArray& AText)
{
    if (tcp()) {
        writeTcp(AText, true);
        return;
    }
    if (!FComPort || !FComPort->isOpen())
        return;
    FComPort->write(AText);
    FLog->write('S', AText);
    if (lamps)
        lamps->flashTx();
}

void AnalyzerLinkForm::tEnviarTimer()
{
    if (!mSalida || !FProfile.sends)
        return;
    QStringList salida = lines(mSalida);
    if (!FLink->startSend(salida))
        return;
    setLines(mSalida, salida);
    if (FProfile.watchdogMode == WatchdogMode::WhileSending && !tEstadoEnviar->isActive())
        tEstadoEnviar->start();
}

void AnalyzerLinkForm::tEstadoEnviarTimer()
{
    if (FMllp) {
        // A message cut by a long silence: the rest is ignored until the next VT.
        if (FMllp->state() != 0 && FLastData.secsTo(naive::now()) > FProfile.watchdogSecs)
            FMllp->reset();
        return;
    }
    FLink->watchdog();
}

void AnalyzerLinkForm::tProcesoTimer()
{
    const QStringList lectura = lines(mLectura);
    if (FProfile.dialect == LinkDialect::Xn20) {
        // One record a tick.
        if (!lectura.isEmpty() && ProcesarLectura({lectura.first()}))
            removeLines(0, 0);
        return;
    }
    if (FProfile.wholeBlocks) {
        const astm::Message b = headedMessage(lectura);
        if (b.found() && ProcesarLectura(b.lines))
            removeLines(b.first, b.trailer);
        return;
    }
    const astm::Message m = FMllp ? astm::firstMessage(lectura, hl7::kHeaderMark) : astm::firstMessage(lectura);
    if (!m.found())
        return;
    if (FProfile.worker) {
        if (busy())
            return;
        setBusy(true);
        startTask(m.lines, m.first, m.trailer);
        return;
    }
    if (!ProcesarLectura(m.lines))
        return;
    removeLines(m.first, m.trailer);
}

void AnalyzerLinkForm::removeLines(int AFirst, int ALast)
{
    QStringList rest = lines(mLectura);
    for (int i = qMin(ALast, int(rest.size()) - 1); i >= AFirst && i >= 0; --i)
        rest.removeAt(i);
    setLines(mLectura, rest);
}

bool AnalyzerLinkForm::busy() const
{
    return FMllp ? FProcessing : FLink->state() != astm::tsNeutral;
}

void AnalyzerLinkForm::setBusy(bool ABusy)
{
    if (FMllp)
        FProcessing = ABusy;
    else
        FLink->setState(ABusy ? astm::tsProcessing : astm::tsNeutral);
}

QStringList AnalyzerLinkForm::lines(const QPlainTextEdit* AMemo) const
{
    const QString text = AMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void AnalyzerLinkForm::setLines(QPlainTextEdit* AMemo, const QStringList& ALines)
{
    AMemo->setPlainText(ALines.join(QLatin1Char('\n')));
}

void AnalyzerLinkForm::report(const QString& ALine)
{
    mRegistro->appendPlainText(ALine);
}

void AnalyzerLinkForm::reportError(const QString& AMessage, const QStringList& ALines)
{
    report(FProfile.errorPrefix + AMessage);
    for (const QString& l : ALines)
        report(l);
    report(QString());
}

// ---------------------------------------------------------------- records

RecordContext AnalyzerLinkForm::context(const std::function<void(const QString&)>& AReport,
                                        const std::function<void(const QStringList&)>& AQueue)
{
    RecordContext ctx;
    ctx.dialect = FProfile.dialect;
    ctx.analyzerName = FProfile.analyzerName;
    ctx.password = FPassword;
    ctx.report = AReport;
    ctx.queue = AQueue;
    return ctx;
}

void AnalyzerLinkForm::queueLines(const QStringList& ALines)
{
    if (!FProfile.views) {
        FRunReplies << ALines;
        return;
    }
    if (!mSalida)
        return;
    for (const QString& r : ALines)
        mSalida->appendPlainText(r);
}

bool AnalyzerLinkForm::ProcesarLectura(const QStringList& ALines)
{
    if (busy())
        return false;
    setBusy(true);
    struct Finally {
        AnalyzerLinkForm* form;
        ~Finally()
        {
            form->setBusy(false);
            if (form->dmLocal->svrCont) {
                try {
                    form->dmLocal->svrCont->CloseConexion();
                } catch (...) {
                }
            }
        }
    } finally{this};
    RecordContext ctx = context([this](const QString& l) { report(l); },
                                [this](const QStringList& l) { queueLines(l); });
    ctx.poster = FPoster.get();
    ctx.dm = dmLocal;
    try {
        readRecords(ctx, ALines);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()), ALines);
    }
    return true;
}

void AnalyzerLinkForm::startTask(const QStringList& ALines, int AFirst, int ALast)
{
    FTaskRunning = true;
    std::shared_ptr<LinkEngine> engine = FEngine;
    const QPointer<AnalyzerLinkForm> self(this);
    // Runs on the main thread, unless the form is gone or closing.
    using Post = std::function<void(std::function<void(AnalyzerLinkForm&)>)>;
    Post post = [engine, self](std::function<void(AnalyzerLinkForm&)> fn) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [engine, self, fn = std::move(fn)] {
                if (self && !engine->stop)
                    fn(*self);
            },
            Qt::QueuedConnection);
    };
    RecordContext ctx = context([post](const QString& l) { post([l](AnalyzerLinkForm& f) { f.report(l); }); },
                                [post](const QStringList& l) { post([l](AnalyzerLinkForm& f) { f.queueLines(l); }); });
    ctx.poster = engine->poster.get();
    ctx.dm = engine->dm.get();
    // The program's pool: a task still running when the program ends is waited for.
    QThreadPool::globalInstance()->start([engine, ctx, post, ALines, AFirst, ALast]() mutable {
        engine->thread = std::this_thread::get_id();
        try {
            readRecords(ctx, ALines);
        } catch (const std::exception& e) {
            const QString message = QString::fromUtf8(e.what());
            post([message, ALines](AnalyzerLinkForm& f) { f.reportError(message, ALines); });
        }
        if (TTCPClient* cn = engine->dm->svrCont) {
            try {
                cn->CloseConexion();
            } catch (...) {
            }
        }
        post([AFirst, ALast](AnalyzerLinkForm& f) { f.taskFinished(AFirst, ALast); });
        // Whatever this task held goes before it counts as ended.
        ctx = RecordContext();
        post = nullptr;
        engine.reset();
    });
}

void AnalyzerLinkForm::taskFinished(int AFirst, int ALast)
{
    removeLines(AFirst, ALast);
    setBusy(false);
    FTaskRunning = false;
    if (FConnected)
        tProceso->start();
}
