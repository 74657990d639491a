#include "admin/useradmin/frmUserAdminAutrUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmUserAdminAutr);

namespace {

int lineInt(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QString::fromLatin1(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

TfrmUserAdminAutr::TfrmUserAdminAutr(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmUserAdminAutr"));
    setCaption(QStringLiteral("Permisos x Usuario"));
    resize(620, 560);
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this);
    pcDatos->setObjectName(QStringLiteral("pcDatos"));
    tsPermisos = new TabSheet(QStringLiteral("tsPermisos"), QStringLiteral(" Permisos x Usuario "));
    pcDatos->addPage(tsPermisos, tsPermisos->Caption());
    auto* page = new QVBoxLayout(tsPermisos);
    auto* top = new QHBoxLayout;
    dbModuloId = new ImageComboBox(tsPermisos, QStringLiteral("dbModuloId"));
    auto* label = new QLabel(QStringLiteral("Módulo :"), tsPermisos);
    label->setBuddy(dbModuloId);
    top->addWidget(label);
    top->addWidget(dbModuloId, 1);
    page->addLayout(top);
    tvPermisos = new CheckStateTree(tsPermisos, QStringLiteral("tvPermisos"));
    tvPermisos->setNodeHeight(22);
    tvPermisos->setStatePictures(20);
    tvPermisos->setTopLevelColor(QColor(0x80, 0x80, 0x80));
    tvPermisos->OnBoxClick = [this](QTreeWidgetItem* item) { boxClicked(item); };
    page->addWidget(tvPermisos, 1);
    v->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(dbModuloId, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { dbModuloIdPropertiesChange(); }); });
    setFocusCtl(tvPermisos);
}

void TfrmUserAdminAutr::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmUserAdmin(this);
    TdmBase* dm = dmData();
    if (dm) {
        dmLocal->setConexion(*dm);
        dbModuloId->setImages(dm->ilImages);
    }
    FUsuarioId = lineInt(AParams, "UsuarioId");
    FPerfilId = lineInt(AParams, "PerfilId");
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FUsuarioId > 0 ? QStringLiteral("getPermisosUsuario4") : QStringLiteral("getPermisosPerfil4"),
                            QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), FUsuarioId);
        call->AddParam(QStringLiteral("PerfilId"), FPerfilId);
        call->getDataSet(dmLocal->tbModulos, nullptr, QStringLiteral("Modulos"), true, true);
        call->getDataSet(dmLocal->tbPermisos, nullptr, QStringLiteral("Permisos"), false, true);
    }
    // Aceptar sends the grants as the tree holds them: a tree built without the rows would
    // show none granted and store it so.
    if (!dmLocal->tbModulos->Active() || !dmLocal->tbPermisos->Active())
        throw AppError(QStringLiteral("El servidor no devolvió los módulos y permisos a mostrar."));
    FModel.setRows(PermissionTreeModel::readRows(*dmLocal->tbPermisos));
    FModel.setGroups(PermissionTreeModel::readGroups(*dmLocal->tbModulos));
    // A profile key names the profile in both captions, even where the user's methods
    // are used because a user key came too.
    if (FPerfilId > 0) {
        setCaption(QStringLiteral("Permisos x Perfil"));
        tsPermisos->setCaption(QStringLiteral(" Permisos x Perfil "));
        pcDatos->setTabText(0, tsPermisos->Caption());
    }
    // Permissions are changed only with the right the user list asks for the same editor;
    // without it the tree is shown as it stands and nothing can be sent.
    FReadOnly = !dm || !dm->getPermiso(QString::fromLatin1(kUserAdminLibrary), QStringLiteral("PER"));
    btAceptar->setEnabled(!FReadOnly);
    CargarModulos();
}

void TfrmUserAdminAutr::CargarModulos()
{
    TClientDataSet* modulos = dmLocal->tbModulos;
    const QSignalBlocker block(dbModuloId);
    dbModuloId->Items().Clear();
    if (modulos->Active()) {
        modulos->SetIndexFieldNames(QStringLiteral("OrdenId"));
        QList<int> seen;
        for (modulos->First(); !modulos->Eof(); modulos->Next()) {
            const int id = modulos->FieldByName(QStringLiteral("ModuloId"))->AsInteger();
            if (seen.contains(id))
                continue;
            seen << id;
            dbModuloId->Items().Add(modulos->FieldByName(QStringLiteral("NombreMod"))->AsString(), QString::number(id));
        }
        modulos->SetIndexFieldNames(QStringLiteral("ModuloId;OrdenGrp"));
        modulos->First();
    }
    if (dbModuloId->count() > 0)
        dbModuloId->setItemIndex(0);
    dbModuloIdPropertiesChange();
}

void TfrmUserAdminAutr::dbModuloIdPropertiesChange()
{
    const QVariant value = dbModuloId->editValue();
    FModel.showModule(value.isValid() ? value.toInt() : 0);
    showTree();
}

void TfrmUserAdminAutr::showTree()
{
    tvPermisos->setUpdatesEnabled(false);
    tvPermisos->clear();
    FItems.assign(FModel.nodes().size(), nullptr);
    const auto& nodes = FModel.nodes();
    // Parents come before their children in the model.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const PermissionTreeModel::Node& n = nodes[i];
        QTreeWidgetItem* parent = n.parent >= 0 ? FItems[size_t(n.parent)] : nullptr;
        FItems[i] = tvPermisos->addNode(parent, n.text, n.state, int(i));
    }
    if (tvPermisos->topLevelItemCount() > 0) {
        QTreeWidgetItem* first = tvPermisos->topLevelItem(0);
        first->setExpanded(true);
        tvPermisos->scrollToItem(first);
    }
    tvPermisos->setUpdatesEnabled(true);
}

void TfrmUserAdminAutr::refreshStates()
{
    const auto& nodes = FModel.nodes();
    for (size_t i = 0; i < nodes.size() && i < FItems.size(); ++i)
        if (CheckStateTree::stateOf(FItems[i]) != nodes[i].state)
            tvPermisos->setState(FItems[i], nodes[i].state);
}

void TfrmUserAdminAutr::boxClicked(QTreeWidgetItem* AItem)
{
    if (FReadOnly)
        return;
    const QVariant key = CheckStateTree::keyOf(AItem);
    if (key.isValid() && FModel.click(key.toInt()))
        refreshStates();
}

void TfrmUserAdminAutr::btAceptarClick()
{
    if (FReadOnly)
        return;
    // The shown module goes back into the rows first.
    const std::vector<int> granted = FModel.grantedRows();
    TClientDataSet* permisos = dmLocal->tbPermisos;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    CreateFromDataSet(permisos, trabajo);
    if (permisos->Active()) {
        TField* autorizado = permisos->FindField(QStringLiteral("Autorizado"));
        permisos->DisableControls();
        trabajo->DisableControls();
        for (int recNo : granted) {
            permisos->SetRecNo(recNo);
            AppendRecordCDS(permisos, trabajo);
            if (autorizado && autorizado->AsString() != QLatin1String("S")) {
                trabajo->Edit();
                trabajo->FieldByName(QStringLiteral("Autorizado"))->SetAsString(QStringLiteral("S"));
                trabajo->Post();
            }
        }
        trabajo->EnableControls();
        permisos->EnableControls();
    }
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FUsuarioId > 0 ? QStringLiteral("ActualizarPermisosUser4")
                                           : QStringLiteral("ActualizarPermisosPrf4"),
                            QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), FUsuarioId);
        call->AddParam(QStringLiteral("PerfilId"), FPerfilId);
        call->AddParam(QStringLiteral("Permisos"), trabajo);
        call->ExecuteUpdate();
    }
    // The grants are stored: closed even when the opener fails, never sent again by a second Aceptar.
    CloseSaved(mrOk);
}
