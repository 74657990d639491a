#pragma once
// "Gráficas de Crecimiento y desarrollo" of one record: the chart a clinical form opens
// from its "(Ver Gráficas)" links. The history's measurements and the points of the
// record being captured ("Datos", at the caller's own age) over the reference curves of
// the band the caller's age chooses; one of five charts by "GraficaId=", and its print.
// Opened modally by class name; it reads once and hands nothing back.
//
//   StringList p{"HistoriaId=12", "EdadMM=24", "GraficaId=1"};
//   p.addObject("Datos", tbDatos);
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GrowthChartPages;
class PageControl;
class QToolButton;
class TClientDataSet;
class TdmCareRouteForms;
class ToolBar;

class TfrmCareRouteFormsPrimGrfc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPrimGrfc(QObject* AOwner = nullptr);
    ~TfrmCareRouteFormsPrimGrfc() override;

    void doCreateForm(StringList& AParams) override;
    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmCareRouteForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    double FEdadMM = 0;
    int FGraficaId = 0;

    PageControl* pcContenido = nullptr;
    ToolBar* tbGraficas = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    std::unique_ptr<GrowthChartPages> FGraficas;

private:
    void setIniParams();
    bool FDiseno = false;
};
