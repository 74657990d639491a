#include "admin/useradmin/frmUserAdminViewUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QSet>

namespace {

const QString kUsuarios = QStringLiteral("tbUsuarios");

const CatalogListSpec kUsuariosView{
    .formClass = "TfrmUserAdminView",
    .caption = "Usuarios",
    .editorClass = "TfrmUserAdminEdit",
    .list = {.method = "getUsuarios4", .target = "tbUsuarios", .sides = {{"OtrosUsr", "tbTrabajo"}}},
    .columns = {{.objectName = "tvDatosCodigoUsr", .field = "CodigoUsr", .caption = "Código Usuario", .width = 180},
                {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Nombre del Usuario", .width = 300},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Identificación", .width = 110},
                {.objectName = "tvDatosEMail", .field = "EMail", .caption = "Correo Electrónico", .width = 250},
                {.objectName = "tvDatosTelefono", .field = "Telefono", .caption = "Teléfono", .width = 150},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Activo"}, {"AN", "Anulado"}}, .width = 120}},
    .editorParams = {opLine(), rowLine("UsuarioId", "UsuarioId", "0")},
    .keyFields = {"UsuarioId"},
    .resultName = "Usuario",
    // Without MOD new, void and password do nothing (new stays enabled); without PER the
    // permissions stay enabled and do nothing. The editor refuses saving itself.
    .gates = {{.rule = fixedRule("USERADMIN.BPL", "MOD"), .withheld = Act::New, .keepsEnabling = true},
              {.rule = fixedRule("USERADMIN.BPL", "MOD"), .withheld = ActionSet(0, {"acAnular", "acPassword"})},
              {.rule = fixedRule("USERADMIN.BPL", "PER"), .withheld = ActionSet(0, {"acPermisos"}),
               .keepsEnabling = true}},
    .addMenu = true,
    .excelName = "Usuarios",
    .pick = {.supported = true, .resultField = "CodigoUsr", .selectKey = QKeySequence(Qt::Key_Return)},
    .details = {{.name = "acPermisos", .caption = "Permisos", .formClass = "TfrmUserAdminAutr",
                 .params = {rowLine("UsuarioId", "UsuarioId", "0")}, .openNew = false, .withFinish = false,
                 .shortcut = QKeySequence(), .image = "user4"},
                {.name = "acPassword", .caption = "Cambiar Palabra Clave", .formClass = "TfrmUserAdminPass",
                 .params = {constLine("Operacion", "0"), rowLine("UsuarioId", "UsuarioId", "0")}, .openNew = false,
                 .withFinish = false, .shortcut = QKeySequence(), .image = "pass", .button = false},
                {.name = "acPermisosUsr", .caption = "Permisos Usuario", .formClass = "TfrmUserAdminPerm",
                 .params = {rowLine("UsuarioId", "UsuarioId", "0"), rowLine("NombreUsr", "NombreUsr", "")},
                 .sameForm = true, .withFinish = false, .needsRow = false, .shortcut = QKeySequence(), .image = "",
                 .button = false},
                {.name = "acEmpresas", .caption = "Empresas Asociadas", .formClass = "TfrmUserAdminEmpr",
                 .params = {rowLine("UsuarioId", "UsuarioId", "0")}, .openNew = false, .withFinish = false,
                 .shortcut = QKeySequence(), .image = "", .button = false},
                {.name = "acRegistro", .caption = "Registro de Modifcaciones", .formClass = "TfrmAuditLogQueryData",
                 .params = {constLine("Objeto", "DT_USUARIO"), rowLine("Documento", "UsuarioId", "0")},
                 .library = "AUDITLOGQUERY.BPL", .sameForm = true, .withFinish = false, .shortcut = QKeySequence(),
                 .image = "", .button = false}},
    // Voided users are drawn apart.
    .style = [](CatalogListForm& f, const GridRecord& r, GridColumn*) -> CellStyle* {
        if (r.Values(QStringLiteral("Estado")).toString() != QLatin1String("AN") || !f.dmData())
            return nullptr;
        return f.dmData()->getStyle(QStringLiteral("StateAN"));
    },
    .dataModule = makeUserAdminData,
    .hints = {"Nuevo Usuario", "Modificar Usuario", "", "Seleccionar"},
};

QUORLA_REGISTER_FORM(TfrmUserAdminView);

} // namespace

TfrmUserAdminView::TfrmUserAdminView(QObject* AOwner) : CatalogListForm(kUsuariosView, AOwner) {}

void TfrmUserAdminView::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Usuarios"));
    acAceptar->setProperty("imageName", QStringLiteral("book"));
    for (const char* name : {"tvDatosCodigoUsr", "tvDatosNombreUsr", "tvDatosNumeroNit", "tvDatosEMail"})
        tvDatos->columnByName(QLatin1String(name))->Options.Filtering = false;

    // Users are never deleted from here: the void action takes the place and the key.
    withholdActions(*acManager, Act::Delete);
    acEliminar->setVisible(false);

    acAnular = acManager->addAction(QStringLiteral("acAnular"), QStringLiteral("Anular"), this);
    acAnular->setTag(2);
    acAnular->setHint(QStringLiteral("Anular Usuario"));
    acAnular->setProperty("imageName", QStringLiteral("Lock"));
    acAnular->setExecuteHandler([this](Action&) { acAnularExecute(); });
    acAnular->setUpdateHandler([this](Action& a) {
        const bool voided = str(kUsuarios, QStringLiteral("Estado")) == QLatin1String("AN");
        const QString image = voided ? QStringLiteral("unLock") : QStringLiteral("Lock");
        a.setText(voided ? QStringLiteral("DesAnular") : QStringLiteral("Anular"));
        if (a.property("imageName").toString() != image) {
            a.setProperty("imageName", image);
            if (TdmBase* dm = dmData(); dm && dm->ilImages && dm->getImageIndex(image) >= 0)
                a.setIcon(dm->ilImages->icon(dm->getImageIndex(image)));
        }
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos));
    });
    // On the bar after new and edit, in a group of its own before the permissions.
    const QList<QAction*> bar = tbMenu->actions();
    const int at = int(bar.indexOf(acEliminar));
    tbMenu->insertAction(at >= 0 && at + 1 < bar.size() ? bar.at(at + 1) : nullptr, acAnular);
    if (QWidget* bt = tbMenu->widgetForAction(acAnular))
        bt->setObjectName(QStringLiteral("btAnular"));

    // "Herramientas": the export, the password and the report, the companies, the audit.
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(detailAction(QStringLiteral("acPassword")));
        tools->addAction(detailAction(QStringLiteral("acPermisosUsr")));
        tools->addSeparator();
        tools->addAction(detailAction(QStringLiteral("acEmpresas")));
        tools->addAction(detailAction(QStringLiteral("acRegistro")));
    }
    // The password needs its handler as well as a row: without MOD it goes off.
    detailAction(QStringLiteral("acPassword"))->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos));
    });
}

void TfrmUserAdminView::afterCreate(StringList& AParams)
{
    (void)AParams;
    // The void action owns Delete; the hidden delete action must not take it.
    acEliminar->setShortcut(QKeySequence());
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
}

void TfrmUserAdminView::addListParams(TTCPClient& ACall)
{
    (void)ACall;
    // A reply without a second list must not merge the one of an earlier load.
    dataset(QStringLiteral("tbTrabajo"))->Close();
}

void TfrmUserAdminView::afterLoad()
{
    // Users of the second list that the first lacks join it, at their place in code order.
    TClientDataSet* usuarios = dataset(kUsuarios);
    TClientDataSet* otros = dataset(QStringLiteral("tbTrabajo"));
    if (usuarios->Active() && otros->Active() && usuarios->FindField(QStringLiteral("UsuarioId")) &&
        otros->FindField(QStringLiteral("UsuarioId"))) {
        QSet<QString> known;
        usuarios->DisableControls();
        for (usuarios->First(); !usuarios->Eof(); usuarios->Next())
            known.insert(usuarios->FieldByName(QStringLiteral("UsuarioId"))->AsString());
        for (otros->First(); !otros->Eof(); otros->Next()) {
            const QString id = otros->FieldByName(QStringLiteral("UsuarioId"))->AsString();
            if (known.contains(id))
                continue;
            known.insert(id);
            AppendRecordCDS(otros, usuarios);
        }
        usuarios->EnableControls();
    }
    if (usuarios->Active()) {
        if (usuarios->FindField(QStringLiteral("CodigoUsr")))
            usuarios->SetIndexFieldNames(QStringLiteral("CodigoUsr"));
        usuarios->First();
    }
    tvDatos->refresh();
}

void TfrmUserAdminView::acAnularExecute()
{
    TClientDataSet* usuarios = dataset(kUsuarios);
    if (!GridHaveRecords(tvDatos) || !usuarios->Active() || usuarios->IsEmpty())
        return;
    const int id = usuarios->FieldByName(QStringLiteral("UsuarioId"))->AsInteger();
    const QString estado = usuarios->FieldByName(QStringLiteral("Estado"))->AsString() == QLatin1String("AN")
                               ? QStringLiteral("AC")
                               : QStringLiteral("AN");
    // Copied over the focused row: only the user this reply brings, never an earlier one.
    TClientDataSet* usuario = dataset(QStringLiteral("tbUsuario"));
    usuario->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CambiarEstadoUsuario"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), id);
        call->AddParam(QStringLiteral("Estado"), estado);
        call->getDataSet(usuario, nullptr, QString(), true, true);
    }
    if (usuario->Active() && !usuario->IsEmpty())
        CopyRecordCDS(usuario, usuarios, false);
    tvDatos->refresh();
    updateActions();
}
