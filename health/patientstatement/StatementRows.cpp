#include "health/patientstatement/StatementRows.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"

namespace patientstatement {

ItemSplit splitItem(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                    const ItemSplit& APrevious)
{
    return healthcharges::splitCharge(ATipoAtenId, AQuantity, AUnitValue, APorcenCGO, {.totalDecimals = 0}, APrevious);
}

QString serviceTypeOfAdmission(const QString& ATipoSerOt)
{
    if (ATipoSerOt == QLatin1String("A") || ATipoSerOt == QLatin1String("T"))
        return QStringLiteral("E");
    if (ATipoSerOt == QLatin1String("O"))
        return QStringLiteral("U");
    if (ATipoSerOt == QLatin1String("I"))
        return QStringLiteral("H");
    return ATipoSerOt;
}

int applyChangedRows(TClientDataSet* AReply, TClientDataSet* ARows, TClientDataSet* AProcedures)
{
    if (!AReply || !AReply->Active() || AReply->IsEmpty())
        return 0;
    const QString key = QStringLiteral("RegistroId");
    int applied = 0;
    if (AReply->FindField(QStringLiteral("PadreId"))) {
        const QString filter = AReply->Filter();
        const bool filtered = AReply->Filtered();
        FormHelpers::ScopeExit restore([&] {
            AReply->SetFiltered(false);
            AReply->SetFilter(filter);
            AReply->SetFiltered(filtered);
        });
        AReply->SetFilter(QStringLiteral("PadreId > 0"));
        AReply->SetFiltered(true);
        if (AProcedures && AProcedures->Active()) {
            AProcedures->CancelRange();
            applied += mergeRowsByKey(AReply, AProcedures, key);
        }
    }
    // The top-level rows take the rest: a procedure's RegistroId never stands among them
    // (the ids are the admission's), and a row without a parent at all is a top-level one.
    {
        const QString filter = AReply->Filter();
        const bool filtered = AReply->Filtered();
        FormHelpers::ScopeExit restore([&] {
            AReply->SetFilter(filter);
            AReply->SetFiltered(filtered);
        });
        AReply->SetFiltered(false);
        applied += ARows && ARows->Active() ? mergeRowsByKey(AReply, ARows, key) : 0;
    }
    return applied;
}

} // namespace patientstatement
