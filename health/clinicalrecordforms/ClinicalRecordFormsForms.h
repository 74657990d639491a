#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmClinicalRecordFormsLab(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsScrn(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsFist(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsNutr(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsNut2(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsObst(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsRems(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsNacm(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsNacE(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsTblE(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsPsic(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsNPsc(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsLeng(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsFAud(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsOcup(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsQxEd(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsExam(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsProc(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsAten(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsAcQx(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsGast(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsEcoC(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsAutD(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsTras(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsCPat(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsEco2(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsEcoP(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsEcoO(QObject* AOwner);
TfrmBase* newTfrmClinicalRecordFormsCito(QObject* AOwner);
