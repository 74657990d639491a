#include "health/formengine/DraftAutosave.h"
#include "health/formengine/DraftFile.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"

#include <QFile>

DraftAuthor DraftAuthor::ofSession(const TdmBase* dm)
{
    DraftAuthor a;
    if (!dm)
        return a;
    bool ok = false;
    const int id = dm->svrParams().values(QStringLiteral("UsuarioId")).toInt(&ok);
    a.UsuarioId = ok ? id : 0;
    a.NombreUsr = dm->svrParams().values(QStringLiteral("NombreUsr"));
    return a;
}

DraftAutosave::DraftAutosave(QObject* owner, int ingresoId, int formId, DraftAuthor author, WriteRows write, LoadRows load)
    : QObject(owner), m_ingresoId(ingresoId), m_formId(formId), m_author(std::move(author)), m_write(std::move(write)),
      m_load(std::move(load)), m_timer(Clock::createTimer(this, IntervalMs)),
      m_rows(new TClientDataSet(QStringLiteral("tbDatosForm"), this))
{
    connect(m_timer, &ClockTimer::timeout, this, [this] { guarded([this] { tick(); }); });
}

DraftAutosave::~DraftAutosave() = default;

QString DraftAutosave::fileName(int ingresoId, int formId)
{
    // The folder beside the program whatever the case of its name, as every file kept there.
    const QString name = QStringLiteral("Recursos/DataForm_%1_%2.xml").arg(ingresoId).arg(formId);
    return SafePath::resolve(ProgramFolder::path(), name).value_or(ProgramFolder::path() + name);
}

bool DraftAutosave::isRunning() const
{
    return m_timer->isActive();
}

void DraftAutosave::start(TRecOperation operation)
{
    if (operation != rcAdd || m_removed)
        return;
    struct StartTimer {
        DraftAutosave* self;
        ~StartTimer() { self->m_timer->start(); }
    } startTimer{this};
    if (!QFile::exists(fileName()))
        return;
    try {
        restore();
    } catch (const AppError& e) {
        // A draft that cannot be read must not keep the record from opening.
        MessageService::instance().showMessage(
            QStringLiteral("No fue posible recuperar el borrador guardado de este registro (%1): %2").arg(fileName(), e.message()));
    }
}

void DraftAutosave::restore()
{
    QFile f(fileName());
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(f.errorString());
    const DraftFile::Contents draft = DraftFile::read(f.readAll());
    DraftAuthor writer;
    writer.UsuarioId = draft.UsuarioId;
    writer.NombreUsr = draft.NombreUsr;
    const QDateTime written = draft.written;

    // Another user's draft holds another professional's record: taken up only when asked for.
    if (writer.UsuarioId != m_author.UsuarioId) {
        const QString who = writer.NombreUsr.isEmpty() ? QStringLiteral("otro usuario") : writer.NombreUsr;
        const QString when = written.isValid() ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), written) : QString();
        const QString text = QStringLiteral("Existe un registro sin guardar de %1%2. ¿Desea recuperarlo?")
                                 .arg(who, when.isEmpty() ? QString() : QStringLiteral(" del ") + when);
        if (MessageService::instance().messageDlg(text, mtConfirmation, mbYes | mbNo, mbNo) != mrYes) {
            // Declined, not given up: that draft stays for its writer. This record is not
            // written over it, nor does its save delete it.
            m_keepsOthers = true;
            MessageService::instance().showMessage(
                QStringLiteral("El registro sin guardar de %1 se conserva. Mientras exista, este registro no se guarda "
                               "como borrador en este equipo.")
                    .arg(who));
            return;
        }
    }
    m_rows->loadFromJson(draft.rows);
    if (m_load)
        m_load(*m_rows);
}

void DraftAutosave::tick()
{
    m_timer->stop();
    struct Restart {
        DraftAutosave* self;
        ~Restart()
        {
            if (!self->m_removed)
                self->m_timer->start();
        }
    } restart{this};
    // Another user's draft declined at the opening is left as it is, until its writer
    // takes it up (or saves) and the file is gone.
    if (m_keepsOthers) {
        if (QFile::exists(fileName()))
            return;
        m_keepsOthers = false;
    }
    try {
        write();
        m_failureShown = false;
    } catch (const AppError& e) {
        // Shown once: a folder that cannot be written would otherwise bring a message
        // every few seconds. The next ticks keep trying.
        if (m_failureShown)
            return;
        m_failureShown = true;
        MessageService::instance().showMessage(
            QStringLiteral("No fue posible guardar el borrador de este registro en \"%1\": %2. "
                           "Los datos siguen en el formulario; se volverá a intentar.")
                .arg(fileName(), e.message()));
    }
}

void DraftAutosave::write()
{
    if (m_write)
        m_write(*m_rows);
    JsonDocument rows = JsonDocument::fromJson(m_rows->saveToJson());
    JsonDocument doc;
    JsonNode root = doc.makeObject();
    root.addMember(QStringLiteral("borrador")).setInt64(DraftFile::kVersion);
    root.addMember(QStringLiteral("UsuarioId")).setInt64(m_author.UsuarioId);
    root.addMember(QStringLiteral("NombreUsr"), m_author.NombreUsr);
    root.addMember(QStringLiteral("Fecha"), Clock::instance().now().toString(QLatin1String(DraftFile::kTimeFormat)));
    root.addMember(QStringLiteral("DatosForm")).setCopy(rows.root());
    const QByteArray bytes = doc.toJson();

    // Patient data: for the user alone (the folder 0700, the draft 0600). Written whole
    // under another name and moved over the old draft, so a crash in the middle leaves
    // the last draft.
    PrivateFile::makeFolder(ProgramFolder::subFolder(QStringLiteral("Recursos")));
    PrivateFile::SaveFile f(fileName());
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw FileError(f.errorString());
}

void DraftAutosave::removeDraft()
{
    m_removed = true;
    m_timer->stop();
    const QString name = fileName();
    if (m_keepsOthers)
        return;   // the file is another user's draft, not this record's
    if (QFile::exists(name) && !QFile::remove(name))
        MessageService::instance().showMessage(
            QStringLiteral("El registro se guardó, pero no fue posible borrar su borrador \"%1\". "
                           "Bórrelo para que no se ofrezca en el próximo registro.")
                .arg(name));
}
