#pragma once
// The files attached to the focused document of a list: a panel under the list,
// hidden until asked for (a click on the row's attachment mark) and hidden again a
// second after the user moved to another row. Its steps: load the document's files,
// open one, re-describe one in another module's file editor and remove one after a
// Yes. The form keeps the panel's actions and their rules; the panel takes their buttons.
//
//   FPane = std::make_unique<DocumentFilesPane>(*this, *layout, *tvDatos, *tvArchivos,
//                                               QList<QAction*>{acNuevoArc, acEditarArc, nullptr, acEliminarArc});
//   FPane->hideOnScroll(*tbDocumentos);
//   FPane->show(*cn, anexosId, *tbArchivo, tbArchivoFld);
#include <QList>
#include <QString>

class DeferredHide;
class GridView;
class QAction;
class QBoxLayout;
class QSplitter;
class QWidget;
class TClientDataSet;
class TDataSource;
class TfrmBase;
class TTCPClient;
class ToolBar;

class DocumentFilesPane {
public:
    // Puts the list and the files' grid into a splitter ("spArchivos"), the panel
    // ("pnArchivos", hidden) with a bar ("tbArchivos") of the actions' buttons over the
    // grid (nullptr: a separator), and the splitter into the form's layout.
    DocumentFilesPane(TfrmBase& AForm, QBoxLayout& ALayout, GridView& AList, GridView& AFiles,
                      const QList<QAction*>& AActions);
    ~DocumentFilesPane();
    DocumentFilesPane(const DocumentFilesPane&) = delete;
    DocumentFilesPane& operator=(const DocumentFilesPane&) = delete;

    // While the panel shows, moving the list to another row hides it a second later.
    void hideOnScroll(TClientDataSet& ARows);
    // TConsole.getArchivosAdjuntos of the document's AnexosId (asked also for a document
    // without attachments, whose id is then 0) into AFiles, shown in the panel, which
    // opens on a third of the splitter whatever the call answered. With ASkipWithoutId a
    // document without attachments (id 0 or less) asks nothing: the panel shows empty.
    void show(TTCPClient& ACn, qint64 AAnexosId, TClientDataSet& AFiles, TClientDataSet* AFields,
              bool ASkipWithoutId = false);
    // The focused file downloaded and opened; nothing when the grid shows none.
    void openFocused(TTCPClient& ACn, TClientDataSet& AFiles) const;
    bool isShown() const;

    // The file editor of ALibrary's "TfrmSupportRequestsArch" on the focused file; the
    // row it hands back ("Archivo") replaces that file's row.
    static void describe(TfrmBase& AForm, const QString& ALibrary, TClientDataSet& AFiles);
    // After a Yes: TConsole.EliminarArchivo of the focused file, then its row goes.
    // Returns whether it was removed.
    static bool remove(TTCPClient& ACn, TClientDataSet& AFiles,
                       const QString& AQuestion = QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del documento Contable?"));

    QSplitter* spArchivos = nullptr;   // the list above, the panel below
    QWidget* pnArchivos = nullptr;     // hidden at first
    ToolBar* tbArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;
    GridView* tvArchivos = nullptr;
    TDataSource* dsArchivos = nullptr;
};
