#include "shell/login/LoginDialogsUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/clientruntime/ClientAppUnt.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmServ);
QUORLA_REGISTER_FORM(TfrmUser);
QUORLA_REGISTER_FORM(TfrmUsrs);
QUORLA_REGISTER_FORM(TfrmCPas);

using namespace FormHelpers;

namespace {

QString passwordMismatch()
{
    return QStringLiteral("La palabra clave y la palabra clave de confirmación son diferentes.\rPor favor especifique "
                          "nuevamente la palabra clave y su confirmación.");
}

} // namespace

// ---------------------------------------------------------------------------

TfrmServ::TfrmServ(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmServ"));
    setCaption(QStringLiteral("Servidor Quorla"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);
    auto* v = new QVBoxLayout(this);
    lbTexto = new Label(QStringLiteral("Especifique el nombre o la dirección IP del servidor de Quorla, sin prefijo de "
                                       "protocolo (http:// u otro). Por ejemplo: servidor.clinica.local o "
                                       "192.168.1.10"),
                        this, QStringLiteral("lbTexto"));
    lbTexto->setWordWrap(true);
    v->addWidget(lbTexto);
    auto* f = new QFormLayout;
    edURLServer = new QComboBox(this);
    edURLServer->setObjectName(QStringLiteral("edURLServer"));
    edURLServer->setEditable(true);
    edPuerto = new SpinEdit(this, QStringLiteral("edPuerto"));
    edPuerto->setRange(1, 65535);
    f->addRow(QStringLiteral("Servidor Quorla :"), edURLServer);
    f->addRow(QStringLiteral("Puerto :"), edPuerto);
    v->addLayout(f);
    addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edURLServer);
}

void TfrmServ::doCreateForm(StringList&)
{
    const QString ini = getProgramIniFile();
    // The host the connection uses when the ini names none.
    const QString def = dmData()->svrConn()->svrParams().values(QStringLiteral("Server"));
    const QString server = getIniParam(QStringLiteral("SERVER"), QStringLiteral("Server"), ini, def);
    StringList list;
    list.setCommaText(getIniParam(QStringLiteral("SERVER"), QStringLiteral("ServerList"), ini, server));
    edURLServer->clear();
    edURLServer->addItems(list.toStringList());
    edURLServer->setEditText(server);
    bool ok = false;
    const int port = getIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), ini, QStringLiteral("11221")).toInt(&ok);
    edPuerto->setValueByCode(ok ? port : 11221);
}

void TfrmServ::btAceptarClick()
{
    const QString server = edURLServer->currentText().trimmed();
    if (server.isEmpty()) {
        edURLServer->setFocus();
        throw AppError(QStringLiteral("No se ha especificado un nombre / dirección de servidor válido"));
    }
    const QString port = QString::number(edPuerto->Value());

    TdmBase& dm = *dmData();
    TTCPClient* cn = dm.svrConn();
    const QString formerServer = cn->svrParams().values(QStringLiteral("Server"));
    const QString formerPort = cn->svrParams().values(QStringLiteral("TCPPort"));
    // Closed at once: a socket kept open would carry the check to the former server.
    cn->CloseConexion(true);
    cn->svrParams().setValue(QStringLiteral("Server"), server);
    cn->svrParams().setValue(QStringLiteral("TCPPort"), port);
    try {
        TTCPClientCall call(*cn, QStringLiteral("getPlanEmpresas4"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("NombreEmpr"), QStringLiteral("ping"));
        call->getDataSet(tbTrabajo, nullptr, QString(), true, true);
    } catch (...) {
        // A server that does not answer is not taken: the sign-in goes on with the one it
        // shows, and the next start with the one stored.
        cn->CloseConexion(true);
        cn->svrParams().setValue(QStringLiteral("Server"), formerServer);
        cn->svrParams().setValue(QStringLiteral("TCPPort"), formerPort);
        throw;
    }
    const QString ini = getProgramIniFile();
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("Server"), server, ini);
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), port, ini);
    if (edURLServer->findText(server) < 0)
        edURLServer->addItem(server);
    StringList list;
    for (int i = 0; i < edURLServer->count(); ++i)
        list.add(edURLServer->itemText(i));
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("ServerList"), list.commaText(), ini);
    dm.svrParams().setValue(QStringLiteral("VERSION"),
                            tbTrabajo->Active() && !tbTrabajo->IsEmpty() ? QStringLiteral("4.0") : QStringLiteral("3.0"));
    setProperty("Server", server);
    setProperty("TCPPort", port);
    setModalResult(mrOk);
}

// ---------------------------------------------------------------------------

TfrmUser::TfrmUser(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUser"));
    setCaption(QStringLiteral("Validar Usuario (Conexiones Abiertas)"));
    tbUsuario = new TClientDataSet(QStringLiteral("tbUsuario"), this);
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edNombreEmpr = new TextEdit(this, QStringLiteral("edNombreEmpr"));
    edNombreEmpr->setReadOnly(true);
    edUserId = new TextEdit(this, QStringLiteral("edUserId"));
    edPassWd = new TextEdit(this, QStringLiteral("edPassWd"));
    edPassWd->setPasswordChar(true);
    f->addRow(QStringLiteral("Empresa :"), edNombreEmpr);
    f->addRow(QStringLiteral("Usuario :"), edUserId);
    f->addRow(QStringLiteral("Palabra Clave :"), edPassWd);
    v->addLayout(f);
    addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edUserId);
}

void TfrmUser::doCreateForm(StringList& AParams)
{
    svrCont = dmData()->svrConn();
    FEmpresaId = AParams.values(QStringLiteral("EmpresaId")).toInt();
    edNombreEmpr->setText(AParams.values(QStringLiteral("NombreEmpr")));
}

void TfrmUser::btAceptarClick()
{
    verifyEdits({edUserId, edPassWd});
    {
        TTCPClientCall call(*svrCont, QStringLiteral("VerificarUsuario"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), FEmpresaId);
        call->AddParam(QStringLiteral("userId"), edUserId->text());
        call->AddParam(QStringLiteral("passWd"), edPassWd->text());
        call->ExecuteUpdate();
        // A check answered without the user verified nobody: refused, the dialog stays with
        // what was typed and no session is closed in that user's name.
        const QString refused = QStringLiteral("El servidor no devolvió el usuario verificado; no se validó el usuario.");
        if (!replyHasTable(call.client()))
            throw AppError(refused);
        call->getDataSet(tbUsuario, nullptr, QString(), false, true);
        if (!tbUsuario->Active() || tbUsuario->IsEmpty() || fieldText(tbUsuario, QStringLiteral("UsuarioId")).toLongLong() == 0)
            throw AppError(refused);
    }
    setModalResult(mrOk);
}

// ---------------------------------------------------------------------------

TfrmUsrs::TfrmUsrs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUsrs"));
    setCaption(QStringLiteral("Sesiones Abiertas"));
    resize(860, 420);
    tbDatos = new TClientDataSet(QStringLiteral("tbDatos"), this);
    dsDatos = new TDataSource(this);
    dsDatos->SetDataSet(tbDatos);
    auto* v = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("bmDatos"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    acFinalizar = new QAction(QStringLiteral("Finalizar Sesión"), this);
    acFinalizar->setObjectName(QStringLiteral("acFinalizar"));
    acFinalizar->setProperty("imageName", QStringLiteral("cancel"));
    acRegresar = new QAction(QStringLiteral("Regresar"), this);
    acRegresar->setObjectName(QStringLiteral("acRegresar"));
    acRegresar->setProperty("imageName", QStringLiteral("close"));
    bar->addAction(acFinalizar);
    bar->addSeparator();
    bar->addAction(acRegresar);
    v->addWidget(bar);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    // The session ids are the sessions' only credential: they stay off the screen.
    struct Column {
        const char* name;
        const char* field;
        const char* caption;
        int width;
    };
    static const Column columns[] = {{"tvDatosEmpresaId", "EmpresaDB", "Empresa", 70},
                                     {"tvDatosUsuarioId", "UsuarioId", "Usuario", 70},
                                     {"tvDatosNombreUsr", "NombreUsr", "Nombre de Usuario", 180},
                                     {"tvDatosNombreEmpr", "NombreEmpr", "Nombre Empresa", 180},
                                     {"tvDatosFechaIng", "FechaIng", "Fecha Ingreso", 120},
                                     {"tvDatosFechaMod", "FechaMod", "Ultimo Acceso", 120},
                                     {"tvDatosNombrePC", "NombrePC", "Nombre PC", 120},
                                     {"tvDatosEstado", "Estado", "", 40}};
    for (const Column& c : columns)
        tvDatos->addColumn(QString::fromLatin1(c.name), QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
    for (const char* name : {"tvDatosFechaIng", "tvDatosFechaMod"})
        tvDatos->columnByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    tvDatos->setMultiSelect(true);
    tvDatos->setDataSource(dsDatos);
    tvDatos->OnGetContentStyle = [this](const GridRecord& record, GridColumn*) -> CellStyle* {
        const QString estado = record.Values(QStringLiteral("Estado")).toString();
        if ((estado == QLatin1String("CE") || estado == QLatin1String("AN")) && dmData())
            return dmData()->getStyle(QStringLiteral("State") + estado);
        return nullptr;
    };
    v->addWidget(tvDatos, 1);
    connect(acFinalizar, &QAction::triggered, this, [this] { guarded([this] { acFinalizarExecute(); }); });
    connect(acRegresar, &QAction::triggered, this, [this] { Close(); });
    setFocusCtl(tvDatos);
}

void TfrmUsrs::updateActions() { acFinalizar->setEnabled(tbDatos->Active() && !tbDatos->IsEmpty()); }

void TfrmUsrs::doCreateForm(StringList& AParams)
{
    FEmpresaId = AParams.values(QStringLiteral("EmpresaId")).toInt();
    FUsuarioId = AParams.values(QStringLiteral("UsuarioId")).toInt();
    FTipoUsr = AParams.values(QStringLiteral("TipoUsr")).toInt();
    svrCont = dmData()->svrConn();
    FormHelpers::setActionImages(dmData(), {acFinalizar, acRegresar});
    setGridParams(tvDatos);
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getSessions"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), FEmpresaId);
        call->getDataSet(tbDatos, nullptr, QString(), true, true);
    }
    if (tbDatos->FindField(QStringLiteral("FechaMod")))
        tbDatos->SetIndexFieldNames(QStringLiteral("FechaMod"));
    if (tbDatos->Active() && !tbDatos->IsEmpty()) {
        tbDatos->First();
        tvDatos->setCurrentIndex(tvDatos->indexOf(0, tvDatos->columnByName(QStringLiteral("tvDatosNombreUsr"))));
    }
    updateActions();
}

void TfrmUsrs::acFinalizarExecute()
{
    if (!tbDatos->Active() || tbDatos->IsEmpty())
        return;
    // The grid's focused row is the dataset's current one.
    auto cell = [this](const char* name) { return tbDatos->FieldByName(QString::fromLatin1(name))->AsInteger(); };
    const int focused = tbDatos->RecNo();
    const int rUsuario = cell("UsuarioId");
    const int rEmpresa = cell("EmpresaDB");
    auto allowed = [this](int usuario, int empresa) {
        return (usuario == FUsuarioId || FTipoUsr > 7) && empresa == FEmpresaId;
    };
    if (!(FUsuarioId != 0 && allowed(rUsuario, rEmpresa))) {
        StringList params;
        params.add(QStringLiteral("EmpresaId=") + QString::number(rEmpresa));
        params.add(QStringLiteral("NombreEmpr=") + tbDatos->FieldByName(QStringLiteral("NombreEmpr"))->AsString());
        TfrmBase* dlg = CreateNewForm(QString(), QStringLiteral("TfrmUser"), &params, {}, this);
        if (!dlg)
            return;
        std::unique_ptr<TfrmBase> free(dlg);
        if (dlg->showModal() == mrOk) {
            auto* tbUsuario = dlg->findChild<TClientDataSet*>(QStringLiteral("tbUsuario"));
            FEmpresaId = fieldInt(tbUsuario, QStringLiteral("EmpresaId"));
            FUsuarioId = fieldInt(tbUsuario, QStringLiteral("UsuarioId"));
            FTipoUsr = fieldInt(tbUsuario, QStringLiteral("TipoUsr"));
        }
    }
    if (!allowed(rUsuario, rEmpresa))
        return;

    // Every selected row of this company that the verified user may close.
    std::vector<int> recNos = tvDatos->selectedRecNos();
    if (recNos.empty())
        recNos.push_back(focused);
    QStringList ids;
    for (int recNo : recNos) {
        tbDatos->SetRecNo(recNo);
        if (allowed(cell("UsuarioId"), cell("EmpresaDB")))
            ids.append(tbDatos->FieldByName(QStringLiteral("SessionId"))->AsString());
    }
    tbDatos->SetRecNo(focused);
    if (ids.isEmpty())
        return;
    {
        TTCPClientCall call(*svrCont, QStringLiteral("Logout"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("SessionId"), ids.join(QLatin1Char(',')));
        call->ExecuteUpdate();
    }
    for (const QString& id : std::as_const(ids)) {
        if (tbDatos->Locate(QStringLiteral("SessionId"), QVariant(id))) {
            tbDatos->Edit();
            tbDatos->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("CE"));
            tbDatos->Post();
        }
    }
}

// ---------------------------------------------------------------------------

TfrmCPas::TfrmCPas(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCPas"));
    setCaption(QStringLiteral("Cambiar palabra Clave"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    lbUsuario = new Label(QString(), this, QStringLiteral("lbUsuario"));
    edCurPass = new TextEdit(this, QStringLiteral("edCurPass"));
    edNewPass = new TextEdit(this, QStringLiteral("edNewPass"));
    edConPass = new TextEdit(this, QStringLiteral("edConPass"));
    for (TextEdit* e : {edCurPass, edNewPass, edConPass})
        e->setPasswordChar(true);
    f->addRow(QStringLiteral("Usuario :"), lbUsuario);
    f->addRow(QStringLiteral("Palabra clave Actual :"), edCurPass);
    f->addRow(QStringLiteral("Nueva Palabra Clave :"), edNewPass);
    f->addRow(QStringLiteral("Confirmar Palabra Clave :"), edConPass);
    v->addLayout(f);
    addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edCurPass);
}

void TfrmCPas::doCreateForm(StringList& AParams)
{
    svrCont = dmData()->svrConn();
    FUserId = AParams.values(QStringLiteral("UserId"));
    lbUsuario->setText(FUserId);
}

void TfrmCPas::btAceptarClick()
{
    verifyEdits({edCurPass, edNewPass, edConPass});
    if (edNewPass->text() != edConPass->text()) {
        edNewPass->setFocus();
        throw AppError(passwordMismatch());
    }
    {
        TTCPClientCall call(*svrCont, QStringLiteral("CambiarPalabraClave"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UserId"), FUserId);
        call->AddParam(QStringLiteral("CurPass"), edCurPass->text());
        call->AddParam(QStringLiteral("NewPass"), edNewPass->text());
        call->ExecuteUpdate();
    }
    setModalResult(mrOk);
}
