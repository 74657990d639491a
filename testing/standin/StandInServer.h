#pragma once
// The stand-in application server: listens on 127.0.0.1, speaks the wire byte
// for byte (frames with or without key header, uploads asked by name, downloads
// by name with the "ok" acknowledgement), answers each "Class.method" from what
// the test scripted, and records every request so a test can assert what the
// client sent. Calls that need a session are refused when "sid" is empty or
// unknown, so a lost session id fails loudly.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class BlockingListener;

// A reply held back until the test opens the gate: what a slow server does, without
// guessing how long the client needs to get where the test looks.
class StandInGate {
public:
    void open();
    bool isOpen() const;
    int waiting() const { return m_waiting.load(); }   // replies held right now

private:
    friend class StandInServer;
    std::atomic<bool> m_open{false};
    std::atomic<int> m_waiting{0};
};

class BlockingSocket;
class TTCPClient;

struct StandInRequest {
    int connectionId = 0;        // 1 for the first accepted connection, and so on
    QString cls, mth, sid;
    // Parameters in the order sent, repeated names kept. Strings as their text,
    // anything else as its compact JSON (a table object, a number...).
    QList<QPair<QString, QString>> params;
    QByteArray json;             // the request text as received (deciphered)
    bool enciphered = false;
    QList<QPair<QString, QByteArray>> uploads;   // streams received, in order asked
    QStringList downloads;       // file names the client fetched
    bool acknowledged = false;   // the "ok" line after a reply with files arrived

    QString classMethod() const { return cls + QLatin1Char('.') + mth; }
    QString param(const QString& name) const;   // first of that name; "" when absent
    bool hasParam(const QString& name) const;
    QStringList paramNames() const;
    QStringList paramLines() const;              // "Name=Value", in the order sent
};

struct StandInReply {
    enum class Fault {
        None,
        CloseBeforeReply,   // read the request, then close without answering
        CloseAfterReply,    // answer, then close
        PartialFrame,       // send the length and half the payload, then close
        Stall,              // never answer (until the client gives up or the server stops)
        Drip,               // send the reply's frame one byte every dripMs, for ever if need be
        RawBytes,           // write `raw` as it is, with no frame around it, then keep still
    };

    QByteArray json = "{}";          // the final reply object (compact or not)
    QByteArray raw;                  // when set, sent as the payload instead of json (non-JSON replies)
    QStringList askUploads;          // names asked with {"fle":name} before the final reply
    QByteArray afterUploads = "{}";  // the reply that ends the upload exchange
    QMap<QString, QByteArray> files; // downloadable by name after this reply
    int delayMs = 0;
    std::shared_ptr<StandInGate> gate;   // when set, the reply waits (after delayMs) until it opens
    int dripMs = 200;                // Drip: the pause between two bytes
    // Downloads after this reply: when 0 or more, each file's frame goes that many bytes
    // at once, then one byte every dripMs (a trickle behind a large announced size).
    int fileDripAfter = -1;
    Fault fault = Fault::None;
    bool plain = false;              // send this reply without key header

    static StandInReply value(const QString& result);
    static StandInReply object(const QByteArray& json);
    static StandInReply exception(const QString& text);
};

// A condition on one parameter of a request: its value as recorded (strings as their
// text, anything else as compact JSON) equal to `value`, or, for a pattern, matched
// whole by the regular expression `value`.
struct StandInMatch {
    QString name;
    QString value;
    bool regex = false;

    static StandInMatch pattern(const QString& name, const QString& expression) { return {name, expression, true}; }
    bool matches(const StandInRequest& request) const;
    bool operator==(const StandInMatch& o) const = default;
};
using StandInMatches = QList<StandInMatch>;

struct StandInReplyBook;

class StandInServer {
public:
    StandInServer();
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    void start(quint16 port = 0);   // 0: any free port
    void stop();
    quint16 port() const { return m_port; }
    static QString host() { return QStringLiteral("127.0.0.1"); }

    // Scripting. on() sets the reply of "Class.method" (for requests matching the
    // parameter conditions, when given), replacing what was scripted for that method
    // and match; queue() adds one behind it. Each call takes the next queued reply;
    // the last one is kept for every later call. The most specific matching reply
    // answers (see StandInReplyBook); unscripted methods answer with an exception
    // naming the method.
    //   server.on("THospital.getSala", {{"SedeId", "7"}}, siete);
    //   server.on("THospital.getSala", otras);
    //   server.on("THospital.getPacientes", {StandInMatch::pattern("Nombre", "ANA.*")}, anas);
    void on(const QString& classMethod, const StandInReply& reply) { on(classMethod, StandInMatches(), reply); }
    void on(const QString& classMethod, const QByteArray& json) { on(classMethod, StandInReply::object(json)); }
    void on(const QString& classMethod, const StandInMatches& match, const StandInReply& reply);
    void on(const QString& classMethod, const StandInMatches& match, const QByteArray& json)
    {
        on(classMethod, match, StandInReply::object(json));
    }
    void queue(const QString& classMethod, const StandInReply& reply) { queue(classMethod, StandInMatches(), reply); }
    void queue(const QString& classMethod, const QByteArray& json) { queue(classMethod, StandInReply::object(json)); }
    void queue(const QString& classMethod, const StandInMatches& match, const StandInReply& reply);
    void clearReplies();
    // Replies from a folder of "<Class.method>.json" files, and of every folder below
    // it; "<Class.method>@Name=Value.json" (several "@" parts allowed) answers only
    // requests with those parameter values. Files under a "files" folder are
    // downloadable after any reply announcing files; those under "files/<Class.method>/"
    // after that method's replies only, before a file of the same name right under "files".
    // A reply's member "@askUploads" (a list of names) asks those uploaded streams first.
    void loadFixtures(const QString& folder);

    void setPlainReplies(bool on) { m_plainReplies = on; }
    // Whether requests are kept for requests() and the like (on by default). A long
    // benchmark turns it off, so that the stand-in's memory does not grow with its calls.
    void setRecording(bool on) { m_recording = on; }
    void setStrictEnciphered(bool on) { m_strictEnciphered = on; }
    // Sessions: ids returned in a "SessionId" column of any reply are learnt;
    // addSession adds one by hand. setRequireSession(false) accepts any sid.
    void addSession(const QString& sid);
    void setRequireSession(bool on) { m_requireSession = on; }
    void addPreLoginMethod(const QString& classMethod);
    // Refuse parameters not in the list for that method.
    void setKnownParams(const QString& classMethod, const QStringList& names);

    // Points a client at this server and gives it a session the server knows.
    void signIn(TTCPClient& client, const QString& sessionId);
    // Writes this server's address into the SERVER section of a program ini file.
    void writeIni(const QString& iniFile) const;

    // What happened.
    QList<StandInRequest> requests() const;
    QList<StandInRequest> requests(const QString& classMethod) const;
    StandInRequest lastRequest() const;
    int requestCount() const;
    int connectionCount() const { return m_connections.load(); }
    int openConnections() const { return m_open.load(); }
    // Protocol faults the server saw (a plain request under strict mode, a bad frame...).
    QStringList problems() const;
    // Waits (up to timeoutMs) for a condition that the server's threads make true.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) const;

private:
    struct Connection;
    void acceptLoop();
    void serve(std::shared_ptr<Connection> c);
    StandInReply takeReply(const StandInRequest& request);
    void loadFixtureFile(const QString& path);
    void learnSessions(const QByteArray& json);
    bool sessionOk(const StandInRequest& r) const;
    QString unknownParam(const StandInRequest& r) const;
    void record(int index, const std::function<void(StandInRequest&)>& change);
    void problem(const QString& text);
    bool sleepUnlessStopped(int ms);
    // Writes the first `head` bytes at once, then one byte every dripMs; false once the
    // server is stopping.
    bool drip(BlockingSocket& s, const QByteArray& bytes, qsizetype head, int dripMs);
    bool waitGateUnlessStopped(StandInGate& gate);
    // Drip and RawBytes: what a broken or hostile server sends. False: the
    // connection is done with.
    bool sendHostile(BlockingSocket& s, const StandInReply& reply);

    std::unique_ptr<BlockingListener> m_listener;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};
    quint16 m_port = 0;

    mutable std::mutex m_lock;
    std::unique_ptr<StandInReplyBook> m_replies;
    QMap<QString, QByteArray> m_fixtureFiles;
    std::set<QString> m_sessions;
    QStringList m_preLogin;
    QMap<QString, QStringList> m_knownParams;
    QList<StandInRequest> m_requests;
    QStringList m_problems;
    std::vector<std::shared_ptr<Connection>> m_live;

    std::atomic<bool> m_recording{true};
    std::atomic<bool> m_plainReplies{false};
    std::atomic<bool> m_strictEnciphered{false};
    std::atomic<bool> m_requireSession{true};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_open{0};
};
