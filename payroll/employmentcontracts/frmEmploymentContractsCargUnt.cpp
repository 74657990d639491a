// "Importar Contratos": contracts loaded by the server from a flat file or from cells
// copied to the clipboard; the stored contracts go back to the list as "Contratos", the
// refused rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"

namespace {

CatalogImportSpec cargue()
{
    CatalogImportSpec spec;
    spec.caption = QStringLiteral("Importar Contratos");
    spec.templateFile = QStringLiteral("EmploymentContractsCarg.xlsx");
    spec.templateName = QStringLiteral("ContratosNom");
    spec.fileGroup = QStringLiteral("Archivo Plano :");
    spec.fileHelp = QStringLiteral("Especifique el archivo plano que contiene los contratos de trabajo que desea cargar. "
                                   "Puede descargar la estructura del archivo plano utilizando el enlace \"Descargar "
                                   "estructura del archivo plano\".");
    spec.fileLabel = QStringLiteral("Archivo :");
    spec.loadCaption = QStringLiteral("Cargar Contratos");
    spec.clipboardHelp = QStringLiteral("Puede cargar los contratos directamente del Portapapeles utilizando la técnica de "
                                        "copiar y pegar. Para hacer disponible la opción de \"Pegar Contratos\" utilice "
                                        "primero Ctrl+C en su herramienta (por ejemplo Excel) .");
    spec.pasteCaption = QStringLiteral("Pegar Contratos");
    spec.import = TdmEmploymentContracts::cargueContratos();
    spec.resultName = QStringLiteral("Contratos");
    spec.fileDialogTitle = QStringLiteral("Buscar archivo plano");
    spec.fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por "
                                     "Comas (*.csv)|*.csv");
    return spec;
}

const CatalogImportSpec kCarg = cargue();

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmEmploymentContractsCarg, kCarg);
