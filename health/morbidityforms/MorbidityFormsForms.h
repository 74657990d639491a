#pragma once
// The makers of the module's forms, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmMorbidityFormsCron(QObject* AOwner);
