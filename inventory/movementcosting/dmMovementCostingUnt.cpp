#include "inventory/movementcosting/dmMovementCostingUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace {

QList<DataSetSpec> tables()
{
    return {{.name = QStringLiteral("tbPeriodo")},
            {.name = QStringLiteral("tbTrabajo"), .beforePost = &TdmMovementCosting::tbTrabajoBeforePost},
            {.name = QStringLiteral("tbTrabajoFld"), .fields = {{QStringLiteral("diferencia"), ftCurrency}}}};
}

Currency amount(TField* AField)
{
    return AField && !AField->IsNull() ? AField->AsCurrency() : Currency();
}

} // namespace

TdmMovementCosting::TdmMovementCosting(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmMovementCosting"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTrabajoFld = dataset(QStringLiteral("tbTrabajoFld"));
}

void TdmMovementCosting::tbTrabajoBeforePost(TClientDataSet& ARow)
{
    TField* diferencia = ARow.FindField(QStringLiteral("diferencia"));
    TField* contable = ARow.FindField(QStringLiteral("NetoCont"));
    TField* inventario = ARow.FindField(QStringLiteral("NetoInv"));
    if (diferencia && contable && inventario)
        diferencia->SetAsCurrency(amount(contable) - amount(inventario));
}
