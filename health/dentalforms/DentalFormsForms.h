#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

TfrmBase* newTfrmDentalFormsOdon(QObject* AOwner);
TfrmBase* newTfrmDentalFormsOCtl(QObject* AOwner);
TfrmBase* newTfrmDentalFormsTrat(QObject* AOwner);
TfrmBase* newTfrmDentalFormsProc(QObject* AOwner);
TfrmBase* newTfrmDentalFormsFluo(QObject* AOwner);
