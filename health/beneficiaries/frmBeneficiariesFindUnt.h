#pragma once
// The search dialog of the patient list ("Buscar Usuarios"): identity number, name,
// insurer and how many rows to bring. The list keeps it between searches; its result
// lines are the list's search parameters.
#include "framework/formfoundation/frmBaseUnt.h"

class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmBeneficiaries;
class TextEdit;
class TFindHosp;

class TfrmBeneficiariesFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TextEdit* edNumeroNit;
    TextEdit* edNombre;
    LookupComboBox* dbEntidadId;
    QLabel* lbNombreFdo;
    SpinEdit* edRegistros;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmBeneficiaries* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
