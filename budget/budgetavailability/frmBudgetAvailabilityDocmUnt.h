#pragma once
// One certificate or adjustment ("Disponibilidad Presupuestal"), opened in the list's
// tab: its header, its lines by branch and budget item with what registrations took and
// what is left, and the registrations taken from it (each opens its own document). Lines
// are added, changed and deleted through the line editors, or pasted from the
// clipboard; the document is closed (it then closes), reopened and printed here. What
// changed goes back to the list as "Documento" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class Label;
class PageControl;
class QMenu;
class QWidget;
class StateToggleAction;
class TDataSource;
class TdmBudgetAvailability;
class ToolBar;

class TfrmBudgetAvailabilityDocm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityDocm(QObject* AOwner = nullptr);
    ~TfrmBudgetAvailabilityDocm() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the document (lines, header, registrations).
    void doUpdateForm(StringList& AParams) override;

    TdmBudgetAvailability* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbDocumento = nullptr;
    ToolBar* tbRegistros = nullptr;
    QMenu* mnHerramientas = nullptr;
    PageControl* pcDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvRegistro = nullptr;
    TDataSource* dsDocumento = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsRegistro = nullptr;
    Label* lbValorReg = nullptr;
    Label* dbValorReg = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acExcel = nullptr;
    Action* acPegar = nullptr;

private:
    void buildComponents();
    void buildRules();
    void VerificarPermisos();
    void MostrarAjuste();
    void openLineEditor(int AOperacion);
    void LineaFinish(StringList& AResults);
    void stateCall(const QString& AMethod, bool ACloses);
    void acPegarExecute();
    void abrirRegistro();
    void setDocumentResults();
    QString header(const QString& AField) const;
    bool hayLineas() const;

    int FVigencia = 0;
    int FDisponId = 0;
};
