// The purchase document form.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesFactUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct LineColumn {
    const char* name;
    const char* field;
    const char* caption;
    const char* format;
};

const LineColumn kLineColumns[] = {
    {"tvDatosItemId", "ItemId", "Item", ""},
    {"tvDatosCodigoProd", "CodigoProd", "Producto", ""},
    {"tvDatosNombreProd", "NombreProd", "Nombre del Producto", ""},
    {"tvDatosLoteNro", "LoteNro", "Detalle Inventario", ""},
    {"tvDatosCantidad", "Cantidad", "Cantidad", ""},
    {"tvDatosUnidadCPra", "UnidadCpra", "Unidad", ""},
    {"tvDatosPrecioVta", "PrecioCpra", "Valor Unidad", ""},
    {"tvDetalleTarifa", "CodigoTar", "Codigo I.V.A", ""},
    {"tvDatosDescuento", "Descuento", "% Dsc", "0%;-0%;#"},
    {"tvDatosTarifaIVA", "TarifaIVA", "IVA (%)", "0.00 %"},
    {"tvDatosTarifaCon", "TarifaCon", "ICO (%)", "0.00 %"},
    {"tvDatosValorIVA", "TotalIvaMon", "Valor I.V.A.", "#,0.00;-#,0.00"},
    {"tvDatosValorICO", "TotalConMon", "Valor I.C.O.", "#,0.00;-#,0.00"},
    {"tvDatosSubTotal", "SubTotalMon", "Valor Total", "#,0.00;-#,0.00;#"},
    {"tvDatosCodigoProy", "CodigoProy", "C.Costo", ""},
    {"tvDatosNombreProy", "NombreProy", "Nombre Centro de Costo", ""},
    {"tvDatosDescripcion", "Descripcion", "Descripción", ""},
    {"tvDatosVencimiento", "Vencimiento", "Vencimiento", "dd/mm/yyyy"},
};

// The wording of each scope; the invoices' is the design's.
struct ScopeWords {
    const char* alcance;
    const char* word;
    const char* label;
    const char* noun;   // of the close, reopen and print actions
};
const ScopeWords kScopeWords[] = {
    {"DC", "Devolución", "Devolución :", "Devolución"},
    {"RE", "Remisión Entrada", "Remisión :", "Remisión"},
    {"DE", "Devolución de Remisión de Entrada", "Devolución :", "Devolución de Remisión"},
    {"OC", "Orden", "Orden :", "Orden"},
};

// "Ret. Renta (2.5%) :", or "Ret. Renta :" without a rate.
QString withholdingCaption(const QString& AName, double ARate)
{
    if (ARate <= 0)
        return AName + QStringLiteral(" :");
    const double rounded = std::round(ARate * 10000.0) / 10000.0;
    return AName + QStringLiteral(" (") + QString::number(rounded, 'g', 15) + QStringLiteral("%) :");
}

} // namespace

TfrmPurchaseInvoicesFact::TfrmPurchaseInvoicesFact(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesFact"));
    setCaption(QStringLiteral("Factura de Compra"));
    buildComponents();
}

TfrmPurchaseInvoicesFact::~TfrmPurchaseInvoicesFact()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmPurchaseInvoicesFact::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acReplicar = action("acReplicar", "Replicar Registro", "", 7);
    acReplicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acDatosFact = action("acDatosFact", "Proveedor", "edit");
    acDatosFact->setShortcut(QKeySequence(Qt::Key_F8));
    acRetencion = action("acRetencion", "Retenciones", "value");
    acRetencion->setShortcut(QKeySequence(Qt::Key_F9));
    acAsentar = action("acAsentar", "Cerrar Compra", "book");
    acAsentar->setHint(QStringLiteral("Cerrar la Factura"));
    acDesAsentar = action("acDesAsentar", "Abrir Compra", "unbook");
    acDesAsentar->setHint(QStringLiteral("Abrir la Factura"));
    acCerrarRem = action("acCerrarRem", "Cerrar Remisión", "book");
    acAbrirRem = action("acAbrirRem", "Abrir Remisión", "unbook");
    acCerrarOrd = action("acCerrarOrd", "Cerrar Orden", "book");
    acAbrirOrd = action("acAbrirOrd", "Abrir Orden", "unbook");
    acImprimir = action("acImprimir", "Imprimir Factura", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acImportar = action("acImportar", "Importar Registros", "");
    acPegar = action("acPegar", "Pegar Registros", "paste");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acRemisiones = action("acRemisiones", "Importar Remisiones", "");
    acRemisiones->setHint(QStringLiteral("RE"));
    acOrdenes = action("acOrdenes", "Importar Ordenes de Compra", "");
    acOrdenes->setHint(QStringLiteral("OC"));
    acCompras = action("acCompras", "Importar Compra", "");
    acCompras->setHint(QStringLiteral("FC"));
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), nullptr, nullptr, {}, this);
    acManager->add(acContabilizar);

    const auto button = [](ToolBar* bar, QAction* a, QMenu* drop = nullptr) {
        QToolButton* b = bar->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        if (drop) {
            b->setMenu(drop);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        return b;
    };
    tbFactura = new ToolBar(this, QStringLiteral("tbFactura"));
    tbFactura->setWindowTitle(QStringLiteral("Menú Principal"));
    button(tbFactura, acDatosFact);
    tbFactura->addSeparator();
    button(tbFactura, acRetencion);
    tbFactura->addSeparator();
    button(tbFactura, acContabilizar);
    tbFactura->addSeparator();
    button(tbFactura, acImprimir);
    layout->addWidget(tbFactura);

    // Header.
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("pnFactura"));
    auto* g = new QGridLayout(head);
    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    lbEstado = new QLabel(head);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    dbFechaDoc = new Label(QString(), head, QStringLiteral("dbFechaDoc"));
    dbTipoDocId = new Label(QString(), head, QStringLiteral("dbTipoDocId"));
    dbDocumento = new Label(QString(), head, QStringLiteral("dbDocumento"));
    dbSoporte = new Label(QString(), head, QStringLiteral("dbSoporte"));
    lbProveedor = new QLabel(head);
    lbProveedor->setObjectName(QStringLiteral("lbProveedor"));
    lbDocumento = new QLabel(QStringLiteral("Factura No :"), head);
    lbDocumento->setObjectName(QStringLiteral("lbDocumento"));
    g->addWidget(lbEstado, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Fecha :"), head), 0, 1);
    g->addWidget(dbFechaDoc, 0, 2);
    g->addWidget(lbDocumento, 0, 3);
    auto* key = new QHBoxLayout;
    key->addWidget(dbTipoDocId);
    key->addWidget(dbDocumento);
    g->addLayout(key, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Soporte :"), head), 0, 5);
    g->addWidget(dbSoporte, 0, 6);
    g->addWidget(new QLabel(QStringLiteral("Proveedor :"), head), 1, 1);
    g->addWidget(lbProveedor, 1, 2, 1, 5);
    g->setColumnStretch(6, 1);
    layout->addWidget(head);

    // Lines.
    tbProducto = new ToolBar(this, QStringLiteral("tbProducto"));
    tbProducto->setWindowTitle(QStringLiteral("Producto"));
    auto* nuevo = new QMenu(this);
    nuevo->addAction(acReplicar);
    button(tbProducto, acNuevo, nuevo);
    button(tbProducto, acEditar);
    tbProducto->addSeparator();
    button(tbProducto, acEliminar);
    mnImportar = new QMenu(QStringLiteral("Importar Documentos"), this);
    mnImportar->setObjectName(QStringLiteral("mnImportar"));
    mnImportar->menuAction()->setObjectName(QStringLiteral("acImportarDocs"));
    for (Action* a : {acRemisiones, acOrdenes, acCompras})
        mnImportar->addAction(a);
    tbProducto->addActionButton(mnImportar->menuAction())->setPopupMode(QToolButton::InstantPopup);
    tbProducto->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acPegar);
    mnHerramientas->addAction(acImportar);
    tbProducto->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(tbProducto);

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const LineColumn& c : kLineColumns) {
        GridColumn* col = tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
    }
    tvDatos->columnByName(QStringLiteral("tvDetalleTarifa"))->setVisible(false);
    tvDatos->columnByName(QStringLiteral("tvDatosItemId"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
    tvDatos->columnByName(QStringLiteral("tvDatosCantidad"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,0.00;-#,0.00")};
    tvDatos->columnByName(QStringLiteral("tvDatosSubTotal"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,0.00;-#,0.00")};
    tvDatos->setFooterVisible(true);
    tvDatos->OnDblClick = [this] {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
    layout->addWidget(tvDatos, 1);

    // Summary: payment methods and totals.
    auto* summary = new QWidget(this);
    auto* s = new QHBoxLayout(summary);
    pnFormaPago = new QWidget(summary);
    pnFormaPago->setObjectName(QStringLiteral("pnFormaPago"));
    auto* pagos = new QGridLayout(pnFormaPago);
    pagos->addWidget(new QLabel(QStringLiteral("FORMA DE PAGO"), pnFormaPago), 0, 0, 1, 2);
    const auto named = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lbPago1 = named(pnFormaPago, "lbPago1");
    lbValorPago1 = named(pnFormaPago, "lbValorPago1");
    lbPago2 = named(pnFormaPago, "lbPago2");
    lbValorPago2 = named(pnFormaPago, "lbValorPago2");
    pagos->addWidget(lbPago1, 1, 0);
    pagos->addWidget(lbValorPago1, 1, 1);
    pagos->addWidget(lbPago2, 2, 0);
    pagos->addWidget(lbValorPago2, 2, 1);
    s->addWidget(pnFormaPago);
    s->addStretch(1);
    auto* totals = new QWidget(summary);
    auto* t = new QGridLayout(totals);
    lbIvaCon = named(totals, "lbIvaCon");
    lbRetRta = named(totals, "lbRetRta");
    lbRetIva = named(totals, "lbRetIva");
    lbRetIca = named(totals, "lbRetIca");
    lbIvaCon->setText(QStringLiteral("I.V.A. :"));
    const struct {
        QLabel* caption;
        const char* text;
        const char* field;
    } rows[] = {{nullptr, "SUBTOTAL :", "SubTotalMon"}, {lbIvaCon, "", "TotalIvaCon"},  {lbRetRta, "Ret. Renta :", "VlrRetRtaMon"},
                {lbRetIva, "Ret. IVA :", "VlrRetIvaMon"}, {lbRetIca, "Ret. ICA :", "VlrRetIcaMon"}, {nullptr, "NETO :", "TotalPagMon"}};
    int r = 0;
    for (const auto& row : rows) {
        QLabel* caption = row.caption ? row.caption : new QLabel(QString::fromUtf8(row.text), totals);
        if (row.caption && *row.text)
            caption->setText(QString::fromUtf8(row.text));
        t->addWidget(caption, r, 0);
        auto* value = new Label(QString(), totals, QStringLiteral("db") + QLatin1String(row.field));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setDataBinding(dsFactura, QLatin1String(row.field));
        t->addWidget(value, r, 1);
        auto* moneda = new Label(QString(), totals, QStringLiteral("dbMoneda%1").arg(r));
        moneda->setDataBinding(dsFactura, QStringLiteral("MonedaId"));
        t->addWidget(moneda, r++, 2);
    }
    s->addWidget(totals);
    layout->addWidget(summary);
    buildRules();
}

void TfrmPurchaseInvoicesFact::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    const auto is = [this](const char* estado) { return header(QStringLiteral("Estado")) == QLatin1String(estado); };
    const auto scope = [this](const char* a) { return FAlcance == QLatin1String(a); };
    rule(acNuevo, [is] { return is("AC"); });
    rule(acEditar, [this] { return hasLine(); });
    rule(acEliminar, [this, is] { return hasLine() && is("AC"); });
    rule(acReplicar, [this] { return hasLine(); });
    rule(acDatosFact, [] { return true; });
    rule(acRetencion, [this, is] { return FNivelRet == 2 && is("AC"); });
    // Closing any document needs "CON", reopening any needs "DES".
    for (Action* a : {acAsentar, acCerrarRem, acCerrarOrd})
        a->setUpdateHandler([this, is](Action& self) {
            self.setEnabled(self.hasExecuteHandler() && acAsentar->hasExecuteHandler() && hasLine() && is("AC"));
        });
    for (Action* a : {acDesAsentar, acAbrirRem, acAbrirOrd})
        a->setUpdateHandler([this, is](Action& self) {
            self.setEnabled(self.hasExecuteHandler() && acDesAsentar->hasExecuteHandler() && hasLine() && is("CE"));
        });
    rule(acImprimir, [is] { return is("CE"); });
    rule(acImportar, [is] { return is("AC"); });
    acPegar->setUpdateHandler([is](Action& a) {
        bool text = false;
        try {
            text = ClipboardService::instance().hasText();
        } catch (...) {
            text = false;   // a clipboard that cannot be read holds no text to paste
        }
        a.setEnabled(a.hasExecuteHandler() && is("AC") && text);
    });
    rule(acRemisiones, [is, scope] { return !scope("RE") && !scope("OC") && is("AC"); });
    rule(acOrdenes, [is, scope] { return !scope("DE") && !scope("OC") && is("AC"); });
    rule(acCompras, [is, scope] { return scope("DC") && is("AC"); });
    rule(acExcel, [] { return true; });

    for (Action* a : {acNuevo, acEditar, acEliminar, acReplicar})
        a->setExecuteHandler([this](Action& self) { acNuevoExecute(self.Tag()); });
    acDatosFact->setExecuteHandler([this](Action&) {
        StringList p;
        p.add(QStringLiteral("Alcance=") + FAlcance);
        p.add(QStringLiteral("Operacion=1"));
        const StringList k = keyParams();
        for (int i = 0; i < k.count(); ++i)
            p.add(k[i]);
        FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesEdit"), p,
                                   [this](StringList& r) { FacturaEditFinish(r); });
    });
    acRetencion->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesRetn"), p,
                                   [this](StringList& r) { FacturaEditFinish(r); });
    });
    acAsentar->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        p.add(QStringLiteral("Operacion=1"));
        bool cerrada = false;
        FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesPago"), p,
                                   [this, &cerrada](StringList& r) { cerrada = FacturaPagoFinish(r); });
        // Closed only once the payment dialog is gone: it still runs while its callback does.
        if (cerrada)
            close();
    });
    acDesAsentar->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirFacturaCompra")); });
    acAbrirRem->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirRemEntrada")); });
    acAbrirOrd->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirOrdenCompra")); });
    acCerrarRem->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("CerrarRemEntrada")); });
    acCerrarOrd->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("CerrarOrdenCompra")); });
    acImprimir->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesIFac"), p);
    });
    acImportar->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        QPointer<TfrmPurchaseInvoicesFact> self(this);
        OpenNewForm(kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesCarg"), &p,
                    [self](QObject*, StringList& r) {
                        if (self)
                            self->DocumentoCargueFinish(r);
                    },
                    true);
    });
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acRemisiones->setExecuteHandler([this](Action& a) { openPending(a.hint()); });
    acOrdenes->setExecuteHandler([this](Action& a) { openPending(a.hint()); });
    acCompras->setExecuteHandler([this](Action& a) { openPending(a.hint()); });
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmPurchaseInvoicesFact::setIniParams()
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm && dm->ilImages) {
        tbFactura->setImages(dm->ilImages);
        tbProducto->setImages(dm->ilImages);
    }
    setFocusCtl(tvDatos);
}

void TfrmPurchaseInvoicesFact::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de compra."));
    dmLocal = new TdmPurchaseInvoices(this);
    AddMenu(tbFactura);
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    bool ok = false;
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        FDocumento = 0;
    doUpdateForm(AParams);
}

void TfrmPurchaseInvoicesFact::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kPurchaseInvoicesBpl,
                     {{QStringLiteral("MOD"),
                       {QStringLiteral("acNuevo"), QStringLiteral("acEliminar"), QStringLiteral("acImportar"),
                        QStringLiteral("acPegar"), QStringLiteral("acReplicar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}}});
}

void TfrmPurchaseInvoicesFact::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    tvDatos->setUpdatesEnabled(false);
    bool loaded = false;
    struct Finally {
        TfrmPurchaseInvoicesFact* form;
        const bool& loaded;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            // A reload the server failed leaves what was shown: the lines and the header
            // are bound again as they were (the header is not shown again).
            if (!loaded)
                form->bindDocument();
            form->tvDatos->setUpdatesEnabled(true);
            form->acManager->updateNow();
        }
    } finally{this, loaded};
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (lines->Active())
        lines->SetIndexFieldNames(QString());
    dsDetalle->SetDataSet(nullptr);
    dsFactura->SetDataSet(nullptr);
    {
        TTCPClient& cn = *dmLocal->svrCont;
        cn.PrepareMethod(QStringLiteral("getFacturaCompraDet"), QStringLiteral("TInventar"));
        cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        // This reload's lines only: a reply without them shows none, never the lines read before.
        takeReplyRows(cn, lines);
        // Nor the header or payments read before: a document closed, paid or reopened
        // since is never shown, nor added to, in the state an earlier reading found.
        takeReplyRows(cn, dmLocal->tbFactura, dmLocal->tbFacturafld, QStringLiteral("Factura"), false);
        takeReplyTable(cn, dmLocal->tbPago, nullptr, QStringLiteral("FormaPago"), false);
        cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    loaded = true;
    if (lines->Active() && lines->FindField(QStringLiteral("ItemId"))) {
        lines->SetIndexFieldNames(QStringLiteral("ItemId"));
        lines->First();
    }
    MostrarDatosFactura();
    bindDocument();
}

void TfrmPurchaseInvoicesFact::bindDocument()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (lines->Active() && lines->FindField(QStringLiteral("ItemId")) && lines->IndexFieldNames() != QLatin1String("ItemId"))
        lines->SetIndexFieldNames(QStringLiteral("ItemId"));
    const struct {
        Label* label;
        const char* field;
    } bound[] = {{dbFechaDoc, "FechaDoc"}, {dbTipoDocId, "TipoDocId"}, {dbDocumento, "Documento"}, {dbSoporte, "Soporte"}};
    for (const auto& b : bound)
        b.label->setDataBinding(dsFactura, QLatin1String(b.field));
    dsFactura->SetDataSet(dmLocal->tbFactura);
    dsDetalle->SetDataSet(lines);
    tvDatos->setDataSource(dsDetalle);
}

// ---------------------------------------------------------------- showing the document

void TfrmPurchaseInvoicesFact::MostrarDatosFactura()
{
    FAlcance = header(QStringLiteral("Alcance"));
    FNivelRet = header(QStringLiteral("NivelRetId")).toInt();
    const bool proyecto = header(QStringLiteral("NivelProy")).toInt() == 3;
    tvDatos->columnByName(QStringLiteral("tvDatosCodigoProy"))->setVisible(proyecto);
    tvDatos->columnByName(QStringLiteral("tvDatosNombreProy"))->setVisible(proyecto);

    const QString estado = header(QStringLiteral("Estado"));
    if (estado == QLatin1String("AC"))
        lbEstado->setText(QStringLiteral("ABIERTA"));
    else if (estado == QLatin1String("CE"))
        lbEstado->setText(QStringLiteral("CERRADA"));
    else if (estado == QLatin1String("AN"))
        lbEstado->setText(QStringLiteral("ANULADA"));
    else
        lbEstado->clear();

    MostrarFormaPago();
    QString proveedor = header(QStringLiteral("NumeroNit")) + QStringLiteral(" - ") + header(QStringLiteral("NombreTerc"));
    if (header(QStringLiteral("TipoRegimen")) == QLatin1String("S"))
        proveedor += QStringLiteral(" (Regimen Simplificado)");
    lbProveedor->setText(proveedor);

    const auto rate = [this](const char* name) {
        TField* f = dmLocal->tbFactura->FindField(QLatin1String(name));
        return f && !dmLocal->tbFactura->IsEmpty() ? f->AsCurrency().toDouble() : 0.0;
    };
    lbRetRta->setText(withholdingCaption(QStringLiteral("Ret. Renta"), rate("TasaRetRta")));
    lbRetIva->setText(withholdingCaption(QStringLiteral("Ret. IVA"), rate("TasaRetIva")));
    lbRetIca->setText(withholdingCaption(QStringLiteral("Ret. ICA"), rate("TasaRetIca")));

    tvDatos->columnByName(QStringLiteral("tvDatosPrecioVta"))->DisplayFormat =
        TdmPurchaseInvoices::getDecimalFormat(dmLocal->tbFactura->FindField(QStringLiteral("Decimales")));
    tvDatos->columnByName(QStringLiteral("tvDatosCantidad"))->DisplayFormat =
        TdmPurchaseInvoices::getDecimalFormat(dmLocal->tbEmpresa->FindField(QStringLiteral("Decimales")));
    MostrarDatosIvaCon();

    QString word = QStringLiteral("Factura");
    QString label = QStringLiteral("Factura No :");
    QString close = QStringLiteral("Cerrar Compra");
    QString open = QStringLiteral("Abrir Compra");
    QString print = QStringLiteral("Imprimir Factura");
    for (const ScopeWords& w : kScopeWords)
        if (FAlcance == QLatin1String(w.alcance)) {
            const QString noun = QString::fromUtf8(w.noun);
            word = QString::fromUtf8(w.word);
            label = QString::fromUtf8(w.label);
            close = QStringLiteral("Cerrar ") + noun;
            open = QStringLiteral("Abrir ") + noun;
            print = QStringLiteral("Imprimir ") + noun;
        }
    lbDocumento->setText(label);
    acAsentar->setText(close);
    acDesAsentar->setText(open);
    acImprimir->setText(print);
    const bool retenciones = FAlcance == QLatin1String("FC") || FAlcance == QLatin1String("DC");
    acRetencion->setVisible(retenciones);
    setCaption(word + QLatin1Char(' ') + purchase::documentKey(FTipoDocId, FDocumento));

    // The closing button's two steps by scope.
    const bool remision = FAlcance == QLatin1String("RE") || FAlcance == QLatin1String("DE");
    const bool orden = FAlcance == QLatin1String("OC");
    Action* cerrar = remision ? acCerrarRem : orden ? acCerrarOrd : acAsentar;
    Action* abrir = remision ? acAbrirRem : orden ? acAbrirOrd : acDesAsentar;
    if (acContabilizar->first() != cerrar || acContabilizar->second() != abrir) {
        cerrar->setShortcut(QKeySequence(Qt::Key_F2));
        abrir->setShortcut(QKeySequence(Qt::Key_F3));
        QToolButton* b = tbFactura->findChild<QToolButton*>(QStringLiteral("btContabilizar"));
        acManager->remove(acContabilizar);
        delete acContabilizar;
        acContabilizar = new StateToggleAction(
            QStringLiteral("acContabilizar"), cerrar, abrir,
            [this] { return header(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
        acManager->add(acContabilizar);
        if (b)
            b->setDefaultAction(acContabilizar);
    }
}

void TfrmPurchaseInvoicesFact::MostrarFormaPago()
{
    TClientDataSet* pagos = dmLocal->tbPago;
    const bool hay = pagos->Active() && !pagos->IsEmpty();
    pnFormaPago->setVisible(hay);
    QLabel* titles[] = {lbPago1, lbPago2};
    QLabel* amounts[] = {lbValorPago1, lbValorPago2};
    for (int i = 0; i < 2; ++i) {
        titles[i]->clear();
        amounts[i]->clear();
    }
    if (!hay)
        return;
    const int keep = pagos->RecNo();
    pagos->First();
    // A third and later payment method is not shown.
    for (int i = 0; i < 2 && !pagos->Eof(); ++i, pagos->Next()) {
        titles[i]->setText(pagos->FieldByName(QStringLiteral("NombrePago"))->AsString() + QStringLiteral(" :"));
        amounts[i]->setText(FormatCurr(QStringLiteral("#,##0.00"), pagos->FieldByName(QStringLiteral("ValorPagMon"))->AsCurrency()));
    }
    if (keep > 0)
        pagos->SetRecNo(keep);
}

void TfrmPurchaseInvoicesFact::MostrarDatosIvaCon()
{
    TField* con = dmLocal->tbFactura->FindField(QStringLiteral("TotalCon"));
    const bool ico = con && !dmLocal->tbFactura->IsEmpty() && con->AsCurrency() > Currency();
    tvDatos->columnByName(QStringLiteral("tvDatosTarifaCon"))->setVisible(ico);
    lbIvaCon->setText(ico ? QStringLiteral("IVA - ICO :") : QStringLiteral("I.V.A. :"));
}

// ---------------------------------------------------------------- actions

QString TfrmPurchaseInvoicesFact::header(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbFactura, AField) : QString();
}

bool TfrmPurchaseInvoicesFact::hasLine() const
{
    return dmLocal && dmLocal->tbDetalle->Active() && GridHaveRecords(tvDatos);
}

StringList TfrmPurchaseInvoicesFact::keyParams() const
{
    StringList p;
    p.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    p.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    return p;
}

void TfrmPurchaseInvoicesFact::acNuevoExecute(int AOperacion)
{
    StringList p;
    p.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    const StringList k = keyParams();
    for (int i = 0; i < k.count(); ++i)
        p.add(k[i]);
    const QString item = hasLine() ? FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("ItemId")) : QString();
    p.add(QStringLiteral("ItemId=") + (item.isEmpty() ? QStringLiteral("0") : item));
    const QString cls = FAlcance == QLatin1String("DE") ? QStringLiteral("TfrmPurchaseInvoicesProR")
                                                        : QStringLiteral("TfrmPurchaseInvoicesProd");
    FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, cls, p, [this](StringList& r) { ProductoEditFinish(r); });
}

void TfrmPurchaseInvoicesFact::rowCall(const QString& AMethod)
{
    // The header only from this reply: the scratch table holds the one the call before
    // returned, older than what the editors have brought since.
    if (dmLocal->tbTrabajo->Active())
        dmLocal->tbTrabajo->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    if (dmLocal->tbTrabajo->Active() && !dmLocal->tbTrabajo->IsEmpty())
        UpdateRecordCDS(dmLocal->tbTrabajo, dmLocal->tbFactura, rcMod);
    setResults();
    MostrarDatosFactura();
}

void TfrmPurchaseInvoicesFact::openPending(const QString& AAlcance)
{
    StringList p;
    p.add(QStringLiteral("TipoDocId=") + header(QStringLiteral("TipoDocId")));
    p.add(QStringLiteral("Documento=") + header(QStringLiteral("Documento")));
    p.add(QStringLiteral("Alcance=") + AAlcance);
    FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesRemE"), p,
                               [this](StringList& r) { DocumentoCargueFinish(r); });
}

void TfrmPurchaseInvoicesFact::acPegarExecute()
{
    // Declined, nothing was sent: the lines of an earlier paste still in tbCargue are
    // already in the grid.
    if (dmLocal->PegarMovimientoClipBoard(FTipoDocId, FDocumento).cancelled)
        return;
    StringList loaded;
    loaded.addObject(QStringLiteral("Registros"), dmLocal->tbCargue);
    DocumentoCargueFinish(loaded);
}

void TfrmPurchaseInvoicesFact::acExcelExecute()
{
    GridColumn* tarifa = tvDatos->columnByName(QStringLiteral("tvDetalleTarifa"));
    tarifa->setVisible(true);
    struct Finally {
        GridColumn* column;
        ~Finally() { column->setVisible(false); }
    } finally{tarifa};
    ExportToExcel(tvDatos, QStringLiteral("ItemsCompra"));
}

// ---------------------------------------------------------------- what editors return

void TfrmPurchaseInvoicesFact::setResults()
{
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbFactura), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

void TfrmPurchaseInvoicesFact::ProductoEditFinish(StringList& AResults)
{
    UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Producto"), rcNone, QStringLiteral("ItemId"));
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
    setResults();
    MostrarDatosIvaCon();
}

void TfrmPurchaseInvoicesFact::FacturaEditFinish(StringList& AResults)
{
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcNone);
    setResults();
    MostrarDatosFactura();
}

bool TfrmPurchaseInvoicesFact::FacturaPagoFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return false;
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
    setResults();
    MostrarDatosFactura();
    return true;
}

void TfrmPurchaseInvoicesFact::DocumentoCargueFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* rows = getClientDataSet(AResults, QStringLiteral("Registros"));
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (rows && rows->Active() && lines->Active()) {
        tvDatos->setUpdatesEnabled(false);
        struct Finally {
            GridView* grid;
            ~Finally() { grid->setUpdatesEnabled(true); }
        } finally{tvDatos};
        rows->First();
        while (!rows->Eof()) {
            UpdateRecordCDS(rows, lines, rcAdd);
            rows->Next();
        }
    }
    if (getClientDataSet(AResults, QStringLiteral("Factura")))
        UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesFact);
