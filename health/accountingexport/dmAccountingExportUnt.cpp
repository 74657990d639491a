#include "health/accountingexport/dmAccountingExportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("ContratoOt"), ftInteger},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("TipoDoc"), ftString, 250},
          {QStringLiteral("NumDoc"), ftInteger},
          {QStringLiteral("Totalizado"), ftString, 1},
          {QStringLiteral("Radicado"), ftString, 1}}},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbTotales")},
        {QStringLiteral("tbContable")},
        {QStringLiteral("tbEmpresa")},
    };
}

} // namespace

TdmAccountingExport::TdmAccountingExport(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAccountingExport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTotales = dataset(QStringLiteral("tbTotales"));
    tbContable = dataset(QStringLiteral("tbContable"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}

ModuleData* accountingExportData(QObject* AOwner)
{
    return new TdmAccountingExport(AOwner);
}
