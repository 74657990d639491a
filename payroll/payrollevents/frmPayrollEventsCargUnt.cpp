// "Cargar Novedades Nómina": liquidation events loaded by the server from a flat file or
// from cells copied to the clipboard; the stored events go back to the list as
// "Novedades", the refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "payroll/common/EventListKit.h"

namespace {

const CatalogImportSpec kCarg = eventImportForm("Cargar Novedades Nómina", "PayrollEventsCarg.xlsx", "NovedadesLiq",
                                                "cargarNovedadesLiq", "las novedades de liquidación");

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPayrollEventsCarg, kCarg);
