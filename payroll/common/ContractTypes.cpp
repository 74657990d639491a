#include "payroll/common/ContractTypes.h"

#include "payroll/common/PayrollVocabulary.h"
#include "platform/data/ClientDataSet.h"

namespace Payroll {

void fillContractTypes(TClientDataSet& ATipoCont, TClientDataSet& ATipoSal)
{
    for (const CodeName& t : contractTypes())
        ATipoCont.AppendRecord({t.code, t.name});
    for (const CodeName& t : salaryTypes())
        ATipoSal.AppendRecord({t.code, t.name});
    ATipoCont.First();
    ATipoSal.First();
}

void appendOfficialContractTypes(TClientDataSet& ATipoCont)
{
    if (ATipoCont.Locate(QStringLiteral("TipoCont"), 6))
        return;
    for (const CodeName& t : officialContractTypes())
        ATipoCont.AppendRecord({t.code, t.name});
    ATipoCont.First();
}

} // namespace Payroll
