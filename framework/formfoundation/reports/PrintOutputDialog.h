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
// Two further outputs a dialog may offer: tag 3 mails the report as a PDF made in
// memory (mailReport, no file written; the dialog stays open unless closeAfterMail),
// or shows its rows in a data view ("Vista de Datos"; the dialog stays open), and tag 5
// writes one PDF per row of a list into a folder (writePdfPerRow; the dialog closes
// after it, as after printing). A dialog may add work of its own to the drop-down
// (addMenuItem: a bank file made from the rows printed).
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/reportprinting/PrintActions.h"

#include <functional>

#include <QList>
#include <QString>

class Action;
class ActionList;
class QAction;
class CheckBox;
class Label;
class QGridLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class TClientDataSet;
class TdmBase;
class TdmPrint;
class TTCPClient;
struct PrintBinding;
namespace report {
class Report;
}

// The print options of a form whose "Modificar Diseño" is ADesign: the designer opens only
// while the action keeps its execute handler (the form withdraws it without the right "DSG").
PrintActionOptions designOptions(const Action& ADesign);
// The print options of a form whose designer is granted by the session itself: the right
// "DSG" on AProgram is asked of the form's session only when the design is asked for, and
// without a session the design is refused.
PrintActionOptions sessionDesignOptions(TfrmBase& AForm, const QString& AProgram);
// The same for a program known only at that moment: AProgram(session) (a document's scope
// picks the program whose design it is).
PrintActionOptions sessionDesignOptions(TfrmBase& AForm, std::function<QString(TdmBase&)> AProgram);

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

    // Tag 3: "Enviar x Correo Electrónico" and the like, placed after the preview item.
    Action* addMailItem(const QString& ACaption);
    // Tag 5: "Exportar a Archivo pdf" and the like, placed after the mail (or preview) item.
    Action* addPdfFilesItem(const QString& ACaption);
    // Tag 3 as the data view: "Vista de Datos", placed after the preview item.
    Action* addDataViewItem(const QString& ACaption = QStringLiteral("Vista de Datos"));
    // An item of the drop-down that runs ARun (not an output), placed before the design
    // item's separator.
    Action* addMenuItem(const char* AName, const QString& ACaption, const char* AImage, std::function<void()> ARun);

    // Runs the output of the tag as the items do (closing the dialog after a print or
    // the PDF files, and after a mail when closeAfterMail).
    void runOutput(int ATag);

    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;     // the button: tag 0
    Action* acImprimirDoc = nullptr;  // the drop-down's print item: tag 0
    Action* acPreliminar = nullptr;   // tag 1
    Action* acDiseno = nullptr;       // tag 2
    Action* acCorreo = nullptr;       // tag 3 (addMailItem)
    Action* acArchivosPdf = nullptr;  // tag 5 (addPdfFilesItem)
    Action* acVistaDatos = nullptr;   // tag 3 (addDataViewItem)
    bool closeAfterMail = false;
    QMenu* mnImprimir = nullptr;
    QToolButton* btImprimir = nullptr;
    QPushButton* btCancelar = nullptr;
    CheckBox* cbIndMatrix = nullptr;

protected:
    // Loads, binds and outputs the report for the tag.
    virtual void imprimir(int ATag) = 0;

    // The plain imprimir(): the output of the tag on the loaded and bound report, the
    // designer only while "Modificar Diseño" keeps its handler (the right "DSG").
    void runReportOutput(TdmPrint& AReport, int ATag);
    // The same for a print as a table: the design loaded and its datasets bound
    // (runPrintBinding), then the output of the tag.
    void runBindingOutput(TdmPrint& AReport, const PrintBinding& ABinding,
                          const std::function<TClientDataSet*(const QString& name)>& ADatasetOf, int ATag);
    // Tag 3 for imprimir(): the prepared report mailed to the recipient (PerRecipientMailer).
    void mailReport(report::Report& AReport, TTCPClient& AConn, const MailRecipient& ATo);
    // Tag 5 for imprimir(): one PDF per row into the folder (ReportPdfFiles::writeEach);
    // the files written, in order.
    QStringList writePdfPerRow(report::Report& AReport, TClientDataSet& ARows, const QString& AFolder,
                               const std::function<QString()>& ALoadRow);

private:
    Action* addItem(const char* AName, const QString& ACaption, const char* AImage, int ATag, QAction* ABefore);

    QGridLayout* FHeader = nullptr;
    QAction* FSeparator = nullptr;   // before "Modificar Diseño"
    int FRows = 0;
};
