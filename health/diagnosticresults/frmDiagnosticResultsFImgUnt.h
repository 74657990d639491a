#pragma once
// The search dialog of the imaging studies ("Buscar Registro"): period, identification
// state and number of rows. The list keeps it between searches; its result lines are
// the list's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class QPushButton;

class TfrmDiagnosticResultsFImg : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsFImg(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    LargeIntSpinEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
