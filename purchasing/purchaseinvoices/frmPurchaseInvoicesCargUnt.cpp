// "Importar Productos": purchase lines loaded into an open document from a flat file or
// the clipboard; the loaded lines go back to the document form.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

namespace {

const CatalogImportSpec kCargCompra{
    .caption = "Importar Productos",
    .templateFile = "PurchaseInvoicesCarg.xlsx",
    .templateName = "Movimiento",
    .fileGroup = "Archivo plano con los productos y cantidades :",
    .fileHelp = "Especifique el archivo plano que contiene los productos y cantidades que desea cargar a la Compra. "
                "Puede descargar la estructura del archivo plano utilizando el enlace \"Descargar estructura del "
                "archivo plano\". Recuerde que el archivo debe ir separado por tabulador",
    .loadCaption = "Cargar Productos",
    .clipboardHelp = "Puede cargar los productos de la Compra directamente del Portapapeles utilizando la técnica de "
                     "copiar y pegar. Para hacer disponible la opción de \"Pegar Productos\" utilice primero Ctrl+C en "
                     "su herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Productos",
    .import = TdmPurchaseInvoices::movimientoImport(),
    .leadKeys = {"TipoDocId", "Documento"},
    .textKeys = {"TipoDocId"},
    .resultName = "Registros",
    .page = " Importar Productos ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas "
                  "(*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPurchaseInvoicesCarg, kCargCompra);
