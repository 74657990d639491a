// "Archivo": one file of the update catalogue (folder, file name, description). A new
// record starts unpublished ("AC"); a published one ("CE") opens read-only. Saving,
// like every change to what the workstations install, needs the option "MOD".
#include "admin/filesandlibraries/dmFilesAndLibrariesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/PageControl.h"

namespace {

void publicadoSoloLectura(CatalogEditorForm& AForm)
{
    TClientDataSet* rec = AForm.tbRegistro();
    TField* estado = rec->Active() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
    if (estado && !rec->IsEmpty() && estado->AsString() != QLatin1String("AC"))
        for (const char* name : {"dbCarpeta", "dbNombreUpd", "dbDescripcion"})
            AForm.requireControl(QString::fromLatin1(name))->setEnabled(false);
}

const CatalogEditorSpec kArch{
    .formClass = "TfrmFilesAndLibrariesArch",
    .caption = "Archivo",
    .page = " Archivo ",
    .dataModule = makeFilesAndLibrariesData,
    .keys = {"UpdateId"},
    .load = {.method = "getActualizacionXId", .params = {ctx("UpdateId")}, .target = "tbArchivo"},
    .fields = {{.field = "Carpeta", .label = "Carpeta :"},
               {.field = "NombreUpd", .label = "Archivo :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"Estado", "AC"}},
    .required = {{.objectName = "dbNombreUpd", .message = "No se ha especificado el Archivo a Actualizar en Ondara"},
                 {.objectName = "dbDescripcion", .message = "No se ha especificado una descripción del archivo a Actualizar"}},
    .saveMethod = "ActualizarActualizacion",
    .resultName = "Archivo",
    .gate = fixedRule("FILESANDLIBRARIES.BPL", "MOD"),
    .afterLoad = publicadoSoloLectura,
};
QUORLA_REGISTER_CATALOG_EDITOR(kArch);

} // namespace
