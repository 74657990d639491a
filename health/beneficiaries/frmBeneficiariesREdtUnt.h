#pragma once
// The confirmation of a changed identity ("Confirmar datos Beneficiario"): every identity
// field that differs from the value it had when the record was loaded must be typed again
// and match. Opened by the editor when the company asks for it; it changes nothing.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>

class ImageComboBox;
class QPushButton;
class TClientDataSet;
class TextEdit;

class TfrmBeneficiariesREdt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesREdt(QObject* AOwner = nullptr);

    // Lines: "TipoDoc" (document types), "Tercero" (the record) and "Original" (one row
    // with the identity as loaded; without it nothing counts as changed).
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TextEdit* dbNumeroNit = nullptr;
    ImageComboBox* dbTipoDoc = nullptr;
    ImageComboBox* dbGenero = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QWidget* controlOf(const QString& AField) const;

    QPointer<TClientDataSet> FTipoDoc;
    QPointer<TClientDataSet> FTercero;
    QPointer<TClientDataSet> FOriginal;
};
