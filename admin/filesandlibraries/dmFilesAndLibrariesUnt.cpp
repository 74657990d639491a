#include "admin/filesandlibraries/dmFilesAndLibrariesUnt.h"

TdmFilesAndLibraries::TdmFilesAndLibraries(QObject* AOwner)
    : ModuleData(AOwner, {"tbArchivos", "tbArchivo", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmFilesAndLibraries"));
    tbArchivos = dataset(QStringLiteral("tbArchivos"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeFilesAndLibrariesData(QObject* owner)
{
    return new TdmFilesAndLibraries(owner);
}
