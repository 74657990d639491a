#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"

namespace {

const CatalogDefaults kDefaults{.library = "CHARTOFACCOUNTS.BPL", .serverClass = "TContable", .module = "CHARTOFACCOUNTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbCuentas"}, {.name = "tbTipoCta"}, {.name = "tbCuentaFld"}, {.name = "tbCuenta"},
            {.name = "tbImpto"},   {.name = "tbTrabajo"}, {.name = "tbDetalle"},   {.name = "tbRegistro"},
            {.name = "tbCargue"},  {.name = "tbEmpresa"}, {.name = "tbDatos"}};
}

} // namespace

TdmChartOfAccounts::TdmChartOfAccounts(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmChartOfAccounts"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbTipoCta = dataset(QStringLiteral("tbTipoCta"));
    tbCuentaFld = dataset(QStringLiteral("tbCuentaFld"));
    tbCuenta = dataset(QStringLiteral("tbCuenta"));
    tbImpto = dataset(QStringLiteral("tbImpto"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
}

ImportSpec TdmChartOfAccounts::cargueCuentas()
{
    return {.cls = QStringLiteral("TContable"),
            .method = QStringLiteral("cargarCuentas"),
            .storedOk = QStringLiteral("Se cargaron %1 registros correctamente y "),
            .storedNone = QStringLiteral("No se cargo ninguna Cuenta y "),
            .refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de los registros que no fueron cargados?"),
            .errorBase = QStringLiteral("Cargue_Cuentas"),
            .line = [](const TClientDataSet& rows) {
                const TField* cuenta = rows.FindField(QStringLiteral("CuentaId"));
                const TField* error = rows.FindField(QStringLiteral("msgError"));
                return (cuenta ? cuenta->AsString() : QString()) + QStringLiteral("  => ")
                       + (error ? error->AsString() : QString());
            }};
}

ImportResult TdmChartOfAccounts::CargarCuentas(const QByteArray& ssArchivo)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::run(*svrCont, cargueCuentas(), ssArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmChartOfAccounts::PegarCuentasClipBoard()
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::paste(*svrCont, cargueCuentas(), ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

ModuleData* makeChartOfAccountsData(QObject* owner)
{
    return new TdmChartOfAccounts(owner);
}
