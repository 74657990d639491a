#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPatientSafetyFormsBrad(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsRies(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsAldr(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsEkar(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsEvAd(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsValR(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsEEnf(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsGlsw(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVenE(QObject* AOwner);
// The programme's consultations: medical, cardiovascular risk and nephroprotection.
TfrmBase* newTfrmPatientSafetyFormsCons(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsCard(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsNefr(QObject* AOwner);
// The occupational-medicine examination and the neural-therapy procedure.
TfrmBase* newTfrmPatientSafetyFormsMLab(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsNeur(QObject* AOwner);
// The evolution notes: the note without phase and the SOAP note.
TfrmBase* newTfrmPatientSafetyFormsEvol(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsSoap(QObject* AOwner);
// The nursing flow sheet and its capture and variable dialogs.
TfrmBase* newTfrmPatientSafetyFormsSabn(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsSReg(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsSVar(QObject* AOwner);
// The reading lists of the safety records.
TfrmBase* newTfrmPatientSafetyFormsVBrd(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVEvn(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVRsg(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVSeg(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVEnf(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVByL(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVAld(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVkar(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsNerg(QObject* AOwner);
TfrmBase* newTfrmPatientSafetyFormsVent(QObject* AOwner);
