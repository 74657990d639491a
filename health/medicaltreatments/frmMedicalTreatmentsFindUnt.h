#pragma once
// The search dialog of the treatments desk ("Buscar Tratamientos"): the period, the
// patient, the state, the most rows wanted, the professional, the treatment type, the
// site, the insurer and the health regimes; its results are the criteria lines the list
// loads. The list keeps it, so it shows the last criteria again.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TFindHosp;
class TdmMedicalTreatments;

class TfrmMedicalTreatmentsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalTreatmentsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    TdmMedicalTreatments* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edBenefici = nullptr;
    QLabel* lbBeneficiId = nullptr;
    ImageComboBox* cbEstado = nullptr;
    SpinEdit* edRegistros = nullptr;
    LookupComboBox* edMedicoId = nullptr;
    QLabel* lbMedico = nullptr;
    ImageComboBox* cbTipoTrtId = nullptr;
    LookupComboBox* edSedeId = nullptr;
    QLabel* lbSede = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* LbEntidadId = nullptr;
    CheckComboBox* cbRegimen = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void bindChecks();
};
