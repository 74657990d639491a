#pragma once
// The draft of a new clinical record kept on the workstation while it is written, so
// that a record lost to a closed window or a crash can be taken up again.
//
// Every 5 seconds the record's "DatosForm" rows (NombreVar, ValorStr, ValorNum), as
// the form builds them from its controls, are written to
// <program folder>/Recursos/DataForm_<IngresoId>_<FormId>.xml; the next new record of
// that admission and form type on this workstation restores them over its pre-filled
// values; a successful save deletes the file; a cancel leaves it. Modify and view never
// touch it.
//
//   FSaver = new DraftAutosave(this, FIngresoId, FFormId, DraftAuthor::ofSession(dmData()),
//       [this](TClientDataSet& rows) { TFormUtil::generarDataForm(this, &rows); },
//       [this](TClientDataSet& rows) { TFormUtil::cargarDataForm(this, &rows); });
//   FSaver->start(FOperation);          // last step of the opening
//   ...
//   FSaver->removeDraft();              // after the save call succeeded
//
// The draft records who wrote it and when. The same user's draft is restored as it
// stands; another user's only when the user answers Yes. No keeps that draft for its
// writer: while it is there this record is not written over it (the user is told) and
// its save does not delete it. The file is written whole or not at all, readable by the
// workstation's user alone. A failed write is shown once (not at every tick) and
// retried at the next; a draft that cannot be read is reported and the record opens
// without it.
#include "framework/clientruntime/frmClassesUnt.h"

#include <QObject>
#include <QString>

#include <functional>

class ClockTimer;
class TClientDataSet;
class TdmBase;

struct DraftAuthor {
    int UsuarioId = 0;
    QString NombreUsr;
    // The signed-in user: the session values "UsuarioId" (0 when not a number) and "NombreUsr".
    static DraftAuthor ofSession(const TdmBase* dm);
};

class DraftAutosave : public QObject {
    Q_OBJECT
public:
    // Fill the rows from the form's controls / fill the controls from the rows.
    using WriteRows = std::function<void(TClientDataSet& rows)>;
    using LoadRows = std::function<void(TClientDataSet& rows)>;
    static constexpr int IntervalMs = 5000;

    DraftAutosave(QObject* owner, int ingresoId, int formId, DraftAuthor author, WriteRows write, LoadRows load);
    ~DraftAutosave() override;

    // <program folder>/Recursos/DataForm_<ingresoId>_<formId>.xml (the folder is created
    // by the first write, not here).
    static QString fileName(int ingresoId, int formId);
    QString fileName() const { return fileName(m_ingresoId, m_formId); }

    // The last step of opening a record. A new record (operation 0) takes up the draft
    // left for it and starts the timer, whatever became of the draft; any other
    // operation does nothing.
    void start(TRecOperation operation);
    bool isRunning() const;
    // One tick of the timer: the rows written to the file, replacing it.
    void tick();
    // After a successful save: the timer stops for good and the file goes (a missing
    // file is no error).
    void removeDraft();

    ClockTimer* timer() const { return m_timer; }

private:
    void restore();
    void write();

    int m_ingresoId;
    int m_formId;
    DraftAuthor m_author;
    WriteRows m_write;
    LoadRows m_load;
    ClockTimer* m_timer;
    TClientDataSet* m_rows;
    bool m_removed = false;
    bool m_failureShown = false;
    bool m_keepsOthers = false;   // another user's draft was declined and stays
};
