#pragma once
// What the module's chart forms share: the patient's source "dsHistoria" (and, where
// asked, its header "pnSuperior" of identification, name, sex and age), the page control
// "pcContenido" the charts' pages go on, the print actions on the bar "tbMenu" that the
// shell merges into its own, the session's data module, and the print of the design
// `AReportCode` with each chart drawn into its picture (the design right "DSG").
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class PageControl;
class QToolButton;
class TDataSource;
class TdmClinicalHistoryForms;
class ToolBar;
namespace report {
class Report;
}

class ClinicalHistoryChartForm : public TfrmBase {
    Q_OBJECT
public:
    ~ClinicalHistoryChartForm() override;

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

protected:
    ClinicalHistoryChartForm(QObject* AOwner, const QString& AClassName, const QString& ACaption, bool AHeader,
                             const QString& AReportCode);
    // The session's connection, the data module and the bar; AppError without a session.
    void prepareSession();
    // Each chart drawn into the design's picture of its name.
    virtual void renderPictures(report::Report& AReport) const = 0;

private:
    QString FReportCode;
    bool FDiseno = false;
};
