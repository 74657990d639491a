#pragma once
// "Crear Cita": one more slot in the agenda, site, professional, service and day of an
// existing slot, at an hour the desk chooses (ten minutes long, whatever the agenda's
// slot length). Opened by the booking board with the slot's "CitaId"; the server
// creates the slot and its row comes back as "Cita" with "Operacion=0".
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class PageControl;
class QPushButton;
class TabSheet;
class TdmMedicalAgenda;
class TimeEdit;

class TfrmMedicalAgendaCrea : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaCrea(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaCrea() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsCrear = nullptr;
    DateEdit* dbFechaCta = nullptr;   // "Fecha/Hora :" the initial slot's day, fixed
    TimeEdit* dbHora = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    int FCitaId = 0;
};
