// The import pop-ups of the classifications, families and groups: a flat file or the
// clipboard loaded by the server; the stored rows go back to the list that opened them.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

namespace {

const QString kFileFilter = QStringLiteral(
    "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv");

// "Especifique el archivo plano que contiene la relación de <what> que desea cargar. ..."
QString fileHelp(const char* AWhat)
{
    return QStringLiteral("Especifique el archivo plano que contiene la relación de ") + QString::fromUtf8(AWhat) +
           QStringLiteral(" que desea cargar. Puede descargar la estructura del archivo plano utilizando el enlace "
                          "\"Descargar estructura del archivo plano\".");
}

// "Puede cargar una relación de <what> del Portapapeles ... "<paste>" ..."
QString clipboardHelp(const char* AWhat, const char* APaste)
{
    return QStringLiteral("Puede cargar una relación de ") + QString::fromUtf8(AWhat) +
           QStringLiteral(" del Portapapeles utilizando la técnica de copiar y pegar. Para hacer disponible la opción de \"") +
           QString::fromUtf8(APaste) +
           QStringLiteral("\" utilice primero Ctrl+C en su herramienta (por ejemplo Excel) .");
}

const CatalogImportSpec kCCla{
    .caption = "Importar Clasificación de Productos",
    .templateFile = "InventorySettingsCCla.xlsx",
    .templateName = "ClasificaciónProductos",
    .fileGroup = "Archivo Plano :",
    .fileHelp = fileHelp("Clasificación de Productos"),
    .loadCaption = "Cargar Clasificación",
    .clipboardHelp = clipboardHelp("Clacificaciones", "Pegar Clasificación"),
    .pasteCaption = "Pegar Clasificación",
    .import = InventoryLoads::clasificaciones(),
    .leadKeys = {"CodClasif"},
    .resultName = "Clasificacion",
    .page = " Importar Clasificaciones",
    .fileFilter = kFileFilter,
};

const CatalogImportSpec kCFam{
    .caption = "Importar Familias",
    .templateFile = "InventorySettingsCFam.xlsx",
    .templateName = "Familias",
    .fileGroup = "Archivo Plano :",
    .fileHelp = fileHelp("Familias"),
    .fileLabel = "Archivo plano con relación de Familias :",
    .loadCaption = "Cargar Familias",
    .clipboardHelp = clipboardHelp("Familias", "Pegar Familias"),
    .pasteCaption = "Pegar Familias",
    .import = InventoryLoads::familias(),
    .resultName = "Familias",
    .page = " Importar Familias ",
    .fileFilter = kFileFilter,
};

// The server keeps the groups' template under this name.
const CatalogImportSpec kCGpr{
    .caption = "Importar Grupos",
    .templateFile = "InventorySettingsCClas.xlsx",
    .templateName = "Grupos",
    .fileGroup = "Archivo Plano :",
    .fileHelp = fileHelp("grupos"),
    .fileLabel = "Archivo plano con relación de Grupos :",
    .loadCaption = "Cargar Grupos",
    .clipboardHelp = clipboardHelp("Grupos", "Pegar Grupos"),
    .pasteCaption = "Pegar Grupos",
    .import = InventoryLoads::grupos(),
    .resultName = "Grupos",
    .page = " Importar Grupos ",
    .fileFilter = kFileFilter,
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmInventorySettingsCCla, kCCla);
QUORLA_REGISTER_CATALOG_IMPORT(TfrmInventorySettingsCFam, kCFam);
QUORLA_REGISTER_CATALOG_IMPORT(TfrmInventorySettingsCGpr, kCGpr);
