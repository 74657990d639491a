#pragma once
// The victim's data of a claim ("Datos del Accidentado"): identification, names,
// address, city, zone, birth date and sex, edited on the claim editor's own record.
// A claim without a victim number takes the victim's stored data when it opens; the
// document type is held against the age before the data is handed back.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmAccidentClaimForm;
class TextEdit;
class TFindCont;

class TfrmAccidentClaimFormBenf : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormBenf(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormBenf() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TabSheet* tsBeneficiario = nullptr;
    TextEdit* dbNumeroNit = nullptr;
    ImageComboBox* dbTipoDoc = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    TextEdit* dbDireccion = nullptr;
    TextEdit* dbTelefono = nullptr;
    ImageComboBox* dbZona = nullptr;
    LookupComboBox* dbCiudadId = nullptr;
    Label* lbCiudadId = nullptr;
    DateEdit* dbFechaNac = nullptr;
    ImageComboBox* dbGenero = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void VerificarPermisos();
    // Asks whether to go on when the document type does not fit the victim's age; any
    // answer but Yes stops Accept.
    void ValidarTipoDocumento();

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsTercero = nullptr;
    TFindCont* FFindCont = nullptr;
    qint64 FHistoriaId = 0;
    bool FAutorizaNit = false;
};
