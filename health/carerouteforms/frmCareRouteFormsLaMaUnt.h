#pragma once
// "Lactancia Materna": one breastfeeding counselling attention, on the maternal frame
// (the "PyPrenatal" calls with the record's name/value rows alone, the form number 163,
// the print "CAREROUTEFORMSLMAT", the ecomap docked before the diagnosis).
//
// Its eight pages: the basic data with the companion, the feeding history (breastfeeding,
// formula, complementary feeding), the vital signs with the assessment of the breasts,
// the nutritional surveillance of the patient's measures against the growth curves of
// her sex and age (weight for height, the index by age, height, head and weight for
// age), six health-information texts and the plan written from templates, the ecomap and
// the diagnosis. A new record starts with the counselling dated on the server's time.
#include "health/carerouteforms/common/MaternalRecord.h"

class TfrmCareRouteFormsLaMa : public MaternalRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsLaMa(QObject* AOwner);

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;

    // The index and the classes of the weight and height, of the head circumference.
    void PesoPropertiesEditValueChanged();
    void PerimetroCefalicoPropertiesEditValueChanged();
    // The index's band set of the patient's age shown, the others hidden.
    void OcultarPanelesIMC();

    int FEdadMM = 0;   // whole months from the birth to the admission's entry
    QString FSexoMF;

protected:
    void afterOpeningCall() override;

private:
    // The curve cut-offs of the patient's sex, fetched once; false without any.
    bool cargarCurvas();
    bool FCurvas = false;
    bool FCalculando = false;
};
