// "Documentos con Saldo": the receivable documents of a third party on an account that
// still have a balance; the chosen one goes back as its type, number, balance (positive,
// four decimals) and nature.
#include "framework/formfoundation/FormRegistry.h"
#include "health/healthinvoices/HealthDocumentPick.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

class TfrmHealthInvoicesCart : public HealthDocumentPick {
public:
    explicit TfrmHealthInvoicesCart(QObject* AOwner = nullptr)
        : HealthDocumentPick(QStringLiteral("frmHealthInvoicesCart"), QStringLiteral("Documentos con Saldo"), AOwner)
    {
    }

    void doCreateForm(StringList& AParams) override
    {
        prepare();
        FCuentaId = AParams.values(QStringLiteral("CuentaId")).trimmed();
        FTipoCtaId = int(HealthDocumentPickLines::number(AParams, "TipoCtaId"));
        FNumeroNit = AParams.values(QStringLiteral("NumeroNit")).trimmed();
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = HealthDocumentPickLines::number(AParams, "Documento");
        load({.cuentasId = FCuentaId, .tipoCtaId = FTipoCtaId, .numeroNit = FNumeroNit});
        // Payables show the credit as the document's value and the debit as its charges.
        if (FTipoCtaId == 4) {
            tvDocumentos->columnByName(QStringLiteral("tvDocumentosMovtoDebMon"))->setFieldName(QStringLiteral("MovtoCre"));
            tvDocumentos->columnByName(QStringLiteral("tvDocumentosMovtoCreMon"))->setFieldName(QStringLiteral("MovtoDeb"));
        }
        if (!FTipoDocId.isEmpty())
            locate(FTipoDocId, FDocumento);
    }

protected:
    void select() override
    {
        TClientDataSet* docs = documentos();
        const auto text = [docs](const char* name) {
            const TField* f = docs->FindField(QLatin1String(name));
            return f ? f->AsString() : QString();
        };
        const TField* saldoField = docs->FindField(QStringLiteral("SaldoDocMon"));
        Currency saldo = saldoField && !saldoField->IsNull() ? saldoField->AsCurrency() : Currency();
        if (saldo < Currency())
            saldo = Currency() - saldo;
        const TField* numero = docs->FindField(QStringLiteral("Documento"));
        AddResultParam(QStringLiteral("TipoDocId"), text("TipoDocId"), true);
        AddResultParam(QStringLiteral("Documento"), QString::number(numero ? numero->AsLargeInt() : 0));
        AddResultParam(QStringLiteral("SaldoDoc"), FormatCurr(QStringLiteral("0.0000"), saldo));
        AddResultParam(QStringLiteral("Naturaleza"), text("Naturaleza"));
        setModalResult(mrOk);
    }

private:
    QString FCuentaId;
    int FTipoCtaId = 0;
    QString FNumeroNit;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesCart);
