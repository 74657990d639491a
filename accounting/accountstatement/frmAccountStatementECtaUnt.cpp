// The account statement of a customer ("CC") or a supplier ("CP")
// (TfrmAccountStatementECta): the documents of the third party with their movements
// and balances, by account, all of them or those with a balance; its data view
// (TfrmAccountStatementDCta) marks the movements applied against another document.
#include "accounting/accountstatement/AccountStatementPanel.h"
#include "accounting/accountstatement/dmAccountStatementUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"

namespace {

void createEstado(ReportLauncherForm& AForm)
{
    AccountStatementPanel::create(AForm, {"Estado de Cuenta", "Estado de Cuenta", "Cliente :"},
                                  {"Estado de Cuenta", "Estado de Cuenta", "Proveedor :"},
                                  {"Estado de Cuenta", " Estado de Cuenta ", "&Cliente :"});
}

// A statement is always of one third party.
void validateEstado(ReportLauncherForm& AForm)
{
    QWidget* tercero = AForm.control(QStringLiteral("edTerceroId"));
    if (AForm.editor(QStringLiteral("edTerceroId"))->isEmptyValue())
        AForm.refuse(tercero, QStringLiteral("No se ha especificado ") + AccountStatementPanel::thirdPartyCaption(AForm) +
                                  QStringLiteral(" para generar el Informe"));
}

SpecList<ReportField> estadoPanel()
{
    QList<ReportField> f = AccountStatementPanel::filters().list();
    f << ReportField{.objectName = "cbEstado",
                     .kind = ReportFieldKind::Choice,
                     .label = "&Estado Documentos :",
                     .field = "Estado",
                     .items = {{"TD", "Todos los Documentos"}, {"AC", "Documentos con Saldo"}},
                     .initial = "AC"};
    return f;
}

const ReportSpec kEstado{
    .formClass = "TfrmAccountStatementECta",
    .caption = "Estado de Cuenta",
    .title = " Estado de Cuenta ",
    .module = "ACCOUNTSTATEMENT",
    .program = ReportProgram::Variant,
    .dataModule = [](QObject* o) { return new TdmAccountStatement(o); },
    .dates = AccountStatementPanel::period(),
    .fields = estadoPanel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getMovimientoCarteraTercero",
              .serverClass = "TContableInf",
              .index = "CuentaId;FechaDoc;TipoDocId;Documento;FechaMov;TipoDocAf"},
    .print = AccountStatementPanel::print("ACCOUNTSTATEMENTECTA"),
    .result = {.formClass = "TfrmAccountStatementDCta", .underProgram = true},
    .mainButton = MainButton::Preview,
    .focus = "edTerceroId",
    .afterCreate = createEstado,
    .validate = validateEstado,
    .fillParams = AccountStatementPanel::fillParams,
    .resultLines = AccountStatementPanel::resultLines};

// ---------------------------------------------------------------- the data view

SpecList<ReportColumn> estadoColumnas()
{
    const auto amount = [](const char* AField, const char* ACaption, const char* AFormat) {
        return ReportColumn{.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(AFormat),
                            .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum};
    };
    return {{.field = "CuentaId", .caption = "Cuenta", .hidden = true, .groupIndex = 0},
            {.field = "FechaDoc", .caption = "Fecha Doc.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
            {.field = "NumeroDoc", .caption = "Documento"},
            {.field = "NumeroDocAf", .caption = "Documento Apl"},
            {.field = "FechaMov", .caption = "Fecha Mov.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
            {.field = "Descripcion", .caption = "Concepto / Descripción"},
            amount("MovtoDeb", "Valor Débito", ",0.00;-,0.00;#"),
            amount("MovtoCre", "Valor Crédito", ",0.00;-,0.00;#"),
            amount("SaldoDoc", "Saldo Documento", ",0.00;(,0.00);#"),
            {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
            {.field = "NumeroNitAg", .caption = "Vendedor"},
            {.field = "NombreAgente", .caption = "Nombre del Vendedor"},
            {.field = "Estado", .caption = "Estado", .hidden = true}};
}

// A movement applied against another document stands out (a document's own link first).
void showEstado(ReportResultGridForm& AView)
{
    GridView* grid = AView.tvDatos;
    auto link = grid->OnGetContentStyle;
    QPointer<ReportResultGridForm> view(&AView);
    grid->OnGetContentStyle = [link, view](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (CellStyle* s = link ? link(r, c) : nullptr)
            return s;
        const QVariant aplicado = r.Values(QStringLiteral("NumeroDocAf"));
        TdmBase* session = view ? view->dmData() : nullptr;
        return session && aplicado.isValid() && !aplicado.isNull() ? session->getStyle(QStringLiteral("StateSU")) : nullptr;
    };
}

const ReportGridSpec kEstadoData{
    .formClass = "TfrmAccountStatementDCta",
    .caption = "Estado de Cuenta",
    .columns = estadoColumnas(),
    .excelName = "Movimiento_Tercero",
    .sumFormat = "#,##0.00",
    .showFooter = true,
    // Its documents open as the movement's do.
    .links = {{.column = "tvDatosNumeroDoc",
               .library = "ACCOUNTINGVOUCHERS.BPL",
               .formClass = "TfrmAccountingVouchersDocm",
               .lines = {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}},
               .keyField = "TipoDocId"}},
    .afterCreate = showEstado};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kEstado);
QUORLA_REGISTER_REPORT_GRID(kEstadoData);
