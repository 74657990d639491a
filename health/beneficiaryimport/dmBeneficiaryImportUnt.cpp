#include "health/beneficiaryimport/dmBeneficiaryImportUnt.h"

TdmBeneficiaryImport::TdmBeneficiaryImport(QObject* AOwner) : ModuleData(AOwner, {"tbTrabajo"})
{
    setObjectName(QStringLiteral("dmBeneficiaryImport"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
