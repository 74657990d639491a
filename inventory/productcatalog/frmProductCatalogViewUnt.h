#pragma once
// "Productos / Servicios": the products a search found (the search fills a one-row
// filter the server's query takes whole), created, edited, copied, deleted, blocked and
// unblocked through their forms, imported or pasted in bulk, and the forms of the
// focused product (bar codes, components, variables, suppliers and customers, labels,
// stock and stock card). Opened with "RETURN=SI" it is the product pick list of every
// module, which the shell keeps as one instance for the session.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QKeyEvent;
class QMenu;

class TfrmProductCatalogView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProductCatalogView(QObject* AOwner = nullptr);

    // --- State ---
    QString FFindText;       // a character typed in the grid, for the next search's name box
    QString FModuloId;       // the line MODULO ("SALUD": the health variant)
    bool FReturn = false;    // opened as a pick list
    QString FCodigoProg;     // the program of the rights, also the library the editor is made from
    bool FAutCostoProm = false;   // the user may see the average cost ("CST")

    // --- Actions of their own ---
    Action* acBuscar = nullptr;
    Action* acCopiar = nullptr;
    Action* acBloquear = nullptr;
    Action* acPegar = nullptr;
    Action* acImportar = nullptr;
    Action* acKardex = nullptr;
    Action* acProveedor = nullptr;
    Action* acClientes = nullptr;
    QMenu* pmDatos = nullptr;   // the grid's pop-up menu

    // The actions' work (public so tests and scripts run them).
    void acBuscarExecute();
    // A digit or an ASCII letter typed in the grid opens the search with it in the name
    // box; other characters do nothing (the list filters on the server only).
    void tvDatosKeyPress(QKeyEvent* AKey);
    void acBloquearExecute();
    void acPegarExecute();
    void acImportarExecute();
    // The stored rows of an import or a paste, merged by ProductoId: shown ones replaced,
    // new ones appended.
    void ProductoCargueFinish(QObject* ASender, StringList& AResults);
    void acKardexExecute();
    void acTercerosExecute(const QString& ATipo);
    // The focused product's state ("AC" active, "SU" blocked).
    QString estado() const;

protected:
    void createActions() override;
    // MODULO, the program of the rights (MOD gates, CST), the health columns.
    void afterCreate(StringList& AParams) override;
    // Prices with or without VAT, the average cost, the company's classifications.
    void afterLoad() override;

private:
    // The list was opened in a tab (not as a modal pick list).
    bool docked() const;
    // Opens a form of the focused product: docked in this tab when the list is, else modally.
    void openForProduct(const QString& AClass, const QStringList& ALines);
    void placePickColumns();

    SearchDialogBinding FormFind;
    PermissionRule FRule;
};
