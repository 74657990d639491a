#pragma once
// Editors of the kit that open in some operations only (a document the server only
// creates from another one, never modified here) say so when their module loads:
//
//   QUORLA_EDITOR_OPERATIONS(TfrmStockMovementsEdit, {rcAdd}, "La Nota de Inventario solo ...");
//
// The kit refuses any other opening with that message before anything is read, and the
// generic catalogue check opens such an editor in its operations alone. Editors that
// declare nothing open in every operation.
#include "framework/clientruntime/frmClassesUnt.h"

#include <QList>
#include <QString>

struct EditorOperations {
    QList<TRecOperation> allowed{};   // empty: every operation
    QString refusal{};                // the message another opening raises
};

void registerEditorOperations(const QString& AFormClass, const EditorOperations& AOperations);
// What the class declared (nothing: every operation allowed).
EditorOperations editorOperations(const QString& AFormClass);
// Whether the class opens in that operation.
bool editorOpensIn(const QString& AFormClass, TRecOperation AOperation);

struct EditorOperationsRegistrar {
    EditorOperationsRegistrar(const char* AFormClass, QList<TRecOperation> AAllowed, const char* ARefusal);
};

#define QUORLA_EDITOR_OPERATIONS(FormClass, ...) \
    static const EditorOperationsRegistrar quorlaEditorOperations_##FormClass(#FormClass, __VA_ARGS__)
