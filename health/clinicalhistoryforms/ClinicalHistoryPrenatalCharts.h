#pragma once
// "Gráficas de Control Prenatal": what the prenatal control's two chart forms share, the
// charts of a pregnancy by gestational week over their reference bands (a table of
// PrenatalCharts), their data pages, the print with each chart drawn into the design's
// picture of its name at the picture's size, and the design right ("DSG").
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>
#include <span>

class Action;
class ActionList;
class PageControl;
class PrenatalChartPages;
struct PrenatalChart;
class QToolButton;
class TDataSource;
class TdmClinicalHistoryForms;
class ToolBar;

class ClinicalHistoryPrenatalCharts : public TfrmBase {
    Q_OBJECT
public:
    ~ClinicalHistoryPrenatalCharts() override;

    // Tag 0 print, 1 preview, 2 design (with the right "DSG").
    void acImprimirExecute(int ATag);

    TdmClinicalHistoryForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    PageControl* pcContenido = nullptr;
    ToolBar* tbMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    TDataSource* dsHistoria = nullptr;
    std::unique_ptr<PrenatalChartPages> FGraficas;

protected:
    ClinicalHistoryPrenatalCharts(QObject* AOwner, const QString& AClassName, std::span<const PrenatalChart> ACharts,
                                  bool AHeader, const QString& AReportCode);
    // The session's connection, the data module and the bar; AppError without a session.
    void prepareSession();
    // The patient's name as the charts' line shows it.
    QString patientLegend() const;
    static int intParam(const StringList& AParams, const char* AName);

private:
    QString FReportCode;
    bool FDiseno = false;
};
