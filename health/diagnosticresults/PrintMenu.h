#pragma once
// The drop-down of a print button of the module's print forms: one item per row, named
// and captioned, each running the form's print with the item's tag (errors shown).
#include <QList>

#include <functional>

class QMenu;
class QWidget;

struct PrintItem {
    const char* name;      // "acPreliminar"
    const char* caption;   // "Presentación Preliminar"
    int tag;               // 0 print, 1 preview, 2 designer, 3 e-mail
};

QMenu* printMenu(QWidget* AForm, const QList<PrintItem>& AItems, const std::function<void(int tag)>& APrint);
