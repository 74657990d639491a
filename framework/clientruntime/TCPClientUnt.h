#pragma once
// TTCPClient: one connection to the application server plus the call being
// built on it. A call is PrepareMethod, AddParam..., one execution
// (ExecuteUpdate or a reader with its execute flag set), readers by name, and
// CloseConexion in a scope guard. Between PrepareMethod and CloseConexion the
// client is locked to the calling thread, so two calls on one connection (the
// lookups' shared one) never interleave; TTCPClientCall does both ends.
#include "platform/rtl/StringList.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class BlockingSocket;
class Currency;
class JsonDocument;
class TJSONReply;
struct TTableTarget;
class QIODevice;
class ClockTimer;
class TClientDataSet;

// Progress of a file transfer: total bytes and bytes moved so far.
using TWorkProgress = std::function<void(QObject* ASender, const QString& AFileName, int64_t AMaximo, int64_t AProgreso)>;

// What the user interface does for the client: the busy cursor and reply
// warnings. The client always calls these on the main thread (queued from a
// worker, never waiting). The default shows warnings through the message
// service and leaves the cursor alone; the form layer installs its own.
class TTCPClientHooks {
public:
    virtual ~TTCPClientHooks() = default;
    // A call has waited 50 ms for the server.
    virtual void showBusyCursor(Qt::CursorShape shape) {}
    // Called at every CloseConexion, whether the busy cursor was shown or not.
    virtual void restoreCursor() {}
    virtual void showWarning(const QString& text);
    // While a call on the main thread waits for the server, about every 100 ms:
    // the default delivers pending layout and repaints (no input, no timers, no
    // queued calls), so the window never looks dead.
    virtual void keepPainting();

    static TTCPClientHooks& instance();
    static void setInstance(TTCPClientHooks* hooks);   // nullptr restores the default; not owned
};

struct TJSONReplyMember;

class TTCPClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 11221;
    static constexpr int kIdleCloseMs = 20000;
    static constexpr int kCursorDelayMs = 50;

    // Loads the "SERVER" settings of the program's ini file. The name "Find"
    // (the lookups' connection) gets the shorter read time-out.
    explicit TTCPClient(QObject* AOwner = nullptr, const QString& name = QString());
    ~TTCPClient() override;

    void PrepareMethod(const QString& AMethod, const QString& AClassSvr);
    void AddParam(const QString& AParam, const QString& AValue);
    void AddParam(const QString& AParam, const char* AValue) { AddParam(AParam, QString::fromUtf8(AValue)); }
    void AddParam(const QString& AParam, int64_t AValue);
    void AddParam(const QString& AParam, int AValue) { AddParam(AParam, int64_t(AValue)); }
    void AddParam(const QString& AParam, const QDateTime& AValue);
    void AddParam(const QString& AParam, TClientDataSet* AValue);
    // The stream stays the caller's; it is sent from its first byte when asked.
    void AddParam(const QString& AParam, QIODevice* AValue);

    void ExecuteUpdate();

    // Readers take the reply member AParamId ("result" when empty); with
    // AExecute they run the prepared call first.
    void getDataSet(TClientDataSet* ATarget, TClientDataSet* ATargetFld = nullptr,
                    const QString& AParamId = QString(), bool AExecute = true, bool ACreateTbl = true);
    QString getValueStr(const QString& AParamId = QString(), bool AExecute = true);
    int64_t getValueInt(const QString& AParamId = QString(), bool AExecute = true);
    double getValueNum(const QString& AParamId = QString(), bool AExecute = true);
    // The number as an amount, exactly as the reply writes it (four decimals, half to
    // even beyond); 0 for null or absent. Raises ConversionError for what is not a
    // number and for an amount past the money range.
    Currency getValueCurr(const QString& AParamId = QString(), bool AExecute = true);
    // The number as a day serial (days since 1899-12-30), not Unix seconds.
    QDateTime getValueDate(const QString& AParamId = QString(), bool AExecute = true);
    // Downloads a file the reply announced into AStream at its position.
    void getStream(QIODevice& AStream, const QString& AFileName, bool AExecute = false);

    void CloseConexion(bool AInmediate = false);
    // Carries another client's prepared call (same "sid") and copies of its streams.
    void Clone(TTCPClient& ASvrConn);
    void setCursorDefault() { FCursor = Qt::ArrowCursor; }
    void setSessionId(const QString& value) { FSessionId = value; }
    // Stops a blocked call from another thread (a closing window's transfer).
    void Abort();

    bool Connected() const { return FConnected; }
    const QString& SessionId() const { return FSessionId; }
    Qt::CursorShape Cursor() const { return FCursor; }
    void setCursor(Qt::CursorShape c) { FCursor = c; }
    const TWorkProgress& WorkProgress() const { return FWorkProgress; }
    void setWorkProgress(TWorkProgress p) { FWorkProgress = std::move(p); }
    int ExecTime() const { return FExecTime; }
    StringList& svrParams() { return FSvrParams; }
    bool IsClone() const { return FIsClone; }

    // The host the client connects to, after the retired-host rewrite.
    QString serverHost() const;
    int serverPort() const;
    void setReadTimeoutSecs(int secs) { m_readTimeoutMs = secs > 0 ? secs * 1000 : 0; }
    int readTimeoutSecs() const { return m_readTimeoutMs / 1000; }
    // The last reply read (null before the first).
    const TJSONReply* lastReply() const { return FResults.get(); }

    // Build settings: the default host, and the retired host name that a
    // "Server" setting holding exactly it is rewritten from.
    static void setDefaultHosts(const QString& defaultHost, const QString& retiredHost);
    static QString defaultHost();

private:
    struct QueuedStream {
        QString name;
        QIODevice* stream = nullptr;
        std::unique_ptr<QIODevice> owned;   // a clone's copy
    };

    void loadSettings();
    void acquireCallLock();
    void releaseCallLock();
    void InternalOpen();
    void InternalClose();
    // Reads one reply; the final one of a call takes the awaited table.
    void InternalReceive(bool final = true);
    void throwIfFailed(TJSONReply& reply);
    void writeAcknowledge();
    void runExecute(bool AExecute);
    void onIdleTimer();
    // Shows the busy cursor once the call has waited 50 ms for the server.
    void waitWithCursor();
    void inOwnThread(std::function<void()> fn);
    bool idleExpired() const;
    const TJSONReplyMember* resultMember(const QString& AParamId) const;

    std::unique_ptr<BlockingSocket> FConnection;
    std::unique_ptr<JsonDocument> FCommand;
    bool FConnected = false;
    QString FSessionId;
    QString FClassSvr, FMethod;
    StringList FSvrParams;
    std::vector<QueuedStream> FStreams;
    std::unique_ptr<TJSONReply> FResults;
    const TTableTarget* m_awaited = nullptr;   // the table getDataSet waits for
    Qt::CursorShape FCursor = Qt::WaitCursor;
    bool FIsClone = false;
    ClockTimer* FCloseTimer = nullptr;
    int FArchivos = 0;
    QString FFileName;
    int64_t FFileSize = 0;
    int FExecTime = 0;
    TWorkProgress FWorkProgress;
    // The busy cursor's delay is measured while waiting on the socket: a
    // blocking call on the main thread leaves no event loop for a timer.
    QElapsedTimer m_callStarted;
    bool m_cursorShown = false;

    int m_readTimeoutMs = 300000;
    int m_connectTimeoutMs = 15000;
    std::atomic<int64_t> m_idleSinceMs{-1};
    std::mutex m_callLock;
    std::atomic<std::thread::id> m_owner{};
};

// A call in a scope: PrepareMethod now, CloseConexion (idle close) at scope end.
class TTCPClientCall {
public:
    TTCPClientCall(TTCPClient& cn, const QString& AMethod, const QString& AClassSvr) : m_cn(cn)
    {
        m_cn.PrepareMethod(AMethod, AClassSvr);
    }
    // Never throws: it runs while an error of the call may be on its way out.
    ~TTCPClientCall()
    {
        try {
            m_cn.CloseConexion(false);
        } catch (...) {
        }
    }
    TTCPClientCall(const TTCPClientCall&) = delete;
    TTCPClientCall& operator=(const TTCPClientCall&) = delete;
    TTCPClient* operator->() const { return &m_cn; }
    TTCPClient& client() const { return m_cn; }

private:
    TTCPClient& m_cn;
};
