#pragma once
// "Orden de Salida": the discharge order that ends a care episode (exit diagnoses,
// purpose and cause, exit date, destination and condition, whether nursing still has to
// confirm the exit), and, read-only from the episode hub, the steps that move the
// admission towards invoicing or back: confirm the exit, modify the order, cancel it,
// reopen a closed admission. A member of the care-event template.
#include "health/formengine/CareEventForm.h"
#include "health/patientadmission/ExitSections.h"

class CheckBox;
class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QGroupBox;
class QStackedWidget;
class TCheckGroup;
class TextEdit;
class TimeEdit;

class TfrmPatientAdmissionSald : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionSald(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionSald() override;

    void setIniParams() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    void CondicionSalidaPropertiesChange();
    void acConfirmarExecute();
    void acAbrirExecute();
    void acCancelarExecute();
    bool acConfirmarEnabled() const;
    bool acAbrirEnabled() const;
    bool acCancelarEnabled() const;

    bool FCancelarSal = false;   // "SLD": cancel one's own order within a day
    bool FCancelarOtr = false;   // "CSL": cancel any order

    Action* acConfirmar = nullptr;
    Action* acCancelar = nullptr;
    Action* acAbrir = nullptr;

    TabSheet* tsSalida = nullptr;
    LookupComboBox* DiagnosticoSal = nullptr;
    Label* NomDiagnosticoSal = nullptr;
    LookupComboBox* DiagnosticoSal1 = nullptr;
    LookupComboBox* DiagnosticoSal2 = nullptr;
    LookupComboBox* DiagnosticoSal3 = nullptr;
    Label* NomDiagnosticoSal1 = nullptr;
    Label* NomDiagnosticoSal2 = nullptr;
    Label* NomDiagnosticoSal3 = nullptr;
    ImageComboBox* TipoDiagnosticoSal = nullptr;
    ImageComboBox* FinalidadConsulta = nullptr;
    ImageComboBox* CausaExtConsulta = nullptr;
    DateEdit* FechaSalida = nullptr;
    TimeEdit* FechaSalidaHora = nullptr;
    QGroupBox* gbCondicion = nullptr;
    ImageComboBox* DestinoSalida = nullptr;
    ImageComboBox* CondicionSalida = nullptr;
    QStackedWidget* nbCondicion = nullptr;
    CheckBox* SalidaDiscapacitado = nullptr;
    CheckBox* SalidaFugado = nullptr;
    LookupComboBox* CausaMuerte = nullptr;
    Label* NomCausaMuerte = nullptr;
    TextEdit* CertificadoDef = nullptr;
    DateEdit* FechaDefuncion = nullptr;
    TimeEdit* FechaDefuncionHora = nullptr;
    QWidget* pnParcial = nullptr;
    TCheckGroup* SalidaParcial = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void memberDefaults() override;
    void memberRights() override;
    QVariant memberValue(const QString& AName) const override;

private:
    ExitSections::Condition FCondicion;
    void buildPage();
    // Refuses while the admission holds medicines still to be given.
    void VerificarInventario();
    // Reloads the admission row from a call's reply (confirm, reopen).
    void reloadIngreso(const QString& AMethod);
    QDateTime eventTime() const;
};
