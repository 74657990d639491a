#include "testing/formdriver/FormDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace formdriver {

void show(QWidget* w)
{
    QWidget* win = w->window();
    win->show();
    win->activateWindow();
    QApplication::setActiveWindow(win);
    (void)QTest::qWaitForWindowExposed(win, 2000);
    processEvents();
}

void focus(QWidget* w)
{
    if (!w->window()->isVisible())
        show(w);
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::OtherFocusReason);
    processEvents();
}

void typeText(QWidget* w, const QString& text)
{
    if (w && QApplication::focusWidget() != w && !w->isAncestorOf(QApplication::focusWidget()))
        focus(w);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    for (const QChar c : text) {
        QTest::keyClicks(target, QString(c));
        target = QApplication::focusWidget() ? QApplication::focusWidget() : target;
    }
    processEvents();
}

void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = w ? w : QApplication::focusWidget();
    if (w && !w->hasFocus() && !w->isAncestorOf(QApplication::focusWidget()))
        focus(w);
    if (w && w->isAncestorOf(QApplication::focusWidget()))
        target = QApplication::focusWidget();
    if (!target)
        return;
    QTest::keyClick(target, key, modifiers);
    processEvents();
}

void click(QWidget* w)
{
    if (!w->window()->isVisible())
        show(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    processEvents();
}

void doubleClick(QWidget* w)
{
    if (!w->window()->isVisible())
        show(w);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    processEvents();
}

void clickButton(QObject* root, const QString& name)
{
    click(find<QAbstractButton>(root, name));
}

bool trigger(QObject* root, const QString& actionName)
{
    auto* a = find<QAction>(root, actionName);
    if (!a->isEnabled())
        return false;
    a->trigger();
    processEvents();
    return true;
}

void processEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

namespace {
// Polls from inside whatever event loop runs (the modal window's own); never blocks.
class ModalPoller : public QObject {
public:
    ModalPoller(std::function<void(QWidget*)> fn, int giveUpMs)
        : QObject(QCoreApplication::instance()), m_fn(std::move(fn)), m_giveUpMs(giveUpMs)
    {
        m_elapsed.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal && modal->isVisible();
        if (!ready && m_elapsed.elapsed() <= m_giveUpMs)
            return;
        m_timer.stop();
        auto fn = std::move(m_fn);
        deleteLater();
        if (fn)
            fn(ready ? modal : nullptr);
    }

    std::function<void(QWidget*)> m_fn;
    int m_giveUpMs;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};
} // namespace

void whenModal(std::function<void(QWidget* modal)> fn, int giveUpMs)
{
    new ModalPoller(std::move(fn), giveUpMs);
}

QString outputFolder(const QString& sub)
{
    QString base = qEnvironmentVariable("QUORLA_TEST_BINARY_DIR");
    if (base.isEmpty())
        base = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    QString dir = QDir(base).absoluteFilePath(QStringLiteral("test-output"));
    if (!sub.isEmpty())
        dir += QLatin1Char('/') + sub;
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString saveScreenshot(QWidget* w, const QString& name)
{
    if (!w->isVisible())
        show(w);
    processEvents();
    const QString path = outputFolder(QStringLiteral("screenshots")) + QLatin1Char('/') + name + QStringLiteral(".png");
    w->grab().save(path);
    return path;
}

} // namespace formdriver

namespace {

bool layoutHolds(QLayout* ALayout, QWidget* AWidget)
{
    if (!ALayout)
        return false;
    for (int i = 0; i < ALayout->count(); ++i) {
        QLayoutItem* item = ALayout->itemAt(i);
        if (item->widget() == AWidget || layoutHolds(item->layout(), AWidget))
            return true;
    }
    return false;
}

} // namespace

int formdriver::formRow(QWidget* w)
{
    auto* form = w && w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr;
    if (!form)
        return -1;
    for (int r = 0; r < form->rowCount(); ++r)
        for (const QFormLayout::ItemRole role : {QFormLayout::FieldRole, QFormLayout::SpanningRole})
            if (QLayoutItem* item = form->itemAt(r, role))
                if (item->widget() == w || layoutHolds(item->layout(), w))
                    return r;
    return -1;
}
