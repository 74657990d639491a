#pragma once
// One document of the budget family, opened in the list's tab: its header, its lines by
// branch and budget item, and the documents taken from it (each opens its own form).
// Lines are added, changed and deleted through the member's line editors, or pasted
// from the clipboard when the member loads lines; the document is closed (the form then
// closes), reopened and printed here. What changed goes back to the opener as
// "Documento" with "Operacion=1". Everything member-specific is the member's table:
//     TfrmBudgetAvailabilityDocm(QObject* o) : BudgetDocForm(budgetAvailabilitySpec(), makeData, o) {}
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>

#include <utility>

class Action;
class ActionList;
class GridView;
class Label;
class ModuleData;
class PageControl;
class QMenu;
class QWidget;
class StateToggleAction;
class TClientDataSet;
class TDataSource;
class ToolBar;
struct BudgetDocSpec;
struct BudgetHeaderCell;

class BudgetDocForm : public TfrmBase {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetDocForm(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner = nullptr);
    ~BudgetDocForm() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the document (lines, header, the documents taken from it).
    void doUpdateForm(StringList& AParams) override;

    const BudgetDocSpec& spec() const { return FSpec; }
    bool isAdjustment() const;

    ModuleData* dmLocal = nullptr;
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
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acExcel = nullptr;
    Action* acPegar = nullptr;   // only when the member pastes lines
    Action* acImportar = nullptr;   // only when the member imports lines through its form
    Label* dbEstado = nullptr;   // only when the member shows the state in the header

protected:
    // The member's own part once a document is read (an adjustment, or not).
    virtual void MostrarDocumento(bool) {}
    TClientDataSet* table(const char* AName) const;
    QString header(const QString& AField) const;
    int vigencia() const { return FVigencia; }
    int numero() const { return FNumero; }

private:
    void buildComponents();
    void buildRules();
    void VerificarPermisos();
    void MostrarAjuste();
    // The header's texts made of more than one field: the origin after the number, the state.
    void MostrarEncabezado();
    void openLineEditor(int AOperacion);
    void LineaFinish(StringList& AResults);
    void stateCall(const QString& AMethod, bool ACloses);
    void acPegarExecute();
    void acImportarExecute();
    // The lines the import form stored, appended to the lines.
    void RubrosCargueFinish(StringList& AResults);
    void appendLines(TClientDataSet* ARows);
    // The amount columns' words by the document's type.
    void MostrarTipo();
    void abrirSeguimiento();
    void setDocumentResults();
    bool hayLineas() const;

    const BudgetDocSpec& FSpec;
    DataFactory FMakeData;
    int FVigencia = 0;
    int FNumero = 0;
    QList<QWidget*> FDocumentOnly;   // the header's values hidden in an adjustment, with their captions
    QList<std::pair<const BudgetHeaderCell*, Label*>> FOrigins;   // values shown with the document's origin
};
