#include "health/servicerecordfiles/dmServiceRecordFilesUnt.h"

#include "health/common/NationalFlatFile.h"
#include "platform/data/ClientDataSet.h"

namespace {

// The parameter record the server reads for every file type, in its order: the fields
// of the period files and, last, whether the files are packed.
QList<DataSetSpec> table()
{
    QList<TFieldDef> params = NationalFlatFile::periodParams();
    params.append(TFieldDef(QStringLiteral("Empaquetado"), ftString, 1));
    return NationalFlatFile::dataTable(params);
}

} // namespace

TdmServiceRecordFiles::TdmServiceRecordFiles(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmServiceRecordFiles"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
