#include "health/claimobjections/ObjectionRows.h"

#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"

namespace {

qint64 numero(const TClientDataSet& ds, const QString& AField)
{
    const TField* f = ds.FindField(AField);
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

// ATarget := ATipo + "-" + ANumero when the dataset has the number and it is > 0.
void documento(TClientDataSet& ds, const QString& ATarget, const QString& ATipo, const QString& ANumero)
{
    TField* target = ds.FindField(ATarget);
    if (!target || !ds.FindField(ANumero))
        return;
    const qint64 n = numero(ds, ANumero);
    if (n <= 0)
        return;
    const TField* tipo = ds.FindField(ATipo);
    target->SetAsString(DocKey{tipo ? tipo->AsString() : QString(), n}.text());
}

} // namespace

namespace ObjectionRows {

void listRow(TClientDataSet& ARow)
{
    if (TField* anexos = ARow.FindField(QStringLiteral("NroAnexos")); anexos && numero(ARow, QStringLiteral("AnexosId")) > 0)
        anexos->SetAsInteger(1);
    documento(ARow, QStringLiteral("NroDocControl"), QStringLiteral("TipoDocGls"), QStringLiteral("DocumentoGls"));
    documento(ARow, QStringLiteral("NroDocCierre"), QStringLiteral("TipoDocGlsC"), QStringLiteral("DocumentoGlsC"));
}

void noveltyRow(TClientDataSet& ARow)
{
    documento(ARow, QStringLiteral("NotaCredito"), QStringLiteral("TipoDocId"), QStringLiteral("Documento"));
    documento(ARow, QStringLiteral("NroDocControl"), QStringLiteral("TipoDocGls"), QStringLiteral("DocumentoGls"));
}

void objectionRow(TClientDataSet& ARow)
{
    documento(ARow, QStringLiteral("NroFactura"), QStringLiteral("TipoDocId"), QStringLiteral("Documento"));
}

} // namespace ObjectionRows
