// "Cargar Novedades Nómina": liquidation events loaded by the server from a flat file or
// from cells copied to the clipboard; the stored events go back to the list as
// "Novedades", the refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "payroll/payrollevents/dmPayrollEventsUnt.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Cargar Novedades Nómina",
    .templateFile = "PayrollEventsCarg.xlsx",
    .templateName = "NovedadesLiq",
    .fileGroup = "Archivo plano con las novedades de liquidación :",
    .fileHelp = "Especifique el archivo plano que contiene las novedades que desea cargar. Puede descargar la "
                "estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\".",
    .loadCaption = "Cargar Novedades",
    .clipboardHelp = "Puede cargar las novedades directamente del Portapapeles utilizando la técnica de copiar y "
                     "pegar. Para hacer disponible la opción de \"Pegar Novedades\" utilice primero Ctrl+C en su "
                     "herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Novedades",
    .import = eventImportSpec("cargarNovedadesLiq"),
    .resultName = "Novedades",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPayrollEventsCarg, kCarg);
