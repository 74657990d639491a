#pragma once
// The beneficiary's payables a definitive can pay ("Documentos sin Definitiva de Pago"),
// modal: the open accounting documents of a third party, those already on a definitive left
// out, earliest due first; ticking a row puts its value under "Valor a Pagar" and the
// footer sums what is to pay. Accept hands back the ticked rows as "Registros".
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class ModuleData;
class QPushButton;
class TDataSource;
class TClientDataSet;

class TfrmPaymentDefinitivesCart : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesCart(QObject* AOwner = nullptr);
    ~TfrmPaymentDefinitivesCart() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    TClientDataSet* documentos() const;

    ModuleData* dmLocal = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // Leaves out the rows on a definitive and works out each one's value by its nature.
    void PrepararRegistros();
    int FTipoCtaId = 0;
};
