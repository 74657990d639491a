#include "inventory/pricelists/frmPriceListsAnulUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPriceListsAnul::TfrmPriceListsAnul(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPriceListsAnul"));
    setCaption(QStringLiteral("Anular Lista de Precios"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QString::fromUtf8(" Causa de la Anulación "));
    auto* box = new QVBoxLayout(sheet);
    mmCausaAnul = new Memo(sheet, QStringLiteral("mmCausaAnul"));
    auto* label = new QLabel(QString::fromUtf8("Causa de la Anulación :"), sheet);
    label->setBuddy(mmCausaAnul);
    box->addWidget(label);
    box->addWidget(mmCausaAnul, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(mmCausaAnul);
    resize(440, 240);
}

void TfrmPriceListsAnul::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPriceLists(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    // The list's id is required: a missing or malformed one stops the dialog here.
    FPrecioId = StrToInt(AParams.values(QStringLiteral("PrecioId")).trimmed());
}

void TfrmPriceListsAnul::btAceptarClick()
{
    VerificarOnExits();
    VerificarRequerido(mmCausaAnul, QString::fromUtf8("No se ha especificado la causa de la Anulación"));
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AnularListaPrecio"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), FPrecioId);
        call->AddParam(QStringLiteral("CausaAnul"), mmCausaAnul->Text());
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Precio"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), Currency::fromInt(int(rcMod)));
    // Voided: a list that fails to take it says so, and the dialog still closes.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPriceListsAnul);
