#pragma once
// The profiles ("Perfiles de Usuario"): the profiles on the left with their editor and
// their permissions, the users of the focused profile on the right, added and removed
// there; the members follow every move to another profile.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QSplitter;
class TDataSource;

class TfrmUserAdminPerf : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmUserAdminPerf(QObject* AOwner = nullptr);
    ~TfrmUserAdminPerf() override;

    void doUpdateForm(StringList& AParams) override;
    // The users of the focused profile.
    void CargarUsuarios();
    // Adds a user to the profile through the member form; the row it returns is appended.
    void acAgregarUsrExecute();
    // Takes the focused user out of the profile, unasked.
    void acRetirarUsrExecute();

    QSplitter* spDivisor = nullptr;
    ToolBar* tbUsuarios = nullptr;     // "Usuarios"
    GridView* tvUsuarios = nullptr;    // the members
    TDataSource* dsUsuarios = nullptr;
    Action* acPermisos = nullptr;
    Action* acAgregarUsr = nullptr;
    Action* acRetirarUsr = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterEdit(TRecOperation AOp, StringList& AResults) override;

private:
    // New, edit and delete merge the editor's row with the members left alone; the
    // members of the row then current are loaded once.
    void runEditor(int AOperation);
    bool FFollowRows = false;   // moves of the profiles reload the members
    int FPerfilCargado = -1;    // the profile whose members are shown
};
