#pragma once
// The module's form factories, as its registrar lists them.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPatientAdmissionEvof(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsADen(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsCDis(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsCDom(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsEvol(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsFite(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsFono(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsPsic(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsResp(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsSico(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsTeOc(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsTSoc(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsVpsi(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsVToc(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsOFam(QObject* AOwner);
TfrmBase* newTfrmSpecialtyRecordFormsEvom(QObject* AOwner);
