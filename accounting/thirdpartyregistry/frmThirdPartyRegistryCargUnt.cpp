// The third party import ("Importar Terceros"): third parties loaded from a flat file or
// from the clipboard by the server, which validates and stores each row; the stored
// third parties go back to the list as "Terceros".
#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Terceros",
    .templateFile = "ThirdPartyRegistryCarg.xlsx",
    .templateName = "PlanTerceros",
    .fileGroup = "Archivo plano con relación de Terceros :",
    .fileHelp = "Especifique el archivo plano que contiene la relación de terceros que desea cargar. Puede descargar la "
                "estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\".",
    .loadCaption = "Cargar Terceros",
    .clipboardHelp = "Puede cargar una relación de Terceros del Portapapeles utilizando la técnica de copiar y pegar. "
                     "Para hacer disponible la opción de \"Pegar Terceros\" utilice primero Ctrl+C en su herramienta "
                     "(por ejemplo Excel) .",
    .pasteCaption = "Pegar Terceros",
    .import = TdmThirdPartyRegistry::cargueTerceros(),
    .resultName = "Terceros",
    .page = " Importar Terceros  ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmThirdPartyRegistryCarg, kCarg);
