#include "accounting/trialbalance/RunningBalance.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

void applyRunningBalance(TClientDataSet& AMovimientos)
{
    if (!AMovimientos.Active() || AMovimientos.IsEmpty())
        return;
    TField* debito = AMovimientos.FieldByName(QStringLiteral("Debito"));
    TField* credito = AMovimientos.FieldByName(QStringLiteral("Credito"));
    TField* saldo = AMovimientos.FieldByName(QStringLiteral("NuevoSaldo"));
    AMovimientos.DisableControls();
    struct Enable {
        TClientDataSet& rows;
        ~Enable() { rows.EnableControls(); }
    } enable{AMovimientos};
    AMovimientos.First();
    Currency balance = saldo->AsCurrency();
    for (; !AMovimientos.Eof(); AMovimientos.Next()) {
        balance += debito->AsCurrency() - credito->AsCurrency();
        AMovimientos.Edit();
        saldo->SetAsCurrency(balance);
        AMovimientos.Post();
    }
    AMovimientos.First();
}
