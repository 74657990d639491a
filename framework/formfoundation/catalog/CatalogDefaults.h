#pragma once
// What a module's catalogue tables leave out: the library its lists open their
// editors under, the server class of its list, load and save calls, and the module
// name its permission rules are asked on. One line in one unit of the module:
//     const CatalogDefaults kDefaults{.library = "GENERALSETTINGS.BPL", .serverClass = "TConsole",
//                                     .module = "GENERALSETTINGS"};
//     QUORLA_CATALOG_DEFAULTS(kDefaults);
// A table member that is given stays as given; a module that declares nothing gets
// the kit's own defaults (those of HealthSettings, the first module built on it).
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QString>

struct CatalogListSpec;
struct CatalogEditorSpec;
struct PermissionRule;

struct CatalogDefaults {
    [[no_unique_address]] NamedOnly named{};
    QString library{};       // "GENERALSETTINGS.BPL"
    QString serverClass{};   // "TConsole"
    QString module{};        // "GENERALSETTINGS": rules given by option code only
    ~CatalogDefaults();
};

// The kit's defaults: "HEALTHSETTINGS.BPL", "THospital", "HEALTHSETTINGS".
const CatalogDefaults& kitCatalogDefaults();

// Declares the defaults of the module file `origin` ("GeneralSettings.bpl"), replacing
// what it declared before; members left empty keep the kit's.
void registerCatalogDefaults(const QString& origin, const CatalogDefaults& ADefaults);
// The defaults of the module file `origin`, the kit's when it declared none.
CatalogDefaults catalogDefaults(const QString& origin);
// The defaults of the module holding the address (a table that is a global of its unit).
CatalogDefaults catalogDefaultsAt(const void* address);

// The table with every member it leaves to the module filled from ADefaults.
void applyCatalogDefaults(CatalogListSpec& ASpec, const CatalogDefaults& ADefaults);
void applyCatalogDefaults(CatalogEditorSpec& ASpec, const CatalogDefaults& ADefaults);
void applyCatalogDefaults(PermissionRule& ARule, const CatalogDefaults& ADefaults);

struct CatalogDefaultsRegistrar {
    explicit CatalogDefaultsRegistrar(const CatalogDefaults& ADefaults);
};

#define QUORLA_CATALOG_DEFAULTS(table) static const CatalogDefaultsRegistrar quorlaCatalogDefaults_##table(table)
