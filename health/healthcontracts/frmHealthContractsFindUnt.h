#pragma once
// The search dialog of the contract list ("Buscar Contratos"): period, insurer and
// contract number. The list keeps it between searches; its result lines are the
// list's search criteria.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmHealthContracts;
class TextEdit;
class TFindHosp;

class TfrmHealthContractsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmHealthContractsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni;
    DateEdit* edFechaFin;
    LookupComboBox* dbEntidadId;
    QLabel* lbNombreFdo;
    TextEdit* dbContrato;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmHealthContracts* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
