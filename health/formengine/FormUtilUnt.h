#pragma once
// TFormUtil: a clinical form's values moved between its data controls and a name/value
// dataset ("DatosForm"), which every care-event form saves, reloads, prints and keeps as
// its draft through.
//
// Data controls are the form's editors (DataEditor: text, memo, label, check box,
// date, time, number, image combo, option group, look-up combo) whose Tag is not 0,
// named by their objectName. Controls of a form docked inside the form belong to that
// form and are left out. The rows are:
//   NombreVar  the control's name in lower case ("diagnosticoppal", "nomdiagnosticoppal")
//   ValorStr   the value as text: the code of a choice (image combo, option group), the
//              stored value of a check box ("SI"/"NO"), a date as "dd/mm/yyyy", a time
//              as "hh:nn", a number in plain digits with "." for decimals
//   ValorNum   the value as a number: the number itself, a date as its day serial, a
//              time as its fraction of a day, a numeric code or text as its number, else 0
// A row written by generarDataForm gives the same control value back through
// cargarDataForm.
#include <QString>
#include <QVariant>

class ImageComboBox;
class QWidget;
class TClientDataSet;

class TFormUtil {
public:
    TFormUtil() = delete;

    // Empties ADatos and writes one row per data control of AForm. ADatos keeps its
    // fields when it has NombreVar, ValorStr and ValorNum; otherwise it is created with
    // them.
    static void generarDataForm(QWidget* AForm, TClientDataSet* ADatos);
    // Sets each data control whose name has a row in ADatos (case ignored) to that row's
    // value, by code (no validation runs). Controls without a row keep their value, rows
    // without a control are ignored. Callers may call it several times to layer sources.
    static void cargarDataForm(QWidget* AForm, TClientDataSet* ADatos);
    // Rebuilds ATarget as one row whose fields are named after the variables of ADatos,
    // holding their values: numbers (number editors) as floats, dates as date-times,
    // everything else as text. Reports bind it as "Atencion".
    static void generarTableData(QWidget* AForm, TClientDataSet* ADatos, TClientDataSet* ATarget);

    // The variable's text value; empty when absent.
    static QString getVarValueStr(TClientDataSet* ADatos, const QString& AVariable);
    // The code stored for a choice (image combo, option group): its text value, else its
    // number when the text is empty; empty when absent.
    static QString getVarValueCod(TClientDataSet* ADatos, const QString& AVariable);
    // The variable's number; 0 when absent.
    static double getVarValueNum(TClientDataSet* ADatos, const QString& AVariable);
    // Selects the item holding AValue (as text); none when no item holds it.
    static void setComboValue(ImageComboBox* ACombo, const QVariant& AValue);

    // The data controls of a form, in creation order (for the draft and for tests).
    static QList<QWidget*> dataControls(QWidget* AForm);
};
