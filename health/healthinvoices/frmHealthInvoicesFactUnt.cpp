#include "health/healthinvoices/frmHealthInvoicesFactUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "health/healthinvoices/CoPaymentSplit.h"
#include "health/healthinvoices/HealthInvoicesRights.h"
#include "health/healthinvoices/HealthInvoicesRows.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "sales/common/DocumentRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;
using healthinvoicing::in;
using healthinvoicing::put;
using healthinvoicing::valueOf;

namespace {

struct ColumnRow {
    const char* field;
    const char* caption;
};

// The lines and sub-lines grids, in the order shown.
constexpr ColumnRow kLineColumns[] = {
    {"ItemId", "Item"},           {"FechaNov", "Fecha Nov"},        {"CodigoProd", "Servicio"},
    {"CodigoTar", "Tarifa"},      {"LoteNro", "Número Lote"},       {"Descripcion", "Descripción"},
    {"Programa", "Programa"},     {"Cantidad", "Cantidad"},         {"UnidadVta", "Unidad"},
    {"PrecioVta", "Valor Unidad"}, {"ValorTOT", "Valor Total"},     {"ValorUSR", "Valor CoPago"},
    {"NombreProd", "Nombre del Producto"}, {"AutorizaNro", "Autorización"},
};

// The invoices a multi-user invoice groups.
constexpr ColumnRow kInvoiceColumns[] = {
    {"TipoDocId", "T.F."},          {"Documento", "Factura"},        {"FechaDoc", "Fecha"},
    {"FechaNov", "Fecha Servicio"}, {"IngresoId", "Ingreso"},        {"NumeroNit", "Historia"},
    {"NombreBen", "Nombre"},        {"ValorTOT", "Sub Total"},       {"ValorEPS", "Aseguradora"},
    {"ValorUSR", "Valor Usuario"},  {"ValorMOD", "Cuota Moderadora"}, {"MonedaId", "Moneda"},
    {"CodigoProd", "CUPS"},         {"NombreProd", "Nombre"},        {"CodigoSvr", "CodigoSvr"},
    {"AutorizaNro", "Autorización"},
};

// What each kind calls the document and its steps.
struct KindTexts {
    const char* kind;
    const char* prefix;
    const char* label;
    const char* close;
    const char* reopen;
    const char* print;
    const char* total;
};
constexpr KindTexts kKinds[] = {
    {"D", "Nota Crédito # ", "Nota Crédito No. :", "Cerrar Nota Crédito", "Abrir Nota Crédito", "Imprimi Nota Crédito",
     "Total Nota :"},
    {"N", "Nota Débito # ", "Nota Débito No. :", "Cerrar Nota Débito", "Abrir Nota Débito", "Imprimi Nota Débito",
     "Total Nota :"},
    {"T", "Cotización # ", "Cotización No. :", "Cerrar Cotización", "Abrir Cotización", "Imprimi Cotización",
     "Total Cotización :"},
};

// The emergency observation codes that take the emergency service record.
constexpr const char* kObservationCodes[] = {"S20000", "S11104", "5DSB01", "S20100", "S20101", "S20200",
                                             "10B004", "S11204", "S11304", "10M004", "5DSM01", "5DSA01"};

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

GridView* grid(QWidget* parent, const char* name, TDataSource* source, const ColumnRow* columns, size_t count)
{
    auto* view = new GridView(parent, QString::fromLatin1(name));
    for (size_t i = 0; i < count; ++i) {
        const QString field = QString::fromLatin1(columns[i].field);
        view->addColumn(QString::fromLatin1(name) + field, field, QString::fromUtf8(columns[i].caption));
    }
    view->setDataSource(source);
    return view;
}

// Bound controls quiet and the surgical-act filter off while a dataset changes in bulk.
class BulkChange {
public:
    BulkChange(TfrmHealthInvoicesFact& form, std::initializer_list<TClientDataSet*> sets) : m_form(form)
    {
        for (TClientDataSet* ds : sets) {
            ds->DisableControls();
            m_sets.push_back({ds, ds->Active() ? ds->RecNo() : 0});
        }
        m_form.dmLocal->tbDetalle->AfterScroll = nullptr;
    }
    ~BulkChange()
    {
        for (const auto& [ds, recNo] : m_sets) {
            if (recNo > 0 && ds->Active() && recNo <= ds->RecordCount())
                ds->SetRecNo(recNo);
            ds->EnableControls();
        }
        TfrmHealthInvoicesFact* form = &m_form;
        form->dmLocal->tbDetalle->AfterScroll = [form](TClientDataSet& ds) { form->tbDetalleAfterScroll(ds); };
        form->tbDetalleAfterScroll(*form->dmLocal->tbDetalle);
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    TfrmHealthInvoicesFact& m_form;
    std::vector<std::pair<TClientDataSet*, int>> m_sets;
};

} // namespace

TfrmHealthInvoicesFact::TfrmHealthInvoicesFact(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmHealthInvoicesFact"));
    setCaption(QStringLiteral("Factura de Venta"));
    setKeyPreview(true);
    resize(1000, 640);

    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsDetalleQx = new TDataSource(QStringLiteral("dsDetalleQx"), this);
    dsFacturasM = new TDataSource(QStringLiteral("dsFacturasM"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* top = new QWidget(this);
    buildHeader(top);
    layout->addWidget(top);
    buildPages();
    buildActions();
    auto* bars = new QHBoxLayout;
    bars->addWidget(tbMenu);
    bars->addWidget(tbProducto);
    bars->addStretch(1);
    layout->addLayout(bars);
    layout->addWidget(pcDetalle, 1);
    auto* bottom = new QWidget(this);
    buildTotals(bottom);
    layout->addWidget(bottom);
}

TfrmHealthInvoicesFact::~TfrmHealthInvoicesFact()
{
    if (dmLocal)
        dmLocal->tbDetalle->AfterScroll = nullptr;
    for (GridView* g : {tvDetalle, tvDetalleQx, tvFacturas})
        if (g)
            g->setDataSource(nullptr);
    for (TDataSource* s : {dsFactura, dsDetalle, dsDetalleQx, dsFacturasM})
        s->SetDataSet(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmHealthInvoicesFact::buildHeader(QWidget* top)
{
    auto* g = new QGridLayout(top);
    g->setContentsMargins(4, 4, 4, 4);
    g->addWidget(label(QStringLiteral("Tercero :"), top), 0, 0);
    lbTercero = label(QString(), top, "lbTercero");
    g->addWidget(lbTercero, 0, 1);
    g->addWidget(label(QStringLiteral("Entidad :"), top), 1, 0);
    lbEntidad = label(QString(), top, "lbEntidad");
    g->addWidget(lbEntidad, 1, 1);
    g->addWidget(label(QStringLiteral("Contrato :"), top), 2, 0);
    lbContrato = label(QString(), top, "lbContrato");
    g->addWidget(lbContrato, 2, 1);
    lbSoporteCap = label(QStringLiteral("Soporte :"), top, "lbSoporteCap");
    lbSoporte = label(QString(), top, "lbSoporte");
    g->addWidget(lbSoporteCap, 3, 0);
    g->addWidget(lbSoporte, 3, 1);
    lbSoporteCap->hide();
    lbSoporte->hide();
    g->setColumnStretch(1, 1);

    lbDocumento = label(QStringLiteral("Factura No :"), top, "lbDocumento");
    g->addWidget(lbDocumento, 0, 2);
    lbFactura = label(QString(), top, "lbFactura");
    g->addWidget(lbFactura, 0, 3);
    g->addWidget(label(QStringLiteral("Fecha :"), top), 1, 2);
    lbFecha = label(QString(), top, "lbFecha");
    g->addWidget(lbFecha, 1, 3);
    lbEstado = label(QString(), top, "lbEstado");
    QFont bold = lbEstado->font();
    bold.setBold(true);
    lbEstado->setFont(bold);
    g->addWidget(lbEstado, 2, 3);
}

void TfrmHealthInvoicesFact::buildPages()
{
    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    tsFacturas = pcDetalle->addSheet(QStringLiteral("tsFacturas"), QStringLiteral(" Facturas "));
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral(" Productos / Servicios "));
    tsActoQx = pcDetalle->addSheet(QStringLiteral("tsActoQx"), QString::fromUtf8(" Acto Quirúrjico "));

    auto* facturas = new QVBoxLayout(tsFacturas);
    facturas->setContentsMargins(0, 0, 0, 0);
    tvFacturas = grid(tsFacturas, "tvFacturas", dsFacturasM, kInvoiceColumns, std::size(kInvoiceColumns));
    tvFacturas->columnByField(QStringLiteral("CodigoSvr"))->setVisible(false);
    tbFacturas = new ToolBar(tsFacturas, QStringLiteral("tbFacturas"));
    tbFacturas->setWindowTitle(QStringLiteral("Facturas"));
    facturas->addWidget(tbFacturas);
    facturas->addWidget(tvFacturas, 1);

    auto* lineas = new QVBoxLayout(tsDetalle);
    lineas->setContentsMargins(0, 0, 0, 0);
    tvDetalle = grid(tsDetalle, "tvDetalle", dsDetalle, kLineColumns, std::size(kLineColumns));
    lineas->addWidget(tvDetalle, 1);

    auto* acto = new QVBoxLayout(tsActoQx);
    acto->setContentsMargins(0, 0, 0, 0);
    lbActoQx = label(QString(), tsActoQx, "lbActoQx");
    QFont bold = lbActoQx->font();
    bold.setBold(true);
    lbActoQx->setFont(bold);
    tbActoQx = new ToolBar(tsActoQx, QStringLiteral("tbActoQx"));
    tbActoQx->setWindowTitle(QString::fromUtf8("Acto Qurúrjico"));
    acto->addWidget(lbActoQx);
    acto->addWidget(tbActoQx);
    tvDetalleQx = grid(tsActoQx, "tvDetalleQx", dsDetalleQx, kLineColumns, std::size(kLineColumns));
    acto->addWidget(tvDetalleQx, 1);
    tsActoQx->setTabVisible(false);

    for (GridView* g : {tvDetalle, tvDetalleQx}) {
        g->columnByField(QStringLiteral("PrecioVta"))->DisplayFormat = QStringLiteral("#,0.00");
        g->columnByField(QStringLiteral("ValorTOT"))->DisplayFormat = QStringLiteral("#,0.00");
        g->columnByField(QStringLiteral("ValorUSR"))->DisplayFormat = QStringLiteral("#,0.00");
        g->columnByField(QStringLiteral("ValorTOT"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,0.00")};
        g->columnByField(QStringLiteral("ItemId"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
        g->setFooterVisible(true);
    }
}

void TfrmHealthInvoicesFact::buildTotals(QWidget* bottom)
{
    auto* g = new QGridLayout(bottom);
    g->setContentsMargins(4, 0, 4, 4);
    const auto total = [&](int r, int c, QLabel* caption, const char* field) {
        g->addWidget(caption, r, c);
        auto* value = new Label(QString(), bottom, QStringLiteral("db") + QLatin1String(field));
        value->setDataBinding(dsFactura, QString::fromLatin1(field));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(value, r, c + 1);
        return value;
    };
    lbTotalCap = label(QStringLiteral("Total Facturado :"), bottom, "lbTotalCap");
    total(0, 0, lbTotalCap, "ValorTOT");
    total(1, 0, label(QStringLiteral("Total Asegurado :"), bottom), "ValorEPS");
    g->addWidget(label(QStringLiteral("CoPago / Cuota :"), bottom), 2, 0);
    lbCoPago = label(QString(), bottom, "lbCoPago");
    lbCoPago->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(lbCoPago, 2, 1);
    total(0, 2, label(QStringLiteral("Cargo a la IPS :"), bottom), "ValorIPS");
    total(1, 2, label(QStringLiteral("Subsidio Oferta :"), bottom), "ValorOFR");
    Label* usr = total(2, 2, label(QStringLiteral("Total a Pagar :"), bottom), "ValorUSR");
    QFont bold = usr->font();
    bold.setBold(true);
    usr->setFont(bold);
}

void TfrmHealthInvoicesFact::buildActions()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    struct Row {
        Action* TfrmHealthInvoicesFact::*member;
        const char* name;
        const char* caption;
        const char* image;
        int tag;
        GridView* TfrmHealthInvoicesFact::*owner;   // the grid whose keys the action takes; else the form
    };
    static const Row kActions[] = {
        {&TfrmHealthInvoicesFact::acNuevo, "acNuevo", "Nuevo", "new", 0, &TfrmHealthInvoicesFact::tvDetalle},
        {&TfrmHealthInvoicesFact::acEditar, "acEditar", "Editar", "edit", 1, &TfrmHealthInvoicesFact::tvDetalle},
        {&TfrmHealthInvoicesFact::acEliminar, "acEliminar", "Eliminar", "delete", 2, &TfrmHealthInvoicesFact::tvDetalle},
        {&TfrmHealthInvoicesFact::acImportarFac, "acImportarFac", "Importar desde Factura", "", 0, nullptr},
        {&TfrmHealthInvoicesFact::acPlanManejo, "acPlanManejo", "Desde Planes de Manejo", "", 0, nullptr},
        {&TfrmHealthInvoicesFact::acExcel, "acExcel", "Copiar a Excel", "excel", 0, nullptr},
        {&TfrmHealthInvoicesFact::acRIPS, "acRIPS", "Especificar Diagnóstico", "", 0, nullptr},
        {&TfrmHealthInvoicesFact::acNoCobrar, "acNoCobrar", "No Cobrar Servicio", "detail", 0, nullptr},
        {&TfrmHealthInvoicesFact::acAutorizacion, "acAutorizacion", "Especificar Autorización", "", 0, nullptr},
        {&TfrmHealthInvoicesFact::acRetencion, "acRetencion", "Retención", "value", 0, nullptr},
        {&TfrmHealthInvoicesFact::acImprimir, "acImprimir", "Imprimir Factura", "print", 0, nullptr},
        {&TfrmHealthInvoicesFact::acNuevoQx, "acNuevoQx", "Nuevo Procedimiento", "new", 0,
         &TfrmHealthInvoicesFact::tvDetalleQx},
        {&TfrmHealthInvoicesFact::acEditarQx, "acEditarQx", "Editar", "edit", 1, &TfrmHealthInvoicesFact::tvDetalleQx},
        {&TfrmHealthInvoicesFact::acEliminarQx, "acEliminarQx", "Eliminar", "delete", 2,
         &TfrmHealthInvoicesFact::tvDetalleQx},
        {&TfrmHealthInvoicesFact::acLiqudarQx, "acLiqudarQx", "Liquidación Qx", "value", 0, nullptr},
        {&TfrmHealthInvoicesFact::acAgregarFac, "acAgregarFac", "Agregar Facturas", "new", 0, nullptr},
        {&TfrmHealthInvoicesFact::acRetirarFAc, "acRetirarFAc", "Retirar Facturas", "delete", 0, nullptr},
        {&TfrmHealthInvoicesFact::acAsentar, "acAsentar", "Cerrar Factura", "book", 0, nullptr},
        {&TfrmHealthInvoicesFact::acDesAsentar, "acDesAsentar", "Abrir Factura", "unbook", 0, nullptr},
        {&TfrmHealthInvoicesFact::acCerrarCot, "acCerrarCot", "Cerrar Cotización", "book", 0, nullptr},
        {&TfrmHealthInvoicesFact::acAbrirCot, "acAbrirCot", "Abrir Cotización", "unbook", 0, nullptr},
        {&TfrmHealthInvoicesFact::acTeclaF9, "acTeclaF9", "F9", "", 0, nullptr},
    };
    for (const Row& r : kActions) {
        QWidget* owner = r.owner ? static_cast<QWidget*>(this->*r.owner) : static_cast<QWidget*>(this);
        Action* a = new Action(QString::fromLatin1(r.name), QString::fromUtf8(r.caption), owner);
        acManager->add(a);
        a->setTag(r.tag);
        if (*r.image)
            a->setProperty("imageName", QString::fromLatin1(r.image));
        this->*r.member = a;
    }
    // Insert, Enter and Delete act on the grid that has the focus: each grid owns its set.
    for (Action* a : {acNuevo, acNuevoQx})
        a->setShortcut(QKeySequence(Qt::Key_Insert));
    for (Action* a : {acEditar, acEditarQx})
        a->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    for (Action* a : {acEliminar, acEliminarQx})
        a->setShortcut(QKeySequence(Qt::Key_Delete));
    acNoCobrar->setShortcut(QKeySequence(Qt::Key_F8));
    acAutorizacion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // F9 belongs to two actions: the diagnosis when it can run, else the withholdings.
    acTeclaF9->setShortcut(QKeySequence(Qt::Key_F9));
    acRIPS->setHint(QStringLiteral("F9"));
    acRetencion->setHint(QStringLiteral("F9"));
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));

    const auto run = [this](void (TfrmHealthInvoicesFact::*fn)()) {
        return [this, fn](Action&) { (this->*fn)(); };
    };
    const auto line = [this](bool sub) {
        return [this, sub](Action& a) { abrirLinea(a.Tag(), sub); };
    };
    acNuevo->setExecuteHandler(line(false));
    acEditar->setExecuteHandler(line(false));
    acEliminar->setExecuteHandler(line(false));
    acNuevoQx->setExecuteHandler(line(true));
    acEditarQx->setExecuteHandler(line(true));
    acEliminarQx->setExecuteHandler(line(true));
    acAsentar->setExecuteHandler(run(&TfrmHealthInvoicesFact::cerrarFactura));
    acDesAsentar->setExecuteHandler(run(&TfrmHealthInvoicesFact::abrirFactura));
    acCerrarCot->setExecuteHandler(run(&TfrmHealthInvoicesFact::cerrarCotizacion));
    acAbrirCot->setExecuteHandler(run(&TfrmHealthInvoicesFact::abrirCotizacion));
    acNoCobrar->setExecuteHandler(run(&TfrmHealthInvoicesFact::noCobrar));
    acRetirarFAc->setExecuteHandler(run(&TfrmHealthInvoicesFact::retirarFacturas));
    acRIPS->setExecuteHandler(run(&TfrmHealthInvoicesFact::especificarDiagnostico));
    acPlanManejo->setExecuteHandler(run(&TfrmHealthInvoicesFact::planManejo));
    acExcel->setExecuteHandler(run(&TfrmHealthInvoicesFact::excel));
    acTeclaF9->setExecuteHandler([this](Action&) {
        if (!acRIPS->execute())
            acRetencion->execute();
    });
    acLiqudarQx->setExecuteHandler([this](Action&) {
        StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento),
                     QStringLiteral("ItemId=%1").arg(fieldInt(dmLocal->tbDetalleQx, QStringLiteral("ItemId"))),
                     QStringLiteral("Estado=") + estado()};
        abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesLqQx", p, &TfrmHealthInvoicesFact::DetalleEditFinish);
    });
    acImportarFac->setExecuteHandler([this](Action&) {
        TClientDataSet* h = dmLocal->tbFactura;
        StringList p{QStringLiteral("TipoDocId=") + headerText("TipoDocId"),
                     QStringLiteral("Documento=%1").arg(fieldLargeInt(h, QStringLiteral("Documento"))),
                     QStringLiteral("TipoDocAn=") + headerText("TipoDocAn"),
                     QStringLiteral("DocumentoAn=%1").arg(fieldLargeInt(h, QStringLiteral("DocumentoAn")))};
        abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesDVen", p, &TfrmHealthInvoicesFact::DocumentoCargueFinish);
    });
    acAutorizacion->setExecuteHandler([this](Action&) {
        StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento),
                     QStringLiteral("ItemId=%1").arg(fieldInt(dmLocal->tbDetalle, QStringLiteral("ItemId"))),
                     QStringLiteral("Operacion=1")};
        abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesAutD", p, &TfrmHealthInvoicesFact::AutorizacionEditFinish);
    });
    acAgregarFac->setExecuteHandler([this](Action&) {
        StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
        abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesAFac", p, &TfrmHealthInvoicesFact::FacturasEditFinish);
    });
    acRetencion->setExecuteHandler([this](Action&) {
        StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
        abrir(QStringLiteral("SALESINVOICES.BPL"), "TfrmSalesInvoicesRetn", p, &TfrmHealthInvoicesFact::FacturaEditFinish);
    });
    acImprimir->setExecuteHandler([this](Action&) {
        StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
        abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesIFac", p, nullptr);
    });
    setRules();

    // The bars and their menus.
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    tbProducto = new ToolBar(this, QStringLiteral("tbProducto"));
    tbProducto->setWindowTitle(QStringLiteral("Producto"));
    const auto menuButton = [this](ToolBar* bar, const char* name, const char* text, const char* image,
                                   std::initializer_list<QAction*> entries) {
        auto* menu = new QMenu(QString::fromUtf8(text), this);
        menu->setObjectName(QStringLiteral("mn") + QLatin1String(name));
        for (QAction* e : entries)
            menu->addAction(e);
        QAction* button = menu->menuAction();
        button->setObjectName(QStringLiteral("bt") + QLatin1String(name));
        button->setProperty("imageName", QString::fromLatin1(image));
        bar->addAction(button);
        if (auto* bt = qobject_cast<QToolButton*>(bar->widgetForAction(button)))
            bt->setPopupMode(QToolButton::InstantPopup);
        return button;
    };
    tbProducto->addAction(acNuevo);
    tbProducto->addAction(acEditar);
    tbProducto->addAction(acEliminar);
    tbProducto->addSeparator();
    menuButton(tbProducto, "Importar", "Importar", "book", {acImportarFac, acPlanManejo});
    menuButton(tbProducto, "Herramientas", "Herramientas", "tools", {acExcel, acRIPS, acNoCobrar, acAutorizacion});
    tbActoQx->addAction(acNuevoQx);
    tbActoQx->addAction(acEditarQx);
    tbActoQx->addAction(acEliminarQx);
    tbActoQx->addSeparator();
    tbActoQx->addAction(acLiqudarQx);
    tbFacturas->addAction(acAgregarFac);
    tbFacturas->addAction(acRetirarFAc);

    tvDetalle->OnDblClick = [this] { acEditar->execute(); };
    tvDetalleQx->OnDblClick = [this] { acEditarQx->execute(); };
    tvFacturas->OnDblClick = [this] { acEditar->execute(); };
}

// The toggle's pair depends on the kind the window was opened for.
void TfrmHealthInvoicesFact::makeToggle()
{
    const bool quotation = FTipoFactura == QLatin1String("T");
    if (quotation) {
        // The quotation's steps with the close / reopen keys and images of the invoice's.
        acCerrarCot->setShortcut(acAsentar->shortcut());
        acAbrirCot->setShortcut(acDesAsentar->shortcut());
        acAsentar->setShortcut(QKeySequence());
        acDesAsentar->setShortcut(QKeySequence());
    }
    acContabilizar = new StateToggleAction(
        QStringLiteral("acContabilizar"), quotation ? acCerrarCot : acAsentar, quotation ? acAbrirCot : acDesAsentar,
        [this, quotation] { return estado() == (quotation ? QLatin1String("CT") : QLatin1String("CE")); }, this);
    acManager->add(acContabilizar);
    tbMenu->addAction(acContabilizar);
    tbMenu->addSeparator();
    tbMenu->addAction(acRetencion);
    tbMenu->addAction(acImprimir);
    AddMenu(tbMenu);
}

void TfrmHealthInvoicesFact::setRules()
{
    const auto rule = [](Action* a, std::function<bool()> on) {
        a->setUpdateHandler([on = std::move(on)](Action& x) { x.setEnabled(x.hasExecuteHandler() && on()); });
    };
    const auto open = [this] { return estado() == QLatin1String("AC"); };
    const auto line = [this] { return hasLine(); };
    const auto sub = [this] { return hasSubLine(); };
    rule(acNuevo, open);
    rule(acEditar, line);
    rule(acEliminar, [=] { return line() && open(); });
    rule(acNuevoQx, [] { return true; });
    rule(acEditarQx, sub);
    rule(acLiqudarQx, sub);
    rule(acEliminarQx, [=] { return sub() && open(); });
    // Not charging a line changes what is invoiced: it follows "Nuevo"'s right too, as the
    // account statement's does.
    rule(acNoCobrar, [=, this] {
        return allowed(acNuevo) && line()
               && fieldText(dmLocal->tbDetalle, QStringLiteral("TipoRegId")) != QLatin1String("Q") && open();
    });
    rule(acRIPS, [=, this] { return line() && allowed(acNuevo); });
    rule(acAutorizacion, line);
    // Imported lines are lines added: both imports follow "Nuevo"'s right.
    rule(acPlanManejo, [=, this] { return allowed(acNuevo) && open(); });
    rule(acImportarFac,
         [=, this] { return allowed(acNuevo) && headerText("Alcance") == QLatin1String("DV") && open(); });
    rule(acRetencion, [=, this] { return FNivelRet == 2 && open(); });
    rule(acImprimir, [this] { return estado() == QLatin1String("CE"); });
    rule(acAgregarFac, [=, this] { return allowed(acNuevo) && open(); });
    rule(acRetirarFAc, [=, this] { return hasInvoice() && allowed(acEliminar) && open(); });
    rule(acExcel, [] { return true; });
    rule(acTeclaF9, [] { return true; });
    const auto cerrar = [=, this] { return (line() || hasInvoice()) && open(); };
    const auto abrir = [=, this] {
        const QString state = estado();
        return line() && (state == QLatin1String("CE")
                          || (headerText("Alcance") == QLatin1String("PF") && state == QLatin1String("CT")));
    };
    rule(acAsentar, cerrar);
    rule(acDesAsentar, abrir);
    // The quotation's steps follow the invoice's rules and rights.
    rule(acCerrarCot, [=, this] { return allowed(acAsentar) && cerrar(); });
    rule(acAbrirCot, [=, this] { return allowed(acDesAsentar) && abrir(); });
}

// ---------------------------------------------------------------- opening

void TfrmHealthInvoicesFact::setIniParams()
{
    for (GridView* g : {tvDetalle, tvDetalleQx, tvFacturas})
        setGridParams(g);
    QList<QAction*> actions;
    for (const auto& a : acManager->actions())
        actions << a;
    FormHelpers::setActionImages(dmData(), actions);
    setFocusCtl(tvDetalle);
}

void TfrmHealthInvoicesFact::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Factura de Venta."));
    dmLocal = new TdmHealthInvoices(this);
    dmLocal->setConexion(*dm);
    const auto number = [&](const char* name) {
        bool ok = false;
        const qint64 v = AParams.values(QString::fromLatin1(name)).trimmed().toLongLong(&ok);
        return ok ? v : 0;
    };
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId"));
    FDocumento = number("Documento");
    FPadreId = int(number("PadreId"));
    FItemId = int(number("ItemId"));
    FTipoFactura = AParams.values(QStringLiteral("TipoFactura"));
    makeToggle();
    VerificarPermisos();
    cargarFactura();
}

void TfrmHealthInvoicesFact::doUpdateForm(StringList&)
{
    if (dmLocal)
        cargarFactura();
}

void TfrmHealthInvoicesFact::VerificarPermisos()
{
    // Without "MOD" no line is added (nor the diagnosis, the invoices or the imported
    // lines, whose rules follow "Nuevo") and none is left uncharged; "ETM" deletes lines and
    // sub-lines; "CON" closes, "DES" reopens.
    const auto gate = [this](const char* option, QStringList actions) {
        return PermissionGate{.rule = healthinvoicing::healthRule(FTipoFactura, QString::fromLatin1(option)),
                              .withheld = ActionSet(0, std::move(actions))};
    };
    const SpecList<PermissionGate> gates = {
        gate("MOD", {QStringLiteral("acNuevo")}),
        gate("ETM", {QStringLiteral("acEliminar"), QStringLiteral("acEliminarQx")}),
        gate("CON", {QStringLiteral("acAsentar")}),
        gate("DES", {QStringLiteral("acDesAsentar")}),
    };
    applyGates(*acManager, gates, *dmData());
}

void TfrmHealthInvoicesFact::cargarFactura()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    {
        BulkChange bulk(*this, {lines, subs});
        if (lines->Active())
            lines->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVentaDetHsp"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            // A reload shows the lines and included invoices it brings, none of the load before.
            takeReplyRows(call.client(), lines, dmLocal->tbDetalleFld, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbFactura, dmLocal->tbBeneficiaFld, QStringLiteral("Factura"), false);
            takeReplyRows(call.client(), dmLocal->tbFacturasM, nullptr, QStringLiteral("FacturasM"), false);
        }
        ConfigurarVistaDetalle();
        repartirDetalle();
    }
    // The line asked for; a sub-line's number leaves the cursor on the first line.
    if (lines->Active()) {
        lines->First();
        if (FItemId > 0 && lines->FindField(QStringLiteral("ItemId")))
            lines->Locate(QStringLiteral("ItemId"), FItemId);
    }
    tbDetalleAfterScroll(*lines);
    dsFactura->SetDataSet(dmLocal->tbFactura);
    dsDetalle->SetDataSet(lines);
    dsDetalleQx->SetDataSet(subs);
    dsFacturasM->SetDataSet(dmLocal->tbFacturasM);
    MostrarDatosFactura();
}

// Sub-lines of surgical acts leave the lines for their own dataset.
void TfrmHealthInvoicesFact::repartirDetalle()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    if (!lines->Active())
        return;
    if (lines->FindField(QStringLiteral("ItemId")))
        lines->SetIndexFieldNames(QStringLiteral("ItemId"));
    CreateFromDataSet(lines, subs);
    if (!lines->FindField(QStringLiteral("PadreId")))
        return;
    lines->First();
    while (!lines->Eof()) {
        if (fieldInt(lines, QStringLiteral("PadreId")) >= 1) {
            AppendRecordCDS(lines, subs);
            lines->Delete();
        } else {
            lines->Next();
        }
    }
    subs->SetIndexFieldNames(QStringLiteral("PadreId;ItemId"));
}

void TfrmHealthInvoicesFact::tbDetalleAfterScroll(TClientDataSet& ADataSet)
{
    const bool act = ADataSet.Active() && !ADataSet.IsEmpty() && fieldText(&ADataSet, QStringLiteral("TipoRegId")) == QLatin1String("Q");
    tsActoQx->setTabVisible(act);
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    if (!act || !subs->Active() || !subs->FindField(QStringLiteral("PadreId")))
        return;
    lbActoQx->setText(fieldText(&ADataSet, QStringLiteral("CodigoProd")) + QStringLiteral(" - ")
                      + fieldText(&ADataSet, QStringLiteral("NombreProd")));
    const int item = fieldInt(&ADataSet, QStringLiteral("ItemId"));
    subs->SetRange({item}, {item});
    subs->First();
}

void TfrmHealthInvoicesFact::ConfigurarVistaDetalle()
{
    const QString kind = headerText("TipoFactura");
    const bool grouped = in(kind, {"C", "M", "D"});
    tvDetalle->columnByField(QStringLiteral("CodigoTar"))->setVisible(!grouped);
    tvDetalle->columnByField(QStringLiteral("Descripcion"))->setVisible(!grouped);
    tvDetalle->columnByField(QStringLiteral("Programa"))->setVisible(!grouped);
    tvDetalle->columnByField(QStringLiteral("ValorUSR"))->setVisible(!grouped);
    GridColumn* nombre = tvDetalle->columnByField(QStringLiteral("NombreProd"));
    const int descripcion = tvDetalle->columnByField(QStringLiteral("Descripcion"))->Index();
    if (grouped && nombre->Index() != descripcion)
        nombre->setIndex(descripcion, false);

    const bool multi = kind == QLatin1String("M");
    tsFacturas->setTabVisible(multi);
    if (multi) {
        tsDetalle->setTabVisible(estado() != QLatin1String("AC"));
        pcDetalle->setActivePage(tsFacturas);
    } else {
        tsDetalle->setTabVisible(true);
        pcDetalle->setActivePage(tsDetalle);
    }
}

void TfrmHealthInvoicesFact::MostrarDatosFactura()
{
    TClientDataSet* h = dmLocal->tbFactura;
    FNivelRet = fieldInt(h, QStringLiteral("NivelRetId"));
    const QString documento = DocKey{headerText("TipoDocId"), fieldLargeInt(h, QStringLiteral("Documento"))}.text();
    lbFactura->setText(documento);
    const QVariant fecha = valueOf(h, "FechaDoc");
    lbFecha->setText(fecha.isValid() ? fecha.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lbTercero->setText(headerText("NumeroNit") + QStringLiteral(" - ") + headerText("NombreBen") + QStringLiteral("    SEXO : ")
                       + headerText("SexoCalc") + QStringLiteral("    EDAD : ") + headerText("Edad"));
    lbEntidad->setText(headerText("CodigoFdo") + QStringLiteral(" - ") + headerText("NombreFdo"));
    lbContrato->setText(headerText("ContratoNro"));
    lbCoPago->setText(FormatCurr(QStringLiteral("#,##0.00"),
                                 fieldMoney(h, QStringLiteral("ValorCGO")) + fieldMoney(h, QStringLiteral("ValorMOD"))));
    const QString state = estado();
    if (state == QLatin1String("AC"))
        lbEstado->setText(QStringLiteral("ABIERTA"));
    else if (state == QLatin1String("CE"))
        lbEstado->setText(QStringLiteral("CERRADA"));
    else if (state == QLatin1String("AN"))
        lbEstado->setText(QStringLiteral("ANULADA"));

    // Texts by kind: the header's kind for notes, the window's for quotations.
    const QString headerKind = headerText("TipoFactura");
    const QString kind = FTipoFactura == QLatin1String("T") ? FTipoFactura : headerKind;
    QString prefix = QStringLiteral("Factura # ");
    for (const KindTexts& k : kKinds) {
        if (kind != QLatin1String(k.kind))
            continue;
        prefix = QString::fromUtf8(k.prefix);
        lbDocumento->setText(QString::fromUtf8(k.label));
        acAsentar->setText(QString::fromUtf8(k.close));
        acDesAsentar->setText(QString::fromUtf8(k.reopen));
        acImprimir->setText(QString::fromUtf8(k.print));
        lbTotalCap->setText(QString::fromUtf8(k.total));
    }
    const bool note = in(headerKind, {"D", "N"});
    lbSoporteCap->setVisible(note);
    lbSoporte->setVisible(note);
    lbSoporte->setText(headerText("Soporte"));
    const bool quotation = FTipoFactura == QLatin1String("T");
    for (QAction* a : {static_cast<QAction*>(acRIPS), static_cast<QAction*>(acNoCobrar), static_cast<QAction*>(acAutorizacion)})
        a->setVisible(!quotation);
    if (QAction* importar = findChild<QAction*>(QStringLiteral("btImportar")))
        importar->setVisible(!quotation);
    setCaption(prefix + documento);
    acManager->updateNow();
}

// ---------------------------------------------------------------- helpers

QString TfrmHealthInvoicesFact::headerText(const char* field) const
{
    return fieldText(dmLocal ? dmLocal->tbFactura : nullptr, QString::fromLatin1(field));
}

QString TfrmHealthInvoicesFact::estado() const
{
    return headerText("Estado");
}

bool TfrmHealthInvoicesFact::hasLine() const
{
    return GridHaveRecords(tvDetalle);
}

bool TfrmHealthInvoicesFact::hasSubLine() const
{
    return tsActoQx->TabVisible() && GridHaveRecords(tvDetalleQx);
}

bool TfrmHealthInvoicesFact::hasInvoice() const
{
    return GridHaveRecords(tvFacturas);
}

bool TfrmHealthInvoicesFact::allowed(Action* a) const
{
    return a->hasExecuteHandler();
}

QStringList TfrmHealthInvoicesFact::key() const
{
    TClientDataSet* h = dmLocal->tbFactura;
    return {QStringLiteral("TipoDocId=") + fieldText(h, QStringLiteral("TipoDocId")),
            QStringLiteral("Documento=%1").arg(fieldLargeInt(h, QStringLiteral("Documento")))};
}

// The highest line number of the invoice. Sub-lines are numbered with the lines but
// live in their own dataset, so both are read: the next line must not take a
// sub-line's number. The cursors and the act's range are kept.
int TfrmHealthInvoicesFact::getLastItemId()
{
    int last = 0;
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (lines->Active() && !lines->IsEmpty() && lines->FindField(QStringLiteral("ItemId"))) {
        const int keep = lines->RecNo();
        lines->Last();
        last = fieldInt(lines, QStringLiteral("ItemId"));
        lines->SetRecNo(keep);
    }
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    if (subs->Active() && subs->FindField(QStringLiteral("ItemId"))) {
        const int item = subs->FieldByName(QStringLiteral("ItemId"))->Index();
        subs->DisableControls();
        subs->CancelRange();
        for (int row = 0; row < subs->displayRowCount(); ++row)
            last = std::max(last, subs->cellValue(row, item).toInt());
        subs->EnableControls();
        tbDetalleAfterScroll(*lines);
    }
    return last;
}

void TfrmHealthInvoicesFact::abrir(const QString& ALibrary, const char* AClass, StringList& AParams,
                                   void (TfrmHealthInvoicesFact::*AFinish)(StringList&))
{
    QPointer<TfrmHealthInvoicesFact> self(this);
    TProcFrmBase finish;
    // The dialog's results are taken while it closes, inside its modal loop: a failure
    // here (a refused order halfway through the plan) is shown and the dialog still
    // closes, so the lines already saved are not saved again by a second Accept, and no
    // error crosses the dialog's event loop.
    if (AFinish)
        finish = [self, AFinish](QObject*, StringList& results) {
            if (self)
                guarded([&] { ((*self).*AFinish)(results); });
        };
    if (TfrmBase* form = CreateNewForm(ALibrary, QString::fromLatin1(AClass), &AParams, finish))
        form->showModal();
}

void TfrmHealthInvoicesFact::abrirLinea(int AOperacion, bool ASubLinea)
{
    TClientDataSet* current = ASubLinea ? dmLocal->tbDetalleQx : dmLocal->tbDetalle;
    StringList p{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento),
                 QStringLiteral("ItemId=%1").arg(fieldInt(current, QStringLiteral("ItemId"))),
                 QStringLiteral("Operacion=%1").arg(AOperacion)};
    if (ASubLinea)
        p.add(QStringLiteral("PadreId=%1").arg(fieldInt(dmLocal->tbDetalle, QStringLiteral("ItemId"))));
    p.add(QStringLiteral("TipoFactura=") + FTipoFactura);
    p.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
    abrir(healthInvoicesLibrary(), "TfrmHealthInvoicesProd", p,
          ASubLinea ? &TfrmHealthInvoicesFact::DetalleEditFinish : &TfrmHealthInvoicesFact::ProductoEditFinish);
}

// ---------------------------------------------------------------- actions

void TfrmHealthInvoicesFact::cerrarFactura()
{
    StringList p(key());
    p.add(QStringLiteral("Operacion=1"));
    bool paid = false;
    QPointer<TfrmHealthInvoicesFact> self(this);
    if (TfrmBase* form = CreateNewForm(healthInvoicesLibrary(), QStringLiteral("TfrmHealthInvoicesPago"), &p,
                                       [self, &paid](QObject*, StringList& results) {
                                           if (!self)
                                               return;
                                           paid = results.count() > 0;
                                           self->FacturaPagoFinish(results);
                                       }))
        form->showModal();
    // Closed now, the invoice is printed once the payment dialog is gone: a print that
    // fails is shown, and the payment of an invoice the server closed is never offered
    // again.
    if (self && paid)
        guarded([this] { acImprimir->execute(); });
    // Paid or not, the window's work ends with the payment dialog; what was changed here
    // before a payment given up still goes back to the opener.
    if (self)
        Close(paid || Results().count() > 0 ? mrOk : mrCancel);
}

void TfrmHealthInvoicesFact::FacturaPagoFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    MostrarDatosFactura();
}

// A step on the invoice's key whose reply is the header as it now stands.
void TfrmHealthInvoicesFact::pasoDocumento(const QString& AMetodo)
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, AMetodo, QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, dmLocal->tbFactura, false);
    MostrarDatosFactura();
}

void TfrmHealthInvoicesFact::abrirFactura()
{
    pasoDocumento(QStringLiteral("AbrirFacturaVenta"));
}

void TfrmHealthInvoicesFact::cerrarCotizacion()
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    TTCPClient& cn = *dmLocal->svrCont;
    const QString tipo = headerText("TipoDocId");
    const qint64 numero = fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"));
    reply->Close();
    {
        FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
        cn.PrepareMethod(QStringLiteral("LiquidarFacturaVentaHsp"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("TipoDocId"), tipo);
        cn.AddParam(QStringLiteral("Documento"), int64_t(numero));
        cn.ExecuteUpdate();
        cn.PrepareMethod(QStringLiteral("CerrarCotizacion"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("TipoDocId"), tipo);
        cn.AddParam(QStringLiteral("Documento"), int64_t(numero));
        cn.getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, dmLocal->tbFactura, false);
    MostrarDatosFactura();
}

void TfrmHealthInvoicesFact::abrirCotizacion()
{
    pasoDocumento(QStringLiteral("AbrirCotizacion"));
}

void TfrmHealthInvoicesFact::noCobrar()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("NoCobrarItemFacturaHsp"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), QString::number(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
        call->AddParam(QStringLiteral("ItemId"), QString::number(fieldInt(lines, QStringLiteral("ItemId"))));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbFactura, dmLocal->tbBeneficiaFld, QStringLiteral("Factura"), false);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, lines, false);
    MostrarDatosFactura();
}

void TfrmHealthInvoicesFact::retirarFacturas()
{
    TClientDataSet* facturas = dmLocal->tbFacturasM;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RetirarFacturaMultiusuario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
        call->AddParam(QStringLiteral("TipoDocAf"), fieldText(facturas, QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("DocumentoAf"), int64_t(fieldLargeInt(facturas, QStringLiteral("Documento"))));
        call->ExecuteUpdate();
    }
    facturas->Delete();
}

void TfrmHealthInvoicesFact::especificarDiagnostico()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    const QString concepto = fieldText(lines, QStringLiteral("Concepto"));
    const QString servicio = fieldText(lines, QStringLiteral("TipoSerId"));
    const QString codigo = fieldText(lines, QStringLiteral("CodigoProd"));
    // Four independent tests, in this order: one line may open two forms.
    if (concepto == QLatin1String("01"))
        CapturarRIPS(QStringLiteral("TfrmServiceRecordUpdateECns"));
    if (in(concepto, {"02", "03", "04", "05"}))
        CapturarRIPS(QStringLiteral("TfrmServiceRecordUpdateEPrc"));
    if (servicio == QLatin1String("H") && concepto == QLatin1String("06"))
        CapturarRIPS(QStringLiteral("TfrmServiceRecordUpdateEHos"));
    if (servicio == QLatin1String("U")) {
        for (const char* c : kObservationCodes)
            if (codigo == QLatin1String(c)) {
                CapturarRIPS(QStringLiteral("TfrmServiceRecordUpdateEUrg"));
                break;
            }
    }
}

void TfrmHealthInvoicesFact::CapturarRIPS(const QString& AClassName)
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    CopyRecordCDS(lines, dmLocal->tbRegistro, true);
    CopyRecordCDS(lines, dmLocal->tbRegistros, true);
    StringList p;
    p.addObject(QStringLiteral("Registro"), dmLocal->tbRegistro);
    p.addObject(QStringLiteral("Registros"), dmLocal->tbRegistros);
    if (TfrmBase* form = CreateNewForm(QStringLiteral("SERVICERECORDUPDATE.BPL"), AClassName, &p, nullptr))
        form->showModal();
}

void TfrmHealthInvoicesFact::planManejo()
{
    TClientDataSet* h = dmLocal->tbFactura;
    StringList p{QStringLiteral("IngresoId=%1").arg(fieldLargeInt(h, QStringLiteral("IngresoId"))),
                 QStringLiteral("HistoriaId=%1").arg(fieldLargeInt(h, QStringLiteral("HistoriaId"))),
                 QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento),
                 QStringLiteral("ItemId=%1").arg(fieldInt(dmLocal->tbDetalle, QStringLiteral("ItemId"))),
                 QStringLiteral("Operacion=0"), QStringLiteral("Medico=S")};
    p.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
    p.add(QStringLiteral("BodegaId=%1").arg(fieldLargeInt(h, QStringLiteral("BodegaId"))));
    p.add(QStringLiteral("Origen=D"));
    abrir(QStringLiteral("PATIENTADMISSION.BPL"), "TfrmPatientAdmissionOrdA", p, &TfrmHealthInvoicesFact::HistoriaPlanFinish);
}

void TfrmHealthInvoicesFact::excel()
{
    if (pcDetalle->ActivePage() == tsFacturas)
        ExportToExcel(tvFacturas, QStringLiteral("DetalleFacturas"));
    else
        ExportToExcel(tvDetalle, QStringLiteral("DetalleFactura"));
}

// ---------------------------------------------------------------- results of the dialogs

void TfrmHealthInvoicesFact::ActualizarDocumento(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* header = dmLocal->tbFactura;
    UpdateRecordEdit(header, AResults, QStringLiteral("Factura"), rcMod);
    FTipoDocId = fieldText(header, QStringLiteral("TipoDocId"));
    FDocumento = fieldLargeInt(header, QStringLiteral("Documento"));
    AddResultParam(QStringLiteral("Factura"), header, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    MostrarDatosFactura();
}

void TfrmHealthInvoicesFact::ActualizarRegistrosDet(StringList& AResults)
{
    TClientDataSet* registros = getClientDataSet(AResults, QStringLiteral("Registros"));
    if (!registros || !registros->Active())
        return;
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    BulkChange bulk(*this, {lines, subs});
    const bool ranged = subs->Active();
    if (ranged)
        subs->CancelRange();
    for (registros->First(); !registros->Eof(); registros->Next()) {
        TClientDataSet* target = fieldInt(registros, QStringLiteral("PadreId")) < 1 ? lines : subs;
        if (target->Active() && target->Locate(QStringLiteral("ItemId"), fieldInt(registros, QStringLiteral("ItemId"))))
            CopyRecordCDS(registros, target, false);
    }
}

void TfrmHealthInvoicesFact::ProductoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* registro = getClientDataSet(AResults, QStringLiteral("Registro"));
    if (registro && registro->Active() && !lines->Active())
        CreateFromDataSet(registro, lines);
    UpdateRecordEdit(lines, AResults, QStringLiteral("Registro"), getRecOperation(AResults));
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
    ActualizarRegistrosDet(AResults);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    tbDetalleAfterScroll(*lines);
    MostrarDatosFactura();
}

void TfrmHealthInvoicesFact::DetalleEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    TClientDataSet* registro = getClientDataSet(AResults, QStringLiteral("Registro"));
    if (registro && registro->Active() && !subs->Active())
        CreateFromDataSet(registro, subs);
    UpdateRecordEdit(subs, AResults, QStringLiteral("Registro"), getRecOperation(AResults));
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"), rcMod);
    ActualizarRegistrosDet(AResults);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
}

void TfrmHealthInvoicesFact::AutorizacionEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Registro"), rcMod);
    ActualizarRegistrosDet(AResults);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbDetalle, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
}

void TfrmHealthInvoicesFact::FacturaEditFinish(StringList& AResults)
{
    ActualizarDocumento(AResults);
}

void TfrmHealthInvoicesFact::FacturasEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* registros = getClientDataSet(AResults, QStringLiteral("Registros"));
    if (!registros || !registros->Active())
        return;
    TClientDataSet* facturas = dmLocal->tbFacturasM;
    facturas->DisableControls();
    FormHelpers::ScopeExit enable([facturas] { facturas->EnableControls(); });
    if (!facturas->Active())
        CreateFromDataSet(registros, facturas);
    for (registros->First(); !registros->Eof(); registros->Next()) {
        const QVariantList k{fieldText(registros, QStringLiteral("TipoDocId")),
                             fieldLargeInt(registros, QStringLiteral("Documento"))};
        if (!facturas->Locate(QStringLiteral("TipoDocId;Documento"), k))
            AppendRecordCDS(registros, facturas);
    }
}

void TfrmHealthInvoicesFact::DocumentoCargueFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* subs = dmLocal->tbDetalleQx;
    if (TClientDataSet* registros = getClientDataSet(AResults, QStringLiteral("Registros")); registros && registros->Active()) {
        BulkChange bulk(*this, {lines, subs});
        if (!lines->Active())
            CreateFromDataSet(registros, lines);
        if (!subs->Active())
            CreateFromDataSet(registros, subs);
        subs->CancelRange();
        for (registros->First(); !registros->Eof(); registros->Next())
            AppendRecordCDS(registros, fieldInt(registros, QStringLiteral("PadreId")) != 0 ? subs : lines);
    }
    if (TClientDataSet* errores = getClientDataSet(AResults, QStringLiteral("Errores"))) {
        if (errores->Active() && !errores->IsEmpty())
            generarLogCargue(errores);
        ActualizarDocumento(AResults);
    }
}

void TfrmHealthInvoicesFact::generarLogCargue(TClientDataSet* AErrores)
{
    verArchivo(invoicing::writeRefusedMovementRows(*AErrores));
}

// Management-plan orders become lines, one after the other on one connection; the
// first failure stops the import and the lines saved before it stay.
void TfrmHealthInvoicesFact::HistoriaPlanFinish(StringList& AResults)
{
    TClientDataSet* ordenes = getClientDataSet(AResults, QStringLiteral("Ordenes"));
    if (AResults.count() == 0 || !ordenes || !ordenes->Active())
        return;
    TClientDataSet* medico = getClientDataSet(AResults, QStringLiteral("Medico"));
    TClientDataSet* lines = dmLocal->tbDetalle;
    TClientDataSet* linea = dmLocal->tbRegistroPl;
    TClientDataSet* header = dmLocal->tbFacturaPl;
    TClientDataSet* producto = dmLocal->tbProducto;
    TClientDataSet* tarifas = dmLocal->tbTarifas;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    TTCPClient& cn = *dmLocal->svrCont;
    int next = getLastItemId();

    BulkChange bulk(*this, {lines});
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    cn.PrepareMethod(QStringLiteral("getItemFacturaHsp"), QStringLiteral("THospital"));
    cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
    cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
    cn.AddParam(QStringLiteral("ItemId"), int64_t(fieldInt(lines, QStringLiteral("ItemId"))));
    // The invoice as it stands now: a reply without it prices nothing with the contract,
    // rates and dates an earlier import left in these tables.
    takeReplyTable(cn, linea, nullptr, QStringLiteral("result"), true);
    takeReplyTable(cn, header, nullptr, QStringLiteral("Factura"), false);
    cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Moneda"), false);
    FDecimalSub = fieldMoney(dmLocal->tbEmpresa, QStringLiteral("DecimalSub"));
    if (FDecimalSub <= Currency())
        FDecimalSub = Currency::fromInt(1);
    const bool shareByHand = fieldText(header, QStringLiteral("IndActPago")) == QLatin1String("S")
                             && dmData()->getPermiso(healthInvoicesLibrary(), QStringLiteral("CPG"));
    const QString tipoAten = fieldText(header, QStringLiteral("TipoAtenId"));
    if (!linea->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la línea de la Factura de Venta para cargar el Plan de Manejo."));
    if (!header->Active() || header->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la Factura de Venta para cargar el Plan de Manejo."));

    for (ordenes->First(); !ordenes->Eof(); ordenes->Next()) {
        if (fieldText(ordenes, QStringLiteral("Repetir")) != QLatin1String("S"))
            break;
        ++next;
        linea->EmptyDataSet();
        linea->Append();
        put(linea, "ItemId", next);
        put(linea, "TipoDocId", FTipoDocId);
        put(linea, "Documento", FDocumento);
        put(linea, "PadreId", FPadreId);
        put(linea, "FechaNov", valueOf(header, "FechaDoc"));
        put(linea, "FechaDoc", valueOf(header, "FechaDoc"));
        for (const char* f : {"TipoSerId", "ContratoId", "EntidadId", "PrecioId", "AutorizaNro"})
            put(linea, f, valueOf(header, f));
        put(linea, "ViaAcceso", QStringLiteral("1"));
        put(linea, "TipoEspecial", QStringLiteral("1"));
        put(linea, "MedicoId", valueOf(medico, "UsuarioId"));
        put(linea, "CodigoUsr", valueOf(medico, "CodigoUsr"));
        put(linea, "NombreUsr", valueOf(medico, "NombreUsr"));
        for (const char* f : {"CodigoProd", "Descripcion", "Cantidad"})
            put(linea, f, valueOf(ordenes, f));
        put(linea, "CantidadOrd", 0);
        put(linea, "LoteNro", valueOf(ordenes, "LoteNroCalc"));

        cn.PrepareMethod(QStringLiteral("getProductoXCodigoCCos"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("CodigoProd"), fieldText(ordenes, QStringLiteral("CodigoProd")));
        cn.AddParam(QStringLiteral("FormulaNro"), int64_t(fieldLargeInt(header, QStringLiteral("FormulaNro"))));
        cn.AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(header, QStringLiteral("HistoriaId"))));
        // This order's product alone: without it the order is refused, not priced as the one before.
        takeReplyTable(cn, producto, nullptr, QStringLiteral("result"), true);
        if (!producto->Active() || producto->IsEmpty())
            throw AppError(QStringLiteral("El código de Servicio especificado no fue encontrado (")
                           + fieldText(ordenes, QStringLiteral("CodigoProd")) + QLatin1Char(')'));
        for (const char* f : {"ProductoId", "TipoRegId", "ProyectoId", "CodigoProy", "NombreProy", "Concepto", "NombreProd"})
            put(linea, f, valueOf(producto, f));
        put(linea, "UnidadVta", producto->FindField(QStringLiteral("UnidadBar")) ? valueOf(producto, "UnidadBar")
                                                                                 : valueOf(producto, "UnidadInv"));
        put(linea, "ProgPyPId", QVariant());
        put(linea, "RegistroPyP", QVariant());
        put(linea, "CodigoPyP", QString());
        put(linea, "NombrePyP", QString());
        const int grupo = fieldInt(producto, QStringLiteral("GrupoSerId"));
        if (grupo == 8 || grupo == 27 || grupo == 28)
            put(linea, "TipoSerId", grupo == 8 ? QStringLiteral("E") : grupo == 27 ? QStringLiteral("H") : QStringLiteral("U"));

        const qint64 productoId = fieldLargeInt(ordenes, QStringLiteral("ProductoId"));
        cn.PrepareMethod(QStringLiteral("getTarifasParamsPyP"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("PrecioId"), int64_t(healthinvoicing::precioIdProducto(header, fieldText(producto, QStringLiteral("TipoRegId")))));
        cn.AddParam(QStringLiteral("ProductoId"), int64_t(productoId));
        takeReplyTable(cn, tarifas, nullptr, QStringLiteral("result"), true);
        QString tarifa;
        if (tarifas->Active() && !tarifas->IsEmpty()) {
            tarifas->First();
            tarifa = fieldText(tarifas, QStringLiteral("CodigoTar"));
        }
        put(linea, "CodigoTar", tarifa);

        cn.PrepareMethod(QStringLiteral("LiquidarServicioOrden"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(header, QStringLiteral("HistoriaId"))));
        cn.AddParam(QStringLiteral("ContratoId"), int64_t(fieldLargeInt(header, QStringLiteral("ContratoId"))));
        cn.AddParam(QStringLiteral("TipoSerId"), fieldText(header, QStringLiteral("TipoSerId")));
        cn.AddParam(QStringLiteral("ProductoId"), int64_t(productoId));
        cn.AddParam(QStringLiteral("CodigoTar"), tarifa);
        cn.AddParam(QStringLiteral("ProgPyPId"), int64_t(0));
        cn.AddParam(QStringLiteral("FechaDoc"), valueOf(header, "FechaDoc").toDateTime());
        const Currency unit = cn.getValueCurr(QStringLiteral("ValorUNT"));
        const Currency pct = cn.getValueCurr(QStringLiteral("PorcenCGO"), false);

        const Currency qty = fieldMoney(linea, QStringLiteral("Cantidad"));
        healthinvoicing::Split split = healthinvoicing::planSplit(tipoAten, qty, unit, pct, FDecimalSub, {});
        const QString concepto = fieldText(linea, QStringLiteral("Concepto"));
        if (in(concepto, {"01", "06"}) && lines->Active() && lines->FindField(QStringLiteral("ProductoId"))
            && lines->Locate(QStringLiteral("ProductoId"), fieldLargeInt(linea, QStringLiteral("ProductoId")))
            && MessageService::instance().messageDlg(
                   QStringLiteral("El servicio especificado YA se encuentra cargado en la Factura de Venta. "
                                  "Confirma que desea agregarlo?"),
                   mtConfirmation, mbYes | mbNo, mbNo) != mrYes)
            break;
        if (shareByHand)
            healthinvoicing::applyManualShare(split);
        const std::pair<const char*, Currency> amounts[] = {
            {"PrecioVta", unit}, {"PorcenCGO", pct}, {"ValorTOT", split.ValorTOT}, {"ValorCGO", split.ValorCGO},
            {"ValorUSR", split.ValorUSR}, {"ValorEPS", split.ValorEPS}};
        for (const auto& [name, value] : amounts)
            if (TField* f = linea->FindField(QString::fromLatin1(name)))
                f->SetAsCurrency(value);
        linea->Post();

        cn.PrepareMethod(QStringLiteral("ActualizarFacturaItemHsp"), QStringLiteral("THospital"));
        cn.AddParam(QStringLiteral("Registro"), linea);
        cn.AddParam(QStringLiteral("Operacion"), int64_t(rcAdd));
        // Only the line saved now joins the invoice: a reply without it adds none.
        takeReplyTable(cn, reply, nullptr, QStringLiteral("result"), true);
        cn.getDataSet(header, nullptr, QStringLiteral("Factura"), false);
        if (reply->Active() && !reply->IsEmpty()) {
            if (!lines->Active())
                CreateFromDataSet(reply, lines);
            AppendRecordCDS(reply, lines);
        }
        if (header->Active() && !header->IsEmpty())
            CopyRecordCDS(header, dmLocal->tbFactura, false);
    }
}

QUORLA_REGISTER_FORM(TfrmHealthInvoicesFact);
