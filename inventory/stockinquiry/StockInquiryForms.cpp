#include "inventory/stockinquiry/StockInquiryForms.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace stockinquiry {

int intLine(const StringList& AParams, const QString& AName)
{
    bool ok = false;
    const int v = AParams.values(AName).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString codeAndName(TClientDataSet* ARow, const QString& ACodeField, const QString& ANameField)
{
    if (!ARow || !ARow->Active() || ARow->IsEmpty())
        return QString();
    ARow->First();
    return FormHelpers::fieldText(ARow, ACodeField) + QStringLiteral(" - ") + FormHelpers::fieldText(ARow, ANameField);
}

} // namespace stockinquiry
