#pragma once
// The files attached to a record: a list of them (one server call), and actions to
// attach files from disk (each sent whole through ServerFiles, the new row added),
// open the focused one (downloaded into Temp and opened with its program) and remove
// it (after a Yes). The server methods, their parameters and the names the upload
// travels under come from a table; values the calls take ("AnexosId", "IngresoId")
// are the record's, set by the form that shows the panel.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"

#include <QHash>
#include <QVariant>
#include <QWidget>
#include <functional>

class Action;
class ActionList;
class GridView;
class TClientDataSet;
class TDataSource;
class TfrmBase;
class TTCPClient;
class ToolBar;

struct AttachmentSpec {
    [[no_unique_address]] NamedOnly named{};
    // The list: "result" into tbArchivo.
    QString listClass = QStringLiteral("TConsole");
    QString listMethod = QStringLiteral("getArchivosAdjuntos");
    CallParams listParams{};                           // ctx("ArchivoId"): the record's values
    SpecList<ColumnSpec> columns{};                    // shown, in order (a width of 0: 120 pixels)
    // Opening: the stored file "Archivo", saved under the row's name field (or the reply's
    // value "Nombre" when nameField is "").
    QString openClass = QStringLiteral("TConsole");
    QString openMethod = QStringLiteral("getArchivoAdjunto");
    QStringList keyFields{QStringLiteral("ArchivoId"), QStringLiteral("ItemId")};   // sent to open and remove
    QString nameField = QStringLiteral("NombreArc");
    // Attaching ("" = no attaching): the record's values, then the file.
    QString addClass = QStringLiteral("THospital");
    QString addMethod{};
    CallParams addParams{};
    ServerFiles::AttachNames addNames{};
    // Removing ("" = no removing), after this question.
    QString deleteClass = QStringLiteral("THospital");
    QString deleteMethod{};
    QString deleteQuestion = QStringLiteral("Retirar el archivo seleccionado?");
    // Re-describing ("" = none): the file editor of another module, shown modally with
    // "ArchivoId=" and "ItemId=" of the focused row; its result "Archivo" replaces that row.
    QString describeLibrary{};
    QString describeClass{};
    ~AttachmentSpec();
};

// The files a record keeps in a file set of the console: listed by the record's
// "ArchivoId", shown with their name, description, class, who loaded them, when
// ("dd/mm/yyyy hh:nn") and their size ("#,##0"), removed through "EliminarArchivo" of
// "TConsole" after ADeleteQuestion, and described again with the support requests' file
// editor. With FileLead::Wide the grid starts with an empty column 40 pixels wide that
// cannot be resized and centres the date.
enum class FileLead { None, Wide };
AttachmentSpec consoleFileSpec(const QString& ADeleteQuestion, FileLead ALead = FileLead::None);

class AttachmentPanel : public QWidget {
    Q_OBJECT
public:
    AttachmentPanel(const AttachmentSpec& ASpec, QWidget* AParent = nullptr);
    ~AttachmentPanel() override;

    // The connection every call goes through (the form's "client").
    void setConnection(TTCPClient* AConnection) { FConn = AConnection; }
    // The form the file editor is opened from (re-describing).
    void setOpener(TfrmBase* AForm) { FOpener = AForm; }
    // A value the calls take by name (ctx("AnexosId")).
    void setContext(const QString& AName, const QVariant& AValue);

    // Loads the list for the record set in the context.
    void load();
    // Sends each file in order and adds the row the server returns; a file that fails
    // stops the rest (the ones before stay attached).
    void attachFiles(const QStringList& APaths);
    // Downloads the focused file into Temp and opens it; returns the file written
    // ("" when no row is focused).
    QString openFocused();
    // Asks, then removes the focused file on the server and from the list. Returns
    // whether it was removed.
    bool removeFocused();
    // Opens the file editor on the focused file; its returned row replaces the focused
    // one. Returns whether a row came back.
    bool describeFocused();
    // Whether the user may change the files (re-describe, remove); none = always.
    std::function<bool()> mayChange;

    TClientDataSet* tbArchivo = nullptr;
    GridView* tvArchivo = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbArchivos = nullptr;
    Action* acAdjuntar = nullptr;   // null without addMethod
    Action* acAbrir = nullptr;
    Action* acEliminar = nullptr;   // null without deleteMethod
    Action* acEditarArc = nullptr;  // null without describeClass

private:
    TTCPClient& connection() const;
    void addParams(TTCPClient& ACall, const CallParams& AParams) const;
    bool hasRow() const;

    AttachmentSpec FSpec;
    TTCPClient* FConn = nullptr;
    TfrmBase* FOpener = nullptr;
    TDataSource* FSource = nullptr;
    QHash<QString, QVariant> FContext;   // lower-case name
};

// What is wrong with an attachments table; empty when it is sound.
SpecProblems validateSpec(const AttachmentSpec& ASpec);
