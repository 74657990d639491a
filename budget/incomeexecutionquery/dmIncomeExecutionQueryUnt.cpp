#include "budget/incomeexecutionquery/dmIncomeExecutionQueryUnt.h"

#include "budget/common/BudgetExecutionInquiry.h"
#include "platform/data/ClientDataSet.h"

namespace {

// Each movement row shows its document as "<type>-<number>".
void documentText(TClientDataSet& ARow)
{
    TField* text = ARow.FindField(QStringLiteral("TipoDocumen"));
    if (!text)
        return;
    TField* tipo = ARow.FindField(QStringLiteral("TipoDocId"));
    TField* numero = ARow.FindField(QStringLiteral("Documento"));
    text->SetAsString((tipo ? tipo->AsString() : QString()) + QLatin1Char('-') + (numero ? numero->AsString() : QString()));
}

} // namespace

TdmIncomeExecutionQuery::TdmIncomeExecutionQuery(QObject* AOwner)
    : ModuleData(AOwner, {{QStringLiteral("tbBalance")},
                          {QStringLiteral("tbAuxiliar"), {}, documentText},
                          {QStringLiteral("tbAuxiliarInf"), {{QStringLiteral("TipoDocumen"), ftString, 30}}},
                          {QStringLiteral("tbTrabajo")},
                          {QStringLiteral("tbParams"), budgetInquiryParamFields()}})
{
    setObjectName(QStringLiteral("dmIncomeExecutionQuery"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbAuxiliar = dataset(QStringLiteral("tbAuxiliar"));
    tbAuxiliarInf = dataset(QStringLiteral("tbAuxiliarInf"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
