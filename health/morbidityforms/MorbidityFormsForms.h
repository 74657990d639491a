#pragma once
// The makers of the module's forms, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmMorbidityFormsAdmTfs(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCPQx(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCons(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCurH(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsPosV(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsPlntEdit(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsPlntView(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionPreV(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCron(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsMen5(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsInicTfs(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsTrsSg(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsTOcp(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsTrsp(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsEcoT(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsIncM(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsNeur(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCanP(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsPrgm(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsNrg(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsNrgE(QObject* AOwner);
// The nursing flow sheet and its capture and variable dialogs.
TfrmBase* newTfrmMorbidityFormsSabn(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsSReg(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsSVar(QObject* AOwner);
