// The contract import (" Importar Lista de Contratos  "): contracts loaded from a flat
// file or from the clipboard by the server, which decides what it stores; the stored
// contracts go back to the list as "Contratos".
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

namespace {

const CatalogImportSpec kCarg{
    .caption = " Importar Lista de Contratos  ",
    .templateFile = "HealthContractsCarg.xlsx",
    .templateName = "Contratos",
    .fileGroup = "Archivo plano con el listado de contratos :",
    .fileHelp = "Especifique el archivo plano que contiene los registros de los Contratos  que desea cargar. Puede "
                "descargar la estructura del archivo plano utilizando el enlace \"Descargar estructura del archivo plano\".",
    .loadCaption = "Cargar Documentos",
    .clipboardHelp = "Puede cargar el listado de contratos directamente del Portapapeles utilizando la técnica de copiar "
                     "y pegar. Para hacer disponible la opción de \"Pegar Contratos\" utilice primero Ctrl+C en su "
                     "herramienta (por ejemplo Excel) .",
    .pasteCaption = "Pegar Documentos",
    .import = TdmHealthContracts::cargueContratos(),
    .resultName = "Contratos",
    .fileDialogTitle = "Buscar archivo plano",
    .fileFilter = "Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv",
};

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmHealthContractsCarg, kCarg);
