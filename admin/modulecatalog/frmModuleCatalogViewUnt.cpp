// The system's modules ("Modulos Quorla"): the server's modules after the base row of
// module 0, each with its installation scripts, and the module editor for new, edit
// and delete.
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"

namespace {

// The scripts of module 0 are reached like any other's: the list always holds its row,
// first, whatever the server sent.
void addBaseModule(CatalogListForm& f)
{
    TClientDataSet* rows = f.dataset(QStringLiteral("tbModulo"));
    if (!rows->Active() || !rows->FindField(QStringLiteral("ModuloId")))
        return;
    if (!rows->Locate(QStringLiteral("ModuloId"), 0)) {
        rows->Append();
        rows->FieldByName(QStringLiteral("ModuloId"))->SetValue(0);
        if (TField* name = rows->FindField(QStringLiteral("NombreMod")))
            name->SetValue(QStringLiteral("Modulo Base"));
        rows->Post();
    }
    rows->SetIndexFieldNames(QStringLiteral("ModuloId"));
    rows->First();
}

const CatalogListSpec kView{
    .formClass = "TfrmModuleCatalogView",
    .caption = "Modulos Quorla",
    .editorClass = "TfrmUserAdminModE",
    .list = {.method = "getModulos", .target = "tbModulo", .index = "ModuloId"},
    .columns = {{.objectName = "tvDatosModuloId", .field = "ModuloId", .caption = "Modulo", .width = 60},
        {.objectName = "tvDatosNombreMod", .field = "NombreMod", .caption = "Nombre del Modulo", .width = 220},
        {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .width = 360}},
    .editorParams = {opLine(), rowLine("ModuloId", "ModuloId", "0")},
    .keyFields = {"ModuloId"},
    .resultName = "Modulo",
    .gates = {{.rule = moduleWide(), .withheld = Act::New | Act::Delete}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(),
    .addMenu = true,
    .excelName = "Modulos",
    .details = {{.name = "acScript",
        .caption = "Script Instalación",
        .formClass = "TfrmModuleCatalogInst",
        .params = {rowLine("ModuloId", "ModuloId", "0")},
        .sameForm = true,
        .withFinish = false}},
    .afterLoad = addBaseModule,
    .dataModule = makeModuleCatalogData,
};

QUORLA_REGISTER_CATALOG_LIST(kView);

} // namespace
