#pragma once
// "Seleccionar Cita": the patient's current appointments, as the admission record
// passes them in ("Citas"); the one picked goes back as "CitaId". An appointment whose
// insurer authorization is still pending cannot be picked.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class QPushButton;
class TDataSource;

class TfrmPatientAdmissionCita : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionCita(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionCita() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TDataSource* dsCitas = nullptr;
    GridView* tvVigente = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
