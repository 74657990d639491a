#include "health/patientadmission/frmPatientAdmissionSObsUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

TfrmBase* newTfrmPatientAdmissionSObs(QObject* AOwner) { return new TfrmPatientAdmissionSObs(AOwner); }

namespace {

const CareEventSpec kSObsSpec = stayExitSpec(QStringLiteral("TfrmPatientAdmissionSObs"), QStringLiteral("Salida de Observación"), 17,
                                         QStringLiteral("getParamsFormObservacion"), QStringLiteral("guardarSalidaObservacion"),
                                         QStringLiteral("PATIENTADMISSIONSOBS"), QStringLiteral("La Salida de Observación"));

const StayExitKind kSObsKind{
    .spec = kSObsSpec,
    .page = QStringLiteral("Salida de Observación"),
    .group = QStringLiteral("Salida de Observación"),
    .destinos = {{QStringLiteral("Alta de Urgencias"), QStringLiteral("1")},
                 {QStringLiteral("Remitido a Otro Nivel"), QStringLiteral("2")},
                 {QStringLiteral("Remitido a Hospitalización"), QStringLiteral("3")}},
    .justification = true,
};

} // namespace

TfrmPatientAdmissionSObs::TfrmPatientAdmissionSObs(QObject* AOwner) : TStayExitForm(kSObsKind, AOwner) {}
