#pragma once
// The calculators the consultation records share, bound to the record's controls by
// name: the obstetric history's totals and the body-mass index. Each runs on every
// change of its inputs, by the user or by a load.
//
//   RecordCalculators::bindObstetricCounts(this);   // Gestaciones, PartosVivos
//   RecordCalculators::bindGestations(this);        // Gestaciones only
//   RecordCalculators::bindBodyMassIndex(this);     // IMC from Peso and Talla
//   RecordCalculators::bindMeanArterialPressure(this);   // PAM from PresionArtS and PresionArtD
//   RecordCalculators::bindAbdominalRisk(this, isMale);  // RiesgoPerimAbdominal from PerAbdominal
//   RecordCalculators::bindLdlCholesterol(this);         // LDL from the lipid profile
#include <functional>

class QWidget;

namespace RecordCalculators {

// Gestaciones and PartosVivos from PartosNormal, Cesarias, Abortos, Ectopicos,
// PartosMuertos and Mortinatos (Macrosomicos, where the record has it, runs them but
// enters neither); both 0 while a count is empty.
void bindObstetricCounts(QWidget* AForm);
void updateObstetricCounts(QWidget* AForm);
// Gestaciones alone from the same counts (a record whose live births are typed).
void bindGestations(QWidget* AForm);
void updateGestations(QWidget* AForm);

// IMC from Peso (kg) and Talla (cm), two decimals; 0 unless both are above 0.
void bindBodyMassIndex(QWidget* AForm);
void updateBodyMassIndex(QWidget* AForm);

// PAM from PresionArtS and PresionArtD, two decimals; 0 unless both are above 0.
void bindMeanArterialPressure(QWidget* AForm);
void updateMeanArterialPressure(QWidget* AForm);

// EstadoNutricional: cleared, then the code of IMC's class. A record whose user may pick
// a broader class by hand runs it on the user's changes only, not on a load.
void updateNutritionalState(QWidget* AForm);

// RiesgoPerimAbdominal: cleared, then "SI" above the sex's limit and "NO" at or below it
// while PerAbdominal is above 0 (AMale read at each change).
void bindAbdominalRisk(QWidget* AForm, std::function<bool()> AMale);
void updateAbdominalRisk(QWidget* AForm, bool AMale);

// LDL by Friedewald from ColesterolTot, ColesterolHDL and Trigliceridos (an empty one
// counts 0), exact to four decimals.
void bindLdlCholesterol(QWidget* AForm);
void updateLdlCholesterol(QWidget* AForm);

// IndicadorTFG: cleared, then the stage of TFG's rate; a TFG that holds no number leaves
// the stage as it is. Run on the user's changes (a stage picked by hand loads as saved).
void updateKidneyStage(QWidget* AForm);

} // namespace RecordCalculators
