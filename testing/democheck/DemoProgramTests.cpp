// The demo program (scripts/run --standin) with every module the build made, as a new
// user meets it in the first minutes: the window fits a 1366x768 and a 1920x1080 screen
// with every ribbon item in reach and every large caption whole; every picture the menu
// and the forms name is found; the forms' bottom buttons are on screen; every module is
// reachable from the menu and no group shows two entries of one caption.
#include "shell/program/frmMainUnt.h"
#include "shell/program/dmMainUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include <sys/resource.h>

namespace {

namespace fd = formdriver;

std::string s(const QString& q) { return q.toStdString(); }

// Every module file the build wrote, but the sign-in one (the demo program adds it).
QStringList builtModules()
{
    const QDir dir(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules")));
    QStringList out = dir.entryList({QStringLiteral("*.bpl")}, QDir::Files, QDir::Name);
    out.removeAll(QStringLiteral("Login.bpl"));
    return out;
}

const QStringList kAreas{"health", "accounting", "admin", "assets", "budget", "inventory", "payroll", "process", "purchasing", "sales"};

// The rows of the menu the server sent.
struct Row {
    int id;
    int kind;
    QString tab, group, caption, icon, library, cls;
    bool modal;
};
std::vector<Row> menuRows(TfrmMain& main)
{
    std::vector<Row> rows;
    TClientDataSet* t = main.dmLocal()->tbMenuDet;
    for (t->First(); !t->Eof(); t->Next()) {
        const auto text = [t](const char* n) { return t->FieldByName(QString::fromLatin1(n))->AsString(); };
        rows.push_back({t->FieldByName(QStringLiteral("ItemMenuId"))->AsInteger(),
                        t->FieldByName(QStringLiteral("TipoId"))->AsInteger(), text("NombreMod"), text("NombreGrp"),
                        text("NombreItm"), text("Icono"), text("LibraryName"),
                        text("FormMenu").isEmpty() ? text("FormClass") : text("FormMenu"), text("FormModal") == "S"});
    }
    return rows;
}

// The window filling the free area of a screen, as the user maximises it there.
void putOn(TfrmMain& main, QScreen* screen)
{
    main.showNormal();
    if (QWindow* w = main.windowHandle())
        w->setScreen(screen);
    main.setGeometry(screen->availableGeometry());
    fd::processEvents();
}

bool inside(const QRect& outer, const QRect& inner) { return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight()); }

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class DemoProgramCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        modules = builtModules();
        ASSERT_GE(modules.size(), 40) << "the modules are not built";
        demo = std::make_unique<moduletest::DemoProgram>(modules, kAreas);
        ASSERT_TRUE(demo->signIn()) << demo->shownTexts();
        main = demo->main.get();
    }
    void TearDown() override { demo.reset(); }

    QStringList modules;
    std::unique_ptr<moduletest::DemoProgram> demo;
    TfrmMain* main = nullptr;
};

TEST_F(DemoProgramCheck, TheWindowFitsEachScreenWithEveryRibbonItemInReachAndItsCaptionWhole)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the offscreen platform was started without screens.json";
    RibbonBar* rb = main->ribbon();
    for (QScreen* screen : screens) {
        SCOPED_TRACE(s(screen->name()));
        putOn(*main, screen);
        EXPECT_LE(main->minimumSizeHint().width(), screen->availableGeometry().width());
        EXPECT_LE(main->minimumWidth(), screen->availableGeometry().width());
        EXPECT_TRUE(inside(screen->geometry(), main->frameGeometry()));
        const QRect window = globalRect(main);
        for (int t = 0; t < rb->tabCount(); ++t) {
            rb->setCurrentIndex(t);
            fd::processEvents();
            for (RibbonGroup* g : rb->tab(t)->groups()) {
                for (QToolButton* item : g->items()) {
                    const std::string what = s(rb->tabCaption(t) + " / " + g->caption() + " / " + item->text());
                    if (g->isCollapsed()) {
                        // In the group's drop-down, which is itself on screen.
                        QToolButton* drop = g->collapsedButton();
                        EXPECT_TRUE(drop->isVisible()) << what;
                        EXPECT_TRUE(inside(window, globalRect(drop))) << what;
                        bool listed = false;
                        for (QAction* a : g->collapsedMenu()->actions())
                            listed = listed || a->property("Tag") == item->property("Tag");
                        EXPECT_TRUE(listed) << what;
                        continue;
                    }
                    EXPECT_TRUE(item->isVisible()) << what;
                    EXPECT_TRUE(inside(window, globalRect(item))) << what;
                    // The whole caption: the button has the room its caption asks for.
                    EXPECT_GE(item->width(), item->sizeHint().width()) << what;
                    EXPECT_GE(item->height(), item->sizeHint().height()) << what;
                }
            }
        }
    }
}

TEST_F(DemoProgramCheck, EveryPictureTheMenuAndTheFormsNameIsFound)
{
    TdmBase* dm = main->dmData();
    QStringList missing;
    for (const Row& r : menuRows(*main)) {
        if (r.icon.isEmpty())
            continue;
        const bool large = r.kind == 2 || r.kind == 5;
        if ((large ? dm->getImageLarge(r.icon) : dm->getImageIndex(r.icon)) < 0)
            missing << QStringLiteral("menu %1 \"%2\": %3").arg(r.id).arg(r.caption, r.icon);
    }
    // Each form of the menu, as it opens: its actions' pictures.
    const auto walk = [&](QWidget* form, const QString& caption) {
        for (QAction* a : form->findChildren<QAction*>()) {
            const QString image = a->property("imageName").toString();
            if (!image.isEmpty() && dm->getImageIndex(image) < 0)
                missing << QStringLiteral("\"%1\" %2: %3").arg(caption, a->objectName(), image);
        }
    };
    // A form may also open a modal window as it opens (a question, a choice to make
    // first): whatever shows modally is walked and closed.
    for (const Row& r : menuRows(*main)) {
        if (r.cls.isEmpty())
            continue;
        fd::whenModal(
            [&, caption = r.caption](QWidget* modal) {
                if (!modal)
                    return;
                walk(modal, caption);
                modal->close();
            },
            2000);
        try {
            main->ItemMenuClick(r.id, Qt::NoModifier);
        } catch (const AbortError&) {
            // the window it asked for first was closed: the option stops there
        }
        fd::processEvents();
        if (!r.modal)
            if (TfrmBase* f = main->activeForm())
                walk(f, r.caption);
    }
    QTest::qWait(2500);   // the last watchers have given up
    EXPECT_TRUE(missing.isEmpty()) << s(missing.join('\n'));
}

TEST_F(DemoProgramCheck, EveryModuleIsReachableFromTheMenuAndNoGroupNamesTwoEntriesAlike)
{
    // Modules reached through another module's form, not from the menu.
    const std::map<QString, QString> throughAnother{
        {QStringLiteral("ServiceRecordUpdate.bpl"), QStringLiteral("the service records of a health invoice's line")},
        {QStringLiteral("StockMovements.bpl"), QStringLiteral("the automatic consumption of a closed purchase invoice")},
        {QStringLiteral("StoreRequests.bpl"), QStringLiteral("the print of a pharmacy request made from a clinical form")},
        {QStringLiteral("TransfusionForms.bpl"), QStringLiteral("the transfusion monitor of an admission's episode hub")},
    };
    QSet<QString> reached;
    std::map<QString, int> captions;
    const QString modulesDir = QDir(demo->folder.path()).filePath(QStringLiteral("Modules"));
    const QStringList present = ModuleLoader::moduleFiles(modulesDir);
    for (const Row& r : menuRows(*main)) {
        if (!r.cls.isEmpty()) {
            const QString byLibrary = ModuleLoader::moduleFileName(r.library, present);
            reached << (present.contains(byLibrary) ? byLibrary : ModuleLoader::moduleFileOfClass(r.cls, present));
        }
        if (r.kind != 6 && !r.caption.isEmpty())
            ++captions[r.tab + " / " + r.group + " / " + r.caption];
    }
    for (const QString& m : modules)
        if (!throughAnother.count(m))
            EXPECT_TRUE(reached.contains(m)) << s(m) << " has no menu entry";
    for (const auto& [caption, count] : captions)
        EXPECT_EQ(count, 1) << s(caption);
}

// The form shown modally by `open`, checked while it is up: the dialog and its bottom
// buttons wholly on the screen of the main window.
void expectButtonsOnScreen(TfrmMain& main, QScreen* screen, const std::function<void()>& open, const char* what)
{
    bool seen = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal) << what;
        seen = true;
        EXPECT_TRUE(inside(screen->availableGeometry(), modal->frameGeometry())) << what;
        int buttons = 0;
        for (const char* name : {"btAceptar", "btCancelar"})
            if (auto* b = modal->findChild<QAbstractButton*>(QLatin1String(name))) {
                ++buttons;
                EXPECT_TRUE(b->isVisible()) << what << " " << name;
                EXPECT_TRUE(inside(screen->availableGeometry(), globalRect(b))) << what << " " << name;
            }
        EXPECT_GT(buttons, 0) << what;
        if (auto* cancel = modal->findChild<QAbstractButton*>(QStringLiteral("btCancelar")))
            cancel->click();
        else
            modal->close();
    });
    open();
    fd::processEvents();
    EXPECT_TRUE(seen) << what;
    (void)main;
}

TEST_F(DemoProgramCheck, TheFormsBottomButtonsAreOnA1366x768Screen)
{
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == QSize(1366, 768))
            small = screen;
    ASSERT_NE(small, nullptr) << "the offscreen platform was started without screens.json";
    putOn(*main, small);

    // The medical consultation, docked in its tab.
    TfrmBase* con2 = demo->openItem(4110, "Consulta Médica");
    ASSERT_NE(con2, nullptr) << demo->shownTexts();
    // Its "Cancelar" is the button btCerrar.
    for (const char* name : {"btAceptar", "btCerrar"}) {
        auto* b = fd::find<QAbstractButton>(con2, QLatin1String(name));
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_TRUE(inside(small->availableGeometry(), globalRect(b))) << name;
        // In view, not scrolled away inside the tab.
        EXPECT_TRUE(inside(globalRect(main->pages()->currentWidget()), globalRect(b))) << name;
    }

    // The booking form, from the booking board's free slot.
    TfrmBase* board = demo->openItem(450, "Asignación Citas Médicas");
    ASSERT_NE(board, nullptr) << demo->shownTexts();
    auto* especialidad = fd::find<ImageComboBox>(board, "cbEspecialId");
    especialidad->setItemIndex(1);
    fd::processEvents();
    auto* grid = fd::find<GridView>(board, "tvDatos");
    TClientDataSet* rows = grid->DataSet();
    ASSERT_TRUE(rows->Locate("CitaId", 5003));
    grid->selectionModel()->setCurrentIndex(grid->indexOf(rows->RecNo() - 1, grid->columnByName("tvDatosNombreBen")),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    board->findChild<ActionList*>("acManager")->updateNow();
    expectButtonsOnScreen(*main, small, [&] { ASSERT_TRUE(fd::trigger(board, QStringLiteral("acAsignar"))); },
                          "booking form");

    // The beneficiary editor, from the patient list.
    TfrmBase* list = demo->openItem(411, "Beneficiarios");
    ASSERT_NE(list, nullptr) << demo->shownTexts();
    expectButtonsOnScreen(*main, small, [&] { ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar"))); },
                          "beneficiary editor");
}

} // namespace

namespace {

// CPU time of this process, in milliseconds.
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Share of one core the program takes while the user does nothing for `seconds`.
double idleShare(int seconds)
{
    fd::processEvents();
    QElapsedTimer wall;
    wall.start();
    const double before = cpuMs();
    QTest::qWait(seconds * 1000);
    return (cpuMs() - before) / double(wall.elapsed());
}

} // namespace

// A measurement, run by hand (it asserts nothing):
//   build/tests/demo_program_tests --gtest_also_run_disabled_tests --gtest_filter='*IdleProgram*'
// (with QT_QPA_PLATFORM, QUORLA_TEST_BINARY_DIR and QUORLA_SOURCE_DIR as ctest sets them).
TEST_F(DemoProgramCheck, DISABLED_IdleProgramWithOneAndWithSixtyTabs)
{
    putOn(*main, QGuiApplication::primaryScreen());
    std::printf("idle, 1 tab: %.2f %% of a core\n", 100.0 * idleShare(10));
    std::fflush(stdout);
    std::vector<int> items;
    for (const Row& r : menuRows(*main))
        if (!r.cls.isEmpty() && !r.modal)
            items.push_back(r.id);
    for (size_t i = 0; main->pages()->count() < 60 && i < items.size() * 3; ++i) {
        fd::whenModal(
            [](QWidget* modal) {
                if (modal)
                    modal->close();
            },
            2000);
        try {
            main->ItemMenuClick(items[i % items.size()], Qt::ShiftModifier);
        } catch (const AbortError&) {
        }
        fd::processEvents();
    }
    QTest::qWait(2500);   // the last watchers have given up
    std::printf("tabs open: %d\n", main->pages()->count());
    std::printf("idle, %d tabs: %.2f %% of a core\n", main->pages()->count(), 100.0 * idleShare(10));
}
