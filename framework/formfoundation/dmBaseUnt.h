#pragma once
// The one session data module of the running client: the signed-in session (session
// record, session parameters, session id), the named connections to the application
// server, the permission cache, the image lists filled on demand from "Images", the
// named cell styles, the skin and the background file transfers.
#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;
class ImageList;
class StringList;
class TClientDataSet;
class TTCPClient;
class TTCPClientHooks;
class TUpDownThread;
struct CellStyle;

enum TFileOperation { foUpLoad = 0, foDownLoad = 1 };

// End of an upload: the cloned client holding the reply, and the error text (empty on success).
using TUpLoadAsyncEvent = std::function<void(TTCPClient* AResult, const QString& AState)>;
// End of a download: the received bytes (positioned after the last one) and the error text.
using TDownLoadAsyncEvent = std::function<void(QIODevice* AStream, const QString& AState)>;
// Progress of a transfer, on the main thread: the transfer, the file name (empty for
// uploads), the total size and the bytes moved so far.
using TTransferProgress =
    std::function<void(TUpDownThread* ASender, const QString& AFileName, int64_t AMaximo, int64_t AProgreso)>;

// One background transfer: its own thread on its own cloned connection.
class TUpDownThread {
public:
    TUpDownThread(TTCPClient* clone, TFileOperation op, const QString& fileName);
    ~TUpDownThread();

    TFileOperation FileOperation() const { return FFileOperation; }
    QString FileName() const { return FFileName; }
    int64_t FileSize() const { return FFileSize.load(); }
    int64_t Progress() const { return FProgress.load(); }
    // Told to stop: the exchange still ends on the network, the finish callback is skipped.
    bool Terminated() const { return FTerminated.load(); }
    void Terminate() { FTerminated.store(true); }

private:
    friend class TdmBase;
    void Execute();

    std::unique_ptr<TTCPClient> FSvrConn;   // the clone; freed by the data module's clean-up
    TFileOperation FFileOperation;
    QString FFileName;
    QString FLastError;
    QByteArray FArchivo;                    // the download's bytes
    std::atomic<int64_t> FFileSize{0};
    std::atomic<int64_t> FProgress{0};
    std::atomic<bool> FTerminated{false};
    TUpLoadAsyncEvent FUpLoadFinish;
    TDownLoadAsyncEvent FDownLoadFinish;
    TTransferProgress FWorkProgress;
    QPointer<QObject> FModule;              // the data module, for queued hand-overs
    std::thread FThread;
};

// Where the server puts a session value the modules read.
enum class SessionSource {
    SessionRow,     // tbSession: the first result of the sign-in and company-change replies
    WorkParams,     // tbSessionPrm, its current row: the replies' "params", replaced by the
                    //   period and work-place dialogs
    ServerParams,   // svrParams: the name=value lines the shell writes at sign-in
};

struct SessionValueDef {
    const char* name;
    SessionSource source;
};

// Every session value a module reads, written once with where it comes from. Modules
// read them with TdmBase::sessionValue / sessionText / sessionInt / sessionFlag, never
// from the tables directly; a value the server does not send reads as empty (a flag as
// "N"). A new value is a new row here.
inline constexpr SessionValueDef kSessionValues[] = {
    {"EmpresaId", SessionSource::SessionRow},     // the company signed in to
    {"NombreEmpr", SessionSource::SessionRow},
    {"EmpresaDB", SessionSource::SessionRow},     // the company's database (0 = the installation's own)
    {"UsuarioId", SessionSource::SessionRow},     // the user signed in
    {"NombreUsr", SessionSource::SessionRow},
    {"CodigoUsr", SessionSource::SessionRow},     // the code the user signed in with
    {"TipoUsr", SessionSource::SessionRow},       // the user's type
    {"Sistema", SessionSource::SessionRow},       // "N": the two sets of books read "NIIF", "FISCAL"
    {"IndNumNit", SessionSource::SessionRow},     // "S": third parties carry a fiscal number apart from their code
    {"PresuptoOf", SessionSource::SessionRow},    // "S": the company keeps the public budget
    {"PresuptoMs", SessionSource::SessionRow},    // "S": budget documents choose the branch of a line
    {"PeriodoId", SessionSource::WorkParams},     // the work period, "YYYYMM"
    {"FechaIni", SessionSource::WorkParams},      // its first and last day
    {"FechaFin", SessionSource::WorkParams},
    {"VigenciaPr", SessionSource::WorkParams},    // the session's budget year
    {"SucursalId", SessionSource::WorkParams},    // the session's branch
    {"CodigoSuc", SessionSource::WorkParams},
    {"NombreSuc", SessionSource::WorkParams},
    {"BodegaId", SessionSource::WorkParams},      // the session's default warehouse (0 = none)
    {"CodigoBod", SessionSource::WorkParams},
    {"NombreBod", SessionSource::WorkParams},
    {"SedeId", SessionSource::WorkParams},        // the health site of the work period (0 = none)
    {"CodigoSede", SessionSource::WorkParams},
    {"NombreSede", SessionSource::WorkParams},
    {"UbicacionId", SessionSource::WorkParams},   // the location within the site
    {"CodigoUbc", SessionSource::WorkParams},
    {"NombreUbc", SessionSource::WorkParams},
    {"TipoSerId", SessionSource::WorkParams},     // the service type of the work place
    {"PerfilSld", SessionSource::WorkParams},     // the data view of the work place
    {"PrefijoId", SessionSource::WorkParams},     // the numbering prefix of the work place
    {"CodigoPre", SessionSource::WorkParams},
    {"VERSION", SessionSource::ServerParams},     // the server's version ("4.0" and later: new program codes)
};

class TdmBase : public QObject {
    Q_OBJECT
public:
    explicit TdmBase(QObject* AOwner = nullptr);
    // Stops the transfers still running and waits for them, so none outlives the module.
    ~TdmBase() override;

    // Designed components.
    ImageList* ilImages = nullptr;       // 16 x 16
    ImageList* ilLargeImage = nullptr;   // 32 x 32
    TClientDataSet* tbSession = nullptr;
    TClientDataSet* tbSessionPrm = nullptr;

    // The connection registered under the name (names compare without regard to case),
    // created and registered when there is none, or always a new one when ADistinct.
    TTCPClient* getConexion(const QString& AServerId, bool ADistinct = false);
    int getEmpresaId() const;
    int FEmpresaId() const { return getEmpresaId(); }
    // Whether the session's user has option AOpcion on program AModule (cached per
    // program for up to 60 seconds after its last use).
    bool getPermiso(const QString& AModule, const QString& AOpcion);
    int SessionPrmInt(const QString& AParamId) const;

    // The session value of that name (kSessionValues, names without regard to case), read
    // where the server puts it; invalid when its table has no such field or no row, or the
    // line is missing. A name the table does not list raises an error naming it.
    //     if (dm->sessionFlag("PresuptoOf")) tsPresupuesto->show();
    //     FVigencia = dm->sessionInt("VigenciaPr");
    QVariant sessionValue(const QString& AName) const;
    QString sessionText(const QString& AName) const;
    int sessionInt(const QString& AName) const;        // 0 when missing or not a number
    bool sessionFlag(const QString& AName) const;      // the value is "S"; missing counts as "N"
    static SessionSource sessionSource(const QString& AName);
    // A work-place value of the session ("SedeId", "UbicacionId", "TipoSerId", "PerfilSld"):
    // sessionValue of a name the session parameters hold.
    QVariant workPlaceValue(const QString& AField) const { return sessionValue(AField); }
    QString SessionPrmStr(const QString& AParamId) const;
    int getImageIndex(const QString& AImageName);
    int getImageLarge(const QString& AImageName);
    // The style registered under the name; a new one (font "Verdana") when there is none.
    // An existing style is returned unchanged.
    CellStyle* AddAppStyle(const QString& AStyle, const QColor& AColor, const QColor& ATextColor);
    CellStyle* getStyle(const QString& AStyle) const;
    void ChangeSkin(const QString& ASkinName);

    // Background transfers of ASvrConn's prepared call on a clone of it, tied to the
    // form AHandle: NotifyCloseForm(AHandle) stops them (their finish callback is then
    // skipped). Callbacks run on the main thread.
    void getStreamAsync(QObject* AHandle, TTCPClient* ASvrConn, const QString& AFileName,
                        TDownLoadAsyncEvent ADownLoadFinish, TTransferProgress AProcWork = {});
    void sendStreamAsync(QObject* AHandle, TTCPClient* ASvrConn, TUpLoadAsyncEvent AUpLoadFinish,
                         TTransferProgress AProcWork = {});
    void NotifyCloseForm(QObject* AHandle);
    // Transfers not yet cleaned up (running, or finished and waiting for the main thread).
    int transferCount() const;

    TTCPClient* svrConn() const;
    void setSvrConn(TTCPClient* conn);
    QString SessionId() const { return FSessionId; }
    // Given to every connection created afterwards; connections already made keep theirs.
    void setSessionId(const QString& id) { FSessionId = id; }
    StringList& svrParams() { return *FSvrParams; }
    const StringList& svrParams() const { return *FSvrParams; }
    QString LastError() const { return FLastError; }

private:
    friend class TUpDownThread;
    struct Connection {
        QString name;
        TTCPClient* client;
    };
    struct Style {
        QString name;
        std::unique_ptr<CellStyle> style;
    };
    struct Permission {
        QString module;
        int64_t lastUse;   // seconds of the minute of its last use
        std::unique_ptr<StringList> options;
    };

    std::unique_ptr<TTCPClient> newClient(QObject* owner) const;
    TTCPClient* permisoConexion();
    void startTransfer(QObject* AHandle, TTCPClient* ASvrConn, TFileOperation op, const QString& AFileName,
                       TDownLoadAsyncEvent ADownLoadFinish, TUpLoadAsyncEvent AUpLoadFinish,
                       TTransferProgress AProcWork);
    void transferProgress(TUpDownThread* AThread, int64_t total, int64_t done);
    void transferDone(TUpDownThread* AThread);
    void FileThreadFinish(TUpDownThread* AThread);

    QPointer<QObject> FSvrConn;   // the TTCPClient "client"
    std::vector<Connection> FSvrConns;
    std::unique_ptr<StringList> FSvrParams;
    std::vector<Style> FAppStyles;
    QString FSessionId;
    std::vector<Permission> FPermisoXPrg;
    TTCPClient* FPermisoConn = nullptr;
    std::unique_ptr<TTCPClientHooks> m_cursorHooks;
    QString FLastError;

    // Running transfers and the form that started each.
    mutable std::mutex FFileThreadsLock;
    struct Transfer {
        std::unique_ptr<TUpDownThread> thread;
        QPointer<QObject> form;
        const QObject* formKey;
    };
    std::vector<Transfer> FFileThreads;
};
