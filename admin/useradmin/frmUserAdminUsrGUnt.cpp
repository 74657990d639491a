#include "admin/useradmin/frmUserAdminUsrGUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmUserAdminUsrG);

TfrmUserAdminUsrG::TfrmUserAdminUsrG(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUserAdminUsrG"));
    setCaption(QStringLiteral("Usuario Perfil"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsUsuario"), QStringLiteral(" Usuario "));
    auto* g = new QGridLayout(page);
    edCodigoUsr = new LookupComboBox(page, QStringLiteral("edCodigoUsr"));
    edCodigoUsr->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* label = new QLabel(QStringLiteral("Usuario :"), page);
    label->setBuddy(edCodigoUsr);
    lbNombreUsr = new Label(QString(), page, QStringLiteral("lbNombreUsr"));
    g->addWidget(label, 0, 0);
    g->addWidget(edCodigoUsr, 0, 1);
    g->addWidget(lbNombreUsr, 1, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    v->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    setFocusCtl(edCodigoUsr);
}

void TfrmUserAdminUsrG::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmUserAdmin(this);
    lbNombreUsr->setText(QString());
    bool ok = false;
    FPerfilId = AParams.values(QStringLiteral("PerfilId")).trimmed().toInt(&ok);
    if (!ok)
        FPerfilId = 0;
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarUsuario(edCodigoUsr);

    // Leaving the code looks the user up: its key is kept, its name shown.
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    bindCodeCheck(*edCodigoUsr,
                  CodeCheck{.objectName = QStringLiteral("edCodigoUsr"),
                            .cls = QStringLiteral("TConsole"),
                            .method = QStringLiteral("getUsuarioXCod"),
                            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}},
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = QStringLiteral("El código de usuario especificado no fue encontrado")}},
                            .tagField = QStringLiteral("UsuarioId"),
                            .labelObject = QStringLiteral("lbNombreUsr"),
                            .labelField = QStringLiteral("NombreUsr")},
                  env);
    FFindCont->setActive(true);
}

void TfrmUserAdminUsrG::btAceptarClick()
{
    // The code typed is checked first, as leaving it would.
    VerificarOnExits(edCodigoUsr);
    VerificarRequerido(edCodigoUsr, QStringLiteral("No se ha especificado el código del Usuario"));
    // A code never checked (put there without typing) is checked now.
    if (edCodigoUsr->Tag() == 0) {
        edCodigoUsr->setEditModified(true);
        edCodigoUsr->postEditValue();
    }
    // The work table still holds the user the code was looked up with: only the member
    // this reply brings goes back to the list.
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarUsrPerfil"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("PerfilId"), FPerfilId);
        call->AddParam(QStringLiteral("UsuarioId"), int64_t(edCodigoUsr->Tag()));
        call->getDataSet(trabajo, nullptr, QString(), true, true);
    }
    AddResultParam(QStringLiteral("Usuario"), trabajo, true);
    AddResultParam(QStringLiteral("Operacion"), 0);
    // The member is added: an opener that fails to take it says so, and the dialog never
    // stays open to add the member a second time.
    CloseSaved(mrOk);
}
