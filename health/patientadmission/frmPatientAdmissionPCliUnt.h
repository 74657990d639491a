#pragma once
// "Paraclínicos": a paraclinical event of an admission, a member of the care-event
// template: the reason, the paraclinical findings, the diagnoses and the laboratory
// results, one row per analysed variable of a procedure with its result, date, unit and
// reference values. Results are typed in the capture panel (a procedure checked with
// its variables, the result's editor by the variable's type) or in the grid; the
// variables to fill may come from the laboratory lines of earlier plans.
#include "health/formengine/CareEventForm.h"

class CalcEdit;
class DateEdit;
class GridView;
class ImageComboBox;
class LabResultsGrid;
class LinkLabel;
class LookupComboBox;
class TextEdit;

class TfrmPatientAdmissionPCli : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionPCli(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionPCli() override;

    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void MostrarDatosForm() override;

    // The procedure's check: "" when accepted, else the editor's error.
    QString dbCodigoProcValidate(const QString& ACodigo);
    // The result editor of the chosen variable's type.
    void dbVariableChange();
    void btAgregarClick();
    void lbUltimosPlanesClick();
    void HistoriaPlanFinish(QObject* Sender, StringList& AParams);

    // The validated procedure (getProductoVariables' ProductoId); 0 when none.
    int FProductoId = 0;
    TabSheet* tsBasicos = nullptr;
    TabSheet* tsLaboratorio = nullptr;
    QWidget* pnCaptura = nullptr;
    LookupComboBox* dbCodigoProc = nullptr;
    Label* lbNombreProc = nullptr;
    ImageComboBox* dbVariable = nullptr;
    CalcEdit* dbResultadoN = nullptr;
    TextEdit* dbResultadoC = nullptr;
    DateEdit* dbResultadoD = nullptr;
    ImageComboBox* dbResultadoL = nullptr;
    DateEdit* FechaLab = nullptr;
    QPushButton* btAgregar = nullptr;
    LinkLabel* lbUltimosPlanes = nullptr;
    GridView* tvLaboratorio = nullptr;
    TDataSource* dsLaboratorio = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void memberRights() override;

private:
    void buildCaptura();
    void limpiarCaptura();
    // Before each result row is posted: its date and reference, its list editor.
    void prepararFila(TClientDataSet& ARow);
    TClientDataSet* laboratorio() const;

    LabResultsGrid* FLab = nullptr;
};
