#include "health/patientadmission/frmPatientAdmissionTUciUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

namespace {

const StayOrderKind kTUci{
    .className = "TfrmPatientAdmissionTUci",
    .caption = " U. C. I.",
    .page = " U. C. I.",
    .group = " Ingreso a U. C. I.",
    .formId = 165,
    .openMethod = "getParamsFormObservacion",
    .saveMethod = "guardarOrdenObservacion",
    .tipoSerOt = "I",
    .reportCode = "PATIENTADMISSIONTUCI",
    .lockNoun = "La Sala de U. C. I.",
    .stayName = "U. C. I.",
    .exitCaption = "Dar Salida de U.C.I.",
    .exitClass = "TfrmPatientAdmissionSUci",
};
// Built on first use, once the module's texts exist.
const CareEventSpec& tuciSpec()
{
    static const CareEventSpec spec = stayOrderSpec(kTUci);
    return spec;
}

} // namespace

TfrmPatientAdmissionTUci::TfrmPatientAdmissionTUci(QObject* AOwner) : StayOrderForm(kTUci, tuciSpec(), AOwner) {}

TfrmBase* newTfrmPatientAdmissionTUci(QObject* AOwner) { return new TfrmPatientAdmissionTUci(AOwner); }
