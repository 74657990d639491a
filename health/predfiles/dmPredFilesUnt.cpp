#include "health/predfiles/dmPredFilesUnt.h"

#include "health/common/NationalFlatFile.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table() { return NationalFlatFile::dataTable(NationalFlatFile::periodParams()); }

} // namespace

TdmPredFiles::TdmPredFiles(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPredFiles"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
