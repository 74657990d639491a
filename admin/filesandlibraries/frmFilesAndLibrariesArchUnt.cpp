// "Archivo": one file of the update catalogue (folder, file name, description). A new
// record starts unpublished ("AC"); a published one ("CE") opens read-only. Saving,
// like every change to what the workstations install, needs the option "MOD".
#include "admin/filesandlibraries/dmFilesAndLibrariesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "shell/common/UpdateCheckUnt.h"

namespace {

void publicadoSoloLectura(CatalogEditorForm& AForm)
{
    TClientDataSet* rec = AForm.tbRegistro();
    TField* estado = rec->Active() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
    if (estado && !rec->IsEmpty() && estado->AsString() != QLatin1String("AC"))
        for (const char* name : {"dbCarpeta", "dbNombreUpd", "dbDescripcion"})
            AForm.requireControl(QString::fromLatin1(name))->setEnabled(false);
}

// The workstations' update takes a bare file name and a folder inside the program's
// folder and skips any other record: such a record is refused here, where it is typed
// (one already stored can still be deleted).
void comoLoDescarga(CatalogEditorForm& AForm)
{
    if (AForm.FOperacion() == rcDel)
        return;
    TClientDataSet* rec = AForm.tbRegistro();
    QString why;
    const QString nombre = rec->FieldByName(QStringLiteral("NombreUpd"))->AsString();
    if (!ClientUpdate::bareFileName(nombre, &why))
        RaiseException(AForm.requireControl(QStringLiteral("dbNombreUpd")),
                       QStringLiteral("Nombre de archivo no permitido: ") + nombre + QStringLiteral(" (") + why + QLatin1Char(')'));
    TField* carpeta = rec->FindField(QStringLiteral("Carpeta"));
    if (carpeta && !ClientUpdate::relativeFolder(carpeta->AsString(), &why))
        RaiseException(AForm.requireControl(QStringLiteral("dbCarpeta")), QStringLiteral("Carpeta no permitida: ") +
                                                                              carpeta->AsString() + QStringLiteral(" (") + why +
                                                                              QLatin1Char(')'));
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
    .extraChecks = comoLoDescarga,
};
QUORLA_REGISTER_CATALOG_EDITOR(kArch);

} // namespace
