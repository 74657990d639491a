// The purchase documents list.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesViewUnt.h"

#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QMenu>
#include <QToolButton>

namespace {

const QString kSoporteModule = QStringLiteral("13");
const QString kTotalFormat = QStringLiteral(",0.00;-,0.00");
const QString kFactura = QStringLiteral("Factura");

// Captions that change with the scope (the design's are the invoices').
struct ScopeCaptions {
    const char* alcance;
    const char* total;
    const char* noun;     // "Factura": Cerrar / Abrir / Detalle / Anular / Eliminar <noun>
    const char* detail;   // hint of the detail action: "Detalle de la <...>"
};
const ScopeCaptions kScopeCaptions[] = {
    {"FC", "Total Factura", "Factura", "la Factura"},
    {"DC", "Total Devolución", "Devolución", "la Devolución"},
    {"RE", "Total Remisión", "Remisión", "la Remisión"},
    {"DE", "Total Devolución de Remisión", "Devolución de Remisión", "la Devolución de Remisión"},
    {"OC", "Total Orden", "Orden", "la Orden"},
};

} // namespace

TfrmPurchaseInvoicesView::TfrmPurchaseInvoicesView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TdmPurchaseInvoices* TfrmPurchaseInvoicesView::dm() const { return data<TdmPurchaseInvoices>(); }

DocumentListSpec TfrmPurchaseInvoicesView::table()
{
    using namespace DocBar;
    const auto header = [this](int op) { openHeaderEditor(op); };
    const auto response = [this] { return text(QStringLiteral("Response")); };
    const auto soporte = [this](bool withReturns) {
        const QString a = text(QStringLiteral("Alcance"));
        return number(QStringLiteral("TipoFactId")) == 4 && (a == QLatin1String("FC") || (withReturns && a == QLatin1String("DC")));
    };
    const auto call = [this](const char* method) {
        // The row only from this reply: the scratch table holds the last row put back,
        // maybe another document's.
        if (dm()->tbTrabajo->Active())
            dm()->tbTrabajo->EmptyDataSet();
        rowCall(QStringLiteral("TInventar"), QLatin1String(method), [this](TTCPClient& c) { addTextKey(c); }, *dm()->tbTrabajo);
    };
    const auto keyed = [this](const char* cls, QStringList more, const QString& result) {
        StringList lines = keyLines();
        for (const QString& line : more)
            lines.add(line);
        openModal(QLatin1String(cls), lines, result);
    };
    // The close steps share the close right, the reopen steps the reopen right.
    const auto close = [](const char* name, const char* caption, std::function<void()> run) {
        return ActionRow{.name = QLatin1String(name), .caption = QString::fromUtf8(caption), .image = "Book",
                         .needs = Needs::Row, .states = {"AC"}, .rightOf = "acAsentar", .run = std::move(run)};
    };
    const auto reopen = [](const char* name, const char* caption, std::function<void()> run) {
        return ActionRow{.name = QLatin1String(name), .caption = QString::fromUtf8(caption), .image = "unBook",
                         .needs = Needs::Row, .states = {"CE"}, .rightOf = "acDesAsentar", .run = std::move(run)};
    };
    return {
        .objectName = "frmPurchaseInvoicesView",
        .caption = "Factura de Compra",
        .program = kPurchaseInvoicesBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmPurchaseInvoices(o); },
        .noSession = "No hay una sesión activa para abrir los documentos de compra.",
        .rows = "tbFacturas",
        .emptyKey = {"", "0"},
        .bar = "tbFacturas",
        .barTitle = "Compras",
        .mergeBar = true,
        .actions =
            {DocRow::nuevo([header] { header(0); }),
             {.name = "acCopiar",
              .caption = "Duplicar Compra",
              .keys = {Qt::CTRL | Qt::Key_Insert},
              .needs = Needs::Row,
              .run = [this] {
                  // The copy only from this reply: the scratch table holds the last row put back.
                  if (dm()->tbTrabajo->Active())
                      dm()->tbTrabajo->EmptyDataSet();
                  {
                      TTCPClientCall dup(connection(), QStringLiteral("DuplicarFacturaCompra"), QStringLiteral("TInventar"));
                      addTextKey(dup.client());
                      dup->getDataSet(dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
                  }
                  appendRows(dm()->tbTrabajo);
              }},
             {.name = "acImportarFE", .caption = "Factura Electrónica", .image = "xml", .run = [this] { acImportarFEExecute(); }},
             DocRow::editar([header] { header(1); }),
             DocRow::anular([header] { header(3); }, true, "Anular la Factura"),
             DocRow::anularDoc("Anular Factura", [header] { header(3); }),
             DocRow::eliminar("Eliminar Factura", [this] { removeDocument(); }),
             DocRow::desAnular([this, call] {
                 if (MessageDlg(VoucherSteps::reviveQuestion(documentText()), mtWarning, mbYesNo, mbNo) == mrYes)
                     call("DesAnularCompra");
             }),
             DocRow::detalle("Detalle Factura", [this] { openDetail(); }, "Detalle de la Factura"),
             // Invoices and returns close through the payment form.
             close("acAsentar", "Cerrar Factura", [keyed] { keyed("TfrmPurchaseInvoicesPago", {"Operacion=1"}, kFactura); }),
             reopen("acDesAsentar", "Abrir Factura", [call] { call("AbrirFacturaCompra"); }),
             close("acCerrar", "Cerrar Remisión", [call] { call("CerrarRemEntrada"); }),
             reopen("acAbrir", "Abrir Remisión", [call] { call("AbrirRemEntrada"); }),
             close("acCerrarOrd", "Cerrar Orden", [call] { call("CerrarOrdenCompra"); }),
             reopen("acAbrirOrd", "Abrir Orden", [call] { call("AbrirOrdenCompra"); }),
             {.name = "acImprimir",
              .caption = "Imprimir Factura de Compra",
              .image = "print",
              .keys = {Qt::CTRL | Qt::Key_P},
              .needs = Needs::Row,
              .states = {"CE", "AN"},
              .run = [this] { print({QStringLiteral("Alcance=") + FAlcance}); }},
             {.name = "acRecepcion",
              .caption = "Recepción Técnica de Medicamentos ",
              .needs = Needs::Row,
              .states = {"CE"},
              .when = [this] { return FAlcance == QLatin1String("FC"); },
              .run = [this] { print({QStringLiteral("Alcance=") + FAlcance, QStringLiteral("AlcanceImp=RT")}); }},
             // The tax authority's steps act on every selected document (their states
             // checked when they run); the focused row decides whether they are offered.
             {.name = "acPresentar",
              .caption = "Presentar el Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [response, soporte] { return response().isEmpty() && soporte(true); },
              .run = [this] { documentosAction(QStringLiteral("PresentarDocumentosDIAN")); }},
             {.name = "acVerificarDIAN",
              .caption = "Verificar Estado del Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [response] { return response() == QLatin1String("150") || response() == QLatin1String("200"); },
              .run = [this] { documentosAction(QStringLiteral("VerificarDocumentosDIAN")); }},
             {.name = "acFirmarDIAN",
              .caption = "Firmar el Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [response, soporte] {
                  const QString r = response();
                  return (r.isEmpty() || r == QLatin1String("100") || r == QLatin1String("150")) && soporte(false);
              },
              .run = [this] { documentosAction(QStringLiteral("FirmarDocumentoSoporte")); }},
             {.name = "acEnviarDIAN",
              .caption = "Presentar el Documento",
              .needs = Needs::Rows,
              .states = {"CE"},
              .when = [response] { return response() == QLatin1String("100"); },
              .run = [this] { documentosAction(QStringLiteral("EnviarDocumentoSoporteDIAN")); }},
             {.name = "acPago",
              .caption = "Ver Forma de Pago",
              .image = "value",
              .keys = {Qt::Key_F8},
              .needs = Needs::Row,
              .states = {"CE"},
              .run = [keyed] { keyed("TfrmPurchaseInvoicesPago", {}, {}); }},
             {.name = "acDescuento",
              .caption = "Aplicar Descuento",
              .needs = Needs::Row,
              .states = {"AC"},
              .run = [this, keyed] {
                  if (FPermisoDesc)   // without "DTO" the discount does nothing
                      keyed("TfrmPurchaseInvoicesDPrc", {QStringLiteral("Alcance=") + FAlcance}, kFactura);
              }},
             {.name = "acEtiqueta", .caption = "Imprimir Etiquetas", .needs = Needs::Row,
              .run = [keyed] { keyed("TfrmPurchaseInvoicesIBar", {}, {}); }},
             DocRow::numero([this] {
                 StringList p = keyLines();
                 FormHelpers::showModalForm(*this, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersCNum"),
                                            p, [this](StringList& r) {
                                                LoadParamsDataSet(r, dm()->tbParams);
                                                // Read again once the form is gone: a reading that
                                                // fails never keeps open the form of a document
                                                // renumbered already.
                                                postDeferred([this] { reload(); });
                                            });
             }),
             DocRow::adjuntar([this] {
                 // The row only from this reply, as for the other calls.
                 if (dm()->tbTrabajo->Active())
                     dm()->tbTrabajo->EmptyDataSet();
                 VoucherSteps::attachSupport(connection(), *list(), *dm()->tbTrabajo);
             }),
             {.name = "acConsumo",
              .caption = "Generar Consumo Automático ",
              .needs = Needs::Row,
              .states = {"CE"},
              .when = [this] { return FAlcance == QLatin1String("FC"); },
              .run = [this] {
                  StringList p = keyLines();
                  p.add(QStringLiteral("Operacion=0"));
                  openModal(QStringLiteral("TfrmStockMovementsEdit"), p, {}, QStringLiteral("STOCKMOVEMENTS.BPL"));
              }}},
        // The scope chooses the two steps the button stands for (afterCreate).
        .toggles = {{.name = "acContabilizar"}},
        .items = {separator(),
                  button("acBuscar"),
                  button("acNuevo", {"acCopiar", "acImportarFE"}, "mnNuevo"),
                  button("acEditar"),
                  separator(),
                  button("acDetalle"),
                  button("acContabilizar"),
                  separator(),
                  button("acAnular", {"acAnularDoc", "acEliminar"}),
                  separator(),
                  button("acDesAnular"),
                  menu("mnImprimir", "Imprimir", {"acImprimir", "acRecepcion"}, "print", "acImprimirMenu"),
                  separator(),
                  menu("mnSoporte", "D.Soporte", {"acPresentar", "acVerificarDIAN"}),
                  separator(),
                  menu("mnHerramientas", "Herramientas",
                       {"acExcel", "acPago", "acDescuento", "acEtiqueta", "acNumero", "acAdjuntar", "acConsumo"}, "tools")},
        // A duplicate is a new document: it takes the right to create one, as "Nuevo" does.
        .gates = {{"MOD", {"acNuevo", "acCopiar"}},
                  {"ANL", {"acAnular", "acAnularDoc"}},
                  {"DNL", {"acDesAnular"}},
                  {"DEL", {"acEliminar"}},
                  {"CON", {"acAsentar"}},
                  {"DES", {"acDesAsentar"}},
                  {"NRO", {"acNumero"}}},
        .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "Documento", .caption = "Factura"},
                    {.field = "IndAnexo"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NumeroNit", .caption = "Proveedor"},
                    {.field = "NombreTerc", .caption = "Nombre del Proveedor"},
                    {.field = "Soporte", .caption = "Soporte"},
                    {.field = "SubTotalMon", .caption = "Sub Total", .format = kTotalFormat},
                    {.field = "TotalIvaCon", .caption = "I.V.A.", .format = kTotalFormat},
                    {.field = "TotalFacMon", .caption = "Total Factura", .format = kTotalFormat},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "Estado",
                     .caption = "Estado",
                     .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}},
                     .valueImages = {{"AC", 0}, {"CE", 0}}},
                    {.field = "Response", .caption = "Response", .valueMap = VoucherRules::responseItems()},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "TotalBuaMon", .caption = "IMP. BUA", .format = kTotalFormat},
                    {.field = "TotalCuiMon", .caption = "IMP. CUI", .format = kTotalFormat}},
        .multiSelect = true,
        .stateStyles = {{"AC", "StateSU"}, {"AN", "StateAN"}},
        .focusedOnlyAfterChange = true,
        .files = DocumentFiles::Pane,
        .mark = "IndAnexo",
        .fileColumns = {{.field = "NombreArc", .caption = "Nombre del Archivo"},
                        {.field = "Descripcion", .caption = "Descripción"},
                        {.field = "ClasificaId", .caption = "Clasificación"},
                        {.field = "NombreUsr", .caption = "Cargado por"},
                        {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
                        {.field = "Tamano", .caption = "Tamaño", .format = "#,##0"}},
        .filesLibrary = "SUPPORTREQUESTS.BPL",
        .search = "TfrmPurchaseInvoicesFind",
        .excel = "Facturas",
        .printOne = "TfrmPurchaseInvoicesIFac",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmPurchaseInvoicesView::afterCreate(StringList& AParams)
{
    action(QStringLiteral("acImportarFE"))->setVisible(FormHelpers::companyHasModule(dmData(), kSoporteModule));
    setScope(AParams.values(QStringLiteral("OrigenId")).toUpper());
    searchBinding()->createLines = {QStringLiteral("Alcance=") + FAlcance};
    FPermisoDesc = dmData()->getPermiso(FProgram, QStringLiteral("DTO"));
}

void TfrmPurchaseInvoicesView::setScope(const QString& AOrigenId)
{
    FOrigenId = AOrigenId;
    const purchase::Scope scope = purchase::scopeOf(FOrigenId);
    FAlcance = scope.alcance;
    FProgram = scope.program;
    setCaption(purchase::scopeOfAlcance(FAlcance).caption);
    for (const ScopeCaptions& c : kScopeCaptions) {
        if (FAlcance != QLatin1String(c.alcance))
            continue;
        const QString noun = QString::fromUtf8(c.noun);
        tvDatos->columnByName(QStringLiteral("tvDatosTotalFacMon"))->setCaption(QString::fromUtf8(c.total));
        action(QStringLiteral("acAsentar"))->setText(QStringLiteral("Cerrar ") + noun);
        action(QStringLiteral("acDesAsentar"))->setText(QStringLiteral("Abrir ") + noun);
        action(QStringLiteral("acDetalle"))->setText(QStringLiteral("Detalle ") + noun);
        action(QStringLiteral("acDetalle"))->setHint(QStringLiteral("Detalle de ") + QString::fromUtf8(c.detail));
        action(QStringLiteral("acAnular"))->setHint(QStringLiteral("Anular ") + QString::fromUtf8(c.detail));
        action(QStringLiteral("acAnularDoc"))->setText(QStringLiteral("Anular ") + noun);
        action(QStringLiteral("acEliminar"))->setText(QStringLiteral("Eliminar ") + noun);
    }
    // The button's two steps by scope: remissions and orders close here; invoices and
    // returns close through the payment form.
    const bool orden = FAlcance == QLatin1String("OC");
    Action* close = action(remisiones() ? QStringLiteral("acCerrar") : orden ? QStringLiteral("acCerrarOrd") : QStringLiteral("acAsentar"));
    Action* open = action(remisiones() ? QStringLiteral("acAbrir") : orden ? QStringLiteral("acAbrirOrd") : QStringLiteral("acDesAsentar"));
    close->setShortcut(QKeySequence(Qt::Key_F2));
    open->setShortcut(QKeySequence(Qt::Key_F3));
    Action* old = action(QStringLiteral("acContabilizar"));
    acManager->remove(old);
    delete old;
    auto* toggle = new StateToggleAction(QStringLiteral("acContabilizar"), close, open,
                                         [this] { return state() == QLatin1String("CE"); }, this);
    acManager->add(toggle);
    if (QToolButton* b = tbBar->findChild<QToolButton*>(QStringLiteral("btContabilizar")))
        b->setDefaultAction(toggle);
}

void TfrmPurchaseInvoicesView::loadRows()
{
    const bool soporte = FormHelpers::companyHasModule(dmData(), kSoporteModule);
    findChild<QMenu*>(QStringLiteral("mnSoporte"))->menuAction()->setVisible(soporte);
    tvDatos->columnByName(QStringLiteral("tvDatosResponse"))->setVisible(soporte);
    TTCPClientCall call(connection(), QStringLiteral("getFacturasCompra"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("Alcance"), FAlcance);
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // This search's documents only: a reply without them lists none, never the last search's.
    takeReplyRows(call.client(), list(), dm()->tbDocsFld);
}

QString TfrmPurchaseInvoicesView::documentText() const
{
    return purchase::documentKey(text(QStringLiteral("TipoDocId")), number(QStringLiteral("Documento")));
}

void TfrmPurchaseInvoicesView::removeDocument()
{
    const QString d = documentText();
    if (VoucherSteps::deleteDocument(connection(), *list(),
                                     QStringLiteral("El documento ") + d + QStringLiteral(" será eliminado definitivamente. ") +
                                         QStringLiteral("Confirma eliminar el documento ") + d + QLatin1Char('?')))
        changed();
}

void TfrmPurchaseInvoicesView::openDetail()
{
    StringList lines;
    lines.add(QStringLiteral("OrigenId=") + FOrigenId);
    lines.addStrings(keyLines());
    openDocked(QStringLiteral("TfrmPurchaseInvoicesFact"), lines, kFactura);
}

void TfrmPurchaseInvoicesView::addTextKey(TTCPClient& ACall) const
{
    ACall.AddParam(QStringLiteral("TipoDocId"), text(QStringLiteral("TipoDocId")));
    ACall.AddParam(QStringLiteral("Documento"), text(QStringLiteral("Documento")));
}

// ---------------------------------------------------------------- document actions

void TfrmPurchaseInvoicesView::openHeaderEditor(int AOperacion)
{
    StringList lines;
    lines.add(QStringLiteral("Alcance=") + FAlcance);
    lines.addStrings(operation(AOperacion));
    // A new document opens at once in its form, on the row just appended.
    if (editDocument(QStringLiteral("TfrmPurchaseInvoicesEdit"), lines, kFactura) && AOperacion == 0)
        action(QStringLiteral("acDetalle"))->execute();
}

void TfrmPurchaseInvoicesView::acImportarFEExecute()
{
    const QString file = MessageService::instance().getOpenFileName(
        QStringLiteral("Factura Electrónica"), QString(), QStringLiteral("Documento XML (*.xml)|*.xml|Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    StringList lines;
    lines.add(QStringLiteral("Archivo=") + file);
    if (editDocument(QStringLiteral("TfrmPurchaseInvoicesImFE"), lines, kFactura))
        action(QStringLiteral("acDetalle"))->execute();
}

void TfrmPurchaseInvoicesView::documentosAction(const QString& AMethod)
{
    // The keys of the selected rows, in the order the user selected them; every row must
    // be in the focused row's state.
    std::unique_ptr<SelectionDataset> docs = selection(
        QStringLiteral("Documentos"), {{QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftInteger}}, true);
    selectionCall(QStringLiteral("TContable"), AMethod, *docs, *dm()->tbTrabajo, true);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesView);
