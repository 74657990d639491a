#pragma once
// The signature pad ("Firma"): the patient signs with the mouse or a pen tablet. Accepted,
// it hands back the line "Firma" whose object carries the pad's picture, as drawn, in its
// property "Picture" (a QImage); the opener crops it to the ink.
#include "framework/formfoundation/frmBaseUnt.h"

class QPushButton;
class SignatureCanvas;

class TfrmBeneficiariesFirm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesFirm(QObject* AOwner = nullptr);

    void btAceptarClick();

    SignatureCanvas* imFirma = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btLimpiar = nullptr;

private:
    QObject* FFirma = nullptr;   // the result object, valid while the opener's finish callback runs
};
