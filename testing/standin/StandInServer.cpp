#include "testing/standin/StandInServer.h"
#include "testing/standin/StandInReplies.h"

#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <chrono>

namespace {

// The bytes a frame goes out as, for the faults that send it a piece at a time.
template <class... Args>
QByteArray frameBytes(Args&&... args)
{
    struct Collect : ByteChannel {
        QByteArray bytes;
        void writeAll(const char* d, int64_t n) override { bytes.append(d, qsizetype(n)); }
        void readExact(char*, int64_t) override {}
    } frame;
    SendBuffer(frame, std::forward<Args>(args)...);
    return frame.bytes;
}

} // namespace

struct StandInServer::Connection {
    int id = 0;
    std::unique_ptr<BlockingSocket> socket;
    std::thread thread;
    std::atomic<bool> done{false};
};

// ---------------------------------------------------------------- request/reply

QString StandInRequest::param(const QString& name) const
{
    for (const auto& p : params)
        if (p.first == name)
            return p.second;
    return QString();
}

bool StandInRequest::hasParam(const QString& name) const
{
    for (const auto& p : params)
        if (p.first == name)
            return true;
    return false;
}

QStringList StandInRequest::paramNames() const
{
    QStringList n;
    for (const auto& p : params)
        n << p.first;
    return n;
}

QStringList StandInRequest::paramLines() const
{
    QStringList lines;
    for (const auto& p : params)
        lines << p.first + QLatin1Char('=') + p.second;
    return lines;
}

StandInReply StandInReply::value(const QString& result)
{
    JsonDocument d;
    d.makeObject().addMember(QStringLiteral("result"), result);
    return object(d.toJson());
}

StandInReply StandInReply::object(const QByteArray& json)
{
    StandInReply r;
    r.json = json;
    return r;
}

StandInReply StandInReply::exception(const QString& text)
{
    JsonDocument d;
    d.makeObject().addMember(QStringLiteral("exception"), text);
    return object(d.toJson());
}

// ---------------------------------------------------------------- server

StandInServer::StandInServer() : m_replies(std::make_unique<StandInReplyBook>())
{
    m_preLogin = QStringList{
        "TConsole.getPlanEmpresas4", "TConsole.getVersionEmpresa", "TConsole.AplicarActualizacionEmpresa",
        "TConsole.logIn4", "TConsole.logIn", "TConsole.RecordarClave", "TConsole.VerificarUsuario",
        "TConsole.getSessions", "TConsole.Logout", "TConsole.CambiarPalabraClave"};
}

StandInServer::~StandInServer() { stop(); }

void StandInServer::start(quint16 port)
{
    m_listener = std::make_unique<BlockingListener>();
    m_listener->listen(host(), port);
    m_port = m_listener->port();
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

void StandInServer::stop()
{
    if (!m_listener)
        return;
    m_stopping = true;
    m_listener->stop();
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    std::vector<std::shared_ptr<Connection>> live;
    {
        std::lock_guard<std::mutex> g(m_lock);
        live.swap(m_live);
    }
    for (auto& c : live)
        c->socket->shutdown();
    for (auto& c : live)
        if (c->thread.joinable())
            c->thread.join();
    m_listener.reset();
}

void StandInServer::acceptLoop()
{
    while (!m_stopping) {
        std::unique_ptr<BlockingSocket> s = m_listener->accept(0);
        if (!s)
            continue;
        auto c = std::make_shared<Connection>();
        c->id = ++m_connections;
        c->socket = std::move(s);
        ++m_open;
        std::lock_guard<std::mutex> g(m_lock);
        // Forget connections that ended, so a long session does not pile threads.
        for (auto it = m_live.begin(); it != m_live.end();) {
            if ((*it)->done) {
                if ((*it)->thread.joinable())
                    (*it)->thread.join();
                it = m_live.erase(it);
            } else {
                ++it;
            }
        }
        m_live.push_back(c);
        c->thread = std::thread([this, c] { serve(c); });
    }
}

void StandInServer::on(const QString& classMethod, const StandInMatches& match, const StandInReply& reply)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replies->set(classMethod, match, reply);
}

void StandInServer::queue(const QString& classMethod, const StandInMatches& match, const StandInReply& reply)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replies->queue(classMethod, match, reply);
}

void StandInServer::clearReplies()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_replies->clear();
}

void StandInServer::loadFixtures(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        throw FileError(QStringLiteral("No existe la carpeta de respuestas ") + folder);
    // Every folder below, in a fixed order; "files" folders hold downloads.
    QStringList replies;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString relative = QDir(folder).relativeFilePath(fi.filePath());
        const QStringList dirs = QFileInfo(relative).path().split(QLatin1Char('/'));
        if (const qsizetype at = dirs.indexOf(QStringLiteral("files")); at >= 0) {
            QFile f(fi.filePath());
            if (!f.open(QIODevice::ReadOnly))
                throw FileError(QStringLiteral("No se pudo leer ") + fi.filePath());
            // "files/<Class.method>/<name>": downloadable after that method's replies only.
            const QString key = at + 1 < dirs.size() ? dirs.value(at + 1) + QLatin1Char('/') + fi.fileName()
                                                     : fi.fileName();
            std::lock_guard<std::mutex> g(m_lock);
            m_fixtureFiles.insert(key, f.readAll());
        } else if (fi.suffix() == QLatin1String("json")) {
            replies << fi.filePath();
        }
    }
    replies.sort();
    for (const QString& path : replies)
        loadFixtureFile(path);
}

void StandInServer::loadFixtureFile(const QString& path)
{
    const QFileInfo fi(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se pudo leer ") + path);
    // Stored pretty-printed; sent compact. A broken fixture is reported now.
    JsonDocument d;
    QString err;
    if (!d.parse(f.readAll(), &err))
        throw ConversionError(fi.fileName() + QStringLiteral(": ") + err);
    StandInMatches match;
    const QString classMethod = StandInReplyBook::parseFixtureName(fi.completeBaseName(), match);
    // The stand-in's own members (never sent): "@askUploads", the streams a call uploads,
    // asked by name before the reply; "@match", conditions a file name cannot hold, each
    // parameter's whole value against a regular expression (a dataset parameter is its
    // JSON text), e.g. {"Params": ".*\"AP\".*"}.
    const JsonValue root = d.root();
    const JsonValue uploads = root.isObject() ? root.member(QStringLiteral("@askUploads")) : JsonValue();
    const JsonValue patterns = root.isObject() ? root.member(QStringLiteral("@match")) : JsonValue();
    // The downloads a reply announces come first from its own folder's
    // "files/<Class.method>/": modules that answer one method with different files
    // keep them apart when their folders are loaded together.
    const auto withOwnFiles = [&](StandInReply reply) {
        QDirIterator own(fi.absolutePath() + QStringLiteral("/files/") + classMethod, QDir::Files);
        while (own.hasNext()) {
            QFile file(own.next());
            if (!file.open(QIODevice::ReadOnly))
                throw FileError(QStringLiteral("No se pudo leer ") + file.fileName());
            reply.files.insert(own.fileName(), file.readAll());
        }
        return reply;
    };
    if (!uploads.isValid() && !patterns.isValid()) {
        on(classMethod, match, withOwnFiles(StandInReply::object(d.toJson())));
        return;
    }
    if (patterns.isValid()) {
        if (!patterns.isObject())
            throw ConversionError(fi.fileName() + QStringLiteral(": \"@match\" debe ser un objeto Nombre: expresión"));
        for (int i = 0; i < patterns.memberCount(); ++i)
            match.append({patterns.memberName(i), patterns.memberValue(i).toString(), true});
    }
    JsonDocument sent;
    JsonNode object = sent.makeObject();
    for (int i = 0; i < root.memberCount(); ++i)
        if (!root.memberName(i).startsWith(QLatin1Char('@')))
            object.addMember(root.memberName(i)).setCopy(root.memberValue(i));
    StandInReply reply = StandInReply::object(sent.toJson());
    for (int i = 0; uploads.isValid() && i < uploads.size(); ++i)
        reply.askUploads << uploads.at(i).toString();
    on(classMethod, match, withOwnFiles(reply));
}

void StandInServer::addSession(const QString& sid)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_sessions.insert(sid);
}

void StandInServer::addPreLoginMethod(const QString& classMethod)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_preLogin << classMethod;
}

void StandInServer::setKnownParams(const QString& classMethod, const QStringList& names)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_knownParams[classMethod] = names;
}

QList<StandInRequest> StandInServer::requests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

QList<StandInRequest> StandInServer::requests(const QString& classMethod) const
{
    std::lock_guard<std::mutex> g(m_lock);
    QList<StandInRequest> out;
    for (const StandInRequest& r : m_requests)
        if (r.classMethod() == classMethod)
            out.append(r);
    return out;
}

void StandInServer::signIn(TTCPClient& client, const QString& sessionId)
{
    client.svrParams().setValue(QStringLiteral("Server"), host());
    client.svrParams().setValue(QStringLiteral("TCPPort"), QString::number(m_port));
    client.setSessionId(sessionId);
    addSession(sessionId);
}

void StandInServer::writeIni(const QString& iniFile) const
{
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("Server"), host(), iniFile);
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), QString::number(m_port), iniFile);
}

StandInRequest StandInServer::lastRequest() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests.isEmpty() ? StandInRequest() : m_requests.last();
}

int StandInServer::requestCount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return int(m_requests.size());
}

QStringList StandInServer::problems() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_problems;
}

bool StandInServer::waitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void StandInServer::problem(const QString& text)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_problems << text;
}

void StandInServer::record(int index, const std::function<void(StandInRequest&)>& change)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (index >= 0 && index < m_requests.size())
        change(m_requests[index]);
}

bool StandInServer::drip(BlockingSocket& s, const QByteArray& bytes, qsizetype head, int dripMs)
{
    head = std::min(head, bytes.size());
    s.writeAll(bytes.constData(), head);
    for (qsizetype i = head; i < bytes.size(); ++i) {
        s.writeAll(bytes.constData() + i, 1);
        if (!sleepUnlessStopped(std::max(1, dripMs)))
            return false;
    }
    return true;
}

bool StandInServer::sleepUnlessStopped(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (m_stopping)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !m_stopping;
}

bool StandInServer::sendHostile(BlockingSocket& s, const StandInReply& reply)
{
    if (reply.fault == StandInReply::Fault::RawBytes) {
        s.writeAll(reply.raw);
        // The client cannot make sense of it: wait until it gives up.
        while (!m_stopping && !s.waitReadable(50)) {
        }
        return false;
    }
    // Drip: the whole frame, a byte at a time.
    QByteArray payload = reply.raw.isEmpty() ? reply.json : reply.raw;
    return drip(s, frameBytes(payload, (reply.plain || m_plainReplies) ? QString() : kCipherMode), 0, reply.dripMs);
}

void StandInGate::open()
{
    m_open = true;
}

bool StandInGate::isOpen() const
{
    return m_open.load();
}

bool StandInServer::waitGateUnlessStopped(StandInGate& gate)
{
    ++gate.m_waiting;
    while (!gate.m_open && !m_stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --gate.m_waiting;
    return !m_stopping;
}

StandInReply StandInServer::takeReply(const StandInRequest& request)
{
    std::lock_guard<std::mutex> g(m_lock);
    QString missing;
    if (std::optional<StandInReply> r = m_replies->take(request, missing))
        return *r;
    return StandInReply::exception(missing);
}

void StandInServer::learnSessions(const QByteArray& json)
{
    // Only a reply naming the column is read whole: a long table otherwise costs the
    // stand-in more than it costs the client, and the client's figures would show it.
    if (!QLatin1StringView(json).contains(QLatin1StringView("sessionid"), Qt::CaseInsensitive))
        return;
    JsonDocument d;
    if (!d.parse(json))
        return;
    const JsonValue root = d.root();
    for (int m = 0; m < root.memberCount(); ++m) {
        const JsonValue t = root.memberValue(m);
        const JsonValue cols = t.member(QStringLiteral("table"));
        const JsonValue rows = t.member(QStringLiteral("data"));
        for (int c = 0; c < cols.size(); ++c) {
            if (cols.at(c).at(0).toString().compare(QLatin1String("SessionId"), Qt::CaseInsensitive) != 0)
                continue;
            std::lock_guard<std::mutex> g(m_lock);
            for (int r = 0; r < rows.size(); ++r)
                if (!rows.at(r).at(c).toString().isEmpty())
                    m_sessions.insert(rows.at(r).at(c).toString());
        }
    }
}

bool StandInServer::sessionOk(const StandInRequest& r) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_requireSession || m_preLogin.contains(r.classMethod()))
        return true;
    return !r.sid.isEmpty() && m_sessions.count(r.sid) > 0;
}

QString StandInServer::unknownParam(const StandInRequest& r) const
{
    std::lock_guard<std::mutex> g(m_lock);
    const auto it = m_knownParams.find(r.classMethod());
    if (it == m_knownParams.end())
        return QString();
    for (const auto& p : r.params)
        if (!it->contains(p.first))
            return p.first;
    return QString();
}

void StandInServer::serve(std::shared_ptr<Connection> c)
{
    BlockingSocket& s = *c->socket;
    auto sendJson = [&](const QByteArray& json, bool plain) {
        QByteArray bytes = json;
        SendBuffer(s, bytes, (plain || m_plainReplies) ? QString() : kCipherMode);
    };
    try {
        while (!m_stopping) {
            QByteArray payload;
            QString mode;
            ReceiveBuffer(s, payload, mode);

            StandInRequest req;
            req.connectionId = c->id;
            req.json = payload;
            req.enciphered = !mode.isEmpty();
            JsonDocument doc;
            QString err;
            if (!doc.parse(payload, &err) || !doc.root().isObject()) {
                problem(QStringLiteral("Solicitud que no es un objeto JSON: ") + err);
                sendJson(StandInReply::exception(QStringLiteral("Solicitud no válida")).json, false);
                continue;
            }
            const JsonValue root = doc.root();
            for (int i = 0; i < root.memberCount(); ++i) {
                const QString name = root.memberName(i);
                const JsonValue v = root.memberValue(i);
                if (i < 4 && (name == "cmd" || name == "cls" || name == "mth" || name == "sid")) {
                    if (name == "cls")
                        req.cls = v.toString();
                    else if (name == "mth")
                        req.mth = v.toString();
                    else if (name == "sid")
                        req.sid = v.toString();
                    continue;
                }
                req.params.append({name, v.isString() ? v.toString() : QString::fromUtf8(v.toJson())});
            }
            int index = -1;   // not kept: nothing to record later
            if (m_recording) {
                std::lock_guard<std::mutex> g(m_lock);
                m_requests.append(req);
                index = int(m_requests.size()) - 1;
            }
            if (m_strictEnciphered && !req.enciphered) {
                problem(QStringLiteral("Solicitud sin cifrar: ") + req.classMethod());
                sendJson(StandInReply::exception(QStringLiteral("Solicitud sin cifrar")).json, false);
                continue;
            }
            if (root.memberCount() < 4 || root.memberName(0) != "cmd" || root.memberName(1) != "cls"
                || root.memberName(2) != "mth" || root.memberName(3) != "sid") {
                problem(QStringLiteral("Encabezado de solicitud fuera de orden: ") + QString::fromUtf8(payload.left(80)));
            }
            if (!sessionOk(req)) {
                sendJson(StandInReply::exception(QStringLiteral("Sesión no válida")).json, false);
                continue;
            }
            if (const QString bad = unknownParam(req); !bad.isEmpty()) {
                sendJson(StandInReply::exception(QStringLiteral("Parámetro desconocido: ") + bad).json, false);
                continue;
            }

            const StandInReply reply = takeReply(req);
            if (reply.delayMs > 0 && !sleepUnlessStopped(reply.delayMs))
                break;
            if (reply.gate && !waitGateUnlessStopped(*reply.gate))
                break;
            if (reply.fault == StandInReply::Fault::CloseBeforeReply)
                break;
            if (reply.fault == StandInReply::Fault::Stall) {
                while (!m_stopping && !s.waitReadable(50)) {
                }
                break;
            }
            if (reply.fault == StandInReply::Fault::Drip || reply.fault == StandInReply::Fault::RawBytes) {
                if (!sendHostile(s, reply))
                    break;
                continue;
            }

            // Uploads: ask each stream by name, then the reply that ends the exchange.
            bool ended = false;
            for (const QString& name : reply.askUploads) {
                JsonDocument ask;
                ask.makeObject().addMember(QStringLiteral("fle"), name);
                sendJson(ask.toJson(), reply.plain);
                QByteArray data;
                QBuffer buf(&data);
                buf.open(QIODevice::WriteOnly);
                ReceiveBuffer(s, buf);
                record(index, [&](StandInRequest& r) { r.uploads.append({name, data}); });
            }
            if (!reply.askUploads.isEmpty()) {
                sendJson(reply.afterUploads, reply.plain);
                JsonDocument a;
                ended = a.parse(reply.afterUploads) && a.root().has(QStringLiteral("exception"));
            }
            if (ended)
                continue;

            if (!reply.raw.isEmpty()) {
                QByteArray raw = reply.raw;
                SendBuffer(s, raw, (reply.plain || m_plainReplies) ? QString() : kCipherMode);
                continue;
            }
            if (reply.fault == StandInReply::Fault::PartialFrame) {
                QByteArray head = int32BigEndian(int32_t(reply.json.size()));
                s.writeAll(head);
                s.writeAll(reply.json.left(reply.json.size() / 2));
                break;
            }
            learnSessions(reply.json);
            sendJson(reply.json, reply.plain);
            if (reply.fault == StandInReply::Fault::CloseAfterReply)
                break;

            // Downloads: after a reply announcing files, lines until "ok".
            JsonDocument r;
            if (reply.json.contains("\"files\"") && r.parse(reply.json) && r.root().member(QStringLiteral("files")).toInt64() > 0
                && !r.root().has(QStringLiteral("exception"))) {
                for (;;) {
                    const QByteArray line = s.readLine();
                    if (line == "ok") {
                        record(index, [](StandInRequest& q) { q.acknowledged = true; });
                        break;
                    }
                    const QString name = QString::fromLatin1(line);
                    record(index, [&](StandInRequest& q) { q.downloads << name; });
                    QByteArray data = reply.files.value(name);
                    if (!reply.files.contains(name)) {
                        std::lock_guard<std::mutex> g(m_lock);
                        const QString own = req.classMethod() + QLatin1Char('/') + name;
                        // The method's own file first; unknown names give an empty file.
                        data = m_fixtureFiles.contains(own) ? m_fixtureFiles.value(own) : m_fixtureFiles.value(name);
                    }
                    QBuffer buf(&data);
                    buf.open(QIODevice::ReadOnly);
                    if (reply.fileDripAfter < 0) {
                        SendBuffer(s, buf);
                        continue;
                    }
                    if (!drip(s, frameBytes(buf), reply.fileDripAfter, reply.dripMs))
                        break;
                }
            }
        }
    } catch (const ConnectionLost&) {
        // The client closed or dropped the connection: normal end.
    } catch (const AppError& e) {
        problem(e.message());
    }
    c->socket->close();
    --m_open;
    c->done = true;
}
