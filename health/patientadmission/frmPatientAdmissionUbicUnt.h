#pragma once
// "Trasladar Paciente": moves an admitted patient to another location (service) and bed
// and, with the right "SDE", to another site. The admission list opens it modally with
// "IngresoId="; on accept it sends the transfer and hands back the admission row as the
// server left it ("Ingreso", "Operacion" = modified). A refused transfer leaves the
// form open with the choices made.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class QPushButton;
class TdmPatientAdmission;

class TfrmPatientAdmissionUbic : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionUbic(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionUbic() override;

    void doCreateForm(StringList& AParams) override;

    void cbSedeIdPropertiesChange();
    void cbUbicacionIdPropertiesChange();
    void btAceptarClick();

    // A bed's text in the bed box: "CODE   HAB: ROOM", and the occupant's sex and whole
    // years when the bed row names a sex.
    static QString descripcionCama(const QString& ACodigoCama, const QString& ACodigoHab, const QString& ASexoMF,
                                   const QDateTime& AFechaNac, const QDateTime& ANow);

    int FIngresoId = 0;
    TdmPatientAdmission* dmLocal = nullptr;

    ImageComboBox* cbUbicacionId = nullptr;
    ImageComboBox* dbCamaId = nullptr;
    ImageComboBox* cbSedeId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void attachSedeChange();
};
