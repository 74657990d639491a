#pragma once
// The labour readings of the delivery room ("Lectura Dilatación"): maternal signs,
// contractions, the foetal heart rate, membranes, presentation and the cervical dilatation
// at one time. TfrmPatientAdmissionDilt reads (getLecturaDilatacion) and saves
// (ActualizarLecturaDilatacion) one reading; a new one carries over the previous reading's
// membranes, presentation and maternal position, and neither the dilatation nor the time
// may go back. TfrmPatientAdmissionDltE is the same reading kept by its caller: it hands
// the record back as "Atencion" without saving it.
#include <QDateTime>
#include <QString>

namespace Dilatation {

// The first refusal of a reading against the previous one (ADilatacionI, AFechaDiltI: 0
// and invalid for a modification), empty when it passes.
QString progressError(double ADilatacion, double ADilatacionI, const QDateTime& AFechaAtn, const QDateTime& AFechaDiltI);

} // namespace Dilatation
