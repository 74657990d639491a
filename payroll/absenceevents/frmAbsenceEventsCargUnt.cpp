// "Cargar Novedades de Ausentismo": absences loaded by the server from a flat file or
// from cells copied to the clipboard; the stored absences go back to the list as
// "Novedades", the refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "payroll/common/EventListKit.h"

namespace {

const CatalogImportSpec kCarg = eventImportForm("Cargar Novedades de Ausentismo", "AbsenceEventsCarg.xlsx",
                                                "NovedadesAus", "cargarNovedadesAus", "las novedades de ausentismo");

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmAbsenceEventsCarg, kCarg);
