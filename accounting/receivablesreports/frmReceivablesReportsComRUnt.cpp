// The salespeople's commissions (TfrmReceivablesReportsComR): on collections, as the server
// works them out per receipt applied to an invoice, or, for "VE", on paid sales invoices,
// worked out here at the percentage typed (returns turned negative); their data view
// grouped by salesperson (TfrmReceivablesReportsDCRc).
#include "accounting/receivablescommon/CommissionRowMath.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/receivablesreports/dmReceivablesReportsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>

namespace {

using namespace ReceivablesFields;

const char* const kPorcentajeRun = "PorcentajeRun";

bool facturas(const ReportLauncherForm& AForm) { return AForm.FInforme == QLatin1String("VE"); }

// The document types a list offers: for paid invoices only invoices, returns and debit
// notes; receipts of any scope otherwise.
void fillTypes(ReportLauncherForm& AForm, const char* AName, TClientDataSet& ATypes, bool AOnlySales)
{
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(QLatin1String(AName)));
    if (!list)
        return;
    list->clear();
    for (ATypes.First(); ATypes.Active() && !ATypes.Eof(); ATypes.Next()) {
        const QString alcance = text(ATypes, "Alcance");
        if (AOnlySales && alcance != QLatin1String("FV") && alcance != QLatin1String("DV") && alcance != QLatin1String("ND"))
            continue;
        list->addItem(text(ATypes, "TipoDocId") + QStringLiteral(" - ") + text(ATypes, "NombreTDoc"), text(ATypes, "TipoDocId"));
    }
}

void createComisiones(ReportLauncherForm& AForm)
{
    TdmReceivablesReports& dm = TdmReceivablesReports::of(AForm);
    dm.getPrefijosTiposDocXUsu();
    fillTypes(AForm, "cbTipoDocRec", *dm.tbTrabajo, facturas(AForm));
    // The captions of the receipt types and of the days, which paid invoices retitle.
    QLabel* lbTipo = captionOf(AForm, QStringLiteral("cbTipoDocRec"));
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    QLabel* lbDiaspago = captionOf(AForm, QStringLiteral("edDiaspago"));
    lbDiaspago->setObjectName(QStringLiteral("lbDiaspago"));
    const bool ve = facturas(AForm);
    showRow(AForm, QStringLiteral("edPorcentaje"), ve);
    showRow(AForm, QStringLiteral("edDiaspago"), !ve);
    if (!ve)
        return;
    AForm.setCaption(QStringLiteral("Comisiones por Facturas Canceladas"));
    AForm.tsInforme->setCaption(QStringLiteral("Facturas de Venta"));
    lbTipo->setText(QStringLiteral("Tipo Factura :"));
    // The percentage takes the days' place, under their caption.
    QWidget* dias = AForm.control(QStringLiteral("edDiaspago"));
    QWidget* porcentaje = AForm.control(QStringLiteral("edPorcentaje"));
    if (auto* grid = qobject_cast<QGridLayout*>(dias->parentWidget()->layout())) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(dias), &row, &col, &rows, &cols);
        grid->removeWidget(porcentaje);
        grid->addWidget(porcentaje, row, col, rows, cols);
    }
    lbDiaspago->setText(QStringLiteral("Comisión %:"));
    lbDiaspago->setBuddy(porcentaje);
    lbDiaspago->setVisible(true);
    AForm.edFechaFin->setEditValue(naive::dateTime(naive::today().date().addDays(7)));
}

void fillComisiones(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme);
    // The sales-side lists are never offered: sent empty.
    for (const char* f : {"Prefijos", "TiposDoc", "NomPrefijos", "NomTiposDoc"})
        AParams.FieldByName(QLatin1String(f))->SetAsString(QString());
    // The percentage as typed, read as an amount: a text that is none stops the run.
    const QString typed = AForm.editor(QStringLiteral("edPorcentaje"))->editValue().toString().trimmed();
    const Currency porcentaje = typed.isEmpty() ? Currency() : Currency::fromText(typed.toStdString());
    AParams.FieldByName(QStringLiteral("Porcentaje"))->SetValue(porcentaje.toDouble());
    AForm.setProperty(kPorcentajeRun, QVariant::fromValue(porcentaje.raw()));
}

void computeComision(ReportLauncherForm& AForm, TClientDataSet& ARow)
{
    if (facturas(AForm))
        CommissionRowMath::applyPaidInvoice(ARow, Currency::fromRaw(AForm.property(kPorcentajeRun).toLongLong()));
    else
        CommissionRowMath::applyCollection(ARow);
}

SpecList<ReportField> comisionesPanel()
{
    const QString noValido = QStringLiteral("El Número de Identificación especificado no es válido");
    ReportField vendedor = thirdParty("edAgenteId", "&Vendedor :", "AgenteId", "", "NombreAgen", "V", noValido);
    vendedor.labelName = QStringLiteral("lbVendedoId");
    return {prefixes("edPrefijosRec", "&Prefjo :", "PrefijosRec", "NomPrefijosRec", "Todos los Prefijos", "tbPrefijos"),
            {.objectName = "cbTipoDocRec", .kind = ReportFieldKind::CheckList, .label = "&Tipo Recibo :", .field = "TiposDocRec",
             .shape = CodeListShape::Quoted, .namesField = "NomTiposDocRec", .emptyText = "Todos los Tipos de Factura"},
            {.objectName = "edDiaspago", .kind = ReportFieldKind::Number, .label = "&Días de Pago :", .field = "DiasdePago"},
            // Captioned by the days' label, whose place it takes (createComisiones).
            {.objectName = "edPorcentaje", .kind = ReportFieldKind::Text, .upperCase = false},
            thirdParty("edTerceroId", "&Cliente :", "TerceroId", "", "NombreTerc", "", noValido),
            vendedor,
            city()};
}

const ReportSpec kComisiones{
    .formClass = "TfrmReceivablesReportsComR",
    .caption = "Comisiones por Recaudos",
    .title = "Comisiones por Recaudos",
    .module = "RECEIVABLESREPORTS",
    .program = ReportProgram::Suffix,
    .programSuffix = "CXR",
    .dataModule = [](QObject* o) { return new TdmReceivablesReports(o); },
    .dates = {.preset = DatePreset::CurrentMonth, .send = DateSend::Unchanged},
    .fields = comisionesPanel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getInformeComisionesxRecaudos",
              .serverClass = "TContableInf",
              .fieldsTemplate = "tbComiFld",
              .companyFields = "tbEmpresaFld",
              .index = "NumeroNitAg"},
    .print = {.code = "ReceivablesReportsCXRC"},
    .result = {.formClass = "TfrmReceivablesReportsDCRc",
               .library = "RECEIVABLESREPORTSCXR",
               .objects = {{"Informe", "tbInforme"}, {"Params", "tbParams"}}},
    .mainButton = MainButton::Preview,
    .focus = "edFechaIni",
    .afterCreate = createComisiones,
    .fillParams = fillComisiones,
    .computeRow = computeComision,
    .queryMethod = [](ReportLauncherForm& f) {
        return facturas(f) ? QStringLiteral("TInventar.getInformeComisionesxFacturas") : QString();
    },
    .printCode = [](ReportLauncherForm& f) {
        return facturas(f) ? QStringLiteral("ReceivablesReportsVENC") : QStringLiteral("ReceivablesReportsCXRC");
    }};

// ---------------------------------------------------------------- the data view

const QString kMonedaComision = QStringLiteral(",0.00;-,0.00;#");

ReportColumn monto(const char* AField, const char* ACaption, bool ASum, bool AHidden = false)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = kMonedaComision, .hidden = AHidden,
            .footer = ASum ? ReportSummary::Sum : ReportSummary::None, .groupFooter = ASum ? ReportSummary::Sum : ReportSummary::None};
}

SpecList<ReportColumn> comisionesColumnas()
{
    return {{.field = "NumeroNitAg", .caption = "Vendedor", .hidden = true, .groupIndex = 0},
            {.field = "NroRecibo", .caption = "Recibo", .footer = ReportSummary::Count, .groupFooter = ReportSummary::Count,
             .summaryFormat = "0"},
            {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
            {.field = "FechaPago", .caption = "FechaPago", .format = "dd/mm/yyyy", .hidden = true},
            {.field = "NumeroNit", .caption = "Cliente"},
            {.field = "NombreTerc", .caption = "Nombre del Cliente"},
            {.field = "DocumentoNro", .caption = "Documento "},
            {.field = "FechaVenta", .caption = "Fecha Doc", .format = "dd/mm/yyyy"},
            {.field = "FechaDoc", .caption = "Fecha Doc", .objectName = "tvDatosFechaDocVenta", .format = "dd/mm/yyyy",
             .hidden = true},
            {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy"},
            {.field = "DiasPago", .caption = "Días de Pago", .format = ",0;-,0;#"},
            monto("SubTotal", "Sub. Total Venta", true),
            monto("TotalFac", "Valor Venta", true),
            monto("TotalPag", "Valor Neto Venta", true),
            monto("ValorCon", "Valor Abonado", true),
            monto("ValorComVen", "Comisión por Vendedor", true),
            monto("ValorComPrd", "Comisión por Producto", true),
            monto("ValorComGrp", "Comisión por Grupo", true),
            monto("ValcomPorcentaje", "Comisión por Porcentaje", false, true),
            monto("ValorComSinDev", "Com. % sin Devoluciones", false),
            monto("Notas", "Base de Devoluciones", false, true),
            monto("Recibos", "Abonos en Recibos", false, true),
            monto("Devoluciones", "Cruce Devoluciones", false, true),
            monto("Otros", "Otros Abonos", false, true)};
}

void showComisiones(ReportResultGridForm& AView)
{
    const TClientDataSet* params = AView.object(QStringLiteral("Params"));
    if (!params || text(*params, "Informe") != QLatin1String("VE"))
        return;
    // Paid invoices: the sale and its payment date, the typed percentage's columns.
    AView.setCaption(QStringLiteral("Comisiones por Facturas Canceladas"));
    AView.column(QStringLiteral("tvDatosNroRecibo"))->setCaption(QStringLiteral("Venta"));
    AView.column(QStringLiteral("tvDatosFechaDoc"))->setVisible(false);
    AView.column(QStringLiteral("tvDatosFechaPago"))->setVisible(true);
    AView.column(QStringLiteral("tvDatosDocumentoNro"))->setVisible(false);
    AView.column(QStringLiteral("tvDatosFechaVenta"))->setVisible(false);
    AView.column(QStringLiteral("tvDatosFechaDocVenta"))->setVisible(true);
    for (const char* name : {"tvDatosValcomPorcentaje", "tvDatosNotas", "tvDatosRecibos", "tvDatosDevoluciones", "tvDatosOtros"})
        AView.column(QLatin1String(name))->setVisible(true);
}

const ReportGridSpec kComisionesData{.formClass = "TfrmReceivablesReportsDCRc",
                                     .caption = "Comisiones por Recaudos",
                                     .columns = comisionesColumnas(),
                                     .excelName = "Comisiones_Por_Recaudo",
                                     .toolbarCaption = "Cartera",
                                     .sumFormat = ",0.00;-,0.00",
                                     .showFooter = true,
                                     .afterCreate = showComisiones};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kComisiones);
QUORLA_REGISTER_REPORT_GRID(kComisionesData);
