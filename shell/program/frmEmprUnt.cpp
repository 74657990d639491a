#include "shell/program/frmEmprUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "framework/formfoundation/FormHelpers.h"
#include "shell/program/ShellUtilsUnt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmEmpr);

using namespace FormHelpers;

void setSessionIdEverywhere(TdmBase& dm, const QString& sessionId)
{
    dm.setSessionId(sessionId);
    if (TTCPClient* c = dm.svrConn())
        c->setSessionId(sessionId);
    for (const char* name : {"client", "Find", "Update", "Print"})
        dm.getConexion(QString::fromLatin1(name))->setSessionId(sessionId);
}

TfrmEmpr::TfrmEmpr(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmEmpr"));
    setCaption(QStringLiteral("Cambiar de Empresa"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);

    auto* v = new QVBoxLayout(this);
    auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* page = pc->addSheet(QStringLiteral("tsEmpresa"), QStringLiteral(" Empresa "));
    auto* f = new QFormLayout(page);
    auto* help = new QLabel(QStringLiteral("Seleccione la empresa sobre la cual desea trabajar y especifique un código de "
                                           "usuario y palabra clave válidos en la empresa Seleccionada."),
                            page);
    help->setWordWrap(true);
    f->addRow(help);
    cbEmpresaId = new ImageComboBox(page, QStringLiteral("cbEmpresaId"));
    edEmpresaId = new LookupComboBox(page, QStringLiteral("edEmpresaId"));
    edEmpresaId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edEmpresaId->Properties().DropDownRows = 12;
    edEmpresaId->hide();
    lbEmpresa = new Label(QString(), page, QStringLiteral("lbEmpresa"));
    auto* row = new QHBoxLayout;
    row->addWidget(cbEmpresaId, 1);
    row->addWidget(edEmpresaId);
    row->addWidget(lbEmpresa, 1);
    f->addRow(QStringLiteral("Empresa :"), row);
    edUserId = new TextEdit(page, QStringLiteral("edUserId"));
    edPassWd = new TextEdit(page, QStringLiteral("edPassWd"));
    edPassWd->setPasswordChar(true);
    f->addRow(QStringLiteral("Usuario :"), edUserId);
    f->addRow(QStringLiteral("Contraseña :"), edPassWd);
    v->addWidget(pc);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    edEmpresaId->OnValidate = [this](QVariant& d, QString& t, bool& e) { edEmpresaIdPropertiesValidate(d, t, e); };
}

void TfrmEmpr::doCreateForm(StringList&)
{
    lbEmpresa->setText(QString());
    svrFind = dmData()->getConexion(QStringLiteral("Find"));
    TTCPClient* cn = dmData()->getConexion(QStringLiteral("client"));
    {
        TTCPClientCall call(*cn, QStringLiteral("getPlanEmpresas4"), QStringLiteral("TConsole"));
        call->getDataSet(tbTrabajo, nullptr, QString(), true, true);
        FVersionId = call->getValueStr(QStringLiteral("Version"), false);
    }
    tbTrabajo->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
    FEmprLogIn = ReadFromRegister(QStringLiteral("cbEmpresaId"), QStringLiteral("Text")).toInt();
    edUserId->setText(ReadFromRegister(QStringLiteral("edUserId"), QStringLiteral("Text")));

    if (!ShellUtils::isVersion4(FVersionId)) {
        int tipoUsr = 0;
        {
            TTCPClientCall call(*cn, QStringLiteral("getEmpresasUsuario"), QStringLiteral("TConsole"));
            // The user's companies only: a reply without them offers none, not the plan's.
            takeReplyTable(call.client(), tbTrabajo);
            tipoUsr = call->getValueInt(QStringLiteral("TipoUsr"), false);
        }
        // The older server changes company for the signed-in user.
        edUserId->setEnabled(false);
        edPassWd->setEnabled(false);
        if (tipoUsr != 9) {
            tbTrabajo->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
            fillImageCombo(cbEmpresaId, tbTrabajo, QStringLiteral("NombreEmpr"), QStringLiteral("EmpresaId"));
            cbEmpresaId->show();
            edEmpresaId->hide();
        } else {
            cbEmpresaId->hide();
            edEmpresaId->show();
        }
    } else {
        fillImageCombo(cbEmpresaId, tbTrabajo, QStringLiteral("NombreEmpr"), QStringLiteral("EmpresaId"));
    }
    if (cbEmpresaId->Items().Count() > 0) {
        if (FEmprLogIn == 0 || !selectValue(cbEmpresaId, FEmprLogIn))
            cbEmpresaId->setItemIndex(0);
    }
    setFocusCtl(edPassWd->isEnabled() && !edUserId->text().isEmpty() ? static_cast<QWidget*>(edPassWd)
                                                                       : static_cast<QWidget*>(cbEmpresaId));

    // The typed company number searches the companies as it is typed.
    FFindCont = new TFindCont3(this, svrFind);
    FFindCont->BuscarEmpresa(edEmpresaId);
    FFindCont->setActive(true);
}

void TfrmEmpr::edEmpresaIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    const QString text = DisplayValue.toString().trimmed();
    // The name shown is the typed company's only: none while the number is missing or wrong.
    lbEmpresa->setText(QString());
    if (text.isEmpty())
        return;
    TTCPClient* cn = dmData()->getConexion(QStringLiteral("client"));
    TTCPClientCall call(*cn, QStringLiteral("getEmpresa"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("EmpresaId"), text);
    // Without the company's row the number is unknown, whatever company was read before.
    takeReplyTable(call.client(), tbTrabajo);
    if (tbTrabajo->IsEmpty()) {
        ErrorText = QStringLiteral("El número de Empresa especificado no corresponde a una Empresa válida");
        Error = true;
        return;
    }
    lbEmpresa->setText(fieldText(tbTrabajo, QStringLiteral("NombreEmpr")));
}

void TfrmEmpr::btAceptarClick()
{
    verifyEdits({edEmpresaId});
    int empresa = 0;
    if (cbEmpresaId->isVisible() || !edEmpresaId->isVisible()) {
        requireValue(cbEmpresaId, QStringLiteral("No se ha seleccionado una Empresa"));
        empresa = cbEmpresaId->editValue().toInt();
    } else {
        requireValue(edEmpresaId, QStringLiteral("No se ha seleccionado una Empresa"));
        // Only a whole company number is changed to: anything else would go as company 0.
        bool numero = false;
        empresa = edEmpresaId->text().trimmed().toInt(&numero);
        if (!numero)
            RaiseException(edEmpresaId,
                           QStringLiteral("El número de Empresa especificado no corresponde a una Empresa válida"));
    }

    TdmBase& dm = *dmData();
    TTCPClient* cn = dm.getConexion(QStringLiteral("client"));
    QString version;
    {
        TTCPClientCall call(*cn,
                            ShellUtils::isVersion4(FVersionId) ? QStringLiteral("CambiarDeEmpresa4")
                                                               : QStringLiteral("CambiarDeEmpresa"),
                            QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), empresa);
        call->AddParam(QStringLiteral("userId"), edUserId->text());
        call->AddParam(QStringLiteral("passWd"), edPassWd->text());
        call->ExecuteUpdate();
        // A change answered without the new company's session did not happen as far as this
        // program can tell: refused, the dialog and the session it had left as they were.
        if (!replyHasTable(call.client()))
            throw AppError(QStringLiteral("El servidor no devolvió la sesión de la empresa %1; no se cambió de empresa.")
                               .arg(empresa));
        // The work parameters are the new company's: a reply without them leaves them empty
        // rather than the former company's (its site, location, period) standing for them.
        takeReplyRows(call.client(), dm.tbSession, nullptr, QString(), false);
        takeReplyRows(call.client(), dm.tbSessionPrm, nullptr, QStringLiteral("params"), false);
        version = call->getValueStr(QStringLiteral("Version"), false);
    }
    // A reply that names no generation keeps the one found at sign-in.
    if (!version.isEmpty())
        dm.svrParams().setValue(QStringLiteral("VERSION"), version);
    dm.svrParams().setValue(QStringLiteral("EmpresaId"), fieldText(dm.tbSession, QStringLiteral("EmpresaId")));
    dm.svrParams().setValue(QStringLiteral("UsuarioId"), fieldText(dm.tbSession, QStringLiteral("UsuarioId")));
    dm.svrParams().setValue(QStringLiteral("NombreUsr"), fieldText(dm.tbSession, QStringLiteral("NombreUsr")));
    const QString sid = fieldText(dm.tbSession, QStringLiteral("SessionId"));
    if (!sid.isEmpty() && sid != dm.SessionId())
        setSessionIdEverywhere(dm, sid);

    SaveToRegister(QStringLiteral("edUserId"), QStringLiteral("Text"), edUserId->text());
    SaveToRegister(QStringLiteral("cbEmpresaId"), QStringLiteral("Text"), QString::number(empresa));
    setModalResult(mrOk);
}
