#pragma once
// A tree list's node found, or focused, by its caption, as a user picks it. Header only:
// every test that drives a tree list already links the widgets.
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"

namespace formdriver {

// The first node shown with this caption, or nullptr.
inline TreeListNode* treeNode(const TreeList* tree, const QString& caption)
{
    for (TreeListNode* n : tree->allNodes())
        if (n->Caption() == caption)
            return n;
    return nullptr;
}

// Focuses the node with this caption (none when there is no such node) and lets the
// form react to the change.
inline void focusTreeNode(TreeList* tree, const QString& caption)
{
    tree->setFocusedNode(treeNode(tree, caption));
    processEvents();
}

} // namespace formdriver
