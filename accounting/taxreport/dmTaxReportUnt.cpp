#include "accounting/taxreport/dmTaxReportUnt.h"

#include "accounting/common/FieldDefs.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbPeriodo"},
            {.name = "tbTipoImpto"},
            {.name = "tbParams",
             .fields = {text("TipoImpuesto", 100), text("CuentaIni", 20), text("CuentaFin", 20), integer("Informe"),
                        integer("PeriodoIni"), integer("PeriodoFin"), dateTime("FechaIni"), dateTime("FechaFin"),
                        integer("ProyectoId")}},
            {.name = "tbCuentas"},
            {.name = "tbInformeFld", .fields = {text("NombreCta", 120)}},
            {.name = "tbInforme"},
            {.name = "tbEmpresa"},
            {.name = "tbTrabajo"}};
}

} // namespace

TdmTaxReport::TdmTaxReport(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmTaxReport"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTipoImpto = dataset(QStringLiteral("tbTipoImpto"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
