#include "health/patientadmission/frmPatientAdmissionSHspUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

TfrmBase* newTfrmPatientAdmissionSHsp(QObject* AOwner) { return new TfrmPatientAdmissionSHsp(AOwner); }

namespace {

const CareEventSpec kSHspSpec = stayExitSpec(QStringLiteral("TfrmPatientAdmissionSHsp"), QStringLiteral("Salida de Hospitalización"), 17,
                                         QStringLiteral("getParamsFormHospitaliza"), QStringLiteral("guardarSalidaHospitaliza"),
                                         QStringLiteral("PATIENTADMISSIONSHSP"), QStringLiteral("La Salida de Hospitalizacion"));

const StayExitKind kSHspKind{
    .spec = kSHspSpec,
    .page = QStringLiteral(" Salida de Hospitalización "),
    .group = QStringLiteral("Salida de Hospitalización "),
    .destinos = {{QStringLiteral("Alta de Urgencias"), QStringLiteral("1")},
                 {QStringLiteral("Remitido a Otro Nivel"), QStringLiteral("2")}},
    .justification = false,
};

} // namespace

TfrmPatientAdmissionSHsp::TfrmPatientAdmissionSHsp(QObject* AOwner) : TStayExitForm(kSHspKind, AOwner) {}
