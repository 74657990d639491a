// "Importar Productos": lines of an open sales document loaded by the server from a
// tab-separated flat file or from cells copied to the clipboard; the stored lines go
// back to the document as "Registros", the refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Productos",
    .templateFile = "SalesInvoicesCarg.xlsx",
    .templateName = "Movimiento",
    .fileGroup = "Archivo plano con los productos y cantidades :",
    .fileHelp = "Especifique el archivo plano que contiene los productos y cantidades que desea cargar. Puede descargar la "
                "estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\". Recuerde que "
                "el archivo debe ir separado por tabulador",
    .loadCaption = "Cargar Productos",
    .clipboardHelp = "Puede cargar los productos directamente del Portapapeles utilizando la técnica de copiar y pegar. "
                     "Para hacer disponible la opción de \"Pegar Productos\" utilice primero Ctrl+C en su herramienta "
                     "(por ejemplo Excel) .",
    .pasteCaption = "Pegar Productos",
    .import = TdmSalesInvoices::movimientoSpec(),
    .leadKeys = {"TipoDocId", "Documento"},
    .textKeys = {"TipoDocId"},
    .wideKeys = {"Documento"},
    .resultName = "Registros",
    .page = " Importar Productos ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmSalesInvoicesCarg, kCarg);
