#include "platform/widgets/LabelMnemonics.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace {

// A control that can take the focus from the keyboard.
bool takesFocus(const QWidget* w)
{
    if (!w || qobject_cast<const QLabel*>(w))
        return false;
    const QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    return (target->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The first control inside a layout item (a widget, or a nested layout's first one).
QWidget* controlOf(QLayoutItem* item)
{
    if (!item)
        return nullptr;
    if (QWidget* w = item->widget())
        return takesFocus(w) ? w : nullptr;
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = controlOf(l->itemAt(i)))
                return w;
    return nullptr;
}

// The layout holding the widget directly, searched from its parent's layout down.
QLayout* layoutHolding(QLayout* layout, QWidget* w, int* index)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) {
            *index = i;
            return layout;
        }
        if (QLayout* found = layoutHolding(item->layout(), w, index))
            return found;
    }
    return nullptr;
}

QWidget* nextInLayout(QLabel* label)
{
    int index = -1;
    QLayout* layout = label->parentWidget() ? layoutHolding(label->parentWidget()->layout(), label, &index) : nullptr;
    if (!layout)
        return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, col = 0, rowSpan = 1, colSpan = 1;
        grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
        // Beside it on its row, else under it.
        for (int c = col + colSpan; c < grid->columnCount(); ++c)
            if (QWidget* w = controlOf(grid->itemAtPosition(row, c)))
                return w;
        return controlOf(grid->itemAtPosition(row + rowSpan, col));
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        return controlOf(form->itemAt(row, QFormLayout::FieldRole));
    }
    for (int i = index + 1; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() && qobject_cast<QLabel*>(item->widget()))
            return nullptr;  // the next caption starts: this one names nothing here
        if (QWidget* w = controlOf(item))
            return w;
    }
    return nullptr;
}

QWidget* nextInTabOrder(QLabel* label)
{
    QWidget* parent = label->parentWidget();
    if (!parent)
        return nullptr;
    QWidget* w = label;
    for (int guard = 0; guard < 1000; ++guard) {
        w = w->nextInFocusChain();
        // Forward only: the chain comes round through the window to the first control.
        if (!w || w == label || w == label->window())
            return nullptr;
        if (w->parentWidget() == parent && takesFocus(w))
            return w;
    }
    return nullptr;
}

class Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(watched))
                LabelMnemonics::fix(label);
        return false;
    }
};

QPointer<Filter> g_filter;

} // namespace

namespace LabelMnemonics {

void install()
{
    if (g_filter || !qApp)
        return;
    g_filter = new Filter(qApp);
    qApp->installEventFilter(g_filter);
}

bool installed()
{
    return !g_filter.isNull();
}

bool hasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&') && !text[i + 1].isSpace())
                return true;
            ++i;
        }
    return false;
}

QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

QWidget* buddyFor(QLabel* label)
{
    if (QWidget* w = nextInLayout(label))
        return w;
    return nextInTabOrder(label);
}

void fix(QLabel* label)
{
    if (!label || label->buddy() || label->property("noMnemonic").toBool() || label->textFormat() == Qt::RichText)
        return;
    const QString text = label->text();
    if (!hasMnemonic(text) || Qt::mightBeRichText(text))
        return;
    if (QWidget* buddy = buddyFor(label))
        label->setBuddy(buddy);
    else
        label->setText(withoutMnemonic(text));
}

} // namespace LabelMnemonics
