// The accounting voucher list.
#include "accounting/accountingvouchers/frmAccountingVouchersViewUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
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
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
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
    {"tvDatosDocumento", "Documento", "Documento"},
    {"tvDatosIndAnexo", "IndAnexo", ""},
    {"tvDatosFechaDoc", "FechaDoc", "Fecha"},
    {"tvDatosNumeroNit", "NumeroNit", "Tercero"},
    {"tvDatosNombreTerc", "NombreTerc", "Nombre del Tercero"},
    {"tvDatosDescripcion", "Descripcion", "Descripción"},
    {"tvDatosDebitoMon", "DebitoMon", "Débitos"},
    {"tvDatosCreditoMon", "CreditoMon", "Créditos"},
    {"tvDatosMonedaId", "MonedaId", "Mon"},
    {"tvDatosDebitoNIF", "DebitoNIF", "Débito NIIF"},
    {"tvDatosCreditoNIF", "CreditoNIF", "Crédito NIIF"},
    {"tvDatosSoporte", "Soporte", "Soporte"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosCausaAnul", "CausaAnul", "Causa de la Anulación"},
    {"tvDatosEstadoId", "Estado", "Estado"},
    {"tvDatosFechaEst", "FechaEst", "Fecha Estado"},
    {"tvDatosResponse", "Response", "DIAN (DS)"},
    {"tvDatosIndDefPago", "IndDefPago", "Ind. DefPago"},
    {"tvDatosDefPagoId", "DefPagoId", "Def. Pago"},
};

const ListColumn kFileColumns[] = {
    {"tvArchivosMarca", "", ""},
    {"tvArchivosNombreArc", "NombreArc", "Nombre del Archivo"},
    {"tvArchivosDescripcion", "Descripcion", "Descripción"},
    {"tvArchivosClasificaId", "ClasificaId", "Clasificación"},
    {"tvArchivosNombreUsr", "NombreUsr", "Cargado por"},
    {"tvArchivosFechaIng", "FechaIng", "Fecha Cargue"},
    {"tvArchivosTamano", "Tamano", "Tamaño"},
};

const QString kSoporteModule = QStringLiteral("13");

} // namespace

TfrmAccountingVouchersView::TfrmAccountingVouchersView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersView"));
    setCaption(QStringLiteral("Documentos Contables"));
    FDFStyle = std::make_unique<CellStyle>(QColor(201, 201, 148), QColor(), QStringLiteral("FDFStyle"));
    buildComponents();
}

TfrmAccountingVouchersView::~TfrmAccountingVouchersView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
    if (tvArchivos)
        tvArchivos->setDataSource(nullptr);
    if (dmLocal)
        dmLocal->tbDocumentos->AfterScroll = nullptr;
}

// ---------------------------------------------------------------- building

void TfrmAccountingVouchersView::buildComponents()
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
    acCopiar = action("acCopiar", "Duplicar Documento", "");
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acAnular = action("acAnular", "Anular", "cancel", 3);
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acAnularDoc = action("acAnularDoc", "Anular Documento", "cancel", 3);
    acEliminar = action("acEliminar", "Eliminar Documento", "delete");
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acDesAnular = action("acDesAnular", "Reversar Anulación", "undelete");
    acDetalle = action("acDetalle", "Registros", "detail");
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    const VoucherSteps::CloseActions close =
        VoucherSteps::addCloseActions(*acManager, this, [this] { return row(QStringLiteral("Estado")) == QLatin1String("CE"); });
    acAsentar = close.acAsentar;
    acDesAsentar = close.acDesAsentar;
    acContabilizar = close.acContabilizar;
    acImprimir = action("acImprimir", "Imprimir", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acPresentar = action("acPresentar", "Presentar el Documento", "");
    acVerificarDIAN = action("acVerificarDIAN", "Verificar Estado del Documento", "");
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acPegar = action("acPegar", "Pegar Documentos", "paste");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acImportar = action("acImportar", "Importar Documentos", "");
    acNumero = action("acNumero", "Cambiar Número de Documento", "");
    AcTrazabilidad = action("AcTrazabilidad", "Trazabilidad del Documento", "");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "attach");
    acNuevoArc = action("acNuevoArc", "Adjuntar Archivo", "new");
    acEditarArc = action("acEditarArc", "Modificar Descripción", "edit");
    acEliminarArc = action("acEliminarArc", "Eliminar", "delete");

    tbDocumentos = new ToolBar(this, QStringLiteral("tbDocumentos"));
    tbDocumentos->setWindowTitle(QStringLiteral("Documentos"));
    const auto button = [](ToolBar* bar, QAction* a, QMenu* drop = nullptr) { DocumentList::addButton(*bar, a, drop); };
    button(tbDocumentos, acBuscar);
    auto* nuevo = new QMenu(this);
    nuevo->addAction(acCopiar);
    button(tbDocumentos, acNuevo, nuevo);
    button(tbDocumentos, acEditar);
    tbDocumentos->addSeparator();
    auto* anular = new QMenu(this);
    anular->addAction(acAnularDoc);
    anular->addAction(acEliminar);
    button(tbDocumentos, acAnular, anular);
    tbDocumentos->addSeparator();
    button(tbDocumentos, acDesAnular);
    tbDocumentos->addSeparator();
    button(tbDocumentos, acDetalle);
    button(tbDocumentos, acContabilizar);
    button(tbDocumentos, acImprimir);
    tbDocumentos->addSeparator();
    mnSoporte = new QMenu(QStringLiteral("D. Soporte"), this);
    mnSoporte->setObjectName(QStringLiteral("mnSoporte"));
    mnSoporte->addAction(acPresentar);
    mnSoporte->addAction(acVerificarDIAN);
    mnSoporte->menuAction()->setObjectName(QStringLiteral("acSoporte"));
    tbDocumentos->addActionButton(mnSoporte->menuAction())->setPopupMode(QToolButton::InstantPopup);
    tbDocumentos->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acPegar);
    mnHerramientas->addAction(acImportar);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acNumero);
    mnHerramientas->addAction(AcTrazabilidad);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acAdjuntar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    tbDocumentos->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(tbDocumentos);

    buildGrids();
    const VoucherSteps::AttachmentsPane pane = VoucherSteps::addAttachmentsPane(
        *this, *layout, *tvDatos, *tvArchivos, *dsArchivos, acNuevoArc, acEditarArc, acEliminarArc);
    spArchivos = pane.spArchivos;
    pnArchivos = pane.pnArchivos;
    tbArchivos = pane.tbArchivos;
    tArchivo = pane.tArchivo;
    buildRules();
}

void TfrmAccountingVouchersView::buildGrids()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kDocumentColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    tvDatos->setMultiSelect(true);
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    col("tvDatosTipoDocId")->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    col("tvDatosDocumento")->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn* anexo = col("tvDatosIndAnexo");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Options.Focusing = false;
    anexo->Options.Filtering = false;
    anexo->setWidth(24);
    col("tvDatosFechaDoc")->Alignment = Qt::AlignCenter;
    col("tvDatosFechaDoc")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("tvDatosDescripcion")->Options.Sorting = false;
    for (const char* money : {"tvDatosDebitoMon", "tvDatosCreditoMon", "tvDatosDebitoNIF", "tvDatosCreditoNIF"})
        col(money)->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    col("tvDatosDebitoMon")->Options.Sorting = false;
    col("tvDatosCreditoMon")->Options.Sorting = false;
    col("tvDatosMonedaId")->Alignment = Qt::AlignCenter;
    GridColumn* estado = col("tvDatosEstado");
    estado->Kind = GridCellKind::ImageCombo;
    for (const char* code : {"AC", "CE", "AN"})
        estado->ImageItems.Add(VoucherRules::stateName(QLatin1String(code)), QLatin1String(code));
    col("tvDatosEstadoId")->setVisible(false);
    col("tvDatosFechaEst")->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    GridColumn* response = col("tvDatosResponse");
    response->Kind = GridCellKind::ImageCombo;
    response->ImageItems.Add(QStringLiteral("Firmado"), QStringLiteral("100"));
    response->ImageItems.Add(QStringLiteral("Enviado"), QStringLiteral("200"));
    response->ImageItems.Add(QStringLiteral("Aceptado"), QStringLiteral("7200002"));
    response->ImageItems.Add(QStringLiteral("Rechazado"), QStringLiteral("150"));
    col("tvDatosIndDefPago")->setVisible(false);
    col("tvDatosDefPagoId")->DisplayFormat = QStringLiteral("#,##0");
    col("tvDatosDefPagoId")->setVisible(false);

    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        const QString name = c->objectName();
        const QString estado = r.Values(QStringLiteral("Estado")).toString();
        if ((name == QLatin1String("tvDatosTipoDocId") || name == QLatin1String("tvDatosDocumento")) &&
            r.Values(QStringLiteral("IndDefPago")).toString() == QLatin1String("S") && estado == QLatin1String("CE") &&
            r.Values(QStringLiteral("DefPagoId")).toInt() == 0)
            return FDFStyle.get();
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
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
    tvArchivos->columnByName(QStringLiteral("tvArchivosMarca"))->setWidth(16);
    tvArchivos->columnByName(QStringLiteral("tvArchivosFechaIng"))->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    tvArchivos->columnByName(QStringLiteral("tvArchivosTamano"))->DisplayFormat = QStringLiteral("#,##0");
    tvArchivos->OnDblClick = [this] { abrirAdjunto(); };
}

void TfrmAccountingVouchersView::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    const auto estado = [this] { return row(QStringLiteral("Estado")); };
    rule(acBuscar, [] { return true; });
    rule(acNuevo, [] { return true; });
    rule(acCopiar, [this] { return oneRow(); });
    rule(acEditar, [this] { return oneRow(); });
    rule(acAnular, [this, estado] { return oneRow() && estado() == QLatin1String("AC"); });
    rule(acAnularDoc, [this, estado] { return acAnular->hasExecuteHandler() && oneRow() && estado() == QLatin1String("AC"); });
    rule(acEliminar, [this, estado] { return oneRow() && estado() != QLatin1String("CE"); });
    // Enabled by the void right, acting with its own.
    acDesAnular->setUpdateHandler([this, estado](Action& a) {
        const bool on = acAnular->hasExecuteHandler() && oneRow() && estado() == QLatin1String("AN");
        a.setEnabled(on);
        a.setVisible(on);
    });
    rule(acDetalle, [this] { return oneRow(); });
    rule(acAsentar, [this, estado] { return rows() && estado() == QLatin1String("AC") && originAllowed(); });
    rule(acDesAsentar, [this, estado] { return rows() && estado() == QLatin1String("CE") && originAllowed(); });
    rule(acImprimir, [this] { return rows(); });
    rule(acPresentar, [this, estado] {
        const QString alcance = row(QStringLiteral("Alcance"));
        return rows() && row(QStringLiteral("Response")).isEmpty() && estado() == QLatin1String("CE") &&
               (alcance == QLatin1String("FC") || alcance == QLatin1String("DC")) && row(QStringLiteral("TipoFactId")).toInt() == 4;
    });
    rule(acVerificarDIAN, [this, estado] {
        const QString response = row(QStringLiteral("Response"));
        return rows() && (response == QLatin1String("150") || response == QLatin1String("200")) && estado() == QLatin1String("CE");
    });
    rule(acExcel, [] { return true; });
    acPegar->setUpdateHandler([](Action& a) {
        bool text = false;
        try {
            text = ClipboardService::instance().hasText();
        } catch (...) {
            text = false;   // a clipboard that cannot be read holds no text to paste
        }
        a.setEnabled(a.hasExecuteHandler() && text);
    });
    rule(acImportar, [] { return true; });
    rule(acNumero, [this] { return oneRow(); });
    rule(AcTrazabilidad, [this] { return oneRow(); });
    rule(acAdjuntar, [this] { return oneRow(); });
    rule(acNuevoArc, [this] { return acAdjuntar->hasExecuteHandler() && oneRow(); });
    const auto fileRow = [this] { return acNuevo->hasExecuteHandler() && !pnArchivos->isHidden() && GridHaveRecords(tvArchivos); };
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
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acDesAnular->setExecuteHandler([this](Action&) { acDesAnularExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acAsentar->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("AsentarDocumento"), false, true); });
    acDesAsentar->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("DesAsentarDocumento"), false, true); });
    acPresentar->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("PresentarDocumentosDIAN"), true, false); });
    acVerificarDIAN->setExecuteHandler([this](Action&) { documentosAction(QStringLiteral("VerificarDocumentosDIAN"), true, false); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Documentos")); });
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acNumero->setExecuteHandler([this](Action&) { acNumeroExecute(); });
    AcTrazabilidad->setExecuteHandler([this](Action&) { acTrazabilidadExecute(); });
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acNuevoArc->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acEditarArc->setExecuteHandler([this](Action&) { acEditarArcExecute(); });
    acEliminarArc->setExecuteHandler([this](Action&) { acEliminarArcExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmAccountingVouchersView::setIniParams()
{
    setGridParams(tvDatos);
    setGridParams(tvArchivos);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm && dm->ilImages) {
        tbDocumentos->setImages(dm->ilImages);
        tbArchivos->setImages(dm->ilImages);
        GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"));
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        anexo->ImageItems.Add(QString(), QStringLiteral("1"), dm->getImageIndex(QStringLiteral("attachs")));
    }
    setFocusCtl(tvDatos);
}

void TfrmAccountingVouchersView::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmAccountingVouchers(this);
    FFormFind = std::make_unique<SearchDialogBinding>(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersFind"));
    AddMenu(tbDocumentos);
    if (sistemaN()) {
        tvDatos->columnByName(QStringLiteral("tvDatosDebitoNIF"))->setCaption(QStringLiteral("Débito FISCAL"));
        tvDatos->columnByName(QStringLiteral("tvDatosCreditoNIF"))->setCaption(QStringLiteral("Crédito FISCAL"));
    }
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los documentos contables."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmAccountingVouchersView::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    applyOptionGates(*acManager, dm, kAccountingVouchersBpl,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acCopiar"), QStringLiteral("acAdjuntar")}},
                      {QStringLiteral("ANL"), {QStringLiteral("acAnular")}},
                      {QStringLiteral("DNL"), {QStringLiteral("acDesAnular")}},
                      {QStringLiteral("DEL"), {QStringLiteral("acEliminar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}},
                      {QStringLiteral("NRO"), {QStringLiteral("acNumero")}},
                      {QStringLiteral("CRG"), {QStringLiteral("acImportar"), QStringLiteral("acPegar")}}});
    FOtrosMods = dm.getPermiso(kAccountingVouchersBpl, QStringLiteral("FLL"));
}

void TfrmAccountingVouchersView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* docs = dmLocal->tbDocumentos;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *docs, *acManager);
    reload.afterwards = [this, docs] {
        VoucherSteps::hideAttachmentsOnScroll(*docs, archivos());
        RefrescarRegistroActivo();
    };

    tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul"))
        ->setVisible(FormHelpers::fieldText(dmLocal->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    const bool soporte = FormHelpers::companyHasModule(dmData(), kSoporteModule);
    mnSoporte->menuAction()->setVisible(soporte);
    tvDatos->columnByName(QStringLiteral("tvDatosResponse"))->setVisible(soporte);

    const QString tipo = row(QStringLiteral("TipoDocId"));
    const qint64 numero = row(QStringLiteral("Documento")).toLongLong();
    docs->AfterScroll = nullptr;
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentos"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
        call->getDataSet(docs, dmLocal->tbDocsFld, QStringLiteral("result"), true);
    }
    if (numero > 0 && docs->Active() &&
        !docs->Locate(VoucherSteps::kDocumentKey, QVariantList{tipo, numero}))
        docs->First();
}

void TfrmAccountingVouchersView::RefrescarRegistroActivo()
{
    DocumentList::selectFocusedRowOnly(*tvDatos);
}

// ---------------------------------------------------------------- values

QString TfrmAccountingVouchersView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumentos, AField) : QString();
}

QString TfrmAccountingVouchersView::archivo(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbArchivo, AField) : QString();
}

bool TfrmAccountingVouchersView::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

bool TfrmAccountingVouchersView::rows() const
{
    return GridHaveRecords(tvDatos, true);
}

bool TfrmAccountingVouchersView::originAllowed() const
{
    return VoucherRules::originAllowed(row(QStringLiteral("OrigenId")).toInt(), FOtrosMods);
}

QString TfrmAccountingVouchersView::documentKey() const
{
    return row(QStringLiteral("TipoDocId")) + QLatin1Char('-') + row(QStringLiteral("Documento"));
}

StringList TfrmAccountingVouchersView::keyParams() const
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + row(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + row(QStringLiteral("Documento")));
    return params;
}

bool TfrmAccountingVouchersView::sistemaN() const
{
    TdmBase* dm = dmData();
    return dm && FormHelpers::fieldText(dm->tbSession, QStringLiteral("Sistema")) == QLatin1String("N");
}

// ---------------------------------------------------------------- document actions

void TfrmAccountingVouchersView::openHeaderEditor(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    const bool hay = dmLocal->tbDocumentos->Active() && !dmLocal->tbDocumentos->IsEmpty();
    params.add(QStringLiteral("TipoDocId=") + row(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + (hay ? row(QStringLiteral("Documento")) : QStringLiteral("0")));
    const bool added = VoucherSteps::editDocument(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersEdit"),
                                                  params, *dmLocal->tbDocumentos, QStringLiteral("Documento"),
                                                  [this] { RefrescarRegistroActivo(); });
    // A new voucher opens at once in its window, on the row just appended.
    if (AOperacion == 0 && added)
        acDetalle->execute();
}

void TfrmAccountingVouchersView::DocumentoEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor)
{
    VoucherSteps::applyEditorRecord(*dmLocal->tbDocumentos, AResults, QStringLiteral("Documento"), AAnchor);
    RefrescarRegistroActivo();
}

void TfrmAccountingVouchersView::acDetalleExecute()
{
    StringList params = keyParams();
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    QPointer<TfrmAccountingVouchersView> self(this);
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersDocm"), &params,
                [self, anchor](QObject*, StringList& r) {
                    if (self)
                        self->DocumentoEditFinish(r, anchor);
                },
                true);
}

void TfrmAccountingVouchersView::acCopiarExecute()
{
    StringList params = keyParams();
    params.add(QStringLiteral("Descripcion=") + row(QStringLiteral("Descripcion")));
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCopy"), params,
                               [this, anchor](StringList& r) { DocumentoEditFinish(r, anchor); });
}

void TfrmAccountingVouchersView::acNumeroExecute()
{
    StringList params = keyParams();
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCNum"), params,
                               [this, anchor](StringList& r) { DocumentoEditFinish(r, anchor); });
}

void TfrmAccountingVouchersView::acTrazabilidadExecute()
{
    StringList params = keyParams();
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersTraz"), &params, nullptr, true);
}

void TfrmAccountingVouchersView::acEliminarExecute()
{
    if (VoucherSteps::deleteDocument(*dmLocal->svrCont, *dmLocal->tbDocumentos))
        RefrescarRegistroActivo();
}

void TfrmAccountingVouchersView::acDesAnularExecute()
{
    const QString d = documentKey();
    const QString question = QStringLiteral("El documento ") + d + QStringLiteral(" será \"Revivido\". ") +
                             QStringLiteral("Confirma reversar la anulación del documento ") + d + QLatin1Char('?');
    if (MessageDlg(question, mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    VoucherSteps::documentCall(*dmLocal->svrCont, QStringLiteral("DesAnularDocumento"), row(QStringLiteral("TipoDocId")),
                               row(QStringLiteral("Documento")).toLongLong(), dmLocal->tbTrabajo);
    VoucherSteps::copyFirstRow(*dmLocal->tbTrabajo, *dmLocal->tbDocumentos, anchor);
}

void TfrmAccountingVouchersView::documentosAction(const QString& AMethod, bool AReportError, bool AGuardOrigins)
{
    // Users without "FLL" may not act on documents of origins 4 to 6, whichever row is focused.
    std::unique_ptr<SelectionDataset> docs =
        VoucherSteps::documentSelection(*tvDatos, *dmLocal->tbDocumentos, !AGuardOrigins || FOtrosMods);
    QString error;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Documentos"), docs.get());
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        if (AReportError)
            error = call->getValueStr(QStringLiteral("Error"), false);
    }
    tvDatos->setUpdatesEnabled(false);
    VoucherSteps::applyReplyRows(*dmLocal->tbTrabajo, *dmLocal->tbDocumentos);
    tvDatos->setUpdatesEnabled(true);
    RefrescarRegistroActivo();
    if (!error.isEmpty())
        ShowMessage(error);
}

void TfrmAccountingVouchersView::acImprimirExecute()
{
    if (tvDatos->selectedRecordCount() <= 1) {
        StringList params = keyParams();
        FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersIDoc"), params);
        return;
    }
    std::unique_ptr<SelectionDataset> docs = VoucherSteps::documentSelection(*tvDatos, *dmLocal->tbDocumentos, true);
    StringList params;
    params.addObject(QStringLiteral("Documentos"), docs.get());
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersIDcs"), params);
}

void TfrmAccountingVouchersView::acPegarExecute()
{
    dmLocal->PegarDocumentosClipBoard();
    InsertarRegistros(dmLocal->tbCargue);
}

void TfrmAccountingVouchersView::acImportarExecute()
{
    StringList none;
    QPointer<TfrmAccountingVouchersView> self(this);
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCarg"), &none,
                [self](QObject*, StringList& r) {
                    if (self && r.count() > 0)
                        self->InsertarRegistros(getClientDataSet(r, QStringLiteral("Documentos")));
                },
                true);
}

void TfrmAccountingVouchersView::InsertarRegistros(TClientDataSet* ARows)
{
    VoucherSteps::appendRows(ARows, *dmLocal->tbDocumentos);
}

// ---------------------------------------------------------------- attachments

void TfrmAccountingVouchersView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosIndAnexo")) {
        MostrarAdjuntos();
        return;
    }
    acDetalle->execute();
}

void TfrmAccountingVouchersView::MostrarAdjuntos()
{
    VoucherSteps::showAttachments(*dmLocal->svrCont, archivos(), row(QStringLiteral("AnexosId")).toLongLong(),
                                  *dmLocal->tbArchivo, dmLocal->tbArchivoFld);
}

void TfrmAccountingVouchersView::abrirAdjunto()
{
    VoucherSteps::openFocusedAttachment(*dmLocal->svrCont, archivos(), *dmLocal->tbArchivo);
}

void TfrmAccountingVouchersView::acAdjuntarExecute()
{
    VoucherSteps::attachSupport(*dmLocal->svrCont, *dmLocal->tbDocumentos, *dmLocal->tbTrabajo);
}

void TfrmAccountingVouchersView::acEditarArcExecute()
{
    VoucherSteps::describeAttachment(*this, QStringLiteral("SupportRequests.BPL"), *dmLocal->tbArchivo);
}

void TfrmAccountingVouchersView::acEliminarArcExecute()
{
    VoucherSteps::removeAttachment(*dmLocal->svrCont, *dmLocal->tbArchivo);
}

VoucherSteps::AttachmentsPane TfrmAccountingVouchersView::archivos() const
{
    return {spArchivos, pnArchivos, tbArchivos, tArchivo, tvArchivos, dsArchivos};
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersView);
