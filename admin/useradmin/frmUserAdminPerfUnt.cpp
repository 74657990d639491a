#include "admin/useradmin/frmUserAdminPerfUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/SidePanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const CatalogListSpec kPerfiles{
    .formClass = "TfrmUserAdminPerf",
    .caption = "Perfiles de Usuario",
    .editorClass = "TfrmUserAdminPrfE",
    .list = {.method = "getPerfiles", .target = "tbPerfiles", .index = "CodigoPrf"},
    .columns = {{.objectName = "tvDatosCodigoPrf", .field = "CodigoPrf", .caption = "Perfil", .width = 80},
                {.objectName = "tvDatosNombrePrf", .field = "NombrePrf", .caption = "Nombre del Perfil", .width = 281},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("PerfilId", "PerfilId", "0")},
    .keyFields = {"PerfilId"},
    .resultName = "Perfil",
    // Profiles and their members change with MOD on the profiles' program (new stays
    // enabled and does nothing); their permissions open with PER, as a user's do.
    .gates = {{.rule = fixedRule("USERADMINPRF", "MOD"), .withheld = Act::New, .keepsEnabling = true},
              {.rule = fixedRule("USERADMINPRF", "MOD"),
               .withheld = ActionSet(Act::Edit | Act::Delete, {"acAgregarUsr", "acRetirarUsr"})},
              {.rule = fixedRule("USERADMIN.BPL", "PER"), .withheld = ActionSet(0, {"acPermisos"}), .keepsEnabling = true}},
    .excelName = "Perfiles",
    .details = {{.name = "acPermisos", .caption = "Permisos", .formClass = "TfrmUserAdminAutr",
                 .params = {rowLine("PerfilId", "PerfilId", "0")}, .openNew = false, .withFinish = false,
                 .shortcut = QKeySequence(), .image = "user4"}},
    .dataModule = makeUserAdminData,
    .hints = {"Nuevo Perfil", "Modificar Perfil", "Eliminar Perfil"},
};

const SpecList<ColumnSpec> kMiembros{
    {.objectName = "tvUsuariosCodigoUsr", .field = "CodigoUsr", .caption = "Usuario", .width = 180},
    {.objectName = "tvUsuariosNombreUsr", .field = "NombreUsr", .caption = "Nombre del Usuario", .width = 300},
    {.objectName = "tvUsuariosEstado", .field = "Estado", .caption = "Estado", .hidden = true}};

QUORLA_REGISTER_FORM(TfrmUserAdminPerf);

// A key of a grid that runs an action when it is enabled (and is swallowed otherwise).
void gridKey(GridView* AGrid, Qt::Key AKey, Action* AAction, QObject* AContext)
{
    auto* key = new QShortcut(QKeySequence(AKey), AGrid, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, AContext, guardedSlot([AAction] {
                         if (!AAction)
                             return;
                         AAction->update();
                         if (AAction->isEnabled())
                             AAction->execute();
                     }));
}

} // namespace

TfrmUserAdminPerf::TfrmUserAdminPerf(QObject* AOwner) : CatalogListForm(kPerfiles, AOwner) {}

TfrmUserAdminPerf::~TfrmUserAdminPerf()
{
    if (tvUsuarios)
        tvUsuarios->setDataSource(nullptr);
    if (dmLocal)
        dataset(QStringLiteral("tbPerfiles"))->AfterScroll = nullptr;
}

void TfrmUserAdminPerf::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Perfiles"));
    acPermisos = detailAction(QStringLiteral("acPermisos"));

    // The profiles on the left, their users on the right.
    const SidePanel side = addDetailPanel(*this, QStringLiteral("pnPerfiles"), QStringLiteral("pnUsuarios"), 400);
    spDivisor = side.splitter;
    tbUsuarios = new ToolBar(side.right, QStringLiteral("tbUsuarios"));
    tbUsuarios->setWindowTitle(QStringLiteral("Usuarios"));
    side.layout->addWidget(tbUsuarios);
    tvUsuarios = new GridView(side.right, QStringLiteral("tvUsuarios"));
    addSpecColumns(*tvUsuarios, kMiembros, QStringLiteral("tvUsuarios"));
    side.layout->addWidget(tvUsuarios, 1);
    dsUsuarios = new TDataSource(this);
    dsUsuarios->setObjectName(QStringLiteral("dsUsuarios"));

    acAgregarUsr = acManager->addAction(QStringLiteral("acAgregarUsr"), QStringLiteral("Agregar Usuario"), this);
    acAgregarUsr->setProperty("imageName", QStringLiteral("new"));
    acAgregarUsr->setExecuteHandler([this](Action&) { acAgregarUsrExecute(); });
    acAgregarUsr->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
    acRetirarUsr = acManager->addAction(QStringLiteral("acRetirarUsr"), QStringLiteral("Retirar Usuario"), this);
    acRetirarUsr->setProperty("imageName", QStringLiteral("delete"));
    acRetirarUsr->setExecuteHandler([this](Action&) { acRetirarUsrExecute(); });
    acRetirarUsr->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvUsuarios)); });
    tbUsuarios->addActionButton(acAgregarUsr)->setObjectName(QStringLiteral("btAgregarUsr"));
    tbUsuarios->addSeparator();
    tbUsuarios->addActionButton(acRetirarUsr)->setObjectName(QStringLiteral("btRetirarUsr"));

    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { runEditor(act.Tag()); });
    // A double click on either grid edits the focused profile.
    tvUsuarios->OnDblClick = [this] {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
}

void TfrmUserAdminPerf::afterCreate(StringList& AParams)
{
    (void)AParams;
    setGridParams(tvUsuarios);
    if (TdmBase* dm = dmData())
        tbUsuarios->setImages(dm->ilImages);
    // The keys act on the grid that has the focus: Enter edits only from the profiles.
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setShortcut(QKeySequence());
    gridKey(tvDatos, Qt::Key_Return, acEditar, this);
    gridKey(tvDatos, Qt::Key_Enter, acEditar, this);
    gridKey(tvDatos, Qt::Key_Insert, acNuevo, this);
    gridKey(tvDatos, Qt::Key_Delete, acEliminar, this);
    gridKey(tvUsuarios, Qt::Key_Return, nullptr, this);
    gridKey(tvUsuarios, Qt::Key_Enter, nullptr, this);
    gridKey(tvUsuarios, Qt::Key_Insert, acAgregarUsr, this);
    gridKey(tvUsuarios, Qt::Key_Delete, acRetirarUsr, this);
    QPointer<TfrmUserAdminPerf> self(this);
    // A move to another profile: the grid settling on the row it shows already is none.
    dataset(QStringLiteral("tbPerfiles"))->AfterScroll = [self](TClientDataSet&) {
        if (self && self->FFollowRows &&
            self->num(QStringLiteral("tbPerfiles"), QStringLiteral("PerfilId")) != self->FPerfilCargado)
            guarded([&self] { self->CargarUsuarios(); });
    };
}

void TfrmUserAdminPerf::doUpdateForm(StringList& AParams)
{
    FFollowRows = false;
    const auto follow = qScopeGuard([this] { FFollowRows = true; });
    CatalogListForm::doUpdateForm(AParams);
    CargarUsuarios();
}

void TfrmUserAdminPerf::CargarUsuarios()
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* usuarios = dataset(QStringLiteral("tbUsuarios"));
    dsUsuarios->SetDataSet(nullptr);
    const auto rebind = qScopeGuard([this, usuarios] {
        dsUsuarios->SetDataSet(usuarios);
        tvUsuarios->setDataSource(dsUsuarios);
        updateActions();
    });
    usuarios->SetIndexFieldNames(QString());
    TClientDataSet* perfiles = tbDatos();
    FPerfilCargado = num(QStringLiteral("tbPerfiles"), QStringLiteral("PerfilId"));
    if (!perfiles->Active() || perfiles->IsEmpty()) {
        // No profile, no members.
        if (usuarios->Active())
            usuarios->EmptyDataSet();
        return;
    }
    // The members of this profile only: a reply without them leaves none of the last one.
    if (usuarios->Active())
        usuarios->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUsuarioXPrf"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("PerfilId"), num(QStringLiteral("tbPerfiles"), QStringLiteral("PerfilId")));
        call->getDataSet(usuarios, dataset(QStringLiteral("tbUsuarioFld")), QString(), true, true);
    }
    if (usuarios->Active()) {
        if (usuarios->FindField(QStringLiteral("CodigoUsr")))
            usuarios->SetIndexFieldNames(QStringLiteral("CodigoUsr"));
        usuarios->First();
    }
}

void TfrmUserAdminPerf::runEditor(int AOperation)
{
    FFollowRows = false;
    const auto follow = qScopeGuard([this] { FFollowRows = true; });
    openEditor(AOperation);
}

void TfrmUserAdminPerf::afterEdit(TRecOperation AOp, StringList& AResults)
{
    (void)AOp;
    (void)AResults;
    // The row now current (the next one after a deletion) shows its members.
    CargarUsuarios();
}

void TfrmUserAdminPerf::acAgregarUsrExecute()
{
    if (!GridHaveRecords(tvDatos))
        return;
    StringList params;
    params.add(QStringLiteral("PerfilId=") + QString::number(num(QStringLiteral("tbPerfiles"), QStringLiteral("PerfilId"))));
    QPointer<TfrmUserAdminPerf> self(this);
    TfrmBase* f = CreateNewForm(QString::fromLatin1(kUserAdminLibrary), QStringLiteral("TfrmUserAdminUsrG"), &params,
                                [self](QObject*, StringList& AResults) {
                                    if (!self)
                                        return;
                                    TClientDataSet* usuarios = self->dataset(QStringLiteral("tbUsuarios"));
                                    if (usuarios->Active())
                                        UpdateRecordEdit(usuarios, AResults, QStringLiteral("Usuario"));
                                });
    if (f)
        f->showModal();
    if (!self)
        return;
    tvUsuarios->refresh();
    updateActions();
}

void TfrmUserAdminPerf::acRetirarUsrExecute()
{
    TClientDataSet* usuarios = dataset(QStringLiteral("tbUsuarios"));
    if (!GridHaveRecords(tvUsuarios) || !usuarios->Active() || usuarios->IsEmpty())
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RetirarUsrPerfil"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("PerfilId"), num(QStringLiteral("tbPerfiles"), QStringLiteral("PerfilId")));
        call->AddParam(QStringLiteral("UsuarioId"), num(QStringLiteral("tbUsuarios"), QStringLiteral("UsuarioId")));
        call->ExecuteUpdate();
    }
    // Only once the server took it out.
    usuarios->Delete();
    tvUsuarios->refresh();
    updateActions();
}
