#pragma once
// The makers of the module's forms, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmMorbidityFormsAdmTfs(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsCron(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsInicTfs(QObject* AOwner);
TfrmBase* newTfrmMorbidityFormsTrsSg(QObject* AOwner);
