#include "framework/processlookup/FindProcUnt.h"

#include "framework/lookupcore/LookupFamilies.h"
#include "platform/rtl/StringList.h"

using namespace lookup;

namespace {

Family processFamily()
{
    Family f;
    f.name = QStringLiteral("TFindProc");
    f.openList = OpenList::Always;
    f.trim = TrimText::No;
    f.build = [](const Request& r) -> std::optional<Query> {
        if (r.findType != 1)
            return std::nullopt;
        Query q;
        q.cls = QStringLiteral("TProceso");
        q.method = QStringLiteral("getProcesoFind");
        q.params.append({QStringLiteral("CodigoProc"), r.text});
        return q;
    };
    return f;
}

} // namespace

TFindProc::TFindProc(QObject* AOwner, TTCPClient* ASvrConn) : LookupBinder(AOwner, ASvrConn, processFamily()) {}

void TFindProc::BuscarProceso(LookupComboBox* ACampo)
{
    ListLayout layout;
    layout.fields = {{QStringLiteral("CodigoProc"), ftString, 50}, {QStringLiteral("NombreProc"), ftString, 300}};
    layout.columns = {{QStringLiteral("NombreProc"), QStringLiteral("Nombre del Proceso"), 350},
                      {QStringLiteral("CodigoProc"), QStringLiteral("Código"), 100}};
    layout.key = QStringLiteral("CodigoProc");
    layout.dropDownWidth = 470;
    bindCombo(ACampo, 1, layout);
}

// The process family, found by binding name by forms built from tables.
static const lookup::FamilyRegistrar kProcessLookupFamily{lookup::FamilyEntry{
    QStringLiteral("TFindProc"), {QStringLiteral("BuscarProceso")},
    [](QObject* owner, TTCPClient* conn) -> LookupBinder* { return new TFindProc(owner, conn); },
    [](LookupBinder& binder, LookupComboBox* combo, const QString& binding, std::unique_ptr<StringList>) {
        if (binding.compare(QLatin1String("BuscarProceso"), Qt::CaseInsensitive) == 0)
            static_cast<TFindProc&>(binder).BuscarProceso(combo);
    }}};

bool processLookupFamilyRegistered()
{
    return lookup::familyNamed(QStringLiteral("TFindProc")) != nullptr;
}
