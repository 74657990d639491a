// The two small catalogues accounts point to: the DIAN exogenous-information concepts
// ("Concepto DIAN Exógena") and the NIIF concept groups ("Conceptos NIIF"), each a list
// opened from the menu and its editor.
#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/widgets/GridView.h"

namespace {

const CatalogListSpec kConDView{
    .formClass = "TChartOfAccountsConDView",
    .caption = "Concepto DIAN Exógena",
    .editorClass = "TChartOfAccountsConDEdit",
    .list = {.method = "getConceptosDIAN", .index = "ConcDIANId"},
    .columns = {{.field = "ConcDIANId", .caption = "Concepto", .width = 80},
                {.field = "NombreDIAN", .caption = "Nombre concepto DIAN", .width = 520}},
    .editorParams = {opLine(), rowLine("ConcDIANId", "ConcDIANId", "0")},
    .keyFields = {"ConcDIANId"},
    .resultName = "ConcDIAN",
    .excelName = "Conceptos_DIAN",
    .dataModule = makeChartOfAccountsData,
};
QUORLA_REGISTER_CATALOG_LIST(kConDView);

const CatalogEditorSpec kConDEdit{
    .formClass = "TChartOfAccountsConDEdit",
    .caption = "Concepto DIAN",
    .page = "Concepto DIAN",
    .dataModule = makeChartOfAccountsData,
    .keys = {{"ConcDIANId", EditorKey::Str}},
    .load = {.method = "getConceptoDIAN", .params = {ctx("ConcDIANId")}},
    .fields = {{.field = "ConcDIANId", .label = "&Código:", .kind = EditorKind::Upper},
               {.field = "NombreDIAN", .label = "&Nombre:", .kind = EditorKind::Memo}},
    .insertNew = true,
    .lockedOnModify = {"dbConcDIANId"},
    .deleteSuffix = " ?",
    .required = {{.objectName = "dbConcDIANId", .message = "No se ha especificado el código del concepto DIAN"},
                 {.objectName = "dbNombreDIAN", .message = "No se ha especificado el nombre del concepto DIAN"}},
    .saveMethod = "ActualizarConceptoDIAN",
    .resultName = "ConcDIAN",
};
QUORLA_REGISTER_CATALOG_EDITOR(kConDEdit);

const CatalogListSpec kGrpNView{
    .formClass = "TChartOfAccountsGrpNView",
    .caption = "Conceptos NIIF",
    .editorClass = "TfrmChartOfAccountsGrpNEdit",
    .list = {.method = "getGruposNIF", .index = "CodigoGrp"},
    .columns = {{.field = "CodigoGrp", .caption = "Concepto", .width = 80},
                {.field = "NombreGrp", .caption = "Nombre del Concepto NIIF", .width = 520}},
    .editorParams = {opLine(), rowLine("GrupoNIFId", "GrupoNIFId", "0")},
    .keyFields = {"GrupoNIFId"},
    .resultName = "Grupo",
    .excelName = "Conceptos_NIIF",
    // Several groups may be chosen at once (to copy them); editing takes one.
    .afterLoad = [](CatalogListForm& f) { f.tvDatos->setMultiSelect(true); },
    .dataModule = makeChartOfAccountsData,
};
QUORLA_REGISTER_CATALOG_LIST(kGrpNView);

const CatalogEditorSpec kGrpNEdit{
    .formClass = "TfrmChartOfAccountsGrpNEdit",
    .caption = "Conceptos NIIF ",
    .page = " Conceptos NIIF ",
    .dataModule = makeChartOfAccountsData,
    .keys = {"GrupoNIFId"},
    .load = {.method = "getGrupoNIIF", .params = {ctx("GrupoNIFId")}},
    .fields = {{.field = "CodigoGrp", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreGrp", .label = "&Nombre :", .kind = EditorKind::Memo}},
    .insertNew = true,
    .lockedOnModify = {"dbCodigoGrp"},
    .required = {{.objectName = "dbCodigoGrp", .message = "No se ha especificado el Codigo"},
                 {.objectName = "dbNombreGrp", .message = "No se ha especificado Nombre del Grupo"}},
    .saveMethod = "ActualizarGrupoNIF",
    .resultName = "Grupo",
};
QUORLA_REGISTER_CATALOG_EDITOR(kGrpNEdit);

} // namespace
