#include "health/patientstatement/StatementRows.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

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

namespace patientstatement {

void loadWarehouses(ImageComboBox& ACombo, TClientDataSet* ABodegas, TClientDataSet* AIngreso)
{
    using FormHelpers::fieldLargeInt;
    using FormHelpers::fieldText;
    ACombo.Items().Clear();
    bool listed = false;
    const qint64 farmaciaId = fieldLargeInt(AIngreso, QStringLiteral("FarmaciaId"));
    if (ABodegas && ABodegas->Active())
        for (ABodegas->First(); !ABodegas->Eof(); ABodegas->Next()) {
            const qint64 id = fieldLargeInt(ABodegas, QStringLiteral("BodegaId"));
            listed = listed || id == farmaciaId;
            ACombo.Items().Add(fieldText(ABodegas, QStringLiteral("CodigoBod")) + QStringLiteral(" - ")
                                   + fieldText(ABodegas, QStringLiteral("NombreBod")),
                               id);
        }
    // The admission's own pharmacy is always offered.
    if (farmaciaId > 0 && !listed)
        ACombo.Items().Add(fieldText(AIngreso, QStringLiteral("CodigoBod")) + QStringLiteral(" - ")
                               + fieldText(AIngreso, QStringLiteral("NombreBod")),
                           farmaciaId);
    if (ACombo.count() > 0)
        ACombo.setItemIndex(0);
}

} // namespace patientstatement
