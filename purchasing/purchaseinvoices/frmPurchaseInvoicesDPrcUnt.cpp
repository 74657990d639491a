// The discount of a whole purchase document.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesDPrcUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPurchaseInvoicesDPrc::TfrmPurchaseInvoicesDPrc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesDPrc"));
    setCaption(QStringLiteral("Descuento en Compra"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDescuento"));
    TabSheet* tab = pages->addSheet(QStringLiteral("tsDescuento"), QStringLiteral(" Descuento"));
    auto* g = new QGridLayout(tab);
    edPorcentaje = new CalcEdit(tab, QStringLiteral("edPorcentaje"));
    edPorcentaje->setDisplayFormat(QStringLiteral("#,##0.00"));
    edPorcentaje->setEditValue(0);
    auto* caption = new QLabel(QStringLiteral("Porcentaje :"), tab);
    caption->setBuddy(edPorcentaje);
    g->addWidget(caption, 0, 0);
    g->addWidget(edPorcentaje, 0, 1);
    v->addWidget(pages);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

TfrmPurchaseInvoicesDPrc::~TfrmPurchaseInvoicesDPrc() = default;

void TfrmPurchaseInvoicesDPrc::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para aplicar el descuento."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm);
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
}

void TfrmPurchaseInvoicesDPrc::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* params = dmLocal->tbParams;
    if (!params->Active())
        params->CreateDataSet();
    params->EmptyDataSet();
    params->Append();
    params->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(FTipoDocId);
    params->FieldByName(QStringLiteral("Documento"))->SetValue(FDocumento);
    // Sent as entered: limits and rounding are the server's.
    params->FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(edPorcentaje->currencyValue());
    params->Post();
    {
        // Whether it succeeds or fails, the percentage keeps the focus.
        FormHelpers::ScopeExit focus([this] { edPorcentaje->setFocus(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AplicarDescuentoFactCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Params"), params);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"), true);
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesDPrc);
