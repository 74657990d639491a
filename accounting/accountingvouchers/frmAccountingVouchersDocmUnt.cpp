// The accounting voucher window.
#include "accounting/accountingvouchers/frmAccountingVouchersDocmUnt.h"

#include "accounting/accountingvouchers/VoucherHeaderPanel.h"
#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

using VoucherSteps::kMoneyColumn;
using ColumnDef = VoucherSteps::GridColumnRow;

const ColumnDef kLineColumns[] = {
    {"tvDetalleRegistroId", "RegistroId", "Item"},
    {"tvDetalleCuentaId", "CuentaId", "Cuenta"},
    {"tvDetalleCuentaNIF", "CuentaNIF", "Cuenta NIIF"},
    {"tvDetalleNombreCuenta", "NombreCta", "Nombre de la Cuenta"},
    {"tvDetalleDescripcion", "Descripcion", "Descripción"},
    {"tvDetalleDebitoMon", "DebitoMon", "Débito"},
    {"tvDetalleCreditoMon", "CreditoMon", "Crédito"},
    {"tvDetalleDebito", "Debito", "Débito"},
    {"tvDetalleCredito", "Credito", "Crédito"},
    {"tvDetalleDebitoNIF", "DebitoNIF", "Débito NIIF"},
    {"tvDetalleCreditoNIF", "CreditoNIF", "Crédito NIIF"},
    {"tvDetalleValorBase", "ValorBase", "Base Impuesto"},
    {"tvDetalleNumeroNit", "NumeroNit", "Tercero"},
    {"tvDetalleNombreTerc", "NombreTerc", "Nombre del Tercero"},
    {"tvDetalleCenCos", "CodigoProy", "C.Costo"},
    {"tvDetalleNombreProy", "NombreProy", "Centro de Costo"},
    {"tvDetalleTipoDocAf", "NumeroDocAf", "Docum. Cruce"},
    {"tvDetalleVencimiento", "Vencimiento", ""},
    {"tvDetalleDocumentoAf", "DocumentoAf", "Número"},
    {"tvDetalleTipoCtaId", "TipoCtaId", ""},
    {"tvDetalleCodigoConc", "CodigoConc", "Concepto"},
};

const ColumnDef kMovementColumns[] = {
    {"tvMovitoTipoDocId", "TipoDocId", "Tipo"},
    {"tvMovitoDocumento", "Documento", ""},
    {"tvMovitoFechaDoc", "FechaDoc", "Fecha Doc."},
    {"tvMovitoDescripcion", "Descripcion", "Concepto / Descripción"},
    {"tvMovitoDebito", "Debito", "Débito"},
    {"tvMovitoCredito", "Credito", "Crédito"},
    {"tvMovitoNumeroNit", "NumeroNit", "Tercero"},
    {"tvMovitoNombreTerc", "NombreTerc", "Nombre del Tercero"},
    {"tvMovitoCodigoProy", "CodigoProy", "C.Costo"},
    {"tvMovitoNombreProy", "NombreProy", "Nombre del Centro de Costo"},
};

bool openItemAccount(const QVariant& tipoCtaId)
{
    return tipoCtaId.isValid() && !tipoCtaId.isNull() && (tipoCtaId.toInt() == 3 || tipoCtaId.toInt() == 4);
}

} // namespace

TfrmAccountingVouchersDocm::TfrmAccountingVouchersDocm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersDocm"));
    setCaption(QStringLiteral("Documento Contable"));
    buildComponents();
}

TfrmAccountingVouchersDocm::~TfrmAccountingVouchersDocm()
{
    // The grids let go of the datasets before the data module goes.
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    if (tvMovito)
        tvMovito->setDataSource(nullptr);
    if (dmLocal)
        dmLocal->tbDetalle->AfterScroll = nullptr;
}

// ---------------------------------------------------------------- building

void TfrmAccountingVouchersDocm::buildComponents()
{
    const VoucherSteps::DocumentWindow w = VoucherSteps::buildDocumentWindow(*this, *this, 0, acManager, tbDocumento, lbEstado, imAnexo);
    QVBoxLayout* layout = w.layout;
    buildHeader(w.pnDocumento);
    const auto editLine = [this](int op) { openLineEditor(op); };
    DocumentActions::add(
        *acManager, this,
        {{.name = "acNuevo", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .when = [this] { return isOpen(); },
          .run = [editLine] { editLine(0); }},
         {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
          .when = [this] { return hasLine(); }, .run = [editLine] { editLine(1); }},
         {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .tag = 2, .keys = {Qt::Key_Delete},
          .when = [this] { return hasLine() && isOpen(); }, .run = [editLine] { editLine(2); }},
         {.name = "acExcel", .caption = "Copiar a Excel", .image = "excel",
          .run = [this] { ExportToExcel(tvDetalle, QStringLiteral("Movimientos")); }},
         {.name = "acPegar", .caption = "Pegar Registros Contables", .image = "paste", .keys = {Qt::CTRL | Qt::Key_V},
          .when = [this] { return isOpen() && DocumentList::canPaste(); }, .run = [this] { acPegarExecute(); }},
         {.name = "acImportar", .caption = "Importar Registros Contables", .when = [this] { return isOpen(); },
          .run = [this] { acImportarExecute(); }},
         {.name = "acBaseImpuesto", .caption = "Actualizar Base Impuestos", .tag = 6,
          .when = [this] {
              return hasLine() && isClosed() &&
                     (line(QStringLiteral("IVACosto")) == QLatin1String("S") || lineInt(QStringLiteral("TipoCtaId")) == 5);
          },
          .run = [editLine] { editLine(6); }},
         {.name = "acActConcepto", .caption = "Actualizar Concepto", .when = [this] { return hasLine(); },
          .run = [this] { acActConceptoExecute(); }},
         {.name = "acAuxiliar", .caption = "Movimientos Registro", .when = [this] { return hasLine(); },
          .run = [this] { acAuxiliarExecute(); }}});

    // The "Registros" bar.
    tbRegistros = new ToolBar(this, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    FMenus = DocumentActions::addBar(
        *tbRegistros, *acManager,
        {DocBar::button("acNuevo"), DocBar::button("acEditar"), DocBar::separator(), DocBar::button("acEliminar"),
         DocBar::separator(),
         DocBar::menu("mnHerramientas", "Herramientas",
                      {"acExcel", "-", "acPegar", "acImportar", "-", "acBaseImpuesto", "acActConcepto"}, "tools")},
        this);
    tbRegistros->addSeparator()->setText(QStringLiteral("Contabilidad"));
    tbRegistros->addWidget(new QLabel(QStringLiteral("Contabilidad :"), tbRegistros));
    cbSistema = new QComboBox(tbRegistros);
    cbSistema->setObjectName(QStringLiteral("cbSistema"));
    cbSistema->addItems(VoucherRules::bookItems(false));
    cbSistema->setCurrentIndex(-1);
    tbRegistros->addWidget(cbSistema);
    connect(cbSistema, &QComboBox::currentIndexChanged, this, [this](int i) { cbSistemaChange(i); });
    layout->addWidget(tbRegistros);

    buildGrids();
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spMovito"));
    split->addWidget(tvDetalle);
    split->addWidget(pcMovito);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    tDetalle = new DeferredHide({pcMovito}, 1000, this);
    tDetalle->setObjectName(QStringLiteral("tDetalle"));
    tDetalle->onHidden = [this] { hideMovements(); };
}

void TfrmAccountingVouchersDocm::buildHeader(QWidget* panel)
{
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    FHeader = std::make_unique<VoucherHeaderPanel>(panel, dsDocumento, lbEstado, imAnexo);
    lbDefPago = new QLabel(QStringLiteral("Definitiva :"), panel);
    lbDefPago->setObjectName(QStringLiteral("lbDefPago"));
    dbDefPagoId = FHeader->value("dbDefPagoId", "DefPagoId");
    FHeader->fechaRow->insertWidget(1, lbDefPago);
    FHeader->fechaRow->insertWidget(2, dbDefPagoId);
    lbTercero = FHeader->lbTercero;
    lbDiferencia = FHeader->lbDiferencia;
    lbSaldo = FHeader->lbSaldo;
    lbSaldoMon = FHeader->lbSaldoMon;
    pnMoneda = FHeader->pnMoneda;
}

void TfrmAccountingVouchersDocm::buildGrids()
{
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsMovito = new TDataSource(QStringLiteral("dsMovito"), this);
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    VoucherSteps::addColumns(*tvDetalle, kLineColumns);
    for (const char* money : {"tvDetalleDebitoMon", "tvDetalleCreditoMon", "tvDetalleDebito", "tvDetalleCredito",
                              "tvDetalleDebitoNIF", "tvDetalleCreditoNIF", "tvDetalleValorBase"})
        tvDetalle->columnByName(QLatin1String(money))->DisplayFormat = kMoneyColumn;
    GridColumn* item = tvDetalle->columnByName(QStringLiteral("tvDetalleRegistroId"));
    item->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    item->Options.Filtering = false;
    tvDetalle->columnByName(QStringLiteral("tvDetalleDescripcion"))->Options.Filtering = false;
    GridColumn* vence = tvDetalle->columnByName(QStringLiteral("tvDetalleVencimiento"));
    vence->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    vence->Alignment = Qt::AlignCenter;
    tvDetalle->columnByName(QStringLiteral("tvDetalleDocumentoAf"))->setVisible(false);
    tvDetalle->columnByName(QStringLiteral("tvDetalleTipoCtaId"))->setVisible(false);
    // A line with no main-book amount shows no main account, likewise for the second books.
    VoucherHeaderPanel::blankAccountsWithoutAmounts(*tvDetalle);
    tvDetalle->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        const QString name = c->objectName();
        if (name == QLatin1String("tvDetalleTipoDocAf") || name == QLatin1String("tvDetalleDocumentoAf"))
            return linkStyle();
        if (name == QLatin1String("tvDetalleCuentaId") && isClosed() && openItemAccount(r.Values(QStringLiteral("TipoCtaId"))))
            return linkStyle();
        return nullptr;
    };
    tvDetalle->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        const QString name = c->objectName();
        if (name == QLatin1String("tvDetalleTipoDocAf") || name == QLatin1String("tvDetalleDocumentoAf"))
            return r.Values(QStringLiteral("NumeroDocAf")).toString().isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor;
        if (name == QLatin1String("tvDetalleCuentaId") && openItemAccount(r.Values(QStringLiteral("TipoCtaId"))))
            return Qt::PointingHandCursor;
        return Qt::ArrowCursor;
    };
    tvDetalle->OnCellDblClick = [this](GridColumn* c) { tvDetalleCellDblClick(c); };

    pcMovito = new PageControl(this, QStringLiteral("pcMovito"));
    TabSheet* sheet = pcMovito->addSheet(QStringLiteral("tsMovito"), QStringLiteral("Movimiento del Registro"));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    tvMovito = new GridView(sheet, QStringLiteral("tvMovito"));
    sheetLayout->addWidget(tvMovito);
    VoucherSteps::addColumns(*tvMovito, kMovementColumns);
    tvMovito->columnByName(QStringLiteral("tvMovitoTipoDocId"))->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    tvMovito->columnByName(QStringLiteral("tvMovitoFechaDoc"))->Alignment = Qt::AlignCenter;
    for (const char* money : {"tvMovitoDebito", "tvMovitoCredito"})
        tvMovito->columnByName(QLatin1String(money))->DisplayFormat = QStringLiteral(",0.00;,0.00;#");
    const auto movementLink = [](GridColumn* c) {
        return c->objectName() == QLatin1String("tvMovitoTipoDocId") || c->objectName() == QLatin1String("tvMovitoDocumento");
    };
    tvMovito->OnGetContentStyle = [this, movementLink](const GridRecord&, GridColumn* c) -> CellStyle* {
        return movementLink(c) ? linkStyle() : nullptr;
    };
    tvMovito->OnGetCellCursor = [movementLink](const GridRecord&, GridColumn* c) {
        return movementLink(c) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvMovito->OnCellDblClick = [this](GridColumn* c) { tvMovitoCellDblClick(c); };
    pcMovito->setVisible(false);
}

// ---------------------------------------------------------------- creation and loading

void TfrmAccountingVouchersDocm::setIniParams()
{
    setGridParams(tvDetalle);
    setGridParams(tvMovito);
    const bool budget = presupuesto();
    lbDefPago->setVisible(budget);
    dbDefPagoId->setVisible(budget);
    VoucherSteps::showWindowImages(dmData(), *acManager, FMenus, {tbDocumento, tbRegistros}, *imAnexo, *pcMovito);
    setFocusCtl(tvDetalle);
}

void TfrmAccountingVouchersDocm::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmAccountingVouchers(this);
    FTipoDocId = param(AParams, QStringLiteral("TipoDocId"));
    FDocumento = param(AParams, QStringLiteral("Documento")).toLongLong();
    AddMenu(tbDocumento);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento contable."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    if (sistemaN()) {
        const int keep = cbSistema->currentIndex();
        const QSignalBlocker block(cbSistema);
        cbSistema->clear();
        cbSistema->addItems(VoucherRules::bookItems(true));
        cbSistema->setCurrentIndex(keep);
        tvDetalle->columnByName(QStringLiteral("tvDetalleDebitoNIF"))->setCaption(QStringLiteral("Débito FISCAL"));
        tvDetalle->columnByName(QStringLiteral("tvDetalleCreditoNIF"))->setCaption(QStringLiteral("Crédito FISCAL"));
    }
    doUpdateForm(AParams);
}

void TfrmAccountingVouchersDocm::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    applyOptionGates(*acManager, dm, kAccountingVouchersBpl,
                     {{QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}},
                      {QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acEliminar")}},
                      {QStringLiteral("CRG"), {QStringLiteral("acImportar"), QStringLiteral("acPegar")}}});
    FOtrosMods = dm.getPermiso(kAccountingVouchersBpl, QStringLiteral("FLL"));
}

QString TfrmAccountingVouchersDocm::param(StringList& AParams, const QString& AName) const
{
    return AParams.values(AName).trimmed();
}

void TfrmAccountingVouchersDocm::doUpdateForm(StringList& AParams)
{
    // A voucher the server does not give keeps the window on the one it shows: its
    // actions never act on a voucher the user has not seen.
    const QString tipoDocId = FTipoDocId;
    const qint64 documento = FDocumento;
    if (AParams.count() > 0) {
        FTipoDocId = param(AParams, QStringLiteral("TipoDocId"));
        bool ok = false;
        FDocumento = param(AParams, QStringLiteral("Documento")).toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
    }
    try {
        loadDocument();
    } catch (...) {
        FTipoDocId = tipoDocId;
        FDocumento = documento;
        throw;
    }
}

void TfrmAccountingVouchersDocm::loadDocument()
{
    tvDetalle->setUpdatesEnabled(false);
    struct Resume {
        GridView* grid;
        ~Resume() { grid->setUpdatesEnabled(true); }
    } resume{tvDetalle};
    const auto bind = [this] {
        dsDocumento->SetDataSet(dmLocal->tbDocumento);
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
        tvDetalle->setDataSource(dsDetalle);
    };
    dsDocumento->SetDataSet(nullptr);
    dsDetalle->SetDataSet(nullptr);
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleDocm"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        // The window may be turned to another voucher: a header or lines this reply leaves
        // out are none, never those of the voucher shown before.
        takeReplyRows(call.client(), dmLocal->tbDocumento, dmLocal->tbDocmFld, QStringLiteral("result"), true);
        takeReplyRows(call.client(), dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("Registros"), false);
        MostrarDatosForma();
        bind();
    } catch (...) {
        // A failed read leaves the rows as they were: the window shows them again.
        bind();
        throw;
    }
    FormShow();
    acManager->updateNow();
}

void TfrmAccountingVouchersDocm::MostrarDatosForma()
{
    setCaption(QStringLiteral("Documento: ") + DocKey{FTipoDocId, FDocumento}.text());
    if (doChangeCaption) {
        StringList none;
        doChangeCaption(this, none);
    }
    FHeader->showHeader(*dmLocal->tbDocumento);
    VoucherHeaderPanel::restoreBooks(*cbSistema, *dmLocal->tbDocumento, [this](int i) { cbSistemaChange(i); });
    const bool budget = presupuesto();
    tvDetalle->columnByName(QStringLiteral("tvDetalleCodigoConc"))->setVisible(budget);
    acManager->find(QStringLiteral("acActConcepto"))->setVisible(budget);
}

void TfrmAccountingVouchersDocm::FormShow()
{
    FHeader->showTotals(dmLocal ? dmLocal->tbDocumento : nullptr);
}

void TfrmAccountingVouchersDocm::cbSistemaChange(int AIndex)
{
    VoucherHeaderPanel::applyBooks(*tvDetalle, AIndex,
                                   header(QStringLiteral("MonedaId")) != header(QStringLiteral("MonedaEmp")));
}

void TfrmAccountingVouchersDocm::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    FormShow();
}

// ---------------------------------------------------------------- values

QString TfrmAccountingVouchersDocm::header(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumento, AField) : QString();
}

QString TfrmAccountingVouchersDocm::line(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDetalle, AField) : QString();
}

int TfrmAccountingVouchersDocm::lineInt(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldInt(dmLocal->tbDetalle, AField) : 0;
}

bool TfrmAccountingVouchersDocm::isOpen() const
{
    return header(QStringLiteral("Estado")) == QLatin1String("AC");
}

bool TfrmAccountingVouchersDocm::isClosed() const
{
    return header(QStringLiteral("Estado")) == QLatin1String("CE");
}

bool TfrmAccountingVouchersDocm::originAllowed() const
{
    return VoucherRules::originAllowed(header(QStringLiteral("OrigenId")).toInt(), FOtrosMods);
}

bool TfrmAccountingVouchersDocm::hasLine() const
{
    return GridHaveRecords(tvDetalle);
}

bool TfrmAccountingVouchersDocm::presupuesto() const
{
    TdmBase* dm = dmData();
    return dm && dm->sessionFlag(QStringLiteral("PresuptoOf"));
}

bool TfrmAccountingVouchersDocm::sistemaN() const
{
    TdmBase* dm = dmData();
    return dm && dm->sessionText(QStringLiteral("Sistema")) == QLatin1String("N");
}

CellStyle* TfrmAccountingVouchersDocm::linkStyle() const
{
    TdmBase* dm = dmData();
    return dm ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
}

// ---------------------------------------------------------------- actions

void TfrmAccountingVouchersDocm::openLineEditor(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    params.add(QStringLiteral("RegistroId=") + QString::number(hasLine() ? lineInt(QStringLiteral("RegistroId")) : 0));
    FRegistroAnchor = std::make_unique<DocumentList::RowAnchor>(*dmLocal->tbDetalle, QStringLiteral("RegistroId"));
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersMovt"), params,
                               [this](StringList& r) { RegistroEditFinish(this, r); });
}

void TfrmAccountingVouchersDocm::acEditarDocExecute()
{
    StringList params;
    params.add(QStringLiteral("Operacion=1"));
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersEdit"), params,
                               [this](StringList& r) { DocumentoEditFinish(this, r); });
}

void TfrmAccountingVouchersDocm::asentar(const QString& AMethod)
{
    VoucherSteps::documentCall(*dmLocal->svrCont, AMethod, FTipoDocId, FDocumento, dmLocal->tbDocumentos);
    ActualizarDocumento(dmLocal->tbDocumentos);
}

void TfrmAccountingVouchersDocm::acAsentarExecute()
{
    asentar(QStringLiteral("AsentarDocumento"));
    // Only a voucher the server closed closes the window; once closed, a list that fails
    // to take it is told and the window still goes.
    CloseSaved(mrOk);
}

void TfrmAccountingVouchersDocm::acDesAsentarExecute()
{
    asentar(QStringLiteral("DesAsentarDocumento"));
    FormShow();
}

void TfrmAccountingVouchersDocm::ActualizarDocumento(TClientDataSet* ADataSet)
{
    if (ADataSet && ADataSet->Active() && !ADataSet->IsEmpty() && dmLocal->tbDocumento->Active() &&
        !dmLocal->tbDocumento->IsEmpty())
        UpdateRecordCDS(ADataSet, dmLocal->tbDocumento, rcMod);
    VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    MostrarDatosForma();
}

void TfrmAccountingVouchersDocm::acPegarExecute()
{
    dmLocal->PegarRegistrosClipBoard(FTipoDocId, FDocumento);
    StringList results;
    results.addObject(QStringLiteral("Documento"), dmLocal->tbCargue);
    results.addObject(QStringLiteral("Registros"), dmLocal->tbCargueDet);
    DocumentoCargueFinish(this, results);
}

void TfrmAccountingVouchersDocm::acImportarExecute()
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    QPointer<TfrmAccountingVouchersDocm> self(this);
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCDet"), &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->DocumentoCargueFinish(s, r);
                },
                true);
}

void TfrmAccountingVouchersDocm::acActConceptoExecute()
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    params.add(QStringLiteral("RegistroId=") + QString::number(lineInt(QStringLiteral("RegistroId"))));
    FRegistroAnchor = std::make_unique<DocumentList::RowAnchor>(*dmLocal->tbDetalle, QStringLiteral("RegistroId"));
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersCCon"), params,
                               [this](StringList& r) { RegistroEditFinish(this, r); });
}

void TfrmAccountingVouchersDocm::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    FormHelpers::showModalForm(*this, kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersIDoc"), params);
}

void TfrmAccountingVouchersDocm::MostrarDocumentoContable(const QString& ATipoDocId, qint64 ADocumento)
{
    DrillLinks::openVoucher(*this, DocKey{ATipoDocId, ADocumento});
}

void TfrmAccountingVouchersDocm::acAuxiliarExecute()
{
    tDetalle->cancel();
    TClientDataSet* det = dmLocal->tbDetalle;
    TClientDataSet* mov = dmLocal->tbMovito;
    const QString cuenta = line(QStringLiteral("CuentaId"));
    const qint64 tercero = FormHelpers::fieldText(det, QStringLiteral("TerceroId")).toLongLong();
    const QString tipo = line(QStringLiteral("TipoDocId"));
    const qint64 documento = FormHelpers::fieldText(det, QStringLiteral("Documento")).toLongLong();
    const qint64 cuota = FormHelpers::fieldText(det, QStringLiteral("CuotaNro")).toLongLong();
    struct Finally {
        TfrmAccountingVouchersDocm* form;
        ~Finally()
        {
            // Shown and hooked even when the request failed (with the rows it had).
            form->tvMovito->setUpdatesEnabled(true);
            form->pcMovito->setVisible(true);
            form->dmLocal->tbDetalle->AfterScroll = [f = QPointer<TfrmAccountingVouchersDocm>(form)](TClientDataSet&) {
                if (f)
                    f->tDetalle->request();
            };
        }
    } finally{this};
    tvMovito->setUpdatesEnabled(false);
    if (mov->Active())
        mov->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoDocumento"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("CuentaId"), cuenta);
    call->AddParam(QStringLiteral("TerceroId"), int64_t(tercero));
    call->AddParam(QStringLiteral("TipoDocId"), tipo);
    call->AddParam(QStringLiteral("Documento"), int64_t(documento));
    call->AddParam(QStringLiteral("CuotaNro"), int64_t(cuota));
    // This line's movements alone: a reply without them shows none of the line before.
    takeReplyRows(call.client(), mov, nullptr, QStringLiteral("result"), true);
    if (mov->Active()) {
        if (mov->FindField(QStringLiteral("FechaDoc")))
            mov->SetIndexFieldNames(QStringLiteral("FechaDoc"));
        mov->First();
    }
    dsMovito->SetDataSet(mov);
    tvMovito->setDataSource(dsMovito);
}

void TfrmAccountingVouchersDocm::hideMovements()
{
    if (dmLocal)
        dmLocal->tbDetalle->AfterScroll = nullptr;
}

void TfrmAccountingVouchersDocm::tvDetalleCellDblClick(GridColumn* AColumn)
{
    const QString name = AColumn ? AColumn->objectName() : QString();
    if (name == QLatin1String("tvDetalleTipoDocAf") || name == QLatin1String("tvDetalleDocumentoAf")) {
        MostrarDocumentoContable(line(QStringLiteral("TipoDocAf")),
                                 FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("DocumentoAf")).toLongLong());
        return;
    }
    if (name == QLatin1String("tvDetalleCuentaId") && hasLine()) {
        TField* tipo = dmLocal->tbDetalle->FindField(QStringLiteral("TipoCtaId"));
        if (tipo && openItemAccount(tipo->Value())) {
            acManager->find(QStringLiteral("acAuxiliar"))->execute();
            return;
        }
    }
    acManager->find(QStringLiteral("acEditar"))->execute();
}

void TfrmAccountingVouchersDocm::tvMovitoCellDblClick(GridColumn* AColumn)
{
    const QString name = AColumn ? AColumn->objectName() : QString();
    if (name != QLatin1String("tvMovitoTipoDocId") && name != QLatin1String("tvMovitoDocumento"))
        return;
    TClientDataSet* mov = dmLocal->tbMovito;
    MostrarDocumentoContable(FormHelpers::fieldText(mov, QStringLiteral("TipoDocId")),
                             FormHelpers::fieldText(mov, QStringLiteral("Documento")).toLongLong());
}

void TfrmAccountingVouchersDocm::imAnexoClick()
{
    ServerFiles::openAttachment(*dmLocal->svrCont, header(QStringLiteral("AnexosId")).toLongLong(), 1);
}

// ---------------------------------------------------------------- finish callbacks

void TfrmAccountingVouchersDocm::RegistroEditFinish(QObject*, StringList& AResults)
{
    VoucherSteps::applyLineResults(*this, AResults, *dmLocal->tbDetalle, FRegistroAnchor.get(), *dmLocal->tbDocumento);
    FormShow();
}

void TfrmAccountingVouchersDocm::DocumentoEditFinish(QObject*, StringList& AResults)
{
    // The window holds one header: whatever the operation, the editor's row replaces it.
    if (AResults.count() > 0)
        VoucherSteps::applyHeader(AResults, *dmLocal->tbDocumento);
    ActualizarDocumento(nullptr);
    FormShow();
}

void TfrmAccountingVouchersDocm::DocumentoCargueFinish(QObject*, StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    tvDetalle->setUpdatesEnabled(false);
    struct Resume {
        GridView* grid;
        ~Resume() { grid->setUpdatesEnabled(true); }
    } resume{tvDetalle};
    VoucherSteps::applyHeader(AResults, *dmLocal->tbDocumento);
    DocumentList::appendRows(DocumentList::returnedRecord(AResults, QStringLiteral("Registros")), *dmLocal->tbDetalle);
    VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    FormShow();
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersDocm);
