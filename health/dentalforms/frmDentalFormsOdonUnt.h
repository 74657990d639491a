#pragma once
// "Consulta Odontología": the odontology consultation of an admission: anamnesis with the
// general medical and dental history, personal history, the stomatological exam, the
// odontogram with its COP counts, the treatment plan with the preventive procedures, the
// preventive history with the O'Leary plaque chart, and the diagnosis; saved with the
// chart and the treatment lines, printed with pictures of both charts.
#include "health/dentalforms/DentalRecordForm.h"

class Action;
class ChartPanel;
class ConditionLegend;
class GridView;
class QLabel;
class QPoint;
class QToolButton;
class QuadrantFrame;
class TdmDentalForms;
class ToolBar;

class TfrmDentalFormsOdon : public DentalRecordForm {
    Q_OBJECT
public:
    explicit TfrmDentalFormsOdon(QObject* AOwner);
    ~TfrmDentalFormsOdon() override;

    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;
    // The edit copy has saved: the record is read again, its chart and plan with it.
    void AtencionEditFinish(QObject* ASender, StringList& AResults) override;

    // The COP counts and the O'Leary index of the chart into their editors.
    void GenerarCOPS();
    void GenerarCOPSOleary() override;
    // Adds or updates the treatment line (tooth, code) with its procedure; an unknown
    // procedure raises. Removes it.
    void GenerarTratamientoDet(int ADiente, int ACodigo, const QString& ACodigoProd, const QString& ADescripcion);
    void EliminarTratamientoDet(int ADiente, int ACodigo);
    // A click on a preventive procedure box (the whole mouth's line of its code).
    void PreventivoClick(const QString& ABox);
    // A click on a validation mark ("Valorado"): validated.
    void ValoradoAntecedenteClick(QLabel* AMark);

    // --- Charting by hand ---
    // A legend button clicked: its condition becomes the tool (none when it went up, or
    // in consult mode); the quadrant buttons show only for "Diente Sano".
    void btCariesClick(QToolButton* AButton);
    // The tool on every tooth of a quadrant, as if each were clicked.
    void cbTodo1Click(int AQuadrant);
    // The tool on one tooth at a point of its picture (margin taken off): the row is made
    // (asking first when the other tooth of that place is charted), updated, redrawn, its
    // plan lines rebuilt, the indices recomputed, and the row dropped when nothing is left.
    void DienteClick(int ADiente, const QPoint& APunto);
    // The generated plan lines of one tooth rebuilt from its row (the chart's current row).
    void GenerarTratamiento(int ADiente);
    // The tooth redrawn from its row (the base picture when it has none).
    void DibujarDiente(int ADiente);
    // "Nuevo" (0), "Editar" (1), "Eliminar" (2) of a treatment line, through its editor.
    void acNuevoTraExecute(int ATag);

    QString FAmalgama;
    bool FProcesaFluor = false;
    int FDiagnostico = 0;

    GridView* tvTratamiento = nullptr;
    ConditionLegend* gbOpciones = nullptr;
    QuadrantFrame* pnOdontograma = nullptr;
    ToolBar* mnTratamiento = nullptr;
    Action* acNuevoTra = nullptr;
    Action* acEditarTra = nullptr;
    Action* acEliminarTra = nullptr;
    QLabel* ValoradoAntecedente = nullptr;
    QLabel* ValoradoPreventiva = nullptr;

protected:
    void afterOpeningCall() override;

private:
    // The record, its chart and its plan as the server now has them.
    void RecargarRegistro();
    bool FCopsDone = false;
};
