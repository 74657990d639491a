#pragma once
// "Gráficas de Crecimiento y desarrollo": what the under-five consultation's two chart
// forms share, the growth charts of a child's history (a table of RecordGrowthChart) over
// the reference curves of the band the caller's age ("EdadMM") chooses, read with one
// call, the print with each chart drawn into the design's picture of its name, and the
// design right ("DSG").
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/charts/GrowthCharts.h"

#include <QString>

#include <memory>
#include <span>

class Action;
class ActionList;
class PageControl;
class QToolButton;
class TDataSource;
class TdmClinicalHistoryForms;
class ToolBar;

class ClinicalHistoryGrowthCharts : public TfrmBase {
    Q_OBJECT
public:
    ~ClinicalHistoryGrowthCharts() override;

    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmClinicalHistoryForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    double FEdadMM = 0;
    PageControl* pcContenido = nullptr;
    ToolBar* tbMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    TDataSource* dsHistoria = nullptr;
    std::unique_ptr<GrowthChartPages> FGraficas;

protected:
    ClinicalHistoryGrowthCharts(QObject* AOwner, const QString& AClassName, std::span<const GrowthChart> ACharts,
                                GrowthChartPages::DataPages AData, const QString& AReportCode);
    // The session's connection, the data module and the bar, then "HistoriaId" and
    // "EdadMM" read and the history loaded; AppError without a session.
    void loadHistory(const StringList& AParams);

private:
    QString FReportCode;
    bool FDiseno = false;
};
