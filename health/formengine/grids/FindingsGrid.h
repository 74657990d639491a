#pragma once
// The findings grid of a consultation: the systems reviewed or the zones examined, one
// row each (Codigo, Nombre, Indicador "SI" normal / "NO" abnormal, Resultado the
// annotation). The grid shows the name read-only, a pair of check columns under the band
// "Normal" ("SI" checked when Indicador is "SI", "NO" when it is "NO"; ticking one sets
// Indicador) and the annotation as a memo pop-up.
//
//   tbSistema = dm->addDataSet({.name = "tbSistema", .fields = FindingsGrid::fields()});
//   tbSistema->OnNewRecord = FindingsGrid::startNormal;
//   GridView* grid = FindingsGrid::build(page, "RevisionSistema", dsSistema, "Sistema");
//   ...
//   // saving: an abnormal row needs its annotation
//   FindingsGrid::requireAnnotations(grid, page, "No se ha especificado una anotación para el sistema ",
//                                    ", encontrado como ANORMAL");
#include <QList>
#include <QString>

class GridColumn;
class GridView;
class QWidget;
class TfrmBase;
class TClientDataSet;
class TDataSource;
class TFieldDef;

namespace FindingsGrid {

// Codigo string 8, Nombre string 120, Indicador string 2, Resultado memo.
QList<TFieldDef> fields();
// A row added in the grid starts as normal (OnNewRecord).
void startNormal(TClientDataSet& ADataSet);

// The grid named AName on AParent over ASource; its columns are named "col" + the
// field ("colNombre", "colSI", "colNO", "colResultado"); rows 10 pixels taller than the
// standard, header 21 pixels high.
GridView* build(QWidget* AParent, const QString& AName, TDataSource* ASource, const QString& AItemCaption);

// The third check column of the findings the psychology records ask, "No Aplica"
// (colNA) between "NO" and the annotation, under the same band: ticking it sets
// Indicador "NA", unticking it leaves the row unanswered (""); "SI" and "NO" show
// unticked on such a row. Call it before the grid is shown. Returns the column.
GridColumn* addNotApplicable(GridView* AGrid);

// True when a row is abnormal (Indicador AAbnormal: "NO" for findings, "SI" for a list
// of antecedents, where "SI" means present) and has no annotation: the dataset stands on
// the first such row. Otherwise false, the dataset on its first row.
bool findUnannotated(TClientDataSet& ADataSet, const QString& AAbnormal = QStringLiteral("NO"));

// The save's check of a grid: on the first abnormal row without annotation the page is
// shown, the grid focused, the message APrefix + the row's ANameField + ASuffix shown, the
// annotation cell opened for editing and the save aborted silently. Nothing happens otherwise.
void requireAnnotations(GridView* AGrid, QWidget* APage, const QString& APrefix, const QString& ASuffix,
                        const QString& AAbnormal = QStringLiteral("NO"), const QString& ANameField = QStringLiteral("Nombre"));

// The findings as a summary text: for each row with an annotation, in the rows' order,
// Nombre + " - " + Resultado and a carriage return ("" for an inactive dataset).
QString findingsText(TClientDataSet& ADataSet);

// The findings of a diagnostic report, written from text templates: one row per item of
// the server's table (Codigo, Nombre, ValorInt the item's template, Resultado the
// annotation) with EditarPlan "1" on every row (templateFields, the client's field). The
// grid shows the item read-only ("Descripción", right-aligned), the annotation as a memo
// pop-up APopupWidth by APopupHeight ("Anotación(es)") and the link "Plantilla"
// (colPlantilla); rows 10 pixels taller.
QList<TFieldDef> templateFields();
GridView* buildWithTemplates(QWidget* AParent, const QString& AName, TDataSource* ASource, int APopupWidth = 0,
                             int APopupHeight = 160);
// The link's looks once the session is known: the session's picture AImage where
// EditarPlan is "1", its "LinkStyle" and the hand cursor over it.
void bindTemplateLink(TfrmBase* AForm, GridView* AGrid, const QString& AImage);

} // namespace FindingsGrid
