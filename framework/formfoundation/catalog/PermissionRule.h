#pragma once
// Permission keys of catalogue forms. A rule names the (program, option) pair a form
// asks TdmBase::getPermiso; which pair depends on the server generation for rules
// given by option code. A gate withholds actions when its rule is refused: their
// execute handlers are removed, so their update handlers keep them disabled and the
// user sees no message.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Action;
class ActionList;
class TdmBase;

// Whether AVersion is below ALimit, compared as dotted numbers (compareVersions):
// "10.0" is newer than "4.0"; a missing or non-numeric part counts as 0, so "" is
// below every version from "0.1" on.
bool versionBelow(const QString& AVersion, const QString& ALimit);

struct PermissionRule {
    enum Kind { Fixed, ByOption, ModuleWide, Versioned, Variant };
    Kind kind = ModuleWide;
    // Fixed: the program asked. The others: the module's program name without ".BPL"
    // ("" = the module's in a catalogue table, CatalogDefaults; elsewhere "HEALTHSETTINGS").
    QString program{};
    // Fixed / Versioned: the option asked. ByOption: the three-letter option code ("SDE").
    // ModuleWide: unused.
    QString option{};
    // Versioned, Variant: what follows the module's name in the program code from "4.0"
    // ("CTA"; a Variant's may be empty: the form's variant has no program of its own).
    // ByOption: the same, where it is not the option code ("" = the option: banks ask
    // "BCO" before "4.0" and "<module>BAN" from "4.0").
    QString suffix{};

    // The (program, option) asked for the session's "VERSION":
    //   ByOption below "4.0": ("<module>.BPL", option); from "4.0": ("<module><suffix or option>", "MOD")
    //   Versioned below "4.0": ("<module>.BPL", option); from "4.0": ("<module><suffix>", option)
    //   Variant: as Versioned, and ("<module>.BPL", option) from "4.0" too when the suffix is empty
    //   ModuleWide: ("<module>.BPL", "MOD");  Fixed: (program, option).
    std::pair<QString, QString> resolve(const TdmBase& dm) const;
    // The program code asked (also the library name forms of that program open under).
    QString programCode(const TdmBase& dm) const { return resolve(dm).first; }
    // Asks the session's permission cache for the resolved pair.
    bool granted(TdmBase& dm) const;
    QString moduleName() const;
    // The same rule asking another option (Fixed, Versioned and Variant rules).
    PermissionRule withOption(const QString& AOption) const;
};

// Rule builders, for catalogue tables.
PermissionRule byOption(const QString& AOption, const QString& AModule = QString(), const QString& ASuffix = QString());
PermissionRule moduleWide(const QString& AModule = QString());
PermissionRule fixedRule(const QString& AProgram, const QString& AOption);
// The option on "<AModule>.BPL" below server "4.0", on "<AModule><ASuffix>" from "4.0".
PermissionRule versioned(const QString& AModule, const QString& ASuffix, const QString& AOption = QStringLiteral("MOD"));
// A form variant's option (the point of sale, the returns of an invoice module): asked on
// "<AModule>.BPL" below server "4.0", and from "4.0" on "<AModule><ASuffix>" when the
// variant has a suffix, else still on "<AModule>.BPL". Versions compare as dotted numbers.
PermissionRule variant(const QString& AModule, const QString& ASuffix, const QString& AOption);

// Standard catalogue actions a gate can withhold, by flag.
namespace Act {
enum : unsigned {
    New = 1u,      // acNuevo
    Edit = 2u,     // acEditar
    Delete = 4u,   // acEliminar
    All = 7u,      // the three
};
}

// Actions withheld by a gate: standard flags plus further actions by objectName
// ("acFormulario", "acDiseno", ...).
struct ActionSet {
    unsigned flags = 0;
    QStringList extra;

    ActionSet() = default;
    ActionSet(unsigned f) : flags(f) {}   // NOLINT: implicit so tables write Act::New|Act::Delete
    ActionSet(unsigned f, QStringList names) : flags(f), extra(std::move(names)) {}

    // The objectNames of every withheld action, standard ones first.
    QStringList actionNames() const;
    bool contains(const QString& actionName) const;
};

struct PermissionGate {
    [[no_unique_address]] NamedOnly named{};
    PermissionRule rule{};
    ActionSet withheld{};
    // Refused: the handlers go but each action keeps its own enabling rule (it may stay
    // enabled and then does nothing), instead of being disabled.
    bool keepsEnabling = false;
    ~PermissionGate();
};

extern template class SpecList<PermissionGate>;

// What is wrong with a rule as the table gives it ("" = nothing).
QString ruleProblem(const PermissionRule& ARule);

// Removes the execute handler of each listed action found in the list (by objectName)
// and disables it, unless AKeepEnabling leaves its enabled state to its own rule (the
// action is then marked, see handlerOrKeptRule).
void withholdActions(ActionList& AList, const ActionSet& AWithheld, bool AKeepEnabling = false);
// What an update rule asks before its own conditions: the action still has its handler,
// or a gate took it but left the rule to decide (the action may show enabled and then
// does nothing).
bool handlerOrKeptRule(const Action& AAction);
inline constexpr const char* kKeepsEnablingRule = "keepsEnablingRule";
// Evaluates every gate once and withholds the actions of the refused ones. Returns the
// gates that were refused (in order), for forms that disable more than actions.
QList<PermissionGate> applyGates(ActionList& AList, const SpecList<PermissionGate>& AGates, TdmBase& dm);
// The gates of a form whose options are all asked on one program: for each option the
// user lacks, the actions named with it are withheld. Returns the refused options.
QStringList applyOptionGates(ActionList& AList, TdmBase& dm, const QString& AProgram,
                             const QList<std::pair<QString, QStringList>>& AOptionActions);
