#pragma once
// The bulk loads of a catalogue list: "Pegar …" (Ctrl+V) sends the clipboard to the
// server's load at once, "Importar …" opens the list's import pop-up (CatalogImportForm)
// in the list's tab under its program ("RUN" checked); the rows the server stored come
// back under the table's result name and replace the listed rows of the same key, the
// others are appended. Both sit in the list's "Herramientas" menu after a separator,
// and a gate withholds them by name ("acPegar", "acImportar") like any other action.
//
// A list with loads and nothing else of its own is two tables and one line:
//     QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(kFaml, kFamlLoads);
// A list with behaviour of its own derives from CatalogLoadListForm.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerImport.h"

#include <optional>

struct CatalogLoadSpec {
    [[no_unique_address]] NamedOnly named{};
    QString pasteCaption{};                        // "Pegar Familias"
    QString importCaption{};                       // "Importar Familias"
    QString importClass{};                         // the import pop-up, "TfrmInventorySettingsCFam"
    std::optional<PermissionRule> importProgram{}; // the program it opens under (none: the list's library)
    QStringList leadKeys{};                        // integer context keys of the list sent first by a paste and
                                                   //   handed to the pop-up as its lines ("CodClasif")
    ImportSpec import{};                           // the server load a paste runs
    QString resultName{};                          // the result line with the stored rows ("Familias")
    QString key{};                                 // the rows' key ("FamiliaId"; "A;B")
    bool appendAll = false;                        // every stored row is appended, also one whose key the
                                                   //   list shows already (key then unused)
    ~CatalogLoadSpec();
};

// What is wrong with a load table; empty when it is sound.
SpecProblems validateSpec(const CatalogLoadSpec& ASpec);

class CatalogLoadListForm : public CatalogListForm {
    Q_OBJECT
public:
    CatalogLoadListForm(const CatalogListSpec& AList, const CatalogLoadSpec& ALoads, QObject* AOwner = nullptr);
    CatalogLoadListForm(const CatalogListSpec& AList, const CatalogDefaults& ADefaults, const CatalogLoadSpec& ALoads,
                        QObject* AOwner = nullptr);
    ~CatalogLoadListForm() override;

    Action* acPegar = nullptr;
    Action* acImportar = nullptr;

    // The clipboard through the server's load, then merged.
    void acPegarExecute();
    // The import pop-up, docked in the list's tab; its stored rows are merged when it closes.
    void acImportarExecute();
    // Merges the stored rows of the results (the table's result name) into the list:
    // same key replaced, the rest appended. Results without rows change nothing.
    void CargueFinish(StringList& AResults);
    // The program the import pop-up opens under.
    QString importLibrary() const;

protected:
    void createActions() override;
    // Whether the loads may run now, beside the rights and the clipboard (a list whose
    // rows belong to a choice not made yet says no).
    virtual bool loadsAllowed() const { return true; }

    CatalogLoadSpec FLoads;
};

struct CatalogLoadListRegistrar {
    CatalogLoadListRegistrar(const CatalogListSpec& AList, const CatalogLoadSpec& ALoads);
};

#define QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(table, loads) \
    static const CatalogLoadListRegistrar quorlaCatalogLoadList_##table(table, loads)
