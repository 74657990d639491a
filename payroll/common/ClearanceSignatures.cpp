#include "payroll/common/ClearanceSignatures.h"

namespace Payroll {

StringPairs clearanceStates()
{
    return {{"AC", "Pendiente"}, {"CE", "Firmado"}, {"AN", "No Aplica"}};
}

SpecList<ColumnSpec> clearanceColumns()
{
    return {{.objectName = "tvDatosCargo", .field = "Cargo", .caption = "Area de la Empresa"},
            {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Funcionario que Firma"},
            {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado Firma", .valueMap = clearanceStates()}};
}

SpecList<HeaderLabel> clearanceHeader(const QString& AHeader)
{
    const auto campo = [AHeader](const char* field) {
        return [AHeader, field](CatalogListForm& f) { return f.str(AHeader, QLatin1String(field)); };
    };
    const auto par = [AHeader](const char* code, const char* name) {
        return [AHeader, code, name](CatalogListForm& f) {
            return f.str(AHeader, QLatin1String(code)) + QStringLiteral(" - ") + f.str(AHeader, QLatin1String(name));
        };
    };
    return {{.caption = "Empleado :", .value = par("NumeroNit", "NombreTerc")},
            {.caption = "Causa Retiro :", .value = par("CodigoRet", "NombreRet")},
            {.caption = "Descripción :", .value = campo("Descripcion")},
            {.caption = "Liquidación :", .value = campo("LiquidaId")},
            {.caption = "Fecha :", .value = campo("FechaLiq")}};
}

} // namespace Payroll
