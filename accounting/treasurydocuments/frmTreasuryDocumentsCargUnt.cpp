// The import of the lines of one treasury document ("Importar Documentos"): the invoices
// and amounts a receipt collects, or a payment voucher ("Alcance=CE") pays, loaded by the
// server from a tab-separated flat file or from cells copied in a spreadsheet; the lines
// it loaded go back to the document window as "Registros".
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

CatalogImportSpec importSpec(const QString& ADocument)
{
    return {.caption = QStringLiteral("Importar Documentos"),
            .templateFile = QStringLiteral("TreasuryDocumentsCarg.xlsx"),
            .templateName = QStringLiteral("Movimiento"),
            .fileGroup = QStringLiteral("Archivo plano con la relación de Documentos :"),
            .fileHelp = QStringLiteral("Especifique el archivo plano que contiene la relación de facturas y valores a "
                                       "pagar que desea cargar en el ") + ADocument
                + QStringLiteral(". Puede descargar la estructura del archivo plano utilizando el enlace \"Descargar "
                                 "estructura del archivo plano\". Recuerde que el archivo debe ir separado por tabulador"),
            .loadCaption = QStringLiteral("Cargar Documentos"),
            .clipboardHelp = QStringLiteral("Puede cargar la relación de facturas y valores a pagar del ") + ADocument
                + QStringLiteral(" desde el Portapapeles utilizando la técnica de copiar y pegar. Para hacer disponible "
                                 "la opción de \"Pegar Documentos\" utilice primero Ctrl+C en su herramienta (por "
                                 "ejemplo Excel) ."),
            .pasteCaption = QStringLiteral("Pegar Documentos"),
            .import = TdmTreasuryDocuments::movementsImport(),
            .leadKeys = {QStringLiteral("TipoDocId"), QStringLiteral("Documento")},
            .textKeys = {QStringLiteral("TipoDocId")},
            // The document's number whole, as the window's own paste sends it: a number past
            // 32 bits must not reach the server as 0.
            .wideKeys = {QStringLiteral("Documento")},
            .resultName = QStringLiteral("Registros"),
            .page = QStringLiteral(" Importar Documentos  "),
            .fileDialogTitle = QStringLiteral("Buscar archivo plano"),
            .fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|"
                                         "Valores separados por Comas (*.csv)|*.csv")};
}

const CatalogImportSpec kCargCE = importSpec(QStringLiteral("Comprobante de Pago"));

// Every scope but the payment voucher speaks of the receipt.
CatalogImportSpec withVariant(CatalogImportSpec ASpec)
{
    ASpec.variantLine = QStringLiteral("Alcance");
    ASpec.variants = {{QStringLiteral("CE"), &kCargCE}};
    return ASpec;
}

const CatalogImportSpec kCarg = withVariant(importSpec(QStringLiteral("Recibo de Caja")));

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmTreasuryDocumentsCarg, kCarg);
