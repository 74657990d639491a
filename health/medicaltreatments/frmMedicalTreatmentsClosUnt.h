#pragma once
// The finishing of a treatment ("Finalizar Tratamiento"): the reason it ends with and an
// observation; the server finishes it and the finished row goes back to the list's row.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Memo;
class QPushButton;
class TdmMedicalTreatments;

class TfrmMedicalTreatmentsClos : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalTreatmentsClos(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalTreatments* dmLocal = nullptr;
    qint64 FTratamId = 0;

    ImageComboBox* cbCausaEst = nullptr;
    Memo* edObservacion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
