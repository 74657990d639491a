#pragma once
// The budget item editors (expense "Rubro de Egreso", income "Rubro de Ingreso"): the
// general fields above the inner pages " CGR ", "CUIPO" and, for expense items, " CPC ".
// A new item starts from the item focused in the list: its code when it is a totalling
// item, its parent's code when it is a detail item.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class GridView;
class QAction;
class TDataSource;

class BudgetItemEditor : public CatalogEditorForm {
    Q_OBJECT
public:
    BudgetItemEditor(const CatalogEditorSpec& ASpec, bool AEgreso, QObject* AOwner = nullptr);

    // The CPC codes (expense items): "Agregar" opens the CPC editor for a new code,
    // "Eliminar" removes the focused code at once.
    void acAgregarCPCExecute();
    void acEliminarCPCExecute();
    QAction* acAgregarCPC = nullptr;
    QAction* acEliminarCPC = nullptr;
    GridView* gvCPC = nullptr;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void CrearRegistroNuevo() override;

private:
    void updateCpcActions();

    bool FEgreso;
    TDataSource* dsRubroCPC = nullptr;
};

class TfrmBudgetItemsEdit : public BudgetItemEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetItemsEdit(QObject* AOwner = nullptr);
};

class TfrmBudgetItemsIngE : public BudgetItemEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetItemsIngE(QObject* AOwner = nullptr);
};
