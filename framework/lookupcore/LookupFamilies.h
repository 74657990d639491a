#pragma once
// Look-up families registered by name: each family (general, health, process, and any
// a module adds) says which bindings it knows and how to make its binder, so a form
// built from a table binds a combo by the binding's name alone ("BuscarProcedimiento")
// without knowing which family holds it.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class LookupBinder;
class LookupComboBox;
class QObject;
class StringList;
class TTCPClient;

namespace lookup {

struct FamilyEntry {
    QString name;          // the binder class: "TFindHosp2", "TFindCont5"
    QStringList bindings;  // the binding names it knows
    // A binder of the family, on the connection given ("Find").
    std::function<LookupBinder*(QObject* owner, TTCPClient* conn)> makeBinder;
    // Binds a combo to one of its bindings with the parameter lines given (may be null).
    std::function<void(LookupBinder& binder, LookupComboBox* combo, const QString& binding,
                       std::unique_ptr<StringList> params)>
        bind;
};

// Registers a family; a binding name another family registered first stays with that
// family (reported by duplicateBindings). Returns false when the family name is taken.
bool registerFamily(FamilyEntry AEntry);
// The family holding a binding (case-insensitive), nullptr when none.
const FamilyEntry* familyOfBinding(const QString& ABinding);
const FamilyEntry* familyNamed(const QString& AName);
// "<binding>: <family kept>, <family refused>" for each binding registered twice.
QStringList duplicateBindings();

// One static instance per family unit registers it at load time.
struct FamilyRegistrar {
    explicit FamilyRegistrar(FamilyEntry AEntry);
};

} // namespace lookup
