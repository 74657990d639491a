#include "shell/program/frmPassUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "framework/formfoundation/FormHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmPass);

TfrmPass::TfrmPass(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPass"));
    setCaption(QStringLiteral("Cambiar palabra Clave"));
    auto* v = new QVBoxLayout(this);
    auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pc->addSheet(QStringLiteral("tsCredenciales"), QStringLiteral(" Credenciales "));
    auto* form = new QFormLayout(page);
    edCurPass = new TextEdit(page, QStringLiteral("edCurPass"));
    edNewPass = new TextEdit(page, QStringLiteral("edNewPass"));
    edConPass = new TextEdit(page, QStringLiteral("edConPass"));
    for (TextEdit* e : {edCurPass, edNewPass, edConPass})
        e->setPasswordChar(true);
    form->addRow(QStringLiteral("Palabra clave Actual :"), edCurPass);
    form->addRow(QStringLiteral("Nueva Palabra Clave :"), edNewPass);
    form->addRow(QStringLiteral("Confirmar Palabra Clave :"), edConPass);
    v->addWidget(pc);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edCurPass);
}

void TfrmPass::doCreateForm(StringList&) { svrCont = dmData()->getConexion(QStringLiteral("client")); }

void TfrmPass::btAceptarClick()
{
    FormHelpers::verifyEdits({edCurPass, edNewPass, edConPass});
    if (edNewPass->text() != edConPass->text()) {
        edNewPass->setFocus();
        throw AppError(QStringLiteral("La palabra clave y la palabra clave de confirmación son diferentes.\rPor favor "
                                      "especifique nuevamente la palabra clave y su confirmación."));
    }
    {
        TTCPClientCall call(*svrCont, QStringLiteral("CambiarPalabraClave"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CurPass"), edCurPass->text());
        call->AddParam(QStringLiteral("NewPass"), edNewPass->text());
        call->ExecuteUpdate();
    }
    // The password is changed: an opener that fails after it says so, and the dialog never
    // stays open to change it a second time.
    if (isShownModally())
        CloseSaved(mrOk);
    else
        setModalResult(mrOk);
}
