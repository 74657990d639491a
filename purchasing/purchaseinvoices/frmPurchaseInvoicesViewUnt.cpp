// The purchase documents list.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesViewUnt.h"

#include "accounting/vouchercommon/VoucherAttachments.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ListColumn {
    const char* name;
    const char* field;
    const char* caption;   // "" = the field's name
};

const ListColumn kDocumentColumns[] = {
    {"tvDatosTipoDocId", "TipoDocId", "Tipo"},
    {"tvDatosDocumento", "Documento", "Factura"},
    {"tvDatosIndAnexo", "IndAnexo", ""},
    {"tvDatosFechaDoc", "FechaDoc", "Fecha"},
    {"tvDatosNumeroNit", "NumeroNit", "Proveedor"},
    {"tvDatosNombreTerc", "NombreTerc", "Nombre del Proveedor"},
    {"tvDatosSoporte", "Soporte", "Soporte"},
    {"tvDatosSubTotalMon", "SubTotalMon", "Sub Total"},
    {"tvDatosTotalIvaCon", "TotalIvaCon", "I.V.A."},
    {"tvDatosTotalFacMon", "TotalFacMon", "Total Factura"},
    {"tvDatosMonedaId", "MonedaId", "Mon"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosResponse", "Response", "Response"},
    {"tvDatosDescripcion", "Descripcion", "Descripción"},
    {"tvDatosTotalBuaMon", "TotalBuaMon", "IMP. BUA"},
    {"tvDatosTotalCuiMon", "TotalCuiMon", "IMP. CUI"},
};

const ListColumn kFileColumns[] = {
    {"tvArchivosNombreArc", "NombreArc", "Nombre del Archivo"},
    {"tvArchivosDescripcion", "Descripcion", "Descripción"},
    {"tvArchivosClasificaId", "ClasificaId", "Clasificación"},
    {"tvArchivosNombreUsr", "NombreUsr", "Cargado por"},
    {"tvArchivosFechaIng", "FechaIng", "Fecha Cargue"},
    {"tvArchivosTamano", "Tamano", "Tamaño"},
};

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

const QString kSoporteModule = QStringLiteral("13");
const QString kKey = QStringLiteral("TipoDocId;Documento");

} // namespace

TfrmPurchaseInvoicesView::TfrmPurchaseInvoicesView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesView"));
    setCaption(QStringLiteral("Factura de Compra"));
    buildComponents();
}

TfrmPurchaseInvoicesView::~TfrmPurchaseInvoicesView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
    if (tvArchivos)
        tvArchivos->setDataSource(nullptr);
    if (dmLocal)
        dmLocal->tbFacturas->AfterScroll = nullptr;
}

// ---------------------------------------------------------------- building

void TfrmPurchaseInvoicesView::buildComponents()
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
    acBuscar = action("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acCopiar = action("acCopiar", "Duplicar Compra", "");
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acImportarFE = action("acImportarFE", "Factura Electrónica", "xml");
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acAnular = action("acAnular", "Anular", "cancel", 3);
    acAnular->setHint(QStringLiteral("Anular la Factura"));
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acAnularDoc = action("acAnularDoc", "Anular Factura", "cancel", 3);
    acEliminar = action("acEliminar", "Eliminar Factura", "delete");
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acDesAnular = action("acDesAnular", "Reversar Anulación", "undelete");
    acDetalle = action("acDetalle", "Detalle Factura", "detail");
    acDetalle->setHint(QStringLiteral("Detalle de la Factura"));
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acAsentar = action("acAsentar", "Cerrar Factura", "Book");
    acDesAsentar = action("acDesAsentar", "Abrir Factura", "unBook");
    acCerrar = action("acCerrar", "Cerrar Remisión", "Book");
    acAbrir = action("acAbrir", "Abrir Remisión", "unBook");
    acCerrarOrd = action("acCerrarOrd", "Cerrar Orden", "Book");
    acAbrirOrd = action("acAbrirOrd", "Abrir Orden", "unBook");
    acImprimir = action("acImprimir", "Imprimir Factura de Compra", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acRecepcion = action("acRecepcion", "Recepción Técnica de Medicamentos ", "");
    acPresentar = action("acPresentar", "Presentar el Documento", "");
    acVerificarDIAN = action("acVerificarDIAN", "Verificar Estado del Documento", "");
    acFirmarDIAN = action("acFirmarDIAN", "Firmar el Documento", "");
    acEnviarDIAN = action("acEnviarDIAN", "Presentar el Documento", "");
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acPago = action("acPago", "Ver Forma de Pago", "value");
    acPago->setShortcut(QKeySequence(Qt::Key_F8));
    acDescuento = action("acDescuento", "Aplicar Descuento", "");
    acEtiqueta = action("acEtiqueta", "Imprimir Etiquetas", "");
    acNumero = action("acNumero", "Cambiar Número de Documento", "");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "attach");
    acConsumo = action("acConsumo", "Generar Consumo Automático ", "");
    acNuevoArc = action("acNuevoArc", "Adjuntar Archivo", "new");
    acEditarArc = action("acEditarArc", "Modificar Descripción", "edit");
    acEliminarArc = action("acEliminarArc", "Eliminar", "delete");
    // One button: the reopen step of the scope on a closed row, its close step otherwise.
    acContabilizar = new StateToggleAction(
        QStringLiteral("acContabilizar"),
        nullptr, nullptr, [this] { return row(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
    acManager->add(acContabilizar);

    tbFacturas = new ToolBar(this, QStringLiteral("tbFacturas"));
    tbFacturas->setWindowTitle(QStringLiteral("Compras"));
    const auto button = [](ToolBar* bar, QAction* a, QMenu* drop = nullptr) { DocumentList::addButton(*bar, a, drop); };
    const auto submenu = [this](const char* name, const char* caption, const char* actionName) {
        auto* m = new QMenu(QString::fromUtf8(caption), this);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(actionName));
        return m;
    };
    tbFacturas->addSeparator();
    button(tbFacturas, acBuscar);
    mnNuevo = new QMenu(this);
    mnNuevo->setObjectName(QStringLiteral("mnNuevo"));
    mnNuevo->addAction(acCopiar);
    mnNuevo->addAction(acImportarFE);
    button(tbFacturas, acNuevo, mnNuevo);
    button(tbFacturas, acEditar);
    tbFacturas->addSeparator();
    button(tbFacturas, acDetalle);
    button(tbFacturas, acContabilizar);
    tbFacturas->addSeparator();
    auto* anular = new QMenu(this);
    anular->addAction(acAnularDoc);
    anular->addAction(acEliminar);
    button(tbFacturas, acAnular, anular);
    tbFacturas->addSeparator();
    button(tbFacturas, acDesAnular);
    mnImprimir = submenu("mnImprimir", "Imprimir", "acImprimirMenu");
    mnImprimir->addAction(acImprimir);
    mnImprimir->addAction(acRecepcion);
    mnImprimir->menuAction()->setProperty("imageName", QStringLiteral("print"));
    tbFacturas->addActionButton(mnImprimir->menuAction())->setPopupMode(QToolButton::InstantPopup);
    tbFacturas->addSeparator();
    mnSoporte = submenu("mnSoporte", "D.Soporte", "acSoporte");
    mnSoporte->addAction(acPresentar);
    mnSoporte->addAction(acVerificarDIAN);
    tbFacturas->addActionButton(mnSoporte->menuAction())->setPopupMode(QToolButton::InstantPopup);
    tbFacturas->addSeparator();
    mnHerramientas = submenu("mnHerramientas", "Herramientas", "acHerramientas");
    for (Action* a : {acExcel, acPago, acDescuento, acEtiqueta, acNumero, acAdjuntar, acConsumo})
        mnHerramientas->addAction(a);
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    tbFacturas->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(tbFacturas);

    buildGrids();
    const VoucherSteps::AttachmentsPane pane = VoucherSteps::addAttachmentsPane(
        *this, *layout, *tvDatos, *tvArchivos, *dsArchivos, acNuevoArc, acEditarArc, acEliminarArc);
    spArchivos = pane.spArchivos;
    pnArchivos = pane.pnArchivos;
    tbArchivos = pane.tbArchivos;
    tArchivo = pane.tArchivo;
    buildRules();
}

void TfrmPurchaseInvoicesView::buildGrids()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kDocumentColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    tvDatos->setMultiSelect(true);
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    col("tvDatosTipoDocId")->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn* anexo = col("tvDatosIndAnexo");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Options.Focusing = false;
    anexo->Options.Filtering = false;
    anexo->setWidth(24);
    col("tvDatosFechaDoc")->Alignment = Qt::AlignCenter;
    col("tvDatosFechaDoc")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    for (const char* money : {"tvDatosSubTotalMon", "tvDatosTotalIvaCon", "tvDatosTotalFacMon", "tvDatosTotalBuaMon",
                              "tvDatosTotalCuiMon"})
        col(money)->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    col("tvDatosMonedaId")->Alignment = Qt::AlignCenter;
    GridColumn* estado = col("tvDatosEstado");
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Add(QStringLiteral("Abierta"), QStringLiteral("AC"), 0);
    estado->ImageItems.Add(QStringLiteral("Cerrada"), QStringLiteral("CE"), 0);
    estado->ImageItems.Add(QStringLiteral("Anulada"), QStringLiteral("AN"));
    GridColumn* response = col("tvDatosResponse");
    response->Kind = GridCellKind::ImageCombo;
    response->ImageItems.Add(QStringLiteral("Firmado"), QStringLiteral("100"));
    response->ImageItems.Add(QStringLiteral("Enviado"), QStringLiteral("200"));
    response->ImageItems.Add(QStringLiteral("Aceptado"), QStringLiteral("7200002"));
    response->ImageItems.Add(QStringLiteral("Rechazado"), QStringLiteral("150"));

    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        const QString estado = r.Values(QStringLiteral("Estado")).toString();
        if (estado == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (estado == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    };
    tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        return c->objectName() == QLatin1String("tvDatosIndAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };

    tvArchivos = new GridView(this, QStringLiteral("tvArchivos"));
    for (const ListColumn& c : kFileColumns)
        tvArchivos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    tvArchivos->columnByName(QStringLiteral("tvArchivosFechaIng"))->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    tvArchivos->columnByName(QStringLiteral("tvArchivosTamano"))->DisplayFormat = QStringLiteral("#,##0");
    tvArchivos->OnDblClick = [this] { abrirAdjunto(); };
}

void TfrmPurchaseInvoicesView::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    const auto estado = [this] { return row(QStringLiteral("Estado")); };
    const auto is = [estado](const char* e) { return estado() == QLatin1String(e); };
    const auto response = [this] { return row(QStringLiteral("Response")); };
    const auto soporte = [this](bool withReturns) {
        const QString a = row(QStringLiteral("Alcance"));
        return row(QStringLiteral("TipoFactId")).toInt() == 4 &&
               (a == QLatin1String("FC") || (withReturns && a == QLatin1String("DC")));
    };
    rule(acBuscar, [] { return true; });
    rule(acNuevo, [] { return true; });
    rule(acCopiar, [this] { return oneRow(); });
    rule(acImportarFE, [] { return true; });
    rule(acEditar, [this] { return oneRow(); });
    rule(acAnular, [this, is] { return oneRow() && is("AC"); });
    rule(acAnularDoc, [this, is] { return acAnular->hasExecuteHandler() && oneRow() && is("AC"); });
    rule(acEliminar, [this, is] { return oneRow() && !is("CE"); });
    acDesAnular->setUpdateHandler([this, is](Action& a) {
        const bool on = a.hasExecuteHandler() && oneRow() && is("AN");
        a.setEnabled(on);
        a.setVisible(on);
    });
    rule(acDetalle, [this] { return oneRow(); });
    // The close steps share the close right, the reopen steps the reopen right.
    for (Action* a : {acAsentar, acCerrar, acCerrarOrd})
        a->setUpdateHandler([this, is](Action& self) {
            self.setEnabled(self.hasExecuteHandler() && acAsentar->hasExecuteHandler() && oneRow() && is("AC"));
        });
    for (Action* a : {acDesAsentar, acAbrir, acAbrirOrd})
        a->setUpdateHandler([this, is](Action& self) {
            self.setEnabled(self.hasExecuteHandler() && acDesAsentar->hasExecuteHandler() && oneRow() && is("CE"));
        });
    rule(acImprimir, [this, is] { return oneRow() && (is("CE") || is("AN")); });
    rule(acRecepcion, [this, is] { return oneRow() && FAlcance == QLatin1String("FC") && is("CE"); });
    // The tax authority's steps act on every selected document (their states checked
    // when they run); the focused row decides whether they are offered.
    const auto rows = [this] { return GridHaveRecords(tvDatos, true); };
    rule(acPresentar, [rows, is, response, soporte] { return rows() && response().isEmpty() && is("CE") && soporte(true); });
    rule(acVerificarDIAN, [rows, is, response] {
        return rows() && (response() == QLatin1String("150") || response() == QLatin1String("200")) && is("CE");
    });
    rule(acFirmarDIAN, [rows, is, response, soporte] {
        const QString r = response();
        return rows() && (r.isEmpty() || r == QLatin1String("100") || r == QLatin1String("150")) && soporte(false) &&
               is("CE");
    });
    rule(acEnviarDIAN, [rows, is, response] { return rows() && response() == QLatin1String("100") && is("CE"); });
    rule(acExcel, [] { return true; });
    rule(acPago, [this, is] { return oneRow() && is("CE"); });
    rule(acDescuento, [this, is] { return oneRow() && is("AC"); });
    rule(acEtiqueta, [this] { return oneRow(); });
    rule(acNumero, [this] { return oneRow(); });
    rule(acAdjuntar, [this] { return oneRow(); });
    rule(acConsumo, [this, is] { return oneRow() && FAlcance == QLatin1String("FC") && is("CE"); });
    rule(acNuevoArc, [this] { return oneRow(); });
    const auto fileRow = [this] { return FPermisoMod && !pnArchivos->isHidden() && GridHaveRecords(tvArchivos); };
    rule(acEditarArc, fileRow);
    rule(acEliminarArc, fileRow);

    acBuscar->setExecuteHandler([this](Action&) {
        FFormFind->run(*this, dmLocal->tbParams, [this] {
            StringList none;
            doUpdateForm(none);
        });
    });
    for (Action* a : {acNuevo, acEditar, acAnular, acAnularDoc})
        a->setExecuteHandler([this](Action& self) { openHeaderEditor(self.Tag()); });
    acCopiar->setExecuteHandler([this](Action&) { acCopiarExecute(); });
    acImportarFE->setExecuteHandler([this](Action&) { acImportarFEExecute(); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acDesAnular->setExecuteHandler([this](Action&) { acDesAnularExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acAsentar->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        p.add(QStringLiteral("Operacion=1"));
        openKeyed(QStringLiteral("TfrmPurchaseInvoicesPago"), p, true);
    });
    acDesAsentar->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirFacturaCompra")); });
    acCerrar->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("CerrarRemEntrada")); });
    acAbrir->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirRemEntrada")); });
    acCerrarOrd->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("CerrarOrdenCompra")); });
    acAbrirOrd->setExecuteHandler([this](Action&) { rowCall(QStringLiteral("AbrirOrdenCompra")); });
    acImprimir->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        p.add(QStringLiteral("Alcance=") + FAlcance);
        openKeyed(QStringLiteral("TfrmPurchaseInvoicesIFac"), p, false);
    });
    acRecepcion->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        p.add(QStringLiteral("Alcance=") + FAlcance);
        p.add(QStringLiteral("AlcanceImp=RT"));
        openKeyed(QStringLiteral("TfrmPurchaseInvoicesIFac"), p, false);
    });
    acPresentar->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("PresentarDocumentosDIAN")); });
    acVerificarDIAN->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("VerificarDocumentosDIAN")); });
    acFirmarDIAN->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("FirmarDocumentoSoporte")); });
    acEnviarDIAN->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("EnviarDocumentoSoporteDIAN")); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Facturas")); });
    acPago->setExecuteHandler([this](Action&) { openKeyed(QStringLiteral("TfrmPurchaseInvoicesPago"), keyParams(), false); });
    acDescuento->setExecuteHandler([this](Action&) {
        if (!FPermisoDesc)
            return;   // without "DTO" the discount does nothing
        StringList p = keyParams();
        p.add(QStringLiteral("Alcance=") + FAlcance);
        openKeyed(QStringLiteral("TfrmPurchaseInvoicesDPrc"), p, true);
    });
    acEtiqueta->setExecuteHandler([this](Action&) { openKeyed(QStringLiteral("TfrmPurchaseInvoicesIBar"), keyParams(), false); });
    acNumero->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        FormHelpers::showModalForm(*this, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersCNum"),
                                   p, [this](StringList& r) { FacturaFindFinish(r); });
    });
    acConsumo->setExecuteHandler([this](Action&) {
        StringList p = keyParams();
        p.add(QStringLiteral("Operacion=0"));
        FormHelpers::showModalForm(*this, QStringLiteral("STOCKMOVEMENTS.BPL"), QStringLiteral("TfrmStockMovementsEdit"), p);
    });
    const auto attach = [this](Action&) {
        VoucherSteps::attachSupport(*dmLocal->svrCont, *dmLocal->tbFacturas, *dmLocal->tbTrabajo);
    };
    acAdjuntar->setExecuteHandler(attach);
    acNuevoArc->setExecuteHandler(attach);
    acEditarArc->setExecuteHandler([this](Action&) { acEditarArcExecute(); });
    acEliminarArc->setExecuteHandler([this](Action&) { acEliminarArcExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmPurchaseInvoicesView::setIniParams()
{
    setGridParams(tvDatos);
    setGridParams(tvArchivos);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager,
                                 {mnHerramientas->menuAction(), mnImprimir->menuAction()});
    if (dm && dm->ilImages) {
        tbFacturas->setImages(dm->ilImages);
        tbArchivos->setImages(dm->ilImages);
        GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"));
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        anexo->ImageItems.Add(QStringLiteral("Adjunto"), QStringLiteral("1"), dm->getImageIndex(QStringLiteral("attachs")));
    }
    setFocusCtl(tvDatos);
}

void TfrmPurchaseInvoicesView::setScopeCaptions()
{
    const purchase::Scope scope = purchase::scopeOfAlcance(FAlcance);
    setCaption(scope.caption);
    for (const ScopeCaptions& c : kScopeCaptions) {
        if (FAlcance != QLatin1String(c.alcance))
            continue;
        const QString noun = QString::fromUtf8(c.noun);
        tvDatos->columnByName(QStringLiteral("tvDatosTotalFacMon"))->setCaption(QString::fromUtf8(c.total));
        acAsentar->setText(QStringLiteral("Cerrar ") + noun);
        acDesAsentar->setText(QStringLiteral("Abrir ") + noun);
        acDetalle->setText(QStringLiteral("Detalle ") + noun);
        acDetalle->setHint(QStringLiteral("Detalle de ") + QString::fromUtf8(c.detail));
        acAnular->setHint(QStringLiteral("Anular ") + QString::fromUtf8(c.detail));
        acAnularDoc->setText(QStringLiteral("Anular ") + noun);
        acEliminar->setText(QStringLiteral("Eliminar ") + noun);
    }
}

void TfrmPurchaseInvoicesView::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los documentos de compra."));
    dmLocal = new TdmPurchaseInvoices(this);
    AddMenu(tbFacturas);
    dmLocal->setConexion(*dm);
    acImportarFE->setVisible(FormHelpers::companyHasModule(dm, kSoporteModule));

    FOrigenId = AParams.values(QStringLiteral("OrigenId")).toUpper();
    const purchase::Scope scope = purchase::scopeOf(FOrigenId);
    FAlcance = scope.alcance;
    FProgram = scope.program;
    setScopeCaptions();
    // The button's two steps by scope: remissions and orders close here; invoices and
    // returns close through the payment form.
    Action* close = remisiones() ? acCerrar : FAlcance == QLatin1String("OC") ? acCerrarOrd : acAsentar;
    Action* open = remisiones() ? acAbrir : FAlcance == QLatin1String("OC") ? acAbrirOrd : acDesAsentar;
    close->setShortcut(QKeySequence(Qt::Key_F2));
    open->setShortcut(QKeySequence(Qt::Key_F3));
    acManager->remove(acContabilizar);
    delete acContabilizar;
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), close, open,
                                           [this] { return row(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
    acManager->add(acContabilizar);
    if (QToolButton* b = tbFacturas->findChild<QToolButton*>(QStringLiteral("btContabilizar")))
        b->setDefaultAction(acContabilizar);

    FFormFind = std::make_unique<SearchDialogBinding>(kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesFind"));
    FFormFind->createLines = {QStringLiteral("Alcance=") + FAlcance};
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmPurchaseInvoicesView::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    applyOptionGates(*acManager, dm, FProgram,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo")}},
                      {QStringLiteral("ANL"), {QStringLiteral("acAnular"), QStringLiteral("acAnularDoc")}},
                      {QStringLiteral("DNL"), {QStringLiteral("acDesAnular")}},
                      {QStringLiteral("DEL"), {QStringLiteral("acEliminar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}},
                      {QStringLiteral("NRO"), {QStringLiteral("acNumero")}}});
    FPermisoDesc = dm.getPermiso(FProgram, QStringLiteral("DTO"));
    FPermisoMod = acNuevo->hasExecuteHandler();
}

void TfrmPurchaseInvoicesView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* docs = dmLocal->tbFacturas;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *docs, *acManager);
    reload.afterwards = [this, docs] {
        VoucherSteps::hideAttachmentsOnScroll(*docs, archivos());
        RefrescarRegistroActivo();
    };

    const bool soporte = FormHelpers::companyHasModule(dmData(), kSoporteModule);
    mnSoporte->menuAction()->setVisible(soporte);
    tvDatos->columnByName(QStringLiteral("tvDatosResponse"))->setVisible(soporte);

    docs->AfterScroll = nullptr;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturasCompra"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("Alcance"), FAlcance);
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    call->getDataSet(docs, dmLocal->tbDocsFld, QStringLiteral("result"), true);
}

void TfrmPurchaseInvoicesView::RefrescarRegistroActivo()
{
    DocumentList::selectFocusedRowOnly(*tvDatos);
}

// ---------------------------------------------------------------- values

QString TfrmPurchaseInvoicesView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbFacturas, AField) : QString();
}

QString TfrmPurchaseInvoicesView::archivo(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbArchivo, AField) : QString();
}

bool TfrmPurchaseInvoicesView::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

QString TfrmPurchaseInvoicesView::documentKey() const
{
    return purchase::documentKey(row(QStringLiteral("TipoDocId")), row(QStringLiteral("Documento")).toLongLong());
}

StringList TfrmPurchaseInvoicesView::keyParams() const
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + row(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + row(QStringLiteral("Documento")));
    return params;
}

// ---------------------------------------------------------------- document actions

void TfrmPurchaseInvoicesView::openHeaderEditor(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Alcance=") + FAlcance);
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    const bool hay = dmLocal->tbFacturas->Active() && !dmLocal->tbFacturas->IsEmpty();
    params.add(QStringLiteral("TipoDocId=") + (hay ? row(QStringLiteral("TipoDocId")) : QString()));
    params.add(QStringLiteral("Documento=") + (hay ? row(QStringLiteral("Documento")) : QStringLiteral("0")));
    const bool added = VoucherSteps::editDocument(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesEdit"),
                                                  params, *dmLocal->tbFacturas, QStringLiteral("Factura"),
                                                  [this] { RefrescarRegistroActivo(); });
    // A new document opens at once in its form, on the row just appended.
    if (AOperacion == 0 && added)
        acDetalle->execute();
}

void TfrmPurchaseInvoicesView::FacturaEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor)
{
    VoucherSteps::applyEditorRecord(*dmLocal->tbFacturas, AResults, QStringLiteral("Factura"), AAnchor);
    RefrescarRegistroActivo();
}

void TfrmPurchaseInvoicesView::FacturaFindFinish(StringList& AResults)
{
    LoadParamsDataSet(AResults, dmLocal->tbParams);
    StringList none;
    doUpdateForm(none);
}

void TfrmPurchaseInvoicesView::openKeyed(const QString& ACls, StringList AParams, bool AFinish)
{
    if (!AFinish) {
        FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, ACls, AParams);
        return;
    }
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbFacturas, kKey);
    FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, ACls, AParams,
                               [this, anchor](StringList& r) { FacturaEditFinish(r, anchor); });
}

void TfrmPurchaseInvoicesView::acDetalleExecute()
{
    StringList params;
    params.add(QStringLiteral("OrigenId=") + FOrigenId);
    for (int i = 0; i < keyParams().count(); ++i)
        params.add(keyParams()[i]);
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbFacturas, kKey);
    QPointer<TfrmPurchaseInvoicesView> self(this);
    OpenNewForm(kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesFact"), &params,
                [self, anchor](QObject*, StringList& r) {
                    if (self)
                        self->FacturaEditFinish(r, anchor);
                },
                true);
}

void TfrmPurchaseInvoicesView::rowCall(const QString& AMethod)
{
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbFacturas, kKey);
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), row(QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), row(QStringLiteral("Documento")));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    VoucherSteps::copyFirstRow(*dmLocal->tbTrabajo, *dmLocal->tbFacturas, anchor);
    RefrescarRegistroActivo();
}

void TfrmPurchaseInvoicesView::acCopiarExecute()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("DuplicarFacturaCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), row(QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), row(QStringLiteral("Documento")));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    VoucherSteps::appendRows(dmLocal->tbTrabajo, *dmLocal->tbFacturas);
    RefrescarRegistroActivo();
}

void TfrmPurchaseInvoicesView::acEliminarExecute()
{
    const QString d = documentKey();
    if (MessageDlg(QStringLiteral("El documento ") + d + QStringLiteral(" será eliminado definitivamente. ") +
                       QStringLiteral("Confirma eliminar el documento ") + d + QLatin1Char('?'),
                   mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbFacturas, kKey);
    VoucherSteps::documentCall(*dmLocal->svrCont, QStringLiteral("EliminarDocumento"), row(QStringLiteral("TipoDocId")),
                               row(QStringLiteral("Documento")).toLongLong());
    if (anchor.relocate(*dmLocal->tbFacturas))
        dmLocal->tbFacturas->Delete();
    RefrescarRegistroActivo();
}

void TfrmPurchaseInvoicesView::acDesAnularExecute()
{
    const QString d = documentKey();
    const QString question = QStringLiteral("El documento ") + d + QStringLiteral(" será \"Revivido\". ") +
                             QStringLiteral("Confirma reversar la anulación del documento ") + d + QLatin1Char('?');
    if (MessageDlg(question, mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    rowCall(QStringLiteral("DesAnularCompra"));
}

void TfrmPurchaseInvoicesView::acImportarFEExecute()
{
    const QString file = MessageService::instance().getOpenFileName(
        QStringLiteral("Factura Electrónica"), QString(),
        QStringLiteral("Documento XML (*.xml)|*.xml|Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    FArchivo = file;
    StringList params;
    params.add(QStringLiteral("Archivo=") + FArchivo);
    if (VoucherSteps::editDocument(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesImFE"), params,
                                   *dmLocal->tbFacturas, QStringLiteral("Factura"), [this] { RefrescarRegistroActivo(); }))
        acDetalle->execute();
}

void TfrmPurchaseInvoicesView::documentosAction(const QString& AMethod)
{
    // The keys of the selected rows, in the order the user selected them; every row must
    // be in the focused row's state.
    SelectionDataset docs(QStringLiteral("Documentos"),
                          {{QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftInteger}});
    const QString estado = row(QStringLiteral("Estado"));
    docs.fill(*tvDatos, SelectionDataset::Order::Selected, [&estado](const GridRecord& r) {
        if (r.Values(QStringLiteral("Estado")).toString() != estado)
            throw AppError(VoucherSteps::kMismoEstado);
    });
    QString error;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Documentos"), &docs);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        error = call->getValueStr(QStringLiteral("Error"), false);
    }
    tvDatos->setUpdatesEnabled(false);
    VoucherSteps::applyReplyRows(*dmLocal->tbTrabajo, *dmLocal->tbFacturas);
    tvDatos->setUpdatesEnabled(true);
    RefrescarRegistroActivo();
    if (!error.isEmpty())
        ShowMessage(error);
}

// ---------------------------------------------------------------- attachments

void TfrmPurchaseInvoicesView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosIndAnexo")) {
        MostrarAdjuntos();
        return;
    }
    if (acDetalle->isEnabled())
        acDetalle->execute();
}

void TfrmPurchaseInvoicesView::MostrarAdjuntos()
{
    VoucherSteps::showAttachments(*dmLocal->svrCont, archivos(), row(QStringLiteral("AnexosId")).toLongLong(),
                                  *dmLocal->tbArchivo, dmLocal->tbArchivoFld);
}

void TfrmPurchaseInvoicesView::abrirAdjunto()
{
    VoucherSteps::openFocusedAttachment(*dmLocal->svrCont, archivos(), *dmLocal->tbArchivo);
}

void TfrmPurchaseInvoicesView::acEditarArcExecute()
{
    VoucherSteps::describeAttachment(*this, QStringLiteral("SUPPORTREQUESTS.BPL"), *dmLocal->tbArchivo);
}

void TfrmPurchaseInvoicesView::acEliminarArcExecute()
{
    VoucherSteps::removeAttachment(*dmLocal->svrCont, *dmLocal->tbArchivo);
}

VoucherSteps::AttachmentsPane TfrmPurchaseInvoicesView::archivos() const
{
    return {spArchivos, pnArchivos, tbArchivos, tArchivo, tvArchivos, dsArchivos};
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesView);
