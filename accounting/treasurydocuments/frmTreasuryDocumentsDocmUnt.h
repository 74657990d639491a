#pragma once
// The treasury document window: one receivable or payable document, cash receipt or
// payment voucher, laid out by its scope: the header, totals and state, its concept and
// document lines and, for receipts and payments, their payment lines. From it lines and
// payment lines are added, changed and deleted (open items applied to a receipt or
// payment), the header edited, documents pasted or imported, the document closed and
// reopened, printed, its attachment opened and the accounting voucher of a settled
// document followed.
#include "accounting/vouchercommon/WindowSteps.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridView;
class Label;
class LinkLabel;
class PageControl;
class QLabel;
class QAction;
class QWidget;
class TabSheet;
class TDataSource;
class TdmTreasuryDocuments;
class ToolBar;

namespace DocumentList {
class RowAnchor;
}

class TfrmTreasuryDocumentsDocm : public TfrmBase, private VoucherSteps::WindowSteps {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsDocm(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsDocm() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the document the window was made for, whatever the parameters.
    void doUpdateForm(StringList& AParams) override;

    // The scope's caption and layout, the attachment mark, the state and the third party.
    void MostrarDatosForma();
    // Opens the accounting voucher of that key in this tab; nothing for an empty type.
    void MostrarDocumentoContable(const QString& ATipoDocId, qint64 ADocumento);

    // Finish callbacks of the forms this window opens.
    void RegistroEditFinish(QObject* ASender, StringList& AResults);
    void RegistrosEditFinish(QObject* ASender, StringList& AResults);
    void PagoEditFinish(QObject* ASender, StringList& AResults);
    void DocumentoEditFinish(QObject* ASender, StringList& AResults);
    void DocumentoCargueFinish(QObject* ASender, StringList& AResults);

    QString TipoDocId() const { return FTipoDocId; }
    qint64 Documento() const { return FDocumento; }
    QString Alcance() const { return FAlcance; }

    // ---- components
    TdmTreasuryDocuments* dmLocal = nullptr;
    ActionList* acManager = nullptr;   // the actions by name (acEditarDoc, acContabilizar, acNuevo...)
    ToolBar* tbDocumento = nullptr;
    ToolBar* tbRegistros = nullptr;
    ToolBar* tbPagos = nullptr;
    TDataSource* dsDocumento = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsPagos = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsDetalle = nullptr;
    TabSheet* tsPagos = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvPagos = nullptr;
    QLabel* lbTituloTercero = nullptr;   // "Tercero :", "Recibido de :", "Pagado a :"
    QLabel* lbTercero = nullptr;
    QLabel* lbSoporte = nullptr;
    Label* dbSoporte = nullptr;
    QLabel* lbVence = nullptr;
    Label* dbVencimiento = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbCargos = nullptr;          // "Cargos :" or "Aplicado :"
    QLabel* lbSaldo = nullptr;           // "Saldo :" or "Pagos :"
    Label* dbSaldoDocMon = nullptr;      // the balance, or the payments' total on receipts and payments
    LinkLabel* imAnexo = nullptr;

private:
    void buildComponents();
    void buildHeader(QWidget* panel);
    void buildGrids();
    void setIniParams();
    void VerificarPermisos();
    void loadDocument();

    // Action steps.
    void openLineForm(const QString& AClass, int AOperacion, bool AOpenItems);
    void acNuevoExecute();
    void acEditarExecute(int AOperacion);
    void acOtrosConcExecute();
    void openPaymentForm(int AOperacion);
    void acEditarDocExecute() override;
    void acAsentarExecute() override;
    void acDesAsentarExecute() override;
    void asentar(const QString& AMethod);
    void acPegarDocExecute();
    void acImportarDocExecute();
    void acImprimirExecute() override;
    void imAnexoClick() override;
    void tvDetalleCellDblClick(GridColumn* AColumn);
    // The header copied from the dataset's current row, the results set, the header redisplayed.
    void ActualizarDocumento(TClientDataSet* ADataSet);

    // Values of the header, the current line and payment line.
    QString header(const QString& AField) const;
    QString line(const QString& AField) const;
    QString pago(const QString& AField) const;
    bool receiptOrPayment() const;   // "RC" or "CE"
    bool receivableOrPayable() const;   // "CC" or "CP"
    bool isOpen() const override;
    bool isClosed() const override;
    bool originZero() const;
    bool mayChangeState() const override { return originZero(); }
    StringList keyParams(int AOperacion) const;

    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance;
    QString FLibreria;   // the module's own forms are found by class name alone
    std::unique_ptr<DocumentList::RowAnchor> FRegistroAnchor;   // the line a line form was opened for
    QList<QAction*> FMenus;   // the bars' menu buttons
    std::unique_ptr<DocumentList::RowAnchor> FPagoAnchor;       // the payment line a payment form was opened for
};
