// "Importar Productos": the product import pop-up of the product list, in the list's tab.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Productos",
    .templateFile = "ProductCatalogCarg.xlsx",
    .templateName = "PlanProductos",
    .fileGroup = "Archivo Plano :",
    .fileHelp = "Especifique el archivo plano que contiene la relación de productos que desea cargar. Puede "
                "descargar la estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo "
                "plano\".",
    .fileLabel = "Archivo plano con relación de Productos :",
    .loadCaption = "Cargar Productos",
    .clipboardHelp = "Puede cargar una relación de Productos del Portapapeles utilizando la técnica de copiar y "
                     "pegar. Para hacer disponible la opción de \"Pegar Productos\" utilice primero Ctrl+C en su "
                     "herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Productos",
    .import = TdmProductCatalog::productosImport(),
    .resultName = "Productos",
    .page = " Importar Productos ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas "
                  "(*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmProductCatalogCarg, kCarg);
