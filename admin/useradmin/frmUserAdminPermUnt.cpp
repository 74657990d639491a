// The permission report of a user ("Permisos - " and the user's name): each option the
// user holds, the profile it comes through, who granted it and when, in the server's
// order; read only, with its export.
#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/widgets/ToolBar.h"

namespace {

const CatalogListSpec kPermisosUsuario{
    .formClass = "TfrmUserAdminPerm",
    .caption = "Permisos - ",
    .contextKeys = {"UsuarioId"},
    .contextStrings = {"NombreUsr"},
    .list = {.method = "getPermisosxUsuarios", .params = {ctx("UsuarioId")}, .target = "tbTrabajo"},
    .columns = {{.objectName = "tvDatosNombrePrf", .field = "NombrePrf", .caption = "Nombre del Perfil", .width = 350},
                {.objectName = "tvDatosNombreItm", .field = "NombreItm", .caption = "Permiso", .width = 400},
                {.objectName = "tvDatosNombreItem", .field = "NombreItem", .caption = "Opción", .width = 370},
                {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Asignado por", .width = 250},
                {.objectName = "tvDatosFechaIng", .field = "FechaIng", .caption = "Fecha", .format = "dd/mm/yyyy",
                 .width = 90, .align = Qt::AlignCenter}},
    .addMenu = true,
    .excelName = "Usuario_Permisos",
    .excelOnBar = true,
    .dataModule = makeUserAdminData,
};

class TfrmUserAdminPerm : public CatalogListForm {
public:
    explicit TfrmUserAdminPerm(QObject* AOwner = nullptr) : CatalogListForm(kPermisosUsuario, AOwner) {}

protected:
    void createActions() override { tbMenu->setWindowTitle(QStringLiteral("Usuarios")); }
    void afterCreate(StringList& AParams) override
    {
        (void)AParams;
        setCaption(QStringLiteral("Permisos - ") + ctxStr(QStringLiteral("NombreUsr")));
    }
};

QUORLA_REGISTER_FORM(TfrmUserAdminPerm);

} // namespace
