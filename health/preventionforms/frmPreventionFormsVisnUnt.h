#pragma once
// "Agudeza Visual": a visual-acuity screening of the prevention programme: the patient's
// personal data, the last line of the chart read with each eye, the signs of poor
// sight, whether an alteration was found, the next control, the conduct and the
// diagnoses. Everything travels in the record's name/value rows.
#include "health/formengine/CareEventForm.h"

class TFindCont;

class TfrmPreventionFormsVisn : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsVisn(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsVisn() override;

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;

    TFindCont* FFindCont = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforePrint() override;
};
