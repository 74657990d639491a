#pragma once
// The calculators the consultation records share, bound to the record's controls by
// name: the obstetric history's totals and the body-mass index. Each runs on every
// change of its inputs, by the user or by a load.
//
//   RecordCalculators::bindObstetricCounts(this);   // Gestaciones, PartosVivos
//   RecordCalculators::bindBodyMassIndex(this);     // IMC from Peso and Talla
//   RecordCalculators::bindMeanArterialPressure(this);   // PAM from PresionArtS and PresionArtD
class QWidget;

namespace RecordCalculators {

// Gestaciones and PartosVivos from PartosNormal, Cesarias, Abortos, Ectopicos,
// PartosMuertos and Mortinatos (Macrosomicos runs them but enters neither); both 0
// while a count is empty.
void bindObstetricCounts(QWidget* AForm);
void updateObstetricCounts(QWidget* AForm);

// IMC from Peso (kg) and Talla (cm), two decimals; 0 unless both are above 0.
void bindBodyMassIndex(QWidget* AForm);
void updateBodyMassIndex(QWidget* AForm);

// PAM from PresionArtS and PresionArtD, two decimals; 0 unless both are above 0.
void bindMeanArterialPressure(QWidget* AForm);
void updateMeanArterialPressure(QWidget* AForm);

} // namespace RecordCalculators
