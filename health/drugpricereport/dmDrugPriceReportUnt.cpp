#include "health/drugpricereport/dmDrugPriceReportUnt.h"

#include "health/common/NationalFlatFile.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    QList<TFieldDef> params = NationalFlatFile::periodParams();
    params << TFieldDef{QStringLiteral("TipoArchivo"), ftString, 1} << TFieldDef{QStringLiteral("MesIni"), ftInteger}
           << TFieldDef{QStringLiteral("MesFin"), ftInteger} << TFieldDef{QStringLiteral("Origen"), ftString, 1};
    return NationalFlatFile::dataTable(params);
}

} // namespace

TdmDrugPriceReport::TdmDrugPriceReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmDrugPriceReport"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
