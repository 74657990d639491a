// The maintenance report in its two kinds, chosen by the menu's line "Informe": "PROX",
// the next maintenance due in a date range, and any other value (or none: "MAN"), the
// maintenance done in it. One parameter form (ManV) and one data view (ManD), each
// captioned and laid out by the kind.
#include "assets/fixedassetreport/FixedAssetReportFields.h"
#include "assets/fixedassetreport/dmFixedAssetReportUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

using namespace FixedAssetReport;

const QString kProximos = QStringLiteral("PROX");

struct Kind {
    QString caption;
    QString method;
    QString code;
};

Kind kindOf(const QString& AInforme)
{
    if (AInforme == kProximos)
        return {QStringLiteral("Informe de Próximos Mantenimientos"), QStringLiteral("getProxMantoActivosImpr"),
                QStringLiteral("FIXEDASSETREPORTPRO")};
    return {QStringLiteral("Informe de Mantenimientos Realizados"), QStringLiteral("getMantoActivosImpr"),
            QStringLiteral("FIXEDASSETREPORTMAN")};
}

// The kind in capitals ("MAN" when the menu gives none) and the caption it takes.
void CargarDatosForma(ReportLauncherForm& AForm)
{
    AForm.FInforme = AForm.FInforme.trimmed().toUpper();
    if (AForm.FInforme.isEmpty())
        AForm.FInforme = QStringLiteral("MAN");
    AForm.setCaption(kindOf(AForm.FInforme).caption);
}

const ReportSpec kMantenimientos{
    .formClass = QStringLiteral("TfrmFixedAssetReportManV"),
    .caption = QStringLiteral("Informe de Mantenimientos Realizados"),
    .title = QStringLiteral(" Parámetros Informe "),
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = kProgram,
    .dataModule = makeFixedAssetReportData,
    .dates = {.after = QStringLiteral("dbActivo"), .fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = {groupBox(), dependencyBox(), responsibleBox(), costCentreBox(false), assetBox("Activo :")},
    .query = {.method = QStringLiteral("getMantoActivosImpr"), .serverClass = QStringLiteral("TActivoFijo"),
              .index = QStringLiteral("NombreAct")},
    .print = {.code = QStringLiteral("FIXEDASSETREPORTMAN")},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportManD"), .library = QStringLiteral("FIXEDASSETREPORTMAN")},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("dbGrupo"),
    .afterCreate = CargarDatosForma,
    .fillParams = costCentreParams,
    .queryMethod = [](ReportLauncherForm& f) { return kindOf(f.FInforme).method; },
    .printCode = [](ReportLauncherForm& f) { return kindOf(f.FInforme).code; },
    .resultLines = [](ReportLauncherForm& f, StringList& lines) { lines.add(QStringLiteral("Vista=") + f.FInforme); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMantenimientos);

// ---------------------------------------------------------------- the data view

SpecList<ReportColumn> maintenanceColumns()
{
    ReportColumn compra = column("FechaCompra", "Fecha Compra", kDate);
    compra.sortable = false;
    QList<ReportColumn> c;
    c << column("CodigoAct", "Código") << column("NombreAct", "Nombre del Activo")
      << column("FechaSig", "Próximo Mantenimiento", kDate) << column("FechaMnt", "Último Mantenimiento", kDate)
      << column("Descripcion", "Descripción") << column("CodigoGrp", "Grupo") << column("NombreGrp", "Nombre del Grupo")
      << column("NitRespon", "Responsable") << column("NombreRes", "Nombre del Responsable")
      << column("CodigoCar", "Dependencia") << column("NombreCar", "Dependencia del Activo") << compra
      << column("FechaVenceGrt", "Venc. Garantía", kDate) << stateColumn() << column("Marca", "Marca")
      << column("Modelo", "Modelo") << column("Serial", "Serial") << column("Ubicacion", "Ubicación");
    return SpecList<ReportColumn>(c);
}

// The next maintenance shows when each is due and no description; the done one shows
// the date of each job as "Mantenimiento".
void layoutByKind(ReportResultGridForm& AView)
{
    const bool proximos = AView.line(QStringLiteral("Vista")) == kProximos;
    AView.setCaption(kindOf(proximos ? kProximos : QString()).caption);
    GridColumn* siguiente = AView.column(QStringLiteral("tvDatosFechaSig"));
    if (proximos) {
        AView.column(QStringLiteral("tvDatosDescripcion"))->setVisible(false);
        siguiente->setFieldName(QStringLiteral("FechaPrxMnt"));
    } else {
        siguiente->setVisible(false);
        AView.column(QStringLiteral("tvDatosFechaMnt"))->setCaption(QStringLiteral("Mantenimiento"));
    }
}

const ReportGridSpec kMantenimientosData{
    .formClass = QStringLiteral("TfrmFixedAssetReportManD"),
    .caption = QStringLiteral("Informe de Mantenimientos Realizados"),
    .columns = maintenanceColumns(),
    .excelName = QStringLiteral("Mantenimientos"),
    .toolbarCaption = QStringLiteral("Movimiento"),
    .stateStyles = {{QStringLiteral("CE"), QStringLiteral("StateSU")}},
    .afterCreate = layoutByKind,
};
QUORLA_REGISTER_REPORT_GRID(kMantenimientosData);

} // namespace
