#pragma once
// Pending lines of other purchase documents (entry remissions, purchase orders or
// purchase invoices) brought into the open document: the user ticks source documents,
// their pending lines are gathered, lines can be unticked or adjusted, and the server
// creates the lines in the document in one call, reporting the rows it refused.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class PageControl;
class QLabel;
class QAction;
class QPushButton;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmPurchaseInvoices;
class ToolBar;

class TfrmPurchaseInvoicesRemE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesRemE(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesRemE() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPurchaseInvoices* dmLocal = nullptr;
    TClientDataSet* tbRemisiones = nullptr;
    TClientDataSet* tbRemFld = nullptr;
    TClientDataSet* tbProdSel = nullptr;
    TClientDataSet* tbProdSelFld = nullptr;
    TDataSource* dsRemisiones = nullptr;
    TDataSource* dsProdSel = nullptr;
    PageControl* pcRemisiones = nullptr;
    TabSheet* tsRemisiones = nullptr;
    TabSheet* tsSeleccionados = nullptr;
    GridView* tvRemisiones = nullptr;
    GridView* tvProductos = nullptr;
    ToolBar* barRemisiones = nullptr;   // "Remisiones"
    ToolBar* barProductos = nullptr;    // "productos"
    QAction* acExcelRem = nullptr;
    QAction* acExcelProd = nullptr;
    QToolButton* btExcelRem = nullptr;
    QToolButton* btExcelProd = nullptr;
    QLabel* lbNombreProd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildForm();
    void VerificarAlcance();
    void remisionTicked();
    void productoTicked();
    void mostrarNombre();

    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance;
};
