#pragma once
// The print dialog of a record's closing or summary report: a page of header labels
// naming what is printed, an optional "Formato :" check box (a dot-matrix design
// printed as text), an "Imprimir" button whose drop-down holds the print item, "Presentación
// Preliminar", a separator and "Modificar Diseño" (only for users holding "DSG" on the
// program), and "Cancelar".
// Each item runs the output of its tag (0 print, 1 preview, 2 design) through
// imprimir(), which the form writes: load the design, bind its datasets, run the tag.
// Printing closes the dialog with OK even when the report could not be prepared (the
// error is still shown); preview and design keep it open.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>

class Action;
class ActionList;
class CheckBox;
class Label;
class QGridLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

class PrintOutputDialog : public TfrmBase {
    Q_OBJECT
public:
    // APageCaption names the page; APrintItem is the caption of the drop-down's print item.
    PrintOutputDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner = nullptr);
    ~PrintOutputDialog() override;

    // A header row: its caption and the label (named AObjectName) showing the value.
    Label* addHeader(const QString& ACaption, const QString& AObjectName);
    // A row of the form's own: its caption and the control beside it (a choice of order).
    void addRow(const QString& ACaption, QWidget* AControl);
    // The "Formato :" row with its check box (named cbIndMatrix).
    CheckBox* addFormatCheck(const QString& ACaption);
    // "Modificar Diseño" stays enabled only with the option "DSG" on the program.
    void checkDesignRight(const QString& AProgram);

    // Runs the output of the tag as the items do (closing the dialog after a print).
    void runOutput(int ATag);

    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;     // the button: tag 0
    Action* acImprimirDoc = nullptr;  // the drop-down's print item: tag 0
    Action* acPreliminar = nullptr;   // tag 1
    Action* acDiseno = nullptr;       // tag 2
    QMenu* mnImprimir = nullptr;
    QToolButton* btImprimir = nullptr;
    QPushButton* btCancelar = nullptr;
    CheckBox* cbIndMatrix = nullptr;

protected:
    // Loads, binds and outputs the report for the tag.
    virtual void imprimir(int ATag) = 0;

private:
    QGridLayout* FHeader = nullptr;
    int FRows = 0;
};
