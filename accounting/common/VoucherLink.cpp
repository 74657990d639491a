#include "accounting/common/VoucherLink.h"

ReportLink voucherLink(const QString& AColumn)
{
    return {.column = AColumn,
            .library = QStringLiteral("ACCOUNTINGVOUCHERS.BPL"),
            .formClass = QStringLiteral("TfrmAccountingVouchersDocm"),
            .lines = {{QStringLiteral("TipoDocId"), QStringLiteral("TipoDocId")},
                      {QStringLiteral("Documento"), QStringLiteral("Documento")}},
            .keyField = QStringLiteral("TipoDocId")};
}
