// "Auditoría Costo Inventario": the audit rows of a period, one per document, with the
// accounting and the inventory side and their difference. The grid keeps a copy of the
// rows as it opens, so it stays whole when the audit form closes first. A double click
// on the document's type or number opens that accounting voucher.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kAmount = QStringLiteral(",0.00;-,0.00;#");
const QString kSum = QStringLiteral("#,##0.00");

ReportColumn amount(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .format = kAmount,
            .footer = ReportSummary::Sum,
            .summaryFormat = kSum};
}

const ReportGridSpec kAuditData{
    .formClass = QStringLiteral("TfrmMovementCostingData"),
    .caption = QStringLiteral("Auditoría Costo Inventario"),
    .columns = {{.field = "TipoDocId", .caption = "T.D.", .footer = ReportSummary::Count, .summaryFormat = "0 Registros"},
                {.field = "Documento", .caption = "Documento"},
                amount("Debito", "Débito"),
                amount("Credito", "Crédito"),
                amount("NetoCont", "Neto Contable"),
                amount("DebitoInv", "Entrada"),
                amount("CreditoInv", "Salida"),
                amount("NetoInv", "Neto Inventario"),
                amount("diferencia", "Diferencia")},
    .excelName = QStringLiteral("Auditoria Costo Inventario"),
    .toolbarCaption = QStringLiteral("Auditoría"),
    .sumFormat = kSum,
    .groupRowHeight = 25,
    .showFooter = true,
    .copyRows = true,
    .links = {{.column = "TipoDocId",
               .library = "ACCOUNTINGVOUCHERS.BPL",
               .formClass = "TfrmAccountingVouchersDocm",
               .lines = {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}},
               .sameForm = false},
              {.column = "Documento",
               .library = "ACCOUNTINGVOUCHERS.BPL",
               .formClass = "TfrmAccountingVouchersDocm",
               .lines = {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}},
               .sameForm = false}},
};
QUORLA_REGISTER_REPORT_GRID(kAuditData);

} // namespace
