#include "sales/salesinvoices/frmSalesInvoicesFactUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "sales/common/DocumentRules.h"
#include "sales/common/ProgramCodes.h"
#include "sales/salesinvoices/KitchenTicketPrinter.h"
#include "sales/salesinvoices/PosProductEntry.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

struct ColumnRow {
    const char* field;
    const char* caption;
    bool hidden;
};

// The lines grid, in the order shown.
constexpr ColumnRow kColumns[] = {
    {"ItemId", "Item", false},          {"FechaNov", "Fecha Nov.", true},
    {"CodigoProd", "Producto", false},  {"NombreProd", "Nombre del Producto", false},
    {"CodigoBod", "Bod", false},        {"Detalle", "Detalle", false},
    {"Cantidad", "Cantidad", false},    {"UnidadVta", "Unidad", false},
    {"CodigoLst", "Lista", false},      {"PrecioVta", "Valor Unidad", false},
    {"Descuento", "% Dsc", false},      {"SubTotalMon", "Valor Total", false},
    {"CodigoTar", "Codigo I.V.A", true}, {"TarifaCon", "% ICO", true},
    {"TarifaIva", "% IVA", false},      {"Descripcion", "Descripción", false},
    {"TrasladoOt", "Remisión", true},   {"ItemOt", "Item Remisión", true},
    {"PromoId", "PromoId", true},       {"CodigoProy", "C. Costo", false},
    {"DatoTec1", "CMD", false},
};

// What each scope calls the document, its number and its close, reopen and print steps.
struct ScopeCaptions {
    const char* alcance;
    const char* prefix;
    const char* label;
    const char* close;
    const char* reopen;
    const char* print;
};
constexpr ScopeCaptions kScopes[] = {
    {"DV", "Devolución ", "Devolución :", "Cerrar Devolución", "Abrir Devolución", "Imprimir Devolución"},
    {"PF", "Cotización ", "Cotización :", "Cerrar Cotización", "Abrir Cotización", "Imprimir Cotización"},
    {"ND", "Nota Débito ", "Nota Débito :", "Cerrar Nota Débito", "Abrir Nota Débito", "Imprimir Nota Débito"},
    {"FV", "Factura de Venta ", "Factura No :", "Cerrar Factura", "Abrir Factura", "Imprimir Factura"},
};

bool in(const QString& value, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (value == QLatin1String(s))
            return true;
    return false;
}

// A menu entry or bar button standing for an action: it follows the action's caption,
// image and enabled state, runs it through its rules, and can be hidden on its own
// (the action's key keeps working, as a hidden button's does).
QAction* linkOf(Action* action, QObject* parent, const QString& fixedText = QString())
{
    auto* link = new QAction(parent);
    link->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    const QPointer<Action> source(action);
    auto sync = [link, source, fixedText] {
        if (!source)
            return;
        link->setText(fixedText.isEmpty() ? source->text() : fixedText);
        link->setIcon(source->icon());
        link->setToolTip(source->toolTip());
        link->setEnabled(source->isEnabled());
    };
    sync();
    QObject::connect(action, &QAction::changed, link, sync);
    QObject::connect(link, &QAction::triggered, link, [source] {
        guarded([&] {
            if (source)
                source->execute();
        });
    });
    return link;
}

QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

Label* bound(TDataSource* source, const char* field, QWidget* parent)
{
    auto* l = new Label(QString(), parent, QStringLiteral("db") + QLatin1String(field));
    l->setDataBinding(source, QString::fromLatin1(field));
    return l;
}

QString money0(Currency v)
{
    return FormatCurr(QStringLiteral("#,##0"), v);
}

} // namespace

TfrmSalesInvoicesFact::TfrmSalesInvoicesFact(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSalesInvoicesFact"));
    setCaption(QStringLiteral("Factura de Venta"));
    setKeyPreview(true);
    resize(1000, 640);

    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* top = new QWidget(this);
    buildHeader(top);
    layout->addWidget(top);

    buildActions();
    auto* bars = new QHBoxLayout;
    bars->addWidget(tbMenu);
    bars->addWidget(tbProducto);
    layout->addLayout(bars);

    auto* middle = new QHBoxLayout;
    buildGrid();
    middle->addWidget(tvDetalle, 1);
    middle->addWidget(pnPOS);
    layout->addLayout(middle, 1);

    auto* bottom = new QWidget(this);
    buildBottom(bottom);
    layout->addWidget(bottom);
}

TfrmSalesInvoicesFact::~TfrmSalesInvoicesFact()
{
    // The grid and the bound labels go before the datasets they show.
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    dsFactura->SetDataSet(nullptr);
    dsDetalle->SetDataSet(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmSalesInvoicesFact::buildHeader(QWidget* top)
{
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(caption(QStringLiteral("Cliente :"), top), 0, 0);
    grid->addWidget(bound(dsFactura, "NumeroNit", top), 0, 1);
    grid->addWidget(bound(dsFactura, "NombreTerc", top), 0, 2);
    grid->addWidget(caption(QStringLiteral("Dirección :"), top), 1, 0);
    grid->addWidget(bound(dsFactura, "Direccion", top), 1, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Vendedor :"), top), 2, 0);
    lbVendedor = caption(QString(), top, "lbVendedor");
    grid->addWidget(lbVendedor, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    grid->addWidget(bound(dsFactura, "TipoDocId", top), 0, 3);
    lbDocumento = caption(QStringLiteral("Factura No :"), top, "lbDocumento");
    grid->addWidget(lbDocumento, 0, 4);
    edDocumento = new TextEdit(top, QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    edDocumento->setAlignment(Qt::AlignRight);
    grid->addWidget(edDocumento, 0, 5);
    grid->addWidget(caption(QStringLiteral("Fecha :"), top), 1, 4);
    Label* fecha = bound(dsFactura, "FechaDoc", top);
    grid->addWidget(fecha, 1, 5);
    lbEstado = caption(QString(), top, "lbEstado");
    QFont bold = lbEstado->font();
    bold.setBold(true);
    lbEstado->setFont(bold);
    grid->addWidget(lbEstado, 2, 5);
}

Action* TfrmSalesInvoicesFact::makeAction(const char* name, const char* text, const char* image)
{
    Action* a = acManager->addAction(QString::fromLatin1(name), QString::fromUtf8(text), this);
    a->setProperty("imageName", QString::fromLatin1(image));
    return a;
}

void TfrmSalesInvoicesFact::buildActions()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));

    struct Row {
        Action* TfrmSalesInvoicesFact::*member;
        const char* name;
        const char* caption;
        const char* image;
    };
    static const Row kActions[] = {
        {&TfrmSalesInvoicesFact::acClienteVendedor, "acClienteVendedor", "Cliente / Vendedor", "customer"},
        {&TfrmSalesInvoicesFact::acRetencion, "acRetencion", "Retención", "percent"},
        {&TfrmSalesInvoicesFact::acDescuento, "acDescuento", "Descuento", "discount"},
        {&TfrmSalesInvoicesFact::acCerrarFactura, "acCerrarFactura", "Cerrar Factura", "book"},
        {&TfrmSalesInvoicesFact::acAbrirFactura, "acAbrirFactura", "Abrir Factura", "unlock"},
        {&TfrmSalesInvoicesFact::acCerrarCotizacion, "acCerrarCotizacion", "Cerrar Cotización", "book"},
        {&TfrmSalesInvoicesFact::acAbrirCotizacion, "acAbrirCotizacion", "Abrir Cotización", "unlock"},
        {&TfrmSalesInvoicesFact::acImprimirFactura, "acImprimirFactura", "Imprimir Factura", "print"},
        {&TfrmSalesInvoicesFact::acNuevo, "acNuevo", "Nuevo", "new"},
        {&TfrmSalesInvoicesFact::acCapturarSerie, "acCapturarSerie", "Capturar por Serie", "barcode"},
        {&TfrmSalesInvoicesFact::acEditar, "acEditar", "Editar", "edit"},
        {&TfrmSalesInvoicesFact::acEliminar, "acEliminar", "Eliminar", "delete"},
        {&TfrmSalesInvoicesFact::acEditarCantidad, "acEditarCantidad", "Editar Cantidad", "quantity"},
        {&TfrmSalesInvoicesFact::acImportarRemisiones, "acImportarRemisiones", "Importar Remisiones", "import"},
        {&TfrmSalesInvoicesFact::acImportarPedidos, "acImportarPedidos", "Importar Pedidos", "import"},
        {&TfrmSalesInvoicesFact::acImportarFactura, "acImportarFactura", "Importar Factura", "import"},
        {&TfrmSalesInvoicesFact::acExcel, "acExcel", "Copiar a Excel", "excel"},
        {&TfrmSalesInvoicesFact::acCambiarPrefijo, "acCambiarPrefijo", "Cambiar Prefijo", "prefix"},
        {&TfrmSalesInvoicesFact::acConvertir, "acConvertir", "Convertir en Cotización", "convert"},
        {&TfrmSalesInvoicesFact::acImprimirUltima, "acImprimirUltima", "Imprimir última Factura", "print"},
        {&TfrmSalesInvoicesFact::acAbrirCaja, "acAbrirCaja", "Abrir Caja Registradora", "cashbox"},
        {&TfrmSalesInvoicesFact::acPegar, "acPegar", "Pegar Registros", "paste"},
        {&TfrmSalesInvoicesFact::acImportarRegistros, "acImportarRegistros", "Importar Registros", "import"},
        {&TfrmSalesInvoicesFact::acPrefijo, "acPrefijo", "Prefijo [F7]", "prefix"},
        {&TfrmSalesInvoicesFact::acCliente, "acCliente", "Cliente [F8]", "customer"},
        {&TfrmSalesInvoicesFact::acVendedor, "acVendedor", "Vendedor [F9]", "seller"},
        {&TfrmSalesInvoicesFact::acPrecio, "acPrecio", "Precio [F11]", "price"},
        {&TfrmSalesInvoicesFact::acCantidad, "acCantidad", "Cantidad [F12]", "quantity"},
        {&TfrmSalesInvoicesFact::acConsulta, "acConsulta", "Consulta [F4]", "search"},
        {&TfrmSalesInvoicesFact::acComanda, "acComanda", "Comanda [F6]", "kitchen"},
    };
    for (const Row& r : kActions)
        this->*r.member = makeAction(r.name, r.caption, r.image);
    // "Contabilizar" closes an open document (F2) and reopens a closed one (F3); a
    // quotation's closed state is "CT". The scope's captions of the two steps show on it.
    acCerrarFactura->setShortcut(QKeySequence(Qt::Key_F2));
    acAbrirFactura->setShortcut(QKeySequence(Qt::Key_F3));
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acCerrarFactura, acAbrirFactura, [this] {
        return estado() == (FAlcance == QLatin1String("PF") ? QLatin1String("CT") : QLatin1String("CE"));
    }, this);
    acManager->add(acContabilizar);
    acDescuento->setHint(QStringLiteral("Aplicar Descuento a todos los productos"));
    acConsulta->setHint(QStringLiteral("Consultar precio de un Producto"));
    acComanda->setHint(QStringLiteral("Imprimir Comanda"));

    const auto run = [this](void (TfrmSalesInvoicesFact::*fn)()) {
        return [this, fn](Action&) { (this->*fn)(); };
    };
    acNuevo->setExecuteHandler(run(&TfrmSalesInvoicesFact::acNuevoExecute));
    acEditar->setExecuteHandler(run(&TfrmSalesInvoicesFact::acEditarExecute));
    acEliminar->setExecuteHandler(run(&TfrmSalesInvoicesFact::acEliminarExecute));
    acEditarCantidad->setExecuteHandler(run(&TfrmSalesInvoicesFact::acEditarCantidadExecute));
    acCantidad->setExecuteHandler(run(&TfrmSalesInvoicesFact::acEditarCantidadExecute));
    acDescuento->setExecuteHandler(run(&TfrmSalesInvoicesFact::acDescuentoExecute));
    acConvertir->setExecuteHandler(run(&TfrmSalesInvoicesFact::acConvertirExecute));
    acPegar->setExecuteHandler(run(&TfrmSalesInvoicesFact::acPegarExecute));
    acImportarRegistros->setExecuteHandler(run(&TfrmSalesInvoicesFact::acImportarRegistrosExecute));
    acExcel->setExecuteHandler(run(&TfrmSalesInvoicesFact::acExcelExecute));
    acCerrarFactura->setExecuteHandler(run(&TfrmSalesInvoicesFact::acCerrarFacturaExecute));
    acAbrirFactura->setExecuteHandler(run(&TfrmSalesInvoicesFact::acAbrirFacturaExecute));
    acCerrarCotizacion->setExecuteHandler(run(&TfrmSalesInvoicesFact::acCerrarCotizacionExecute));
    acAbrirCotizacion->setExecuteHandler(run(&TfrmSalesInvoicesFact::acAbrirCotizacionExecute));
    acImprimirFactura->setExecuteHandler(run(&TfrmSalesInvoicesFact::acImprimirFacturaExecute));
    acImprimirUltima->setExecuteHandler(run(&TfrmSalesInvoicesFact::acImprimirUltimaExecute));
    acAbrirCaja->setExecuteHandler(run(&TfrmSalesInvoicesFact::acAbrirCajaExecute));
    acComanda->setExecuteHandler(run(&TfrmSalesInvoicesFact::acComandaExecute));
    acCapturarSerie->setExecuteHandler([this](Action&) {
        avisoDevolucion();
        VerificarNumeroFactura();
        abrirLinea("TfrmSalesInvoicesPrdS", 0, false);
    });
    acPrecio->setExecuteHandler([this](Action&) {
        abrirDocumento("TfrmSalesInvoicesPUnd",
                       {QStringLiteral("Operacion=1"), QStringLiteral("TipoDocId=") + FTipoDocId,
                        QStringLiteral("Documento=%1").arg(FDocumento),
                        QStringLiteral("ItemId=%1").arg(fieldLargeInt(dmLocal->tbDetalle, QStringLiteral("ItemId")))},
                       &TfrmSalesInvoicesFact::ProductoEditFinish);
    });
    const auto headerDialog = [this](const char* cls, bool withPuesto) {
        return [this, cls, withPuesto](Action&) {
            VerificarNumeroFactura();
            QStringList lines{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
            if (withPuesto)
                lines << QStringLiteral("PuestoPOS=") + FPuestoPOS;
            abrirDocumento(cls, lines, &TfrmSalesInvoicesFact::ActualizarDocumento);
        };
    };
    acCliente->setExecuteHandler(headerDialog("TfrmSalesInvoicesECli", false));
    acVendedor->setExecuteHandler(headerDialog("TfrmSalesInvoicesEVen", true));
    acClienteVendedor->setExecuteHandler([this](Action&) {
        VerificarNumeroFactura();
        abrirDocumento("TfrmSalesInvoicesEdit",
                       {QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("OrigenId=") + FOrigenId,
                        QStringLiteral("Documento=%1").arg(FDocumento), QStringLiteral("Operacion=1")},
                       &TfrmSalesInvoicesFact::ActualizarDocumento);
    });
    acRetencion->setExecuteHandler([this](Action&) {
        abrirDocumento("TfrmSalesInvoicesRetn",
                       {QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)},
                       &TfrmSalesInvoicesFact::ActualizarDocumento);
    });
    const auto prefijo = [this](Action&) {
        VerificarNumeroFactura();
        StringList params{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
        params.addObject(QStringLiteral("Factura"), dmLocal->tbFactura);
        params.add(QStringLiteral("Alcance=") + FAlcance);
        QPointer<TfrmSalesInvoicesFact> self(this);
        if (TfrmBase* f = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCNum"), &params,
                                        [self](QObject*, StringList& r) { if (self) self->ActualizarDocumento(r); }))
            f->showModal();
    };
    acCambiarPrefijo->setExecuteHandler(prefijo);
    acPrefijo->setExecuteHandler([this](Action&) { acCambiarPrefijo->execute(); });
    acConsulta->setExecuteHandler([this](Action&) {
        VerificarNumeroFactura();
        abrirDocumento("TfrmSalesInvoicesPrec",
                       {QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)}, nullptr);
    });
    // Lines taken from other documents: the referenced invoice, remissions, sales orders.
    const auto importDialog = [this](const char* cls, bool withReference) {
        return [this, cls, withReference](Action&) {
            VerificarNumeroFactura();
            TClientDataSet* h = dmLocal->tbFactura;
            QStringList lines{QStringLiteral("TipoDocId=") + fieldText(h, QStringLiteral("TipoDocId")),
                              QStringLiteral("Documento=%1").arg(fieldLargeInt(h, QStringLiteral("Documento")))};
            if (withReference)
                lines << QStringLiteral("TipoDocAn=") + fieldText(h, QStringLiteral("TipoDocAn"))
                      << QStringLiteral("DocumentoAn=%1").arg(fieldLargeInt(h, QStringLiteral("DocumentoAn")));
            abrirDocumento(cls, lines, &TfrmSalesInvoicesFact::DocumentoCargueFinish);
        };
    };
    acImportarRemisiones->setExecuteHandler(importDialog("TfrmSalesInvoicesRemS", false));
    acImportarPedidos->setExecuteHandler(importDialog("TfrmSalesInvoicesPedV", false));
    acImportarFactura->setExecuteHandler(importDialog("TfrmSalesInvoicesDVen", true));

    setRules();

    // The two bars and their menus.
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    tbMenu->addAction(linkOf(acClienteVendedor, tbMenu));
    tbMenu->addSeparator();
    tbMenu->addAction(linkOf(acRetencion, tbMenu));
    tbMenu->addAction(linkOf(acDescuento, tbMenu));
    tbMenu->addSeparator();
    tbMenu->addAction(linkOf(acContabilizar, tbMenu));
    tbMenu->addSeparator();
    tbMenu->addAction(linkOf(acImprimirFactura, tbMenu, QStringLiteral("Imprimir")));

    tbProducto = new ToolBar(this, QStringLiteral("tbProducto"));
    tbProducto->setWindowTitle(QStringLiteral("Producto"));
    QAction* nuevo = linkOf(acNuevo, tbProducto);
    auto* nuevoMenu = new QMenu(this);
    nuevoMenu->setObjectName(QStringLiteral("mnNuevo"));
    nuevoMenu->addAction(linkOf(acCapturarSerie, nuevoMenu));
    nuevo->setMenu(nuevoMenu);
    tbProducto->addAction(nuevo);
    if (auto* bt = qobject_cast<QToolButton*>(tbProducto->widgetForAction(nuevo)))
        bt->setPopupMode(QToolButton::MenuButtonPopup);
    tbProducto->addAction(linkOf(acEditar, tbProducto));
    tbProducto->addSeparator();
    tbProducto->addAction(linkOf(acEliminar, tbProducto));
    tbProducto->addSeparator();
    tbProducto->addAction(linkOf(acEditarCantidad, tbProducto));
    tbProducto->addSeparator();

    const auto menuButton = [this](const char* name, const char* text, const char* image,
                                   std::initializer_list<QAction*> entries) {
        auto* menu = new QMenu(QString::fromUtf8(text), this);
        menu->setObjectName(QStringLiteral("mn") + QLatin1String(name));
        for (QAction* e : entries)
            e ? (void)menu->addAction(e) : (void)menu->addSeparator();
        QAction* button = menu->menuAction();
        button->setObjectName(QStringLiteral("bt") + QLatin1String(name));
        button->setProperty("imageName", QString::fromLatin1(image));
        tbProducto->addAction(button);
        if (auto* bt = qobject_cast<QToolButton*>(tbProducto->widgetForAction(button)))
            bt->setPopupMode(QToolButton::InstantPopup);
    };
    menuButton("ImportarDocumentos", "Importar Documentos", "import",
               {linkOf(acImportarRemisiones, this), linkOf(acImportarPedidos, this),
                linkOf(acImportarFactura, this, QStringLiteral("Importar Facturas"))});
    tbProducto->addSeparator();
    menuButton("Herramientas", "Herramientas", "tools",
               {linkOf(acExcel, this), nullptr, linkOf(acCambiarPrefijo, this), linkOf(acConvertir, this), nullptr,
                linkOf(acImprimirUltima, this), linkOf(acAbrirCaja, this), nullptr, linkOf(acPegar, this),
                linkOf(acImportarRegistros, this)});

    // The point of sale's bar of large buttons.
    pnPOS = new QWidget(this);
    pnPOS->setObjectName(QStringLiteral("pnPOS"));
    auto* pos = new QVBoxLayout(pnPOS);
    pos->setContentsMargins(2, 0, 0, 0);
    for (Action* a : {acPrefijo, acCliente, acVendedor, acPrecio, acCantidad, acConsulta, acComanda}) {
        auto* bt = new QToolButton(pnPOS);
        bt->setObjectName(QStringLiteral("btPOS") + a->objectName().mid(2));
        bt->setDefaultAction(linkOf(a, bt));
        bt->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bt->setMinimumSize(110, 54);
        pos->addWidget(bt);
    }
    pos->addStretch(1);
    pnPOS->hide();
}

void TfrmSalesInvoicesFact::buildGrid()
{
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    for (const ColumnRow& c : kColumns) {
        const QString field = QString::fromLatin1(c.field);
        GridColumn* col = tvDetalle->addColumn(QStringLiteral("tvDetalle") + field, field, QString::fromUtf8(c.caption));
        col->setVisible(!c.hidden);
    }
    FValorTotal = tvDetalle->columnByField(QStringLiteral("SubTotalMon"));
    FValorTotal->setObjectName(QStringLiteral("tvDetalleValorTotal"));
    FValorTotal->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
    FValorTotal->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,0.00;-#,0.00")};
    tvDetalle->columnByField(QStringLiteral("Descuento"))->DisplayFormat = QStringLiteral("0%;-0%;#");
    tvDetalle->columnByField(QStringLiteral("Cantidad"))->FooterSummary = {SummaryKind::Sum, QString()};
    tvDetalle->columnByField(QStringLiteral("ItemId"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
    tvDetalle->setFooterVisible(true);
    tvDetalle->setDataSource(dsDetalle);

    tvDetalle->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (c == FValorTotal && r.Values(QStringLiteral("PromoId")).toLongLong() > 0 && dmData())
            if (CellStyle* promo = dmData()->getStyle(QStringLiteral("StateCA")))
                return promo;
        return pnProducto && pnProducto->isVisibleTo(this) ? FPosStyle.get() : nullptr;
    };
    tvDetalle->OnDblClick = [this] { acEditar->execute(); };
    tvDetalle->OnKeyPress = [this](QKeyEvent* key) { tvDetalleKeyPress(key); };
}

void TfrmSalesInvoicesFact::buildBottom(QWidget* bottom)
{
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);

    gbFormaPago = new QGroupBox(bottom);
    gbFormaPago->setObjectName(QStringLiteral("gbFormaPago"));
    auto* pagos = new QGridLayout(gbFormaPago);
    lbFormaPagoCap = caption(QStringLiteral("FORMA DE PAGO"), gbFormaPago, "lbFormaPagoCap");
    pagos->addWidget(lbFormaPagoCap, 0, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        lbFormaPago[i] = caption(QString(), gbFormaPago);
        lbFormaPago[i]->setObjectName(QStringLiteral("lbFormaPago%1").arg(i + 1));
        lbValorPago[i] = caption(QString(), gbFormaPago);
        lbValorPago[i]->setObjectName(QStringLiteral("lbValorPago%1").arg(i + 1));
        lbValorPago[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pagos->addWidget(lbFormaPago[i], i + 1, 0);
        pagos->addWidget(lbValorPago[i], i + 1, 1);
    }
    row->addWidget(gbFormaPago);

    pnProducto = new QWidget(bottom);
    pnProducto->setObjectName(QStringLiteral("pnProducto"));
    auto* producto = new QGridLayout(pnProducto);
    producto->addWidget(caption(QStringLiteral("PRODUCTO :"), pnProducto), 0, 0);
    edProductoId = new TextEdit(pnProducto, QStringLiteral("edProductoId"));
    edProductoId->setCharCase(TEditCharCase::ecUpperCase);
    posentry::bindBoxKeys(*edProductoId, [this] { acAgregarPrdExecute(); }, [this] { BuscarProducto(); });
    producto->addWidget(edProductoId, 0, 1);
    lbCantidad = caption(QStringLiteral("PESO :"), pnProducto, "lbCantidad");
    producto->addWidget(lbCantidad, 1, 0);
    edCantidad = new CalcEdit(pnProducto, QStringLiteral("edCantidad"));
    edCantidad->setReadOnly(true);
    producto->addWidget(edCantidad, 1, 1);
    lbCantidad->hide();
    edCantidad->hide();
    // The scale's reading, shown while there is one.
    tBalanza = new ClockTimer(this);
    tBalanza->setObjectName(QStringLiteral("tBalanza"));
    tBalanza->setInterval(50);
    connect(tBalanza, &ClockTimer::timeout, this, [this] { tBalanzaTimer(); });
    row->addWidget(pnProducto, 1);

    pnFacturaAnt = new QWidget(bottom);
    pnFacturaAnt->setObjectName(QStringLiteral("pnFacturaAnt"));
    auto* ant = new QGridLayout(pnFacturaAnt);
    lbFacturaAnt = caption(QString(), pnFacturaAnt, "lbFacturaAnt");
    lbEfectivoAnt = caption(QString(), pnFacturaAnt, "lbEfectivoAnt");
    lbCambioAnt = caption(QString(), pnFacturaAnt, "lbCambioAnt");
    ant->addWidget(caption(QStringLiteral("Factura :"), pnFacturaAnt), 0, 0);
    ant->addWidget(lbFacturaAnt, 0, 1);
    ant->addWidget(caption(QStringLiteral("Efectivo :"), pnFacturaAnt), 1, 0);
    ant->addWidget(lbEfectivoAnt, 1, 1);
    ant->addWidget(caption(QStringLiteral("Cambio :"), pnFacturaAnt), 2, 0);
    ant->addWidget(lbCambioAnt, 2, 1);
    pnFacturaAnt->hide();
    row->addWidget(pnFacturaAnt);

    pcTotales = new PageControl(bottom, QStringLiteral("pcTotales"));
    pcTotales->setTabsVisible(false);
    tsFactura = pcTotales->addSheet(QStringLiteral("tsFactura"), QStringLiteral("Factura"));
    auto* totals = new QGridLayout(tsFactura);
    const auto total = [&](int r, int c, QLabel* cap, const char* field) {
        totals->addWidget(cap, r, c);
        Label* value = bound(dsFactura, field, tsFactura);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(value, r, c + 1);
    };
    lbIva = caption(QStringLiteral("I.V.A. :"), tsFactura, "lbIva");
    lbRetRenta = caption(QStringLiteral("Ret. Renta :"), tsFactura, "lbRetRenta");
    lbRetIva = caption(QStringLiteral("Ret. IVA :"), tsFactura, "lbRetIva");
    lbRetIca = caption(QStringLiteral("Ret. ICA :"), tsFactura, "lbRetIca");
    lbRetCree = caption(QStringLiteral("Ret. CREE :"), tsFactura, "lbRetCree");
    total(0, 0, caption(QStringLiteral("SUBTOTAL :"), tsFactura), "SubTotalMon");
    total(1, 0, lbIva, "TotalIvaCon");
    total(2, 0, caption(QStringLiteral("TOTAL :"), tsFactura), "TotalFacMon");
    total(3, 0, caption(QStringLiteral("NETO :"), tsFactura), "TotalPagMon");
    total(0, 2, lbRetRenta, "VlrRetRtaMon");
    total(1, 2, lbRetIva, "VlrRetIvaMon");
    total(2, 2, lbRetIca, "VlrRetIcaMon");
    total(3, 2, lbRetCree, "VlrRetCreMon");

    tsPOS = pcTotales->addSheet(QStringLiteral("tsPOS"), QStringLiteral("POS"));
    auto* posTotals = new QGridLayout(tsPOS);
    dbTotalPOS = bound(dsFactura, "TotalFacMon", tsPOS);
    dbTotalPOS->setObjectName(QStringLiteral("dbTotalPOS"));
    dbTotalPOS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont large = dbTotalPOS->font();
    large.setPointSize(28);
    large.setBold(true);
    dbTotalPOS->setFont(large);
    // Navy until the tax-unit rule says otherwise (and where the company sets no unit).
    QPalette navy = dbTotalPOS->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    dbTotalPOS->setPalette(navy);
    posTotals->addWidget(dbTotalPOS, 0, 0, 1, 2);
    posTotals->addWidget(caption(QStringLiteral("PRODUCTOS :"), tsPOS), 1, 0);
    lbProductos = caption(QString(), tsPOS, "lbProductos");
    posTotals->addWidget(lbProductos, 1, 1);
    row->addWidget(pcTotales);
}

// ---------------------------------------------------------------- opening

void TfrmSalesInvoicesFact::setIniParams()
{
    setGridParams(tvDetalle);
    lbVendedor->clear();
    QList<QAction*> actions;
    for (const auto& a : acManager->actions())
        actions << a;
    FormHelpers::setActionImages(dmData(), actions);
    // Keys of both presentations; F8, F9 and a few more depend on the presentation.
    const std::pair<Action*, QKeySequence> keys[] = {
        {acConsulta, QKeySequence(Qt::Key_F4)},
        {acComanda, QKeySequence(Qt::Key_F6)},            {acCambiarPrefijo, QKeySequence(Qt::Key_F7)},
        {acConvertir, QKeySequence(Qt::CTRL | Qt::Key_F7)}, {acPrecio, QKeySequence(Qt::Key_F11)},
        {acEditarCantidad, QKeySequence(Qt::Key_F12)},    {acImprimirFactura, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {acCapturarSerie, QKeySequence(Qt::CTRL | Qt::Key_S)}, {acDescuento, QKeySequence(Qt::CTRL | Qt::Key_D)},
    };
    for (const auto& [a, k] : keys)
        a->setShortcut(k);
    if (isPOS()) {
        acCliente->setShortcut(QKeySequence(Qt::Key_F8));
        acVendedor->setShortcut(QKeySequence(Qt::Key_F9));
        acImprimirUltima->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
        acAbrirCaja->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    } else {
        acClienteVendedor->setShortcut(QKeySequence(Qt::Key_F8));
        acRetencion->setShortcut(QKeySequence(Qt::Key_F9));
        acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    FPosStyle = std::make_unique<CellStyle>();
    FPosStyle->Name = QStringLiteral("PosStyle");
    FPosStyle->Font = font();
    FPosStyle->Font.setPointSize(12);
    FPosStyle->HasFont = true;
    pnPOS->hide();
    setFocusCtl(tvDetalle);
}

void TfrmSalesInvoicesFact::doCreateForm(StringList& AParams)
{
    FOrigenId = AParams.values(QStringLiteral("OrigenId"));
    FPuestoPOS = AParams.values(QStringLiteral("PuestoPOS"));
    setIniParams();

    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Factura de Venta."));
    dmLocal = new TdmSalesInvoices(this);
    dmLocal->setConexion(*dm);
    FModulo = invoicing::salesRule(FOrigenId, QStringLiteral("MOD")).programCode(*dm);
    VerificarPermisos();

    FTipoDocId = AParams.values(QStringLiteral("TipoDocId"));
    bool ok = false;
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        FDocumento = 0;
    FDescripcion = AParams.values(QStringLiteral("Descripcion"));

    applyPresentation();
    CargarFactura();
    if (FDocumento == 0)
        NuevaFactura();
    tBalanza->start();
}

void TfrmSalesInvoicesFact::doUpdateForm(StringList&)
{
    if (dmLocal)
        CargarFactura();
}

void TfrmSalesInvoicesFact::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    const auto granted = [&](const char* option) {
        return invoicing::salesRule(FOrigenId, QString::fromLatin1(option)).granted(dm);
    };
    const auto withhold = [](std::initializer_list<Action*> actions) {
        for (Action* a : actions) {
            a->setExecuteHandler(nullptr);
            a->setEnabled(false);
        }
    };
    if (!granted("MOD"))
        withhold({acNuevo, acEliminar});
    if (!granted("CON"))
        withhold({acCerrarFactura, acAbrirCaja});
    if (!granted("DES"))
        withhold({acAbrirFactura});
    if (!granted("PRT"))
        withhold({acImprimirUltima});
    FPermisoDesc = granted("DTO");
}

void TfrmSalesInvoicesFact::applyPresentation()
{
    const bool productBox = isPOS() && FDocumento == 0;
    pcTotales->setCurrentWidget(productBox ? static_cast<QWidget*>(tsPOS) : tsFactura);
    pnProducto->setVisible(productBox);
    gbFormaPago->setVisible(!productBox);
    tvDetalle->columnByField(QStringLiteral("CodigoBod"))->setVisible(!isPOS());
    tvDetalle->columnByField(QStringLiteral("DatoTec1"))->setVisible(isPOS());
    if (productBox) {
        setFocusCtl(edProductoId);
        tvDetalle->columnByField(QStringLiteral("Descripcion"))->setVisible(false);
        tvDetalle->setColumnAutoWidth(true);
        tvDetalle->fitColumns();
        pnPOS->show();
    } else if (QAction* button = tbProducto->findChild<QAction*>(QStringLiteral("btEditarCantidad"))) {
        button->setVisible(false);
    }
}

// ---------------------------------------------------------------- the document

void TfrmSalesInvoicesFact::CargarFactura()
{
    dmLocal->CargarFacturaDetalle(FTipoDocId, FDocumento);
    MostrarDatosFactura();
    dsFactura->SetDataSet(dmLocal->tbFactura);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
}

void TfrmSalesInvoicesFact::NuevaFactura()
{
    FTipoDocId = dmLocal->PrepararFacturaPOS(*dmData(), FPuestoPOS, {{QStringLiteral("Descripcion"), FDescripcion}});
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::VerificarNumeroFactura()
{
    if (FDocumento != 0)
        return;
    FDocumento = dmLocal->CrearFacturaServidor(FOrigenId);
    FTipoDocId = fieldText(dmLocal->tbFactura, QStringLiteral("TipoDocId"));
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    MostrarDatosFactura();
}

QString TfrmSalesInvoicesFact::headerText(const char* field) const
{
    return fieldText(dmLocal ? dmLocal->tbFactura : nullptr, QString::fromLatin1(field));
}

int TfrmSalesInvoicesFact::headerInt(const char* field) const
{
    return FormHelpers::fieldInt(dmLocal ? dmLocal->tbFactura : nullptr, QString::fromLatin1(field));
}

QString TfrmSalesInvoicesFact::estado() const
{
    return headerText("Estado");
}

bool TfrmSalesInvoicesFact::isPOS() const
{
    return FOrigenId == QLatin1String("POS");
}

bool TfrmSalesInvoicesFact::hasLine() const
{
    return GridHaveRecords(tvDetalle);
}

bool TfrmSalesInvoicesFact::hasNumber() const
{
    return dmLocal && fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento")) > 0;
}

void TfrmSalesInvoicesFact::setRetCaption(QLabel* label, const char* name, const char* field)
{
    // A rate, not an amount: its decimals go beyond money's four.
    TClientDataSet* header = dmLocal->tbFactura;
    TField* f = header->Active() && !header->IsEmpty() ? header->FindField(QString::fromLatin1(field)) : nullptr;
    const double rate = f && !f->IsNull() ? f->AsFloat() : 0.0;
    if (rate <= 0)
        label->setText(QStringLiteral("Ret. ") + QLatin1String(name) + QStringLiteral(" :"));
    else
        label->setText(QStringLiteral("Ret. ") + QLatin1String(name) + QStringLiteral(" (")
                       + FormatFloat(QStringLiteral("0.####"), rate * 100) + QStringLiteral("%) :"));
}

void TfrmSalesInvoicesFact::colorTotalPOS()
{
    TClientDataSet* empresa = dmLocal->tbEmpresa;
    if (!isPOS() || !empresa->Active() || !empresa->FindField(QStringLiteral("ValorUVT")))
        return;
    const Currency uvt = fieldMoney(empresa, QStringLiteral("ValorUVT"));
    const Currency subTotal = fieldMoney(dmLocal->tbFactura, QStringLiteral("SubTotalMon"));
    const bool small = uvt <= Currency() || subTotal <= uvt.times(Currency::fromInt(5), Currency::Rounding::HalfEven);
    QPalette p = dbTotalPOS->palette();
    p.setColor(QPalette::WindowText, small ? kNavy : kMaroon);
    dbTotalPOS->setPalette(p);
}

void TfrmSalesInvoicesFact::MostrarDatosFactura()
{
    TClientDataSet* header = dmLocal->tbFactura;
    TClientDataSet* empresa = dmLocal->tbEmpresa;
    FAlcance = headerText("Alcance");
    FNivelRet = headerInt("NivelRetId");

    const qint64 numero = fieldLargeInt(header, QStringLiteral("Documento"));
    edDocumento->setText(numero > 0 ? QString::number(numero) : QStringLiteral("*"));
    const QString state = estado();
    lbEstado->setText(state == QLatin1String("AC")                                    ? QStringLiteral("ABIERTA")
                      : state == QLatin1String("CE") || state == QLatin1String("CT") ? QStringLiteral("CERRADA")
                      : state == QLatin1String("AN")                                  ? QStringLiteral("ANULADA")
                                                                                      : QString());
    lbVendedor->setText(headerText("NitAgente") + QStringLiteral(" - ") + headerText("NombreAgen"));

    // Up to three payments.
    TClientDataSet* pago = dmLocal->tbPago;
    const int pagos = pago->Active() ? pago->RecordCount() : 0;
    lbFormaPagoCap->setVisible(pagos > 0);
    const int keep = pagos > 0 ? pago->RecNo() : 0;
    for (int i = 0; i < 3; ++i) {
        if (i < pagos) {
            pago->SetRecNo(i + 1);
            lbFormaPago[i]->setText(fieldText(pago, QStringLiteral("NombrePago")) + QStringLiteral(" :"));
            lbValorPago[i]->setText(FormatCurr(QStringLiteral("#,##0.00"), fieldMoney(pago, QStringLiteral("ValorPagMon"))));
        } else {
            lbFormaPago[i]->clear();
            lbValorPago[i]->clear();
        }
    }
    if (keep > 0)
        pago->SetRecNo(keep);

    pnFacturaAnt->setVisible(!FFacturaAnt.NumeroDoc.isEmpty());
    lbFacturaAnt->setText(FFacturaAnt.NumeroDoc);
    lbEfectivoAnt->setText(money0(FFacturaAnt.Efectivo));
    lbCambioAnt->setText(money0(FFacturaAnt.Cambio));

    setRetCaption(lbRetRenta, "Renta", "TasaRetRta");
    setRetCaption(lbRetIva, "IVA", "TasaRetIva");
    setRetCaption(lbRetIca, "ICA", "TasaRetIca");
    setRetCaption(lbRetCree, "CREE", "TasaRetCre");

    FValorTotal->setFieldName(fieldText(empresa, QStringLiteral("PreciosIVA")) == QLatin1String("S")
                                  ? QStringLiteral("TotalFacMon")
                                  : QStringLiteral("SubTotalMon"));
    tvDetalle->columnByField(QStringLiteral("PrecioVta"))->DisplayFormat =
        TdmSalesInvoices::getDecimalFormat(header->Active() ? header->FindField(QStringLiteral("Decimales")) : nullptr);
    const QString quantity =
        TdmSalesInvoices::getDecimalFormat(empresa->Active() ? empresa->FindField(QStringLiteral("Decimales")) : nullptr);
    tvDetalle->columnByField(QStringLiteral("Cantidad"))->DisplayFormat = quantity;
    edCantidad->setDisplayFormat(quantity);

    tvDetalle->columnByField(QStringLiteral("CodigoProy"))->setVisible(headerInt("NivelProy") != 2);
    const bool consumo = fieldMoney(header, QStringLiteral("TotalCon")) > Currency();
    tvDetalle->columnByField(QStringLiteral("TarifaCon"))->setVisible(consumo);
    lbIva->setText(consumo ? QStringLiteral("IVA - ICO :") : QStringLiteral("I.V.A. :"));
    colorTotalPOS();

    QString prefix = QStringLiteral("Factura ");
    bool quotation = false;
    for (const ScopeCaptions& s : kScopes) {
        if (FAlcance != QLatin1String(s.alcance))
            continue;
        prefix = QString::fromUtf8(s.prefix);
        lbDocumento->setText(QString::fromUtf8(s.label));
        acCerrarFactura->setText(QString::fromUtf8(s.close));
        acAbrirFactura->setText(QString::fromUtf8(s.reopen));
        acImprimirFactura->setText(QString::fromUtf8(s.print));
        quotation = FAlcance == QLatin1String("PF");
    }
    for (const char* name : {"btCambiarPrefijo", "btImprimirUltima", "btAbrirCaja"})
        if (QAction* link = findChild<QAction*>(QString::fromLatin1(name)))
            link->setVisible(!quotation);
    if (FAlcance == QLatin1String("FV"))
        acConvertir->setText(QStringLiteral("Convertir en Cotización"));
    else if (quotation)
        acConvertir->setText(QStringLiteral("Convertir en Factura de Venta"));
    setCaption(numero > 0 ? prefix + DocKey{headerText("TipoDocId"), numero}.text() : prefix + QStringLiteral(" - (Nueva)"));

    // Units on the document, for the point of sale's big figure.
    Currency units;
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (lines->Active() && lines->FindField(QStringLiteral("Cantidad")))
        for (int row = 0; row < lines->displayRowCount(); ++row)
            units += lines->cellCurrency(row, lines->FieldByName(QStringLiteral("Cantidad"))->Index());
    lbProductos->setText(FormatCurr(quantity, units));
    tvDetalle->refresh();
    acManager->updateNow();
}

// ---------------------------------------------------------------- actions

void TfrmSalesInvoicesFact::setRules()
{
    // Each action keeps its own rule; without its execute handler it stays off.
    const auto rule = [](Action* a, std::function<bool()> on) {
        a->setUpdateHandler([on = std::move(on)](Action& x) { x.setEnabled(x.hasExecuteHandler() && on()); });
    };
    const auto open = [this] { return estado() == QLatin1String("AC"); };
    const auto line = [this] { return hasLine(); };
    const auto always = [] { return true; };
    rule(acNuevo, open);
    rule(acCapturarSerie, open);
    rule(acEditar, line);
    rule(acEliminar, [=] { return line() && open(); });
    rule(acEditarCantidad, line);
    rule(acCantidad, line);
    rule(acPrecio, line);
    rule(acClienteVendedor, [this] { return hasNumber(); });
    rule(acCliente, always);
    rule(acVendedor, always);
    rule(acRetencion, [=, this] { return FNivelRet == 2 && open(); });
    rule(acDescuento, [=, this] { return line() && FAlcance == QLatin1String("FV") && open(); });
    rule(acCambiarPrefijo, always);
    acPrefijo->setUpdateHandler([this](Action& a) { a.setEnabled(acCambiarPrefijo->hasExecuteHandler()); });
    rule(acConvertir, [=, this] { return (open() || estado() == QLatin1String("CT")) && in(FAlcance, {"FV", "PF"}); });
    rule(acConsulta, always);
    rule(acImportarRegistros, open);
    rule(acImportarRemisiones, [=, this] {
        return headerText("IndConsigna") == QLatin1String("S") && FAlcance == QLatin1String("FV") && open();
    });
    rule(acImportarPedidos, [=, this] { return FAlcance == QLatin1String("FV") && open(); });
    rule(acImportarFactura, [=, this] {
        return open() && (FAlcance == QLatin1String("ND") || (FAlcance == QLatin1String("DV") && headerInt("ConceptoDIAN") != 2));
    });
    acPegar->setUpdateHandler([=](Action& a) {
        bool clipboard = a.isEnabled();
        try {
            clipboard = ClipboardService::instance().hasText();
        } catch (...) {
            // Asking the clipboard failed: the rule keeps what it said before.
            return;
        }
        a.setEnabled(a.hasExecuteHandler() && open() && clipboard);
    });
    rule(acExcel, always);

    // Closing, reopening and printing.
    rule(acCerrarFactura, [=, this] { return hasNumber() && in(FAlcance, {"FV", "DV", "ND", "PF"}) && open(); });
    rule(acAbrirFactura, [this] {
        const QString state = estado();
        return (in(FAlcance, {"FV", "DV", "ND"}) && state == QLatin1String("CE"))
               || (FAlcance == QLatin1String("PF") && state == QLatin1String("CT"));
    });
    rule(acCerrarCotizacion, always);
    rule(acAbrirCotizacion, always);
    rule(acImprimirFactura, [=, this] {
        if (isPOS())
            return open();
        const QString state = estado();
        return hasNumber() && (in(state, {"CE", "AN"}) || (FAlcance == QLatin1String("PF") && state == QLatin1String("CT")));
    });
    rule(acImprimirUltima, always);
    rule(acAbrirCaja, always);
    rule(acComanda, [this] { return hasNumber(); });
}

bool TfrmSalesInvoicesFact::AutorizaOperacion(const QString& AOpcion)
{
    return salesdlg::authorize(*this, AOpcion);
}

void TfrmSalesInvoicesFact::avisoDevolucion()
{
    const QString soporte = headerText("Soporte");
    if (FAlcance != QLatin1String("DV") || soporte.isEmpty())
        return;
    MessageService::instance().messageDlg(
        QStringLiteral("Recuerde que va a agregar productos que no son de la factura ") + soporte
            + QStringLiteral(", al momento de cerrar ") + QStringLiteral("la devolucion se validara que todos los productos sean de la factura ")
            + soporte + QStringLiteral(", si desea agregar varios productos ")
            + QStringLiteral("de diferentes facturas borre la factura del encabezado de la devolución."),
        mtWarning, TMsgDlgButtons(mbOK));
}

void TfrmSalesInvoicesFact::abrirDocumento(const char* AClass, const QStringList& ALines,
                                           void (TfrmSalesInvoicesFact::*AFinish)(StringList&))
{
    StringList params(ALines);
    QPointer<TfrmSalesInvoicesFact> self(this);
    TProcFrmBase finish;
    if (AFinish)
        finish = [self, AFinish](QObject*, StringList& results) {
            if (self)
                ((*self).*AFinish)(results);
        };
    if (TfrmBase* form = CreateNewForm(salesLibrary(), QString::fromLatin1(AClass), &params, finish))
        form->showModal();
}

void TfrmSalesInvoicesFact::abrirLinea(const char* AClass, int AOperacion, bool AWithDetail)
{
    StringList params{QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("TipoDocId=") + FTipoDocId,
                      QStringLiteral("Documento=%1").arg(FDocumento),
                      QStringLiteral("ItemId=%1").arg(fieldLargeInt(dmLocal->tbDetalle, QStringLiteral("ItemId"))),
                      QStringLiteral("OrigenId=") + FOrigenId};
    if (AWithDetail)
        params.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
    QPointer<TfrmSalesInvoicesFact> self(this);
    if (TfrmBase* form = CreateNewForm(salesLibrary(), QString::fromLatin1(AClass), &params, [self](QObject*, StringList& r) {
            if (self)
                self->ProductoEditFinish(r);
        }))
        form->showModal();
}

void TfrmSalesInvoicesFact::acNuevoExecute()
{
    avisoDevolucion();
    VerificarNumeroFactura();
    abrirLinea("TfrmSalesInvoicesProd", rcAdd, true);
}

void TfrmSalesInvoicesFact::acEditarExecute()
{
    // A line already sent to the kitchen changes only with a supervisor's consent.
    if (!fieldText(dmLocal->tbDetalle, QStringLiteral("DatoTec1")).isEmpty() && !AutorizaOperacion())
        return;
    VerificarNumeroFactura();
    abrirLinea("TfrmSalesInvoicesProd", rcMod, true);
}

void TfrmSalesInvoicesFact::acEditarCantidadExecute()
{
    if (!fieldText(dmLocal->tbDetalle, QStringLiteral("DatoTec1")).isEmpty() && !AutorizaOperacion())
        return;
    abrirDocumento("TfrmSalesInvoicesCant",
                   {QStringLiteral("Operacion=1"), QStringLiteral("TipoDocId=") + FTipoDocId,
                    QStringLiteral("Documento=%1").arg(FDocumento),
                    QStringLiteral("ItemId=%1").arg(fieldLargeInt(dmLocal->tbDetalle, QStringLiteral("ItemId")))},
                   &TfrmSalesInvoicesFact::ProductoEditFinish);
}

void TfrmSalesInvoicesFact::acEliminarExecute()
{
    if (isPOS() && !dmData()->getPermiso(QStringLiteral("SALESINVOICESPOS"), QStringLiteral("ETM")) && !AutorizaOperacion())
        return;
    salesdlg::deleteFocusedLine(*dmLocal);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    colorTotalPOS();
}

void TfrmSalesInvoicesFact::acDescuentoExecute()
{
    if (!FPermisoDesc && !AutorizaOperacion(salesdlg::kDescuentos))
        return;
    abrirDocumento("TfrmSalesInvoicesDPrc",
                   {QStringLiteral("TipoDocId=") + headerText("TipoDocId"),
                    QStringLiteral("Documento=%1").arg(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento")))},
                   nullptr);
    CargarFactura();
}

void TfrmSalesInvoicesFact::acConvertirExecute()
{
    VerificarNumeroFactura();
    StringList params{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
    params.addObject(QStringLiteral("Factura"), dmLocal->tbFactura);
    params.add(QStringLiteral("Alcance=") + (FAlcance == QLatin1String("FV") ? QStringLiteral("PF") : QStringLiteral("FV")));
    QPointer<TfrmSalesInvoicesFact> self(this);
    if (TfrmBase* form = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCNum"), &params,
                                       [self](QObject*, StringList& r) { if (self) self->ActualizarDocumento(r); }))
        form->showModal();
}

void TfrmSalesInvoicesFact::acPegarExecute()
{
    // Pasted lines belong to a document the server knows.
    VerificarNumeroFactura();
    dmLocal->PegarMovimientoClipBoard(FTipoDocId, FDocumento);
    StringList results;
    results.addObject(QStringLiteral("Registros"), dmLocal->tbCargue);
    DocumentoCargueFinish(results);
}

void TfrmSalesInvoicesFact::acImportarRegistrosExecute()
{
    VerificarNumeroFactura();
    StringList params{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
    QPointer<TfrmSalesInvoicesFact> self(this);
    OpenNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCarg"), &params,
                [self](QObject*, StringList& r) {
                    if (self)
                        self->DocumentoCargueFinish(r);
                },
                true);
}

void TfrmSalesInvoicesFact::acExcelExecute()
{
    // Two hidden columns go out with the lines.
    GridColumn* shown[] = {tvDetalle->columnByField(QStringLiteral("CodigoTar")),
                           tvDetalle->columnByField(QStringLiteral("ItemOt"))};
    for (GridColumn* c : shown)
        c->setVisible(true);
    FormHelpers::ScopeExit hide([&shown] {
        for (GridColumn* c : shown)
            c->setVisible(false);
    });
    ExportToExcel(tvDetalle, QStringLiteral("DetalleFactura"));
}

void TfrmSalesInvoicesFact::tvDetalleKeyPress(QKeyEvent* AKey)
{
    if (Action* action = salesdlg::gridKeyAction(*AKey, *dsDetalle, acEditar, acNuevo, acEliminar)) {
        AKey->accept();
        guarded([action] { action->execute(); });
        return;
    }
    // At the point of sale what is typed on the lines goes to the product box.
    if (pnProducto->isVisibleTo(this))
        posentry::typeIntoBox(*AKey, *edProductoId);
}

// ---------------------------------------------------------------- the product box

void TfrmSalesInvoicesFact::acAgregarPrdExecute()
{
    const QString text = edProductoId->Text().trimmed();
    if (text.isEmpty())
        return;
    // The quantity is checked before anything is sent; a failure leaves the text to correct.
    const posentry::TypedCode typed = posentry::parseTypedCode(text);
    VerificarNumeroFactura();
    posentry::addByCode(*this, *dmLocal, typed, FPeso);
    edProductoId->setText(QString());
    FFacturaAnt.NumeroDoc.clear();
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::BuscarProducto()
{
    if (posentry::pickIntoBox(*this, *edProductoId))
        acAgregarPrdExecute();
}

void TfrmSalesInvoicesFact::tBalanzaTimer()
{
    FPeso = posentry::scaleReading(*this);
    edCantidad->setCurrencyValue(FPeso);
    const bool pesa = FPeso > Currency();
    edCantidad->setVisible(pesa);
    lbCantidad->setVisible(pesa);
}

// ---------------------------------------------------------------- results of the dialogs

void TfrmSalesInvoicesFact::ActualizarDocumento(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    salesdlg::applyHeaderResults(*this, *dmLocal, AResults, FTipoDocId, FDocumento);

    if (TClientDataSet* pagos = getClientDataSet(AResults, QStringLiteral("Pagos"))) {
        // What the customer handed over and got back, over every payment row.
        Currency efectivo;
        Currency vueltos;
        if (pagos->Active())
            for (int row = 0; row < pagos->displayRowCount(); ++row) {
                if (TField* f = pagos->FindField(QStringLiteral("Efectivo")))
                    efectivo += pagos->cellCurrency(row, f->Index());
                if (TField* f = pagos->FindField(QStringLiteral("Vueltos")))
                    vueltos += pagos->cellCurrency(row, f->Index());
            }
        FFacturaAnt = {FTipoDocId, FDocumento, DocKey{FTipoDocId, FDocumento}.text(), efectivo, vueltos};
        if (isPOS() && efectivo > Currency())
            AbrirCajaRegistradora();
    }
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::ProductoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    salesdlg::applyLineResults(*dmLocal, AResults);
    ActualizarDocumento(AResults);
}

void TfrmSalesInvoicesFact::DocumentoCargueFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (TClientDataSet* registros = getClientDataSet(AResults, QStringLiteral("Registros")); registros && registros->Active()) {
        lines->DisableControls();
        FormHelpers::ScopeExit enable([lines] { lines->EnableControls(); });
        if (!lines->Active())
            CreateFromDataSet(registros, lines);
        for (registros->First(); !registros->Eof(); registros->Next())
            AppendRecordCDS(registros, lines);
    }
    TClientDataSet* errores = getClientDataSet(AResults, QStringLiteral("Errores"));
    if (!errores) {
        MostrarDatosFactura();
        return;
    }
    if (errores->Active() && !errores->IsEmpty())
        generarLogCargue(errores);
    ActualizarDocumento(AResults);
}

void TfrmSalesInvoicesFact::generarLogCargue(TClientDataSet* AErrores)
{
    verArchivo(invoicing::writeRefusedMovementRows(*AErrores));
}

// ---------------------------------------------------------------- closing, reopening and printing

void TfrmSalesInvoicesFact::AbrirCajaRegistradora()
{
    // The sale is closed already: a drawer file that cannot be read is shown and the
    // step goes on.
    guarded([] { TdmSalesInvoices::AbrirCajaRegistradora(); });
}

void TfrmSalesInvoicesFact::vendedorPrimero()
{
    if (isPOS() && headerInt("AgenteId") <= 1)
        acVendedor->execute();
}

void TfrmSalesInvoicesFact::siguienteVenta()
{
    if (!isPOS()) {
        // Closed once the payment dialog that got here is gone.
        postDeferred([this] { Close(); });
        return;
    }
    FDocumento = 0;
    CargarFactura();
    NuevaFactura();
    setFocusCtl(edProductoId);
    if (edProductoId->isVisible())
        edProductoId->setFocus();
}

StringList TfrmSalesInvoicesFact::parametrosPago() const
{
    return StringList{QStringLiteral("TipoDocId=") + headerText("TipoDocId"),
                      QStringLiteral("Documento=%1").arg(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))),
                      QStringLiteral("Operacion=1"), QStringLiteral("OrigenId=") + FOrigenId};
}

bool TfrmSalesInvoicesFact::pagar()
{
    vendedorPrimero();
    QPointer<TfrmSalesInvoicesFact> self(this);
    return salesdlg::payDocument(*this, parametrosPago(), [self](StringList& r) {
        if (self)
            self->ActualizarDocumento(r);
    });
}

void TfrmSalesInvoicesFact::acCerrarFacturaExecute()
{
    if (FAlcance == QLatin1String("PF")) {
        acCerrarCotizacionExecute();
        return;
    }
    if (pagar())
        siguienteVenta();
}

void TfrmSalesInvoicesFact::cambiarEstado(const char* AMethod)
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QString::fromLatin1(AMethod), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty())
        UpdateRecordCDS(reply, dmLocal->tbFactura, rcMod);
}

void TfrmSalesInvoicesFact::acAbrirFacturaExecute()
{
    if (FAlcance == QLatin1String("PF")) {
        acAbrirCotizacionExecute();
        return;
    }
    cambiarEstado("AbrirFacturaVenta");
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::acCerrarCotizacionExecute()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    cambiarEstado("CerrarCotizacion");
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::acAbrirCotizacionExecute()
{
    cambiarEstado("AbrirCotizacion");
    MostrarDatosFactura();
}

void TfrmSalesInvoicesFact::ImprimirFactura()
{
    // At the point of sale it prints while it is made.
    QStringList lines{QStringLiteral("Alcance=") + FAlcance};
    if (isPOS())
        lines << QStringLiteral("IMPRIMIR=SI");
    salesdlg::printDocument(*this, *dmLocal, lines);
}

void TfrmSalesInvoicesFact::acImprimirFacturaExecute()
{
    const QString state = estado();
    if (isPOS() && state != QLatin1String("AC"))
        return;
    if (state != QLatin1String("AC") || FAlcance != QLatin1String("FV")) {
        ImprimirFactura();
        return;
    }
    // An open invoice is paid first, then printed.
    if (!dmData()->getPermiso(FModulo, QStringLiteral("CON")) || !pagar())
        return;
    ImprimirFactura();
    siguienteVenta();
}

void TfrmSalesInvoicesFact::acImprimirUltimaExecute()
{
    if (FFacturaAnt.Documento <= 0)
        return;
    StringList params{QStringLiteral("TipoDocId=") + FFacturaAnt.TipoDocId,
                      QStringLiteral("Documento=%1").arg(FFacturaAnt.Documento), QStringLiteral("IMPRIMIR=SI")};
    // It prints while it is made.
    delete CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesIFac"), &params, {});
}

void TfrmSalesInvoicesFact::acAbrirCajaExecute()
{
    if (isPOS() && !dmData()->getPermiso(QStringLiteral("SALESINVOICESPOS"), QStringLiteral("ACM"))
        && !AutorizaOperacion(QStringLiteral("ACM")))
        return;
    TdmSalesInvoices::AbrirCajaRegistradora();
}

void TfrmSalesInvoicesFact::acComandaExecute()
{
    KitchenTicketPrinter::printOrder(*this, *dmLocal, FTipoDocId, FDocumento);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesFact);
