#pragma once
// "Gráficas de Crecimiento y desarrollo": a child's growth against the reference curves
// in five charts (weight for age, height for age, weight for height, body-mass index and
// head circumference), each with a page of the measurements it plots, and their print.
// Opened by the records with "HistoriaId="; read only, it hands nothing back.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GrowthChartPages;
class Label;
class PageControl;
class QToolButton;
class TDataSource;
class TdmPreventionForms;
class TClientDataSet;
class ToolBar;

class TfrmPreventionFormsMen5Grfs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsMen5Grfs(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsMen5Grfs() override;

    void doCreateForm(StringList& AParams) override;
    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmPreventionForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    // The child's age in whole months today, which chooses every chart's curves.
    int FEdadMeses = 0;

    PageControl* pcContenido = nullptr;
    ToolBar* tbGraficas = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    TDataSource* dsBenefi = nullptr;
    std::unique_ptr<GrowthChartPages> FGraficas;

private:
    void setIniParams();
    void tbGraficaBeforePost(TClientDataSet& ds);
    bool FDiseno = false;
};
