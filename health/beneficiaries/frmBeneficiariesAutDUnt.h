#pragma once
// The contact data of one update of a patient ("Actualización de Datos de Contacto"),
// as the authorisation request the insurer takes: shown in a grid, copied to a
// spreadsheet or written as a tab-separated text file that is then shown in the file
// manager. The rows are the caller's dataset ("Informe"), which it keeps.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class TClientDataSet;
class TDataSource;
class TdmBeneficiaries;
class ToolBar;

class TfrmBeneficiariesAutD : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesAutD(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // The actions' work (public so scripts and tests run them).
    void acExcelExecute();
    // Writes the flat file and shows it in the file manager; returns the file written.
    QString acPlanoExecute();

    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acExcel = nullptr;
    Action* acPlano = nullptr;
    Action* acCerrar = nullptr;

private:
    TdmBeneficiaries* dmLocal = nullptr;
    TClientDataSet* FInforme = nullptr;
    QString FDocumento;   // the update's new document number: names the flat file
};
