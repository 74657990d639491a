#pragma once
// What the forms that show a patient's growth charts share: the patient row computed as
// it loads, and the print of the charts, each drawn into the design's picture of its
// name at the picture's size (never through the clipboard).
//
//   benefi->BeforePost = [this](TClientDataSet& ds) { GrowthChartForm::patientRow(ds, *dmLocal); };
//   GrowthChartForm::print(this, empresaId, *dmLocal, *FGraficas, "PREVENTIONFORMSGR", ATag, [this] { return FDiseno; });
#include <QList>
#include <QString>

#include <utility>

#include <functional>

class Action;
class ActionList;
class ClinicalDataModule;
class QGridLayout;
class TDataSource;
class GrowthChartPages;
class PageControl;
class QObject;
class QToolButton;
class QWidget;
class StringList;
class TClientDataSet;
class TdmBase;
class ToolBar;
namespace report {
class Report;
}

namespace GrowthChartForm {

// The print actions of a chart form, "acImprimir" "Imprimir Gráficas" (tag 0),
// "acPreliminar" "Presentación Preliminar" (1), "acDiseno" "Modificar Diseño" (2), each
// running `run` with its tag and enabled while it has a handler, and the hidden bar
// "tbGraficas" ("Gráficas CyD") with the print button and its drop-down, for the shell
// to merge into its own bar.
struct PrintBar {
    ActionList* list = nullptr;
    Action* imprimir = nullptr;
    Action* preliminar = nullptr;
    Action* diseno = nullptr;
    ToolBar* bar = nullptr;
    QToolButton* button = nullptr;
};
PrintBar addPrintBar(QWidget* form, const std::function<void(int tag)>& run);

// The patient's header of a chart form: "Identificación :", "Nombre :", "Sexo :" and
// "Edad :" with the patient row's NumeroNit, NombreBen, SexoCalc and Edad in bold labels
// ("db" + the field) bound to `source`, on one row; the caller places the layout (the
// column after the last label is free for a button).
QGridLayout* addPatientHeader(QWidget* form, TDataSource* source);

// The body of a chart form at its size (1000 x 720), in a column with margins of 4: the
// patient row's source "dsBenefi", its header (addPatientHeader) on top and the page
// control "pcContenido" filling the rest.
struct Body {
    TDataSource* patient = nullptr;
    QGridLayout* header = nullptr;
    PageControl* pages = nullptr;
};
Body addBody(QWidget* form);

// "Edad" and "EdadMin" from "FechaNac" at the server's date of the data module, and
// "SexoCalc" ("Masculino", "Femenino" or empty) from "SexoMF"; fields the row lacks are
// skipped.
void patientRow(TClientDataSet& row, const ClinicalDataModule& dm);

// The growth data of a history (THospital.getParamsGraphMen5 with "HistoriaId"): the
// server's date ("FechaSys", through tbTrabajo) into FFechaSys, the patient ("Historia")
// into tbBenefi with the columns of tbIngresoFld and its computed row, the measurements
// (the unnamed result) into tbDetalle with the curve columns of tbPercentil and each
// row's "ParamId" at its chart age (AgeMath::chartAgeMonths from the birth to "FechaReg"),
// and the curves ("Params") into tbParams. The row hooks go and the connection closes
// whatever the call does.
void loadHistory(ClinicalDataModule& dm, int historiaId);

// A number of a chart form's opening list: 0 when missing or not a number (a decimal
// comma is read too).
double paramNumber(const StringList& params, const QString& name);
// The dataset of the opening list's object line whose whole text is `name` (any case);
// nullptr without one.
TClientDataSet* paramDataSet(const StringList& params, const QString& name);

// The caller's points (the rows of the record still being captured) appended to the
// loaded measurements (tbDetalle) with their own "ParamId": "FechaReg", "Peso", "Talla",
// "ParamId", "PerimetroCefalico" and "IMC", any case.
void insertPoints(ClinicalDataModule& dm, TClientDataSet& datos);

// The loaded history drawn for a child of `months`: page i of `pages` alone, its tab
// shown and made current (a negative i shows none), or every page, the last one current.
// The patient's line is named by "Nombre1" and "Nombre2" of tbBenefi.
void showOne(ClinicalDataModule& dm, GrowthChartPages& pages, PageControl& control, int i, double months);
void showAll(ClinicalDataModule& dm, GrowthChartPages& pages, PageControl& control, double months);

// The prenatal chart data of a pregnancy (THospital's `method` with the integer
// parameters given, in order): the server's date, the patient into tbBenefi with her
// computed row, the controls (the unnamed result) into tbDetalle with the columns
// "PorcentPT" and "Pam", each control's mean arterial pressure computed as it loads,
// and the reference rows ("Params") into tbParams. The row hooks go and the connection
// closes whatever the call does.
void loadPregnancy(ClinicalDataModule& dm, const QString& method, const QList<std::pair<QString, int>>& params);
// A control row's mean arterial pressure ("Pam") from "PresionArts" and "PresionArtD".
void pregnancyControlRow(TClientDataSet& row);

// The right to change the chart forms' design ("DSG" on the admissions' program): without
// it the design action loses its handler. Print and preview are everyone's.
bool designRight(TdmBase* session, Action& diseno);

// Prints (tag 0), previews (1) or designs (2, when canDesign says so) the report `code`
// with "Usuario" (the data module's tbBenefi) and "Empresa" (its tbEmpresa, read with
// THospitalInf.getDatosEmpresa first); the connection is closed at the end.
void print(QObject* owner, int empresaId, ClinicalDataModule& dm, const GrowthChartPages& pages, const QString& code,
           int tag, const std::function<bool()>& canDesign);
// The same for charts of another family: `pictures` draws them into the design loaded.
void print(QObject* owner, int empresaId, ClinicalDataModule& dm, const std::function<void(report::Report&)>& pictures,
           const QString& code, int tag, const std::function<bool()>& canDesign);

} // namespace GrowthChartForm
