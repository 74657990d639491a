// The account import ("Importar Cuentas"): the chart loaded from a flat file or from the
// clipboard by the server, which decides what it stores; the stored accounts go back to
// the list as "Cuentas".
#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Cuentas",
    .templateFile = "ChartOfAccountsCarg.xlsx",
    .templateName = "PlanCuentas",
    .fileGroup = "Archivo plano con el plan de Cuentas :",
    .fileHelp = "Especifique el archivo plano que contiene el plan de Cuentas que desea cargar. Puede descargar la "
                "estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\".",
    .loadCaption = "Cargar Cuentas",
    .clipboardHelp = "Puede cargar el plan de Cuentas desde el Portapapeles utilizando la técnica de copiar y pegar. "
                     "Para hacer disponible la opción de \"Pegar Cuentas\" utilice primero Ctrl+C en su herramienta "
                     "(por ejemplo Excel) .",
    .pasteCaption = "Pegar Cuentas",
    .import = TdmChartOfAccounts::cargueCuentas(),
    .resultName = "Cuentas",
    .page = " Importar Cuentas ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmChartOfAccountsCarg, kCarg);
