// "Importar Precios": the prices of a list loaded from a flat file or the clipboard, in
// the detail screen's tab; the items stored go back to it as "Precios".
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "inventory/pricelists/dmPriceListsUnt.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Precios",
    .templateFile = "PriceListsCarg.xlsx",
    .templateName = "Precios",
    .fileGroup = "Archivo plano con precios :",
    .fileHelp = "Especifique el archivo plano que contiene los productos / servicios y precios  que desea cargar. "
                "Puede descargar la estructura del archivo plano utilizando el enlace \"Descargar estructura del "
                "archivo plano\".",
    .loadCaption = "Cargar Precios",
    .clipboardHelp = "Puede cargar la lista de precios directamente del Portapapeles utilizando la técnica de copiar "
                     "y pegar. Para hacer disponible la opción de \"Pegar Precios\" utilice primero Ctrl+C en su "
                     "herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Precios",
    .import = TdmPriceLists::tarifasImport(),
    .leadKeys = {"PrecioId"},
    .resultName = "Precios",
    .page = " Importar Precios ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas "
                  "(*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPriceListsCarg, kCarg);
