// The cost detail of one product.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesDpreUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr struct {
    Label* TfrmPurchaseInvoicesDpre::*label;
    const char* field;
} kCostoCampos[] = {{&TfrmPurchaseInvoicesDpre::dbCostoProm, "CostoProm"},
               {&TfrmPurchaseInvoicesDpre::dbNumeroNit, "NumeroNit"},
               {&TfrmPurchaseInvoicesDpre::dbNombreTerc, "NombreTerc"},
               {&TfrmPurchaseInvoicesDpre::dbPrecioCpra, "PrecioCpra"}};

} // namespace

TfrmPurchaseInvoicesDpre::TfrmPurchaseInvoicesDpre(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesDpre"));
    setCaption(QStringLiteral("Detalle del Producto"));
    auto* v = new QVBoxLayout(this);
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    auto* pages = new PageControl(this, QStringLiteral("pcCostos"));
    TabSheet* tab = pages->addSheet(QStringLiteral("tsCostos"), QStringLiteral(" Costos"));
    auto* g = new QGridLayout(tab);
    for (const auto& c : kCostoCampos)
        this->*c.label = new Label(QString(), tab, QStringLiteral("db") + QLatin1String(c.field));
    g->addWidget(new QLabel(QStringLiteral("Costo Promedio :"), tab), 0, 0);
    g->addWidget(dbCostoProm, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Último Proveedor :"), tab), 1, 0);
    g->addWidget(dbNumeroNit, 1, 1);
    g->addWidget(dbNombreTerc, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Último Precio Compra :"), tab), 2, 0);
    g->addWidget(dbPrecioCpra, 2, 1);
    v->addWidget(pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(btCancelar);
    v->addLayout(buttons);
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
}

TfrmPurchaseInvoicesDpre::~TfrmPurchaseInvoicesDpre() = default;

void TfrmPurchaseInvoicesDpre::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para ver el detalle del producto."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm);
    bool ok = false;
    const QString id = AParams.values(QStringLiteral("ProductoId")).trimmed();
    FProductoId = id.toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'") + id + QStringLiteral("' no es un valor entero válido"));
    FCodigoProd = AParams.values(QStringLiteral("CodigoProd"));
    FNombreProd = AParams.values(QStringLiteral("NombreProd"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoParam"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(FProductoId));
        call->getDataSet(dmLocal->tbProducto, nullptr, QStringLiteral("result"), true, true);
    }
    setCaption(FCodigoProd + QLatin1Char(' ') + FNombreProd);
    for (const auto& c : kCostoCampos)
        if (dmLocal->tbProducto->FindField(QLatin1String(c.field)))
            (this->*c.label)->setDataBinding(dsProducto, QLatin1String(c.field));
    dsProducto->SetDataSet(dmLocal->tbProducto);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesDpre);
