#include "health/patientadmission/frmPatientAdmissionObsvUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

namespace {

const StayOrderKind kObsv{
    .className = "TfrmPatientAdmissionObsv",
    .caption = "Sala de Observación",
    .page = " Sala de Observación ",
    .group = " Ingreso a Observación ",
    .formId = 18,
    .openMethod = "getParamsFormObservacion",
    .saveMethod = "guardarOrdenObservacion",
    .tipoSerOt = nullptr,
    .reportCode = "PATIENTADMISSIONOBSV",
    .lockNoun = "La Sala de Observación",
    .stayName = "Observación",
    .exitCaption = "Dar Salida de Observación",
    .exitClass = "TfrmPatientAdmissionSObs",
};
// Built on first use, once the module's texts exist.
const CareEventSpec& obsvSpec()
{
    static const CareEventSpec spec = stayOrderSpec(kObsv);
    return spec;
}

} // namespace

TfrmPatientAdmissionObsv::TfrmPatientAdmissionObsv(QObject* AOwner) : StayOrderForm(kObsv, obsvSpec(), AOwner) {}

TfrmBase* newTfrmPatientAdmissionObsv(QObject* AOwner) { return new TfrmPatientAdmissionObsv(AOwner); }
