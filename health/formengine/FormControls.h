#pragma once
// The controls of a clinical record reached by object name, and their values as the
// record's answer rules, calculators and grids read and write them. Every data
// control of the widget layer is a DataEditor; these functions speak for all kinds.
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QFormLayout;
class QHBoxLayout;

class QLabel;
class QObject;
class ImageComboBox;
class QWidget;

namespace FormControls {

// A text of a constant table (UTF-8); empty for none.
inline QString tableText(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// The form's control of that object name (the form itself included); AppError naming
// it when there is none, so a misspelt table row fails where it is declared.
QWidget* control(QWidget* form, const QString& name);

// The value as text: a choice's code, a check box's stored value ("SI"/"NO"), a
// number's text; empty while the control holds none. Widgets that are not editors
// read as empty.
QString valueText(QWidget* control);
// The value as a number; false when the control is empty or holds no number.
bool numberValue(QWidget* control, double& value);
// A date box's value (a date alone at midnight); invalid while it holds none or the zero
// date, and for a widget that is not an editor.
QDateTime dateValue(QWidget* control);
// Sets the value by code (an invalid QVariant empties the control): the change
// handlers run, the value's validation does not. False for a widget that is not an editor.
bool setValue(QWidget* control, const QVariant& value);

// Fills a choice box from "Caption=Code|Caption|..." (a line without "=" stores its
// own caption).
void addCodedItems(ImageComboBox* ACombo, const QString& AItems);

// Runs fn after every change of the control's value, by the user or by code, after
// the change handler the control already had. Nothing runs once context is gone.
void onChange(QWidget* control, QObject* context, std::function<void()> fn);

// Enables or disables every control inside a container (its child widgets and theirs)
// but those named in `excepted` (";Name;Other;": each name between semicolons, skipped
// with everything inside it). Disabling empties each data control: no choice, an
// unchecked box, empty text, a number box at 0; with `emptyWhenDisabled` false (a record
// being loaded, whose values stay as stored) it only disables them.
void setControlsActive(QWidget* container, const QString& excepted, bool active, bool emptyWhenDisabled = true);

// The date box of that name takes the time of its hour box (the name + "Hora") when both
// hold a value: a record's date and time typed apart, joined before it is checked and saved.
void joinDateAndTime(QWidget* form, const QString& dateName);

// The label standing for the control (a QLabel whose buddy it is, inside the same
// window), nullptr when none.
QLabel* labelOf(QWidget* control);
// A control and its label (labelOf) enabled or disabled together.
void enableWithLabel(QWidget* control, bool enabled);

// Takes the control out of its row of AForm, the row's caption going with it, so that it
// can stand elsewhere (the control itself stays, still parented where it was); false,
// and nothing changed, when the control is not in that form.
bool takeOutOfFormRow(QFormLayout* AForm, QWidget* AControl);

// How the room left on a row of controls put beside each other is taken.
enum class RowFill {
    StretchAfter,    // the controls keep their widths, the room stays after the last
    FirstStretches,  // the first control takes it
};

// The controls of AMore after AFirst, in that order, on AFirst's row of its form and under
// its caption: a time beside its date, a unit beside its measure, two answers read side by
// side. Each of AMore is taken out of its own form row first (its caption goes with it).
// Returns the row's layout, for a form that adds
// more to it; nullptr, and nothing changed, when AFirst stands in no field of a form row (a
// caption's place is no field).
QHBoxLayout* putBeside(QWidget* AFirst, std::initializer_list<QWidget*> AMore,
                       RowFill AFill = RowFill::StretchAfter);

// The named controls of AForm side by side on one row of their form, under one caption
// ACaption (a label named ACaptionName) where the first stood, each with its own caption
// moved under its box (a label "lb" + its name); the row is a panel named APanelName. A
// control standing in no row of the first one's form is left where it is.
void putUnderOneCaption(QWidget* AForm, std::initializer_list<const char*> ANames, const char* APanelName,
                        const char* ACaptionName, const char* ACaption);

// A heading in bold (a label named AName) on a row of its own just above the control's row of
// its form: a sub-title inside a group ("Doppler", "Cerca"). Nothing when the control stands
// in no form row.
void headingAbove(QWidget* AControl, const char* AName, const char* AText);

// A measure's unit in a label (named AName) beside its box, on the box's row of its form;
// nothing when the box stands in no form row.
void showUnitBeside(QWidget* ABox, const char* AName, const char* AUnit);

} // namespace FormControls

// Holds a record's rules and calculators back while its values load: changes made
// under a hold run nothing, and the last hold going runs `release` once. `holds` is a
// count of the owner's; a hold outliving its owner does nothing.
class LoadHold {
public:
    LoadHold(QObject* owner, int& holds, std::function<void()> release);
    LoadHold(LoadHold&& other) noexcept;
    LoadHold(const LoadHold&) = delete;
    LoadHold& operator=(const LoadHold&) = delete;
    LoadHold& operator=(LoadHold&&) = delete;
    ~LoadHold();

private:
    QPointer<QObject> m_owner;
    int* m_holds;
    std::function<void()> m_release;
};
