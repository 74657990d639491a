// The CPC code editor of an expense item ("CPC x Rubro"): a code looked up on the server
// and handed back as one row of the item's CPC list; nothing is saved here, the codes
// reach the server with the item.
#include "budget/budgetitems/dmBudgetItemsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

CodeCheck cpcCheck()
{
    return codeLookup(QStringLiteral("dbCodigoCPC"), QStringLiteral("TPresupto"), QStringLiteral("getCpcXCodigo"),
                      QStringLiteral("CodigoCPC"), QStringLiteral("El Código de CPC especificado no es válido"),
                      {{QStringLiteral("CPCId"), QStringLiteral("CPCId")},
                       {QStringLiteral("NombreCPC"), QStringLiteral("NombreCPC")},
                       {QStringLiteral("Unidad"), QStringLiteral("Unidad")}});
}

const CatalogEditorSpec kCpcE{
    .formClass = "TfrmBudgetItemsCpcE",
    .caption = "CPC x Rubro",
    .page = " CPC ",
    .dataModule = makeBudgetItemsData,
    .load = {.target = "tbRubroCPC"},
    .fields = {{.field = "CodigoCPC", .label = "Código CPC :", .kind = EditorKind::Lookup, .lookup = "BuscarCPC",
                .upperCase = true},
               {.field = "NombreCPC", .label = "Nombre CPC :", .kind = EditorKind::Display}},
    .required = {{.objectName = "dbCodigoCPC", .message = "No se ha especificado el CPC"}},
    .checks = {cpcCheck()},
    .line = LineEditorSpec{.rowName = "RubroCPC"},
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kCpcE);
