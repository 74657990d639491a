// The receipts collected from customers ("RC") and the payments made to suppliers ("CE")
// in a date range (TfrmReceivablesReportsVPag): each voucher with its totals or, on
// request, the open items and concepts it settled, and a summary by payment method for
// the printout; their data view (TfrmReceivablesReportsDPag).
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/receivablesreports/dmReceivablesReportsUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace {

using namespace ReceivablesFields;

struct VariantePago {
    const char* informe;
    const char* caption;
    const char* tercero;
    const char* fechas;
};
constexpr VariantePago kPagos[] = {{"RC", "Informe de Recaudos", "Cliente :", "Recibos desde :"},
                                   {"CE", "Informe de Pagos", "Proveedor :", "Comprob. Desde :"}};

const VariantePago* pago(const QString& AInforme)
{
    for (const VariantePago& v : kPagos)
        if (AInforme == QLatin1String(v.informe))
            return &v;
    return nullptr;
}

bool conDetalle(ReportLauncherForm& AForm)
{
    auto* detalle = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbDocumentos")));
    return detalle && detalle->isChecked();
}

void createPagos(ReportLauncherForm& AForm)
{
    TdmBase* session = AForm.dmData();
    showRow(AForm, QStringLiteral("dbNitTercero"), session && session->sessionFlag(QStringLiteral("IndNumNit")));
    const VariantePago* v = pago(AForm.FInforme);
    if (!v)
        return;
    showVariantTexts(AForm, v->caption, v->tercero, v->fechas);
    // From today to a week ahead.
    const QDate hoy = naive::today().date();
    AForm.edFechaIni->setEditValue(naive::dateTime(hoy));
    AForm.edFechaFin->setEditValue(naive::dateTime(hoy.addDays(7)));
}

void fillPagos(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const VariantePago* v = pago(AForm.FInforme);
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme);
    AParams.FieldByName(QStringLiteral("Alcance"))->SetAsString(v ? QLatin1String(v->informe) : QString());
    AParams.FieldByName(QStringLiteral("NomInforme"))->SetAsString(AForm.Caption());
}

SpecList<ReportField> pagosPanel()
{
    return {thirdParty("dbTerceroId", "Tercero :", "TerceroId", "NumeroNit", "NombreTerc", "",
                       QStringLiteral("El Número de Identificación especificado no es válido")),
            fiscalId(),
            [] {
                CodeCheck c;
                c.objectName = QStringLiteral("edUsuarioId");
                c.cls = QStringLiteral("TConsole");
                c.method = QStringLiteral("getUsuarioGenXCod");
                c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
                c.refusals = {{.kind = CodeRefusal::NoRow,
                               .message = QStringLiteral("El código de usuario especificado no es un usuario válido")}};
                c.tagField = QStringLiteral("UsuarioId");
                c.labelField = QStringLiteral("NombreUsr");
                return ReportField{.objectName = "edUsuarioId", .kind = ReportFieldKind::Lookup, .label = "Captura por :",
                                   .field = "CreadoPor", .lookup = "BuscarUsuario", .check = c, .nameField = "NomCreadoPor",
                                   .labelName = "lbNombreUsr"};
            }(),
            documentType("Ti&po Documento :"),
            city(),
            {.objectName = "cbFormaPago", .kind = ReportFieldKind::Check, .label = "Mostrar resumen de Formas de Pago",
             .field = "FormaPago", .initial = true},
            {.objectName = "cbDocumentos", .kind = ReportFieldKind::Check, .label = "Mostrar detalle de Conceptos Afectados",
             .field = "Detalle"}};
}

const ReportSpec kPagosSpec{
    .formClass = "TfrmReceivablesReportsVPag",
    .caption = "Informe de Recaudo",
    .title = "Informe de Recaudo",
    .module = "RECEIVABLESREPORTS",
    .program = ReportProgram::Suffix,
    .programSuffix = "P{Informe}",
    .dataModule = [](QObject* o) { return new TdmReceivablesReports(o); },
    .dates = {.after = "edUsuarioId",
              .fromLabel = "Desde :",
              .toLabel = "Hasta :",
              .preset = DatePreset::None,
              .send = DateSend::WhenSet,
              .fromMissing = "",
              .toMissing = ""},
    .fields = pagosPanel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getDetallePagosImpr",
              .serverClass = "TContableInf",
              .fieldsTemplate = "tbDatosFld",
              .companyFields = "tbEmpresaFld",
              .sides = {{"FormaPago", "tbResumen"}},
              .index = "FechaDoc;TipoDocId;Documento"},
    .print = {.code = "RECEIVABLESREPORTSPG",
              .datasets = {{.userName = "Informe", .dataset = "tbInforme", .slot = "dbDatos1"},
                           {.userName = "Empresa", .dataset = "tbEmpresa"},
                           {.userName = "FormaPago", .dataset = "tbResumen", .slot = "dbDatos7"},
                           {.userName = "Params", .dataset = "tbParams", .slot = "dbDatos3"}}},
    .result = {.formClass = "TfrmReceivablesReportsDPag",
               .underProgram = true,
               .objects = {{"Informe", "tbInforme"}, {"Empresa", "tbEmpresa"}, {"Params", "tbParams"}}},
    .mainButton = MainButton::Preview,
    .focus = "dbTerceroId",
    .afterCreate = createPagos,
    .fillParams = fillPagos,
    .printCode = [](ReportLauncherForm& f) {
        return conDetalle(f) ? QStringLiteral("RECEIVABLESREPORTSAB") : QStringLiteral("RECEIVABLESREPORTSPG");
    }};

// ---------------------------------------------------------------- the data view

const QString kMonedaPagos = QStringLiteral(",0.00;-,0.00;#");

SpecList<ReportColumn> pagosColumnas()
{
    return {{.field = "TipoDocId", .caption = "T.D.", .objectName = "tvDatosTipoDoc", .align = Qt::AlignRight},
            {.field = "Documento", .caption = "Documento", .footer = ReportSummary::Count,
             .groupFooter = ReportSummary::Count, .summaryFormat = "0", .align = Qt::AlignLeft},
            {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
            {.field = "NumeroNit", .caption = "Identificación"},
            {.field = "NombreTerc", .caption = "Nombre del Tercero"},
            {.field = "ValorDoc", .caption = "Valor Documento", .format = kMonedaPagos, .footer = ReportSummary::Sum,
             .groupFooter = ReportSummary::Sum},
            {.field = "TotalDes", .caption = "Descuentos", .objectName = "tvDatosMovtoDoc", .format = kMonedaPagos,
             .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
            {.field = "TotalDoc", .caption = "Valor Neto", .objectName = "tvDatosSaldoDoc", .format = ",0.00;(,0.00);#",
             .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
            {.field = "Estado", .caption = "Estado"},
            {.field = "Descripcion", .caption = "Concepto / Descripción"},
            {.field = "TipoDocAf", .caption = "Abono", .hidden = true},
            {.field = "DocumentoAf", .caption = "Número", .hidden = true, .align = Qt::AlignLeft},
            {.field = "CodigoConc", .caption = "Concepto", .hidden = true},
            {.field = "NombreConc", .caption = "Nombre del Concepto", .hidden = true},
            {.field = "CuentaId", .caption = "Cuenta", .hidden = true},
            {.field = "NombreCuenta", .caption = "Nombre de la Cuenta", .hidden = true},
            {.field = "ValorCon", .caption = "Valor Abonado", .format = kMonedaPagos, .hidden = true},
            {.field = "ValorDes", .caption = "Descuento", .format = kMonedaPagos, .hidden = true}};
}

void showPagos(ReportResultGridForm& AView)
{
    const TClientDataSet* params = AView.object(QStringLiteral("Params"));
    const QString informe = params ? text(*params, "Informe") : QString();
    if (const VariantePago* v = pago(informe)) {
        AView.setCaption(QString::fromUtf8(v->caption));
        const bool recaudo = informe == QLatin1String("RC");
        AView.column(QStringLiteral("tvDatosNumeroNit"))->setCaption(recaudo ? QStringLiteral("Cliente") : QStringLiteral("Proveedor"));
        AView.column(QStringLiteral("tvDatosNombreTerc"))
            ->setCaption(recaudo ? QStringLiteral("Nombre del Cliente") : QStringLiteral("Nombre del Proveedor"));
    }
    // The vouchers' totals, or what each settled.
    const bool detalle = params && text(*params, "Detalle") == QLatin1String("S");
    for (const char* name : {"tvDatosValorDoc", "tvDatosMovtoDoc", "tvDatosSaldoDoc", "tvDatosEstado", "tvDatosDescripcion"})
        AView.column(QLatin1String(name))->setVisible(!detalle);
    for (const char* name : {"tvDatosTipoDocAf", "tvDatosDocumentoAf", "tvDatosCodigoConc", "tvDatosNombreConc", "tvDatosCuentaId",
                             "tvDatosNombreCuenta", "tvDatosValorCon", "tvDatosValorDes"})
        AView.column(QLatin1String(name))->setVisible(detalle);
}

const ReportGridSpec kPagosData{.formClass = "TfrmReceivablesReportsDPag",
                                .caption = "Documentos de Cartera",
                                .columns = pagosColumnas(),
                                .excelName = "Recaudo_Pagos",
                                .toolbarCaption = "Cartera",
                                .sumFormat = ",0.00;-,0.00",
                                .showFooter = true,
                                .afterCreate = showPagos};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kPagosSpec);
QUORLA_REGISTER_REPORT_GRID(kPagosData);
