#include "framework/clientruntime/TCPClientUnt.h"

#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NumberText.h"
#include "platform/system/IniFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMetaObject>
#include <QThread>

#include <cmath>
#include <string_view>

#ifndef QUORLA_DEFAULT_SERVER_HOST
#define QUORLA_DEFAULT_SERVER_HOST "localhost"
#endif
#ifndef QUORLA_RETIRED_SERVER_HOST
#define QUORLA_RETIRED_SERVER_HOST ""
#endif

namespace {

std::mutex g_hostsLock;
QString g_defaultHost = QStringLiteral(QUORLA_DEFAULT_SERVER_HOST);
QString g_retiredHost = QStringLiteral(QUORLA_RETIRED_SERVER_HOST);

TTCPClientHooks g_defaultHooks;
std::atomic<TTCPClientHooks*> g_hooks{nullptr};

const QString kLostConnection = QStringLiteral(
    "Se ha perdido la conexión con el servidor. Verifique su conexión con el servidor de la Aplicación "
    "e Intente hacer la operación nuevamente");
const QString kUnexpectedReply = QStringLiteral("Ha ocurrido un error inesperado al conectar con el servidor.");
constexpr int kShownReplyChars = 300;

bool onMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs fn on the main thread: now when already there, else queued (never waiting).
void onMain(std::function<void()> fn)
{
    if (onMainThread()) {
        guarded(fn);
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [fn = std::move(fn)] { guarded(fn); }, Qt::QueuedConnection);
}

// A reply that is not JSON, fit to be shown: at most 300 characters, control
// characters replaced.
QString shownReply(const QByteArray& bytes)
{
    QString t = QString::fromUtf8(bytes.left(kShownReplyChars * 4)).left(kShownReplyChars);
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return t;
}

// An integral number or numeric text that fits 64 bits, read exactly from its text.
bool readInteger(const QString& text, int64_t* out)
{
    const QByteArray t = text.toUtf8();
    return NumberText::toInt64(std::string_view(t.constData(), size_t(t.size())), *out) == NumberText::Result::Ok;
}

// The nearest double to a number or numeric text (any number of digits).
bool readNumber(const QString& text, double* out)
{
    const QByteArray t = text.toUtf8();
    return NumberText::toDouble(std::string_view(t.constData(), size_t(t.size())), *out) == NumberText::Result::Ok;
}

// The slowest a file may come once its grace is over (bytes a second, on average).
constexpr int64_t kMinStreamRate = 32 * 1024;

int secondsSetting(const StringList& params, const QString& name, int def)
{
    bool ok = false;
    const int v = params.values(name).trimmed().toInt(&ok);
    return ok && v > 0 ? v : def;
}

} // namespace

// ---------------------------------------------------------------- hooks

void TTCPClientHooks::showWarning(const QString& text) { MessageService::instance().showMessage(text); }

void TTCPClientHooks::keepPainting()
{
    if (!onMainThread())
        return;
    // Only what drawing needs: widgets shown since are laid out, then pending
    // updates painted. Input, timers and queued calls wait for the call's end.
    for (const QEvent::Type t : {QEvent::PolishRequest, QEvent::LayoutRequest, QEvent::UpdateLater, QEvent::UpdateRequest})
        QCoreApplication::sendPostedEvents(nullptr, t);
}

TTCPClientHooks& TTCPClientHooks::instance()
{
    TTCPClientHooks* h = g_hooks.load();
    return h ? *h : g_defaultHooks;
}

void TTCPClientHooks::setInstance(TTCPClientHooks* hooks) { g_hooks.store(hooks); }

// ---------------------------------------------------------------- client

TTCPClient::TTCPClient(QObject* AOwner, const QString& name)
    : QObject(AOwner), FConnection(std::make_unique<BlockingSocket>()), FCommand(std::make_unique<JsonDocument>())
{
    setObjectName(name);
    FConnection->setWaitHook([] {
        if (onMainThread())
            TTCPClientHooks::instance().keepPainting();
    });
    FCloseTimer = Clock::createTimer(this, kIdleCloseMs, true);
    connect(FCloseTimer, &ClockTimer::timeout, this, [this] { guarded([this] { onIdleTimer(); }); });
    loadSettings();
}

TTCPClient::~TTCPClient()
{
    FConnection->close();
}

void TTCPClient::loadSettings()
{
    FSvrParams = IniFile(getProgramIniFile()).readSectionValues(QStringLiteral("SERVER"));
    if (FSvrParams.count() == 0) {
        FSvrParams.add(QStringLiteral("Server=") + defaultHost());
        FSvrParams.add(QStringLiteral("TCPPort=%1").arg(kDefaultPort));
        FSvrParams.add(QStringLiteral("HttpPort=80"));
    }
    // Time-outs (seconds): a stalled server must not hold a window or the
    // lookups forever. The lookups' connection waits less.
    const bool find = objectName().compare(QLatin1String("Find"), Qt::CaseInsensitive) == 0;
    setReadTimeoutSecs(find ? secondsSetting(FSvrParams, QStringLiteral("FindTimeout"), 30)
                            : secondsSetting(FSvrParams, QStringLiteral("ReadTimeout"), 300));
    m_connectTimeoutMs = secondsSetting(FSvrParams, QStringLiteral("ConnectTimeout"), 15) * 1000;
    if (const int mb = secondsSetting(FSvrParams, QStringLiteral("MaxFrameMB"), 0); mb > 0) {
        FrameLimits::setMaxMessageBytes(int64_t(mb) * 1024 * 1024);
        FrameLimits::setMaxStreamBytes(int64_t(mb) * 1024 * 1024);
    }
}

void TTCPClient::setDefaultHosts(const QString& defaultHost, const QString& retiredHost)
{
    std::lock_guard<std::mutex> g(g_hostsLock);
    g_defaultHost = defaultHost;
    g_retiredHost = retiredHost;
}

QString TTCPClient::defaultHost()
{
    std::lock_guard<std::mutex> g(g_hostsLock);
    return g_defaultHost;
}

QString TTCPClient::serverHost() const
{
    const QString server = FSvrParams.values(QStringLiteral("Server")).trimmed();
    std::lock_guard<std::mutex> g(g_hostsLock);
    if (server.isEmpty())
        return g_defaultHost;
    // Only a setting that is exactly the retired name is rewritten; a host that
    // merely contains it is someone else's.
    if (!g_retiredHost.isEmpty() && server.compare(g_retiredHost, Qt::CaseInsensitive) == 0)
        return g_defaultHost;
    return server;
}

int TTCPClient::serverPort() const
{
    bool ok = false;
    const int port = FSvrParams.values(QStringLiteral("TCPPort")).trimmed().toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : kDefaultPort;
}

void TTCPClient::inOwnThread(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

void TTCPClient::acquireCallLock()
{
    const auto me = std::this_thread::get_id();
    if (m_owner.load() == me)
        return;   // a further call inside the same PrepareMethod..CloseConexion
    m_callLock.lock();
    m_owner.store(me);
}

void TTCPClient::releaseCallLock()
{
    if (m_owner.load() != std::this_thread::get_id())
        return;
    m_owner.store(std::thread::id());
    m_callLock.unlock();
}

bool TTCPClient::idleExpired() const
{
    const int64_t since = m_idleSinceMs.load();
    return since >= 0 && Clock::instance().monotonicMs() - since >= kIdleCloseMs;
}

void TTCPClient::PrepareMethod(const QString& AMethod, const QString& AClassSvr)
{
    acquireCallLock();
    inOwnThread([this] { FCloseTimer->stop(); });
    // An idle socket older than the idle time, or one the server closed (or that
    // holds bytes nobody asked for), is not reused.
    if (FConnected && (idleExpired() || FConnection->isStale()))
        InternalClose();
    m_idleSinceMs = -1;
    m_callStarted.start();
    m_cursorShown = false;
    FMethod = AMethod;
    FClassSvr = AClassSvr;
    FStreams.clear();
    FCommand = std::make_unique<JsonDocument>();
    JsonNode cmd = FCommand->makeObject();
    cmd.addMember(QStringLiteral("cmd"), QStringLiteral("exec"));
    cmd.addMember(QStringLiteral("cls"), AClassSvr);
    cmd.addMember(QStringLiteral("mth"), AMethod);
    cmd.addMember(QStringLiteral("sid"), FSessionId);
}

void TTCPClient::AddParam(const QString& AParam, const QString& AValue)
{
    FCommand->rootNode().addMember(AParam, AValue);
}

void TTCPClient::AddParam(const QString& AParam, int64_t AValue)
{
    FCommand->rootNode().addMember(AParam, QString::number(AValue));
}

void TTCPClient::AddParam(const QString& AParam, const QDateTime& AValue)
{
    FCommand->rootNode().addMember(AParam, QString::number(naive::toUnixSeconds(AValue)));
}

void TTCPClient::AddParam(const QString& AParam, TClientDataSet* AValue)
{
    // Built apart first, so a refused field type leaves the request as it was.
    JsonDocument table = TJSONTools::DatasetToJSON(*AValue);
    FCommand->rootNode().addMember(AParam).setCopy(table.root());
}

void TTCPClient::AddParam(const QString& AParam, QIODevice* AValue)
{
    for (const QueuedStream& s : FStreams)
        if (s.name == AParam)
            throw AppError(QStringLiteral("Ya hay un archivo en cola con el nombre ") + AParam);
    QueuedStream q;
    q.name = AParam;
    q.stream = AValue;
    FStreams.push_back(std::move(q));
}

void TTCPClient::InternalOpen()
{
    InternalClose();
    FConnection->connectTo(serverHost(), quint16(serverPort()), m_connectTimeoutMs);
    FConnection->setReadTimeoutMs(m_readTimeoutMs);
    FConnected = true;
}

void TTCPClient::InternalClose()
{
    inOwnThread([this] { FCloseTimer->stop(); });
    FConnection->close();
    FArchivos = 0;
    FConnected = false;
    m_idleSinceMs = -1;
}

void TTCPClient::writeAcknowledge()
{
    if (FArchivos == 0)
        return;
    try {
        FConnection->writeAll(QByteArrayLiteral("ok\r\n"));
    } catch (const AppError&) {
        // The next call finds out whether the connection still works.
    }
    FArchivos = 0;
}

void TTCPClient::InternalReceive(bool final)
{
    waitWithCursor();
    FResults.reset();
    auto reply = std::make_unique<TJSONReply>();
    // The whole reply must arrive within the read time-out, however it trickles in.
    FConnection->setDeadlineIn(m_readTimeoutMs);
    try {
        FrameReader frame(*FConnection);
        reply->read(frame, final ? m_awaited : nullptr);
    } catch (const JsonSyntaxError&) {
        // Not a reply: what is left of it cannot be told from the next one.
        FConnection->clearDeadline();
        InternalClose();
        throw AppError(kUnexpectedReply + QLatin1Char('\r') + shownReply(reply->shownBytes()));
    } catch (...) {
        // Half a frame read: the connection is out of step.
        FConnection->clearDeadline();
        InternalClose();
        throw;
    }
    FConnection->clearDeadline();
    FResults = std::move(reply);
    throwIfFailed(*FResults);
}

void TTCPClient::throwIfFailed(TJSONReply& reply)
{
    using Kind = TJSONReplyMember::Kind;
    if (const TJSONReplyMember* e = reply.member(QStringLiteral("exception"))) {
        reply.discardTable();
        if (e->kind == Kind::String)
            throw ServerError(e->text);
        throw ServerError(QStringLiteral("(el servidor no envió el texto del error: %1)").arg(e->shown().left(kShownReplyChars)));
    }
    if (const TJSONReplyMember* w = reply.member(QStringLiteral("warning")); w && w->kind != Kind::Null) {
        const QString text = QStringLiteral("Alerta: ") + (w->kind == Kind::String ? w->text : w->shown().left(kShownReplyChars));
        onMain([text] { TTCPClientHooks::instance().showWarning(text); });
    }
    if (const TJSONReplyMember* f = reply.member(QStringLiteral("files")); f && f->kind != Kind::Null) {
        int64_t n = -1;
        bool ok = false;
        if (f->kind == Kind::Number || f->kind == Kind::String)
            ok = readInteger(f->text, &n);
        if (!ok || n < 0 || n > INT32_MAX) {
            // The server and the client would not agree on the downloads to come.
            reply.discardTable();
            InternalClose();
            throw ConversionError(QStringLiteral("La respuesta del servidor anuncia un número de archivos no válido: %1")
                                      .arg(f->shown().left(60)));
        }
        FArchivos = int(n);
    }
}

void TTCPClient::ExecuteUpdate()
{
    QElapsedTimer watch;
    watch.start();
    struct StoreTime {
        TTCPClient* c;
        QElapsedTimer& w;
        ~StoreTime() { c->FExecTime = int(w.elapsed()); }
    } storeTime{this, watch};

    writeAcknowledge();
    if (!FConnected)
        InternalOpen();
    QByteArray bytes = FCommand->toJson();
    try {
        SendBuffer(*FConnection, bytes, kCipherMode);
    } catch (const AppError& e) {
        InternalClose();
        throw ConnectionLost(kLostConnection + QStringLiteral("\rMensaje de error original: ") + e.message());
    }
    if (!FStreams.empty()) {
        struct Forget {
            std::vector<QueuedStream>& s;
            ~Forget() { s.clear(); }   // a clone's copies go with them
        } forget{FStreams};
        InternalReceive(false);
        while (const TJSONReplyMember* fle = FResults->member(QStringLiteral("fle"))) {
            const QString name = fle->shown();
            auto it = std::find_if(FStreams.begin(), FStreams.end(), [&](const QueuedStream& q) { return q.name == name; });
            if (it == FStreams.end()) {
                // The server waits for a stream we cannot send: drop the connection.
                InternalClose();
                throw AppError(QStringLiteral("Archivo ") + name + QStringLiteral(" no disponible"));
            }
            FFileName = name;
            FFileSize = it->stream->size();
            try {
                SendBuffer(*FConnection, *it->stream, [this](int64_t done, int64_t) {
                    if (FWorkProgress)
                        FWorkProgress(this, QString(), FFileSize, done);
                });
            } catch (...) {
                InternalClose();
                throw;
            }
            InternalReceive(false);
        }
    }
    InternalReceive(true);
}

void TTCPClient::runExecute(bool AExecute)
{
    if (AExecute)
        ExecuteUpdate();
}

const TJSONReplyMember* TTCPClient::resultMember(const QString& AParamId) const
{
    if (!FResults)
        return nullptr;
    return FResults->member(AParamId.isEmpty() ? QStringLiteral("result") : AParamId, true);
}

void TTCPClient::getDataSet(TClientDataSet* ATarget, TClientDataSet* ATargetFld, const QString& AParamId,
                            bool AExecute, bool ACreateTbl)
{
    if (AExecute) {
        // A large table goes into ATarget as it arrives.
        TTableTarget awaited;
        awaited.target = ATarget;
        awaited.targetFld = ATargetFld;
        awaited.name = AParamId.isEmpty() ? QStringLiteral("result") : AParamId;
        awaited.createTbl = ACreateTbl;
        m_awaited = &awaited;
        struct Forget {
            const TTableTarget*& a;
            ~Forget() { a = nullptr; }
        } forget{m_awaited};
        ExecuteUpdate();
        if (FResults && FResults->holdsTable(awaited)) {
            FResults->commitTable();
            return;
        }
    }
    const TJSONReplyMember* m = resultMember(AParamId);
    if (!m || m->kind != TJSONReplyMember::Kind::Object)
        return;
    if (m->streamed)
        throw ConversionError(QStringLiteral("La tabla \"%1\" de la respuesta ya se cargó en otro conjunto de datos; "
                                             "vuelva a consultar el servidor para leerla de nuevo.").arg(m->name));
    TJSONTools::JSONTextToDataset(m->json, ATarget, ATargetFld, ACreateTbl);
}

QString TTCPClient::getValueStr(const QString& AParamId, bool AExecute)
{
    runExecute(AExecute);
    const TJSONReplyMember* m = resultMember(AParamId);
    return m && m->kind != TJSONReplyMember::Kind::Object && m->kind != TJSONReplyMember::Kind::Array ? m->text : QString();
}

int64_t TTCPClient::getValueInt(const QString& AParamId, bool AExecute)
{
    runExecute(AExecute);
    const TJSONReplyMember* m = resultMember(AParamId);
    if (!m || m->kind == TJSONReplyMember::Kind::Null)
        return 0;
    int64_t n = 0;
    if ((m->kind == TJSONReplyMember::Kind::Number || m->kind == TJSONReplyMember::Kind::String) && readInteger(m->text, &n))
        return n;
    throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(m->shown().left(60)));
}

double TTCPClient::getValueNum(const QString& AParamId, bool AExecute)
{
    runExecute(AExecute);
    const TJSONReplyMember* m = resultMember(AParamId);
    if (!m || m->kind == TJSONReplyMember::Kind::Null)
        return 0.0;
    bool ok = false;
    double d = 0;
    if (m->kind == TJSONReplyMember::Kind::Number || m->kind == TJSONReplyMember::Kind::String)
        ok = readNumber(m->text, &d);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' no es un valor numérico válido").arg(m->shown().left(60)));
    return d;
}

Currency TTCPClient::getValueCurr(const QString& AParamId, bool AExecute)
{
    runExecute(AExecute);
    const TJSONReplyMember* m = resultMember(AParamId);
    if (!m || m->kind == TJSONReplyMember::Kind::Null)
        return Currency();
    if (m->kind == TJSONReplyMember::Kind::Number || m->kind == TJSONReplyMember::Kind::String) {
        const QByteArray t = m->text.toUtf8();
        int64_t raw = 0;
        switch (NumberText::toScaled4(std::string_view(t.constData(), size_t(t.size())), raw)) {
        case NumberText::Result::Ok: return Currency::fromRaw(raw);
        case NumberText::Result::OutOfRange:
            throw ConversionError(QStringLiteral("%1 está fuera del rango de un valor monetario").arg(m->shown().left(60)));
        case NumberText::Result::Invalid: break;
        }
    }
    throw ConversionError(QStringLiteral("'%1' no es un valor numérico válido").arg(m->shown().left(60)));
}

QDateTime TTCPClient::getValueDate(const QString& AParamId, bool AExecute)
{
    return naive::fromSerial(getValueNum(AParamId, AExecute));
}

void TTCPClient::getStream(QIODevice& AStream, const QString& AFileName, bool AExecute)
{
    runExecute(AExecute);
    // A reply that announced no files has nothing to fetch: the stream stays as it
    // is and nothing goes on the wire (the server reads frames then, not names, and
    // a name written now would put the connection out of step).
    if (FArchivos == 0)
        return;
    if (!FConnected)
        throw AppError(QStringLiteral("El servidor no ofreció archivos para descargar (") + AFileName + QLatin1Char(')'));
    if (AFileName.contains(QLatin1Char('\r')) || AFileName.contains(QLatin1Char('\n')))
        throw AppError(QStringLiteral("Nombre de archivo no válido: ") + AFileName);
    QByteArray line = AFileName.toLatin1();
    for (char& c : line)
        if (uchar(c) > 127)
            c = '?';
    line += "\r\n";
    FFileName = AFileName;
    // A file must keep coming: after a grace of the read time-out, at least
    // kMinStreamRate bytes a second on average since the request. A slow line gets the
    // time the file's size needs, while a trickle (or a size announced far beyond what
    // is sent) ends with the stalled reply's error instead of holding the call for hours.
    struct ClearDeadline {
        BlockingSocket& s;
        ~ClearDeadline() { s.clearDeadline(); }
    } clearDeadline{*FConnection};
    FConnection->setPace(m_readTimeoutMs, kMinStreamRate);
    try {
        FConnection->writeAll(line);
        waitWithCursor();
        ReceiveBuffer(*FConnection, AStream, [&](int64_t done, int64_t total) {
            FFileSize = total;
            if (FWorkProgress)
                FWorkProgress(this, QString(), total, done);
        });
    } catch (const FileError&) {
        throw;   // the transfer was read whole; only the local file failed
    } catch (...) {
        InternalClose();
        throw;
    }
}

void TTCPClient::CloseConexion(bool AInmediate)
{
    writeAcknowledge();
    m_cursorShown = false;
    onMain([] { TTCPClientHooks::instance().restoreCursor(); });
    if (AInmediate) {
        InternalClose();
    } else if (FConnected) {
        m_idleSinceMs = Clock::instance().monotonicMs();
        inOwnThread([this] { FCloseTimer->start(); });
    }
    releaseCallLock();
}

void TTCPClient::onIdleTimer()
{
    // A call in progress (on any thread) restarts the timer when it ends.
    if (m_owner.load() != std::thread::id() || !m_callLock.try_lock())
        return;
    std::lock_guard<std::mutex> g(m_callLock, std::adopt_lock);
    const int64_t since = m_idleSinceMs.load();
    if (!FConnected || since < 0)
        return;
    const int64_t left = kIdleCloseMs - (Clock::instance().monotonicMs() - since);
    if (left > 0) {
        FCloseTimer->start(int(left));
        return;
    }
    InternalClose();
}

void TTCPClient::waitWithCursor()
{
    if (FCursor == Qt::ArrowCursor || m_cursorShown || !m_callStarted.isValid())
        return;
    const int64_t left = kCursorDelayMs - m_callStarted.elapsed();
    if (left > 0 && FConnection->waitReadable(int(left)))
        return;   // the answer is arriving: no cursor for a short call
    m_cursorShown = true;
    onMain([shape = FCursor] { TTCPClientHooks::instance().showBusyCursor(shape); });
}

void TTCPClient::Clone(TTCPClient& ASvrConn)
{
    FIsClone = true;
    FSvrParams = ASvrConn.FSvrParams;   // the same server as the source
    m_readTimeoutMs = ASvrConn.m_readTimeoutMs;
    PrepareMethod(ASvrConn.FMethod, ASvrConn.FClassSvr);
    *FCommand = ASvrConn.FCommand->clone();
    for (const QueuedStream& s : ASvrConn.FStreams) {
        const qint64 pos = s.stream->pos();
        const qint64 size = s.stream->size();
        QByteArray data = s.stream->read(size);
        s.stream->seek(pos);
        if (data.size() != size)
            throw FileError(QStringLiteral("Error de lectura del archivo ") + s.name);
        auto copy = std::make_unique<QBuffer>();
        copy->setData(data);
        copy->open(QIODevice::ReadOnly);
        QueuedStream q;
        q.name = s.name;
        q.stream = copy.get();
        q.owned = std::move(copy);
        FStreams.push_back(std::move(q));
    }
}

void TTCPClient::Abort() { FConnection->shutdown(); }
