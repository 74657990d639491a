#pragma once
// The text templates ("plantillas") of a clinical form's memos. Each template button
// of the form carries in its Tag the number of the memo it serves; opening it shows the
// template list of that number and of the form's type, and the text the user chooses
// goes into that memo: as a new line at its end (the memos of the records), or in
// place of the selection at the caret (the result editor). The memo then has the focus
// and the caret after the text.
//
//   FPlantillas = new TemplatePicker(this, FFormId);
//   FPlantillas->addMemo(1, Educacion);
//   FPlantillas->addMemo(2, Intervenciones);
//   acPlantilla1->OnExecute = [this] { FPlantillas->open(acPlantilla1->Tag()); };
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class StringList;
class TClientDataSet;
class TfrmBase;
class QWidget;

class TemplatePicker : public QObject {
    Q_OBJECT
public:
    enum class Placement { NewLine, AtCaret };

    // The template list is opened by library and class name (no permission asked).
    TemplatePicker(TfrmBase* form, int formId, QString library = QStringLiteral("MORBIDITYFORMS.BPL"),
                   QString listClass = QStringLiteral("TfrmMorbidityFormsPlntView"));

    // The memo (a plain or rich text editor) that templates of that number go into.
    void addMemo(int plantillaId, QWidget* memo, Placement placement = Placement::NewLine);
    // The memo a template of a number no memo serves goes into; without one such a
    // template is dropped.
    void setDefaultMemo(QWidget* memo, Placement placement = Placement::NewLine);
    // Opens the list with "PlantillaId=" and "FormId=" and shows it modally; the
    // chosen text arrives in PlantillaEditFinish.
    void open(int plantillaId);
    // Opens the list for a row of a grid: a non-empty chosen text replaces AField of the
    // row ARows stands on when the list closes (the row is posted); an empty text, or no
    // choice, changes nothing.
    void openForRow(int plantillaId, TClientDataSet* ARows, const QString& AField);
    // The list's finish callback: its "PlantillaId" picks the memo (none: the default
    // memo, or nothing) and a non-empty "Plantilla" goes in.
    void PlantillaEditFinish(StringList& results);
    // Puts a text into a memo as the placement says, focus and caret at its end.
    static void insertText(QWidget* memo, const QString& text, Placement placement);

private:
    void launch(int plantillaId, std::function<void(StringList&)> finish);

    TfrmBase* m_form;
    int m_formId;
    QString m_library;
    QString m_listClass;
    struct Target {
        QPointer<QWidget> memo;
        Placement placement = Placement::NewLine;
    };
    QHash<int, Target> m_memos;
    Target m_default;
};
