#include "budget/paymentdefinitives/frmPaymentDefinitivesDocmUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

namespace {

struct ContableColumn {
    const char* name;
    const char* field;
    const char* caption;
    const char* format;
    bool sum;
};

void addColumns(GridView& AGrid, std::initializer_list<ContableColumn> AColumns, const QString& AFooterFormat)
{
    for (const ContableColumn& c : AColumns) {
        GridColumn* col = AGrid.addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
        if (c.sum)
            col->FooterSummary = {SummaryKind::Sum, AFooterFormat};
    }
    AGrid.setFooterVisible(true);
}

} // namespace

TfrmPaymentDefinitivesDocm::TfrmPaymentDefinitivesDocm(QObject* AOwner)
    : BudgetDocForm(paymentDefinitivesSpec(), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesDocm"));
    dsContable = new TDataSource(QStringLiteral("dsContable"), this);
    dsPagos = new TDataSource(QStringLiteral("dsPagos"), this);
    tsContable = pcDetalle->addSheet(QStringLiteral("tsContable"), QStringLiteral(" Afectación Contable / Pagos "));
    auto* v = new QVBoxLayout(tsContable);
    v->setContentsMargins(0, 0, 0, 0);
    tvContable = new GridView(tsContable, QStringLiteral("tvContable"));
    addColumns(*tvContable,
               {{"tvContableNumeroDocCalc", "NumeroDocCalc", "Documento", "", false},
                {"tvContableRegistroId", "RegistroId", "Item", "#,##0", false},
                {"tvContableCuentaId", "CuentaId", "Cuenta", "", false},
                {"tvContableNombreCuenta", "NombreCuenta", "Nombre de la Cuenta", "", false},
                {"tvContableDescripcion", "Descripcion", "Descripción", "", false},
                {"tvContableDebitoMon", "DebitoMon", "Valor Débito", "#,0.00;-#,0.00;#", true},
                {"tvContableCreditoMon", "CreditoMon", "Valor Crédito", "#,0.00;-#,0.00;#", true},
                {"tvContableValorBaseMon", "ValorBaseMon", "Base Impuesto", "#,0.00;-#,0.00;#", false}},
               QStringLiteral("#,0.00;-#,0.00;#"));
    tvContable->columnByName(QStringLiteral("tvContableDebitoMon"))->setVisible(false);
    v->addWidget(tvContable, 1);
    auto* pcPagos = new PageControl(tsContable, QStringLiteral("pcPagos"));
    TabSheet* pagos = pcPagos->addSheet(QStringLiteral("tsPagos"), QStringLiteral(" Comprobantes de Pago"));
    auto* pv = new QVBoxLayout(pagos);
    pv->setContentsMargins(0, 0, 0, 0);
    tvPagos = new GridView(pagos, QStringLiteral("tvPagos"));
    addColumns(*tvPagos,
               {{"tvPagosNumeroDocCalc", "NumeroDocCalc", "Documento", "", false},
                {"tvPagosFechaDoc", "FechaDoc", "Fecha Doc.", "dd/mm/yyyy", false},
                {"tvPagosDescripcion", "Descripcion", "Concepto / Descripción", "", false},
                {"tvPagosDebito", "Debito", "Débito", ",0.00;,0.00;#", true},
                {"tvPagosCredito", "Credito", "Crédito", ",0.00;,0.00;#", true},
                {"tvPagosNumeroNit", "NumeroNit", "Tercero", "", false},
                {"tvPagosNombreTerc", "NombreTerc", "Nombre del Tercero", "", false}},
               QStringLiteral(",0.00;-,0.00"));
    const auto isDocument = [](const GridColumn* c) { return c && c->objectName() == QLatin1String("tvPagosNumeroDocCalc"); };
    tvPagos->OnGetContentStyle = [this, isDocument](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && isDocument(c) ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvPagos->OnGetCellCursor = [isDocument](const GridRecord&, GridColumn* c) {
        return isDocument(c) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    // A payment opens its accounting voucher in this tab.
    tvPagos->OnDblClick = [this] {
        guarded([this] {
            if (GridHaveRecords(tvPagos))
                DrillLinks::openVoucher(*this, DocKey::ofRow(*dmLocal->dataset(QStringLiteral("tbPagos"))));
        });
    };
    pv->addWidget(tvPagos, 1);
    v->addWidget(pcPagos, 1);
    connect(pcDetalle, &QTabWidget::currentChanged, this, [this](int) {
        if (pcDetalle->currentWidget() == tsContable)
            guarded([this] { CargarContable(); });
    });
}

TfrmPaymentDefinitivesDocm::~TfrmPaymentDefinitivesDocm()
{
    tvContable->setDataSource(nullptr);
    tvPagos->setDataSource(nullptr);
}

void TfrmPaymentDefinitivesDocm::MostrarDocumento(bool AAjuste)
{
    // An adjustment has no accounting of its own.
    tsContable->setTabVisible(!AAjuste);
}

void TfrmPaymentDefinitivesDocm::CargarContable()
{
    if (!dmLocal)
        return;
    TClientDataSet* contable = dmLocal->dataset(QStringLiteral("tbContable"));
    TClientDataSet* pagos = dmLocal->dataset(QStringLiteral("tbPagos"));
    tvContable->setUpdatesEnabled(false);
    tvPagos->setUpdatesEnabled(false);
    const FormHelpers::ScopeExit finally([this, contable, pagos] {
        dsContable->SetDataSet(contable);
        dsPagos->SetDataSet(pagos);
        tvContable->setDataSource(dsContable);
        tvPagos->setDataSource(dsPagos);
        tvContable->setUpdatesEnabled(true);
        tvPagos->setUpdatesEnabled(true);
    });
    dsContable->SetDataSet(nullptr);
    dsPagos->SetDataSet(nullptr);
    contable->SetFiltered(false);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleContable"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), vigencia());
        call->AddParam(QStringLiteral("DefPagoId"), numero());
        // The lines and payments of this reply only: one it leaves out shows none of the read before.
        takeReplyRows(call.client(), contable, dmLocal->dataset(QStringLiteral("tbDocsFld")));
        takeReplyRows(call.client(), pagos, dmLocal->dataset(QStringLiteral("tbDocsFld")), QStringLiteral("Pagos"), false);
    }
    // The credit lines of accounts other than the payables.
    if (contable->Active()) {
        contable->SetFilter(QStringLiteral("CreditoMon > 0 AND TipoCtaId <> 4"));
        contable->SetFiltered(true);
        contable->First();
    }
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesDocm);
