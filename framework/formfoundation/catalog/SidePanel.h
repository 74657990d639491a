#pragma once
// A catalogue list with a panel of its own on the left (a tree of folders, modules...):
// the list's bar, header and grid move into a right-hand panel and the two are split by
// "spDivisor". The left side takes a quarter of the width, rounded and kept between
// AMinLeft and AMaxLeft pixels, whenever the splitter is resized.
//     const SidePanel side = addSidePanel(*this, "pnArbol", "pnItems");
//     side.layout->addWidget(tbModulos);
// addDetailPanel is the other way round: the list on the left, a panel of the form's
// own (the rows of the list's focused row) on the right.
#include <QString>

class CatalogListForm;
class QSplitter;
class QVBoxLayout;
class QWidget;

struct SidePanel {
    QWidget* left = nullptr;
    QVBoxLayout* layout = nullptr;   // the form's own panel's, empty and without margins
    QWidget* right = nullptr;
    QSplitter* splitter = nullptr;
};

SidePanel addSidePanel(CatalogListForm& AForm, const QString& ALeftName, const QString& ARightName,
                       int AMinLeft = 280, int AMaxLeft = 340);
// The width of the left side for a splitter AWidth pixels wide.
int sidePanelWidth(int AWidth, int AMinLeft = 280, int AMaxLeft = 340);
// The list's bar, header and grid stay on the left in a panel AListWidth pixels wide
// (the user may move the one-pixel splitter "spDivisor"); the form's own panel, on the
// right, takes the rest. `left` is the list's panel, `right` the form's (its `layout`).
SidePanel addDetailPanel(CatalogListForm& AForm, const QString& AListName, const QString& APanelName, int AListWidth);
