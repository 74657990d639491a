#pragma once
// The framed import pop-up of a catalogue list: a link that downloads the flat file's
// template, the flat file's path (typed or chosen in the open dialog) with "Cargar…",
// the clipboard with "Pegar…", each running the server load (ServerImport) with the
// caller's texts; on a load it hands back the stored rows as its result line (after the
// reply's further member, when its table names one) and closes (unless it is a menu
// form), otherwise it stays open with what the user typed.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QStringList>

class Action;
class ActionList;
class ModuleData;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TabSheet;
class TClientDataSet;

struct CatalogImportSpec {
    [[no_unique_address]] NamedOnly named{};
    QString caption{};                               // window caption
    QString templateFile{};                          // "FileName" of TConsole.getFormatoFile; "" = no link
    QString templateName{};                          // base of the downloaded template's name ("Contratos")
    QString templateLink = QStringLiteral("Descargar estructura del archivo plano");
    QString fileGroup{};                             // "Archivo plano con el listado de contratos :"
    QString fileHelp{};                              // the help text of the file group
    QString fileLabel = QStringLiteral("Archivo Plano :");   // the label of the file name box
    QString loadCaption = QStringLiteral("Cargar Documentos");
    QString clipboardHelp{};                         // "" = no clipboard group
    QString pasteCaption = QStringLiteral("Pegar Documentos");
    ImportSpec import{};                             // the server load and its message pieces
    QStringList leadKeys{};                          // opening lines sent first, as integers ("ContratoId")
    QStringList textKeys{};                          // of leadKeys, those sent as text ("TipoDocId")
    QStringList wideKeys{};                          // of leadKeys, those sent as 64-bit integers ("Documento")
    QString resultName{};                            // the result line carrying the stored rows ("Contratos")
    // >= 0: a result line "Operacion" with this value after the rows (1: the opener copies
    // the returned row over its current one instead of appending it).
    int resultOperacion = -1;
    // A further member of the reply, loaded beside the stored rows and handed back as the
    // first result line, before resultName ("Documento": the header a load of lines
    // updated); "" = none.
    QString sideMember{};
    QString sideResult{};
    QString page{};                                  // caption of the one page holding it all; "" = no page
    QString fileDialogTitle{};                       // title of the open dialog; "" = fileGroup
    QString fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*");   // its filter
    QString heading{};                               // a heading above it all; "" = none
    QString loadButton{};                            // the buttons' captions ("" = their actions')
    QString pasteButton{};
    qint64 maxFileBytes = 0;                         // a larger file is refused unread; 0 = no limit
    bool closeOnLoad = true;                         // false: a menu form, it stays open after a load
    // Another kind of the same import chosen by an opening line ("Informe"): the table
    // of the value given takes this one's place whole, texts and load.
    QString variantLine{};
    QList<std::pair<QString, const CatalogImportSpec*>> variants{};
    ~CatalogImportSpec();
};

class CatalogImportForm : public TfrmBase {
    Q_OBJECT
public:
    explicit CatalogImportForm(const CatalogImportSpec& ASpec, QObject* AOwner = nullptr);
    ~CatalogImportForm() override;

    void doCreateForm(StringList& AParams) override;

    // The load from the file named in edOrigen, and from the clipboard.
    void acCargarExecute();
    void acPegarExecute();
    // The template into Temp under a fresh name, opened; a server that has none sends
    // no file, which is refused with kMissingTemplate and leaves nothing behind.
    QString lbPlanoClick();
    static inline const QString kMissingTemplate = QStringLiteral("No se encontró la estructura del archivo plano");

    QGroupBox* pnForma = nullptr;
    QLabel* lbTitulo = nullptr;        // the heading, when the form's table gives one
    QLabel* lbPlano = nullptr;
    TabSheet* tsImportar = nullptr;    // the one page, when the table names it
    QGroupBox* gbArchivo = nullptr;
    QLabel* lbArchivo = nullptr;       // the file group's help
    QLabel* lbPortapapeles = nullptr;  // the clipboard group's help
    QLineEdit* edOrigen = nullptr;
    QToolButton* btOrigen = nullptr;
    QToolButton* btCargar = nullptr;   // stand for acCargar and acPegar (enabled with them)
    QToolButton* btPegar = nullptr;
    ActionList* acManager = nullptr;
    Action* acCargar = nullptr;
    Action* acPegar = nullptr;
    ModuleData* dmLocal = nullptr;
    TClientDataSet* tbCargue = nullptr;   // the rows stored
    TClientDataSet* tbTrabajo = nullptr;  // the rows refused
    TClientDataSet* tbAdicional = nullptr;   // the reply's sideMember, when the table names one

    const CatalogImportSpec& spec() const { return FSpec; }

private:
    // The table's texts on the form (again when a variant takes its place).
    void applyTexts();
    QList<std::pair<QString, QVariant>> lead() const;
    ServerImport::ImportSides sides() const;
    void finish();

    CatalogImportSpec FSpec;
    QList<std::pair<QString, QVariant>> FLead;
};

// Registers an import pop-up class under a name (the table must outlive the program).
struct CatalogImportRegistrar {
    CatalogImportRegistrar(const char* AClassName, const CatalogImportSpec& ASpec);
};

#define QUORLA_REGISTER_CATALOG_IMPORT(FormClass, table) \
    static const CatalogImportRegistrar quorlaCatalogImport_##FormClass(#FormClass, table)
