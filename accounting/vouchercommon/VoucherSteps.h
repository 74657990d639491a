#pragma once
// The steps the accounting voucher and treasury document windows and lists share, so
// that each module writes only what differs (the row keeping, the selections and the
// attachment panel every document list shares live with DocumentListForm):
// - the close / reopen actions and their one toggle button (F2 / F3), as table rows;
// - the selection table "Documentos" of a list, refused when the rows differ in state
//   (and, for users without "FLL", when a row comes from origins 4 to 6);
// - one call on a document by its key, deletion and revival after the question, the
//   support file;
// - the window's results ("Documento" and "Operacion=1").
#include "framework/clientruntime/frmClassesUnt.h"
#include "accounting/vouchercommon/WindowSteps.h"
#include "framework/formfoundation/documents/DocumentActions.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>

class ActionList;
class GridView;
class LinkLabel;
class QAction;
class QLabel;
class TdmBase;
class QVBoxLayout;
class QWidget;
class SelectionDataset;
class ToolBar;
class StringList;
class TClientDataSet;
class TfrmBase;
class TTCPClient;
namespace DocumentList {
class RowAnchor;
}

namespace VoucherSteps {

// The key of accounting and treasury documents in lists and replies.
inline const QString kDocumentKey = QStringLiteral("TipoDocId;Documento");
// The document a form is opened on: "TipoDocId" (trimmed) and "Documento" (a 64-bit
// number; 0 when absent or not a number).
void readDocumentKey(const StringList& AParams, QString& ATipoDocId, qint64& ADocumento);

// ---- close and reopen
// "Cerrar Documento" (acAsentar, F2, image "book") and "Abrir Documento" (acDesAsentar,
// F3, image "unbook"), with the form's rule and handler given in ARow.
ActionRow closeAction(ActionRow ARow);
ActionRow reopenAction(ActionRow ARow);
// The button "acContabilizar" showing "Abrir Documento" while AIsClosed holds (the
// row's state "CE" when none is given), else "Cerrar Documento".
ToggleRow closeToggle(std::function<bool()> AIsClosed = {});

// ---- the document windows
// A column of a window's grid: its object name, field and caption (UTF-8; "" the field's
// label); and the format of the windows' amount columns.
struct GridColumnRow {
    const char* name;
    const char* field;
    const char* caption;
};
inline const QString kMoneyColumn = QStringLiteral("#,0.00;-#,0.00;#");
// The rows' columns added to the grid, in order.
void addColumns(GridView& AGrid, std::span<const GridColumnRow> AColumns);
// The frame of a document window: its layout, the action list "acManager" with
// "Editar Documento" (F8, the header editor's operation AEditTag), the close / reopen
// button (F2 / F3) and "Imprimir" (Ctrl+P), the bar "tbDocumento" with them, and under
// it the white header panel "pnDocumento" for the window to lay out, holding the state
// caption "lbEstado" (large, bold) and the attachment link "imAnexo" (hidden).
struct DocumentWindow {
    QVBoxLayout* layout = nullptr;
    QWidget* pnDocumento = nullptr;
};
DocumentWindow buildDocumentWindow(TfrmBase& AForm, WindowSteps& ASteps, int AEditTag, ActionList*& AActions,
                                   ToolBar*& ABar, QLabel*& AState, LinkLabel*& AAttachment);
// The pictures of the window's actions, menu buttons and bars, of its attachment link
// ("attach", or the word "Anexo" without it), and the skin of its pages.
void showWindowImages(TdmBase* ADm, const ActionList& AActions, const QList<QAction*>& AMenus,
                      const QList<ToolBar*>& ABars, LinkLabel& AAttachment, QWidget& APages);

// ---- selections
// The table "Documentos" (TipoDocId text 4, Documento 64-bit) of the grid's selected
// rows in the order shown. Refused with the same-state message when a row's Estado
// differs from the focused row's; unless holdsFll, refused with the framework's refusal
// when a row's OrigenId is 4, 5 or 6 (the server must check it too). Nothing is kept
// when refused.
std::unique_ptr<SelectionDataset> documentSelection(const GridView& grid, TClientDataSet& list, bool holdsFll);

// ---- calls on one document
// TContable.<AMethod> with TipoDocId and Documento (a 64-bit number); the reply's table,
// when AReply is given, loaded into it with its fields rebuilt.
void documentCall(TTCPClient& cn, const QString& AMethod, const QString& ATipoDocId, qint64 ADocumento,
                  TClientDataSet* AReply = nullptr);
// Deletes the list's current document once the user confirms AQuestion (No by
// default; "" = "El documento TT-N será ELIMINADO definitivamente. Confirma Eliminar el
// Documento TT-N?"): TContable.EliminarDocumento, then its row goes. False when the
// user said No.
bool deleteDocument(TTCPClient& cn, TClientDataSet& AList, const QString& AQuestion = {});
// "El documento TT-N será "Revivido". Confirma reversar la anulación del documento TT-N?"
QString reviveQuestion(const QString& AKey);
// "Adjuntar Soporte": the user picks any file; it goes up with its name through
// TContable.ActualizarSoporteDocumento and the reply's row (loaded into AReply) replaces
// the current document's row. False when no file was chosen.
bool attachSupport(TTCPClient& cn, TClientDataSet& AList, TClientDataSet& AReply);

// ---- what a form hands back
// The header a form handed back as "Documento" copied over the window's one header row,
// whatever operation it names; false when there was none to copy.
bool applyHeader(const StringList& AResults, TClientDataSet& AHeader);
// What a line editor handed back: its line "Registro" applied to the lines at the row it
// was opened for (when one was anchored), its header "Documento" over the window's, and
// then the window's results set, even when it handed back nothing.
void applyLineResults(TfrmBase& form, const StringList& AResults, TClientDataSet& ALines,
                      const DocumentList::RowAnchor* AAnchor, TClientDataSet& AHeader);

// ---- results
// The form's results become exactly the object line "Documento" (the header dataset,
// which stays the form's) and "Operacion=1".
void setDocumentResults(TfrmBase& form, TClientDataSet* header);

} // namespace VoucherSteps
