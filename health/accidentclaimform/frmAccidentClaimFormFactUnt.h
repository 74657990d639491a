#pragma once
// The invoice picker of a claim ("Factura FURIPS"): the invoices that can be attached,
// each ticked or not, with the victim's transport expenses typed per invoice (the
// medical expenses being the rest of its total). Accept attaches the ticked ones and
// hands the new invoice items back as "Facturas".
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class QPushButton;
class TDataSource;
class TdmAccidentClaimForm;

class TfrmAccidentClaimFormFact : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFact(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormFact() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    GridView* tvDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    qint64 FFuripsId = 0;
    int FOperacion = 0;
};
