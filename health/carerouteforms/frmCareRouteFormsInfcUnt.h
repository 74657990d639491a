#pragma once
// "Infancia": the childhood care-route record (children from 6 to 11 years) on the
// early-childhood record's frame, with its own calls (getParamsFormInfancia,
// getNovedadDataInfancia, guardarNovedadInfancia), FormId 122, and the print
// "PATIENTADMISSIONINFC" of the admission's print call.
//
// Its fourteen pages: basic data with the companion, family history with its "Valorado"
// mark, personal history and anamnesis with upbringing, habits and feeding (its own
// "Valorado" mark), the family APGAR, the physical examination with the visual, school,
// sexual (Tanner stages with their help text), nutritional, hearing, oral and mental
// health assessments and the RQC questionnaire, the anthropometric patterns of four
// indicators, the VALE instrument, the action plan, vaccines and supplements, the
// laboratory, the programme's earlier controls, orders, the nutritional surveillance and
// the EAD-3 scale walked as the childhood record walks it; then the ecomap and genogram
// and the diagnosis. The Tanner rows travel from the opening call to the save and the
// print without a grid.
#include "health/carerouteforms/frmCareRouteFormsPInfUnt.h"

class QLabel;
class PageControl;

class TfrmCareRouteFormsInfc : public TfrmCareRouteFormsPInf {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsInfc(QObject* AOwner);
    ~TfrmCareRouteFormsInfc() override;

    // The sex's sections, the "Valorado" marks of a new first-time consultation and the
    // Tanner help of the patient's sex.
    void MostrarDatosForm() override;

    QLabel* ValoradoAntFam = nullptr;
    QLabel* ValoradoAntPer = nullptr;
    QLabel* lbConsultaAmb = nullptr;
    QLabel* lbInstrumentoRQC = nullptr;
    PageControl* pcSaludMental = nullptr;
    int FEdadAA = 0;

protected:
    ClinicalDataModule* createDataModule() override;
    void ValidarDatosMiembro() override;

private:
    void buildMentalHealthPages();
};
