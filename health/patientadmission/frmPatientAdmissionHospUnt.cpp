#include "health/patientadmission/frmPatientAdmissionHospUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

namespace {

const StayOrderKind kHosp{
    .className = "TfrmPatientAdmissionHosp",
    .caption = "Hospitalización",
    .page = " Hospitalización ",
    .group = " Ingreso a Hospitalización ",
    .formId = 12,
    .openMethod = "getParamsFormHospitaliza",
    .saveMethod = "guardarOrdenHospitaliza",
    .tipoSerOt = nullptr,
    .reportCode = "PATIENTADMISSIONHOSP",
    .lockNoun = "La Hospitalizacion",
    .stayName = "Hospitalización",
    .exitCaption = "Dar Salida de Hospitalización",
    .exitClass = "TfrmPatientAdmissionSHsp",
};
// Built on first use, once the module's texts exist.
const CareEventSpec& hospSpec()
{
    static const CareEventSpec spec = stayOrderSpec(kHosp);
    return spec;
}

} // namespace

TfrmPatientAdmissionHosp::TfrmPatientAdmissionHosp(QObject* AOwner) : StayOrderForm(kHosp, hospSpec(), AOwner) {}

TfrmBase* newTfrmPatientAdmissionHosp(QObject* AOwner) { return new TfrmPatientAdmissionHosp(AOwner); }
