// "Importar Planilla Nómina": the liquidated values of a sheet loaded by the server from a
// flat file or from cells copied to the clipboard, instead of liquidating it; the sheet's
// row as the server left it goes back to the run (over its current sheet), the refused
// rows to a text file on request.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/data/ClientDataSet.h"

namespace {

QString campo(const TClientDataSet& ARows, const char* AField)
{
    const TField* f = ARows.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

CatalogImportSpec cargaPlanilla()
{
    CatalogImportSpec spec;
    spec.caption = QStringLiteral("Importar Planilla Nómina");
    spec.page = QStringLiteral(" Importar Planilla Nómina ");
    spec.templateFile = QStringLiteral("PayrollRunCarg.xlsx");
    spec.templateName = QStringLiteral("Planilla_Nomina");
    spec.fileGroup = QStringLiteral("Archivo plano con la planilla de Nómina :");
    spec.fileHelp = QStringLiteral("Especifique el archivo plano que contiene la liquidación de la planilla de nómina que "
                                   "desea cargar. Puede descargar la estructura del archivo plano utilizando el enlace "
                                   "\"Descargar estructura del archivo plano\".");
    spec.loadCaption = QStringLiteral("Cargar Planilla");
    spec.clipboardHelp = QStringLiteral("Puede cargar la planilla de nómina directamente del Portapapeles utilizando la "
                                        "técnica de copiar y pegar. Para hacer disponible la opción de \"Pegar Planilla\" "
                                        "utilice primero Ctrl+C en su herramienta (por ejemplo Excel) .");
    spec.pasteCaption = QStringLiteral("Pegar Planilla");
    spec.fileDialogTitle = QStringLiteral("Buscar archivo plano");
    spec.fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por "
                                     "Comas (*.csv)|*.csv");
    spec.leadKeys = {QStringLiteral("PeriodoId"), QStringLiteral("PlanillaId")};
    spec.resultName = QStringLiteral("Planilla");
    spec.resultOperacion = 1;
    ImportSpec& load = spec.import;
    load.cls = QStringLiteral("TNomina");
    load.method = QStringLiteral("cargarPlanillaNomina");
    // The result is the sheet's row, not rows stored: the question is the same either way.
    load.storedOk = QStringLiteral("No es posible cargar la Planilla de Nómina. ");
    load.storedNone = load.storedOk;
    load.refusedPart = QStringLiteral("Se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                      "detalle de los registros que no fueron cargados?");
    load.errorBase = QStringLiteral("Cargue_Planilla");
    load.line = [](const TClientDataSet& rows) {
        return campo(rows, "NumeroNit") + QStringLiteral(" - ") + campo(rows, "CodigoConc") + QStringLiteral("  => ") +
               campo(rows, "msgError");
    };
    load.askLossyText = true;
    return spec;
}

const CatalogImportSpec kCarg = cargaPlanilla();

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPayrollRunCarg, kCarg);
