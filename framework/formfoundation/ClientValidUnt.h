#pragma once
// Checks of required input before a record is sent to the server: a failed check
// puts the focus on the offending control, bringing its tab page to the front, and
// raises the form's message as an error, which the user interface shows.
#include <QString>
#include <optional>
#include <type_traits>

class QObject;
class QWidget;
class QLineEdit;
class CalcEdit;
class DataEditor;
class LookupComboBox;

// When the component is empty, focus it and raise AMensaje. An editor of the widget
// layer is empty by its own rule (a calc editor when its value is 0, a date editor
// when it has no date, a text editor when its text is empty); a plain edit box or a
// lookup combo box when its text is empty; any other component passes.
void VerificarRequerido(QObject* AComponent, const QString& AMensaje);
void VerificarRequerido(DataEditor* AEdit, const QString& AMensaje);
// Every widget type goes through the one rule above (editors are widgets and editors at once).
template <class T, std::enable_if_t<std::is_base_of_v<QObject, T>, int> = 0>
inline void VerificarRequerido(T* AComponent, const QString& AMensaje)
{
    VerificarRequerido(static_cast<QObject*>(AComponent), AMensaje);
}

// Focuses the control (when enabled), then raises AMensaje.
[[noreturn]] void RaiseException(QWidget* AControl, const QString& AMensaje);

// A calculator box bound to a whole-number field (a counter, an order, a document
// number, a year): a value typed with decimals or below AMinimum (none: any whole
// number) raises AMensaje on the box, which keeps what was typed, instead of being
// rounded by the box's whole-number format into another number. An empty box, or none,
// passes.
void VerificarEntero(CalcEdit* ABox, const QString& AMensaje, std::optional<long long> AMinimum = 0);

// A network port typed in a text box: anything but a whole number from 1 to 65535
// (an empty box included) raises "El Puerto debe ser un número entero entre 1 y 65535" on
// the box, which keeps what was typed.
void VerificarPuerto(QLineEdit* ABox);

// Brings to the front every tab page between the control and its form, then gives
// the control the focus when it can take it (enabled, focusable).
void SetFocusControl(QWidget* AControl);

// Posts the pending value of the control (or, when none is given, of the focused
// control) when it is an editor whose value the user modified, so that the editor's
// own validation runs before the form saves. A refused value raises its message. A grid
// cell editor left open is posted to its row; refused, its message is shown and the
// operation stops silently (Abort), the editor keeping what was typed.
void VerificarOnExits(QWidget* AControl = nullptr);
