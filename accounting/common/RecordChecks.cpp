#include "accounting/common/RecordChecks.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"

CodeCheck recordThirdPartyCheck(const QString& AObjectName)
{
    CodeCheck tercero = thirdPartyCheck(AObjectName);
    tercero.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    return tercero;
}
