#pragma once
// "Gráficas de control prenatal" of the first prenatal control: a small floating window,
// always on top, with the pregnancy's weight gain, uterine height and mean arterial
// pressure by week. For a new control the values being typed ("PesoTalla", "Semanas",
// "Peso", "Talla", "PresionS", "PresionD", "AlturaU" on "FechaCons") are further points
// marked "Consulta Actual"; they are never sent. It folds to a strip and back; it prints
// nothing. Opened with "HistoriaId", "IngresoId", "NovedadId" and "Operacion".
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalCharts.h"

#include <QDateTime>

class QPushButton;
class QWidget;

class TfrmClinicalHistoryFormsPrenGrfs : public ClinicalHistoryPrenatalCharts {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPrenGrfs(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Folds the window to 160 x 40 or unfolds it to 700 x 500 (both size buttons).
    void btMinimizarClick();
    void btCloseClick();

    int FIngresoId = 0;
    int FNovedadId = 0;
    double FPesoTalla = 0;
    double FSemanas = 0;
    double FPeso = 0;
    double FTalla = 0;
    double FPresionS = 0;
    double FPresionD = 0;
    double FAlturaU = 0;
    QDateTime FFechaControl;
    TRecOperation FOperation = rcAdd;

    QWidget* Panel1 = nullptr;
    QWidget* pnMaximizar = nullptr;
    QWidget* pnMinimizar = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btMaximizar = nullptr;
    QPushButton* btMinimizar = nullptr;

private:
    // The current consultation's row of one chart (0 weight, 1 uterine height, 2 pressure).
    void InsertarPuntoActual(size_t AGrafica);
    // The chart's "Consulta Actual" marks on its current consultation's points.
    void MarcarPuntoActual(size_t AGrafica);
};
