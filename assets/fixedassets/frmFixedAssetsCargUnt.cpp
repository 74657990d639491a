// "Importar Activos Fijos": assets loaded by the server from a tab-separated flat file or
// from cells copied to the clipboard; the stored assets go back to the register as
// "Activos", the refused rows to a text file on request.
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Activos Fijos",
    .templateFile = "FixedAssetsCarg.xlsx",
    .templateName = "Cargue_Activos",
    .fileGroup = "Archivo plano con los activos fijos :",
    .fileHelp = "Especifique el archivo plano que contiene los activos que desea cargar. Puede descargar la estructura "
                "del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\". Recuerde que el "
                "archivo debe ir separado por tabulador",
    .loadCaption = "Cargar Activos",
    .clipboardHelp = "Puede cargar los activos directamente del Portapapeles utilizando la técnica de copiar y pegar. "
                     "Para hacer disponible la opción de \"Pegar Activos Fijos\" utilice primero Ctrl+C en su "
                     "herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Activos",
    .import = TdmFixedAssets::cargueSpec(),
    .resultName = "Activos",
    .page = " Importar Productos ",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmFixedAssetsCarg, kCarg);
