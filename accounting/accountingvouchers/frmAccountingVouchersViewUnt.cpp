// The accounting voucher list.
#include "accounting/accountingvouchers/frmAccountingVouchersViewUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <QMenu>
#include <QPointer>

namespace {

const QString kSoporteModule = QStringLiteral("13");
const QString kMoney = QStringLiteral(",0.00;-,0.00");

} // namespace

TfrmAccountingVouchersView::TfrmAccountingVouchersView(QObject* AOwner)
    : DocumentListForm(AOwner),
      FDFStyle(std::make_unique<CellStyle>(QColor(201, 201, 148), QColor(), QStringLiteral("FDFStyle")))
{
    build(table());
}

TfrmAccountingVouchersView::~TfrmAccountingVouchersView() = default;

TdmAccountingVouchers* TfrmAccountingVouchersView::dm() const { return data<TdmAccountingVouchers>(); }

DocumentListSpec TfrmAccountingVouchersView::table()
{
    using namespace DocBar;
    const auto header = [this](int op) { openHeaderEditor(op); };
    const auto response = [this] { return text(QStringLiteral("Response")); };
    const auto originAllowed = [this] { return VoucherRules::originAllowed(number(QStringLiteral("OrigenId")), FOtrosMods); };
    return {
        .objectName = "frmAccountingVouchersView",
        .caption = "Documentos Contables",
        .program = kAccountingVouchersBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmAccountingVouchers(o); },
        .noSession = "No hay una sesión activa para abrir los documentos contables.",
        .emptyKey = {"", "0"},
        .bar = "tbDocumentos",
        .barTitle = "Documentos",
        .mergeBar = true,
        .actions =
            {DocRow::nuevo([header] { header(0); }),
             {.name = "acCopiar",
              .caption = "Duplicar Documento",
              .keys = {Qt::CTRL | Qt::Key_Insert},
              .needs = Needs::Row,
              .run = [this] {
                  StringList lines = keyLines();
                  lines.add(QStringLiteral("Descripcion=") + text(QStringLiteral("Descripcion")));
                  openModal(QStringLiteral("TfrmAccountingVouchersCopy"), lines, QStringLiteral("Documento"));
              }},
             DocRow::editar([header] { header(1); }),
             DocRow::anular([header] { header(3); }),
             DocRow::anularDoc("Anular Documento", [header] { header(3); }),
             DocRow::eliminar("Eliminar Documento", [this] { removeDocument(); }),
             // Offered by the void right, acting with its own.
             DocRow::desAnular([this] { acDesAnularExecute(); }, "acAnular"),
             DocRow::detalle("Registros", [this] { openDocked("TfrmAccountingVouchersDocm", keyLines(), "Documento"); }),
             VoucherSteps::closeAction({.needs = Needs::Rows,
                                        .states = {"AC"},
                                        .when = originAllowed,
                                        .run = [this] { documentosAction(QStringLiteral("AsentarDocumento"), false, true); }}),
             VoucherSteps::reopenAction({.needs = Needs::Rows,
                                         .states = {"CE"},
                                         .when = originAllowed,
                                         .run = [this] { documentosAction(QStringLiteral("DesAsentarDocumento"), false, true); }}),
             {.name = "acImprimir",
              .caption = "Imprimir",
              .image = "print",
              .keys = {Qt::CTRL | Qt::Key_P},
              .needs = Needs::Rows,
              .run = [this] { print({}, [this] { return VoucherSteps::documentSelection(*tvDatos, *list(), true); }); }},
             {.name = "acPresentar",
              .caption = "Presentar el Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [this, response] {
                  const QString alcance = text(QStringLiteral("Alcance"));
                  return response().isEmpty() && (alcance == QLatin1String("FC") || alcance == QLatin1String("DC")) &&
                         number(QStringLiteral("TipoFactId")) == 4;
              },
              .run = [this] { documentosAction(QStringLiteral("PresentarDocumentosDIAN"), true, false); }},
             {.name = "acVerificarDIAN",
              .caption = "Verificar Estado del Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [response] { return response() == QLatin1String("150") || response() == QLatin1String("200"); },
              .run = [this] { documentosAction(QStringLiteral("VerificarDocumentosDIAN"), true, false); }},
             {.name = "acPegar",
              .caption = "Pegar Documentos",
              .image = "paste",
              .keys = {Qt::CTRL | Qt::Key_V},
              .when = DocumentList::canPaste,
              .run = [this] {
                  dm()->PegarDocumentosClipBoard();
                  appendRows(dm()->tbCargue);
              }},
             {.name = "acImportar", .caption = "Importar Documentos", .run = [this] { acImportarExecute(); }},
             DocRow::numero([this] { openModal("TfrmAccountingVouchersCNum", keyLines(), "Documento"); }),
             {.name = "AcTrazabilidad",
              .caption = "Trazabilidad del Documento",
              .needs = Needs::Row,
              .run = [this] { openDocked(QStringLiteral("TfrmAccountingVouchersTraz"), keyLines()); }},
             DocRow::adjuntar([this] { VoucherSteps::attachSupport(connection(), *list(), *dm()->tbTrabajo); })},
        .toggles = {VoucherSteps::closeToggle()},
        .items = {button("acBuscar"),
                  button("acNuevo", {"acCopiar"}),
                  button("acEditar"),
                  separator(),
                  button("acAnular", {"acAnularDoc", "acEliminar"}),
                  separator(),
                  button("acDesAnular"),
                  separator(),
                  button("acDetalle"),
                  button("acContabilizar"),
                  button("acImprimir"),
                  separator(),
                  menu("mnSoporte", "D. Soporte", {"acPresentar", "acVerificarDIAN"}),
                  separator(),
                  menu("mnHerramientas", "Herramientas",
                       {"acExcel", "-", "acPegar", "acImportar", "-", "acNumero", "AcTrazabilidad", "-", "acAdjuntar"}, "tools")},
        .gates = {{"MOD", {"acNuevo", "acCopiar", "acAdjuntar"}},
                  {"ANL", {"acAnular"}},
                  {"DNL", {"acDesAnular"}},
                  {"DEL", {"acEliminar"}},
                  {"CON", {"acAsentar"}},
                  {"DES", {"acDesAsentar"}},
                  {"NRO", {"acNumero"}},
                  {"CRG", {"acImportar", "acPegar"}}},
        .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "Documento", .caption = "Documento", .align = Qt::AlignLeft | Qt::AlignVCenter},
                    {.field = "IndAnexo"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NumeroNit", .caption = "Tercero"},
                    {.field = "NombreTerc", .caption = "Nombre del Tercero"},
                    {.field = "Descripcion", .caption = "Descripción", .sortable = false},
                    {.field = "DebitoMon", .caption = "Débitos", .format = kMoney, .sortable = false},
                    {.field = "CreditoMon", .caption = "Créditos", .format = kMoney, .sortable = false},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "DebitoNIF", .caption = "Débito NIIF", .format = kMoney},
                    {.field = "CreditoNIF", .caption = "Crédito NIIF", .format = kMoney},
                    {.field = "Soporte", .caption = "Soporte"},
                    {.field = "Estado", .caption = "Estado", .valueMap = VoucherRules::stateItems()},
                    {.field = "CausaAnul", .caption = "Causa de la Anulación"},
                    {.objectName = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
                    {.field = "FechaEst", .caption = "Fecha Estado", .format = "dd/mm/yyyy hh:nn"},
                    {.field = "Response", .caption = "DIAN (DS)", .valueMap = VoucherRules::responseItems()},
                    {.field = "IndDefPago", .caption = "Ind. DefPago", .hidden = true},
                    {.field = "DefPagoId", .caption = "Def. Pago", .format = "#,##0", .hidden = true}},
        .multiSelect = true,
        .stateStyles = {{"AC", "StateSU"}, {"AN", "StateAN"}},
        // A closed voucher whose payment definition is still to be made shows it on its key.
        .style = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
            const QString name = c->objectName();
            const bool key = name == QLatin1String("tvDatosTipoDocId") || name == QLatin1String("tvDatosDocumento");
            return key && r.Values(QStringLiteral("IndDefPago")).toString() == QLatin1String("S") &&
                           r.Values(QStringLiteral("Estado")).toString() == QLatin1String("CE") &&
                           r.Values(QStringLiteral("DefPagoId")).toInt() == 0
                       ? FDFStyle.get()
                       : nullptr;
        },
        .focusedOnlyAfterChange = true,
        .files = DocumentFiles::Pane,
        .mark = "IndAnexo",
        .fileColumns = attachmentFileColumns(),
        .search = "TfrmAccountingVouchersFind",
        .excel = "Documentos",
        .printOne = "TfrmAccountingVouchersIDoc",
        .printMany = "TfrmAccountingVouchersIDcs",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmAccountingVouchersView::afterCreate(StringList&)
{
    if (sistemaN()) {
        tvDatos->columnByName(QStringLiteral("tvDatosDebitoNIF"))->setCaption(QStringLiteral("Débito FISCAL"));
        tvDatos->columnByName(QStringLiteral("tvDatosCreditoNIF"))->setCaption(QStringLiteral("Crédito FISCAL"));
    }
    FOtrosMods = dmData()->getPermiso(kAccountingVouchersBpl, QStringLiteral("FLL"));
}

void TfrmAccountingVouchersView::loadRows()
{
    tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul"))
        ->setVisible(FormHelpers::fieldText(dm()->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    const bool soporte = FormHelpers::companyHasModule(dmData(), kSoporteModule);
    findChild<QMenu*>(QStringLiteral("mnSoporte"))->menuAction()->setVisible(soporte);
    tvDatos->columnByName(QStringLiteral("tvDatosResponse"))->setVisible(soporte);

    // The list stays on its document when the new rows hold it.
    TClientDataSet* docs = list();
    const DocumentList::RowAnchor focused = anchor();
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(connection(), QStringLiteral("getDocumentos"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Params"), dm()->tbParams);
        // This search's rows alone: a reply without them lists none of the search before.
        takeReplyRows(call.client(), docs, dm()->tbDocsFld, QStringLiteral("result"), true);
    }
    if (focused.isSet() && !focused.relocate(*docs))
        docs->First();
}

bool TfrmAccountingVouchersView::sistemaN() const
{
    TdmBase* dm = dmData();
    return dm && dm->sessionText(QStringLiteral("Sistema")) == QLatin1String("N");
}

// ---------------------------------------------------------------- document actions

void TfrmAccountingVouchersView::openHeaderEditor(int AOperacion)
{
    // A new voucher opens at once in its window, on the row just appended.
    if (editDocument(QStringLiteral("TfrmAccountingVouchersEdit"), operation(AOperacion), QStringLiteral("Documento")) &&
        AOperacion == 0)
        action(QStringLiteral("acDetalle"))->execute();
}

void TfrmAccountingVouchersView::removeDocument()
{
    if (VoucherSteps::deleteDocument(connection(), *list()))
        changed();
}

void TfrmAccountingVouchersView::acDesAnularExecute()
{
    if (MessageDlg(VoucherSteps::reviveQuestion(DocKey::ofRow(*list()).text()), mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    rowCall(QStringLiteral("TContable"), QStringLiteral("DesAnularDocumento"), {}, *dm()->tbTrabajo);
}

void TfrmAccountingVouchersView::documentosAction(const QString& AMethod, bool AReportError, bool AGuardOrigins)
{
    // Users without "FLL" may not act on documents of origins 4 to 6, whichever row is focused.
    std::unique_ptr<SelectionDataset> docs =
        VoucherSteps::documentSelection(*tvDatos, *list(), !AGuardOrigins || FOtrosMods);
    selectionCall(QStringLiteral("TContable"), AMethod, *docs, *dm()->tbTrabajo, AReportError);
}

void TfrmAccountingVouchersView::acImportarExecute()
{
    StringList none;
    QPointer<TfrmAccountingVouchersView> self(this);
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCarg"), &none,
                [self](QObject*, StringList& r) {
                    if (self && r.count() > 0)
                        self->appendRows(getClientDataSet(r, QStringLiteral("Documentos")));
                },
                true);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersView);
