#pragma once
// The diagnostic reports written from findings rows (gastroenterology, echocardiography):
// members of the care-event template whose fixed fields are pages of a layout table and
// whose findings are the items of a server parameter table (getParamsFormNovedad with
// "TablaPrm"), one row each, its annotation written by hand or filled from the item's
// text template ("Plantilla"). A saved report brings its findings back by item code: an
// item no longer in the table is dropped. Each report is one ReportMember row and its
// pages.
#include "health/formengine/CareEventForm.h"

#include <span>

class GridView;
class TDataSource;
class TemplatePicker;
struct LayoutRow;

struct ReportMember {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* tablaPrm;         // the server's parameter table of the findings
    const char* lockNoun;         // "La Gastroenterología"
    const char* reportCode;
    const char* focusControl;     // first focus of a new or modified report
    const char* templateImage;    // the session image of the "Plantilla" cells
    bool singleClick;             // a single click on "Plantilla" opens the template list (else a double one)
    int memoWidth = 0;            // the annotation's pop-up (0: the column's width)
    int memoHeight = 160;
};

// The member's table on the care-event template.
CareEventSpec diagnosticReportSpec(const ReportMember& AMember);

class DiagnosticReportForm : public CareEventForm {
    Q_OBJECT
public:
    // The findings page goes after the first page of APages; the rest follow it.
    DiagnosticReportForm(const CareEventSpec& ASpec, const ReportMember& AMember, std::span<const LayoutRow> APages,
                         QObject* AOwner);
    ~DiagnosticReportForm() override;

    void setIniParams() override;
    void ConsultarRegistro() override;
    void CargarDatosForm() override;

    // The template list of the focused finding ("PlantillaId=" its ValorInt); a chosen
    // text replaces its annotation.
    void acPlantillaExecute();

    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    TemplatePicker* FPlantillas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    QVariant memberValue(const QString& AName) const override;

    const ReportMember& FMember;
};
