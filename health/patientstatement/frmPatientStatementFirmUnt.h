#pragma once
// "Firma": the patient signs on the signature pad; the signature goes into the picture
// of the form that opened the dialog (the line "Image" of its parameters).
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>

#include <memory>

class QPushButton;
class SignaturePad;
class SignaturePicture;

class TfrmPatientStatementFirm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementFirm(QObject* AOwner = nullptr);
    ~TfrmPatientStatementFirm() override;

    void doCreateForm(StringList& AParams) override;
    // Every time the dialog comes to the front the pad starts empty.
    void FormActivate();
    void btAceptarClick();

    std::unique_ptr<SignaturePad> SigPlus1;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    QPointer<SignaturePicture> FImagen;
};
