// "Cargar Novedades de Vacaciones": vacations loaded by the server from a flat file or
// from cells copied to the clipboard; the stored vacations go back to the list as
// "Novedades", the refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "payroll/common/EventListKit.h"

namespace {

const CatalogImportSpec kCarg = eventImportForm("Cargar Novedades de Vacaciones", "VacationEventsCarg.xlsx",
                                                "NovedadesVac", "cargarNovedadesVac", "las novedades de vacaciones");

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmVacationEventsCarg, kCarg);
