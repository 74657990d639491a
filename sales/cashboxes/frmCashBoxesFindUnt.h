#pragma once
// The search dialog of the cash box list ("Buscar Cuadres de Caja"): the period, the
// state and the cashier of the boxes wanted. The list keeps it between searches.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class TdmCashBoxes;
class TFindCont;

class TfrmCashBoxesFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCashBoxesFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Results "FECHAINI=", "FECHAFIN=", "CAJEROID=" and "ESTADO=", then closes with OK.
    void btBuscarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    LookupComboBox* edCajeroId = nullptr;
    Label* lbCajeroId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    TdmCashBoxes* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;

private:
    CodeCheck FCheck;
};
