#include "health/invoicepackages/dmInvoicePackagesUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

const CatalogDefaults kDefaults{.library = kInvoicePackagesLibrary, .serverClass = "THospital", .module = "INVOICEPACKAGES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("EntidadId", ftInteger), TFieldDef("PeriodoId", ftInteger), TFieldDef("ContratoId", ftInteger),
                    TFieldDef("Estado", ftString, 2)}},
        {.name = "tbPaquete"},
        {.name = "tbPaquetes"},
        {.name = "tbEmpresa"},
        {.name = "tbDetalle"},
    };
}

} // namespace

TdmInvoicePackages::TdmInvoicePackages(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmInvoicePackages"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbPaquete = dataset(QStringLiteral("tbPaquete"));
    tbPaquetes = dataset(QStringLiteral("tbPaquetes"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
}

QString TdmInvoicePackages::estilo(const QString& AEstado, const QString& AEstadoRips)
{
    if (AEstado == QLatin1String("AC"))
        return QStringLiteral("StateSU");
    if (AEstado == QLatin1String("AN"))
        return QStringLiteral("StateAN");
    if (AEstado == QLatin1String("CE") && AEstadoRips == QLatin1String("AC"))
        return QStringLiteral("StateAC");
    if (AEstado == QLatin1String("CE") && AEstadoRips == QLatin1String("CE"))
        return QStringLiteral("StateCE");
    return QString();
}

TTCPClient& TdmInvoicePackages::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}

void TdmInvoicePackages::getFacturasPaqueteImpr(int APaqueteId)
{
    if (tbDetalle->Active())
        tbDetalle->SetIndexFieldNames(QString());
    TTCPClientCall call(conexion(), QStringLiteral("getFacturasPaqueteImpr"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("PaqueteId"), APaqueteId);
    call->getDataSet(tbDetalle, nullptr, QStringLiteral("result"), true);
    // The package printed is this reply's alone, never the one of a print before.
    takeReplyTable(call.client(), tbPaquete, nullptr, QStringLiteral("Paquete"), false);
    call->getDataSet(tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
}

TClientDataSet* TdmInvoicePackages::cambiarEstado(const QString& AMethod, int APaqueteId)
{
    TTCPClientCall call(conexion(), AMethod, QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("PaqueteId"), APaqueteId);
    // Only this package's row goes back to the list: a reply without it hands back none.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    return tbTrabajo;
}

ModuleData* makeInvoicePackagesData(QObject* owner)
{
    return new TdmInvoicePackages(owner);
}
