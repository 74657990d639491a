// " Importar Novedades 4505  " (with "Informe=202": " Importar Novedades Res. 202"): a flat
// file, or rows copied from a spreadsheet, sent to the server, which parses and stores
// them; the rows it refuses are listed in "Cargue_4505" in Temp and opened.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "health/preventionactivityfiles/ActivityRules.h"
#include "platform/data/ClientDataSet.h"

namespace {

QString field(const TClientDataSet& ARow, const char* AName)
{
    const TField* f = ARow.FindField(QLatin1String(AName));
    return f ? f->AsString() : QString();
}

const QString kLink = QStringLiteral("Descargar estructura del archivo plano");

CatalogImportSpec importSpec(const QString& AKind, const char* AMethod, const QString& ACaption, const QString& APage,
                             const QString& AClipboardGap)
{
    return {.caption = ACaption,
            .templateFile = QStringLiteral("PreventionActivityFilesCarg.xlsx"),
            .templateName = QStringLiteral("Novedades4505"),
            .templateLink = kLink,
            .fileGroup = QStringLiteral("Archivo plano con Novedades ") + AKind + QStringLiteral(" :"),
            .fileHelp = QStringLiteral("Especifique el archivo plano que contiene las Novedades del informe ") + AKind
                + QStringLiteral(" que desea cargar. Puede descargar la estructura del archivo plano utilizando el enlace \"")
                + kLink + QStringLiteral("\"."),
            .loadCaption = QStringLiteral("Cargar Novedades"),
            .clipboardHelp = QStringLiteral("Puede cargar Novedades del informe ") + AKind
                + QStringLiteral(" del Portapapeles utilizando la técnica de copiar y pegar.") + AClipboardGap
                + QStringLiteral("Para hacer disponible la opción de \"Pegar Novedades\" utilice primero Ctrl+C en su "
                                 "herramienta (por ejemplo Excel) ."),
            .pasteCaption = QStringLiteral("Pegar Novedades"),
            .import = {.method = QLatin1String(AMethod),
                       .errorBase = QStringLiteral("Cargue_4505"),
                       .line =
                           [](const TClientDataSet& ARow) {
                               return ActivityRules::errorLine(field(ARow, "TipoDoc"), field(ARow, "Documento"),
                                                               field(ARow, "msgError"));
                           },
                       .refusedInResult = true,
                       .openRefused = true},
            .page = APage,
            .fileDialogTitle = QStringLiteral("Buscar archivo plano"),
            .fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|"
                                         "Valores separados por Comas (*.csv)|*.csv"),
            .closeOnLoad = false};
}

const CatalogImportSpec kImpr202 = importSpec(QStringLiteral("Res. 202"), "CargarArchivoResolucion4505r",
                                              QStringLiteral(" Importar Novedades Res. 202"),
                                              QStringLiteral(" Importar Novedades Resolución 202"), QStringLiteral("  "));

CatalogImportSpec withVariant(CatalogImportSpec ASpec)
{
    ASpec.variantLine = QStringLiteral("Informe");
    ASpec.variants = {{QStringLiteral("202"), &kImpr202}};
    return ASpec;
}

const CatalogImportSpec kImpr = withVariant(importSpec(QStringLiteral("4505"), "CargarArchivoResolucion4505",
                                                       QStringLiteral(" Importar Novedades 4505  "),
                                                       QStringLiteral(" Importar Novedades 4505  "), QStringLiteral(" ")));

} // namespace

QUORLA_REGISTER_CATALOG_IMPORT(TfrmPreventionActivityFilesImpr, kImpr);
