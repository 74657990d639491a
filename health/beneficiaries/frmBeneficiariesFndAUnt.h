#pragma once
// The search dialog of the clinical-record archive ("Buscar Archivos"): the load dates,
// the patient and how many rows to bring. The list keeps it between searches; its
// result lines are the list's search parameters.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmBeneficiaries;
class TFindHosp;

class TfrmBeneficiariesFndA : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesFndA(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni;
    DateEdit* edFechaFin;
    LookupComboBox* dbHistoriaId;
    QLabel* lbNombreBen;
    SpinEdit* edRegistros;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void dbHistoriaIdValidate(QVariant& AValue, QString& AError, bool& AFailed);

    TdmBeneficiaries* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
