// The treasury document window.
#include "accounting/treasurydocuments/frmTreasuryDocumentsDocmUnt.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using VoucherSteps::kMoneyColumn;
using ColumnDef = VoucherSteps::GridColumnRow;

const ColumnDef kLineColumns[] = {
    {"tvDetalleRegistroId", "RegistroId", "Item"},
    {"tvDetalleCodigoConc", "CodigoConc", "Concepto"},
    {"tvDetalleNombreConc", "NombreConc", "Descripción Concepto"},
    {"tvDetalleDocumento", "NumeroDocAf", "Documento"},
    {"tvDetalleFechaDoc", "FechaDoc", "Fecha"},
    {"tvDetalleSoporte", "Soporte", ""},
    {"tvDetalleDescripcion", "Descripcion", "Descripción"},
    {"tvDetalleValorCon", "ValorConMon", "Valor Cargo"},
    {"tvDetalleValorDes", "ValorDesMon", "Descuento"},
    {"tvDetalleNumeronit", "NumeroNit", "Tercero"},
    {"tvDetalleNombreTerc", "NombreTerc", ""},
    {"tvDetalleCodigoProy", "CodigoProy", "C.Costo"},
    {"tvDetalleNombreProy", "NombreProy", "Centro de Costo"},
};

const ColumnDef kPaymentColumns[] = {
    {"tvPagosNombrePago", "NombrePago", "Forma de pago"},
    {"tvPagosValorPagMon", "ValorPagMon", "Valor Pago"},
    {"tvPagosVencimiento", "Vencimiento", ""},
    {"tvPagosTipoDocAf", "TipoDocAf", "T.D."},
    {"tvPagosDocumentoAf", "DocumentoAf", "Documento"},
    {"tvPagosDescripcion", "Descripcion", "Descripción"},
};

// How each scope lays the window out; any other scope keeps the design's layout.
struct ScopeLayout {
    const char* alcance;
    const char* caption;    // followed by " (TT-N)"
    const char* tercero;    // the caption of the third party
    bool soporte;           // "Soporte :" shown
    bool vence;             // "Vence :" shown
    bool receipt;           // receipts and payments: applied amounts, payments, open items
};

const ScopeLayout kScopes[] = {
    {"CC", "Documentos por Cobrar", "Tercero :", true, true, false},
    {"CP", "Documento por Pagar", "Tercero :", false, true, false},
    {"RC", "Recibo de Caja", "Recibido de :", false, false, true},
    {"CE", "Comprobante de Pago", "Pagado a :", false, false, true},
};

const ScopeLayout* scopeLayout(const QString& alcance)
{
    for (const ScopeLayout& s : kScopes)
        if (alcance == QLatin1String(s.alcance))
            return &s;
    return nullptr;
}

// Grid painting held while rows are loaded or appended.
struct PaintingHeld {
    QList<GridView*> grids;
    explicit PaintingHeld(QList<GridView*> g) : grids(std::move(g))
    {
        for (GridView* grid : grids)
            grid->setUpdatesEnabled(false);
    }
    ~PaintingHeld()
    {
        for (GridView* grid : grids)
            grid->setUpdatesEnabled(true);
    }
};

} // namespace

TfrmTreasuryDocumentsDocm::TfrmTreasuryDocumentsDocm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsDocm"));
    setCaption(QStringLiteral("Documento"));
    buildComponents();
}

TfrmTreasuryDocumentsDocm::~TfrmTreasuryDocumentsDocm()
{
    // The grids let go of the datasets before the data module goes.
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    if (tvPagos)
        tvPagos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmTreasuryDocumentsDocm::buildComponents()
{
    const VoucherSteps::DocumentWindow w = VoucherSteps::buildDocumentWindow(*this, *this, 1, acManager, tbDocumento, lbEstado, imAnexo);
    QVBoxLayout* layout = w.layout;
    buildHeader(w.pnDocumento);
    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral("Detalle del Documento"));
    tsPagos = pcDetalle->addSheet(QStringLiteral("tsPagos"), QStringLiteral("Forma de Pago"));

    // The lines' and the payments' actions belong to their own page, so that Insert, Enter
    // and Delete act on the page the user is working in.
    const auto hasLine = [this] { return GridHaveRecords(tvDetalle); };
    const auto hasPago = [this] { return GridHaveRecords(tvPagos); };
    const auto open = [this] { return isOpen(); };
    const auto payment = [this](int op) { openPaymentForm(op); };
    DocumentActions::add(
        *acManager, this,
        {{.name = "acNuevo", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .when = open,
          .run = [this] { acNuevoExecute(); }, .owner = tsDetalle},
         {.name = "acOtrosConc", .caption = "Otro(s) Concepto(s)", .image = "newr", .keys = {Qt::CTRL | Qt::Key_Insert},
          .when = open, .run = [this] { acOtrosConcExecute(); }, .owner = tsDetalle},
         {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
          .when = hasLine, .run = [this] { acEditarExecute(1); }, .owner = tsDetalle},
         {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .tag = 2, .keys = {Qt::Key_Delete},
          .when = [hasLine, open] { return hasLine() && open(); }, .run = [this] { acEditarExecute(2); }, .owner = tsDetalle},
         {.name = "acExcel", .caption = "Copiar a Excel", .image = "excel",
          .run = [this] { ExportToExcel(tvDetalle, QStringLiteral("Movimientos")); }, .owner = tsDetalle},
         {.name = "acPegarDoc", .caption = "Pegar Documentos", .image = "paste", .keys = {Qt::CTRL | Qt::Key_V},
          .run = [this] { acPegarDocExecute(); }, .owner = tsDetalle},
         {.name = "acImportarDoc", .caption = "Importar Documentos", .image = "detail", .run = [this] { acImportarDocExecute(); },
          .owner = tsDetalle},
         {.name = "acNuevoPago", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .run = [payment] { payment(0); },
          .owner = tsPagos},
         {.name = "acEditarPago", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
          .when = hasPago, .run = [payment] { payment(1); }, .owner = tsPagos},
         {.name = "acEliminarPago", .caption = "Eliminar", .image = "delete", .tag = 2, .keys = {Qt::Key_Delete},
          .when = [hasPago, open] { return hasPago() && open(); }, .run = [payment] { payment(2); }, .owner = tsPagos}});
    layout->addWidget(pcDetalle, 1);

    tbRegistros = new ToolBar(tsDetalle, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    FMenus = DocumentActions::addBar(*tbRegistros, *acManager,
                                     {DocBar::button("acNuevo"), DocBar::button("acOtrosConc"), DocBar::separator(),
                                      DocBar::button("acEditar"), DocBar::separator(), DocBar::button("acEliminar"),
                                      DocBar::separator(),
                                      DocBar::menu("mnHerramientas", "Herramientas", {"acExcel", "acPegarDoc", "acImportarDoc"},
                                                   "tools")},
                                     this);
    tbPagos = new ToolBar(tsPagos, QStringLiteral("tbPagos"));
    tbPagos->setWindowTitle(QStringLiteral("Forma de Pago"));
    DocumentActions::addBar(*tbPagos, *acManager,
                            {DocBar::button("acNuevoPago"), DocBar::button("acEditarPago"), DocBar::separator(),
                             DocBar::button("acEliminarPago")},
                            this);

    buildGrids();
    auto* lines = new QVBoxLayout(tsDetalle);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(tbRegistros);
    lines->addWidget(tvDetalle, 1);
    auto* payments = new QVBoxLayout(tsPagos);
    payments->setContentsMargins(0, 0, 0, 0);
    payments->setSpacing(0);
    payments->addWidget(tbPagos);
    payments->addWidget(tvPagos, 1);
    tsPagos->setTabVisible(false);

}

void TfrmTreasuryDocumentsDocm::buildHeader(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 6, 8, 6);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    const auto caption = [panel](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), panel);
        if (*name)
            l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto value = [this, panel](const char* name, const char* field, bool right = false) {
        auto* l = new Label(QString(), panel, QLatin1String(name));
        l->setDataBinding(dsDocumento, QLatin1String(field));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        if (right)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    // Left: the document, its description, the third party, the support and the attachment.
    grid->addWidget(caption("", "Documento :"), 0, 0);
    auto* key = new QHBoxLayout;
    key->addWidget(value("dbTipoDocId", "TipoDocId"));
    key->addWidget(value("dbDocumento", "Documento"));
    key->addWidget(imAnexo);
    key->addStretch(1);
    grid->addLayout(key, 0, 1);
    grid->addWidget(caption("", "Descripción :"), 1, 0, Qt::AlignTop);
    Label* descripcion = value("dbDescripcion", "Descripcion");
    descripcion->setWordWrap(true);
    grid->addWidget(descripcion, 1, 1);
    lbTituloTercero = caption("lbTituloTercero", "Tercero :");
    grid->addWidget(lbTituloTercero, 2, 0);
    lbTercero = new QLabel(panel);
    lbTercero->setObjectName(QStringLiteral("lbTercero"));
    grid->addWidget(lbTercero, 2, 1);
    lbSoporte = caption("lbSoporte", "Soporte :");
    grid->addWidget(lbSoporte, 3, 0);
    dbSoporte = value("dbSoporte", "Soporte");
    grid->addWidget(dbSoporte, 3, 1);
    lbSoporte->setVisible(false);
    dbSoporte->setVisible(false);
    grid->setColumnStretch(1, 1);

    // Right, in three rows: date, due date and state; charges, net; discounts, balance.
    grid->addWidget(caption("", "Fecha :"), 0, 2);
    grid->addWidget(value("dbFechaDoc", "FechaDoc"), 0, 3);
    lbVence = caption("lbVence", "Vence :");
    grid->addWidget(lbVence, 0, 4);
    dbVencimiento = value("dbVencimiento", "Vencimiento");
    grid->addWidget(dbVencimiento, 0, 5);
    lbVence->setVisible(false);
    dbVencimiento->setVisible(false);
    grid->addWidget(lbEstado, 0, 6, Qt::AlignRight);
    lbCargos = caption("lbCargos", "Cargos :");
    grid->addWidget(lbCargos, 1, 2);
    grid->addWidget(value("dbValorDocMon", "ValorDocMon", true), 1, 3);
    grid->addWidget(caption("", "Neto :"), 1, 4);
    grid->addWidget(value("dbTotalDocMon", "TotalDocMon", true), 1, 5);
    grid->addWidget(value("dbMonedaId1", "MonedaId"), 1, 6);
    grid->addWidget(caption("", "Descuentos :"), 2, 2);
    grid->addWidget(value("dbTotalDesMon", "TotalDesMon", true), 2, 3);
    lbSaldo = caption("lbSaldo", "Saldo :");
    grid->addWidget(lbSaldo, 2, 4);
    dbSaldoDocMon = value("dbSaldoDocMon", "SaldoDocMon", true);
    grid->addWidget(dbSaldoDocMon, 2, 5);
    grid->addWidget(value("dbMonedaId2", "MonedaId"), 2, 6);
}

void TfrmTreasuryDocumentsDocm::buildGrids()
{
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsPagos = new TDataSource(QStringLiteral("dsPagos"), this);

    tvDetalle = new GridView(tsDetalle, QStringLiteral("tvDetalle"));
    VoucherSteps::addColumns(*tvDetalle, kLineColumns);
    const auto col = [this](const char* name) { return tvDetalle->columnByName(QLatin1String(name)); };
    col("tvDetalleRegistroId")->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    col("tvDetalleRegistroId")->Options.Filtering = false;
    col("tvDetalleDocumento")->Alignment = Qt::AlignCenter;
    col("tvDetalleFechaDoc")->Alignment = Qt::AlignCenter;
    col("tvDetalleFechaDoc")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("tvDetalleFechaDoc")->setVisible(false);
    col("tvDetalleDescripcion")->Options.Filtering = false;
    col("tvDetalleValorCon")->DisplayFormat = kMoneyColumn;
    col("tvDetalleValorDes")->DisplayFormat = kMoneyColumn;
    const auto isDocument = [](GridColumn* c) { return c->objectName() == QLatin1String("tvDetalleDocumento"); };
    tvDetalle->OnGetContentStyle = [this, isDocument](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && isDocument(c) ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvDetalle->OnGetCellCursor = [isDocument](const GridRecord& r, GridColumn* c) {
        return isDocument(c) && !r.Values(QStringLiteral("NumeroDocAf")).toString().isEmpty() ? Qt::PointingHandCursor
                                                                                            : Qt::ArrowCursor;
    };
    tvDetalle->OnCellDblClick = [this](GridColumn* c) { tvDetalleCellDblClick(c); };

    tvPagos = new GridView(tsPagos, QStringLiteral("tvPagos"));
    for (const ColumnDef& c : kPaymentColumns) {
        GridColumn* column =
            tvPagos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        column->Options.Filtering = false;
        column->Options.Sorting = QLatin1String(c.name) == QLatin1String("tvPagosDescripcion");
    }
    tvPagos->columnByName(QStringLiteral("tvPagosValorPagMon"))->DisplayFormat = kMoneyColumn;
    GridColumn* vence = tvPagos->columnByName(QStringLiteral("tvPagosVencimiento"));
    vence->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    vence->Alignment = Qt::AlignCenter;
    tvPagos->columnByName(QStringLiteral("tvPagosTipoDocAf"))->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    tvPagos->columnByName(QStringLiteral("tvPagosDocumentoAf"))->DisplayFormat = QStringLiteral("#");
    tvPagos->OnCellDblClick = [this](GridColumn*) { acManager->find(QStringLiteral("acEditarPago"))->execute(); };
}

// ---------------------------------------------------------------- creation and loading

void TfrmTreasuryDocumentsDocm::setIniParams()
{
    setGridParams(tvDetalle);
    setGridParams(tvPagos);
    VoucherSteps::showWindowImages(dmData(), *acManager, FMenus, {tbDocumento, tbRegistros, tbPagos}, *imAnexo, *pcDetalle);
    pcDetalle->setActivePage(tsDetalle);
    setFocusCtl(tvDetalle);
}

void TfrmTreasuryDocumentsDocm::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmTreasuryDocuments(this);
    VoucherSteps::readDocumentKey(AParams, FTipoDocId, FDocumento);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de tesorería."));
    dmLocal->setConexion(*dm);
    loadDocument();
}

void TfrmTreasuryDocumentsDocm::doUpdateForm(StringList&)
{
    // The window shows the document it was made for.
    if (dmLocal)
        loadDocument();
}

void TfrmTreasuryDocumentsDocm::loadDocument()
{
    const PaintingHeld held({tvDetalle, tvPagos});
    const auto bind = [this] {
        dsDocumento->SetDataSet(dmLocal->tbDocumento);
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
        dsPagos->SetDataSet(dmLocal->tbPagos);
        tvDetalle->setDataSource(dsDetalle);
        tvPagos->setDataSource(dsPagos);
    };
    dsDocumento->SetDataSet(nullptr);
    dsDetalle->SetDataSet(nullptr);
    dsPagos->SetDataSet(nullptr);
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleDocmTes"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        // A reload shows this reply's document alone: a header, lines or payments it leaves
        // out are none, not those the window showed before.
        takeReplyRows(call.client(), dmLocal->tbDocumento, nullptr, QStringLiteral("result"), true);
        takeReplyRows(call.client(), dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("Registros"), false);
        takeReplyRows(call.client(), dmLocal->tbPagos, nullptr, QStringLiteral("Pagos"), false);
        MostrarDatosForma();
        // The scope is known now: it names the program the options are asked on.
        VerificarPermisos();
        bind();
    } catch (...) {
        // A failed read leaves the rows as they were: the window shows them again.
        bind();
        throw;
    }
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    applyOptionGates(*acManager, dm, treasuryProgramCode(dm, FAlcance),
                     {{QStringLiteral("MOD"),
                       {QStringLiteral("acNuevo"), QStringLiteral("acOtrosConc"), QStringLiteral("acEliminar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}},
                      // Pasting and importing documents into a receipt take the import right.
                      {QStringLiteral("CRG"), {QStringLiteral("acPegarDoc"), QStringLiteral("acImportarDoc")}}});
}

void TfrmTreasuryDocumentsDocm::MostrarDatosForma()
{
    FAlcance = header(QStringLiteral("Alcance"));
    const ScopeLayout* scope = scopeLayout(FAlcance);
    if (scope) {
        QString tipo = header(QStringLiteral("TipoDocId"));
        QString numero = header(QStringLiteral("Documento"));
        if (tipo.isEmpty() && numero.isEmpty()) {
            tipo = FTipoDocId;
            numero = QString::number(FDocumento);
        }
        setCaption(QString::fromUtf8(scope->caption) + QStringLiteral(" (") + DocKey{tipo, numero.toLongLong()}.text() +
                   QLatin1Char(')'));
        if (doChangeCaption) {
            StringList none;
            doChangeCaption(this, none);
        }
        const bool receipt = scope->receipt;
        lbTituloTercero->setText(QString::fromUtf8(scope->tercero));
        lbSoporte->setVisible(scope->soporte);
        dbSoporte->setVisible(scope->soporte);
        lbVence->setVisible(scope->vence);
        dbVencimiento->setVisible(scope->vence);
        lbCargos->setText(receipt ? QStringLiteral("Aplicado :") : QStringLiteral("Cargos :"));
        lbSaldo->setText(receipt ? QStringLiteral("Pagos :") : QStringLiteral("Saldo :"));
        dbSaldoDocMon->setDataBinding(dsDocumento, receipt ? QStringLiteral("TotalPagMon") : QStringLiteral("SaldoDocMon"));
        acManager->find(QStringLiteral("acNuevo"))->setText(receipt ? QStringLiteral("Abono a Documento(s)") : QStringLiteral("Nuevo"));
        for (const char* name : {"tvDetalleDocumento", "tvDetalleSoporte"})
            tvDetalle->columnByName(QLatin1String(name))->setVisible(receipt);
        for (const char* name : {"tvDetalleCodigoProy", "tvDetalleNombreProy"})
            tvDetalle->columnByName(QLatin1String(name))->setVisible(!receipt);
        for (const char* name : {"acOtrosConc", "acPegarDoc", "acImportarDoc"})
            acManager->find(QLatin1String(name))->setVisible(receipt);
        tsPagos->setTabVisible(receipt);
    } else {
        for (const char* name : {"acOtrosConc", "acPegarDoc", "acImportarDoc"})
            acManager->find(QLatin1String(name))->setVisible(false);
    }
    tvDetalle->columnByName(QStringLiteral("tvDetalleFechaDoc"))->setVisible(receiptOrPayment());

    imAnexo->setVisible(header(QStringLiteral("AnexosId")).toLongLong() > 0);
    const QString estado = VoucherRules::stateCaption(header(QStringLiteral("Estado")));
    if (!estado.isEmpty())
        lbEstado->setText(estado);
    lbTercero->setText(header(QStringLiteral("NumeroNit")) + QStringLiteral(" - ") + header(QStringLiteral("NombreTerc")));
}

// ---------------------------------------------------------------- values

QString TfrmTreasuryDocumentsDocm::header(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumento, AField) : QString();
}

QString TfrmTreasuryDocumentsDocm::line(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDetalle, AField) : QString();
}

QString TfrmTreasuryDocumentsDocm::pago(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbPagos, AField) : QString();
}

bool TfrmTreasuryDocumentsDocm::receiptOrPayment() const
{
    return FAlcance == QLatin1String("RC") || FAlcance == QLatin1String("CE");
}

bool TfrmTreasuryDocumentsDocm::receivableOrPayable() const
{
    return FAlcance == QLatin1String("CC") || FAlcance == QLatin1String("CP");
}

bool TfrmTreasuryDocumentsDocm::isOpen() const
{
    return header(QStringLiteral("Estado")) == QLatin1String("AC");
}

bool TfrmTreasuryDocumentsDocm::isClosed() const
{
    return header(QStringLiteral("Estado")) == QLatin1String("CE");
}

bool TfrmTreasuryDocumentsDocm::originZero() const
{
    // Documents made by other processes are closed and reopened by those processes only.
    return header(QStringLiteral("OrigenId")).toInt() == 0;
}

StringList TfrmTreasuryDocumentsDocm::keyParams(int AOperacion) const
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    return params;
}

// ---------------------------------------------------------------- actions

void TfrmTreasuryDocumentsDocm::openLineForm(const QString& AClass, int AOperacion, bool AOpenItems)
{
    StringList params = keyParams(AOperacion);
    const bool hasLine = GridHaveRecords(tvDetalle);
    params.add(QStringLiteral("RegistroId=") + (hasLine ? line(QStringLiteral("RegistroId")) : QStringLiteral("0")));
    params.add(QStringLiteral("SucursalId=") + header(QStringLiteral("SucursalId")));
    params.add(QStringLiteral("Alcance=") + FAlcance);
    if (AOpenItems) {
        // What the payments bring in and the lines have not applied yet.
        const Currency saldo = dmLocal->tbDocumento->FieldByName(QStringLiteral("TotalPagMon"))->AsCurrency() -
                               dmLocal->tbDocumento->FieldByName(QStringLiteral("TotalDocMon"))->AsCurrency();
        params.add(QStringLiteral("TerceroId=") + header(QStringLiteral("TerceroId")));
        params.add(QStringLiteral("TipoCtaId=") + (FAlcance == QLatin1String("RC") ? QStringLiteral("3") : QStringLiteral("4")));
        params.add(QStringLiteral("SaldoDoc=") + CurrToStr(saldo));
        FormHelpers::showModalForm(*this, FLibreria, AClass, params,
                                   [this](StringList& r) { RegistrosEditFinish(this, r); });
        return;
    }
    FRegistroAnchor = std::make_unique<DocumentList::RowAnchor>(*dmLocal->tbDetalle, QStringLiteral("RegistroId"));
    FormHelpers::showModalForm(*this, FLibreria, AClass, params, [this](StringList& r) { RegistroEditFinish(this, r); });
}

void TfrmTreasuryDocumentsDocm::acNuevoExecute()
{
    if (receivableOrPayable())
        openLineForm(QStringLiteral("TfrmTreasuryDocumentsMovt"), 0, false);
    else if (receiptOrPayment())
        openLineForm(QStringLiteral("TfrmTreasuryDocumentsCart"), 0, true);
}

void TfrmTreasuryDocumentsDocm::acEditarExecute(int AOperacion)
{
    if (receivableOrPayable())
        openLineForm(QStringLiteral("TfrmTreasuryDocumentsMovt"), AOperacion, false);
    else if (receiptOrPayment())
        // A line that settles a document has its own form; a concept line the line editor.
        openLineForm(line(QStringLiteral("TipoDocAf")).isEmpty() ? QStringLiteral("TfrmTreasuryDocumentsMovt")
                                                                 : QStringLiteral("TfrmTreasuryDocumentsMDoc"),
                     AOperacion, false);
}

void TfrmTreasuryDocumentsDocm::acOtrosConcExecute()
{
    StringList params;
    params.add(QStringLiteral("Operacion=0"));
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Alcance=") + FAlcance);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    params.add(QStringLiteral("RegistroId=") + (GridHaveRecords(tvDetalle) ? line(QStringLiteral("RegistroId")) : QStringLiteral("0")));
    FRegistroAnchor = std::make_unique<DocumentList::RowAnchor>(*dmLocal->tbDetalle, QStringLiteral("RegistroId"));
    FormHelpers::showModalForm(*this, FLibreria, QStringLiteral("TfrmTreasuryDocumentsMovt"), params,
                               [this](StringList& r) { RegistroEditFinish(this, r); });
}

void TfrmTreasuryDocumentsDocm::openPaymentForm(int AOperacion)
{
    if (!receiptOrPayment())
        return;
    StringList params = keyParams(AOperacion);
    params.add(QStringLiteral("RegistroId=") + (GridHaveRecords(tvPagos) ? pago(QStringLiteral("RegistroId")) : QStringLiteral("0")));
    params.add(QStringLiteral("Alcance=") + FAlcance);
    FPagoAnchor = std::make_unique<DocumentList::RowAnchor>(*dmLocal->tbPagos, QStringLiteral("RegistroId"));
    FormHelpers::showModalForm(*this, FLibreria, QStringLiteral("TfrmTreasuryDocumentsSald"), params,
                               [this](StringList& r) { PagoEditFinish(this, r); });
}

void TfrmTreasuryDocumentsDocm::acEditarDocExecute()
{
    QString cls;
    if (receivableOrPayable())
        cls = QStringLiteral("TfrmTreasuryDocumentsEdit");
    else if (receiptOrPayment())
        cls = QStringLiteral("TfrmTreasuryDocumentsPago");
    else
        return;
    StringList params = keyParams(1);
    params.add(QStringLiteral("Alcance=") + FAlcance);
    FormHelpers::showModalForm(*this, FLibreria, cls, params, [this](StringList& r) { DocumentoEditFinish(this, r); });
}

void TfrmTreasuryDocumentsDocm::asentar(const QString& AMethod)
{
    VoucherSteps::documentCall(*dmLocal->svrCont, AMethod, FTipoDocId, FDocumento, dmLocal->tbDocumentos);
    ActualizarDocumento(dmLocal->tbDocumentos);
}

void TfrmTreasuryDocumentsDocm::acAsentarExecute()
{
    asentar(QStringLiteral("AsentarDocumentoTes"));
    // Only a document the server closed closes the window; once closed, a list that fails
    // to take it is told and the window still goes.
    CloseSaved(mrOk);
}

void TfrmTreasuryDocumentsDocm::acDesAsentarExecute()
{
    asentar(QStringLiteral("DesAsentarDocumentoTes"));
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::ActualizarDocumento(TClientDataSet* ADataSet)
{
    if (ADataSet && ADataSet->Active() && !ADataSet->IsEmpty() && dmLocal->tbDocumento->Active() &&
        !dmLocal->tbDocumento->IsEmpty())
        CopyRecordCDS(ADataSet, dmLocal->tbDocumento, false);
    VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    MostrarDatosForma();
}

void TfrmTreasuryDocumentsDocm::acPegarDocExecute()
{
    dmLocal->PegarMovimientoClipBoard(FTipoDocId, FDocumento);
    AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(dmLocal->tbCargue), true);
    // The documents are stored and the clipboard emptied: a document that cannot be read
    // again says so, so the user does not paste them a second time.
    try {
        loadDocument();
    } catch (const AppError& e) {
        MessageService::instance().showMessage(QStringLiteral("Los documentos fueron cargados correctamente pero\r"
                                                              "no fue posible volver a leer el documento.\r")
                                               + e.message());
    }
}

void TfrmTreasuryDocumentsDocm::acImportarDocExecute()
{
    StringList params;
    params.add(QStringLiteral("Alcance=") + FAlcance);
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    QPointer<TfrmTreasuryDocumentsDocm> self(this);
    OpenNewForm(QStringLiteral("TreasuryDocumentsRC"), QStringLiteral("TfrmTreasuryDocumentsCarg"), &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->DocumentoCargueFinish(s, r);
                },
                true);
}

void TfrmTreasuryDocumentsDocm::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + FTipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(FDocumento));
    params.add(QStringLiteral("Alcance=") + FAlcance);
    FormHelpers::showModalForm(*this, FLibreria, QStringLiteral("TfrmTreasuryDocumentsIDoc"), params);
}

void TfrmTreasuryDocumentsDocm::MostrarDocumentoContable(const QString& ATipoDocId, qint64 ADocumento)
{
    DrillLinks::openVoucher(*this, DocKey{ATipoDocId, ADocumento});
}

void TfrmTreasuryDocumentsDocm::tvDetalleCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDetalleDocumento")) {
        MostrarDocumentoContable(line(QStringLiteral("TipoDocAf")), line(QStringLiteral("DocumentoAf")).toLongLong());
        return;
    }
    acManager->find(QStringLiteral("acEditar"))->execute();
}

void TfrmTreasuryDocumentsDocm::imAnexoClick()
{
    ServerFiles::openAttachment(*dmLocal->svrCont, header(QStringLiteral("AnexosId")).toLongLong(), 1);
}

// ---------------------------------------------------------------- finish callbacks

void TfrmTreasuryDocumentsDocm::RegistroEditFinish(QObject*, StringList& AResults)
{
    VoucherSteps::applyLineResults(*this, AResults, *dmLocal->tbDetalle, FRegistroAnchor.get(), *dmLocal->tbDocumento);
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::RegistrosEditFinish(QObject*, StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    {
        const PaintingHeld held({tvDetalle});
        VoucherSteps::applyHeader(AResults, *dmLocal->tbDocumento);
        DocumentList::appendRows(DocumentList::returnedRecord(AResults, QStringLiteral("Registros")), *dmLocal->tbDetalle);
        VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    }
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::PagoEditFinish(QObject*, StringList& AResults)
{
    if (AResults.count() > 0) {
        TClientDataSet* pagos = dmLocal->tbPagos;
        TClientDataSet* pago = DocumentList::returnedRecord(AResults, QStringLiteral("Pago"));
        // A document that had no payment lines gets its first one.
        if (pago && !pagos->Active() && TfrmBase::getRecOperation(AResults) == rcAdd) {
            CreateFromDataSet(pago, pagos);
            dsPagos->SetDataSet(pagos);
            tvPagos->setDataSource(dsPagos);
        }
        if (pago && FPagoAnchor)
            DocumentList::applyEditorRecord(*pagos, AResults, QStringLiteral("Pago"), *FPagoAnchor);
        VoucherSteps::applyHeader(AResults, *dmLocal->tbDocumento);
    }
    VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::DocumentoEditFinish(QObject*, StringList& AResults)
{
    // The window holds one header: whatever the operation, the editor's row replaces it.
    if (AResults.count() > 0)
        VoucherSteps::applyHeader(AResults, *dmLocal->tbDocumento);
    ActualizarDocumento(nullptr);
    if (TClientDataSet* pagos = getClientDataSet(AResults, QStringLiteral("Pagos")); pagos && pagos->Active()) {
        const PaintingHeld held({tvPagos});
        dsPagos->SetDataSet(nullptr);
        CopyClientDataSet(pagos, dmLocal->tbPagos, true);
        dsPagos->SetDataSet(dmLocal->tbPagos);
        tvPagos->setDataSource(dsPagos);
    }
    acManager->updateNow();
}

void TfrmTreasuryDocumentsDocm::DocumentoCargueFinish(QObject*, StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    {
        const PaintingHeld held({tvDetalle});
        // The header takes, by name, what the loaded rows carry of it, then the header itself.
        TClientDataSet* doc = dmLocal->tbDocumento;
        TClientDataSet* rows = DocumentList::returnedRecord(AResults, QStringLiteral("Registros"));
        if (rows && doc->Active() && !doc->IsEmpty())
            CopyRecordCDS(rows, doc, false);
        VoucherSteps::applyHeader(AResults, *doc);
        DocumentList::appendRows(rows, *dmLocal->tbDetalle);
        VoucherSteps::setDocumentResults(*this, dmLocal->tbDocumento);
    }
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsDocm);
