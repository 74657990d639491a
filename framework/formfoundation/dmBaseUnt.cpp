#include "framework/formfoundation/dmBaseUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Skins.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QFont>
#include <QMetaObject>

// The busy cursor of server calls, shown on the main thread while a call runs.
class BusyCursorHooks : public TTCPClientHooks {
public:
    void showBusyCursor(Qt::CursorShape shape) override
    {
        if (m_shown) {
            QGuiApplication::changeOverrideCursor(QCursor(shape));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(shape));
            m_shown = true;
        }
    }
    void restoreCursor() override
    {
        if (m_shown) {
            QGuiApplication::restoreOverrideCursor();
            m_shown = false;
        }
    }

private:
    bool m_shown = false;
};


namespace {

// The permission cache keeps the time of last use to the minute (its date-time text
// has no seconds), so an entry lives between 1 and 60 seconds after its last use.
int64_t minuteOf(const QDateTime& t)
{
    const int64_t secs = naive::toUnixSeconds(t);
    return secs - ((secs % 60) + 60) % 60;
}

} // namespace

// ---------------------------------------------------------------- transfer thread

TUpDownThread::TUpDownThread(TTCPClient* clone, TFileOperation op, const QString& fileName)
    : FSvrConn(clone), FFileOperation(op), FFileName(fileName)
{
}

TUpDownThread::~TUpDownThread()
{
    if (FThread.joinable())
        FThread.join();
}

void TUpDownThread::Execute()
{
    FLastError.clear();
    // The module is only ever touched on the main thread: the worker hands every event
    // to the application object, and the guarded pointer is checked there, where the
    // module is also deleted. The worker never dereferences it.
    const QPointer<QObject> module = FModule;
    QObject* mainThread = QCoreApplication::instance();
    FSvrConn->setWorkProgress([this, module, mainThread](QObject*, const QString&, int64_t total, int64_t done) {
        FFileSize.store(total);
        FProgress.store(done);
        if (!FWorkProgress || Terminated())
            return;
        QMetaObject::invokeMethod(
            mainThread,
            [module, self = this, total, done] {
                if (module)
                    static_cast<TdmBase*>(module.data())->transferProgress(self, total, done);
            },
            Qt::QueuedConnection);
    });
    try {
        if (FFileOperation == foUpLoad) {
            FSvrConn->ExecuteUpdate();
        } else {
            QBuffer buffer(&FArchivo);
            buffer.open(QIODevice::WriteOnly);
            FSvrConn->getStream(buffer, FFileName, true);
        }
    } catch (const AppError& e) {
        FLastError = e.message();
    } catch (const std::exception& e) {
        FLastError = QString::fromUtf8(e.what());
    } catch (...) {
        FLastError = QStringLiteral("Error desconocido en la transferencia");
    }
    QMetaObject::invokeMethod(
        mainThread,
        [module, self = this] {
            if (module)
                static_cast<TdmBase*>(module.data())->transferDone(self);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- data module

TdmBase::TdmBase(QObject* AOwner)
    : QObject(AOwner), FSvrParams(std::make_unique<StringList>())
{
    setObjectName(QStringLiteral("dmBase"));
    // Server calls of the session show the busy cursor through the form layer.
    m_cursorHooks = std::make_unique<BusyCursorHooks>();
    TTCPClientHooks::setInstance(m_cursorHooks.get());
    ilImages = new ImageList(16, this);
    ilImages->setObjectName(QStringLiteral("ilImages"));
    ilLargeImage = new ImageList(32, this);
    ilLargeImage->setObjectName(QStringLiteral("ilLargeImage"));
    tbSession = new TClientDataSet(QStringLiteral("tbSession"), this);
    tbSessionPrm = new TClientDataSet(QStringLiteral("tbSessionPrm"), this);

    AddAppStyle(QStringLiteral("StateCA"), QColor(224, 240, 224), Qt::black);
    AddAppStyle(QStringLiteral("StateAC"), Qt::white, QColor(0, 48, 48));
    AddAppStyle(QStringLiteral("StateSU"), QColor(232, 245, 253), Qt::black);
    AddAppStyle(QStringLiteral("StateAN"), QColor(255, 255, 192), Qt::black);
    AddAppStyle(QStringLiteral("StateCE"), Qt::white, QColor(0, 0, 128));
    AddAppStyle(QStringLiteral("Negative"), Qt::white, QColor(128, 0, 0));
    AddAppStyle(QStringLiteral("NoSelection"), Qt::white, Qt::black);
    AddAppStyle(QStringLiteral("LinkStyle"), Qt::white, QColor(17, 85, 204));
}

TdmBase::~TdmBase()
{
    // Transfers still running must not outlive the module whose callbacks they use.
    std::vector<Transfer> transfers;
    {
        std::lock_guard lock(FFileThreadsLock);
        transfers.swap(FFileThreads);
    }
    for (Transfer& t : transfers) {
        t.thread->Terminate();
        t.thread->FSvrConn->Abort();   // a blocked exchange ends now instead of at its time-out
    }
    for (Transfer& t : transfers) {
        if (t.thread->FThread.joinable())
            t.thread->FThread.join();
        try {
            t.thread->FSvrConn->CloseConexion(true);
        } catch (...) {
        }
    }
    transfers.clear();
    if (&TTCPClientHooks::instance() == m_cursorHooks.get())
        TTCPClientHooks::setInstance(nullptr);
}

TTCPClient* TdmBase::svrConn() const
{
    return static_cast<TTCPClient*>(FSvrConn.data());
}

void TdmBase::setSvrConn(TTCPClient* conn)
{
    FSvrConn = conn;
}

TTCPClient* TdmBase::getConexion(const QString& AServerId, bool ADistinct)
{
    if (!ADistinct)
        for (const Connection& c : FSvrConns)
            if (c.client && c.name.compare(AServerId, Qt::CaseInsensitive) == 0)
                return c.client;
    auto* client = new TTCPClient(this);
    client->setSessionId(FSessionId);
    FSvrConns.push_back({AServerId, client});
    return client;
}

int TdmBase::getEmpresaId() const
{
    TField* f = tbSession->FieldByName(QStringLiteral("EmpresaId"));
    return tbSession->IsEmpty() ? 0 : f->AsInteger();
}

TTCPClient* TdmBase::permisoConexion()
{
    // A connection of its own: checking a permission between another call's
    // PrepareMethod and its execution must not replace that prepared call.
    if (!FPermisoConn) {
        FPermisoConn = new TTCPClient(this);
        FPermisoConn->setObjectName(QStringLiteral("svrPermiso"));
    }
    if (TTCPClient* main = svrConn()) {
        for (const QString& key : {QStringLiteral("Server"), QStringLiteral("TCPPort")}) {
            const QString v = main->svrParams().values(key);
            if (!v.isEmpty())
                FPermisoConn->svrParams().setValue(key, v);
        }
        FPermisoConn->setSessionId(main->SessionId().isEmpty() ? FSessionId : main->SessionId());
    } else {
        FPermisoConn->setSessionId(FSessionId);
    }
    return FPermisoConn;
}

bool TdmBase::getPermiso(const QString& AModule, const QString& AOpcion)
{
    // The options belong to the session, company and user they were fetched for: a company
    // change (which may sign another user in) starts the cache afresh.
    TTCPClient* cn = permisoConexion();
    const QString owner = cn->SessionId() + QLatin1Char('|') + FSvrParams->values(QStringLiteral("EmpresaId"))
                          + QLatin1Char('|') + FSvrParams->values(QStringLiteral("UsuarioId"));
    static constexpr char kPermisoOwner[] = "quorlaPermisoOwner";
    if (property(kPermisoOwner).toString() != owner) {
        FPermisoXPrg.clear();
        setProperty(kPermisoOwner, owner);
    }
    const int64_t now = naive::toUnixSeconds(Clock::instance().now());
    auto it = std::find_if(FPermisoXPrg.begin(), FPermisoXPrg.end(), [&](const Permission& p) {
        return p.module.compare(AModule, Qt::CaseInsensitive) == 0;
    });
    if (it != FPermisoXPrg.end() && now - it->lastUse > 60) {
        FPermisoXPrg.erase(it);
        it = FPermisoXPrg.end();
    }
    if (it == FPermisoXPrg.end()) {
        QString text;
        {
            TTCPClientCall call(*cn, QStringLiteral("getPermisosPrg"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("CodigoProg"), AModule);
            text = call->getValueStr(QStringLiteral("result"), true);
        }
        auto options = std::make_unique<StringList>();
        options->setCommaText(text);
        FPermisoXPrg.push_back({AModule, 0, std::move(options)});
        it = FPermisoXPrg.end() - 1;
    }
    it->lastUse = minuteOf(Clock::instance().now());
    // Only an upper-case "S" grants the option.
    return it->options->values(AOpcion) == QLatin1String("S");
}

int TdmBase::SessionPrmInt(const QString& AParamId) const
{
    TField* id = tbSessionPrm->FieldByName(QStringLiteral("PARAMID"));
    for (int i = 0; i < tbSessionPrm->displayRowCount(); ++i)
        if (tbSessionPrm->cellValue(i, id->Index()).toString() == AParamId) {
            const QVariant v = tbSessionPrm->cellValue(i, tbSessionPrm->FieldByName(QStringLiteral("ValorId"))->Index());
            return v.isNull() ? 0 : v.toInt();
        }
    return 0;
}

SessionSource TdmBase::sessionSource(const QString& AName)
{
    for (const SessionValueDef& d : kSessionValues)
        if (AName.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return d.source;
    throw AppError(QStringLiteral("Valor de sesión no registrado: ") + AName);
}

QVariant TdmBase::sessionValue(const QString& AName) const
{
    const SessionSource source = sessionSource(AName);
    if (source == SessionSource::ServerParams) {
        const int i = FSvrParams->indexOfName(AName);
        return i < 0 ? QVariant() : QVariant(FSvrParams->valueFromIndex(i));
    }
    TClientDataSet* table = source == SessionSource::SessionRow ? tbSession : tbSessionPrm;
    if (!table || !table->Active() || table->IsEmpty())
        return {};
    TField* f = table->FindField(AName);
    return f ? f->Value() : QVariant();
}

QString TdmBase::sessionText(const QString& AName) const
{
    const QVariant v = sessionValue(AName);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

int TdmBase::sessionInt(const QString& AName) const
{
    bool ok = false;
    const int v = sessionText(AName).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool TdmBase::sessionFlag(const QString& AName) const
{
    return sessionText(AName) == QLatin1String("S");
}

QString TdmBase::SessionPrmStr(const QString& AParamId) const
{
    TField* id = tbSessionPrm->FieldByName(QStringLiteral("PARAMID"));
    for (int i = 0; i < tbSessionPrm->displayRowCount(); ++i)
        if (tbSessionPrm->cellValue(i, id->Index()).toString() == AParamId)
            return tbSessionPrm->cellValue(i, tbSessionPrm->FieldByName(QStringLiteral("ValorCod"))->Index()).toString();
    return {};
}

int TdmBase::getImageIndex(const QString& AImageName)
{
    ilImages->setFolder(ProgramFolder::path() + QStringLiteral("Images"));
    return ilImages->getImageIndex(AImageName);
}

int TdmBase::getImageLarge(const QString& AImageName)
{
    ilLargeImage->setFolder(ProgramFolder::path() + QStringLiteral("Images"));
    return ilLargeImage->getImageIndex(AImageName);
}

CellStyle* TdmBase::AddAppStyle(const QString& AStyle, const QColor& AColor, const QColor& ATextColor)
{
    if (CellStyle* existing = getStyle(AStyle))
        return existing;
    auto style = std::make_unique<CellStyle>(AColor, ATextColor, AStyle);
    style->Font = QFont(QStringLiteral("Verdana"));
    style->HasFont = true;
    CellStyle* raw = style.get();
    FAppStyles.push_back({AStyle, std::move(style)});
    return raw;
}

CellStyle* TdmBase::getStyle(const QString& AStyle) const
{
    for (const Style& s : FAppStyles)
        if (s.name.compare(AStyle, Qt::CaseInsensitive) == 0)
            return s.style.get();
    return nullptr;
}

void TdmBase::ChangeSkin(const QString& ASkinName)
{
    Skins::ChangeSkin(ASkinName);
}

// ---------------------------------------------------------------- background transfers

void TdmBase::getStreamAsync(QObject* AHandle, TTCPClient* ASvrConn, const QString& AFileName,
                             TDownLoadAsyncEvent ADownLoadFinish, TTransferProgress AProcWork)
{
    startTransfer(AHandle, ASvrConn, foDownLoad, AFileName, std::move(ADownLoadFinish), {}, std::move(AProcWork));
}

void TdmBase::sendStreamAsync(QObject* AHandle, TTCPClient* ASvrConn, TUpLoadAsyncEvent AUpLoadFinish,
                              TTransferProgress AProcWork)
{
    startTransfer(AHandle, ASvrConn, foUpLoad, QString(), {}, std::move(AUpLoadFinish), std::move(AProcWork));
}

void TdmBase::startTransfer(QObject* AHandle, TTCPClient* ASvrConn, TFileOperation op, const QString& AFileName,
                            TDownLoadAsyncEvent ADownLoadFinish, TUpLoadAsyncEvent AUpLoadFinish,
                            TTransferProgress AProcWork)
{
    // The clone carries the prepared call on a socket of its own; if cloning fails it is freed.
    auto clone = std::make_unique<TTCPClient>(nullptr);
    clone->setSessionId(FSessionId);
    clone->setCursorDefault();
    try {
        clone->Clone(*ASvrConn);
    } catch (...) {
        try {
            clone->CloseConexion(true);
        } catch (...) {
        }
        throw;
    }

    auto thread = std::make_unique<TUpDownThread>(clone.release(), op, AFileName);
    thread->FDownLoadFinish = std::move(ADownLoadFinish);
    thread->FUpLoadFinish = std::move(AUpLoadFinish);
    thread->FWorkProgress = std::move(AProcWork);
    thread->FModule = this;
    TUpDownThread* raw = thread.get();
    {
        std::lock_guard lock(FFileThreadsLock);
        FFileThreads.push_back({std::move(thread), AHandle, AHandle});
        raw->FThread = std::thread([raw] { raw->Execute(); });
    }
}

void TdmBase::NotifyCloseForm(QObject* AHandle)
{
    if (!AHandle)
        return;
    std::lock_guard lock(FFileThreadsLock);
    for (Transfer& t : FFileThreads)
        if (t.formKey == AHandle) {
            t.thread->Terminate();
            t.formKey = nullptr;
            t.form = nullptr;
        }
}

int TdmBase::transferCount() const
{
    std::lock_guard lock(FFileThreadsLock);
    return int(FFileThreads.size());
}

void TdmBase::transferProgress(TUpDownThread* AThread, int64_t total, int64_t done)
{
    TTransferProgress progress;
    {
        std::lock_guard lock(FFileThreadsLock);
        auto it = std::find_if(FFileThreads.begin(), FFileThreads.end(),
                               [&](const Transfer& t) { return t.thread.get() == AThread; });
        if (it == FFileThreads.end() || AThread->Terminated())
            return;
        progress = AThread->FWorkProgress;
    }
    if (progress)
        guarded([&] {
            progress(AThread, AThread->FFileOperation == foUpLoad ? QString() : AThread->FFileName, total, done);
        });
}

void TdmBase::transferDone(TUpDownThread* AThread)
{
    bool call = false;
    {
        std::lock_guard lock(FFileThreadsLock);
        auto it = std::find_if(FFileThreads.begin(), FFileThreads.end(),
                               [&](const Transfer& t) { return t.thread.get() == AThread; });
        if (it == FFileThreads.end())
            return;
        // A form that went away without closing (or was told to stop) gets nothing.
        call = !AThread->Terminated() && !(it->formKey && !it->form);
    }
    if (call) {
        guarded([&] {
            if (AThread->FFileOperation == foUpLoad) {
                if (AThread->FUpLoadFinish)
                    AThread->FUpLoadFinish(AThread->FSvrConn.get(), AThread->FLastError);
            } else if (AThread->FDownLoadFinish) {
                QBuffer stream(&AThread->FArchivo);
                stream.open(QIODevice::ReadWrite);
                stream.seek(stream.size());
                AThread->FDownLoadFinish(&stream, AThread->FLastError);
            }
        });
    }
    FileThreadFinish(AThread);
}

void TdmBase::FileThreadFinish(TUpDownThread* AThread)
{
    std::unique_ptr<TUpDownThread> done;
    {
        std::lock_guard lock(FFileThreadsLock);
        auto it = std::find_if(FFileThreads.begin(), FFileThreads.end(),
                               [&](const Transfer& t) { return t.thread.get() == AThread; });
        if (it == FFileThreads.end())
            return;
        done = std::move(it->thread);
        FFileThreads.erase(it);
    }
    try {
        if (done->FThread.joinable())
            done->FThread.join();
        // Acknowledge what was announced and let the server go at once.
        done->FSvrConn->CloseConexion(true);
        done.reset();
    } catch (const AppError& e) {
        FLastError = e.message();
    } catch (const std::exception& e) {
        FLastError = QString::fromUtf8(e.what());
    }
}
