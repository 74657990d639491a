#pragma once
// The makers of the module's forms, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmTransfusionFormsAdicUnd(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsAudt(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsCheckEnf(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsCmptItem(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsReac(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsResrEdit(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsResrView(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsSolcEdit(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsSolcView(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsTranInic(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsTranMont(QObject* AOwner);
TfrmBase* newTfrmTransfusionFormsTranView(QObject* AOwner);
