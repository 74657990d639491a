#include "framework/lookupcore/LookupFamilies.h"

#include <QHash>

#include <list>
#include <mutex>

namespace lookup {
namespace {

struct FamilyRegistry {
    std::mutex mutex;
    std::list<FamilyEntry> families;                       // stable addresses
    QHash<QString, const FamilyEntry*> byBinding;          // upper-case binding
    QStringList duplicates;
};

FamilyRegistry& familyRegistry()
{
    static FamilyRegistry r;
    return r;
}

} // namespace

bool registerFamily(FamilyEntry AEntry)
{
    FamilyRegistry& r = familyRegistry();
    std::lock_guard lock(r.mutex);
    for (const FamilyEntry& f : r.families)
        if (f.name.compare(AEntry.name, Qt::CaseInsensitive) == 0)
            return false;
    r.families.push_back(std::move(AEntry));
    const FamilyEntry* entry = &r.families.back();
    for (const QString& b : entry->bindings) {
        const QString key = b.toUpper();
        if (const FamilyEntry* kept = r.byBinding.value(key)) {
            r.duplicates << QStringLiteral("%1: %2, %3").arg(b, kept->name, entry->name);
            continue;
        }
        r.byBinding.insert(key, entry);
    }
    return true;
}

const FamilyEntry* familyOfBinding(const QString& ABinding)
{
    FamilyRegistry& r = familyRegistry();
    std::lock_guard lock(r.mutex);
    return r.byBinding.value(ABinding.toUpper());
}

const FamilyEntry* familyNamed(const QString& AName)
{
    FamilyRegistry& r = familyRegistry();
    std::lock_guard lock(r.mutex);
    for (const FamilyEntry& f : r.families)
        if (f.name.compare(AName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QStringList duplicateBindings()
{
    FamilyRegistry& r = familyRegistry();
    std::lock_guard lock(r.mutex);
    return r.duplicates;
}

FamilyRegistrar::FamilyRegistrar(FamilyEntry AEntry)
{
    registerFamily(std::move(AEntry));
}

} // namespace lookup
