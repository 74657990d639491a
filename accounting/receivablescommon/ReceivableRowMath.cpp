#include "accounting/receivablescommon/ReceivableRowMath.h"

#include "platform/data/ClientDataSet.h"

namespace ReceivableRowMath {

namespace {

constexpr int kCuentaPorCobrar = 3;

Currency money(const TClientDataSet& ARow, const QString& AField)
{
    const TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void set(TClientDataSet& ARow, const QString& AField, const QVariant& AValue)
{
    if (TField* f = ARow.FindField(AField))
        f->SetValue(AValue);
}

} // namespace

int daysOverdue(const QDateTime& ADue, const QDate& ACutOff)
{
    if (!ADue.isValid() || !ACutOff.isValid())
        return 0;
    const QDateTime corte(ACutOff, QTime(0, 0), ADue.timeSpec());
    if (ADue >= corte)
        return 0;
    return int(ADue.secsTo(corte) / 86400);
}

QVariant wholeDays(const QDateTime& AFrom, const QDateTime& ATo)
{
    if (!AFrom.isValid() || !ATo.isValid())
        return {};
    // Integer division cuts toward zero on either side.
    return int(AFrom.msecsTo(ATo) / (qint64(86400) * 1000));
}

Amounts amounts(int ATipoCtaId, const Currency& ADebitos, const Currency& ACreditos)
{
    if (ATipoCtaId == kCuentaPorCobrar)
        return {ADebitos, ACreditos, ADebitos - ACreditos};
    return {ACreditos, ADebitos, ACreditos - ADebitos};
}

void apply(TClientDataSet& ARow, const QDate& ACutOff)
{
    if (const TField* tipo = ARow.FindField(QStringLiteral("TipoDocId"))) {
        const TField* numero = ARow.FindField(QStringLiteral("Documento"));
        set(ARow, QStringLiteral("DocumentoNro"), tipo->AsString() + QLatin1Char('-') + (numero ? numero->AsString() : QString()));
        const TField* vence = ARow.FindField(QStringLiteral("Vencimiento"));
        const QDateTime due = vence && !vence->IsNull() ? vence->AsDateTime() : QDateTime();
        set(ARow, QStringLiteral("DiasVenc"), daysOverdue(due, ACutOff));
    }
    const TField* cuenta = ARow.FindField(QStringLiteral("TipoCtaId"));
    const Amounts a = amounts(cuenta && !cuenta->IsNull() ? cuenta->AsInteger() : 0, money(ARow, QStringLiteral("MovtoDeb")),
                              money(ARow, QStringLiteral("MovtoCre")));
    if (TField* f = ARow.FindField(QStringLiteral("ValorDocCalc")))
        f->SetAsCurrency(a.valor);
    if (TField* f = ARow.FindField(QStringLiteral("AbonosCalc")))
        f->SetAsCurrency(a.abonos);
    if (TField* f = ARow.FindField(QStringLiteral("SaldoDocCalc")))
        f->SetAsCurrency(a.saldo);
}

} // namespace ReceivableRowMath
