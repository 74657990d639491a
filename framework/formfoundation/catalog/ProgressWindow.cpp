#include "framework/formfoundation/catalog/ProgressWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmProgreso"));
    setWindowTitle(QStringLiteral("Progreso"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(390, 120);
    auto* v = new QVBoxLayout(this);
    lbProgreso = new QLabel(QStringLiteral("Progreso"), this);
    lbProgreso->setObjectName(QStringLiteral("lbProgreso"));
    lbProgreso->setAlignment(Qt::AlignCenter);
    lbProgreso->setWordWrap(true);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    lbProgreso->setFont(font);
    v->addWidget(lbProgreso, 1);
    pbProgreso = new QProgressBar(this);
    pbProgreso->setObjectName(QStringLiteral("pbProgreso"));
    pbProgreso->setVisible(false);
    v->addWidget(pbProgreso);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setVisible(false);
    buttons->addWidget(btCancelar);
    buttons->addStretch();
    v->addLayout(buttons);
    connect(btCancelar, &QPushButton::clicked, this, [this] { requestStop(); });
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Mensaje(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lbProgreso->setText(shown);
}

void ProgressWindow::setMaximum(int maximum)
{
    pbProgreso->setRange(0, std::max(maximum, 0));
    pbProgreso->setVisible(maximum > 0);
}

void ProgressWindow::setValue(int value)
{
    pbProgreso->setValue(std::clamp(value, pbProgreso->minimum(), pbProgreso->maximum()));
}

int ProgressWindow::value() const
{
    return pbProgreso->value();
}

void ProgressWindow::setCancellable(bool cancellable)
{
    FCancellable = cancellable;
    btCancelar->setVisible(cancellable);
}

void ProgressWindow::showNow()
{
    adjustSize();
    if (QWidget* owner = parentWidget()) {
        const QRect around = owner->window()->frameGeometry();
        move(around.center() - rect().center());
    }
    show();
    raise();
    // Painted before the work takes the main thread; no click or key is taken here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void ProgressWindow::requestStop()
{
    if (!FCancellable || FCancelled)
        return;
    FCancelled = true;
    btCancelar->setEnabled(false);
    lbProgreso->setText(lbProgreso->text() + QStringLiteral("\nCancelando ..."));
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc stops the work where it can stop; the window itself goes only when the work ends.
    if (event->key() == Qt::Key_Escape) {
        requestStop();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    requestStop();
    event->ignore();
}

// ---------------------------------------------------------------- BusyRun

BusyRun::BusyRun(BusyRunOptions options)
    : FOptions(std::move(options)), FDisable(FOptions.disable), FBar(FOptions.bar), FLabel(FOptions.label)
{
    if (FOptions.busy)
        *FOptions.busy = true;
    if (FDisable) {
        FWasEnabled = FDisable->isEnabled();
        FDisable->setEnabled(false);
    }
    for (QWidget* w : FOptions.alsoDisable)
        if (w) {
            FAlso.push_back({QPointer<QWidget>(w), w->isEnabled()});
            w->setEnabled(false);
        }
    if (FBar) {
        FBarWasVisible = !FBar->isHidden();
        FBar->setRange(0, std::max(FOptions.maximum, 0));
        FBar->setValue(0);
        FBar->setVisible(true);
    }
    if (FLabel && !FOptions.text.isEmpty())
        FLabel->setText(FOptions.text);
    if (FOptions.window) {
        FWindow = new ProgressWindow(FOptions.owner);
        FWindow->Mensaje(FOptions.caption, FOptions.text);
        FWindow->setMaximum(FOptions.maximum);
        FWindow->setCancellable(FOptions.cancellable);
        FWindow->showNow();
    }
    repaintNow();
}

BusyRun::~BusyRun()
{
    if (FWindow) {
        FWindow->hide();
        delete FWindow.data();
    }
    if (FBar) {
        FBar->setValue(0);
        FBar->setVisible(FBarWasVisible);
    }
    if (FLabel)
        FLabel->clear();
    if (FDisable)
        FDisable->setEnabled(FWasEnabled);
    for (const auto& [w, was] : FAlso)
        if (w)
            w->setEnabled(was);
    if (FOptions.busy)
        *FOptions.busy = false;
}

bool BusyRun::step(int n)
{
    setPosition(FPosition + n);
    return !cancelled();
}

void BusyRun::setPosition(int value)
{
    FPosition = value;
    if (FBar)
        FBar->setValue(std::clamp(value, FBar->minimum(), FBar->maximum()));
    if (FWindow)
        FWindow->setValue(value);
    repaintNow();
}

void BusyRun::setMaximum(int maximum)
{
    FOptions.maximum = maximum;
    if (FBar)
        FBar->setRange(0, std::max(maximum, 0));
    if (FWindow)
        FWindow->setMaximum(maximum);
    repaintNow();
}

void BusyRun::setText(const QString& text)
{
    if (FWindow)
        FWindow->Mensaje(FWindow->windowTitle(), text);
    if (FLabel)
        FLabel->setText(text);
    repaintNow();
}

bool BusyRun::cancelled() const
{
    return FWindow && FWindow->cancelled();
}

void BusyRun::repaintNow()
{
    // The form's own bar and text repaint at once, without handing control to the event
    // loop: nothing else of the form runs in the middle of the work.
    if (FBar)
        FBar->repaint();
    if (FLabel)
        FLabel->repaint();
    if (!FWindow)
        return;
    // A window of its own is modal: the rest of the program takes no input meanwhile, so
    // its "Cancelar" may be clicked; without it, no click or key is taken at all.
    QCoreApplication::processEvents(FOptions.cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (FWindow)
        FWindow->repaint();
}
