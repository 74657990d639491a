#pragma once
// The sessions of an ordered procedure as the records that carry them show them: the
// header (the procedure, its prescription, how many were ordered and how many done), a
// bar with the record's session actions, and the read-only grid of the sessions (date
// and time, description, up to two measured values, who recorded each). Each session is
// entered in a modal session dialog (another form, opened by library and class) that
// hands back the one-row object "Atencion"; the record either keeps it or stores it at
// once (store).
//
//   FSesiones = ProcedureSessions::build(tsEvolucion, {acNuevoEvl, acEditarEvl}, "Resultado");
//   ...
//   ProcedureSessions::showHeader(FSesiones, tbRegistro, tbDetalle);
#include <QString>

#include <functional>
#include <initializer_list>

class Action;
class ClinicalDataModule;
class GridView;
class Label;
class QAction;
class QWidget;
class StringList;
class TClientDataSet;
class TfrmBase;
class ToolBar;

namespace ProcedureSessions {

struct Page {
    Label* lbNombreProc = nullptr;
    Label* lbDescripcion = nullptr;
    Label* lbCantidad = nullptr;
    Label* lbEjecutado = nullptr;
    ToolBar* bar = nullptr;   // "mnPaciente"
    GridView* grid = nullptr; // "tvDatos": colHoraAtn, colResultado, colValorNum1, colValorNum2, colNombreUsr
};

// The header, the bar with the actions and the grid, in that order, on the page (which
// gets a vertical layout). The description column shows AResultField; the two value
// columns start hidden.
Page build(QWidget* APage, std::initializer_list<QAction*> AActions, const QString& AResultField);

// The header's texts: the procedure row's CodigoProd - NombreProd, Descripcion and
// Cantidad, and the number of session rows.
void showHeader(const Page& APage, TClientDataSet* ARegistro, TClientDataSet* ADetalle);

// Opens the session dialog modally with "Operacion=" AOperation, "IngresoId=",
// "NovedadId=" and the objects "Detalle" (current row: the one to change) and
// "Variables"; AFinish gets its results when it is accepted, while AOpener exists.
void open(TfrmBase& AOpener, const QString& ALibrary, const QString& AClass, int AOperation, int AIngresoId,
          int ANovedadId, TClientDataSet* ADetalle, TClientDataSet* AVariables,
          std::function<void(StringList& AResults)> AFinish);

// Stores one session (guardarNovedadItemProc with IngresoId, NovedadId and the row as
// "Detalle") and puts the row the server hands back into ARows, appended (operation 0)
// or over the current row (1). False when the server hands back no row.
bool store(ClinicalDataModule& ADm, const QString& AServerClass, int AIngresoId, int ANovedadId, TClientDataSet* ASession,
           int AOperation, TClientDataSet* ARows);

} // namespace ProcedureSessions
