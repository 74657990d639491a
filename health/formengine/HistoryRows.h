#pragma once
// Rows that several clinical records lay out alike (the personal and family history, the
// diagnoses of a record, a referral's companion and vital signs), to be joined into a record's layout table (RecordLayout.h) between its own rows:
//
//   static const std::vector<LayoutRow> kRows = joinRows({kDatos, HistoryRows::cancerScreening(),
//                                                         kGrupoCancer, HistoryRows::cancerOrgans(), kResto});
//   RecordLayout(kRows)
//
// The rows carry no page or group of their own: each record places them in its groups.
#include <span>

struct LayoutRow;
class QWidget;

namespace HistoryRows {

// "CancerCervix" and "CancerSeno": "No Aplica" (NA), "SI", "NO", "No Evaluado" (NE).
std::span<const LayoutRow> cancerScreening();
// The organs of the patient's cancer history ticked "SI"/"NO": ovary, uterus, prostate,
// stomach, colon, skin and lung ("CancerOvario" .. "CancerPulmonar").
std::span<const LayoutRow> cancerOrgans();
// The family's cancer history: breast, ovary, uterus, cervix, prostate, stomach, colon,
// skin and lung ("CancerSenoFam" .. "CancerPulmonarFam").
std::span<const LayoutRow> familyCancer();

// A consultation's event of an accident, a poisoning or violence: the group
// "GrupoViolencia" (date and time, place and cause of the event, Tag 1; the sexual
// violence and maltreatment answers, Tag 3) and the three notification groups
// (gbNotificaPolicia, gbNotificaFamilia, gbNotificaInstSalud), each with its "Si"/"No"
// answer "Notificado :" and its date and time "Fecha y Hora :". The groups start shown:
// the form hides them by the cause.
std::span<const LayoutRow> violenceEvent();
// Once the pages are built, each of the event's hours beside its date, under the date's
// caption (CareEventForm::buildPages does it for every record; nothing when the form has no
// such rows).
void placeViolenceEvent(QWidget* AForm);
// The obstetric counts in the group " Gestaciones " (gbGestacion; Gestaciones and
// PartosVivos computed) and the free-text personal history (gbAntecedentes: surgical,
// transfusional, gynaecological ... pharmacological).
std::span<const LayoutRow> gestationsAndHistory();
// The family's medical history ticked "SI"/"NO" from no answer (gbFamiliares), then the
// group heading of the family's cancers (gbCancerFam), which familyCancer() fills.
std::span<const LayoutRow> familyHistory();
// The family's cancers in their group "gbCancerFam" ("Antecedentes Cancer :"), as the
// obstetric, prenatal and under-five records ask them: breast, ovary, uterus, cervix,
// prostate, stomach and colon ("CancerSenoFam" .. "CancerColonFam", the prostate as
// "CancerProstataFam").
std::span<const LayoutRow> familyCancerGroup();
// The family's other history: the group gbOtrosFam with "OtrosAntecedentesFam".
std::span<const LayoutRow> otherFamilyHistory();
// A consultation's coded diagnoses (Tag 2): "DiagnosticoPpal" with "NomDiagnosticoPpal",
// "TipoDiagnostico", and "DiagnosticoRel1".."3" with their name labels.
std::span<const LayoutRow> consultationDiagnoses();
// A record's diagnoses (Tag 2): "DiagnosticoSal" with its name label "NomDiagnosticoSal",
// its type "TipoDiagnosticoSal" ("1" "Impresión Diagnóstica", "2" "Confirmado Nuevo",
// "3" "Confirmado Repetido") and the related "DiagnosticoSal1".."3" with their labels.
std::span<const LayoutRow> recordDiagnoses();
// A referred patient's companion (Tag 1): document and its type, names, address, telephone
// and the city box "CiudadAcomp" with its city and department labels.
std::span<const LayoutRow> referralCompanion();
// The vital signs that travel with a referred patient (Tag 6): weight, height, the index
// (disabled), temperature, rates and pressures.
std::span<const LayoutRow> referralVitalSigns();

} // namespace HistoryRows
