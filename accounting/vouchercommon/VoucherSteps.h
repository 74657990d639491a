#pragma once
// The steps the accounting voucher and treasury document windows and lists share, so
// that each module writes only what differs:
// - the close / reopen actions and their one toggle button (F2 / F3);
// - the selection table "Documentos" of a list, refused when the rows differ in state
//   (and, for users without "FLL", when a row comes from origins 4 to 6);
// - the server's reply rows applied to a list by document key, through one key index;
// - the row an editor was opened for, found again by its key when the editor returns;
// - one call on a document by its key, a reply row over the row an action started from,
//   rows appended, deletion after the question, the support file, the voucher of a document;
// - the window's results ("Documento" and "Operacion=1");
// - an attachment downloaded into Temp and opened.
#include "framework/clientruntime/frmClassesUnt.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class Action;
class ActionList;
class GridView;
class SelectionDataset;
class StateToggleAction;
class StringList;
class TClientDataSet;
class TfrmBase;
class TTCPClient;

namespace VoucherSteps {

inline const QString kMismoEstado =
    QStringLiteral("Verifique que todos los documentos seleccionados tengan el mismo estado");
// The key of accounting and treasury documents in lists and replies.
inline const QString kDocumentKey = QStringLiteral("TipoDocId;Documento");

// ---- close and reopen
struct CloseActions {
    Action* acAsentar = nullptr;                // "Cerrar Documento" (F2, image "book")
    Action* acDesAsentar = nullptr;             // "Abrir Documento" (F3, image "unbook")
    StateToggleAction* acContabilizar = nullptr;   // the button showing one of them
};
// The two actions (no handlers or rules yet: the form gives them) and the button that
// shows "Abrir Documento" while isClosed() holds, else "Cerrar Documento"; all three
// are added to the list and owned by `owner`.
CloseActions addCloseActions(ActionList& list, QObject* owner, std::function<bool()> isClosed);

// ---- selections
// The table "Documentos" (TipoDocId text 4, Documento 64-bit) of the grid's selected
// rows in the order shown. Refused with kMismoEstado when a row's Estado differs from
// the focused row's; unless holdsFll, refused with the framework's refusal when a row's
// OrigenId is 4, 5 or 6 (the server must check it too). Nothing is kept when refused.
std::unique_ptr<SelectionDataset> documentSelection(const GridView& grid, TClientDataSet& list, bool holdsFll);

// ---- replies
// The reply's rows over the list's rows of the same TipoDocId and Documento (others
// skipped), the list staying on its row; returns how many were applied.
int applyReplyRows(TClientDataSet& reply, TClientDataSet& list);

// The key of the row an action started from, remembered before a form opens so that
// what it returns goes back to that row whatever row is current by then.
class RowAnchor {
public:
    RowAnchor() = default;
    // Remembers the current row's values of keyFields ("A;B"); nothing for an empty list.
    RowAnchor(TClientDataSet& list, const QString& keyFields);
    bool isSet() const { return !m_values.isEmpty(); }
    // Moves the list back to that row; false when it is gone (or nothing was remembered).
    bool relocate(TClientDataSet& list) const;
    const QVariantList& values() const { return m_values; }

private:
    QString m_fields;
    QVariantList m_values;
};

// Applies the record an editor returned under `name`: 0 appends it; 1 and 3 copy it over
// the anchored row and 2 deletes that row (nothing when that row is gone); the operation
// is the results' "Operacion" when op is rcNone. Returns whether the list changed.
bool applyEditorRecord(TClientDataSet& list, const StringList& results, const QString& name,
                       const RowAnchor& anchor, TRecOperation op = rcNone);

// Shows an editor of the list's current document modally; the record it hands back
// under AName goes back to the row it was opened on (by kDocumentKey), then AFinished
// runs. Returns whether it was accepted with a new document, which the list then opens.
bool editDocument(TfrmBase& AList, const QString& ALibrary, const QString& AClass, StringList& AParams,
                  TClientDataSet& ARows, const QString& AName, const std::function<void()>& AFinished = {});

// ---- calls on one document
// TContable.<AMethod> with TipoDocId and Documento (a 64-bit number); the reply's table,
// when AReply is given, loaded into it with its fields rebuilt.
void documentCall(TTCPClient& cn, const QString& AMethod, const QString& ATipoDocId, qint64 ADocumento,
                  TClientDataSet* AReply = nullptr);
// The reply's first row copied, field by field, over the anchored row of the list; false
// when the reply is empty or that row is gone.
bool copyFirstRow(TClientDataSet& AReply, TClientDataSet& AList, const RowAnchor& AAnchor);
// Appends every row of ARows (from its first) to the list, its controls held meanwhile;
// returns how many. Nothing for a missing or closed dataset.
int appendRows(TClientDataSet* ARows, TClientDataSet& AList);
// Deletes the list's current document once the user confirms "El documento TT-N será
// ELIMINADO definitivamente. Confirma Eliminar el Documento TT-N?" (No by default):
// TContable.EliminarDocumento, then its row goes. False when the user said No.
bool deleteDocument(TTCPClient& cn, TClientDataSet& AList);
// "Adjuntar Soporte": the user picks any file; it goes up with its name through
// TContable.ActualizarSoporteDocumento and the reply's row (loaded into AReply) replaces
// the current document's row. False when no file was chosen.
bool attachSupport(TTCPClient& cn, TClientDataSet& AList, TClientDataSet& AReply);
// Opens the accounting voucher of a document in the form's tab ("RUN" asked on
// "AccountingVouchers.BPL"); nothing for an empty type.
void openAccountingVoucher(TfrmBase& AForm, const QString& ATipoDocId, qint64 ADocumento);

// ---- what a form hands back
// The dataset of the object line `AName`, when it holds rows; nullptr otherwise.
TClientDataSet* returnedRecord(const StringList& AResults, const QString& AName);
// The header a form handed back as "Documento" copied over the window's one header row,
// whatever operation it names; false when there was none to copy.
bool applyHeader(const StringList& AResults, TClientDataSet& AHeader);

// ---- results
// The form's results become exactly the object line "Documento" (the header dataset,
// which stays the form's) and "Operacion=1".
void setDocumentResults(TfrmBase& form, TClientDataSet* header);

// ---- attachments
// TConsole.getArchivoAdjunto with ArchivoId (and ItemId when given above 0); the file
// "Archivo" is written into Temp under the file-name part of `name`, or of the reply's
// "Nombre" when `name` is empty, then opened (documents) or shown in the file manager.
// Returns the file written.
QString openAttachment(TTCPClient& cn, qint64 archivoId, int itemId = 0, const QString& name = QString());

} // namespace VoucherSteps
