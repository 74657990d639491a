#pragma once
// "Gráficas de Crecimiento y desarrollo" of a history: the five growth charts of a
// child's clinical history at once (weight for age, length for age, weight for length,
// BMI and head circumference), each over the reference curves of the band the caller's
// age chooses and with a page of the measurements it plots, and their print into the
// design "PREVENTIONFORMSGR". Opened docked from the childhood records' "Graficas"
// action with "HistoriaId=" and "EdadMM="; it shows what the server keeps and hands
// nothing back.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GrowthChartPages;
class PageControl;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TdmCareRouteForms;
class ToolBar;

class TfrmCareRouteFormsPrimGrfs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPrimGrfs(QObject* AOwner = nullptr);
    ~TfrmCareRouteFormsPrimGrfs() override;

    void doCreateForm(StringList& AParams) override;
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
    QToolButton* btImprimirGraficas = nullptr;
    TDataSource* dsHistoria = nullptr;
    std::unique_ptr<GrowthChartPages> FGraficas;

private:
    void setIniParams();
    bool FDiseno = false;
};
