#pragma once
// The module's form factories, as its registrar lists them.
class QObject;
class TfrmBase;

TfrmBase* newTfrmSpecialtyRecordFormsEvol(QObject* AOwner);
