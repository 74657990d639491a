#pragma once
// Opening the workstation's cash box ("Abrir/Iniciar Caja"): a new box for the session's
// user, this workstation and the session's prefix, or the open one with its opening
// amount and description to amend.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class ComboBox;
class DateEdit;
class Label;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class TDataSource;
class TdmCashBoxes;
class TFindCont4;

class TfrmCashBoxesEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCashBoxesEdit(QObject* AOwner = nullptr);
    ~TfrmCashBoxesEdit() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the workstation's open box, or prepares a new one.
    void IniciarCaja();
    // Checks the required values, saves the box and closes with OK once it was saved.
    void btAceptarClick();

    DateEdit* dbfechaApr = nullptr;
    LookupComboBox* dbPrefijoId = nullptr;
    LookupComboBox* dbCajeroId = nullptr;
    Label* lbCajeroId = nullptr;
    ComboBox* dbPuestoPC = nullptr;
    CalcEdit* dbMontoIni = nullptr;
    Memo* dbDescripion = nullptr;
    LookupComboBox* dbSedeId = nullptr;
    Label* lbSedeId = nullptr;
    QLabel* lbSede = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsCaja = nullptr;

    TdmCashBoxes* dmLocal = nullptr;
    TFindCont4* FFindCont = nullptr;
    TRecOperation FOperacion = rcAdd;
};
