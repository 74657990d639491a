#pragma once
// "Referencia": the authorizations a referral or counter-referral requested, handed over
// by the referral form as its own dataset and shown in place (neither copied nor freed
// here), copied to a spreadsheet or written as a tab-separated file.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class TDataSource;
class TdmClinicalRecordForms;
class ToolBar;

class TfrmClinicalRecordFormsAutD : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsAutD(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsAutD() override;

    void doCreateForm(StringList& AParams) override;
    // Writes the flat file and shows it in the file manager; returns the file.
    QString acPlanoExecute();

    TdmClinicalRecordForms* dmLocal = nullptr;
    TClientDataSet* tbInforme = nullptr;
    qint64 FIngreso = 0;
    int FProcedimiento = 0;

    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsInforme = nullptr;
    Action* acExcel = nullptr;
    Action* acPlano = nullptr;
    Action* acCerrar = nullptr;

private:
    void CargarDatosForma();
};
