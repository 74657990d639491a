#include "accounting/trialbalance/dmTrialBalanceUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    return {{.name = "tbPeriodo"},
            {.name = "tbProyectos"},
            {.name = "tbBalance"},
            {.name = "tbTrabajo"},
            {.name = "tbAuxiliar", .beforePost = &TdmTrialBalance::tbAuxiliarBeforePost},
            {.name = "tbDocsFld", .fields = {TFieldDef("IndAnexo", ftInteger), TFieldDef("IndMovito", ftString, 1)}}};
}

} // namespace

TdmTrialBalance::TdmTrialBalance(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmTrialBalance"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbProyectos = dataset(QStringLiteral("tbProyectos"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbAuxiliar = dataset(QStringLiteral("tbAuxiliar"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

void TdmTrialBalance::tbAuxiliarBeforePost(TClientDataSet& DataSet)
{
    TField* ind = DataSet.FindField(QStringLiteral("IndAnexo"));
    const TField* anexos = DataSet.FindField(QStringLiteral("AnexosId"));
    if (ind)
        ind->SetAsInteger(anexos && !anexos->IsNull() && anexos->AsLargeInt() > 0 ? 1 : 0);
}

ModuleData* makeTrialBalanceData(QObject* owner)
{
    return new TdmTrialBalance(owner);
}
