#pragma once
// What the lists hanging on one contract share (affiliations, positions, hiring
// documents, severance withdrawals, the employee's history): the contract above the grid
// (its state in words, the employee, the position, its number and id), New, Edit and
// Delete only while the contract is in the state the list changes, and a file sent for
// the focused row.
#include "framework/formfoundation/catalog/CatalogListForm.h"

#include <QList>
#include <QString>
#include <utility>

class TTCPClient;

namespace ContractRecords {

// The contract header read from tbContrato: the state by AStates ({"AC", "ACTIVO"}; a
// state not listed leaves the words shown before), "Empleado :", "Cargo :", "Número :",
// "Contrato :", and with AWithDates "Fecha Ingreso :" and "Fecha Retiro :".
SpecList<HeaderLabel> header(const StringPairs& AStates, bool AWithDates = false);
// "AC" "ACTIVO", "CE" "FINALIZADO", "AN" "ANULADO".
StringPairs activeStates();
// "CA" "VINCULACION", "AC" "ABIERTO", "CE" "CERRADO", "AN" "ANULADO".
StringPairs hiringStates();

// The contract's state as loaded ("" before the load).
QString estado(const CatalogListForm& AList);
// New, while it keeps its handler, and Edit and Delete, while they keep theirs and the
// grid has a focused row, only while the contract is in AEstado.
void onlyInState(CatalogListForm& AList, const QString& AEstado);

// Asks for a file ("Adjuntar Soporte", any file) and sends it, read whole, to
// TNomina.<AMethod> after the integer keys in order; the reply replaces the list's row
// with the same ARowKey. Nothing is sent when no file is chosen.
void attachFile(CatalogListForm& AList, TTCPClient& AConn, const QString& AMethod,
                const QList<std::pair<QString, int>>& AKeys, const QString& ARowKey);

} // namespace ContractRecords
