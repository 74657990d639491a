#pragma once
// "Atención de Cirugía": whether a scheduled surgery took place, the cause when it did
// not, and whether it was rescheduled. Opened by the surgery agenda with "AgendaQxId";
// on acceptance the outcome goes to the server and the updated row comes back as
// "Agenda" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class QPushButton;
class TCheckGroup;
class TdmMedicalAgenda;

class TfrmMedicalAgendaAtQx : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaAtQx(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // The cause and the rescheduling are asked only for a surgery not done.
    void rgRealizadaClick();
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    Label* lbRealizada = nullptr;
    TCheckGroup* rgRealizada = nullptr;     // "¿Se Realizo la Cirugía? :"
    Label* lbCausa = nullptr;
    ImageComboBox* cbCausa = nullptr;       // "¿Por qué Causa? :"
    Label* lbReprogramada = nullptr;
    TCheckGroup* rgReprogramada = nullptr;  // "¿Se Reprogramo? :"
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int AgendaQxId() const { return FAgendaQxId; }

private:
    int FAgendaQxId = 0;
};
