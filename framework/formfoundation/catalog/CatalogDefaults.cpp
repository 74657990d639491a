#include "framework/formfoundation/catalog/CatalogDefaults.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"

#include <QHash>

#include <mutex>

CatalogDefaults::~CatalogDefaults() = default;

namespace {

struct DefaultsRegistry {
    std::mutex mutex;
    QHash<QString, CatalogDefaults> byOrigin;   // upper-case module file -> its defaults
};

// Function-local so registrations from static initialisers of any module find it built.
DefaultsRegistry& registry()
{
    static DefaultsRegistry r;
    return r;
}

void fill(QString& AValue, const QString& ADefault)
{
    if (AValue.isEmpty())
        AValue = ADefault;
}

} // namespace

const CatalogDefaults& kitCatalogDefaults()
{
    static const CatalogDefaults kit{.library = QStringLiteral("HEALTHSETTINGS.BPL"),
                                     .serverClass = QStringLiteral("THospital"),
                                     .module = QStringLiteral("HEALTHSETTINGS")};
    return kit;
}

void registerCatalogDefaults(const QString& origin, const CatalogDefaults& ADefaults)
{
    CatalogDefaults d = ADefaults;
    fill(d.library, kitCatalogDefaults().library);
    fill(d.serverClass, kitCatalogDefaults().serverClass);
    fill(d.module, kitCatalogDefaults().module);
    DefaultsRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    r.byOrigin.insert(origin.toUpper(), d);
}

CatalogDefaults catalogDefaults(const QString& origin)
{
    DefaultsRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.byOrigin.constFind(origin.toUpper());
    return it == r.byOrigin.constEnd() || origin.isEmpty() ? kitCatalogDefaults() : *it;
}

CatalogDefaults catalogDefaultsAt(const void* address)
{
    return catalogDefaults(FormRegistry::originOf(address));
}

void applyCatalogDefaults(PermissionRule& ARule, const CatalogDefaults& ADefaults)
{
    // A fixed rule names its program whole; the others are asked on the module's name.
    if (ARule.kind != PermissionRule::Fixed)
        fill(ARule.program, ADefaults.module);
}

void applyCatalogDefaults(CatalogListSpec& ASpec, const CatalogDefaults& ADefaults)
{
    fill(ASpec.library, ADefaults.library);
    fill(ASpec.serverClass, ADefaults.serverClass);
    QList<PermissionGate> gates = ASpec.gates.list();
    for (PermissionGate& g : gates)
        applyCatalogDefaults(g.rule, ADefaults);
    ASpec.gates = gates;
    QList<DetailAction> details = ASpec.details.list();
    for (DetailAction& d : details)
        if (d.libraryFromRule)
            applyCatalogDefaults(*d.libraryFromRule, ADefaults);
    ASpec.details = details;
    if (ASpec.editorLibraryFromRule)
        applyCatalogDefaults(*ASpec.editorLibraryFromRule, ADefaults);
}

void applyCatalogDefaults(CatalogEditorSpec& ASpec, const CatalogDefaults& ADefaults)
{
    fill(ASpec.load.cls, ADefaults.serverClass);
    fill(ASpec.saveClass, ADefaults.serverClass);
    if (ASpec.gate)
        applyCatalogDefaults(*ASpec.gate, ADefaults);
}

CatalogDefaultsRegistrar::CatalogDefaultsRegistrar(const CatalogDefaults& ADefaults)
{
    registerCatalogDefaults(FormRegistry::originOf(this), ADefaults);
}
