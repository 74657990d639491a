#pragma once
// The result print of one admission ("Imprimir Ayuda Diagnóstica"): one exam, or every
// exam of the care while "Imprimir resultados de todas los servicios de la Atención" is
// checked (a choice kept per user), printed, previewed, mailed to the patient as a PDF
// or opened in the designer through "CLINICALRECORDFORMSAD". Given a list of admissions
// it is the download ("Descargar Resultados"): one PDF per admission in
// Descargas/Resultados beside the program.
#include "framework/formfoundation/frmBaseUnt.h"

class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TClientDataSet;
class TdmDiagnosticResults;
class TdmPrint;

class TfrmDiagnosticResultsIRst : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsIRst(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // getLaboratorioImpr of the admission (with the exam unless every service is asked),
    // ordered and bound to the report.
    void CargarDatos(qint64 AIngresoId);
    // 0 print and close, 1 preview, 2 designer, 3 e-mail and close.
    void Imprimir(int ATag);
    void EnviarCorreo();
    void Descargar();

    QLabel* lbIngreso = nullptr;
    QLabel* lbPaciente = nullptr;
    QLabel* lbServicio = nullptr;
    QCheckBox* cbIndTodo = nullptr;
    QProgressBar* pbDescarga = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btCerrar = nullptr;
    QMenu* pmImprimir = nullptr;

private:
    void prepararInforme();
    void guardarOpcion();

    TdmDiagnosticResults* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TClientDataSet* FIngresos = nullptr;
    qint64 FIngresoId = 0;
    qint64 FNovedadId = 0;
};
