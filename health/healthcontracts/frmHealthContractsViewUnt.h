#pragma once
// The contract list ("Contratos de Salud"): the rows of one server call, searched by
// period, insurer and number through the search dialog; new, edit and delete through
// the contract editor; the goals, the tariff manual and the monthly billed values of
// the focused contract; the signed document attached and opened again; contracts
// loaded in bulk from the clipboard or through the import form.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class GridColumn;

class TfrmHealthContractsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmHealthContractsView(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acPegar = nullptr;
    Action* acImportar = nullptr;
    Action* acAdjuntar = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acPegarExecute();
    void acImportarExecute();
    void acAdjuntarExecute();
    // A double click on a cell: the attachment column opens the attached file (a row
    // without one does nothing), any other column opens the editor.
    void tvDatosCellDblClick(GridColumn* AColumn);
    // Adds the rows of the dataset to the list (the rows a load stored).
    void InsertarRegistros(TClientDataSet* ADataSet);
    // The import form's results: the line "Contratos" carries the rows it stored.
    void DocumentoCargueFinish(QObject* Sender, StringList& Results);
    // The attached file of the focused row saved in Temp and opened; "" when it has none.
    QString abrirAdjunto();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    void reload();

    SearchDialogBinding FFormFind;
};
