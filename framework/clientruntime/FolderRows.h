#pragma once
// The kept rows of a tree's folders after an editor of one of them has finished.
#include "framework/clientruntime/UtilesDBUnt.h"

#include <QVariant>

class TClientDataSet;

// The saved row (found by AKey) is added to, changed in or deleted from AList. A deletion
// answered without the row takes the row of the folder deleted (AKey = ANodeKey). Returns
// false when the reply brought no saved row and the operation is no deletion: nothing is
// to be applied, neither to the rows nor to the tree.
bool applyFolderEdit(TClientDataSet& AList, TClientDataSet& ASaved, TRecOperation AOperation, const QString& AKey,
                     const QVariant& ANodeKey);
