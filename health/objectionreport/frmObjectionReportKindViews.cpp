#include "health/objectionreport/frmObjectionReportKindViews.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/GridFlatFile.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

const QString kMoney = QStringLiteral("#,##0.00;(#,##0.00);#");
const QString kSigned = QStringLiteral(",0.00;-,0.00");

ReportColumn col(const char* AField, const char* ACaption = nullptr, const QString& AFormat = {},
                 ReportSummary AFooter = ReportSummary::None)
{
    return {.field = QLatin1String(AField),
            .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
            .format = AFormat,
            .footer = AFooter};
}

ReportColumn summed(const char* AField, const char* ACaption, const QString& AFormat = kMoney)
{
    return col(AField, ACaption, AFormat, ReportSummary::Sum);
}

const ReportGridSpec kGlfD{
    .formClass = "TfrmObjectionReportGlfD",
    .caption = "Informe de Facturación, Cartera y Glosas",
    .columns = {col("Factura"), col("TipoDocId", "T. Documento"), col("Documento"), col("NombreSede", "Sede"),
                col("FechaDoc", "Fecha Factura", "dd/mm/yyyy"), col("FechaRad", "Fecha Radica", "dd/mm/yyyy"),
                col("DocumentoRad", "Documento "), col("Radicado"), col("DescripRad", "Observaciones"),
                summed("PendienteRad", "Pendiente Radicar"), col("NombreReg", "Regimen"), col("CodigoFdo", "Codigo Entidad"),
                col("NitFdo", "Nit Entidad"), col("NombreFdo", "Nombre Entidad"), summed("ValorTOT", "Vr Facturado"),
                summed("ValorEPS", "Aseguradora", kSigned), summed("ValorUSR", "Valor Usuario", kSigned),
                summed("ValorMod", "Cuota Moderadora", kSigned), summed("ValorGlosa", "Vr. Glosa "),
                col("FechaGls", "Fecha Glosa ", "dd/mm/yyyy"), col("EstadoGlosa", "Estado Glosa"), col("GlosaId", "Consecutivo"),
                col("CantGlosas", "Cantidad"), col("Estado"), summed("AceptadoGl", "Vr Aceptado"),
                col("FechaActa", "Fecha Acta EPS", "dd/mm/yyyy"), col("FechaCierre", "Fecha Cierre IPS", "dd/mm/yyyy"),
                col("ActaConc", "Acta Glosa"), summed("VrDevoluciones", "Vr Devoluciones"), col("FechaDev", "Fecha ", "dd/mm/yyyy"),
                col("ConsecutivoDev", "Consecutivo "), col("EstadoDev", "Estado"), col("CantDev", "Cantidad"),
                col("FechaRadDev", "F. Radicacion", "dd/mm/yyyy"), summed("VrTotRadDev", "Total Radicacion"),
                col("NroRadDev", "Nro Radicado"), col("FechaActaDev", "Fecha Acta Dev EPS", "dd/mm/yyyy"),
                col("FechaCierreDev", "Fecha Cierre Dev IPS", "dd/mm/yyyy"), summed("VrPagos", "Pagos y/o Anticipos"),
                col("FechaPagos", "Fecha Pagos", "dd/mm/yyyy"), col("ConsecPago", "Recibo"), col("CantPagos", "Cantidad"),
                summed("NotasD", "Notas Débito", kSigned), summed("NotasC", "Notas Crédito", kSigned),
                summed("SaldoPago", "Saldo Cartera", kSigned)},
    .excelName = "Facturas",
    .toolbarCaption = "Comunicaciones",
    .sumFormat = kMoney,
    .showFooter = true,
};

const ReportGridSpec kGlID{
    .formClass = "TfrmObjectionReportGlID",
    .caption = "Informe de Glosas Iniciales",
    .columns = {col("NumeroNit", "Nit Entidad"), col("NombreTerc", "Entidad"), col("CodigoFdo", "Asegurador"),
                col("NombreFdo", "Nombre Asegurador"), col("Regimen"), col("CuentaId", "Cuenta Contable"),
                col("Nombrecta", "Nombre Cuenta"),
                {.field = "TipoCont", .caption = "Tipo Contrato", .valueMap = {{"E", "Por Evento"}, {"C", "Capitado"}}},
                col("ContratoNro", "Contrato"), col("TipoDocId", "T. Documento"), col("Documento"),
                col("FechaDoc", "Fecha Documento", "dd/mm/yyyy"), col("PeriodoFac", "Periodo Fac."), col("PerAnoFac", "Año Fac."),
                col("FechaRad", "Fecha Radicación", "dd/mm/yyyy"), col("ValorTOT", "Valor Facturado", "#,##0.00"),
                col("SaldoFactura", "Saldo Factura", "#,##0.00"), col("RadicaId", "Radicado Id"), col("GlosaId", "Glosa Id"),
                col("FechaGls", "Fecha Glosa", "dd/mm/yyyy"), col("PeriodoGlo", "Periodo Glosa"), col("PerAnoGlo", "Año Periodo"),
                col("OrigenId", "Gls. Nue/Rat"), col("CodigoGls", "Código Gls."), col("TipoGlsId", "Tipo Gls."),
                col("NombreTGls", "Nombre Tipo Gls."), col("Descripcion", "Descripción Glosa"),
                col("ValorGlosaIni", "Valor Glosa", "#,##0.00"), col("Estado", "Estado Gls."), col("CausaEst", "Causa Estado Gls."),
                col("descCausaEst", "Descripción estado último avance"), col("FechaNov", "Fecha Nov.", "dd/mm/yyyy"),
                // The period of the novelty shows the objection's period fields again, as the report has them.
                {.field = "PeriodoGlo", .caption = "Periodo Nov.", .objectName = "tvDatosPeriodoNov"},
                {.field = "PerAnoGlo", .caption = "Año Nov.", .objectName = "tvDatosPerAnoNov"},
                col("DescNovedad", "Descripción Novedad")},
    .excelName = "Facturas",
    .toolbarCaption = "Comunicaciones",
};

} // namespace

ObjectionKindView::ObjectionKindView(const ReportGridSpec& ASpec, QString AFileName, QObject* AOwner)
    : ReportResultGridForm(ASpec, AOwner), FFileName(std::move(AFileName))
{
}

void ObjectionKindView::afterCreate()
{
    ReportResultGridForm::afterCreate();
    acArchivo = FormHelpers::addAction(*acManager, this, QStringLiteral("acArchivo"), QStringLiteral("Descargar en Archivo (csv)"),
                                       QStringLiteral("note"));
    acArchivo->setExecuteHandler([this](Action&) { acArchivoExecute(); });
    // "Copiar a Excel" and the text file are the two entries of the bar's "Herramientas".
    if (tbMenu) {
        if (acExcel)
            tbMenu->removeAction(acExcel);
        FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                                   {acExcel, acArchivo}, QStringLiteral("tools"));
    }
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acManager);
}

QString ObjectionKindView::acArchivoExecute()
{
    TClientDataSet* rows = tbInforme();
    if (!rows || !rows->Active())
        throw AppError(QStringLiteral("No hay datos del informe para descargar."));
    return GridFlatFile::write(*tvDatos, *rows, FFileName, QStringLiteral("csv"));
}

TfrmObjectionReportGlfD::TfrmObjectionReportGlfD(QObject* AOwner) : ObjectionKindView(kGlfD, QStringLiteral("Facturas_Glosas"), AOwner) {}

TfrmObjectionReportGlID::TfrmObjectionReportGlID(QObject* AOwner) : ObjectionKindView(kGlID, QStringLiteral("Inf_Glosas"), AOwner) {}

void TfrmObjectionReportGlID::afterCreate()
{
    ObjectionKindView::afterCreate();
    const QString kind = line(QStringLiteral("Informe")).trimmed();
    if (kind == QLatin1String("GLA"))
        setCaption(QStringLiteral("Informe de Glosas Acumuladas Abiertas"));
    else if (kind == QLatin1String("GLC"))
        setCaption(QStringLiteral("Informe de Glosas Acumuladas Cerradas"));
    else if (kind == QLatin1String("GLI"))
        setCaption(QStringLiteral("Informe de Glosas Iniciales"));
}

QUORLA_REGISTER_FORM(TfrmObjectionReportGlfD);
QUORLA_REGISTER_FORM(TfrmObjectionReportGlID);
