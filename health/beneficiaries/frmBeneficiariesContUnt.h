#pragma once
// The contract assignment dialog ("Asignar Contrato"): one insurer contract, found by its
// number, handed back to the beneficiary editor as the row "Contrato" to add.
#include "framework/formfoundation/frmBaseUnt.h"

class LookupComboBox;
class QLabel;
class QPushButton;
class TdmBeneficiaries;
class TFindHosp;

class TfrmBeneficiariesCont : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesCont(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    LookupComboBox* dbContrato = nullptr;
    QLabel* lbContrato = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TdmBeneficiaries* dmLocal = nullptr;

private:
    // Looks the typed number up: "" when found (tbTrabajo holds it), else the message.
    QString buscarContrato(const QString& ANumero);

    TFindHosp* FFindHosp = nullptr;
    TRecOperation FOperacion = rcAdd;
};
