#include "admin/useradmin/dmUserAdminUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// The module's forms open under its library, call the console and ask their rights on
// "USERADMIN.BPL" (profiles on "USERADMINPRF").
const CatalogDefaults kUserAdminDefaults{
    .library = "USERADMIN.BPL",
    .serverClass = "TConsole",
    .module = "USERADMIN",
};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbUsuarios", "tbUsuario", "tbTrabajo", "tbPerfiles", "tbPerfil", "tbDetalle", "tbEmpresa",
                             "tbModulos", "tbPermisos"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbUsuarioFld"), {{QStringLiteral("CodigoUsrEdt"), ftString, 50}}, {}, {}});
    return out;
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kUserAdminDefaults);

TdmUserAdmin::TdmUserAdmin(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmUserAdmin"));
    tbUsuarios = dataset(QStringLiteral("tbUsuarios"));
    tbUsuario = dataset(QStringLiteral("tbUsuario"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbPerfiles = dataset(QStringLiteral("tbPerfiles"));
    tbPerfil = dataset(QStringLiteral("tbPerfil"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbUsuarioFld = dataset(QStringLiteral("tbUsuarioFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbModulos = dataset(QStringLiteral("tbModulos"));
    tbPermisos = dataset(QStringLiteral("tbPermisos"));
}

ModuleData* makeUserAdminData(QObject* owner)
{
    return new TdmUserAdmin(owner);
}
