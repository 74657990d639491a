#pragma once
// The module's form factories, for its registrar.
class QObject;
class TfrmBase;

// The library the module's forms ask for their dialogs (the module's name without extension).
inline constexpr const char* kCareRouteDialogs = "CAREROUTEFORMS";

TfrmBase* newTfrmCareRouteFormsAdlt(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsAJvn(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsVEjz(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsInst(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsEcom(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsNRec(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsFGram(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsFmPs(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsFrlc(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsPrimGrfc(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsPrimGrfs(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsRNac(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsPInf(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsInfc(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsAdol(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsCaMa(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsAtPr(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsTvph(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsColp(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsAtPu(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsLaMa(QObject* AOwner);
TfrmBase* newTfrmCareRouteFormsInte(QObject* AOwner);
