#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies, but for the search row of
// the SQL console (tbParams), which is created empty when the console opens.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program the module list and the scripts ask
// their rights on.
inline constexpr const char* kModuleCatalogLibrary = "MODULECATALOG.BPL";
// The program code of the SQL console: its rights, and the library its result opens under.
inline constexpr const char* kModuleCatalogSql = "MODULECATALOGSQL";

class TdmModuleCatalog : public ModuleData {
    Q_OBJECT
public:
    explicit TdmModuleCatalog(QObject* AOwner = nullptr);

    TClientDataSet* tbModulo; // the modules; the header of a module's scripts
    TClientDataSet* tbTrabajo; // replies: a stored row
    TClientDataSet* tbDetalle; // the scripts of a module, the registered statements
    TClientDataSet* tbRegistro; // the row being edited; the rows a statement produced
    TClientDataSet* tbParams; // the console's search row (at most one)
};

// The data module factory the module's tables name.
ModuleData* makeModuleCatalogData(QObject* owner);
