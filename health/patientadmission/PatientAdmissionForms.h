#pragma once
// Makers of the module's forms, for the module's one registration unit. Each form
// unit defines its own.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPatientAdmissionAdmM(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionAlta(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionArch(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionAydx(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionCita(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionCMod(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionCons(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionData(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionDilt(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionDltE(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEdit(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEpic(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEvGn(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEvls(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEvol(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionExam(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionFFind(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionFind(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionHist(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionICns(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionIIng(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionIngr(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionLiqE(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionLiqV(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionLote(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionMedc(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionNovd(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionOrdA(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionOrdE(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionOrdn(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionOxiA(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionOxig(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionPCli(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionProc(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionRefr(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionReqs(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionSald(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionSigE(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionSign(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionTrat(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionTrig(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionUbic(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionView(QObject* AOwner);
