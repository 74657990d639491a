#pragma once
// Makers of the module's forms, for the module's one registration unit. Each form
// unit defines its own.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPatientAdmissionCons(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionEdit(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionIngr(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionSald(QObject* AOwner);
TfrmBase* newTfrmPatientAdmissionView(QObject* AOwner);
