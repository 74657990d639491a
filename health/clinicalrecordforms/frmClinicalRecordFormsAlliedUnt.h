#pragma once
// The allied-health consultations of an admission: psychology, neuropsychology, speech
// therapy, audiology and occupational therapy. Each is a consultation member of the
// care-event template over the shared consultation pages, told apart by one row of the
// members' table (its pages, whether it asks the server's field rules, how a new record's
// finality and cause are preset, the order of its required checks, the view's edit
// button and co-responsibility, the orders' print).
#include "health/clinicalrecordforms/ClinicalConsultation.h"

struct AlliedMember;

class AlliedConsultationForm : public ClinicalConsultationForm {
    Q_OBJECT
public:
    AlliedConsultationForm(const AlliedMember& AMember, QObject* AOwner);
    ~AlliedConsultationForm() override;

    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The violence group shows for the external causes of an accident, poisoning or
    // violence (members with the group).
    void CausaExtConsultaPropertiesChange();
    // An empty external cause and finality take the item at a fixed position of their
    // lists (members that preset by position); a position past the list selects nothing.
    void VerificacionFinalidadyCausa();

protected:
    void afterOpeningCall() override;
    void memberDefaults() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    const AlliedMember& FMember;
};

class TfrmClinicalRecordFormsPsic : public AlliedConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsPsic(QObject* AOwner = nullptr);
};

class TfrmClinicalRecordFormsNPsc : public AlliedConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsNPsc(QObject* AOwner = nullptr);
};

class TfrmClinicalRecordFormsLeng : public AlliedConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsLeng(QObject* AOwner = nullptr);
};

class TfrmClinicalRecordFormsFAud : public AlliedConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsFAud(QObject* AOwner = nullptr);
};

class TfrmClinicalRecordFormsOcup : public AlliedConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsOcup(QObject* AOwner = nullptr);
};
