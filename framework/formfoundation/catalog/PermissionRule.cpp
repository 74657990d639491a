#include "framework/formfoundation/catalog/PermissionRule.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"

namespace {

QString moduleOrDefault(const QString& module)
{
    return module.isEmpty() ? kitCatalogDefaults().module : module;
}

}  // namespace

template class SpecList<PermissionGate>;

PermissionGate::~PermissionGate() = default;

bool versionBelow(const QString& AVersion, const QString& ALimit)
{
    return compareVersions(AVersion, ALimit) < 0;
}

QString PermissionRule::moduleName() const
{
    return moduleOrDefault(program);
}

std::pair<QString, QString> PermissionRule::resolve(const TdmBase& dm) const
{
    switch (kind) {
    case Fixed:
        return {program, option};
    case ByOption: {
        const QString version = dm.svrParams().values(QStringLiteral("VERSION"));
        if (versionBelow(version, QStringLiteral("4.0")))
            return {moduleName() + QStringLiteral(".BPL"), option};
        return {moduleName() + (suffix.isEmpty() ? option : suffix), QStringLiteral("MOD")};
    }
    case Versioned:
    case Variant: {
        const QString version = dm.svrParams().values(QStringLiteral("VERSION"));
        if (versionBelow(version, QStringLiteral("4.0")) || (kind == Variant && suffix.isEmpty()))
            return {moduleName() + QStringLiteral(".BPL"), option};
        return {moduleName() + suffix, option};
    }
    case ModuleWide:
        break;
    }
    return {moduleName() + QStringLiteral(".BPL"), QStringLiteral("MOD")};
}

bool PermissionRule::granted(TdmBase& dm) const
{
    const auto [prg, opt] = resolve(dm);
    return dm.getPermiso(prg, opt);
}

PermissionRule PermissionRule::withOption(const QString& AOption) const
{
    PermissionRule r = *this;
    r.option = AOption;
    return r;
}

PermissionRule byOption(const QString& AOption, const QString& AModule, const QString& ASuffix)
{
    return PermissionRule{PermissionRule::ByOption, AModule, AOption, ASuffix};
}

PermissionRule moduleWide(const QString& AModule)
{
    return PermissionRule{PermissionRule::ModuleWide, AModule, QString(), QString()};
}

PermissionRule fixedRule(const QString& AProgram, const QString& AOption)
{
    return PermissionRule{PermissionRule::Fixed, AProgram, AOption, QString()};
}

PermissionRule versioned(const QString& AModule, const QString& ASuffix, const QString& AOption)
{
    return PermissionRule{PermissionRule::Versioned, AModule, AOption, ASuffix};
}

PermissionRule variant(const QString& AModule, const QString& ASuffix, const QString& AOption)
{
    return PermissionRule{PermissionRule::Variant, AModule, AOption, ASuffix};
}

QString ruleProblem(const PermissionRule& ARule)
{
    switch (ARule.kind) {
    case PermissionRule::Fixed:
        if (ARule.program.trimmed().isEmpty() || ARule.option.trimmed().isEmpty())
            return QStringLiteral("una regla de permiso fija sin programa u opción.");
        break;
    case PermissionRule::ByOption:
        if (ARule.option.trimmed().isEmpty())
            return QStringLiteral("una regla de permiso por opción sin código de opción.");
        break;
    case PermissionRule::Versioned:
        if (ARule.program.trimmed().isEmpty() || ARule.suffix.trimmed().isEmpty() || ARule.option.trimmed().isEmpty())
            return QStringLiteral("una regla de permiso por versión sin módulo, sufijo u opción.");
        break;
    case PermissionRule::Variant:
        if (ARule.program.trimmed().isEmpty() || ARule.option.trimmed().isEmpty())
            return QStringLiteral("una regla de permiso por variante sin módulo u opción.");
        break;
    case PermissionRule::ModuleWide:
        break;
    }
    return QString();
}

QStringList ActionSet::actionNames() const
{
    QStringList names;
    if (flags & Act::New)
        names << QStringLiteral("acNuevo");
    if (flags & Act::Edit)
        names << QStringLiteral("acEditar");
    if (flags & Act::Delete)
        names << QStringLiteral("acEliminar");
    names << extra;
    return names;
}

bool ActionSet::contains(const QString& actionName) const
{
    return actionNames().contains(actionName, Qt::CaseInsensitive);
}

void withholdActions(ActionList& AList, const ActionSet& AWithheld, bool AKeepEnabling)
{
    for (const QString& name : AWithheld.actionNames())
        if (Action* a = AList.find(name)) {
            a->setExecuteHandler(nullptr);
            a->setProperty(kKeepsEnablingRule, AKeepEnabling);
            if (!AKeepEnabling)
                a->setEnabled(false);
        }
}

bool handlerOrKeptRule(const Action& AAction)
{
    return AAction.hasExecuteHandler() || AAction.property(kKeepsEnablingRule).toBool();
}

QList<PermissionGate> applyGates(ActionList& AList, const SpecList<PermissionGate>& AGates, TdmBase& dm)
{
    QList<PermissionGate> refused;
    for (const PermissionGate& g : AGates)
        if (!g.rule.granted(dm)) {
            withholdActions(AList, g.withheld, g.keepsEnabling);
            refused << g;
        }
    return refused;
}

QStringList applyOptionGates(ActionList& AList, TdmBase& dm, const QString& AProgram,
                             const QList<std::pair<QString, QStringList>>& AOptionActions)
{
    QList<PermissionGate> gates;
    for (const auto& [option, actions] : AOptionActions)
        gates << PermissionGate{.rule = fixedRule(AProgram, option), .withheld = ActionSet(0, actions)};
    QStringList refused;
    for (const PermissionGate& g : applyGates(AList, SpecList<PermissionGate>(gates), dm))
        refused << g.rule.option;
    return refused;
}
