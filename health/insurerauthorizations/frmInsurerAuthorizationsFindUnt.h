#pragma once
// The search dialog of the authorization list ("Buscar Autorizaciones"): type, number,
// period, patient, insurer and state; its results are the criteria lines the list loads.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TFindHosp;
class TdmInsurerAuthorizations;

class TfrmInsurerAuthorizationsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmInsurerAuthorizations* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    int FTipoAutId = 1;

    ImageComboBox* cbTipoAutId = nullptr;
    LargeIntSpinEdit* edAutorizaId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbNombreFdo = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
