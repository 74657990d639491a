#pragma once
// Pieces the agenda's boards (the appointment board and the surgery agenda) build alike:
// the side pane's captioned choices, the buttons of the bar "Citas" named after their
// actions, the drop-down "Imprimir" and the menu "Herramientas" at the bar's end, and
// one print of a row through a print module that lives only for that print.
#include <QList>
#include <QString>
#include <functional>

class Action;
class ActionList;
class ImageComboBox;
class QAction;
class QMenu;
class QObject;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TClientDataSet;
class TTCPClient;
class TdmMedicalAgenda;
class TfrmBase;
class ToolBar;
struct PrintBinding;

namespace AgendaBoard {

// A caption ("lb" + the name without "cb") and an image combo under it in the pane.
ImageComboBox* sideCombo(QWidget* APane, QVBoxLayout* ALayout, const char* ACaption, const char* AName);
// An action of the board with its caption (UTF-8), image and Tag.
Action* action(ActionList& AList, QObject* AOwner, const char* AName, const char* ACaption, const char* AImage, int ATag = 0);
// A button of the bar named "bt" + the action's name without "ac".
QToolButton* barButton(ToolBar* ABar, QAction* AAction);
// The print action's button with the drop-down of its entries ("mnImprimir"; nullptr is a
// separator).
QMenu* printButton(TfrmBase& AOwner, ToolBar* ABar, QAction* APrint, const QList<QAction*>& AEntries);
// The menu "Herramientas" ("mnHerramientas", picture "tools") opening from the bar's
// last button; nullptr entries are separators.
QMenu* toolsMenu(TfrmBase& AOwner, ToolBar* ABar, const QList<QAction*>& AEntries);
// One print of a row: the print module is created for the print and freed after it,
// ALoad fills the datasets from the server, the binding's design is printed (0),
// previewed (1) or opened in the designer (2, only with "DSG" on AProgram).
void print(TfrmBase& AForm, TdmMedicalAgenda& ADm, const PrintBinding& ABinding, int ATag, const QString& AProgram,
           const std::function<void()>& ALoad);

} // namespace AgendaBoard
