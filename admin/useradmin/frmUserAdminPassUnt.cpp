#include "admin/useradmin/frmUserAdminPassUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmUserAdminPass);

TfrmUserAdminPass::TfrmUserAdminPass(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUserAdminPass"));
    setCaption(QStringLiteral("Asignar palabra clave"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsPalabraClave"), QStringLiteral(" Palabra Clave "));
    auto* row = new QHBoxLayout(page);
    edPassWd = new TextEdit(page, QStringLiteral("edPassWd"));
    edPassWd->setPasswordChar(true);
    edPassWd->setFixedWidth(180);
    auto* label = new QLabel(QStringLiteral("Nueva Palabra Clave :"), page);
    label->setBuddy(edPassWd);
    row->addWidget(label);
    row->addWidget(edPassWd);
    row->addStretch(1);
    v->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    setFocusCtl(edPassWd);
}

void TfrmUserAdminPass::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmUserAdmin(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    bool ok = false;
    FUsuarioId = AParams.values(QStringLiteral("UsuarioId")).trimmed().toInt(&ok);
    if (!ok)
        FUsuarioId = 0;
}

void TfrmUserAdminPass::btAceptarClick()
{
    // Sent exactly as typed, empty too: the rules of a password are the server's. A
    // refusal leaves the form open with the text, to correct it or cancel.
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("setPalabraClave"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), FUsuarioId);
        call->AddParam(QStringLiteral("PassWd"), edPassWd->text());
        call->ExecuteUpdate();
    }
    // The password is set: closed even when the opener fails, never sent again by a second Aceptar.
    CloseSaved(mrOk);
}
