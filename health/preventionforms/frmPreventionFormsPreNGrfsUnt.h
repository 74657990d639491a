#pragma once
// "Gráficas de control prenatal": a pregnancy's body-mass index, uterine height and mean
// arterial pressure by gestational week over their reference bands and percentiles, each
// with a page of the controls it plots, and their print. Opened with "HistoriaId",
// "IngresoId" and "NovedadId"; read only, it hands nothing back.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class PageControl;
class PrenatalChartPages;
class QToolButton;
class TDataSource;
class TdmPreventionForms;
class TClientDataSet;
class ToolBar;

class TfrmPreventionFormsPreNGrfs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsPreNGrfs(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsPreNGrfs() override;

    void doCreateForm(StringList& AParams) override;
    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmPreventionForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    int FIngresoId = 0;
    int FNovedadId = 0;

    PageControl* pcContenido = nullptr;
    ToolBar* tbMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    TDataSource* dsBenefi = nullptr;
    std::unique_ptr<PrenatalChartPages> FGraficas;

private:
    void setIniParams();
    bool FDiseno = false;
};
