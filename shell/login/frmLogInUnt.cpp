#include "shell/login/frmLogInUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/clientruntime/ClientAppUnt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

QUORLA_REGISTER_FORM(TfrmLogIn);

using namespace FormHelpers;

namespace {

struct OverrideCursor {
    OverrideCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
};

// "4.0.0" and "4.0" name one version: the database needs no update and there is nothing
// to ask. Only well-formed dotted numbers are taken as equal so; any other pair of texts
// that differ is asked about as before.
bool sameVersion(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    static const QRegularExpression dotted(QStringLiteral("^\\d+(\\.\\d+)*$"));
    return dotted.match(a.trimmed()).hasMatch() && dotted.match(b.trimmed()).hasMatch() && compareVersions(a, b) == 0;
}

} // namespace

TfrmLogIn::TfrmLogIn(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmLogIn"));
    setCaption(QStringLiteral("Ingreso a Quorla"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);

    pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
    pcCaptura->setFixedSize(560, 300);
    TabSheet* page = pcCaptura->addSheet(QStringLiteral("tsIngreso"), QStringLiteral(" Ingreso a la Aplicación "));
    auto* grid = new QGridLayout(page);
    imLogIn = new QLabel(page);
    imLogIn->setObjectName(QStringLiteral("imLogIn"));
    imLogIn->setFixedWidth(180);
    imLogIn->setAlignment(Qt::AlignCenter);
    grid->addWidget(imLogIn, 0, 0, 7, 1);

    lbEmpresa = new QLabel(QStringLiteral("Empresa :"), page);
    lbEmpresa->setObjectName(QStringLiteral("lbEmpresa"));
    cbEmpresaId = new ImageComboBox(page, QStringLiteral("cbEmpresaId"));
    grid->addWidget(lbEmpresa, 0, 1);
    grid->addWidget(cbEmpresaId, 0, 2);
    auto* lbUser = new QLabel(QStringLiteral("Código de Usuario :"), page);
    edUserId = new TextEdit(page, QStringLiteral("edUserId"));
    grid->addWidget(lbUser, 1, 1);
    grid->addWidget(edUserId, 1, 2);
    auto* lbPass = new QLabel(QStringLiteral("Palabra Clave :"), page);
    edPassWd = new TextEdit(page, QStringLiteral("edPassWd"));
    edPassWd->setPasswordChar(true);
    // Return here signs in ("Ingresar" is the page's default button), even where Enter
    // otherwise moves to the next control.
    edPassWd->setProperty("enterKeepsMeaning", true);
    grid->addWidget(lbPass, 2, 1);
    grid->addWidget(edPassWd, 2, 2);
    btIngresar = new QPushButton(QStringLiteral("&Ingresar"), page);
    btIngresar->setObjectName(QStringLiteral("btIngresar"));
    btIngresar->setDefault(true);
    grid->addWidget(btIngresar, 3, 2, Qt::AlignRight);
    lbRecordar = new LinkLabel(QStringLiteral("Olvidé mi palabra clave"), page, QStringLiteral("lbRecordar"));
    grid->addWidget(lbRecordar, 4, 2);
    lbSesiones = new LinkLabel(QStringLiteral("Sesiones Abiertas"), page, QStringLiteral("lbSesiones"));
    grid->addWidget(lbSesiones, 5, 2);
    lkServidor = new LinkLabel(QString(), page, QStringLiteral("lkServidor"));
    grid->addWidget(lkServidor, 6, 2);
    grid->setRowStretch(6, 1);

    lbEmpresa->hide();
    cbEmpresaId->hide();
    lbSesiones->hide();

    connect(btIngresar, &QPushButton::clicked, this, [this] { guarded([this] { btIngresarClick(); }); });
    connect(edPassWd, &QLineEdit::returnPressed, this, [this] { guarded([this] { btIngresarClick(); }); });
    connect(lkServidor, &LinkLabel::clicked, this, [this] { guarded([this] { lkServidorClick(); }); });
    connect(lbRecordar, &LinkLabel::clicked, this, [this] { guarded([this] { lbRecordarClick(); }); });
    connect(lbSesiones, &LinkLabel::clicked, this, [this] { guarded([this] { lbSesionesClick(); }); });
}

void TfrmLogIn::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    // The sign-in page stays in the middle of the form.
    pcCaptura->move(std::max(0, (width() - pcCaptura->width()) / 2), std::max(0, (height() - pcCaptura->height()) / 2));
}

bool TfrmLogIn::conEmpresa() const { return !cbEmpresaId->isHidden(); }

void TfrmLogIn::doCreateForm(StringList& AParams)
{
    try {
        FEmprLogIn = 0;
        GEmpresaId = 0;
        if (dmData()->ilImages)
            cbEmpresaId->setImages(dmData()->ilImages);
    } catch (...) {
    }
    try {
        lkServidor->setText(dmData()->svrConn()->svrParams().values(QStringLiteral("Server")));
    } catch (...) {
    }
    try {
        FEmprLogIn = ReadFromRegister(QStringLiteral("cbEmpresaId"), QStringLiteral("Text")).toInt();
        edUserId->setText(ReadFromRegister(QStringLiteral("edUserId"), QStringLiteral("Text")));
    } catch (...) {
    }
    setFocusCtl(edUserId->text().isEmpty() ? static_cast<QWidget*>(edUserId) : static_cast<QWidget*>(edPassWd));
    try {
        const QDir images(QDir(ProgramFolder::path()).filePath(QStringLiteral("Images")));
        QString file = images.filePath(QStringLiteral("logIn2.png"));
        if (!QFileInfo::exists(file))
            file = images.filePath(QStringLiteral("logIn.png"));
        QPixmap pm;
        if (QFileInfo::exists(file) && pm.load(file))
            imLogIn->setPixmap(pm.scaled(imLogIn->width(), 240, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (...) {
    }
    try {
        doUpdateForm(AParams);
    } catch (const AbortError&) {
    } catch (const AppError& e) {
        ShowMessage(e.message());
        guarded([this] { lkServidorClick(); });
    }
}

void TfrmLogIn::doUpdateForm(StringList&)
{
    TdmBase& dm = *dmData();
    TTCPClient* cn = dm.svrConn();
    {
        TTCPClientCall call(*cn, QStringLiteral("getPlanEmpresas4"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("FiltroEmpr"), QStringLiteral("I"));
        // Asked again after a change of server: the companies listed are this server's only.
        takeReplyTable(call.client(), tbTrabajo);
        dm.svrParams().setValue(QStringLiteral("VERSION"), call->getValueStr(QStringLiteral("Version"), false));
    }
    if (!isVersion4(dm.svrParams().values(QStringLiteral("VERSION")))) {
        // The older server signs in without a company choice.
        lbEmpresa->hide();
        cbEmpresaId->hide();
        lbSesiones->hide();
        return;
    }
    lbEmpresa->show();
    cbEmpresaId->show();
    lbSesiones->show();
    tbTrabajo->SetIndexFieldNames(QStringLiteral("NombreEmpr"));
    fillImageCombo(cbEmpresaId, tbTrabajo, QStringLiteral("NombreEmpr"), QStringLiteral("EmpresaId"));
    if (cbEmpresaId->Items().Count() > 0) {
        if (FEmprLogIn == 0 || !selectValue(cbEmpresaId, FEmprLogIn))
            selectValue(cbEmpresaId, FEmprLogIn == 0 ? cbEmpresaId->Items()[0].Value : QString::number(FEmprLogIn));
        if (cbEmpresaId->ItemIndex() < 0)
            cbEmpresaId->setItemIndex(0);
    }
}

bool TfrmLogIn::VerificarVersionEmpresa(int AEmpresaId)
{
    TTCPClient* cn = dmData()->svrConn();
    QString c, s;
    {
        TTCPClientCall call(*cn, QStringLiteral("getVersionEmpresa"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), AEmpresaId);
        c = call->getValueStr(QStringLiteral("result"), true);
        s = call->getValueStr(QStringLiteral("VersionSvr"), false);
    }
    if (sameVersion(c, s))
        return true;
    const QString company = cbEmpresaId->currentText();
    if (compareVersions(c, s) > 0) {
        return MessageDlg(QStringLiteral("La versión de la base de datos de la empresa ") + company
                              + QStringLiteral(" corresponde a una ")
                              + QStringLiteral("versión más reciente de Quorla. Ingresar a la empresa con la "
                                               "diferencia de versión ")
                              + QStringLiteral("puede generar errores inesperados.  Confirma ingresar a la empresa ")
                              + company + QStringLiteral("?"),
                          mtWarning, mbYesNo, mbNo)
               == mrYes;
    }
    if (MessageDlg(QStringLiteral("La base de datos de la empresa ") + company
                       + QStringLiteral(" requiere ser actualizada de ") + QStringLiteral(" la versión ") + c
                       + QStringLiteral(" a la versión ") + s + QStringLiteral(". Confirma realizar la actualización ")
                       + QStringLiteral(" de la base de datos de la Empresa? "),
                   mtWarning, mbYesNo, mbNo)
        == mrYes) {
        // Whether this user may upgrade the company is the server's decision.
        OverrideCursor wait;
        TTCPClientCall call(*cn, QStringLiteral("AplicarActualizacionEmpresa"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), AEmpresaId);
        call->ExecuteUpdate();
        return true;
    }
    return MessageDlg(QStringLiteral("La versión de la base de datos de la empresa ") + company
                          + QStringLiteral(" es diferente ")
                          + QStringLiteral("a la versión actual de Quorla. Confirma ingresar a la empresa ") + company
                          + QStringLiteral("?"),
                      mtWarning, mbYesNo, mbNo)
           == mrYes;
}

void TfrmLogIn::signIn()
{
    if (conEmpresa()) {
        requireValue(cbEmpresaId, QStringLiteral("No se ha especificado la empresa en que se desea trabajar"));
        FEmprLogIn = cbEmpresaId->editValue().toInt();
    }
    requireValue(edUserId, QStringLiteral("No se ha especificado el código de usuario para ingresar a la aplicación"));
    Results().clear();

    TdmBase& dm = *dmData();
    TTCPClient* cn = dm.svrConn();
    if (!VerificarVersionEmpresa(FEmprLogIn)) {
        cn->CloseConexion();
        return;
    }
    {
        TTCPClientCall call(*cn, conEmpresa() ? QStringLiteral("logIn4") : QStringLiteral("logIn"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), FEmprLogIn);
        call->AddParam(QStringLiteral("userId"), edUserId->text());
        call->AddParam(QStringLiteral("passWd"), edPassWd->text());
        call->AddParam(QStringLiteral("PCName"), GetPCName());
        call->ExecuteUpdate();
        // A sign-in answered without the user's session (no table, no row, no session id) is
        // no sign-in: refused, with the form as it was typed and the session stores as they
        // were.
        TClientDataSet answer;
        if (replyHasTable(call.client()))
            call->getDataSet(&answer, nullptr, QString(), false, true);
        if (!answer.Active() || answer.IsEmpty() || fieldText(&answer, QStringLiteral("SessionId")).trimmed().isEmpty())
            throw AppError(
                QStringLiteral("El servidor no devolvió la sesión del usuario; no se ingresó a la aplicación."));
        call->getDataSet(dm.tbSession, nullptr, QString(), false, true);
        call->getDataSet(dm.tbSessionPrm, nullptr, QStringLiteral("params"), false, true);
        dm.svrParams().setValue(QStringLiteral("UsuarioId"), fieldText(dm.tbSession, QStringLiteral("UsuarioId")));
        dm.svrParams().setValue(QStringLiteral("NombreUsr"), fieldText(dm.tbSession, QStringLiteral("NombreUsr")));
        dm.svrParams().setValue(QStringLiteral("EmpresaId"), fieldText(dm.tbSession, QStringLiteral("EmpresaId")));
        const QString sid = fieldText(dm.tbSession, QStringLiteral("SessionId"));
        dm.setSessionId(sid);
        cn->setSessionId(sid);
    }
    // Remembered for the next start; the password never is.
    SaveToRegister(QStringLiteral("edUserId"), QStringLiteral("Text"), edUserId->text());
    SaveToRegister(QStringLiteral("cbEmpresaId"), QStringLiteral("Text"), QString::number(FEmprLogIn));
    edPassWd->setText(QString());
    AddResultParam(QStringLiteral("Conectado"), QStringLiteral("OK"), true);
    Close();
}

void TfrmLogIn::btIngresarClick()
{
    try {
        signIn();
    } catch (const AbortError&) {
        throw;
    } catch (const AppError& e) {
        edUserId->setFocus();
        const QString text = e.message();
        if (text.contains(QLatin1String("C0005"))) {
            ShowMessage(text);
            lbSesionesClick();
            return;
        }
        if (text.contains(QLatin1String("C0006"))) {
            ShowMessage(text);
            StringList params;
            params.add(QStringLiteral("userId=") + edUserId->text());
            if (TfrmBase* f = CreateNewForm(QString(), QStringLiteral("TfrmCPas"), &params, {}, nullptr))
                f->showModal();
            return;
        }
        throw;
    }
}

void TfrmLogIn::lkServidorClick()
{
    TfrmBase* dlg = CreateNewForm(QString(), QStringLiteral("TfrmServ"), nullptr, {}, this);
    if (!dlg)
        return;
    std::unique_ptr<TfrmBase> free(dlg);
    if (dlg->showModal() != mrOk)
        return;
    TTCPClient* cn = dmData()->svrConn();
    cn->CloseConexion(true);
    const QString server = dlg->property("Server").toString();
    const QString port = dlg->property("TCPPort").toString();
    cn->svrParams().setValue(QStringLiteral("Server"), server);
    cn->svrParams().setValue(QStringLiteral("TCPPort"), port);
    lkServidor->setText(server);
    StringList none;
    doUpdateForm(none);
}

void TfrmLogIn::lbRecordarClick()
{
    requireValue(edUserId,
                 QStringLiteral("No se ha especificado el código de usuario para el cual recordar la palabra clave"));
    TTCPClient* cn = dmData()->svrConn();
    QString mail;
    {
        TTCPClientCall call(*cn, QStringLiteral("RecordarClave"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("userId"), edUserId->text());
        mail = call->getValueStr(QStringLiteral("result"), true);
    }
    ShowMessage(QStringLiteral("Se ha enviado información de usuario y palabra clave a la cuenta de correo ") + mail);
}

void TfrmLogIn::lbSesionesClick()
{
    GEmpresaId = 0;
    GUsuarioId = 0;
    if (!conEmpresa()) {
        TfrmBase* dlg = CreateNewForm(QString(), QStringLiteral("TfrmUser"), nullptr, {}, this);
        if (!dlg)
            return;
        std::unique_ptr<TfrmBase> free(dlg);
        if (dlg->showModal() != mrOk)
            return;
        auto* tbUsuario = dlg->findChild<TClientDataSet*>(QStringLiteral("tbUsuario"));
        GEmpresaId = fieldInt(tbUsuario, QStringLiteral("EmpresaId"));
        GUsuarioId = fieldInt(tbUsuario, QStringLiteral("UsuarioId"));
        GTipoUsr = fieldInt(tbUsuario, QStringLiteral("TipoUsr"));
    }
    StringList params;
    params.add(QStringLiteral("EmpresaId=") + QString::number(GEmpresaId));
    params.add(QStringLiteral("UsuarioId=") + QString::number(GUsuarioId));
    params.add(QStringLiteral("TipoUsr=") + QString::number(GTipoUsr));
    if (TfrmBase* f = CreateNewForm(QString(), QStringLiteral("TfrmUsrs"), &params, {}, nullptr))
        f->showModal();
}
