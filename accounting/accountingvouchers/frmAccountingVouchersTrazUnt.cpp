// The traceability view of an accounting voucher.
#include "accounting/accountingvouchers/frmAccountingVouchersTrazUnt.h"

#include "accounting/accountingvouchers/VoucherHeaderPanel.h"
#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct TraceColumn {
    const char* field;
    const char* caption;
    bool filtering;
};

// In the order shown; each column is named "tvDetalle" + its field.
const TraceColumn kColumns[] = {
    {"TipoDocId", "Tipo", true},
    {"Documento", "Numero", true},
    {"FechaDoc", "Fecha", true},
    {"CuentaId", "Cuenta", true},
    {"CuentaNIF", "Cuenta NIIF", true},
    {"NombreCta", "Nombre de la Cuenta", true},
    {"Descripcion", "Descripción", false},
    {"DebitoMon", "Débito", false},
    {"CreditoMon", "Crédito", false},
    {"SaldoDoc", "Saldo", false},
    {"Debito", "Débito", false},
    {"Credito", "Crédito", false},
    {"DebitoNIF", "Débito NIIF", false},
    {"CreditoNIF", "Crédito NIIF", false},
    {"NumeroNit", "Tercero", true},
    {"NombreTerc", "Nombre del Tercero", true},
    {"CodigoProy", "C.Costo", true},
    {"NombreProy", "Centro de Costo", true},
    {"TipoCtaId", "", true},
};

const QString kTraceMoney = QStringLiteral("#,0.00;-#,0.00;#");

QString columnName(const char* field) { return QStringLiteral("tvDetalle") + QLatin1String(field); }

} // namespace

TfrmAccountingVouchersTraz::TfrmAccountingVouchersTraz(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersTraz"));
    setCaption(QStringLiteral("Trazabilidad"));
    buildComponents();
}

TfrmAccountingVouchersTraz::~TfrmAccountingVouchersTraz()
{
    // The grid lets go of the lines before the data module goes.
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
}

void TfrmAccountingVouchersTraz::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pnDocumento = new QWidget(this);
    pnDocumento->setObjectName(QStringLiteral("pnDocumento"));
    pnDocumento->setAutoFillBackground(true);
    QPalette white = pnDocumento->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnDocumento->setPalette(white);
    lbEstado = new QLabel(pnDocumento);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    QFont big = lbEstado->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lbEstado->setFont(big);
    imAnexo = new LinkLabel(QString(), pnDocumento, QStringLiteral("imAnexo"));
    imAnexo->setToolTip(QStringLiteral("Ver documento Soporte"));
    imAnexo->setVisible(false);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    FHeader = std::make_unique<VoucherHeaderPanel>(pnDocumento, dsDocumento, lbEstado, imAnexo);
    layout->addWidget(pnDocumento);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    DocumentActions::add(
        *acManager, this, {{.name = "acExcel", .caption = "Copiar a Excel", .image = "excel", .run = [this] {
                                ExportToExcel(tvDetalle, QStringLiteral("Movimientos"));
                            }}});
    tbRegistros = new ToolBar(this, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    FMenus = DocumentActions::addBar(
        *tbRegistros, *acManager, {DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")}, this);
    tbRegistros->addSeparator()->setText(QStringLiteral("Contabilidad"));
    tbRegistros->addWidget(new QLabel(QStringLiteral("Contabilidad :"), tbRegistros));
    cbContabilidad = new QComboBox(tbRegistros);
    cbContabilidad->setObjectName(QStringLiteral("cbContabilidad"));
    cbContabilidad->addItems(VoucherRules::bookItems(false));
    cbContabilidad->setCurrentIndex(-1);
    tbRegistros->addWidget(cbContabilidad);
    connect(cbContabilidad, &QComboBox::currentIndexChanged, this, [this](int i) { cbContabilidadChange(i); });
    layout->addWidget(tbRegistros);

    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    for (const TraceColumn& c : kColumns) {
        GridColumn* col
            = tvDetalle->addColumn(columnName(c.field), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->Options.Filtering = c.filtering;
    }
    for (const char* money : {"DebitoMon", "CreditoMon", "SaldoDoc", "Debito", "Credito", "DebitoNIF", "CreditoNIF"})
        tvDetalle->columnByName(columnName(money))->DisplayFormat = kTraceMoney;
    GridColumn* numero = tvDetalle->columnByName(columnName("Documento"));
    numero->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    numero->DisplayFormat = QStringLiteral("0");
    GridColumn* fecha = tvDetalle->columnByName(columnName("FechaDoc"));
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyyy");
    fecha->Alignment = Qt::AlignCenter;
    tvDetalle->columnByName(columnName("TipoCtaId"))->setVisible(false);
    VoucherHeaderPanel::blankAccountsWithoutAmounts(*tvDetalle);
    layout->addWidget(tvDetalle, 1);
}

void TfrmAccountingVouchersTraz::doCreateForm(StringList& AParams)
{
    setGridParams(tvDetalle);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, FMenus);
    if (dm && dm->ilImages)
        tbRegistros->setImages(dm->ilImages);
    setFocusCtl(tvDetalle);
    dmLocal = TdmAccountingVouchers::openFor(*this, AParams,
        QStringLiteral("No hay una sesión activa para abrir la trazabilidad del documento."), false, FTipoDocId,
        FDocumento);
    CargarDocumento();
}

void TfrmAccountingVouchersTraz::CargarDocumento()
{
    tvDetalle->setUpdatesEnabled(false);
    struct Resume {
        GridView* grid;
        ~Resume() { grid->setUpdatesEnabled(true); }
    } resume{tvDetalle};
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleDocmTraza"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
    call->getDataSet(dmLocal->tbDocumento, dmLocal->tbDocmFld, QStringLiteral("result"), true);
    call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("Registros"), false);
    // The trace is of the voucher read: without its header there is no voucher to trace.
    if (!dmLocal->tbDocumento->Active() || dmLocal->tbDocumento->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el documento contable."));
    CalcularSaldos();
    MostrarDatosForma();
    dsDocumento->SetDataSet(dmLocal->tbDocumento);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    tvDetalle->setDataSource(dsDetalle);
}

void TfrmAccountingVouchersTraz::CalcularSaldos()
{
    TClientDataSet* det = dmLocal->tbDetalle;
    if (!det->Active())
        return;
    Currency saldo;
    for (det->First(); !det->Eof(); det->Next()) {
        saldo += det->FieldByName(QStringLiteral("Debito"))->AsCurrency();
        saldo -= det->FieldByName(QStringLiteral("Credito"))->AsCurrency();
        det->Edit();
        det->FieldByName(QStringLiteral("SaldoDoc"))->SetAsCurrency(saldo);
        det->Post();
    }
    det->First();
}

void TfrmAccountingVouchersTraz::MostrarDatosForma()
{
    TClientDataSet& doc = *dmLocal->tbDocumento;
    setCaption(QStringLiteral("Documento: ") + DocKey{FTipoDocId, FDocumento}.text());
    if (doChangeCaption) {
        StringList none;
        doChangeCaption(this, none);
    }
    FHeader->showHeader(doc);
    VoucherHeaderPanel::restoreBooks(*cbContabilidad, doc, [this](int i) { cbContabilidadChange(i); });
    FHeader->showTotals(&doc);
}

void TfrmAccountingVouchersTraz::cbContabilidadChange(int AIndex)
{
    VoucherHeaderPanel::applyBooks(*tvDetalle, AIndex,
        header(QStringLiteral("MonedaId")) != header(QStringLiteral("MonedaEmp")), {columnName("SaldoDoc")});
}

QString TfrmAccountingVouchersTraz::header(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumento, AField) : QString();
}

void TfrmAccountingVouchersTraz::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    FHeader->showTotals(dmLocal ? dmLocal->tbDocumento : nullptr);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersTraz);
