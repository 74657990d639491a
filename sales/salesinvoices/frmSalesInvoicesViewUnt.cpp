// The sales documents list.
#include "sales/salesinvoices/frmSalesInvoicesViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/EInvoiceSteps.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/SystemInfo.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "sales/common/ProgramCodes.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "platform/devices/SerialPortComponent.h"
#include "sales/salesinvoices/ScaleReader.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QMenu>
#include <QPointer>

namespace {

const QString kMoney = QStringLiteral(",0.00;-,0.00");
const QString kEInvoiceModule = QStringLiteral("13");
const QString kAccountingVouchers = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");

// What a variant of the list calls its documents.
struct Variant {
    const char* origin;
    const char* scope;
    const char* caption;
    const char* total;
    const char* cerrar;
    const char* abrir;
    const char* detalle;
    const char* detalleHint;
    const char* eliminar;
    const char* imprimir;
    const char* firmarPresentar;
    const char* firmar;
    const char* presentar;
    const char* verificar;
    const char* importar;
};

const Variant kVariants[] = {
    {"POS", "FV", "Facturación P.O.S.", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"PEDIDO", "FV", "Facturación Pedidos", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"REMISION", "FV", "Facturación Remisiones", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"DEVOLUCION", "DV", "Devolución en Ventas", "Total Devolución", "Cerrar Devolución", "Abrir Devolución",
     "Detalle Devolución", "Detalle de la Devolución", "Eliminar Devolución", "Imprimir Devolución",
     "Firmar y Presentar Nota Crédito", "Firmar la Nota Crédito", "Presentar la Nota Crédito",
     "Verificar Estado de la Nota", "Importar Devoluciones"},
    {"NOTA_DEBITO", "ND", "Nota Débito en Ventas", "Total Nota Débito", "Cerrar Nota Débito", "Abrir Nota Débito",
     "Detalle Nota Débito", "Detalle Nota Débito", "Eliminar Nota Débito", "Imprimir Nota Débito",
     "Firmar y Presentar Nota Débito", "Firmar la Nota Débito", "Presentar la Nota Débito", "Verificar Estado de la Nota",
     "Importar Notas Débito"},
    {"PREFACTURA", "PF", "Cotización en Ventas", "Total Cotización", "Cerrar Cotización", "Abrir Cotización",
     "Detalle Cotización", "Detalle de la Cotización", "Eliminar Cotización", "Imprimir Cotización", nullptr, nullptr,
     nullptr, nullptr, nullptr},
};

const Variant* variantOf(const QString& AOrigenId)
{
    for (const Variant& v : kVariants)
        if (AOrigenId == QLatin1String(v.origin))
            return &v;
    return nullptr;
}

bool oneOf(const QString& AValue, std::initializer_list<const char*> AValues)
{
    for (const char* v : AValues)
        if (AValue == QLatin1String(v))
            return true;
    return false;
}

const QList<TFieldDef> kKeyFields{TFieldDef(QStringLiteral("TipoDocId"), ftString, 4),
                                  TFieldDef(QStringLiteral("Documento"), ftLargeint)};

} // namespace

TfrmSalesInvoicesView::TfrmSalesInvoicesView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmSalesInvoicesView::~TfrmSalesInvoicesView() = default;

TdmSalesInvoices* TfrmSalesInvoicesView::dm() const { return data<TdmSalesInvoices>(); }

DocumentListSpec TfrmSalesInvoicesView::table()
{
    using namespace DocBar;
    const auto alcanceIs = [this](const QString& AScope) {
        return [this, AScope] { return text(QStringLiteral("Alcance")) == AScope; };
    };
    const auto closable = [this] {
        return oneOf(text(QStringLiteral("Alcance")), {"FV", "DV", "ND", "PF"}) && state() == QLatin1String("AC");
    };
    const auto openable = [this] {
        const QString alcance = text(QStringLiteral("Alcance"));
        return (oneOf(alcance, {"FV", "DV", "ND"}) && state() == QLatin1String("CE")) ||
               (alcance == QLatin1String("PF") && state() == QLatin1String("CT"));
    };
    // An open document needs "ANL"; a closed one "ANC" and no acceptance by the tax authority.
    const auto voidable = [this] {
        const QString estado = state();
        return (estado == QLatin1String("AC") && FAnularAC) ||
               (estado == QLatin1String("CE") && FAnularCE && text(QStringLiteral("Response")) != QLatin1String("7200002"));
    };
    const auto printable = [this] {
        const QString estado = state();
        return (!pos() || FPermisoPRT) &&
               (oneOf(estado, {"CE", "AN"}) || (text(QStringLiteral("Alcance")) == QLatin1String("PF") && estado == QLatin1String("CT")));
    };
    const auto edit = [this](int op) { header(op); };
    const auto number = [this](bool AQuotation) {
        StringList lines = keyLines();
        if (AQuotation)
            lines.add(QStringLiteral("Alcance=PF"));
        openEditing(QStringLiteral("TfrmAccountingVouchersCNum"), lines, kAccountingVouchers, QStringLiteral("Documento"));
    };
    const auto modal = [this](const char* AClass, bool AKeys) {
        return [this, cls = QString::fromLatin1(AClass), AKeys] {
            StringList lines = AKeys ? keyLines() : StringList();
            FormHelpers::showModalForm(*this, salesLibrary(), cls, lines);
        };
    };

    SpecList<ActionRow> actions{
        DocRow::nuevo([this] { nuevo(); }),
        {.name = "acDuplicar", .caption = "Duplicar Factura", .keys = {Qt::CTRL | Qt::Key_Insert}, .needs = Needs::Row,
         .run = [this] { duplicar(); }},
        {.name = "acDividir", .caption = "Dividir Factura", .needs = Needs::Row, .rightOf = "acDuplicar",
         .when = [this] { return text(QStringLiteral("Alcance")) == QLatin1String("FV") && state() == QLatin1String("AC"); },
         .run = [this] { openEditing(QStringLiteral("TfrmSalesInvoicesDivF"), keyLines(), salesLibrary()); }},
        DocRow::editar([edit] { edit(1); }),
        {.name = "acAnular", .caption = "Anular", .image = "cancel", .tag = 3, .keys = {QKeySequence(Qt::Key_Delete)},
         .needs = Needs::Row, .when = voidable, .run = [edit] { edit(3); }},
        {.name = "acAnularDoc", .caption = "Anular Factura", .image = "cancel", .tag = 3, .needs = Needs::Row,
         .when = voidable, .run = [edit] { edit(3); }},
        DocRow::eliminar("Eliminar Factura", [this] { eliminar(); }),
        DocRow::desAnular([this] { singleRow(QStringLiteral("DesAnularVenta")); }),
        DocRow::detalle("Detalle Factura", [this] { detalle(); }),
        {.name = "acCerrar", .caption = "Cerrar Factura", .image = "Book", .keys = {Qt::Key_F2}, .needs = Needs::Rows,
         .when = closable, .run = [this] { cerrar(); }},
        {.name = "acAbrir", .caption = "Abrir Factura", .image = "unBook", .keys = {Qt::Key_F3}, .needs = Needs::Row,
         .when = openable, .run = [this] { abrir(); }},
        {.name = "acCerrarRapido", .caption = "Cerrado Rápido de Factura", .keys = {Qt::CTRL | Qt::Key_F2},
         .needs = Needs::Rows, .rightOf = "acCerrar", .when = closable, .run = [this] { cerrarRapido(); }},
        {.name = "acImprimir", .caption = "Imprimir Factura de Venta", .image = "print", .keys = {Qt::CTRL | Qt::Key_P},
         .needs = Needs::Rows, .when = printable, .run = [this] { imprimir(0); }},
        {.name = "acCorreo", .caption = "Enviar por Correo Electrónico", .tag = 1, .needs = Needs::Rows, .when = printable,
         .run = [this] { imprimir(1); }},
        {.name = "acNotaEntrega", .caption = "Imprimir Nota de Entrega", .needs = Needs::Row,
         .run = [this] { imprimirUno(QStringLiteral("NOTA")); }},
        {.name = "acComanda", .caption = "Imprimir Comanda", .needs = Needs::Row,
         .run = [this] { imprimirUno(QStringLiteral("COMANDA")); }},
        {.name = "acComandas", .caption = "Imprimir Notas - Comandas", .run = [this] {
             StringList none;
             OpenNewForm(FModulo, QStringLiteral("TfrmSalesInvoicesICom"), &none, {});
         }},
        {.name = "acImportarFE", .caption = "Importar Facturas", .run = [this] { importarFE(); }},
        {.name = "acImportar", .caption = "Importar Facturas", .run = [this] {
             StringList none;
             QPointer<TfrmSalesInvoicesView> self(this);
             OpenNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCarf"), &none, [self](QObject*, StringList& r) {
                 if (!self)
                     return;
                 self->appendRows(getClientDataSet(r, QStringLiteral("Facturas")));
                 self->reload();
             });
         }},
        {.name = "acSaldo", .caption = "Consultar Saldo de Documentos", .image = "value", .run = modal("TfrmSalesInvoicesCsd", false)},
        DocRow::adjuntar([this] { adjuntar(); }),
        {.name = "acFormaPago", .caption = "Ver Forma de Pago", .keys = {Qt::Key_F8}, .needs = Needs::Row, .states = {"CE"},
         .run = modal("TfrmSalesInvoicesPago", true)},
        {.name = "acDescuento", .caption = "Aplicar Descuento", .needs = Needs::Row, .states = {"AC"},
         .when = alcanceIs(QStringLiteral("FV")), .run = [this] { descuento(); }},
        {.name = "acVendedor", .caption = "Actualizar Vendedor", .needs = Needs::Row, .notStates = {"AN"},
         .run = [this] { vendedor(); }},
        {.name = "acComisiones", .caption = "Reliquidar Valor de Comisiones", .needs = Needs::Rows, .states = {"CE"},
         .when = alcanceIs(QStringLiteral("FV")), .run = [this] { comisiones(); }},
        DocRow::numero([number] { number(false); }),
        {.name = "acCotizacion", .caption = "Convertir Factura en Cotización", .needs = Needs::Row,
         .when = [this] { return pos(); }, .run = [number] { number(true); }},
        {.name = "acBalanza", .caption = "Configurar Balanza", .run = [this] { configurarBalanza(); }},
        {.name = "acAnularInv", .caption = "Anular Movimiento Inventario", .needs = Needs::Row, .run = [this] {
             const QString key = DocKey::ofRow(*list()).text();
             if (ask(QStringLiteral("Confirma anular movimineto de inventario para el documento ") + key + QStringLiteral("?")))
                 singleRow(QStringLiteral("AnularMovitoFacturaVenta"));
         }},
    };
    for (const ActionRow& row : EInvoiceSteps::rows(*this, {.scope = [this] { return FAlcance; }}))
        actions.append(row);

    return {
        .objectName = "frmSalesInvoicesView",
        .caption = "Facturas de Venta",
        .program = salesLibrary(),
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmSalesInvoices(o); },
        .noSession = "No hay una sesión activa para abrir las facturas de venta.",
        .rows = "tbFacturas",
        .emptyKey = {"", "0"},
        .bar = "tbFacturas",
        .barTitle = "Facturas",
        .mergeBar = true,
        .actions = actions,
        .toggles = {{.name = "acCerrarAbrir", .first = "acCerrar", .second = "acAbrir",
                     .useSecond = [this] { return state() == (quotations() ? QLatin1String("CT") : QLatin1String("CE")); }}},
        .items = {button("acBuscar"),
                  button("acNuevo", {"acDuplicar", "acDividir"}),
                  button("acEditar"),
                  button("acAnular", {"acAnularDoc", "acEliminar"}),
                  button("acDesAnular"),
                  separator(),
                  button("acDetalle"),
                  button("acCerrarAbrir", {"acCerrarRapido"}),
                  menu("mnImprimir", "Imprimir", {"acImprimir", "acCorreo", "-", "acNotaEntrega", "acComanda", "acComandas"},
                       "print"),
                  menu("mnFacturaE", "Factura E.",
                       {"acFirmarPresentar", "acFirmar", "acPresentar", "acVerificar", "-", "acNotificar", "acVerDIAN",
                        "acDescargar", "-", "acImportarFE"},
                       "xml"),
                  menu("mnHerramientas", "Herramientas",
                       {"acExcel", "acImportar", "acSaldo", "-", "acAdjuntar", "acFormaPago", "acDescuento", "acVendedor",
                        "acComisiones", "acNumero", "acCotizacion", "acAnularInv", "acBalanza"},
                       "tools")},
        .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "Documento", .caption = "Factura Nro", .align = Qt::AlignLeft | Qt::AlignVCenter},
                    {.field = "IndAnexo"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "Presentada", .width = 24,
                     .imageMap = {{"C", "mailC"}, {"E", "mailE"}, {"N", "mailN"}}},
                    {.field = "ResponseTxt", .caption = "DIAN (FE)"},
                    {.field = "NumeroNit", .caption = "Cliente"},
                    {.field = "NombreTerc", .caption = "Nombre del Cliente"},
                    {.field = "SubTotalMon", .caption = "Sub Total", .format = kMoney, .footerSum = true},
                    {.field = "TotalIvaMon", .caption = "I.V.A.", .format = kMoney, .footerSum = true},
                    {.field = "TotalFacMon", .caption = "Total Factura", .format = kMoney, .footerSum = true},
                    {.field = "TotalConMon", .caption = "IMP. Consumo", .format = kMoney},
                    {.field = "TotalBuaMon", .caption = "IMP. BUA", .format = kMoney},
                    {.field = "TotalCuiMon", .caption = "IMP. CUI", .format = kMoney},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "Soporte", .caption = "Soporte"},
                    {.field = "Contingencia", .caption = "Contingencia", .hidden = true},
                    {.field = "Direccion", .caption = "Dirección Cliente"},
                    {.field = "Descripcion", .caption = "Descripción", .sortable = false},
                    {.field = "Estado", .caption = "Estado Factura",
                     .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"CT", "Cerrada"}, {"AN", "Anulada"}}},
                    {.field = "NitAgente", .caption = "Vendedor"},
                    {.field = "NombreAgen", .caption = "Nombre Vendedor"},
                    {.field = "CausaAnul", .caption = "Causa de la Anulación"},
                    {.field = "CUFE", .caption = "CUFE"}},
        .multiSelect = true,
        .footer = true,
        .stateStyles = {{"AC", "StateSU"}, {"AN", "StateAN"}},
        // A contingency invoice shows so on its support.
        .style = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
            TdmBase* session = dmData();
            return session && c->FieldName() == QLatin1String("Soporte") &&
                           r.Values(QStringLiteral("Contingencia")).toString() == QLatin1String("S")
                       ? session->getStyle(QStringLiteral("StateCA"))
                       : nullptr;
        },
        .focusedOnlyAfterChange = true,
        .files = DocumentFiles::Pane,
        .mark = "IndAnexo",
        .fileColumns = attachmentFileColumns(),
        .filesNeedId = true,
        .fileRemoveQuestion = "Retirar el archivo seleccionado de los Adjuntos?",
        .search = "TfrmSalesInvoicesFind",
        .excel = "Facturas",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmSalesInvoicesView::beforeCreate(StringList& AParams)
{
    FOrigenId = AParams.values(QStringLiteral("OrigenId")).trimmed().toUpper();
    const Variant* v = variantOf(FOrigenId);
    FAlcance = v ? QLatin1String(v->scope) : QStringLiteral("FV");
    if (GridColumn* count = tvDatos->columnByField(QStringLiteral("Documento")))
        count->FooterSummary = {SummaryKind::Count, QStringLiteral("#,##0")};
}

void TfrmSalesInvoicesView::afterCreate(StringList&)
{
    FModulo = invoicing::salesRule(FOrigenId, QStringLiteral("RUN")).programCode(*dmData());
    if (SearchDialogBinding* find = searchBinding())
        find->createLines = {QStringLiteral("Alcance=") + FAlcance};
    applyVariant();
    if (pos())
        checkPointOfSale();
    applyRights();
    iniciarBalanza();
}

// ---------------------------------------------------------------- scale

namespace {
QString errorText(const std::exception& e)
{
    if (const auto* app = dynamic_cast<const AppError*>(&e))
        return app->message();
    return QString::fromUtf8(e.what());
}
} // namespace

void TfrmSalesInvoicesView::iniciarBalanza()
{
    if (!FBalanza)
        FBalanza = new ScaleReader(*dmData(), this);
    try {
        FBalanza->VerificarParamsPort();
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("No ha presentado un error al configurar los parámetros de la balanza. Verifique los "
                                   "parámetros de comunicación. ") + errorText(e));
        return;
    }
    try {
        FBalanza->IniciarCommPort();
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("No ha sido posible establecer conexión con la balanza. Verifique los parámetros de "
                                   "comunicación. ") + errorText(e));
    }
}

void TfrmSalesInvoicesView::configurarBalanza()
{
    if (!FBalanza)
        FBalanza = new ScaleReader(*dmData(), this);
    FBalanza->VerificarParamsPort();
    StringList lines;
    lines.addObject(QStringLiteral("Port"), FBalanza->port());
    QPointer<TfrmSalesInvoicesView> self(this);
    // Accepted or not, the scale starts again with what the file holds then.
    const auto finish = [self](QObject*, StringList& AResults) {
        if (!self || !self->FBalanza)
            return;
        if (AResults.indexOf(QStringLiteral("Puerto")) >= 0)
            self->FBalanza->GuardarParamsPort();
        self->iniciarBalanza();
    };
    if (TfrmBase* f = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesPort"), &lines, finish))
        if (f->showModal() != mrOk && self)
            self->iniciarBalanza();
}

void TfrmSalesInvoicesView::applyVariant()
{
    const Variant* v = variantOf(FOrigenId);
    if (!v) {
        setCaption(QStringLiteral("Facturas de Venta"));
        return;
    }
    setCaption(QString::fromUtf8(v->caption));
    const auto relabel = [this](const char* AAction, const char* AText) {
        if (AText)
            if (Action* a = action(QLatin1String(AAction)))
                a->setText(QString::fromUtf8(AText));
    };
    relabel("acCerrar", v->cerrar);
    relabel("acAbrir", v->abrir);
    relabel("acDetalle", v->detalle);
    relabel("acEliminar", v->eliminar);
    relabel("acImprimir", v->imprimir);
    relabel("acFirmarPresentar", v->firmarPresentar);
    relabel("acFirmar", v->firmar);
    relabel("acPresentar", v->presentar);
    relabel("acVerificar", v->verificar);
    relabel("acImportar", v->importar);
    relabel("acImportarFE", v->importar);
    if (v->detalleHint)
        action(QStringLiteral("acDetalle"))->setHint(QString::fromUtf8(v->detalleHint));
    if (v->total)
        tvDatos->columnByField(QStringLiteral("TotalFacMon"))->setCaption(QString::fromUtf8(v->total));
    if (pos())
        tvDatos->setFooterVisible(false);
    if (quotations()) {
        relabel("acImportar", "Importar Cotizaciones");
        const std::pair<const char*, const char*> hints[] = {{"acBuscar", "Buscar Cotizaciones"},
                                                             {"acNuevo", "Nueva Cotización"},
                                                             {"acEditar", "Modificar Cotización"},
                                                             {"acAnular", "Anular la Cotización"}};
        for (const auto& [name, hint] : hints)
            if (Action* a = action(QLatin1String(name)))
                a->setHint(QString::fromUtf8(hint));
        for (const char* name : {"acAdjuntar", "acFormaPago", "acComisiones", "acNumero", "acAnularInv", "acBalanza",
                                 "acNotaEntrega", "acComanda", "acComandas"})
            if (Action* a = action(QLatin1String(name)))
                a->setVisible(false);
    }
}

void TfrmSalesInvoicesView::checkPointOfSale()
{
    TdmBase& session = *dmData();
    const int prefijo = session.sessionInt(QStringLiteral("PrefijoId"));
    const QString pc = SystemInfo::computerName();
    {
        TTCPClientCall call(connection(), QStringLiteral("getMiCajaActiva"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("PCName"), pc);
        call->AddParam(QStringLiteral("PrefijoId"), int64_t(prefijo));
        call->getDataSet(dm()->tbPago, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dm()->tbTercero, nullptr, QStringLiteral("Usuario"), false);
    }
    if (!dm()->tbPago->Active() || dm()->tbPago->IsEmpty())
        throw AppError(QStringLiteral("No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja"));
    TClientDataSet* trabajo = dm()->tbTrabajo;
    trabajo->Close();
    if (prefijo > 0) {
        TTCPClientCall call(connection(), QStringLiteral("getParamsFactTipoPC"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrefijoId"), int64_t(prefijo));
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (prefijo > 0 && trabajo->Active() && !trabajo->IsEmpty())
        return;
    FPuestoPOS = pc;
    trabajo->Close();
    {
        TTCPClientCall call(connection(), QStringLiteral("getParamsFactPC"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("NombrePC"), FPuestoPOS);
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (!trabajo->Active() || trabajo->IsEmpty()) {
        // The station has no settings of its own: the user names the point of sale.
        FPuestoPOS.clear();
        StringList lines;
        lines.add(QStringLiteral("RETURN=SI"));
        FormHelpers::showModalForm(*this, QStringLiteral("INVENTORYSETTINGS.BPL"), QStringLiteral("TfrmInventorySettingsPtov"),
                                   lines, [this](StringList& r) { FPuestoPOS = r.values(QStringLiteral("result")).trimmed(); });
    }
    if (FPuestoPOS.isEmpty())
        throw AppError(QStringLiteral("No se ha especificado el Punto de venta para generar Facturas de Venta"));
}

void TfrmSalesInvoicesView::applyRights()
{
    TdmBase& session = *dmData();
    FAnularAC = session.getPermiso(FModulo, QStringLiteral("ANL"));
    FAnularCE = session.getPermiso(FModulo, QStringLiteral("ANC"));
    FPermisoDesc = session.getPermiso(FModulo, QStringLiteral("DTO"));
    FPermisoPRT = session.getPermiso(FModulo, QStringLiteral("PRT"));
    QList<std::pair<QString, QStringList>> gates{{QStringLiteral("MOD"), {"acNuevo", "acDuplicar", "acImportarFE", "acVendedor"}},
                                                 {QStringLiteral("DNL"), {"acDesAnular"}},
                                                 {QStringLiteral("DEL"), {"acEliminar"}},
                                                 {QStringLiteral("CON"), {"acImportarFE"}},
                                                 {QStringLiteral("NRO"), {"acNumero"}},
                                                 {QStringLiteral("ACV"), {"acComisiones"}}};
    // Quotations close and reopen without these rights.
    if (!quotations()) {
        gates.append({QStringLiteral("CON"), {"acCerrar", "acCerrarRapido"}});
        gates.append({QStringLiteral("DES"), {"acAbrir"}});
    }
    if (pos())
        gates.append({QStringLiteral("FND"), {"acBuscar"}});
    applyOptionGates(*acManager, session, FModulo, gates);
}

void TfrmSalesInvoicesView::loadRows()
{
    tvDatos->columnByField(QStringLiteral("CausaAnul"))
        ->setVisible(FormHelpers::fieldText(dm()->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    const bool electronic = FormHelpers::companyHasModule(dmData(), kEInvoiceModule) && !quotations();
    if (auto* menu = findChild<QMenu*>(QStringLiteral("mnFacturaE")))
        menu->menuAction()->setVisible(electronic);
    tvDatos->columnByField(QStringLiteral("ResponseTxt"))->setVisible(electronic);

    TClientDataSet* docs = list();
    const DocumentList::RowAnchor focused = anchor();
    {
        TTCPClientCall call(connection(), QStringLiteral("getFacturasVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Params"), dm()->tbParams);
        call->AddParam(QStringLiteral("Alcance"), FAlcance);
        call->AddParam(QStringLiteral("OrigenId"), FOrigenId);
        // A reply without the list shows no documents, never those of the search before.
        takeReplyRows(call.client(), docs, dm()->tbFacturasfld);
    }
    if (focused.isSet() && !focused.relocate(*docs))
        docs->First();
}

void TfrmSalesInvoicesView::cellDblClick(GridColumn* AColumn)
{
    const QString field = AColumn ? AColumn->FieldName() : QString();
    if (field == QLatin1String("Presentada")) {
        const QString presentada = text(field);
        const char* message = presentada == QLatin1String("C")   ? "En Notificación al cliente"
                              : presentada == QLatin1String("E") ? "Notificado al Cliente por correo electrónico"
                              : presentada == QLatin1String("N") ? "Fallo en la notificación al Cliente por correo electrónico"
                                                                 : nullptr;
        if (message)
            ShowMessage(QString::fromUtf8(message));
        return;
    }
    if (field == QLatin1String("ResponseTxt")) {
        const QString comments = text(QStringLiteral("CommentsTxt"));
        if (!comments.isEmpty())
            ShowMessage(comments);
        return;
    }
    DocumentListForm::cellDblClick(AColumn);
}

// ---------------------------------------------------------------- finishes

void TfrmSalesInvoicesView::editFinish(StringList& AResults, const DocumentList::RowAnchor& AFrom, const QString& AName)
{
    if (pos()) {
        // Read again once the dialog is gone: a reading that fails is shown, and never
        // keeps open the dialog of a change the server stored already.
        postDeferred([this] { reload(); });
        return;
    }
    applyResult(AResults, AName, AFrom);
}

void TfrmSalesInvoicesView::openEditing(const QString& AClass, StringList ALines, const QString& ALibrary, const QString& AName)
{
    const DocumentList::RowAnchor from = anchor();
    FormHelpers::showModalForm(*this, ALibrary, AClass, ALines,
                               [this, from, AName](StringList& r) { editFinish(r, from, AName); });
}

// ---------------------------------------------------------------- actions

void TfrmSalesInvoicesView::header(int AOperacion)
{
    StringList lines;
    lines.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    lines.add(QStringLiteral("Alcance=") + FAlcance);
    lines.add(QStringLiteral("OrigenId=") + FOrigenId);
    lines.addStrings(keyLines());
    lines.add(QStringLiteral("Estado=") + state());
    if (pos()) {
        openEditing(QStringLiteral("TfrmSalesInvoicesEdit"), lines, FModulo);
        return;
    }
    // A new document opens at once in its window, on the row just appended.
    if (editDocument(QStringLiteral("TfrmSalesInvoicesEdit"), lines, QStringLiteral("Factura"), FModulo) && AOperacion == 0)
        detalle();
}

void TfrmSalesInvoicesView::nuevo()
{
    if (!pos()) {
        header(0);
        return;
    }
    StringList lines;
    lines.add(QStringLiteral("OrigenId=") + FOrigenId);
    lines.add(QStringLiteral("PuestoPOS=") + FPuestoPOS);
    QPointer<TfrmSalesInvoicesView> self(this);
    OpenNewForm(invoicing::salesModule() + invoicing::salesVariantSuffix(QStringLiteral("POS")),
                QStringLiteral("TfrmSalesInvoicesFact"), &lines, [self](QObject*, StringList&) {
                    if (!self)
                        return;
                    self->dm()->tbParams->EmptyDataSet();
                    self->reload();
                });
}

void TfrmSalesInvoicesView::detalle()
{
    StringList lines;
    lines.add(QStringLiteral("OrigenId=") + FOrigenId);
    lines.add(QStringLiteral("PuestoPOS=") + FPuestoPOS);
    lines.addStrings(keyLines());
    QPointer<TfrmSalesInvoicesView> self(this);
    const DocumentList::RowAnchor from = anchor();
    OpenNewForm(FModulo, QStringLiteral("TfrmSalesInvoicesFact"), &lines, [self, from](QObject*, StringList& r) {
        if (self)
            self->editFinish(r, from);
    });
}

std::unique_ptr<SelectionDataset> TfrmSalesInvoicesView::selectedKeys() const
{
    auto docs = std::make_unique<SelectionDataset>(QStringLiteral("Documentos"), kKeyFields);
    docs->fill(*tvDatos, SelectionDataset::Order::Selected);
    return docs;
}

void TfrmSalesInvoicesView::cerrar()
{
    if (quotations()) {
        {
            TTCPClientCall call(connection(), QStringLiteral("LiquidarFacturaVenta"), QStringLiteral("TInventar"));
            addKeyParams(call.client());
            call->ExecuteUpdate();
        }
        singleRow(QStringLiteral("CerrarCotizacion"));
        return;
    }
    if (tvDatos->selectedRecordCount() > 1) {
        std::unique_ptr<SelectionDataset> docs = selectedKeys();
        StringList lines;
        lines.addObject(QStringLiteral("Documentos"), docs.get());
        lines.addObject(QStringLiteral("Documento"), list());
        // The payments take the nature of the list's documents.
        lines.add(QStringLiteral("Alcance=") + FAlcance);
        FormHelpers::showModalForm(*this, salesLibrary(), QStringLiteral("TfrmSalesInvoicesPagm"), lines);
        reload();
        return;
    }
    StringList lines = keyLines();
    lines.add(QStringLiteral("Operacion=1"));
    lines.add(QStringLiteral("OrigenId=") + FOrigenId);
    openEditing(QStringLiteral("TfrmSalesInvoicesPago"), lines, salesLibrary());
}

void TfrmSalesInvoicesView::cerrarRapido()
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys();
    TClientDataSet* reply = dm()->tbTrabajo;
    QString error;
    {
        TTCPClientCall call(connection(), QStringLiteral("LiquidarYCerrarFacturasVenta"), QStringLiteral("TInventar"));
        addKeyParams(call.client());
        call->AddParam(QStringLiteral("Documentos"), docs.get());
        // Only the closed documents of this reply go into the list.
        takeReplyTable(call.client(), reply);
        error = call->getValueStr(QStringLiteral("Error"), false);
    }
    tvDatos->setUpdatesEnabled(false);
    upsertRowsByKey(reply, list(), spec().key);
    tvDatos->setUpdatesEnabled(true);
    changed();
    if (!error.isEmpty())
        ShowMessage(error);
}

void TfrmSalesInvoicesView::abrir()
{
    singleRow(quotations() ? QStringLiteral("AbrirCotizacion") : QStringLiteral("AbrirFacturaVenta"));
}

void TfrmSalesInvoicesView::singleRow(const QString& AMethod)
{
    if (AMethod == QLatin1String("DesAnularVenta")) {
        const QString key = DocKey::ofRow(*list()).text();
        if (!ask(QStringLiteral("El documento ") + key + QStringLiteral(" será \"Revivido\". Confirma reversar la anulación del documento ") +
                 key + QStringLiteral("?")))
            return;
    }
    rowCall(QStringLiteral("TInventar"), AMethod, {}, *dm()->tbTrabajo);
}

bool TfrmSalesInvoicesView::ask(const QString& AQuestion) const
{
    return MessageDlg(AQuestion, mtWarning, mbYesNo, mbNo) == mrYes;
}

void TfrmSalesInvoicesView::eliminar()
{
    const DocKey key = DocKey::ofRow(*list());
    if (!ask(QStringLiteral("La factura de venta ") + key.text() + QStringLiteral(" será ELIMINADA definitivamente. ") +
             QStringLiteral("Confirma Eliminar la Factura de venta ") + key.text() + QStringLiteral("?")))
        return;
    const DocumentList::RowAnchor from = anchor();
    {
        TTCPClientCall call(connection(), QStringLiteral("EliminarDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), QString::number(key.documento));
        call->ExecuteUpdate();
    }
    if (from.relocate(*list()))
        list()->Delete();
    changed();
}

void TfrmSalesInvoicesView::duplicar()
{
    TClientDataSet* reply = dm()->tbTrabajo;
    {
        TTCPClientCall call(connection(), QStringLiteral("DuplicarFacturaVenta"), QStringLiteral("TInventar"));
        addKeyParams(call.client());
        // A reply without the copy appends nothing, never a row of an earlier call.
        takeReplyTable(call.client(), reply);
    }
    appendRows(reply);
}

void TfrmSalesInvoicesView::vendedor()
{
    // The seller's dialog names the document it changes.
    const QString key = DocKey::ofRow(*list()).text();
    const DocumentList::RowAnchor from = anchor();
    StringList lines = keyLines();
    QPointer<TfrmSalesInvoicesView> self(this);
    TfrmBase* f = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesEVen"), &lines,
                                [self, from](QObject*, StringList& r) {
                                    if (self)
                                        self->editFinish(r, from);
                                });
    if (!f)
        return;
    f->setCaption(f->Caption() + QLatin1Char(' ') + key);
    f->showModal();
}

void TfrmSalesInvoicesView::descuento()
{
    if (!FPermisoDesc && !salesdlg::authorize(*this, salesdlg::kDescuentos))
        return;
    openEditing(QStringLiteral("TfrmSalesInvoicesDPrc"), keyLines(), salesLibrary());
}

void TfrmSalesInvoicesView::comisiones()
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys();
    TTCPClientCall call(connection(), QStringLiteral("ActualizarTotalComisiones"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("Documentos"), docs.get());
    call->getDataSet(dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TfrmSalesInvoicesView::adjuntar()
{
    const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                      QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    const DocKey key = DocKey::ofRow(*list());
    const DocumentList::RowAnchor from = anchor();
    TClientDataSet* reply = dm()->tbTrabajo;
    {
        TTCPClientCall call(connection(), QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
        const auto attached = ServerFiles::attachFile(call.client(), file);
        takeReplyTable(call.client(), reply);
    }
    TField* anexos = reply->Active() && !reply->IsEmpty() ? reply->FindField(QStringLiteral("AnexosId")) : nullptr;
    TClientDataSet* rows = list();
    if (anexos && rows->FindField(QStringLiteral("AnexosId")) && from.relocate(*rows)) {
        rows->Edit();
        copyFieldValue(anexos, rows->FieldByName(QStringLiteral("AnexosId")));
        rows->Post();
    }
    changed();
}

void TfrmSalesInvoicesView::imprimir(int AFormato)
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys();
    StringList lines;
    lines.add(QStringLiteral("Alcance=") + FAlcance);
    lines.add(QStringLiteral("Formato=%1").arg(AFormato));
    lines.addObject(QStringLiteral("Documentos"), docs.get());
    lines.addObject(QStringLiteral("Documento"), list());
    FormHelpers::showModalForm(*this, salesLibrary(), QStringLiteral("TfrmSalesInvoicesIFcs"), lines, [this](StringList& r) {
        if (TClientDataSet* mailed = getClientDataSet(r, QStringLiteral("Facturas")); mailed && mailed->Active()) {
            upsertRowsByKey(mailed, list(), spec().key);
            changed();
        }
    });
}

void TfrmSalesInvoicesView::imprimirUno(const QString& AAlcance)
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys();
    StringList lines;
    lines.add(QStringLiteral("Alcance=") + AAlcance);
    lines.addObject(QStringLiteral("Documentos"), docs.get());
    lines.addObject(QStringLiteral("Documento"), list());
    FormHelpers::showModalForm(*this, salesLibrary(), QStringLiteral("TfrmSalesInvoicesIFcs"), lines);
}

void TfrmSalesInvoicesView::importarFE()
{
    StringList lines;
    lines.add(QStringLiteral("Alcance=") + FAlcance);
    FormHelpers::showModalForm(*this, salesLibrary(), QStringLiteral("TfrmSalesInvoicesImpD"), lines, [this](StringList& r) {
        appendRows(getClientDataSet(r, QStringLiteral("Facturas")));
    });
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesView);
