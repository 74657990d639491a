#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmPreventionFormsVacn(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsMen5Grfs(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsMen5(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsDiab(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsAJvn(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsAdlt(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsPlan(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsVisn(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsMen2(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsRAdl(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsPrEdit(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsPreNGrfs(QObject* AOwner);
TfrmBase* newTfrmPreventionFormsPreN(QObject* AOwner);
