#pragma once
// The header of one sales document (invoice, return, debit note or quotation): created,
// changed or voided in a modal dialog opened by the list, the invoice form and the point
// of sale. Each code typed is checked against the server as its box is left; the saved
// header row goes back to the opener as "Factura" with "Operacion".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class Memo;
class QLabel;
class QPushButton;
class TDataSource;

class TfrmSalesInvoicesEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmSalesInvoicesEdit(QObject* AOwner = nullptr);
    ~TfrmSalesInvoicesEdit() override;

    void doCreateForm(StringList& AParams) override;

    // The scope's caption: "Factura de Venta", "Devolución Venta", "Nota Débito", "Cotización".
    QString scopeCaption() const;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;

private:
    QString FAlcance;
    QString FOrigenId;
    QString FEstadoDoc;
    Memo* mmCausaAnul = nullptr;
    QWidget* pnAnular = nullptr;
    QPushButton* btCufe = nullptr;
    TDataSource* dsTiposDoc = nullptr;

    TClientDataSet& factura();
    QString companyCurrency();
    void bindValidations();
    void validateTipoDoc(TClientDataSet& AReply);
    QString validateCliente(const QString& AText);
    QString validateSoporte(const QString& AText);
    void openCufe();
    bool FSoporteEnCurso = false;   // the support is being checked (its CUFE dialog may be up)
    void applyScope();
    void costCentreRule();
    void currencyRule();
    void anular();
    void setShown(const QString& AField, bool AShown);
};
