// The import of objections (" Importar Glosas "): objections loaded from a flat file or
// from the clipboard by the server, which decides what it stores; the stored objections
// go back to the register as "Glosas", the refused ones to a text file on request.
#include "health/claimobjections/dmClaimObjectionsUnt.h"

#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = "Importar Glosas",
    .templateFile = "ClaimObjectionsCarg.xlsx",
    .templateName = "Glosas",
    .fileGroup = "Archivo Plano :",
    .fileHelp = "Especifique el archivo plano que contiene la lista de Glosas que desea cargar. Puede descargar la "
                "estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\".",
    .fileLabel = "Archivo plano con lista de Glosas :",
    .loadCaption = "Cargar Rubros",
    .clipboardHelp = "Puede cargar las Glosas directamente del Portapapeles utilizando la técnica de copiar y pegar. "
                     "Para hacer disponible la opción de \"Pegar Rubros\" utilice primero Ctrl+C en su herramienta "
                     "(por ejemplo Excel) .",
    .pasteCaption = "Pegar Rubros",
    .import = TdmClaimObjections::cargueGlosas(),
    .resultName = "Glosas",
    .page = " Importar Glosas ",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmClaimObjectionsCarg, kCarg);
