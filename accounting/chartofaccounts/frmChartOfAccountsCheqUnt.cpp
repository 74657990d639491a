// The checkbooks of a bank account ("Chequeras") and their editor ("Chequera"): each
// checkbook a numbered range of cheques with the one to be written next. "CHQ" rules
// both: without it no checkbook is added or removed and the editor only shows.
#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kCheq{
    .formClass = "TfrmChartOfAccountsCheq",
    .caption = "Chequeras",
    .editorClass = "TfrmChartOfAccountsCheE",
    .contextStrings = {"CuentaId"},
    .list = {.method = "getChequerasCuenta",
             .params = {ctx("CuentaId")},
             .target = "tbDetalle",
             .sides = {{"Cuenta", "tbCuenta"}},
             .index = "ChequeraId"},
    .columns = {{.field = "ChequeraId", .caption = "Id", .width = 50},
                {.field = "NombreCheq", .caption = "Chequera", .width = 120},
                {.field = "Descripcion", .caption = "Descripción", .width = 260},
                {.field = "FechaCheq", .caption = "Vigencia", .format = "dd/mm/yyyy", .width = 90},
                {.field = "ChequeIni", .caption = "Cheque Inicial", .width = 90},
                {.field = "ChequeFin", .caption = "Cheque Final", .width = 90},
                {.field = "ChequeNro", .caption = "Cheque Actual", .width = 90},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}}, .width = 80}},
    .editorParams = {ctxLine("CuentaId"), rowLine("ChequeraId", "ChequeraId", "0"), opLine()},
    .keyFields = {"ChequeraId"},
    .resultName = "Chequera",
    .gates = {{.rule = fixedRule(kChartOfAccountsLibrary, "CHQ"), .withheld = Act::New | Act::Delete}},
    .barTitle = "Chequera",
    .dataModule = makeChartOfAccountsData,
    .header = {{.caption = "Cuenta :",
                .value = [](CatalogListForm& f) {
                    return f.ctxStr(QStringLiteral("CuentaId")) + QStringLiteral(" - ") +
                           f.str(QStringLiteral("tbCuenta"), QStringLiteral("NombreCuenta"));
                }}},
};
QUORLA_REGISTER_CATALOG_LIST(kCheq);

const CatalogEditorSpec kCheE{
    .formClass = "TfrmChartOfAccountsCheE",
    .caption = "Chequera",
    .page = " Chequera ",
    .dataModule = makeChartOfAccountsData,
    .keys = {{"CuentaId", EditorKey::Str}, "ChequeraId"},
    .load = {.method = "getChequeraCuenta", .params = {ctx("CuentaId"), ctx("ChequeraId")}},
    .fields = {{.field = "NombreCheq", .label = "C&hequera Nro :", .kind = EditorKind::Upper},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "FechaCheq", .label = "Vigente &desde :", .kind = EditorKind::Date},
               {.field = "ChequeIni", .label = "&Primer Cheque :", .kind = EditorKind::Spin, .maxValue = 999999999},
               {.field = "ChequeFin", .label = "&Ultimo Cheque :", .kind = EditorKind::Spin, .maxValue = 999999999},
               {.field = "ChequeNro", .label = "&Cheque Actual :", .kind = EditorKind::Spin, .maxValue = 999999999}},
    .newDefaults = {{"CuentaId", NewDefault::Key}},
    .required = {{.objectName = "dbNombreCheq", .message = "No se ha especificado el nombre de la chequera"},
                 {.objectName = "dbFechaCheq", .message = "No se ha especificado la fecha de vigencia de la chequera"},
                 {.objectName = "dbChequeIni", .message = "No se ha especificado un cheque Inicial", .zeroIsEmpty = false},
                 {.objectName = "dbChequeFin", .message = "No se ha especificado un cheque Final", .zeroIsEmpty = false},
                 {.objectName = "dbChequeNro", .message = "No se ha especificado el cheque Actual", .zeroIsEmpty = false}},
    .saveMethod = "ActualizarChequera",
    .resultName = "Chequera",
    .gate = fixedRule(kChartOfAccountsLibrary, "CHQ"),
    .gateDisablesPage = true,
};
QUORLA_REGISTER_CATALOG_EDITOR(kCheE);

} // namespace
