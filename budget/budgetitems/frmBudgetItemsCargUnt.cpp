// The import pop-ups of the expense and income items: a flat file or the clipboard
// loaded by the server for the list's year; the stored items go back to the list.
#include "budget/budgetitems/dmBudgetItemsUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

CatalogImportSpec importSpec(ImportSpec ALoad)
{
    return {.caption = QStringLiteral("Importar Rubros"),
            .templateFile = QStringLiteral("BudgetItemsCarg.xlsx"),
            .templateName = QStringLiteral("Cargue_Rubros"),
            .fileGroup = QStringLiteral("Archivo plano con el plan de rubros del presupuesto :"),
            .fileHelp = QStringLiteral("Especifique el archivo plano que contiene el plan de rubros del presupuesto que "
                                       "desea cargar. Puede descargar la estructura del archivo plano utilizando el "
                                       "enlace \"Descargar estructura del archivo plano\"."),
            .loadCaption = QStringLiteral("Cargar Rubros"),
            .clipboardHelp = QStringLiteral("Puede cargar el plan de rubros del Portapapeles utilizando la técnica de "
                                            "copiar y pegar. Para hacer disponible la opción de \"Pegar Rubros\" utilice "
                                            "primero Ctrl+C en su herramienta (por ejemplo Excel)."),
            .pasteCaption = QStringLiteral("Pegar Rubros"),
            .import = std::move(ALoad),
            .leadKeys = {QStringLiteral("Vigencia")},
            .resultName = QStringLiteral("Rubros"),
            .page = QStringLiteral(" Importar Rubros  "),
            .fileDialogTitle = QStringLiteral("Buscar archivo plano"),
            .fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|"
                                         "Valores separados por Comas (*.csv)|*.csv")};
}

const CatalogImportSpec kCarg = importSpec(BudgetItemsLoads::egresos());
const CatalogImportSpec kCrgI = importSpec(BudgetItemsLoads::ingresos());

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmBudgetItemsCarg, kCarg);
QUORLA_REGISTER_CATALOG_IMPORT(TfrmBudgetItemsCrgI, kCrgI);
