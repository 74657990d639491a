#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"

namespace {

// Lists open their editors under the module's library and call TNomina; rules given by
// option code are asked on "PAYROLLSETTINGS.BPL" below "4.0", on "PAYROLLSETTINGS<code>" from it.
const CatalogDefaults kDefaults{.library = kPayrollSettingsBpl, .serverClass = "TNomina", .module = "PAYROLLSETTINGS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmPayrollSettings::TdmPayrollSettings(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbRegistro", "tbTrabajo", "tbDetalle", "tbOpcion", "tbSoftware"})
{
    setObjectName(QStringLiteral("dmPayrollSettings"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbOpcion = dataset(QStringLiteral("tbOpcion"));
    tbSoftware = dataset(QStringLiteral("tbSoftware"));
}

ModuleData* makePayrollSettingsData(QObject* owner)
{
    return new TdmPayrollSettings(owner);
}
