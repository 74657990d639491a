#pragma once
// "Consulta Odontología": the odontology consultation of an admission: anamnesis with the
// general medical and dental history, personal history, the stomatological exam, the
// odontogram with its COP counts, the treatment plan with the preventive procedures, the
// preventive history with the O'Leary plaque chart, and the diagnosis; saved with the
// chart and the treatment lines, printed with pictures of both charts.
#include "health/formengine/CareEventForm.h"

class ChartPanel;
class GridView;
class QLabel;
class TdmDentalForms;

class TfrmDentalFormsOdon : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmDentalFormsOdon(QObject* AOwner);
    ~TfrmDentalFormsOdon() override;

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The COP counts and the O'Leary index of the chart into their editors.
    void GenerarCOPS();
    void GenerarCOPSOleary();
    // Adds or updates the treatment line (tooth, code) with its procedure; an unknown
    // procedure raises. Removes it.
    void GenerarTratamientoDet(int ADiente, int ACodigo, const QString& ACodigoProd, const QString& ADescripcion);
    void EliminarTratamientoDet(int ADiente, int ACodigo);
    // A click on a preventive procedure box (the whole mouth's line of its code).
    void PreventivoClick(const QString& ABox);
    // A click on a validation mark ("Valorado"): validated.
    void ValoradoAntecedenteClick(QLabel* AMark);

    QString FAmalgama;
    bool FProcesaFluor = false;

    ChartPanel* gpOdontograma = nullptr;
    ChartPanel* gpOleary = nullptr;
    GridView* tvTratamiento = nullptr;
    QLabel* ValoradoAntecedente = nullptr;
    QLabel* ValoradoPreventiva = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void beforeReportOutput(report::Report& AReport) override;

private:
    TdmDentalForms* dm() const;
    void ValidarChecks(const char* AContainer, const char* AOtro, QWidget* ANinguno, const char* APage,
                       const char* AMemo, const char* AOtroMemo, const QString& ANada, const QString& AMensaje);
    void ValidarEstomatologico();
    void ValidarDiagnostico();
    bool FCopsDone = false;
};
