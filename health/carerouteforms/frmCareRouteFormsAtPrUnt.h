#pragma once
// "Atención Preconcepcional": the preconception record of the care route on the
// care-route frame, with the youth record's calls (getParamsFormPyPJoven,
// getNovedadDataPyPJoven, guardarNovedadPyPJoven), the form number 162, the print
// "CAREROUTEFORMSAP" and the ecomap docked as its thirteenth page (no genogram).
//
// Its fourteen pages: basic data with the companion, family history with its "Valorado"
// mark, the antecedents and anamnesis (sexual and reproductive health, personal
// diseases, habits, work, abuse), gynaecological and obstetric antecedents with their
// counts, the physical examination with the nutritional state and its colour, the
// anthropometric patterns (the index by age: the children's curves under 18, the adult
// bands from 18; weight for height and height for age with their charts), the family
// APGAR, orders, the action plan, vaccines and supplements, the laboratory, the
// programme's earlier controls, the ecomap and the diagnosis. The habits and the Tanner
// rows travel from the opening call to the save and the print without a grid.
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/formengine/FormControls.h"

#include <QString>

#include <vector>

class AnswerRules;
class GridView;
class QFrame;
class QLabel;
class ScaleBinding;
class TDataSource;
class VaccinePlanGrid;
namespace atpr {
class FocusLeave;
}

class TfrmCareRouteFormsAtPr : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAtPr(QObject* AOwner);
    ~TfrmCareRouteFormsAtPr() override;

    // The header with the mark of a mother of 35 or more, the age and sex labels of the
    // anthropometric groups, the "Valorado" mark of a new first-time consultation.
    void MostrarDatosForm() override;

    // The index, its classifications, the copies of the measures, the nutritional state
    // and its colour, as the weight and height are typed.
    void PesoPropertiesEditValueChanged();
    // The colour of the nutritional state chosen.
    void EstadoNutricionalPropertiesEditValueChanged();
    // The waist's flags and risk and the waist-hip index.
    void PerAbdominalPropertiesChange();
    // Pregnancies and live births from the obstetric boxes.
    void CalcularObstetricos();
    // Leaving the caesareans: their cause opens above 0 and is emptied at 0 or less.
    void CesareasExit();
    // The growth chart of a link (0 weight for height, 1 height for age).
    void LbVerGraficaClick(int AGraficaId);

    AnswerRules* FRules = nullptr;
    ScaleBinding* FApgar = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    GridView* tvVacuna = nullptr;
    QLabel* ValoradoAntFam = nullptr;
    QFrame* PColorestNutric = nullptr;
    int FEdadAA = 0;
    int FEdadMM = 0;   // whole months from the birth to the admission's entry
    QString ASexoMF;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;

private:
    [[nodiscard]] std::vector<LoadHold> holdAnswers() override;
    bool cargarCurvas();
    void DesviacionPT(double peso, double talla);
    void DesviacionTE(double talla);
    void DesviacionIMC(double imc);
    void OcultarPanelesIMC();
    void setColour(unsigned rgb);

    TDataSource* dsVacuna = nullptr;
    atpr::FocusLeave* FCesareas = nullptr;
    bool FCurvas = false;      // the curve cut-offs asked once per form
    bool FCalculando = false;  // the weight rule writes its own copies
};
