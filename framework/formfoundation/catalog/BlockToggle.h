#pragma once
// Blocking and unblocking a master record from its list (accounts, cost centres, funds): one
// button that reads "Bloquear" with the "Lock" image on an active row and "DesBloquear"
// with "unLock" on a blocked one ("SU"). Running it reads the record again, turns its
// Estado ("AC" and anything else but "AC" become "SU" and "AC"), stores it as a modify
// and puts the stored row in place of the list's row.
#include <QString>
#include <QVariant>
#include <functional>

class Action;
class GridColumn;
class GridRecord;
struct CellStyle;
class CatalogListForm;
class StateToggleAction;
class TClientDataSet;
class TTCPClient;

struct BlockToggle {
    Action* block = nullptr;           // acBloquear
    Action* unblock = nullptr;         // acDesBloquear
    StateToggleAction* toggle = nullptr;   // acBloqueo: the button of the two
};

// The cell style of a blocked row ("StateSU" of the session's styles); none for the others.
CellStyle* blockedRowStyle(CatalogListForm& AList, const GridRecord& ARecord, GridColumn* AColumn);

// Adds acBloquear, acDesBloquear and their button acBloqueo to the list's actions. Both
// run ARun; they are enabled while they keep their handler (a gate may withhold it) and
// ARowAllows says yes for the focused row. The button follows the focused row's Estado.
BlockToggle addBlockToggle(CatalogListForm& AList, std::function<bool()> ARowAllows, std::function<void()> ARun);

// The record's read, its save and where the stored row goes.
struct BlockToggleCall {
    QString serverClass = QStringLiteral("TContable");
    QString readMethod;      // "getCuentaContable"
    QString keyParam;        // "CuentaId"
    QVariant keyValue;       // the focused row's key (its type travels: text or integer)
    QString saveMethod;      // "ActualizarCuenta"
    QString keyField;        // the list's key field the stored row is found by
    QString notFound;        // raised when the read brings no row
};

// Reads the record into ARecord, turns its state, stores it (Registro, Operacion 1) into
// AWork and applies the stored row to AList by key. Server errors propagate.
void toggleBlocked(TTCPClient& AConn, const BlockToggleCall& ACall, TClientDataSet& ARecord, TClientDataSet& AWork,
                   TClientDataSet& AList);
