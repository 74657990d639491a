#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "health/diagnosticresults/link/AstmLink.h"
#include "health/diagnosticresults/link/AstmRecords.h"
#include "health/diagnosticresults/link/ResultPoster.h"
#include "platform/data/ClientDataSet.h"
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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

} // namespace

AnalyzerLinkForm::AnalyzerLinkForm(const LinkProfile& profile, QObject* AOwner) : TfrmBase(AOwner), FProfile(profile)
{
    setObjectName(QStringLiteral("frmDiagnosticResults") + profile.code);
    setCaption(profile.caption);
    buildComponents();
}

AnalyzerLinkForm::~AnalyzerLinkForm()
{
    if (FComPort) {
        FComPort->setReceiver({});
        FComPort->close();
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
    mLectura = memo("mLectura", true);
    pv->addWidget(mLectura, 1);
    pcInforme->addPage(pagina, QLatin1Char(' ') + FProfile.caption + QLatin1Char(' '));
    mSalida = memo("mSalida", false);
    pcInforme->addPage(mSalida, QStringLiteral(" Host -> ") + FProfile.code);
    mRegistro = memo("mRegistro", true);
    pcInforme->addPage(mRegistro, QStringLiteral(" Registro "));

    auto* pnOpciones = new QHBoxLayout;
    lbMensaje = new QLabel(pnForma);
    lbMensaje->setObjectName(QStringLiteral("lbMensaje"));
    pnOpciones->addWidget(lbMensaje, 1);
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
    acConfigurar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && !FConnected); });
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
            if (form->FConnected)
                timer->start();
        }
    } restart{this, ATimer};
    guarded(AWork);
}

int AnalyzerLinkForm::estadoPort() const
{
    return FLink ? FLink->state() : 0;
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
    astm::E1381Link::Timing timing;
    timing.watchdogSecs = FProfile.watchdogSecs;
    FLink = std::make_unique<astm::E1381Link>(this, std::move(hooks), timing);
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
        throw AppError(QStringLiteral("No se encontró registro para equipo ") + FEquipoLab);
    }
    IniciarCommPort(FormHelpers::fieldText(eq, QStringLiteral("Params")));
}

void AnalyzerLinkForm::IniciarCommPort(const QString& AParams)
{
    if (!FComPort) {
        FComPort = makeSerialPortLink(this);
        FPortObject = new LinkPortObject(*FComPort, FSettings, this);
    }
    FComPort->close();
    FConnected = false;
    FComPort->setReceiver([this](const QByteArray& chunk) { guarded([&] { RecibirDatosPuerto(chunk); }); });
    const QStringList lines = AParams.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const auto set = [&](const char* key, QString& target) {
        const QString v = setting(lines, QLatin1String(key));
        if (!v.isEmpty())
            target = v;
    };
    set("Port", FSettings.Port);
    set("BaudRate", FSettings.BaudRate);
    if (FSettings.BaudRate == QLatin1String("Custom")) {
        bool ok = false;
        const int custom = setting(lines, QStringLiteral("CustomBaudRate")).toInt(&ok);
        FSettings.CustomBaudRate = ok && custom > 0 ? custom : 9600;
    }
    set("StopBits", FSettings.StopBits);
    set("DataBits", FSettings.DataBits);
    set("Parity", FSettings.Parity);
    set("FlowControl", FSettings.FlowControl);
    // One analyzer that sends wrong sums may be taken as it comes.
    FLink->setCheckSums(setting(lines, QStringLiteral("CheckSum")).compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0);
    acManager->updateNow();
}

void AnalyzerLinkForm::acConfigurarExecute()
{
    StringList params;
    params.addObject(QStringLiteral("Port"), FPortObject);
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
    mRegistro->clear();
    FLink->reset();
    FComPort->open(FSettings);
    FConnected = FComPort->isOpen();
    FLog->write('E', QByteArray());
    FLog->write('S', QByteArray());
    if (FConnected) {
        tProceso->start();
        tEnviar->start();
        tEstadoEnviar->start();
    }
    acManager->updateNow();
}

void AnalyzerLinkForm::acDetenerExecute()
{
    tProceso->stop();
    tEnviar->stop();
    tEstadoEnviar->stop();
    FLink->writer().clear();
    FComPort->close();
    FConnected = FComPort->isOpen();
    acManager->updateNow();
}

// ---------------------------------------------------------------- the line

void AnalyzerLinkForm::RecibirDatosPuerto(const QByteArray& AChunk)
{
    if (AChunk.isEmpty())
        return;
    // A chunk that cannot be logged is not interpreted.
    FLog->write('E', AChunk);
    FLink->receive(AChunk);
}

void AnalyzerLinkForm::escribirCommPort(const QByteArray& AText)
{
    if (!FComPort || !FComPort->isOpen())
        return;
    FComPort->write(AText);
    FLog->write('S', AText);
}

void AnalyzerLinkForm::tEnviarTimer()
{
    QStringList salida = lines(mSalida);
    if (FLink->startSend(salida))
        setLines(mSalida, salida);
}

void AnalyzerLinkForm::tEstadoEnviarTimer()
{
    FLink->watchdog();
}

void AnalyzerLinkForm::tProcesoTimer()
{
    const QStringList lectura = lines(mLectura);
    const astm::Message m = astm::firstMessage(lectura);
    if (!m.found())
        return;
    if (!ProcesarLectura(m.lines))
        return;
    QStringList rest = lectura;
    for (int i = m.trailer; i >= m.first; --i)
        rest.removeAt(i);
    setLines(mLectura, rest);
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
    report(AMessage);
    for (const QString& l : ALines)
        report(l);
    report(QString());
}

// ---------------------------------------------------------------- records

bool AnalyzerLinkForm::ProcesarLectura(const QStringList& ALines)
{
    if (FLink->state() != 0)
        return false;
    FLink->setState(5);
    struct Finally {
        AnalyzerLinkForm* form;
        ~Finally()
        {
            form->FLink->setState(0);
            if (form->dmLocal->svrCont) {
                try {
                    form->dmLocal->svrCont->CloseConexion();
                } catch (...) {
                }
            }
        }
    } finally{this};
    try {
        readRecords(ALines);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()), ALines);
    }
    return true;
}

void AnalyzerLinkForm::readRecords(const QStringList& ALines)
{
    QString analizador = FProfile.analyzerName;
    astm::SampleText muestra;
    bool buscada = false;
    const auto buscar = [&](const astm::SampleText& s) {
        muestra = s;
        buscada = false;
        // A text that is not a sample number above 0 would find orders without one.
        if (!s.valid) {
            report(QStringLiteral("Muestra no válida: ") + s.text);
            return false;
        }
        FPoster->lookupSample(s.number);
        buscada = true;
        return true;
    };
    for (const QString& record : ALines) {
        const QString tipo = record.left(2);
        if (tipo == QLatin1String("H|")) {
            analizador = astm::readSender(record);
        } else if (tipo == QLatin1String("Q|")) {
            const astm::Query q = astm::readQuery(record);
            if (!buscar(q.sample))
                continue;
            const QStringList reply =
                astm::queryReply(analizador, q, *dmLocal->tbMuestra, *dmLocal->tbIngreso, naive::today().date());
            for (const QString& r : reply)
                mSalida->appendPlainText(r);
        } else if (tipo == QLatin1String("O|")) {
            buscar(astm::parseSample(astm::field(record, 3)));
        } else if (tipo == QLatin1String("R|")) {
            const astm::Result r = astm::readResult(record);
            if (!buscada)
                continue;
            TClientDataSet* ordenes = dmLocal->tbMuestra;
            const int total = ordenes->Active() ? ordenes->RecordCount() : 0;
            const QString clave = astm::variableKey(muestra, r.code);
            for (int i = 1; i <= total; ++i) {
                ordenes->SetRecNo(i);
                FPoster->loadOrder();
                if (FPoster->setValue(clave, r.value))
                    FPoster->save();
            }
        }
    }
}
