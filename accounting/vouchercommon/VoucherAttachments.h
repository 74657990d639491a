#pragma once
// The files attached to the focused document of a voucher or purchase list: a panel
// under the list, hidden until asked for (a click on the row's attachment mark) and
// hidden again a second after the user moved to another row. Its steps: load the
// document's files, open one, re-describe one in the support-requests file editor and
// remove one after a Yes. The form keeps its actions, their rules and its grid's columns.
#include <QString>

#include <cstdint>

class Action;
class DeferredHide;
class GridView;
class QBoxLayout;
class QSplitter;
class QWidget;
class TClientDataSet;
class TDataSource;
class TfrmBase;
class TTCPClient;
class ToolBar;

namespace VoucherSteps {

struct AttachmentsPane {
    QSplitter* spArchivos = nullptr;   // the list above, the panel below
    QWidget* pnArchivos = nullptr;     // hidden at first
    ToolBar* tbArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;
    GridView* tvArchivos = nullptr;
    TDataSource* dsArchivos = nullptr;
};

// Puts the list and the files' grid into the splitter, the bar with the buttons of the
// three actions over the grid, and the splitter into the form's layout.
AttachmentsPane addAttachmentsPane(TfrmBase& AForm, QBoxLayout& ALayout, GridView& AList, GridView& AFiles,
                                   TDataSource& AFilesSource, Action* ANew, Action* AEdit, Action* ADelete);

// While the panel shows, moving the list to another row hides it a second later.
void hideAttachmentsOnScroll(TClientDataSet& ARows, const AttachmentsPane& APane);

// TConsole.getArchivosAdjuntos of the document's AnexosId (asked also for a document
// without attachments, whose id is then 0) into AFiles, shown in the panel, which opens
// on a third of the splitter whatever the call answered.
void showAttachments(TTCPClient& cn, const AttachmentsPane& APane, qint64 AAnexosId, TClientDataSet& AFiles,
                     TClientDataSet* AFields);
// The focused file downloaded and opened; nothing when the grid shows none.
void openFocusedAttachment(TTCPClient& cn, const AttachmentsPane& APane, TClientDataSet& AFiles);
// The file editor of ALibrary's "TfrmSupportRequestsArch" on the focused file; the row
// it hands back ("Archivo") replaces that file's row.
void describeAttachment(TfrmBase& AForm, const QString& ALibrary, TClientDataSet& AFiles);
// After a Yes: TConsole.EliminarArchivo of the focused file, then its row goes. Returns
// whether it was removed.
bool removeAttachment(TTCPClient& cn, TClientDataSet& AFiles);

} // namespace VoucherSteps
