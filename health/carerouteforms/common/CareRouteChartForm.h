#pragma once
// The frame of the module's growth-chart forms (one record's chart, a history's five):
// the print bar (print and preview for everyone, the design with the right "DSG"), the
// session's data module with the history the caller names ("HistoriaId=", "EdadMM="),
// and the print into the form's design. Each form lays out its own pages.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GrowthChartPages;
class PageControl;
class QToolButton;
class TdmCareRouteForms;
class ToolBar;

class CareRouteChartForm : public TfrmBase {
    Q_OBJECT
public:
    ~CareRouteChartForm() override;

    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmCareRouteForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    double FEdadMM = 0;

    PageControl* pcContenido = nullptr;
    ToolBar* tbGraficas = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    std::unique_ptr<GrowthChartPages> FGraficas;

protected:
    // AReportCode: the design the charts print into.
    CareRouteChartForm(const QString& AReportCode, QObject* AOwner);

    // The print bar's actions and its (hidden) tool bar, into the members above.
    void addPrintBar();
    // The session's data module, the bar in the menu, the design right, the caller's
    // "HistoriaId" and "EdadMM" and the history's measurements (AppError without a session).
    void openHistory(const StringList& AParams);

private:
    QString FReportCode;
    bool FDiseno = false;
};
