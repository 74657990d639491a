// The two imports of accounting vouchers, loaded by the server from a tab-separated flat
// file or from cells copied in a spreadsheet: whole documents, which go back to the list
// as "Documentos" (TfrmAccountingVouchersCarg), and the lines of one voucher, which go
// back to its window as the header they updated ("Documento") and the lines loaded
// ("Registros") (TfrmAccountingVouchersCDet).
#include "accounting/vouchercommon/VoucherImports.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

// What both share; AWhat names the rows in the texts ("documentos contables").
CatalogImportSpec importSpec(const QString& AWhat, const QString& APaste)
{
    return {.templateName = QStringLiteral("Cargue_Documentos"),
            .fileHelp = QStringLiteral("Especifique el archivo plano que contiene los ") + AWhat
                + QStringLiteral(" que desea cargar. Puede descargar la estructura del archivo plano utilizando el "
                                 "enlace \"Descargar estructura del archivo plano\". Recuerde que el archivo debe ir "
                                 "separado por tabulador"),
            .clipboardHelp = QStringLiteral("Puede cargar los ") + AWhat
                + QStringLiteral(" desde el Portapapeles utilizando la técnica de copiar y pegar. Para hacer disponible "
                                 "la opción de \"")
                + APaste + QStringLiteral("\" utilice primero Ctrl+C en su herramienta (por ejemplo Excel) ."),
            .pasteCaption = APaste,
            .fileDialogTitle = QStringLiteral("Buscar archivo plano"),
            .fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|"
                                         "Valores separados por Comas (*.csv)|*.csv")};
}

CatalogImportSpec documentsSpec()
{
    CatalogImportSpec s = importSpec(QStringLiteral("documentos contables"), QStringLiteral("Pegar Documentos"));
    s.caption = QStringLiteral("Importar documentos contables");
    s.page = QStringLiteral(" Importar Documentos Contables  ");
    s.fileGroup = QStringLiteral("Archivo plano con los Documentos Contables :");
    s.templateFile = QStringLiteral("AccountingVouchersCarg.xlsx");
    s.loadCaption = QStringLiteral("Cargar Documentos");
    s.import = VoucherImports::documents();
    s.resultName = QStringLiteral("Documentos");
    return s;
}

// The voucher's number is kept in 64 bits; a number that is none is sent as 0.
CatalogImportSpec linesSpec()
{
    CatalogImportSpec s = importSpec(QStringLiteral("registros contables"), QStringLiteral("Pegar Registros"));
    s.caption = QStringLiteral("Importar Registros Contables");
    s.page = QStringLiteral(" Importar Registros Contables  ");
    s.fileGroup = QStringLiteral("Archivo plano con los Registros Contables :");
    s.templateFile = QStringLiteral("AccountingVouchersCDet.xlsx");
    s.loadCaption = QStringLiteral("Cargar Registros");
    s.import = VoucherImports::lines();
    s.leadKeys = {QStringLiteral("TipoDocId"), QStringLiteral("Documento")};
    s.textKeys = {QStringLiteral("TipoDocId")};
    s.wideKeys = {QStringLiteral("Documento")};
    s.sideMember = s.sideResult = QStringLiteral("Documento");
    s.resultName = QStringLiteral("Registros");
    return s;
}

const CatalogImportSpec kCarg = documentsSpec();
const CatalogImportSpec kCDet = linesSpec();

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmAccountingVouchersCarg, kCarg);
QUORLA_REGISTER_CATALOG_IMPORT(TfrmAccountingVouchersCDet, kCDet);
