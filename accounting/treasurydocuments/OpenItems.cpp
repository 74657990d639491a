#include "accounting/treasurydocuments/OpenItems.h"

#include "platform/data/ClientDataSet.h"

#include <QString>

namespace OpenItems {

namespace {

const QString kSelected = QStringLiteral("Selected");
const QString kAplicado = QStringLiteral("ValorAplMon");
const QString kSaldo = QStringLiteral("SaldoDocMon");

void editRow(TClientDataSet& ds)
{
    if (ds.State() == dsBrowse)
        ds.Edit();
}

// Holds the dataset's controls for the scope.
class HeldControls {
public:
    explicit HeldControls(TClientDataSet& ds) : m_ds(ds) { m_ds.DisableControls(); }
    ~HeldControls() { m_ds.EnableControls(); }
    HeldControls(const HeldControls&) = delete;
    HeldControls& operator=(const HeldControls&) = delete;

private:
    TClientDataSet& m_ds;
};

} // namespace

void prepare(TClientDataSet& AItems, int ATipoCtaId)
{
    if (!AItems.Active())
        return;
    const HeldControls held(AItems);
    TField* indDefPago = AItems.FindField(QStringLiteral("IndDefPago"));
    TField* defPagoId = AItems.FindField(QStringLiteral("DefPagoId"));
    TField* naturaleza = AItems.FindField(QStringLiteral("Naturaleza"));
    TField* debito = AItems.FindField(QStringLiteral("MovtoDebMon"));
    TField* credito = AItems.FindField(QStringLiteral("MovtoCreMon"));
    TField* inicial = AItems.FieldByName(QStringLiteral("ValorDocIni"));
    TField* selected = AItems.FieldByName(kSelected);
    TField* aplicado = AItems.FieldByName(kAplicado);
    AItems.First();
    while (!AItems.Eof()) {
        if (indDefPago && indDefPago->AsString() == QLatin1String("S") && (!defPagoId || defPagoId->AsLargeInt() == 0)) {
            AItems.Delete();
            continue;
        }
        const bool debitNature = naturaleza && naturaleza->AsString() == QLatin1String("D");
        Currency valor = debitNature ? (debito ? debito->AsCurrency() : Currency()) : (credito ? credito->AsCurrency() : Currency());
        if ((debitNature && ATipoCtaId == 4) || (!debitNature && ATipoCtaId == 3))
            valor = -valor;
        AItems.Edit();
        inicial->SetAsCurrency(valor);
        selected->SetAsString(QStringLiteral("N"));
        aplicado->SetAsCurrency(Currency());
        AItems.Post();
        AItems.Next();
    }
}

Currency distribute(TClientDataSet& AItems, Currency ASaldo)
{
    if (!AItems.Active())
        return Currency();
    const HeldControls held(AItems);
    AItems.SetIndexFieldNames(QStringLiteral("Vencimiento"));
    TField* selected = AItems.FieldByName(kSelected);
    TField* aplicado = AItems.FieldByName(kAplicado);
    TField* saldo = AItems.FieldByName(kSaldo);
    Currency resto = ASaldo;
    AItems.First();
    while (!AItems.Eof() && resto > Currency()) {
        const Currency balance = saldo->AsCurrency();
        const Currency valor = resto > balance ? balance : resto;
        AItems.Edit();
        aplicado->SetAsCurrency(valor);
        selected->SetAsString(QStringLiteral("S"));
        AItems.Post();
        resto = resto - valor;
        AItems.Next();
    }
    AItems.First();
    return ASaldo - resto;
}

void tick(TClientDataSet& AItems, bool AOn)
{
    if (!AItems.Active() || AItems.IsEmpty())
        return;
    Currency valor;
    if (AOn) {
        TField* cuota = AItems.FindField(QStringLiteral("ValorCuota"));
        valor = cuota && cuota->AsCurrency() > Currency() ? cuota->AsCurrency() : AItems.FieldByName(kSaldo)->AsCurrency();
    }
    editRow(AItems);
    AItems.FieldByName(kSelected)->SetAsString(AOn ? QStringLiteral("S") : QStringLiteral("N"));
    AItems.FieldByName(kAplicado)->SetAsCurrency(valor);
    AItems.Post();
}

void typed(TClientDataSet& AItems)
{
    if (!AItems.Active() || AItems.IsEmpty())
        return;
    TField* aplicado = AItems.FieldByName(kAplicado);
    const bool on = aplicado->AsCurrency() > Currency();
    editRow(AItems);
    AItems.FieldByName(kSelected)->SetAsString(on ? QStringLiteral("S") : QStringLiteral("N"));
    if (!on)
        aplicado->SetAsCurrency(Currency());
    AItems.Post();
}

} // namespace OpenItems
