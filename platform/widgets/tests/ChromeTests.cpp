// Page control, ribbon, image lists, skins and Enter-as-Tab.
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/LabelMnemonics.h"
#include "platform/widgets/SavedFileWindow.h"
#include "platform/widgets/ToolBar.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/Skins.h"

#include "platform/rtl/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

TEST(PageControl, ActivatesEveryPageOnTheParentChain)
{
    QWidget form;
    auto* outer = new PageControl(&form, "pcDatos");
    outer->addSheet("tsGeneral", "General");
    TabSheet* second = outer->addSheet("tsOtros", "Otros");
    auto* inner = new PageControl(second, "pcInterno");
    inner->addSheet("tsA", "A");
    TabSheet* innerB = inner->addSheet("tsB", "B");
    auto* stack = new QStackedWidget(innerB);
    stack->addWidget(new QWidget);
    auto* page2 = new QWidget;
    stack->addWidget(page2);
    auto* ed = new QLineEdit(page2);

    activateParentPages(ed);

    EXPECT_EQ(outer->ActivePage(), second);
    EXPECT_EQ(inner->ActivePage(), innerB);
    EXPECT_EQ(stack->currentWidget(), page2);

    second->setTag(7);
    EXPECT_EQ(outer->indexOfTag(7), 1);
    EXPECT_EQ(outer->indexOfTag(8), -1);
    second->setCaption("Más");
    EXPECT_EQ(outer->tabText(1), "Más");
    outer->setTabsVisible(false);
    EXPECT_FALSE(outer->tabsVisible());
}

TEST(RibbonBar, BuildsTabsGroupsAndTheFiveKinds)
{
    RibbonBar rb(nullptr, "rbMain");
    RibbonTab* t = rb.addTab("Facturación", 4);
    rb.addTab("Inventario", 9);
    RibbonGroup* g = t->addGroup("Documentos");
    QToolButton* small = g->addItem(RibbonItemKind::SmallButton, "Facturas", {}, 101);
    QToolButton* large = g->addItem(RibbonItemKind::LargeButton, "Notas", {}, 102);
    QToolButton* sub = g->addItem(RibbonItemKind::SubMenu, "Más", {}, 103);
    QToolButton* split = g->addItem(RibbonItemKind::SplitButton, "Imprimir", {}, 104);
    QToolButton* largeSub = g->addItem(RibbonItemKind::LargeSubMenu, "Informes", {}, 105);

    EXPECT_EQ(small->iconSize(), QSize(16, 16));
    EXPECT_EQ(small->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(large->iconSize(), QSize(32, 32));
    EXPECT_EQ(large->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(small->menu(), nullptr);
    ASSERT_NE(sub->menu(), nullptr);
    EXPECT_EQ(sub->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(largeSub->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(largeSub->iconSize(), QSize(32, 32));
    EXPECT_EQ(rb.findItem(104), split);

    EXPECT_EQ(rb.tabCount(), 2);
    EXPECT_EQ(rb.indexOfTag(9), 1);
    int changes = 0;
    QObject::connect(&rb, &RibbonBar::tabChanged, [&](int) { ++changes; });
    rb.setCurrentIndex(1);
    EXPECT_EQ(changes, 1);

    rb.quickAccessBar()->addAction("Atras");
    rb.clearTabs();
    EXPECT_EQ(rb.tabCount(), 0);
    EXPECT_EQ(changes, 1);  // clearing does not report tab changes
    EXPECT_EQ(rb.quickAccessBar()->objectName(), "mbRapido");
    EXPECT_EQ(rb.quickAccessBar()->actions().size(), 1);
    rb.setTabGroupsVisible(false);
    EXPECT_FALSE(rb.tabGroupsVisible());
}

namespace {
void writeBmp(const QString& path, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    img.setPixelColor(w / 2, h / 2, Qt::blue);
    ASSERT_TRUE(img.save(path, "BMP"));
}
} // namespace

TEST(NavBar, GroupBackgroundReachesGroupsMadeBeforeAndAfter)
{
    NavBar bar;
    NavBarGroup* before = bar.addGroup(QStringLiteral("Camas"));
    bar.setGroupBackground(Qt::white, Qt::white);
    NavBarGroup* after = bar.addGroup(QStringLiteral("Sedes"));
    for (NavBarGroup* g : {before, after}) {
        auto* body = g->findChild<QWidget*>(QStringLiteral("nbGroupBody"));
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->autoFillBackground());
        EXPECT_EQ(body->palette().color(QPalette::Window), QColor(Qt::white));
    }
    // Two colours make a gradient from top to bottom.
    bar.setGroupBackground(Qt::white, Qt::blue);
    const QBrush brush = after->findChild<QWidget*>(QStringLiteral("nbGroupBody"))->palette().brush(QPalette::Window);
    ASSERT_TRUE(brush.gradient());
    EXPECT_EQ(brush.gradient()->stops().last().second, QColor(Qt::blue));
}

TEST(NavBar, LongCaptionsAreCutToTheBarAndShownWholeInTheirTip)
{
    NavBar bar;
    bar.setBarFont(QFont(QStringLiteral("Verdana")));
    NavBarGroup* g = bar.addGroup(QStringLiteral("Historia Clínica"));
    const QString longCaption = QStringLiteral("Formulario de Atención de Urgencia de los Pacientes Hospitalizados");
    NavBarItem* shortItem = bar.addItem(QStringLiteral("Sedes"), 1);
    NavBarItem* longItem = bar.addItem(longCaption, 2);
    bar.linkItem(g, shortItem);
    bar.linkItem(g, longItem);
    struct Case {
        int width;
        bool cut;
    };
    for (const Case c : {Case{200, true}, Case{1400, false}, Case{200, true}}) {
        SCOPED_TRACE(c.width);
        bar.resize(c.width, 400);
        bar.show();
        QApplication::processEvents();
        // The bar never scrolls sideways: every item fits its width.
        EXPECT_LE(longItem->width(), bar.viewport()->width());
        EXPECT_EQ(longItem->Caption(), longCaption);
        EXPECT_EQ(shortItem->text(), QStringLiteral("Sedes"));
        EXPECT_EQ(shortItem->toolTip(), QString());
        if (c.cut) {
            EXPECT_TRUE(longItem->text().endsWith(QChar(0x2026))) << qPrintable(longItem->text());
            EXPECT_TRUE(longCaption.startsWith(longItem->text().chopped(1)));
            EXPECT_EQ(longItem->toolTip(), longCaption);
        } else {
            EXPECT_EQ(longItem->text(), longCaption);
            EXPECT_EQ(longItem->toolTip(), QString());
        }
    }
}

TEST(NavBar, GroupHeaderArrowFollowsWhetherTheGroupIsOpen)
{
    NavBar bar;
    NavBarGroup* g = bar.addGroup(QStringLiteral("Catálogos"));
    NavBarItem* item = bar.addItem(QStringLiteral("Camas"), 1);
    bar.linkItem(g, item);
    bar.show();
    QApplication::processEvents();
    auto* header = g->findChild<QToolButton*>(QStringLiteral("nbGroupHeader"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(item->isVisible());
    header->click();
    EXPECT_FALSE(g->Expanded());
    EXPECT_EQ(header->arrowType(), Qt::RightArrow);
    EXPECT_FALSE(item->isVisible());
    header->click();
    EXPECT_TRUE(g->Expanded());
    EXPECT_EQ(header->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(item->isVisible());
}

TEST(ImageList, LoadsNamedBitmapsSafely)
{
    QTemporaryDir dir;
    const QString images = dir.filePath("Images");
    QDir().mkpath(images);
    writeBmp(images + "/Refresh.bmp", 16, 16);
    writeBmp(images + "/big.bmp", 32, 32);
    writeBmp(dir.filePath("secret.bmp"), 16, 16);

    ManualClock clock(QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC));
    ScopedClock useClock(clock);
    ImageList il(16);
    il.setFolder(images);

    const int i = il.getImageIndex("refresh");  // names are found without regard to case
    EXPECT_EQ(i, 0);
    EXPECT_EQ(il.getImageIndex("REFRESH"), 0);
    EXPECT_EQ(il.count(), 1);
    const QImage loaded = il.pixmap(0).toImage();
    EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0);  // fuchsia is transparent
    EXPECT_EQ(qAlpha(loaded.pixel(8, 8)), 255);

    struct Case { const char* name; };
    for (const Case c : {Case{"big"}, Case{"missing"}, Case{"..\\secret"}, Case{"x\\..\\..\\secret"},
                         Case{"../secret"}, Case{""}})
        EXPECT_EQ(il.getImageIndex(c.name), -1) << c.name;
    EXPECT_EQ(il.count(), 1);

    // A name that failed is looked up again later.
    writeBmp(images + "/missing.bmp", 16, 16);
    clock.advanceMs(1100);
    EXPECT_EQ(il.getImageIndex("missing"), 1);
}

TEST(Skins, OfficeBlueUsesFusionAndNativeComesBack)
{
    Skins::ChangeSkin("Office2010Blue");
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(0x3D, 0x7B, 0xC8));
    EXPECT_EQ(Skins::currentSkin(), "Office2010Blue");
    EXPECT_EQ(QApplication::style()->objectName(), "Office2010Blue");
    const QStyle* skin = QApplication::style();
    Skins::ChangeSkin("Office2010Blue");   // again: the same style stays
    EXPECT_EQ(QApplication::style(), skin);
    Skins::ChangeSkin("NoSuchSkin");
    EXPECT_EQ(Skins::currentSkin(), "Office2010Blue");
    Skins::ChangeSkin("");
    EXPECT_NE(QApplication::style()->objectName(), "Office2010Blue");
    EXPECT_TRUE(Skins::currentSkin().isEmpty());
}

// A tool bar's overflow arrow under the skin is Qt's own, picture for picture, in each
// direction (the skin reads the pictures itself so that no image plug-in loads for them).
TEST(Skins, ToolBarArrowIsQtsOwn)
{
    Skins::ChangeSkin("Office2010Blue");
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    QStyleOption ltr;
    struct Case { QStyle::StandardPixmap sp; const QStyleOption* opt; const char* what; };
    for (const Case c : {Case{QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, "horizontal"},
                         Case{QStyle::SP_ToolBarHorizontalExtensionButton, &ltr, "horizontal, left to right"},
                         Case{QStyle::SP_ToolBarHorizontalExtensionButton, &rtl, "horizontal, right to left"},
                         Case{QStyle::SP_ToolBarVerticalExtensionButton, nullptr, "vertical"}}) {
        const QIcon ours = QApplication::style()->standardIcon(c.sp, c.opt);
        const QIcon qts = fusion->standardIcon(c.sp, c.opt);
        ASSERT_FALSE(qts.availableSizes().isEmpty()) << c.what;
        EXPECT_EQ(ours.availableSizes(), qts.availableSizes()) << c.what;
        for (const QSize& size : qts.availableSizes())
            EXPECT_EQ(ours.pixmap(size).toImage(), qts.pixmap(size).toImage()) << c.what << " " << size.width();
    }
    Skins::ChangeSkin(QString());
}

// The tabs of a page control are drawn in the skin's colours, and those of the main
// page control, and of any page control it holds, in the main look's own.
TEST(Skins, TabsTakeTheColoursOfTheNearestSkin)
{
    Skins::ChangeSkin("Office2010Blue");
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto pages = [](QWidget* parent) {
        auto* t = new QTabWidget(parent);
        t->addTab(new QWidget, "Uno");
        t->addTab(new QWidget, "Dos");
        return t;
    };
    QTabWidget* plain = pages(&window);
    auto* main = new QWidget(&window);
    auto* ml = new QVBoxLayout(main);
    QTabWidget* held = pages(main);
    ml->addWidget(held);
    lay->addWidget(plain);
    lay->addWidget(main);
    Skins::applyTo(main, "Office2010BlueMain");
    window.resize(420, 320);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Just inside the left border of the second (unselected) tab, halfway down: the
    // middle of the tab's gradient.
    const auto tabColour = [](QTabWidget* t) {
        QTabBar* bar = t->tabBar();
        const QRect r = bar->tabRect(1);
        return QColor(bar->grab().toImage().pixel(r.left() + 3, r.center().y()));
    };
    const auto near = [](const QColor& c, int r, int g, int b) {
        return std::abs(c.red() - r) <= 10 && std::abs(c.green() - g) <= 10 && std::abs(c.blue() - b) <= 10;
    };
    const QColor blue = tabColour(plain);
    const QColor mainLook = tabColour(held);
    EXPECT_TRUE(near(blue, 0xE5, 0xED, 0xF7)) << blue.name().toStdString();
    EXPECT_TRUE(near(mainLook, 0xD9, 0xE4, 0xF3)) << mainLook.name().toStdString();
    EXPECT_EQ(Skins::skinOf(held), "Office2010BlueMain");
    EXPECT_TRUE(Skins::skinOf(plain).isEmpty());
    Skins::applyTo(main, QString());
    EXPECT_TRUE(Skins::skinOf(held).isEmpty());
    Skins::ChangeSkin(QString());
}

TEST(EnterAsTab, MovesToTheNextControlWhereTheRulesSay)
{
    EXPECT_TRUE(EnterAsTabFilter::wanted("SI"));
    EXPECT_FALSE(EnterAsTabFilter::wanted("si"));
    EXPECT_FALSE(EnterAsTabFilter::wanted("NO"));

    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* ed1 = new QLineEdit(&form);
    auto* memo = new QPlainTextEdit(&form);
    auto* chk = new QCheckBox("S", &form);
    auto* date = new QDateEdit(&form);
    auto* bt = new QPushButton("Aceptar", &form);
    auto* tree = new QTreeView(&form);
    for (QWidget* w : std::initializer_list<QWidget*>{ed1, memo, chk, date, bt, tree})
        lay->addWidget(w);
    auto* inGrid = new QLineEdit(tree->viewport());

    EnterAsTabFilter::install();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    ed1->setFocus();
    QTest::keyClick(ed1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), chk);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    QTest::keyClick(chk, Qt::Key_Return);
    EXPECT_TRUE(QApplication::focusWidget() == date || date->isAncestorOf(QApplication::focusWidget()));

    // Ctrl held, a button, an editor inside a grid: Enter keeps its meaning.
    ed1->setFocus();
    QTest::keyClick(ed1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), ed1);
    EXPECT_FALSE(EnterAsTabFilter::handlesEnterOn(bt, Qt::NoModifier));
    EXPECT_FALSE(EnterAsTabFilter::handlesEnterOn(inGrid, Qt::NoModifier));

    // A form with key preview handles its own Enter.
    form.setProperty("keyPreview", true);
    EXPECT_FALSE(EnterAsTabFilter::handlesEnterOn(ed1, Qt::NoModifier));
    form.setProperty("keyPreview", false);
    EXPECT_TRUE(EnterAsTabFilter::handlesEnterOn(ed1, Qt::NoModifier));

    EnterAsTabFilter::uninstall();
    EXPECT_FALSE(EnterAsTabFilter::installed());
}

TEST(SavedFileWindow, ShowsTheTextWhereItIsAndSavesACopy)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Liquidación_Nómina_1.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Empleado 52123456: sin contrato vigente\r\nN\xf3mina de marzo\r\n");  // Windows-1252
    }
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    QWidget main;
    SavedFileWindow* w = SavedFileWindow::open(file, &main);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    auto* text = w->findChild<QPlainTextEdit*>("edTexto");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Nómina de marzo")));
    EXPECT_TRUE(w->findChild<QLabel*>("lbUbicacion")->text().contains(QDir::toNativeSeparators(file)));

    const QString copy = dir.filePath("copia.txt");
    messages.answerFile(copy);
    w->findChild<QPushButton*>("btGuardarComo")->click();
    QFile saved(copy);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Empleado 52123456"));
    EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    messages.answerFile(QString());   // cancelled: nothing happens
    EXPECT_FALSE(w->saveAs());
    EXPECT_TRUE(messages.messages().isEmpty());

    // A file of another kind: where it is, and "Guardar como", without a text area.
    const QString binary = dir.filePath("foto.bmp");
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("BM\0\0\0", 5));
    }
    SavedFileWindow other(binary);
    EXPECT_EQ(other.findChild<QPlainTextEdit*>("edTexto"), nullptr);
    EXPECT_NE(other.findChild<QPushButton*>("btGuardarComo"), nullptr);
    w->close();
}

TEST(LabelMnemonics, CaptionsMarkTheirLetterAndFocusTheirControl)
{
    struct Case {
        const char* text;
        bool mark;
        const char* shown;
    };
    const Case cases[] = {
        {"&Contrato :", true, "Contrato :"},
        {"Fecha re&querida :", true, "Fecha requerida :"},
        {"Pérez && Cía", false, "Pérez & Cía"},
        {"Sin marca", false, "Sin marca"},
        {"Fin &", false, "Fin &"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelMnemonics::hasMnemonic(QString::fromUtf8(c.text)), c.mark) << c.text;
        if (c.mark || QString::fromUtf8(c.text).contains(QStringLiteral("&&")))
            EXPECT_EQ(LabelMnemonics::withoutMnemonic(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.text;
    }

    // A form as the forms build theirs: captions in a grid beside (or over) their editors,
    // one in a row of its own, one with no control after it.
    LabelMnemonics::install();
    QWidget form;
    auto* grid = new QGridLayout(&form);
    auto* contrato = new QLabel("&Contrato :");
    auto* edContrato = new QLineEdit;
    auto* canal = new QLabel("Cana&l :");
    auto* edCanal = new QLineEdit;
    auto* fecha = new QLabel("Fecha re&querida :");
    auto* edFecha = new QLineEdit;
    auto* suelto = new QLabel("&Nota");
    auto* dato = new QLabel("P&G S.A.");
    dato->setProperty("noMnemonic", true);
    grid->addWidget(contrato, 0, 0);
    grid->addWidget(edContrato, 0, 1);
    grid->addWidget(canal, 1, 0);
    grid->addWidget(edCanal, 1, 2);      // beside it, past an empty column
    grid->addWidget(fecha, 2, 0);
    grid->addWidget(edFecha, 3, 0);      // under it
    auto* row = new QHBoxLayout;
    row->addWidget(suelto);
    row->addWidget(dato);
    grid->addLayout(row, 4, 0, 1, 3);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(contrato->buddy(), edContrato);
    EXPECT_EQ(canal->buddy(), edCanal);
    EXPECT_EQ(fecha->buddy(), edFecha);
    EXPECT_EQ(suelto->buddy(), nullptr);
    EXPECT_EQ(suelto->text(), "Nota");          // nothing to focus: the mark goes
    EXPECT_EQ(dato->text(), "P&G S.A.");        // data is shown as it is

    // Alt+letter focuses the control.
    QApplication::setActiveWindow(&form);
    edContrato->setFocus();
    QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edCanal->hasFocus(); }, 1000));
}

TEST(ToolBar, ADisabledButtonLooksDisabled)
{
    Skins::ChangeSkin("Office2010Blue");
    ToolBar bar(nullptr, "tbMenu");
    QAction on("Nuevo");
    QAction off("Anular");
    off.setEnabled(false);
    QToolButton* enabled = bar.addActionButton(&on);
    QToolButton* disabled = bar.addActionButton(&off);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The darkest ink of each caption: the disabled one is clearly lighter.
    const auto darkest = [](QWidget* w) {
        const QImage img = w->grab().toImage();
        int best = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                best = std::min(best, qGray(img.pixel(x, y)));
        return best;
    };
    EXPECT_GT(darkest(disabled), darkest(enabled) + 60);
    Skins::ChangeSkin(QString());
}

TEST(RibbonBar, GroupsCollapseFromTheRightIntoDropDownsThatRunTheirItems)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    lay->setContentsMargins(0, 0, 0, 0);
    RibbonBar rb(&window, "rbMain");
    lay->addWidget(&rb);
    lay->addStretch(1);
    RibbonTab* t = rb.addTab("Gestión Salud", 4);
    QList<RibbonGroup*> groups;
    int clicked = 0;
    for (const char* caption : {"Configuración", "Usuarios", "Atención", "Historia Clínica", "Facturación"}) {
        RibbonGroup* g = t->addGroup(caption);
        groups << g;
        for (int i = 0; i < 4; ++i) {
            QToolButton* b = g->addItem(RibbonItemKind::LargeButton, QStringLiteral("Asignación Citas Médicas %1").arg(i), {},
                                        int(groups.size()) * 10 + i);
            QObject::connect(b, &QToolButton::clicked, [&clicked, b] { clicked = b->property("Tag").toInt(); });
        }
    }
    QToolButton* sub = groups[4]->addItem(RibbonItemKind::SubMenu, "Informes", {}, 99);
    sub->menu()->addAction("RIPS");

    // The ribbon asks for no width of its own.
    EXPECT_LT(rb.minimumSizeHint().width(), 400);
    window.resize(3000, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (RibbonGroup* g : groups)
        EXPECT_FALSE(g->isCollapsed()) << g->caption().toStdString();

    // Narrower: the rightmost groups go first, each into one drop-down.
    window.resize(900, 200);
    QTest::qWait(20);
    EXPECT_FALSE(groups[0]->isCollapsed());
    EXPECT_TRUE(groups[4]->isCollapsed());
    int collapsed = 0;
    for (int i = 0; i < groups.size(); ++i) {
        if (groups[i]->isCollapsed())
            ++collapsed;
        else
            EXPECT_EQ(collapsed, 0) << "a group left of a laid-out one collapsed";
    }
    // Everything still fits the window.
    for (RibbonGroup* g : groups)
        EXPECT_LE(g->mapTo(&window, QPoint(g->width(), 0)).x(), window.width()) << g->caption().toStdString();

    RibbonGroup* last = groups[4];
    EXPECT_TRUE(last->collapsedButton()->isVisible());
    EXPECT_EQ(last->collapsedButton()->text(), "Facturación");
    QMenu* menu = last->collapsedMenu();
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_EQ(menu->actions()[4]->menu(), sub->menu());   // a sub-menu stays one
    menu->actions()[2]->trigger();
    EXPECT_EQ(clicked, 52);

    // Wide again: laid out again.
    window.resize(3000, 200);
    QTest::qWait(20);
    EXPECT_FALSE(last->isCollapsed());
}

TEST(RibbonBar, LargeCaptionsWrapOntoTwoLinesAndKeepTheirText)
{
    RibbonBar rb(nullptr, "rbMain");
    RibbonGroup* g = rb.addTab("Salud", 1)->addGroup("Atención");
    QToolButton* longOne = g->addItem(RibbonItemKind::LargeButton, "Asignación Citas Médicas", {}, 1);
    QToolButton* word = g->addItem(RibbonItemKind::LargeButton, "Glosas", {}, 2);
    const QFontMetrics fm = longOne->fontMetrics();
    EXPECT_EQ(longOne->text(), "Asignación Citas Médicas");
    // Two lines: narrower than the caption on one line, taller than one line.
    EXPECT_LT(longOne->sizeHint().width(), fm.horizontalAdvance(longOne->text()));
    EXPECT_GE(longOne->sizeHint().width(), fm.horizontalAdvance(QStringLiteral("Citas Médicas")));
    EXPECT_GT(longOne->sizeHint().height(), word->sizeHint().height());
    EXPECT_GE(word->sizeHint().width(), fm.horizontalAdvance(QStringLiteral("Glosas")));
}
