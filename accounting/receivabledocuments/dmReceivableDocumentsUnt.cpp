#include "accounting/receivabledocuments/dmReceivableDocumentsUnt.h"

#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

namespace {

QList<DataSetSpec> tables()
{
    using D = TdmReceivableDocuments;
    return {{.name = "tbParams",
             .fields = {{"TipoDocId", ftString, 4},
                        {"TipoCtaId", ftInteger},
                        {"CuentaId", ftString, 20},
                        {"TerceroId", ftInteger},
                        {"Documento", ftInteger},
                        {"DocFinal", ftInteger},
                        {"FechaIni", ftDate},
                        {"FechaFin", ftDate},
                        {"Registros", ftInteger},
                        {"Estado", ftString, 2}}},
            {.name = "tbDocumentos", .beforePost = D::tbDocumentosBeforePost},
            {.name = "tbDocumentoFld",
             .fields = {{"SaldoDoc", ftCurrency}, {"SaldoDocMon", ftCurrency}, {"Plazo", ftInteger}, {"DiasVenc", ftInteger}}},
            {.name = "tbDocumento"},
            {.name = "tbEstados"},
            {.name = "tbSeleccion"},
            {.name = "tbTrabajo"}};
}

QDateTime moment(const TClientDataSet& ARow, const QString& AField)
{
    const TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

Currency money(const TClientDataSet& ARow, const QString& AField)
{
    const TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// A count of days, or nothing where a date is missing (no count from the date origin).
void setDays(TClientDataSet& ARow, const QString& AField, const QVariant& ADays)
{
    TField* f = ARow.FindField(AField);
    if (!f)
        return;
    if (ADays.isValid())
        f->SetAsInteger(ADays.toInt());
    else
        f->Clear();
}

} // namespace

TdmReceivableDocuments::TdmReceivableDocuments(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmReceivableDocuments"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbDocumentoFld = dataset(QStringLiteral("tbDocumentoFld"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbEstados = dataset(QStringLiteral("tbEstados"));
    tbSeleccion = dataset(QStringLiteral("tbSeleccion"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

void TdmReceivableDocuments::tbDocumentosBeforePost(TClientDataSet& ARow)
{
    if (TField* saldo = ARow.FindField(QStringLiteral("SaldoDocMon")))
        saldo->SetAsCurrency(money(ARow, QStringLiteral("MovtoDebMon")) - money(ARow, QStringLiteral("MovtoCreMon")));
    const QDateTime vence = moment(ARow, QStringLiteral("Vencimiento"));
    setDays(ARow, QStringLiteral("Plazo"), ReceivableRowMath::wholeDays(moment(ARow, QStringLiteral("FechaDoc")), vence));
    setDays(ARow, QStringLiteral("DiasVenc"), ReceivableRowMath::wholeDays(naive::now(), vence));
}
