// The parameter forms of the fixed-asset reports as tables on the report family: the
// asset list (View), the assets by ledger account (IafV), the history of one asset
// (KdxA), the insurance policies (PolV) and the transfers (VtrA). Each sends the
// module's parameter record as "Params" to its TActivoFijo method and prints, previews,
// designs (with "DSG" on its program) or opens its data view in the same tab.
#include "assets/fixedassetreport/FixedAssetReportFields.h"
#include "assets/fixedassetreport/dmFixedAssetReportUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/widgets/Editors.h"

namespace {

using namespace FixedAssetReport;

const QString kActivoFijo = QStringLiteral("TActivoFijo");
const QString kParametros = QStringLiteral(" Parámetros Informe ");

ReportField check(const char* AName, const char* ACaption, const char* AField)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Check, .label = QString::fromUtf8(ACaption),
            .field = QLatin1String(AField)};
}

ReportField choice(const char* AName, const char* ALabel, const char* AField, StringPairs AItems)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Choice, .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField), .items = std::move(AItems), .initial = QStringLiteral("TD")};
}

// The purchase dates of the asset list and the by-account report: this month so far,
// neither required (an emptied one travels empty).
ReportDates purchaseDates(const QString& AAfter = QString())
{
    return {.after = AAfter,
            .fromLabel = QStringLiteral("Fecha Compra Inicial :"),
            .toLabel = QStringLiteral("Fecha Compra Final :"),
            .fromField = QStringLiteral("FecCompraini"),
            .toField = QStringLiteral("FecCompraFin"),
            .fromMissing = QString(),
            .toMissing = QString()};
}

// A range of dates that both must be given.
ReportDates requiredDates(const QString& AAfter = QString())
{
    return {.after = AAfter, .fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")};
}

// ---------------------------------------------------------------- the asset list

const ReportSpec kLista{
    .formClass = QStringLiteral("TfrmFixedAssetReportView"),
    .caption = QStringLiteral("Lista Activos Fijos"),
    .title = kParametros,
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = kProgram,
    .dataModule = makeFixedAssetReportData,
    .dates = purchaseDates(),
    .fields = {groupBox(), dependencyBox(), responsibleBox(), costCentreBox(false),
               check("ChkMosTotDepre", "Mostrar Bienes totalmente Depreciados", "MostrarTotDep"),
               check("ChkMostrarBajas", "Mostrar Sólo Bienes dados de Baja", "MostrarBajas")},
    .query = {.method = QStringLiteral("getActivosFijosImpr"), .serverClass = kActivoFijo, .index = QStringLiteral("NombreAct")},
    .print = {.code = QStringLiteral("AFFixedAssetReport")},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportData"), .library = kFixedAssetReportLibrary},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("dbGrupo"),
    .fillParams = costCentreParams,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kLista);

// ---------------------------------------------------------------- assets by ledger account

// State and kind go back to all after every run, however it ended.
void backToAll(ReportLauncherForm& AForm)
{
    for (const char* name : {"cbEstado", "cbTipoBien"})
        if (auto* box = qobject_cast<ImageComboBox*>(AForm.control(QLatin1String(name))))
            box->setItemIndex(0);
}

const ReportSpec kPorCuenta{
    .formClass = QStringLiteral("TfrmFixedAssetReportIafV"),
    .caption = QStringLiteral("Inf. Activos Fijos x Cuenta Contable"),
    .title = kParametros,
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = kProgram,
    .dataModule = makeFixedAssetReportData,
    .dates = purchaseDates(QStringLiteral("cbTipoBien")),
    .fields = {groupBox(), dependencyBox(), responsibleBox(), costCentreBox(true),
               choice("cbEstado", "&Estado :", "Estado",
                      {{QStringLiteral("TD"), QStringLiteral("Todos")},
                       {QStringLiteral("AC"), QStringLiteral("Productos Activos")},
                       {QStringLiteral("CE"), QStringLiteral("Dados de Baja")}}),
               choice("cbTipoBien", "&Tipo :", "TipoBien",
                      {{QStringLiteral("TD"), QString()},
                       {QStringLiteral("M"), QStringLiteral("Mueble")},
                       {QStringLiteral("I"), QStringLiteral("Inmueble")}})},
    .query = {.method = QStringLiteral("getActivosFijosxCtaContable"), .serverClass = kActivoFijo,
              .index = QStringLiteral("CuentaInvId;NombreAct")},
    .print = {.code = QStringLiteral("FixedAssetReportIacV")},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportIafD"), .library = kFixedAssetReportLibrary},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("dbGrupo"),
    .fillParams = costCentreParams,
    .afterAnyRun = backToAll,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kPorCuenta);

// ---------------------------------------------------------------- the history of an asset

const ReportSpec kHistorial{
    .formClass = QStringLiteral("TfrmFixedAssetReportKdxA"),
    .caption = QStringLiteral("Historial del Activo"),
    .title = QStringLiteral(" Activo "),
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = QStringLiteral("FIXEDASSETREPORTKDX"),
    .dataModule = makeFixedAssetReportData,
    .dates = {.shown = false},
    .fields = {[] {
        ReportField f = assetBox("Activo :");
        f.requiredMessage = QStringLiteral("No se ha especificado el Activo Fijo");
        return f;
    }()},
    .query = {.method = QStringLiteral("getHistorialActivo"), .serverClass = kActivoFijo},
    // The data view shows the rows alone: no design is loaded for it.
    .print = {.code = QStringLiteral("FIXEDASSETREPORTKDX"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportKdxD"), .library = QStringLiteral("FIXEDASSETREPORTKDX")},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("dbActivo"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kHistorial);

// ---------------------------------------------------------------- insurance policies

const ReportSpec kPolizas{
    .formClass = QStringLiteral("TfrmFixedAssetReportPolV"),
    .caption = QStringLiteral("Informe de polizas"),
    .title = QStringLiteral(" Polizas "),
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = QStringLiteral("FIXEDASSETREPORTPOL"),
    .dataModule = makeFixedAssetReportData,
    .dates = requiredDates(),
    .fields = {{.objectName = QStringLiteral("edFechaCorte"), .kind = ReportFieldKind::Date,
                .label = QStringLiteral("Fecha &Corte :"), .field = QStringLiteral("FechaCorte"),
                .preset = DatePreset::Today, .requiredMessage = QStringLiteral("No se ha especificado la Fecha Corte")},
               check("cbVencido", "Solo Pólizas vencidas  ", "Vencido")},
    .query = {.method = QStringLiteral("getPolizasImpr"), .serverClass = kActivoFijo},
    .print = {.code = QStringLiteral("FIXEDASSETREPORTPOL"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportPolD"), .library = QStringLiteral("FIXEDASSETREPORTPOL")},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edFechaIni"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kPolizas);

// ---------------------------------------------------------------- transfers

const ReportSpec kTraslados{
    .formClass = QStringLiteral("TfrmFixedAssetReportVtrA"),
    .caption = QStringLiteral("Informe de Traslado de Activos Fijos"),
    .title = kParametros,
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = kProgram,
    .dataModule = makeFixedAssetReportData,
    .dates = requiredDates(QStringLiteral("dbCarpetaId")),
    .fields = {groupBox(),
               lookup(Lookup::Dependency, {"dbCarpetaOt", "Dependencia Origen :", "lbDependenciaO", "CarpetaOId"}),
               lookup(Lookup::Dependency, {"dbCarpetaId", "Dependencia Destino :", "lbDependenciaD", "CarpetaId"}),
               assetBox("Activo Fijo :")},
    .query = {.method = QStringLiteral("getTrasladosActivosImpr"), .serverClass = kActivoFijo,
              .index = QStringLiteral("ActivoId;FechaDoc;TrasladoId")},
    .print = {.code = QStringLiteral("FixedAssetReportVtrA")},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportDtrA"), .library = kFixedAssetReportLibrary},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edFechaIni"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kTraslados);

} // namespace
