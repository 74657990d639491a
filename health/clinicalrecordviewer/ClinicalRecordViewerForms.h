#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmClinicalRecordViewerHPyP(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerView(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerImpr(QObject* AOwner);
