#pragma once
// What the module's forms share beyond their tables: the style of suspended rows, the
// care-route mode, and small steps on the kit's bars and combos.
#include <QString>

class CatalogListForm;
class CellStyle;
class DataEditor;
class GridColumn;
class GridRecord;
class QAction;

// "R": the forms keep integral care routes instead of programmes.
inline const QString kAlcanceRuta = QStringLiteral("R");
// The first item of a code list: no code chosen.
inline const QString kNoAsignado = QStringLiteral("-- No Asignado --");

// A row whose Estado is "SU" is painted with the session's style "StateSU".
CellStyle* suspendedRowStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn);

// Puts the action's button on the list's bar in a group of its own, just before the
// group of ABefore (at the end of the bar when ABefore is not on it).
void insertBarButtonBefore(CatalogListForm& AList, QAction* AAction, const QString& AButtonName, QAction* ABefore);

// Inserts an item as the first of an image combo (the choice shown is kept).
void insertFirstItem(DataEditor* ACombo, const QString& ADescription, const QString& AValue);

// Renames the caption of a header label of a list ("Programa :" to "Ruta Int.:").
void renameHeaderCaption(CatalogListForm& AList, const QString& AFrom, const QString& ATo);
