#pragma once
// The search dialog of the referral desk ("Buscar Remisiones"): the period, the insurer,
// the patient and the state; its results are the criteria lines the list loads. The list
// keeps it, so it shows the last criteria again.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class TFindHosp;
class TdmPatientReferrals;

class TfrmPatientReferralsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPatientReferrals* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbNombreFdo = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
