#pragma once
// The reconciliation list's search ("Buscar Conciliaciones"): dates, account, state, a
// row limit, a range of periods and a range of reconciliation numbers. Kept by the list
// for as long as it lives, so it remembers what was typed.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class QPushButton;
class SpinEdit;
class TdmSubsidiaryLedgers;

class TfrmSubsidiaryLedgersFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSubsidiaryLedgersFind(QObject* AOwner = nullptr);
    ~TfrmSubsidiaryLedgersFind() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFecIni = nullptr;
    DateEdit* edFecFin = nullptr;
    ImageComboBox* dbCuentaId = nullptr;
    ImageComboBox* cbEstado = nullptr;
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbPeriodoIniId = nullptr;
    ImageComboBox* cbPeriodoFinId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TdmSubsidiaryLedgers* dmLocal = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
