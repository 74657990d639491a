#include "framework/formfoundation/ClientValidUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <vector>

namespace {

bool isEmptyComponent(QObject* c)
{
    if (auto* lookup = qobject_cast<LookupComboBox*>(c))
        return lookup->text().isEmpty();
    if (auto* w = qobject_cast<QWidget*>(c)) {
        // An editor of the widget layer (not the inner part of one) has its own rule.
        if (DataEditor* editor = DataEditor::of(w); editor && editor->widget() == w)
            return editor->isEmptyValue();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text().isEmpty();
    }
    return false;
}

} // namespace

void VerificarRequerido(QObject* AComponent, const QString& AMensaje)
{
    if (!AComponent || !isEmptyComponent(AComponent))
        return;
    RaiseException(qobject_cast<QWidget*>(AComponent), AMensaje);
}

void VerificarRequerido(DataEditor* AEdit, const QString& AMensaje)
{
    if (AEdit)
        VerificarRequerido(static_cast<QObject*>(AEdit->widget()), AMensaje);
}

void RaiseException(QWidget* AControl, const QString& AMensaje)
{
    if (AControl)
        SetFocusControl(AControl);
    throw AppError(AMensaje);
}

void SetFocusControl(QWidget* AControl)
{
    if (!AControl || !AControl->isEnabled())
        return;
    // The parents up to the form, outermost first.
    std::vector<QWidget*> chain;
    for (QWidget* w = AControl; w; w = w->parentWidget()) {
        chain.push_back(w);
        if (qobject_cast<TfrmBase*>(w) || w->isWindow())
            break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QWidget* page = *it;
        QWidget* holder = page->parentWidget();
        if (!holder)
            continue;
        // A tab sheet lives in the tab widget's inner stack.
        if (auto* stack = qobject_cast<QStackedWidget*>(holder)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
            else
                stack->setCurrentWidget(page);
        }
    }
    if (AControl->focusPolicy() == Qt::NoFocus)
        return;
    if (QWidget* window = AControl->window(); window && window->isVisible())
        window->activateWindow();
    AControl->setFocus(Qt::OtherFocusReason);
}

void VerificarOnExits(QWidget* AControl)
{
    QWidget* control = AControl ? AControl : QApplication::focusWidget();
    if (!control)
        return;
    // A grid cell still being typed (a save pressed by its key leaves the editor open) is
    // posted as leaving the cell would; a value the grid refuses has shown its message and
    // keeps its editor open with what was typed.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<GridView*>(w)) {
            if (grid->activeEditor() && !grid->postEditor())
                Abort();
            return;
        }
        if (w->isWindow())
            break;
    }
    DataEditor* editor = DataEditor::of(control);
    if (editor && editor->Modified())
        editor->postEditValue();
}

void VerificarEntero(CalcEdit* ABox, const QString& AMensaje, std::optional<long long> AMinimum)
{
    if (!ABox || ABox->isEmptyValue())
        return;
    const Currency value = ABox->currencyValue();
    if ((AMinimum && value < Currency::fromInt(*AMinimum)) || value.roundTo(0, Currency::Rounding::HalfEven) != value)
        RaiseException(ABox, AMensaje);
}

void VerificarPuerto(QLineEdit* ABox)
{
    if (!ABox)
        return;
    const QString text = ABox->text().trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > 65535 || text.startsWith(QLatin1Char('+')))
        RaiseException(ABox, QStringLiteral("El Puerto debe ser un número entero entre 1 y 65535"));
}
