#include "health/patientreferrals/frmPatientReferralsCerrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmPatientReferralsCerr::TfrmPatientReferralsCerr(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientReferralsCerr"));
    setCaption(QStringLiteral("Cerrar Remisión"));
    auto* v = new QVBoxLayout(this);
    cgIndRemite = new TCheckGroup(QStringLiteral("El Paciente fue remitido ?"), this, QStringLiteral("cgIndRemite"));
    cgIndRemite->setItems({QStringLiteral("Si=S"), QStringLiteral("No=N")});
    cgIndRemite->setColumns(2);
    // The group takes the focus as one control: its first option gets it.
    cgIndRemite->setFocusPolicy(Qt::StrongFocus);
    cgIndRemite->setFocusProxy(cgIndRemite->button(0));
    v->addWidget(cgIndRemite);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(cgIndRemite);
    resize(320, 140);
}

void TfrmPatientReferralsCerr::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para cerrar la remisión."));
    dmLocal = new TdmPatientReferrals(this);
    dmLocal->setConexion(*dm);
    bool ok = false;
    FRemisionId = AParams.values(QStringLiteral("RemisionId")).trimmed().toLongLong(&ok);
    if (!ok)
        FRemisionId = 0;
}

void TfrmPatientReferralsCerr::btAceptarClick()
{
    const QString indRemite = cgIndRemite->Value();
    if (indRemite.isEmpty())
        RaiseException(cgIndRemite, QStringLiteral("No se ha especificado si el Paciente fue Remitido"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CerrarRemisionSal"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("RemisionId"), int64_t(FRemisionId));
        call->AddParam(QStringLiteral("IndRemite"), indRemite);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    AddResultParam(QStringLiteral("Remision"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Closed: the dialog closes even when the list fails to take the referral, or a second
    // "Aceptar" would close it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsCerr);
