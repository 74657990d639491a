#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPatientSafetyFormsBrad(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsRies(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsAldr(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsEkar(QObject* AOwner);
