#include "accounting/common/ThirdPartyRows.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QString>

bool isAuxiliaryAccount(const QString& ACuentaId)
{
    return ACuentaId.contains(QLatin1Char('.'));
}

void mergeThirdPartyRows(TClientDataSet& ABalance, TClientDataSet& AByThirdParty, TClientDataSet& AOut)
{
    CreateFromDataSet(&ABalance, &AOut);
    if (!ABalance.Active())
        return;
    const bool detail = AByThirdParty.Active();
    if (detail)
        AByThirdParty.SetIndexFieldNames(QStringLiteral("CuentaId;NombreTerc"));
    TField* terceros = ABalance.FindField(QStringLiteral("Terceros"));
    TField* cuenta = ABalance.FieldByName(QStringLiteral("CuentaId"));
    // The fields a third party's row fills: {in the balance by third party, in the result}.
    const std::pair<const char*, const char*> copied[] = {{"CuentaId", "CuentaId"}, {"NumeroNit", "NumeroNit"},
                                                          {"NombreTerc", "NombreCuenta"}, {"SaldoAnt", "SaldoAnt"},
                                                          {"Debitos", "Debitos"},     {"Creditos", "Creditos"},
                                                          {"NuevoSaldo", "NuevoSaldo"}};
    AOut.DisableControls();
    ABalance.DisableControls();
    for (ABalance.First(); !ABalance.Eof(); ABalance.Next()) {
        AppendRecordCDS(&ABalance, &AOut);
        const QString id = cuenta->AsString();
        if (!detail || !terceros || terceros->AsString() != QLatin1String("S") || !isAuxiliaryAccount(id))
            continue;
        if (!AByThirdParty.Locate(QStringLiteral("CuentaId"), id))
            continue;
        TField* terceroCuenta = AByThirdParty.FieldByName(QStringLiteral("CuentaId"));
        for (; !AByThirdParty.Eof() && terceroCuenta->AsString() == id; AByThirdParty.Next()) {
            AOut.Append();
            for (const auto& [from, to] : copied) {
                TField* source = AByThirdParty.FindField(QLatin1String(from));
                TField* target = AOut.FindField(QLatin1String(to));
                if (source && target)
                    setFieldValue(source, target);
            }
            AOut.Post();
        }
    }
    ABalance.First();
    ABalance.EnableControls();
    AOut.First();
    AOut.EnableControls();
}

MovementTotals movementTotals(TClientDataSet& ABalance, TotalRows ARows)
{
    MovementTotals totals;
    if (!ABalance.Active())
        return totals;
    TField* cuenta = ABalance.FieldByName(QStringLiteral("CuentaId"));
    TField* debitos = ABalance.FieldByName(QStringLiteral("Debitos"));
    TField* creditos = ABalance.FieldByName(QStringLiteral("Creditos"));
    ABalance.DisableControls();
    for (ABalance.First(); !ABalance.Eof(); ABalance.Next()) {
        const QString id = cuenta->AsString();
        if (ARows == TotalRows::Auxiliary ? !isAuxiliaryAccount(id) : id.size() != 1)
            continue;
        totals.debitos += debitos->AsCurrency();
        totals.creditos += creditos->AsCurrency();
    }
    ABalance.First();
    ABalance.EnableControls();
    return totals;
}

void putMovementTotals(TClientDataSet& ATotales, const MovementTotals& ATotals)
{
    ATotales.EmptyDataSet();
    ATotales.Append();
    ATotales.FieldByName(QStringLiteral("TotalDeb"))->SetAsCurrency(ATotals.debitos);
    ATotales.FieldByName(QStringLiteral("TotalCre"))->SetAsCurrency(ATotals.creditos);
    ATotales.Post();
}
