#pragma once
// Who may run a program: the users and the profiles authorised on it, each list with
// its actions to add, edit and remove an authorisation in the editor of its kind.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class PageControl;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmHome;

class TfrmPerm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPerm(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    // Opens the editor of the page for the action's operation (its Tag).
    void acEditarExecute(Action& Sender, bool AProfiles);

    TdmHome* dmLocal = nullptr;
    int FProgramaId = 0;
    QString FNombrePrg;

    PageControl* pcDatos;
    TabSheet* tsUsuarios;
    TabSheet* tsPerfiles;
    GridView* tvDatos;
    GridView* tvPerfil;
    TDataSource* dsPermisoUsr;
    TDataSource* dsPermisoPrf;
    ActionList* alPermisos;
    Action* acNuevo;
    Action* acEditar;
    Action* acEliminar;
    Action* acNuevoPrf;
    Action* acEditarPrf;
    Action* acEliminarPrf;
    Action* acCerrar;
};
