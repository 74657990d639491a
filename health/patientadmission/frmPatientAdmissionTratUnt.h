#pragma once
// "Seleccionar Tratamiento": the patient's active treatments ("HistoriaId"); Enter hands
// back the focused one as "TratamId", Esc closes without a result.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class TDataSource;
class TdmPatientAdmission;

class TfrmPatientAdmissionTrat : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionTrat(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionTrat() override;

    void doCreateForm(StringList& AParams) override;
    void tvTratamientoKeyPress(int AKey);

    TdmPatientAdmission* dmLocal = nullptr;
    TDataSource* dsTratamiento = nullptr;
    GridView* tvTratamiento = nullptr;
};
