#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmClinicalRecordViewerHPyP(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerView(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerImpr(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerCerV(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerUniH(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerDCyD(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerVCyD(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerDLab(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerVLab(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordViewerDLaE(QObject* AOwner);
