#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmClinicalHistoryFormsBiom(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsCon2(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsHlab(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsMen5(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsMen5Grfc(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsMen5Grfs(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsOpto(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsP3Gf(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsP3Gr(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsP3No(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPre3(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPrn2(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPrn2Gfca(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPrn2Graf(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPrn2Norm(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPren(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsPrenGrfs(QObject* AOwner);
TfrmBase* newTfrmClinicalHistoryFormsTRes(QObject* AOwner);
