#pragma once
// The referral and diagnosis of one invoice item of an accident claim ("Remisión /
// Diagnóstico FURIPS"): how the victim reached the provider (a referral or a service
// order, who referred and who accepted, the ambulance's plate) and the admission and
// discharge of the care with their diagnoses. Most values travel as the item's
// name/value rows; the entities and the responsible professional are fields of the item.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class Label;
class LinkLabel;
class LookupComboBox;
class PageControl;
class QGroupBox;
class QPushButton;
class RadioGroup;
class TabSheet;
class TDataSource;
class TdmAccidentClaimForm;
class TextEdit;
class TFindHosp;
class TimeEdit;

class TfrmAccidentClaimFormData : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormData(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormData() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void lbLimpiarClick();

    PageControl* pcDatos = nullptr;
    TabSheet* tsRemision = nullptr;
    TabSheet* tsIngreso = nullptr;
    TabSheet* tsBeneficiario = nullptr;
    QGroupBox* gbRemision = nullptr;
    QGroupBox* gbAceptacion = nullptr;
    RadioGroup* dbTipoRems = nullptr;
    LookupComboBox* dbCodigoSede = nullptr;
    LookupComboBox* dbCodigoFdo = nullptr;
    LookupComboBox* dbMedicoDoc = nullptr;
    Label* lbEntidadRemite = nullptr;
    Label* lbEntidadRecibe = nullptr;
    Label* lbNombreMed = nullptr;
    DateEdit* FechaRemision = nullptr;
    TimeEdit* FechaRemisionHora = nullptr;
    LookupComboBox* MedicoRemite = nullptr;
    Label* NombreMedRem = nullptr;
    Label* CargoRemite = nullptr;
    Label* lbEspecialidad = nullptr;
    DateEdit* FechaAceptacion = nullptr;
    TimeEdit* FechaAceptacionHora = nullptr;
    TextEdit* ProfesionalRecibe = nullptr;
    TextEdit* CargoRecibe = nullptr;
    TextEdit* placaambulancia = nullptr;
    DateEdit* FechaIngreso = nullptr;
    TimeEdit* FechaIngresoHora = nullptr;
    LookupComboBox* DiagnosticoPpal = nullptr;
    DateEdit* FechaSalida = nullptr;
    TimeEdit* FechaSalidaHora = nullptr;
    LookupComboBox* DiagnosticoSal = nullptr;
    LinkLabel* lbLimpiar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildRemision();
    void buildIngreso();
    void buildBeneficiario();
    void bindChecks();
    void ModificarRegistro();
    // The referral type's rule: a referral opens both groups (and proposes the session's
    // site); anything else closes them, and a change away from a referral clears them.
    void TipoRemsChange(bool AChanged);
    void LimpiarRemision();
    void gruposSoloLectura(bool AReadOnly);
    bool esRemision() const;

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    TFindHosp* FFindHosp = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
    QString FTipoRems;
};
