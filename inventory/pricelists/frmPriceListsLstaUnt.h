#pragma once
// The detail screen of one price list ("Lista de Precios <code>", "Manual Tarifario
// <code>" for the health destination): its header and its items, searched through the
// item search dialog; items created, edited and deleted through the item editor, and
// loaded in bulk from a file or the clipboard (merged by item number). The items of a
// list that depends on another are its parent's, shown with the list's discount and
// read-only.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QLabel;

class TfrmPriceListsLsta : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsLsta(QObject* AOwner = nullptr);

    // The header ("Lista") and the items of the list in one call, the list's discount
    // applied to the items of a dependent list as they arrive.
    void doUpdateForm(StringList& AParams) override;

    int FPrecioId = 0;
    QString FDestino;
    QString FCodigoProg;

    Action* acBuscar = nullptr;
    Action* acImportar = nullptr;
    Action* acPegar = nullptr;
    QLabel* lbLista = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbVigencia = nullptr;
    QLabel* lbMoneda = nullptr;

    // The actions' work (public so tests and scripts run them).
    void acBuscarExecute();
    // New (0), edit (1) or delete (2) of the focused item through the item editor.
    void acNuevoExecute(int AOperacion);
    void acImportarExecute();
    void acPegarExecute();
    // The item editor's row: appended, copied over its item, or removed.
    void RegistroEditFinish(QObject* ASender, StringList& AResults);
    // Items stored by an import or a paste ("Precios"): merged by ItemId, not reloaded.
    void TarifasCargueFinish(QObject* ASender, StringList& AResults);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    void mostrarEncabezado();
    QString header(const char* AField) const;
    int padreId() const;

    SearchDialogBinding FFormFind;
    PermissionRule FRule;
};
