#pragma once
// "Histórico Laboratorios": every laboratory result of a patient's clinical history in
// one read-only grid, a row per examined variable and a column per month with results
// (the latest month first), with the latest result of each variable; the grid copies
// to a spreadsheet. Opened by class name from the clinical forms of many modules with
// the single line "HistoriaId="; it returns nothing.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class TClientDataSet;
class TDataSource;
class TdmClinicalHistoryForms;
class ToolBar;

class TfrmClinicalHistoryFormsHlab : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsHlab(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsHlab() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the history the form was created for (the lines are not read again).
    void doUpdateForm(StringList& AParams) override;
    // Writes the grid to the program's Temp folder and opens it; returns the file.
    QString acExcelExecute();

    TdmClinicalHistoryForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    TClientDataSet* tbHLab = nullptr;
    TClientDataSet* tbResultados = nullptr;
    TDataSource* dsResultados = nullptr;
    GridView* tvDatos = nullptr;
    ToolBar* mnMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;

private:
    void setIniParams();
    void generardatos();
};
