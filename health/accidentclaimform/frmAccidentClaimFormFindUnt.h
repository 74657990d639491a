#pragma once
// The search dialog of the claims register ("Buscar FURIPS"): the event period, the
// patient, the insurer and the policy number. The register keeps it between searches;
// its result lines are the register's criteria.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmAccidentClaimForm;
class TextEdit;
class TFindHosp;

class TfrmAccidentClaimFormFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edBenefici = nullptr;
    QLabel* lbNombreBen = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    TextEdit* PolizaNro = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindHosp* FFindEntidad = nullptr;
};
