#include "accounting/taxinformationreturns/dmTaxInformationReturnsUnt.h"

#include "accounting/common/FieldDefs.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    // The minimum amount travels as money (a float field on the server reads it alike).
    return {{.name = "tbFormato"},
            {.name = "tbPeriodo"},
            {.name = "tbParams",
             .fields = {text("Informe", 6), integer("Periodo"), text("NobreInf", 250),
                        TFieldDef(QStringLiteral("Monto"), ftCurrency), integer("ProyectoId")}},
            {.name = "tbDatosFld", .fields = {integer("Entidad")}},
            {.name = "tbInforme"},
            {.name = "tbTrabajo"},
            {.name = "tbEmpresa"}};
}

} // namespace

TdmTaxInformationReturns::TdmTaxInformationReturns(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmTaxInformationReturns"));
    tbFormato = dataset(QStringLiteral("tbFormato"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
