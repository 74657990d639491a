#pragma once
// The search dialog of the transport claims register ("Buscar  Furtran"): the transfer
// period, the driver, the person transported, the plate and a number of records. The
// register keeps it between searches; its result lines are the register's criteria.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmAccidentClaimForm;
class TextEdit;
class TFindCont;
class TFindHosp;

class TfrmAccidentClaimFormFurF : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFurF(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edConductorId = nullptr;
    QLabel* lbConductorId = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    TextEdit* edPlacaVeh = nullptr;
    SpinEdit* edRegistros = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
