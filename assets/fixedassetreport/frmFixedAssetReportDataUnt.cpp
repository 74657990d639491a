// The data views of the asset list, by-account, history, policies and transfers reports:
// read-only grids over the rows their parameter form hands over as "Informe", each
// copied to a spreadsheet under its own name. Disposed assets ("CE") are drawn in the
// session's style "StateSU" where the view shows their state.
#include "assets/fixedassetreport/FixedAssetReportFields.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

using namespace FixedAssetReport;

const QString kMovimiento = QStringLiteral("Movimiento");
const StringPairs kDadosDeBaja{{QStringLiteral("CE"), QStringLiteral("StateSU")}};

const ReportGridSpec kListaData{
    .formClass = QStringLiteral("TfrmFixedAssetReportData"),
    .caption = QStringLiteral("Activos Fijos"),
    .columns = assetColumns(true),
    .excelName = QStringLiteral("Activos_Fijos"),
    .toolbarCaption = kMovimiento,
    .sumFormat = kAmounts,
    .stateStyles = kDadosDeBaja,
};
QUORLA_REGISTER_REPORT_GRID(kListaData);

const ReportGridSpec kPorCuentaData{
    .formClass = QStringLiteral("TfrmFixedAssetReportIafD"),
    .caption = QStringLiteral("Inf. Activos Fijos x Cuenta Contable"),
    .columns = assetColumns(false),
    .excelName = QStringLiteral("Activos_Fijos"),
    .toolbarCaption = kMovimiento,
    .stateStyles = kDadosDeBaja,
};
QUORLA_REGISTER_REPORT_GRID(kPorCuentaData);

SpecList<ReportColumn> historyColumns()
{
    ReportColumn nombre = column("NombreAct", "Nombre del Activo");
    nombre.hidden = true;
    QList<ReportColumn> c;
    c << column("CodigoAct", "Código") << nombre << column("TrasladoId", "Traslado") << column("CodigoCarO", "Origen")
      << column("NombreCarO", "Dependencia") << column("CodigoCar", "Destino")
      << column("NombreCar", "Dependencia")
      << column("FechaDoc", "Fecha", kDate) << column("NumeroNitRes", "Responsable") << column("NombreRes", "Nombre")
      << column("NumeroNitResAnt", "Resp. Anterior") << column("NombreResAnt", "NombreResAnt")
      << column("Marca", "Marca") << column("Modelo", "Modelo") << column("Serial", "Serial")
      << column("Ubicacion", "Ubicación");
    return SpecList<ReportColumn>(c);
}

// Like every other view, the history is copied to a spreadsheet under a name of its own.
const ReportGridSpec kHistorialData{
    .formClass = QStringLiteral("TfrmFixedAssetReportKdxD"),
    .caption = QStringLiteral("Historial del Activo"),
    .columns = historyColumns(),
    .excelName = QStringLiteral("Historial_Activo"),
    .toolbarCaption = kMovimiento,
};
QUORLA_REGISTER_REPORT_GRID(kHistorialData);

SpecList<ReportColumn> policyColumns()
{
    QList<ReportColumn> c;
    c << column("PolizaNro", "Nro. Póliza") << column("NumeroNit", "Aseguradora")
      << column("NombreTerc", "Nombre de la Aseguradora") << column("FechaIniPol", "Fecha Inicio ", kDate)
      << column("FechaFinPol", "Fecha Fin ", kDate) << column("ValorPol", "Valor ", QStringLiteral("#,0.00;-#,0.00;#"))
      << column("CodigoAct", "Código") << column("NombreAct", "Nombre del Activo") << amount("ValorAct", "Valor Actual")
      << column("FechaCompra", "Fecha Compra", kDate) << column("Garantia", "Garantía", QStringLiteral("#,0;-#,0;#"))
      << column("FechaVenceGrt", "Vencimiento Garantía", kDate);
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kPolizasData{
    .formClass = QStringLiteral("TfrmFixedAssetReportPolD"),
    .caption = QStringLiteral("Informe de Pólizas"),
    .columns = policyColumns(),
    .excelName = QStringLiteral("Polizas"),
    .toolbarCaption = kMovimiento,
};
QUORLA_REGISTER_REPORT_GRID(kPolizasData);

SpecList<ReportColumn> transferColumns()
{
    QList<ReportColumn> c;
    c << column("TrasladoId", "Traslado") << column("CodigoAct", "Activo") << column("NombreAct", "Nombre del Activo")
      << column("FechaDoc", "Fecha", kDate) << column("Descripcion", "Descripcion") << column("CodigoCarO", "Origen")
      << column("NombreCarO", "Nombre Origen") << column("CodigoCar", "Destino ") << column("NombreCar", "Nombre Destino")
      << column("CodigoGrp", "Grupo") << column("NombreGrp", "Nombre del Grupo") << column("NumeroNitRes", "Responsable")
      << column("NombreRes", "Nombre del Responsable");
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kTrasladosData{
    .formClass = QStringLiteral("TfrmFixedAssetReportDtrA"),
    .caption = QStringLiteral("Informe de Traslado de Activos Fijos "),
    .columns = transferColumns(),
    .excelName = QStringLiteral("Inf. Traslados Activos_Fijos"),
    .toolbarCaption = kMovimiento,
};
QUORLA_REGISTER_REPORT_GRID(kTrasladosData);

} // namespace
