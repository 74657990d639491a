#include "health/patientadmission/frmPatientAdmissionSUciUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"

TfrmBase* newTfrmPatientAdmissionSUci(QObject* AOwner) { return new TfrmPatientAdmissionSUci(AOwner); }

namespace {

const CareEventSpec kSUciSpec = stayExitSpec(QStringLiteral("TfrmPatientAdmissionSUci"), QStringLiteral("Salida de U. C. I."), 166,
                                         QStringLiteral("getParamsFormObservacion"), QStringLiteral("guardarSalidaUci"),
                                         QStringLiteral("PATIENTADMISSIONSUCI"), QStringLiteral("La Salida de U.C.I."));

const StayExitKind kSUciKind{
    .spec = kSUciSpec,
    .page = QStringLiteral("Salida de U. C. I."),
    .group = QStringLiteral("Salida de U. C. I."),
    .destinos = {{QStringLiteral("Alta de U.C.I."), QStringLiteral("1")},
                 {QStringLiteral("Remitido a Otro Nivel"), QStringLiteral("2")},
                 {QStringLiteral("Remitido a Hospitalización"), QStringLiteral("3")}},
    .justification = true,
};

} // namespace

TfrmPatientAdmissionSUci::TfrmPatientAdmissionSUci(QObject* AOwner) : TStayExitForm(kSUciKind, AOwner) {}
