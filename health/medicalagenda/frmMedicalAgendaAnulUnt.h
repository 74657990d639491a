#pragma once
// "Liberar Cita": releases a booked appointment with a written justification and one of
// the server's release causes. Opened by the booking board with "CitaId" and
// "Operacion"; on acceptance it returns the server's row as "Cita" with "Operacion=1".
// An appointment the server no longer has cannot be released: the dialog does not open.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Memo;
class PageControl;
class QPushButton;
class TabSheet;
class TdmMedicalAgenda;

class TfrmMedicalAgendaAnul : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaAnul(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaAnul() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsJustificacion = nullptr;
    Memo* edCausaAnul = nullptr;
    ImageComboBox* edCausaest = nullptr;   // "Causal:"
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    int FCitaId = 0;
    TRecOperation FOperacion = rcNone;
};
