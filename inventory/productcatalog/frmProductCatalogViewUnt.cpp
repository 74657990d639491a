#include "inventory/productcatalog/frmProductCatalogViewUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/RowStateToggle.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

const QString kCantidadFormat = QStringLiteral("#,##0.00;(-#,##0.00);#");
const QString kPrecioFormat = QStringLiteral(",0.00;-,0.00;#");
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCenter = Qt::AlignCenter;

// Blocked products are drawn in their own style.
CellStyle* estadoProducto(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("SU"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

DetailAction productForm(const char* name, const char* caption, const char* cls, const QKeySequence& key,
                         bool openNew, const QString& library = kProductCatalogLibrary)
{
    return DetailAction{.name = QLatin1String(name),
                        .caption = QString::fromUtf8(caption),
                        .formClass = QLatin1String(cls),
                        .params = {rowLine("ProductoId")},
                        .library = library,
                        .openNew = openNew,
                        .sameForm = true,
                        .withFinish = false,
                        .shortcut = key,
                        .image = QString(),
                        .button = false};
}

const CatalogListSpec kView{
    .formClass = "TfrmProductCatalogView",
    .caption = "Productos / Servicios",
    .library = kProductCatalogLibrary,
    .editorClass = "TfrmProductCatalogEdit",
    .serverClass = "TInventar",
    .contextStrings = {"MODULO"},
    .list = {.method = "getProductosParam",
             .params = {{"Params", dataset("tbParams")}},
             .target = "tbProductos",
             .sides = {{"Conceptos", "tbTrabajo"}, {"Empresa", "tbEmpresa"}}},
    .columns = {{.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Nombre del Producto"},
                {.field = "Referencia", .caption = "Referencia"},
                {.field = "Cantidad", .caption = "Existencias", .format = kCantidadFormat, .align = kRight, .filtering = false},
                {.field = "UnidadInv", .caption = "UM", .align = kCenter},
                {.field = "CodigoTar", .caption = "Tarifa I.V.A.", .align = kCenter},
                {.field = "NombreGrp", .caption = "Grupo Productos"},
                {.field = "TipoRegId",
                 .caption = "Tipo Registro",
                 .valueMap = {{"C", "Procedimiento"}, {"M", "Medicamento"}, {"T", "Material"},
                              {"Q", "Acto Quirurjico"}, {"X", "Conceptual"}},
                 .hidden = true},
                {.field = "Concepto",
                 .caption = "Concepto",
                 .names = {.dataset = "tbTrabajo", .keyField = "CodigoConc", .nameField = "NombreConc"},
                 .hidden = true},
                {.field = "CodigoAlt", .caption = "Código Barras"},
                {.field = "NombreFam", .caption = "Familia / Grupo de Productos"},
                {.field = "PrecioVta", .caption = "Precio Venta", .format = kPrecioFormat, .align = kRight, .filtering = false},
                {.field = "PrecioIva", .caption = "Precio con IVA", .format = kPrecioFormat, .align = kRight, .filtering = false},
                {.field = "Estado", .caption = "Estado", .hidden = true},
                {.field = "CostoProm", .caption = "Costo Promedio", .format = kCantidadFormat, .hidden = true, .align = kRight,
                 .filtering = false},
                {.field = "CodigoAlt1", .caption = "CodigoAlt1", .hidden = true, .align = kCenter},
                {.field = "CodigoAlt2", .caption = "CodigoAlt2", .hidden = true, .align = kCenter},
                {.field = "CodigoAlt3", .caption = "CodigoAlt3", .hidden = true, .align = kCenter},
                {.field = "CodigoAlt4", .caption = "CodigoAlt4", .hidden = true, .align = kCenter},
                {.field = "CodigoAlt5", .caption = "CodigoAlt5", .hidden = true, .align = kCenter},
                {.field = "NumeroNit", .caption = "Ult. Proveedor "},
                {.field = "NombreTerc", .caption = "Nombre Ult. Proveedor"},
                {.field = "Descripcion", .caption = "Descripción"}},
    // "Nuevo" hands over the focused product too (0 on an empty list).
    .editorParams = {opLine(), ctxLine("MODULO"), rowLine("ProductoId", "ProductoId", "0")},
    .keyFields = {"ProductoId"},
    .resultName = "Producto",
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Productos",
    .pick = {.supported = true, .resultField = "CodigoProd", .hideColumns = {"NombreFam", "Descripcion"}},
    .details = {productForm("acDetalleInv", "Detalle Inventario", "TfrmStockInquirySald", QKeySequence(Qt::Key_F4),
                            false, QStringLiteral("STOCKINQUIRY.BPL")),
                productForm("acComponentes", "Componentes del Producto", "TfrmProductCatalogVCom",
                            QKeySequence(Qt::CTRL | Qt::Key_M), true),
                productForm("acCodBarras", "Códigos de Barras", "TfrmProductCatalogVBar",
                            QKeySequence(Qt::CTRL | Qt::Key_L), true),
                productForm("acVariables", "Variables de Formulario", "TfrmProductCatalogVarb", QKeySequence(), true),
                productForm("acBarras", "Imprimir Etiqueta", "TfrmProductCatalogIBar", QKeySequence(), false)},
    .style = estadoProducto,
    .dataModule = makeProductCatalogData,
    .hints = {"Nuevo Producto", "Modificar Producto", "Eliminar Producto", "Seleccionar Producto"},
};

const RowStateToggle kBloqueo{.cls = "TInventar", .method = "CambiarEstadoProducto", .keyField = "ProductoId"};

// The pick list's order: the price after the unit, then the VAT rate and the group.
const char* const kPickOrder[] = {"CodigoProd", "NombreProd", "Referencia", "Cantidad",   "UnidadInv",
                                  "PrecioVta",  "PrecioIva",  "CodigoTar",  "NombreGrp",  "TipoRegId",
                                  "Concepto",   "CodigoAlt",  "NumeroNit",  "NombreTerc"};

} // namespace

TfrmProductCatalogView::TfrmProductCatalogView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FormFind(kProductCatalogLibrary, QStringLiteral("TfrmProductCatalogFind"))
{
}

// ---------------------------------------------------------------- set-up

void TfrmProductCatalogView::createActions()
{
    const auto make = [this](const char* name, const QString& caption, const char* image, const QKeySequence& key) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    const auto hasRow = [this] { return GridHaveRecords(tvDatos); };

    acBuscar = make("acBuscar", QStringLiteral("Buscar"), "find", QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setHint(QStringLiteral("Buscar Productos"));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);

    acCopiar = make("acCopiar", QStringLiteral("Copiar Como..."), "copy", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acCopiar->setExecuteHandler([this](Action&) { openEditor(rcCopy); });
    acCopiar->setUpdateHandler([this, hasRow](Action& a) {
        a.setEnabled(acNuevo && acNuevo->hasExecuteHandler() && hasRow());
    });
    if (auto* btNuevo = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acNuevo))) {
        auto* nuevo = new QMenu(btNuevo);
        nuevo->setObjectName(QStringLiteral("mnNuevo"));
        nuevo->addAction(acCopiar);
        btNuevo->setMenu(nuevo);
        btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    }

    acBloquear = make("acBloquear", QStringLiteral("Bloquear"), "Lock", QKeySequence());
    acBloquear->setHint(QStringLiteral("Bloquear Producto / Servicio"));
    acBloquear->setExecuteHandler([this](Action&) { acBloquearExecute(); });
    acBloquear->setUpdateHandler([this, hasRow](Action& a) {
        kBloqueo.show(a, estado(), dmData());
        a.setEnabled(a.hasExecuteHandler() && hasRow());
    });
    // "Bloquear" stands in a group of its own before "Herramientas".
    addBarButton(acBloquear, QStringLiteral("btBloquear"));

    acPegar = make("acPegar", QStringLiteral("Pegar Productos"), "paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acPegar->setUpdateHandler([this](Action& a) {
        // A clipboard that cannot be asked leaves the action as it was.
        try {
            a.setEnabled(a.hasExecuteHandler() && !tvDatos->isFilterRowFocused() &&
                         ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    acImportar = make("acImportar", QStringLiteral("Importar Productos"), "", QKeySequence());
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });

    acKardex = make("acKardex", QStringLiteral("Detalle Movimiento"), "", QKeySequence(Qt::Key_F7));
    acKardex->setExecuteHandler([this](Action&) { acKardexExecute(); });
    // A service keeps no stock: it has no stock card.
    acKardex->setUpdateHandler([this, hasRow](Action& a) {
        a.setEnabled(hasRow() && rowValue(QStringLiteral("DetalleInv")) != QLatin1String("S"));
    });
    acProveedor = make("acProveedor", QStringLiteral("Proveedores"), "", QKeySequence(Qt::Key_F8));
    acProveedor->setExecuteHandler([this](Action&) { acTercerosExecute(QStringLiteral("P")); });
    acProveedor->setUpdateHandler([hasRow](Action& a) { a.setEnabled(hasRow()); });
    acClientes = make("acClientes", QStringLiteral("Clientes"), "", QKeySequence(Qt::Key_F10));
    acClientes->setExecuteHandler([this](Action&) { acTercerosExecute(QStringLiteral("V")); });
    acClientes->setUpdateHandler([hasRow](Action& a) { a.setEnabled(hasRow()); });

    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acPegar);
        tools->addAction(acImportar);
        tools->addSeparator();
        tools->addAction(detailAction(QStringLiteral("acComponentes")));
        tools->addSeparator();
        tools->addAction(detailAction(QStringLiteral("acCodBarras")));
        tools->addAction(detailAction(QStringLiteral("acVariables")));
    }
    pmDatos = new QMenu(this);
    pmDatos->setObjectName(QStringLiteral("pmDatos"));
    pmDatos->addAction(detailAction(QStringLiteral("acDetalleInv")));
    pmDatos->addAction(acKardex);
    pmDatos->addAction(acProveedor);
    pmDatos->addAction(acClientes);
    pmDatos->addSeparator();
    pmDatos->addAction(detailAction(QStringLiteral("acBarras")));
    tvDatos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvDatos, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateActions();
        pmDatos->popup(tvDatos->viewport()->mapToGlobal(at));
    });

    // Typing in the grid searches (the list filters on the server, not in the grid).
    tvDatos->OnKeyPress = [this](QKeyEvent* key) { tvDatosKeyPress(key); };
}

void TfrmProductCatalogView::afterCreate(StringList& AParams)
{
    FModuloId = AParams.values(QStringLiteral("MODULO"));
    FReturn = AParams.values(QStringLiteral("RETURN")).trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
    const bool salud = FModuloId == QLatin1String("SALUD");
    // The health variant has a program of its own from server "4.0" on.
    FRule = variant(QStringLiteral("PRODUCTCATALOG"), salud ? QStringLiteral("HSP") : QString(), QStringLiteral("MOD"));
    FCodigoProg = FRule.programCode(*dmData());
    FSpec.editorLibraryFromRule = FRule;
    // Without "MOD" nothing is created, deleted, copied, blocked, pasted or imported;
    // "Editar" still opens the editor, which checks its own right.
    FSpec.gates = {{.rule = FRule,
                    .withheld = ActionSet(Act::New | Act::Delete, {"acBloquear", "acPegar", "acImportar"})}};
    FAutCostoProm = FRule.withOption(QStringLiteral("CST")).granted(*dmData());
    for (const char* field : {"TipoRegId", "Concepto"})
        if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
            c->setVisible(salud);
    FormFind.createLines = {QStringLiteral("MODULO=") + FModuloId};
    if (FReturn)
        placePickColumns();
}

void TfrmProductCatalogView::placePickColumns()
{
    // After the saved layout, and without saving itself into it.
    int index = 0;
    for (const char* field : kPickOrder)
        if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
            c->setIndex(index++, false);
}

void TfrmProductCatalogView::afterLoad()
{
    const bool conIva = str(QStringLiteral("tbEmpresa"), QStringLiteral("PreciosIVA")) == QLatin1String("S");
    tvDatos->columnByField(QStringLiteral("PrecioIva"))->setVisible(conIva);
    tvDatos->columnByField(QStringLiteral("PrecioVta"))->setVisible(!conIva);
    tvDatos->columnByField(QStringLiteral("CostoProm"))->setVisible(FAutCostoProm && !acAceptar->isVisible());
    for (int i = 1; i <= 5; ++i) {
        GridColumn* c = tvDatos->columnByField(QStringLiteral("CodigoAlt%1").arg(i));
        const QString caption = str(QStringLiteral("tbEmpresa"), QStringLiteral("CodClasif%1").arg(i));
        c->setCaption(caption);
        c->setVisible(!pickMode() && !caption.isEmpty());
    }
}

// ---------------------------------------------------------------- search

void TfrmProductCatalogView::acBuscarExecute()
{
    const QString seed = FFindText;
    FFindText.clear();
    QPointer<TfrmProductCatalogView> self(this);
    FormFind.run(*this, dataset(QStringLiteral("tbParams")),
                 [self] {
                     if (self) {
                         StringList none;
                         self->doUpdateForm(none);
                     }
                 },
                 seed);
}

void TfrmProductCatalogView::tvDatosKeyPress(QKeyEvent* AKey)
{
    const QString t = AKey->text();
    if (t.size() != 1 || (AKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !t[0].isPrint())
        return;
    // The list filters on the server: typing never opens the grid's filter row.
    AKey->accept();
    const char16_t c = t[0].unicode();
    const bool searchable = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!searchable)
        return;
    FFindText = t;
    acBuscarExecute();
}

// ---------------------------------------------------------------- block, paste, import

QString TfrmProductCatalogView::estado() const
{
    return rowValue(QStringLiteral("Estado"));
}

void TfrmProductCatalogView::acBloquearExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    kBloqueo.apply(*dmLocal->svrCont, *tbDatos(), *dataset(QStringLiteral("tbProducto")));
    tvDatos->refresh();
    updateActions();
}

void TfrmProductCatalogView::acPegarExecute()
{
    auto* dm = qobject_cast<TdmProductCatalog*>(dmLocal);
    if (!dm)
        return;
    dm->PegarProductosClipBoard();
    StringList results;
    results.addObject(QStringLiteral("Productos"), dm->tbCargue);
    ProductoCargueFinish(this, results);
}

void TfrmProductCatalogView::acImportarExecute()
{
    QPointer<TfrmProductCatalogView> self(this);
    // The products are stored by now: rows the list cannot take are told and the import
    // still closes, never left open to store them twice.
    OpenNewForm(kProductCatalogLibrary, QStringLiteral("TfrmProductCatalogCarg"), nullptr,
                [self](QObject* s, StringList& r) {
                    if (self)
                        guarded([&] { self->ProductoCargueFinish(s, r); });
                },
                true);
}

void TfrmProductCatalogView::ProductoCargueFinish(QObject* ASender, StringList& AResults)
{
    (void)ASender;
    if (AResults.count() == 0)
        return;
    TClientDataSet* stored = getClientDataSet(AResults, QStringLiteral("Productos"));
    if (!stored || !stored->Active() || stored->IsEmpty())
        return;
    tvDatos->BeginUpdate();
    struct End {
        GridView* grid;
        ~End() { grid->EndUpdate(); }
    } end{tvDatos};
    upsertRowsByKey(stored, tbDatos(), QStringLiteral("ProductoId"));
    tvDatos->refresh();
    updateActions();
}

// ---------------------------------------------------------------- forms of the focused product

bool TfrmProductCatalogView::docked() const
{
    return PageParent() && !isShownModally();
}

void TfrmProductCatalogView::openForProduct(const QString& AClass, const QStringList& ALines)
{
    StringList lines(ALines);
    if (docked()) {
        OpenNewForm(kProductCatalogLibrary, AClass, &lines, TProcFrmBase(), true);
        return;
    }
    FormHelpers::showModalForm(*this, kProductCatalogLibrary, AClass, lines);
}

void TfrmProductCatalogView::acKardexExecute()
{
    if (!hasRow())
        return;
    const bool costeoR = str(QStringLiteral("tbEmpresa"), QStringLiteral("IndCosteo")) == QLatin1String("R");
    openForProduct(costeoR ? QStringLiteral("TfrmProductCatalogKdxr") : QStringLiteral("TfrmProductCatalogKarx"),
                   {QStringLiteral("ProductoId=") + rowValue(QStringLiteral("ProductoId")),
                    QStringLiteral("CodigoProd=") + rowValue(QStringLiteral("CodigoProd")),
                    QStringLiteral("Modulo=") + FModuloId});
}

void TfrmProductCatalogView::acTercerosExecute(const QString& ATipo)
{
    if (!hasRow())
        return;
    openForProduct(QStringLiteral("TfrmProductCatalogTerc"),
                   {QStringLiteral("ProductoId=") + rowValue(QStringLiteral("ProductoId")), QStringLiteral("Tipo=") + ATipo});
}

QUORLA_REGISTER_FORM(TfrmProductCatalogView);
