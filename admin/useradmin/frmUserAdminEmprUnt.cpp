#include "admin/useradmin/frmUserAdminEmprUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

const CatalogListSpec kEmpresas{
    .formClass = "TfrmUserAdminEmpr",
    .caption = "Empresas",
    .editorClass = "TfrmUserAdminEmpE",
    .contextKeys = {"UsuarioId"},
    .list = {.method = "getEmpresasUsuario", .params = {ctx("UsuarioId")}, .target = "tbEmpresa"},
    .columns = {{.objectName = "tvDatosEmpresaId", .field = "EmpresaId", .caption = "Id", .width = 60,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosNombreEmpr", .field = "NombreEmpr", .caption = "Nombre de la Empresa", .width = 380}},
    .editorParams = {ctxLine("UsuarioId")},
    .keyFields = {"EmpresaId"},
    .resultName = "Empresa",
    // Companies are given and taken away with the right to change users.
    .gates = {{.rule = fixedRule("USERADMIN.BPL", "MOD"), .withheld = Act::New | Act::Delete}},
    .dblClick = CatalogListSpec::Dbl::None,
    .dataModule = makeUserAdminData,
    .hints = {"Agregar Empresa al usuario", "", "Retirar Permiso al usuario"},
};

QUORLA_REGISTER_FORM(TfrmUserAdminEmpr);

} // namespace

TfrmUserAdminEmpr::TfrmUserAdminEmpr(QObject* AOwner) : CatalogListForm(kEmpresas, AOwner)
{
    resize(670, 420);
    setMaximumWidth(670);
}

void TfrmUserAdminEmpr::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Empresa"));
    acNuevo->setText(QStringLiteral("Agregar"));
    // A company of a user is only added or removed: there is nothing to edit.
    withholdActions(*acManager, Act::Edit);
    acEditar->setVisible(false);
    acEliminar->setText(QStringLiteral("Retirar"));
    acEliminar->setExecuteHandler([this](Action&) { acRetirarExecute(); });
    acCerrar->setProperty("imageName", QStringLiteral("close"));
    addBarButton(acCerrar, QStringLiteral("btCerrar"));
}

void TfrmUserAdminEmpr::afterCreate(StringList& AParams)
{
    // The user is required: a list for no one makes no sense.
    setCtx(QStringLiteral("UsuarioId"), QString::number(StrToInt(AParams.values(QStringLiteral("UsuarioId")))));
    acEditar->setShortcut(QKeySequence());
    acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
}

void TfrmUserAdminEmpr::acRetirarExecute()
{
    TClientDataSet* empresas = tbDatos();
    if (!GridHaveRecords(tvDatos) || !empresas->Active() || empresas->IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Confirma Retirar la Empresa ") + str(QString(), QStringLiteral("NombreEmpr")) +
                       QLatin1Char('?'),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RetirarEmprUsuario"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("UsuarioId"), ctx(QStringLiteral("UsuarioId")));
        call->AddParam(QStringLiteral("EmpresaId"), num(QString(), QStringLiteral("EmpresaId")));
        call->ExecuteUpdate();
    }
    empresas->Delete();
    tvDatos->refresh();
    updateActions();
}
