#include "shell/home/frmParmUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"
#include "shell/common/WorkPlacePageUnt.h"

#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmParm);

TfrmParm::TfrmParm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmParm"));
    setCaption(QStringLiteral("Puesto de Trabajo"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);
    tbParams = new TClientDataSet(QStringLiteral("tbParams"), this);
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pcDatos->addSheet(QStringLiteral("tsSalud"), QStringLiteral(" Gestión Salud "));
    auto* vs = new QVBoxLayout(page);
    pnSalud = new WorkPlacePage(this, page);
    vs->addWidget(pnSalud);
    vs->addStretch(1);
    v->addWidget(pcDatos);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(480, 240);
}

void TfrmParm::doCreateForm(StringList&)
{
    svrCont = dmData()->getConexion(QStringLiteral("client"));
    svrFind = dmData()->getConexion(QStringLiteral("Find"));
    pnSalud->prepare(svrCont, svrFind, tbTrabajo);
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getConfigParams"), QStringLiteral("TConsole"));
        pnSalud->readConfigParams(call.client(), tbTrabajo);
    }
    pnSalud->loadFrom(dmData()->tbSessionPrm);
    pnSalud->activateLookups();
    setFocusCtl(pnSalud->dbTipoSerId);
}

void TfrmParm::btAceptarClick()
{
    pnSalud->verify();
    {
        TTCPClientCall call(*svrCont, QStringLiteral("ActualizarConfigParams"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("TipoSerId"), pnSalud->tipoSerId());
        call->AddParam(QStringLiteral("SedeId"), pnSalud->sedeId());
        call->AddParam(QStringLiteral("UbicacionId"), pnSalud->ubicacionId());
        call->AddParam(QStringLiteral("PerfilSld"), pnSalud->perfilSld());
        // A reply without the session's row gives an empty result, never a table read before.
        takeReplyTable(call.client(), tbParams);
    }
    AddResultParam(QStringLiteral("Params"), static_cast<QObject*>(tbParams), true);
    // The work place is stored: an opener that fails to take it says so, and the dialog
    // never stays open to store it a second time.
    if (isShownModally())
        CloseSaved(mrOk);
    else
        setModalResult(mrOk);
}
