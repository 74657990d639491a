#include "platform/widgets/ApplicationHints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {

// Watches the application's events once a form has set the hints up: the hint of a
// control shows after the application's pause (the style's own later request is taken
// as done) and stays the application's time.
class HintTimer : public QObject {
public:
    HintTimer()
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { showFor(m_target); });
        qApp->installEventFilter(this);
    }

    QColor color;
    int pause = -1;
    int hidePause = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !w->isWidgetType() || w->toolTip().isEmpty() || pause < 0)
                break;
            if (w != m_target || (!m_timer.isActive() && m_shownFor != w)) {
                m_target = w;
                m_shownFor = nullptr;
                m_timer.start(pause);
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            if (watched == m_target) {
                m_timer.stop();
                m_target = nullptr;
                m_shownFor = nullptr;
            }
            break;
        case QEvent::ToolTip: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->toolTip().isEmpty())
                break;
            // The style's request comes after its own delay: ours decides.
            if (pause >= 0 && w == m_target && m_timer.isActive())
                return true;
            if (w == m_shownFor && QToolTip::isVisible())
                return true;
            m_target = w;
            showFor(w, static_cast<QHelpEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    void showFor(QWidget* w, QPoint at = QCursor::pos())
    {
        if (!w || !w->isVisible())
            return;
        if (at == QCursor::pos() && !w->rect().contains(w->mapFromGlobal(at)))
            at = w->mapToGlobal(w->rect().center());
        m_shownFor = w;
        QToolTip::showText(at, ApplicationHints::displayText(w->toolTip()), w, QRect(), hidePause > 0 ? hidePause : -1);
    }

    QTimer m_timer;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_shownFor;
};

HintTimer& hintTimer()
{
    static HintTimer* timer = new HintTimer;   // lives as long as the application
    return *timer;
}

// Shows an editor's hint in a label while the editor has the focus.
class FocusHint : public QObject {
public:
    FocusHint(QLabel* label) : QObject(label), m_label(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && event->type() == QEvent::FocusIn)
            m_label->setText(ApplicationHints::displayText(w->toolTip()));
        else if (w && event->type() == QEvent::FocusOut && m_label->text() == ApplicationHints::displayText(w->toolTip()))
            m_label->clear();
        return false;
    }

private:
    QLabel* m_label;
};

} // namespace

namespace ApplicationHints {

void setColor(const QColor& color)
{
    hintTimer().color = color;
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, color.isValid() ? color : QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    QToolTip::setPalette(p);
}

QColor Color()
{
    return hintTimer().color;
}

void setPause(int ms)
{
    hintTimer().pause = ms < 0 ? -1 : ms;
}

int Pause()
{
    return hintTimer().pause;
}

void setHidePause(int ms)
{
    hintTimer().hidePause = std::max(0, ms);
}

int HidePause()
{
    return hintTimer().hidePause;
}

QString displayText(const QString& hint)
{
    QString t = hint;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void showFocusHintIn(QLabel* label, const QList<QWidget*>& editors)
{
    auto* watcher = new FocusHint(label);
    for (QWidget* e : editors)
        if (e)
            e->installEventFilter(watcher);
}

} // namespace ApplicationHints
