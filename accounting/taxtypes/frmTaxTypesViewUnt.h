#pragma once
// "Tarifas Impuestos": the tax types on the left and, on the right, the dated rates of
// the focused type, reloaded whenever the focus moves to another type. Each list opens
// its own editor; both answer to "MOD" of the module.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class PageControl;
class TabSheet;

class TfrmTaxTypesView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmTaxTypesView(QObject* AOwner = nullptr);
    ~TfrmTaxTypesView() override;

    // Loads the tax types, then the rates of the first one (also after an error).
    void doUpdateForm(StringList& AParams) override;
    // The rates of the focused tax type.
    void CargarTarifas();
    // New (0), edit (1), delete (2) of a rate: the rate editor, modally.
    void abrirTarifa(int AOperacion);

    PageControl* pcTarifas = nullptr;
    TabSheet* tsTarifas = nullptr;     // " Tarifas por Tipo de Impuesto "
    ToolBar* tbTarifas = nullptr;
    GridView* tvTarifa = nullptr;
    TDataSource* dsTarifa = nullptr;
    Action* acNuevoTarf = nullptr;
    Action* acEditarTarf = nullptr;
    Action* acEliminarTarf = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterEdit(TRecOperation AOp, StringList& AResults) override;

private:
    TClientDataSet* tbTarifa() const;
    bool FCargando = false;
    QString FImpuesto;   // the tax type whose rates are shown
};
