// Long work on the main thread: the form's own bar and text, or a progress window of its
// own, shown while the work runs and put back however it ends; a window that lets the
// user stop the work.
#include "framework/formfoundation/catalog/ProgressWindow.h"

#include "platform/rtl/Exceptions.h"
#include "testing/formdriver/FormDriver.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(BusyRun, TheFormsBarTextAndButtonComeBackHoweverTheWorkEnds)
{
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("&Aceptar"), &form);
    auto* other = new QPushButton(QStringLiteral("Otro"), &form);
    auto* bar = new QProgressBar(&form);
    auto* label = new QLabel(&form);
    bar->hide();
    other->setEnabled(false);
    form.show();

    const struct {
        const char* what;
        bool fails;
    } cases[] = {{"the work ends", false}, {"the work fails", true}};
    for (const auto& c : cases) {
        try {
            BusyRun run({.disable = button, .bar = bar, .label = label, .maximum = 3});
            EXPECT_FALSE(button->isEnabled()) << c.what;
            EXPECT_TRUE(bar->isVisible());
            EXPECT_EQ(bar->maximum(), 3);
            EXPECT_EQ(bar->value(), 0);
            EXPECT_TRUE(run.step());
            run.setText(QStringLiteral("Generando US...."));
            EXPECT_EQ(label->text(), QStringLiteral("Generando US...."));
            EXPECT_EQ(bar->value(), 1);
            run.step(2);
            EXPECT_EQ(bar->value(), 3);
            EXPECT_FALSE(run.cancelled());
            if (c.fails)
                throw AppError(QStringLiteral("Server Error: X"));
        } catch (const AppError&) {
        }
        EXPECT_TRUE(button->isEnabled()) << c.what;
        EXPECT_FALSE(bar->isVisible()) << c.what;
        EXPECT_EQ(bar->value(), 0);
        EXPECT_TRUE(label->text().isEmpty()) << c.what;
    }
    // What was off before the run stays off after it.
    {
        BusyRun run({.disable = other});
    }
    EXPECT_FALSE(other->isEnabled());
    // A bar shown for good stays shown.
    bar->show();
    {
        BusyRun run({.bar = bar, .maximum = 2});
        run.setMaximum(5);
        run.step(9);
        EXPECT_EQ(bar->value(), 5);
    }
    EXPECT_TRUE(bar->isVisible());
}

TEST(BusyRun, AWindowOfItsOwnTellsTheUserToWaitAndGoesAtTheEnd)
{
    QWidget form;
    form.show();
    QPointer<ProgressWindow> shown;
    {
        BusyRun run({.owner = &form, .window = true, .caption = QStringLiteral("Copia de Seguridad"),
                     .text = QStringLiteral("Realizando Copia de Seguridad\r Este proceso puede tardar varios minutos...")});
        shown = run.window();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Copia de Seguridad"));
        EXPECT_EQ(shown->lbProgreso->text(),
                  QStringLiteral("Realizando Copia de Seguridad\n Este proceso puede tardar varios minutos..."));
        // A single call: no bar, nothing to stop.
        EXPECT_FALSE(shown->pbProgreso->isVisible());
        EXPECT_FALSE(shown->btCancelar->isVisible());
        // Esc does not stop what cannot stop.
        formdriver::pressKey(shown, Qt::Key_Escape);
        EXPECT_TRUE(run.step());
        EXPECT_TRUE(shown->isVisible());
    }
    EXPECT_TRUE(shown.isNull());
}

TEST(BusyRun, TheUserStopsWhatCanStop)
{
    QWidget form;
    form.show();
    const struct {
        const char* how;
        std::function<void(ProgressWindow&)> stop;
    } cases[] = {
        {"Cancelar", [](ProgressWindow& w) { w.btCancelar->click(); }},
        {"Esc", [](ProgressWindow& w) { formdriver::pressKey(&w, Qt::Key_Escape); }},
        {"closing the window", [](ProgressWindow& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        BusyRun run({.owner = &form, .window = true, .text = QStringLiteral("Exportando ..."), .maximum = 100,
                     .cancellable = true});
        ProgressWindow* w = run.window();
        ASSERT_TRUE(w->btCancelar->isVisible()) << c.how;
        EXPECT_TRUE(w->pbProgreso->isVisible());
        // The user acts while the work runs: the step hands the window its events.
        QTimer::singleShot(0, w, [w, &c] { c.stop(*w); });
        int done = 0;
        while (run.step() && done < 50)
            ++done;
        EXPECT_LT(done, 50) << c.how;
        EXPECT_TRUE(run.cancelled()) << c.how;
        EXPECT_TRUE(w->isVisible()) << c.how;   // the window stays until the work has stopped
        EXPECT_EQ(w->pbProgreso->value(), done + 1);
    }
}

} // namespace
