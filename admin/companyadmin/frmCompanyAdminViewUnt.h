#pragma once
// The company console ("Administración Empresas"): the installation's companies coloured
// by state, the contract columns when the server sends them, the company editors, the
// state and its notes, the contract print, the audit log and the audit trail.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QSet>
#include <QString>

class Action;
class ActionList;
class GridColumn;
class GridView;
class TClientDataSet;
class TDataSource;
class TdmCompanyAdmin;
class ToolBar;

class TfrmCompanyAdminView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCompanyAdminView(QObject* AOwner = nullptr);
    ~TfrmCompanyAdminView() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    void VerificarPermisos();
    // Finish of the editors, the state form and the notes: their "Empresa" into the list.
    void EmpresaEditFinish(QObject* Sender, StringList& AResults);

    // New, edit and delete: the editor of the contract mode, with the action's operation.
    void acEditarExecute(Action& Sender);
    void acEstadoExecute();
    void acDetalleExecute();
    void acFacturaEExecute();
    void acImprimirExecute();
    void acRegistroExecute();
    void acAtivarLogExecute();
    void tvDatosCellDblClick(GridColumn* AColumn);

    // The form of the electronic-invoice authorizations can be opened here: its class
    // is registered or its module file is in Modules/.
    static bool authorizationsAvailable();

    TdmCompanyAdmin* dmLocal = nullptr;
    int EmpresaActId = 1;
    bool FEditar = false;
    bool FContrato = false;

    ActionList* acManager;
    ToolBar* tbMenu;
    GridView* tvDatos;
    TDataSource* dsDatos;
    Action* acNuevo;
    Action* acEditar;
    Action* acEliminar;
    Action* acEstado;
    Action* acDetalle;
    Action* acFacturaE;
    Action* acImprimir;
    Action* acExcel;
    Action* acAdjuntar;
    Action* acBackup;
    Action* acRestore;
    Action* acAtivarLog;
    Action* acRegistro;
    Action* acInicializar;

private:
    void buildComponents();
    void buildRules();
    bool hasRow() const;
    int rowId() const;
    QString rowText(const QString& AField) const;
    // The action was not withheld by a refused right.
    bool kept(const Action& AAction) const;
    QSet<QString> FRefused;
};
