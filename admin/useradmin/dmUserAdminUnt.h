#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies, but for tbUsuarioFld.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline constexpr const char* kUserAdminLibrary = "USERADMIN.BPL";

class TdmUserAdmin : public ModuleData {
    Q_OBJECT
public:
    explicit TdmUserAdmin(QObject* AOwner = nullptr);

    TClientDataSet* tbUsuarios;     // the user list
    TClientDataSet* tbUsuario;      // one user record; the reply of a state change
    TClientDataSet* tbTrabajo;      // server replies: the second user list, the permission rows to save
    TClientDataSet* tbPerfiles;     // the profile list
    TClientDataSet* tbPerfil;       // one profile record
    TClientDataSet* tbDetalle;      // the user types offered by the editor
    TClientDataSet* tbUsuarioFld;   // extra field of a profile's users (CodigoUsrEdt)
    TClientDataSet* tbEmpresa;      // the companies of a user
    TClientDataSet* tbModulos;      // modules and menu groups of the permission editor
    TClientDataSet* tbPermisos;     // permission rows of the permission editor
};

ModuleData* makeUserAdminData(QObject* owner);
