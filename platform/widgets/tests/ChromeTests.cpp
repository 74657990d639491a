// Page control, ribbon, image lists, skins and Enter-as-Tab.
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/Skins.h"

#include "platform/rtl/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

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
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    Skins::ChangeSkin("NoSuchSkin");
    EXPECT_EQ(Skins::currentSkin(), "Office2010Blue");
    Skins::ChangeSkin("");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_TRUE(Skins::currentSkin().isEmpty());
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
