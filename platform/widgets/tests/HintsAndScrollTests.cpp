// A tree built from rows naming their parents, the application's hints and the scroll
// box that takes the wheel from the editors on its page.
#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/WheelScrollBox.h"
#include "testing/formdriver/FormDriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <tuple>

namespace {

namespace fd = formdriver;

// The tree as text: each node's key, its children in brackets.
QString outline(QTreeWidgetItem* item)
{
    auto* n = static_cast<TreeListNode*>(item);
    QString s = n->Data.toString();
    if (n->childCount() > 0) {
        QStringList kids;
        for (int i = 0; i < n->childCount(); ++i)
            kids << outline(n->child(i));
        s += "(" + kids.join(' ') + ")";
    }
    return s;
}

QString outline(const TreeList& tree)
{
    QStringList tops;
    for (int i = 0; i < tree.topNodeCount(); ++i)
        tops << outline(tree.topNode(i));
    return tops.join(' ');
}

TEST(TreeListParentRows, OrphansLoopsAndRepeatedKeysAreReportedNotFollowed)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QVariant, QVariant>> rows;   // key, parent
        const char* tree;
        const char* report;
    };
    const Case cases[] = {
        {"children before parents", {{3, 2}, {2, 1}, {1, QVariant()}, {4, 1}}, "1(2(3) 4)", ""},
        {"top rows by null, empty and 0", {{1, QVariant()}, {2, ""}, {3, 0}, {5, 3}}, "1 2 3(5)", ""},
        {"orphans at the top", {{1, QVariant()}, {7, 99}, {8, 7}}, "1 7(8)", "Registros cuyo padre no existe: 7"},
        {"its own parent", {{4, 4}, {5, 4}}, "4(5)", "Registros que son su propio ascendiente: 4"},
        {"a loop of three hanging a branch", {{1, 3}, {2, 1}, {3, 2}, {9, 2}}, "1(2(3 9))",
         "Registros que son su propio ascendiente: 1 → 3 → 2"},
        {"two loops and an orphan", {{"A", "B"}, {"B", "A"}, {"C", "D"}, {"D", "C"}, {"E", "Z"}}, "A(B) C(D) E",
         "Registros cuyo padre no existe: E\nRegistros que son su propio ascendiente: A → B\n"
         "Registros que son su propio ascendiente: C → D"},
        {"a repeated key", {{1, QVariant()}, {2, 1}, {2, 1}}, "1(2) 2", "Códigos repetidos: 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ParentRow> rows;
        for (const auto& [key, parent] : c.rows)
            rows.push_back({key, parent, "N" + key.toString(), {}, {}});
        TreeList tree(nullptr, "tlNodos");
        const ParentRowsReport report = tree.fillFromParentRows(rows);
        EXPECT_EQ(outline(tree), c.tree);
        EXPECT_EQ(report.message(), QString::fromUtf8(c.report));
        EXPECT_EQ(report.clean(), QString::fromUtf8(c.report).isEmpty());
        EXPECT_EQ(tree.allNodes().size(), rows.size());   // nothing lost
    }

    // A chain thousands deep, given from its leaf up, is built without following any row twice.
    std::vector<ParentRow> chain;
    const int depth = 3000;
    for (int k = depth; k >= 1; --k)
        chain.push_back({k, k - 1, QString::number(k), {"x"}, {}});
    TreeList tree(nullptr, "tlCadena");
    EXPECT_TRUE(tree.fillFromParentRows(chain).clean());
    int levels = 0;
    for (QTreeWidgetItem* n = tree.topNode(0); n; n = n->childCount() ? n->child(0) : nullptr)
        ++levels;
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(tree.topNode(0)->text(1), "x");
}

TEST(TreeListParentRows, UnderANodeUnplacedRowsAreLeftOutAndSiblingsSortByCaption)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<QVariant, QVariant, const char*>> rows;   // key, parent, caption
        const char* tree;   // under the root "R"
    };
    const Case cases[] = {
        {"siblings by caption at every level", {{1, 0, "B"}, {2, 0, "A"}, {3, 1, "Z"}, {4, 1, "M"}}, "R(2 1(4 3))"},
        {"an orphan and its branch", {{1, 0, "A"}, {7, 99, "B"}, {8, 7, "C"}}, "R(1)"},
        {"its own parent, and a loop with a branch", {{4, 4, "A"}, {1, 3, "B"}, {2, 1, "C"}, {3, 2, "D"}, {9, 2, "E"}},
         "R"},
        {"a repeated key", {{1, 0, "B"}, {2, 1, "A"}, {2, 1, "A"}}, "R(1(2))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ParentRow> rows;
        for (const auto& [key, parent, caption] : c.rows)
            rows.push_back({key, parent, QString::fromUtf8(caption), {}, "folder", "folderOpen"});
        TreeList tree(nullptr, "tlNodos");
        TreeListNode* root = tree.addNode(nullptr, "Raíz", "homes", 0, "R");
        root->addChild(new TreeListNode({"viejo"}));   // replaced
        tree.fillFromParentRows(rows, {.under = root, .leaveOutUnplaced = true, .sortByCaption = true});
        EXPECT_EQ(outline(tree), c.tree);
        for (TreeListNode* n : tree.allNodes()) {
            if (n != root)
                EXPECT_EQ(n->SelectedImageName, "folderOpen");
        }
    }
}

TEST(ApplicationHintsTest, ColourPauseShowTimeLinesAndTheFocusedEditorsHint)
{
    EXPECT_EQ(ApplicationHints::displayText("GRADO\rI\r\nII"), "GRADO\nI\nII");

    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* tanner = new QLabel("Ver", &form);
    tanner->setToolTip("GRADO   MAMAS\rI       Preadolescente");
    auto* monto = new QLineEdit(&form);
    monto->setToolTip("[ * ] Recuperar el saldo del Documento");
    auto* otro = new QLineEdit(&form);
    auto* ayuda = new QLabel(&form);
    for (QWidget* w : {static_cast<QWidget*>(tanner), static_cast<QWidget*>(monto), static_cast<QWidget*>(otro),
                       static_cast<QWidget*>(ayuda)})
        layout->addWidget(w);
    ApplicationHints::showFocusHintIn(ayuda, {monto});
    fd::show(&form);

    // The focused editor's hint in the form's label, gone when it leaves.
    monto->setFocus();
    fd::processEvents();
    EXPECT_EQ(ayuda->text(), "[ * ] Recuperar el saldo del Documento");
    otro->setFocus();
    fd::processEvents();
    EXPECT_EQ(ayuda->text(), "");

    // Aqua hints after the application's pause (longer than the style's own here, so the
    // hint cannot be the style's), shown for the application's time, in lines.
    ApplicationHints::setColor(QColor(0x00, 0xFF, 0xFF));
    ApplicationHints::setPause(1500);
    ApplicationHints::setHidePause(400);
    EXPECT_EQ(ApplicationHints::Pause(), 1500);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0x00, 0xFF, 0xFF));
    QTest::mouseMove(tanner, tanner->rect().center());
    QTest::qWait(1000);
    EXPECT_FALSE(QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    EXPECT_EQ(QToolTip::text(), "GRADO   MAMAS\nI       Preadolescente");
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    ApplicationHints::setPause(-1);
    ApplicationHints::setHidePause(0);
}

// A long page of editors in a scroll box, the way the clinical records lay theirs out.
struct LongPage {
    QWidget form;
    WheelScrollBox* box = new WheelScrollBox(&form, "ScrollBox7");
    QSpinBox* edad = nullptr;
    QComboBox* sexo = nullptr;
    QDateEdit* fecha = nullptr;
    QListWidget* lista = nullptr;

    LongPage()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        edad = new QSpinBox(page);
        edad->setValue(30);
        sexo = new QComboBox(page);
        sexo->addItems({"Femenino", "Masculino", "Indeterminado"});
        sexo->setCurrentIndex(1);
        fecha = new QDateEdit(QDate(2024, 3, 5), page);
        lista = new QListWidget(page);
        for (int i = 0; i < 40; ++i)
            lista->addItem(QString("Antecedente %1").arg(i));
        lista->setFixedHeight(80);
        layout->addWidget(edad);
        layout->addWidget(sexo);
        layout->addWidget(fecha);
        layout->addWidget(lista);
        layout->addSpacing(1500);
        box->setWidget(page);
        form.resize(300, 300);
        box->setGeometry(0, 0, 300, 300);
        box->verticalScrollBar()->setSingleStep(8);
        fd::show(&form);
    }
    void wheel(QWidget* over, int delta) const
    {
        const QPoint at = over->rect().center();
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }
    int position() const { return box->verticalScrollBar()->value(); }
};

TEST(WheelScrollBoxTest, TheWheelOverItsEditorsScrollsThePageAndLeavesTheirValues)
{
    struct Case {
        const char* what;
        WheelScrollBox::WheelStep step;
        int from, delta, to;
    };
    const Case cases[] = {
        {"a notch down, a tenth of the delta", WheelScrollBox::WheelStep::TenthOfDelta, 100, -120, 112},
        {"a notch up", WheelScrollBox::WheelStep::TenthOfDelta, 100, 120, 88},
        {"a fine step, truncated", WheelScrollBox::WheelStep::TenthOfDelta, 100, -15, 101},
        {"up from 5 stops at the top", WheelScrollBox::WheelStep::TenthOfDelta, 5, 120, 0},
        {"increment plus 10, down", WheelScrollBox::WheelStep::IncrementPlus10, 100, -120, 118},
        {"increment plus 10, two notches up", WheelScrollBox::WheelStep::IncrementPlus10, 100, 240, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongPage p;
        p.box->setWheelStep(c.step);
        for (QWidget* editor : {static_cast<QWidget*>(p.edad), static_cast<QWidget*>(p.sexo), static_cast<QWidget*>(p.fecha)}) {
            p.box->verticalScrollBar()->setValue(c.from);
            editor->setFocus();
            p.wheel(editor, c.delta);
            EXPECT_EQ(p.position(), c.to) << editor->metaObject()->className();
            EXPECT_EQ(p.edad->value(), 30);
            EXPECT_EQ(p.sexo->currentIndex(), 1);
            EXPECT_EQ(p.fecha->date(), QDate(2024, 3, 5));
        }
    }

    // At the bottom the page stays; a list that can still scroll keeps the wheel.
    LongPage p;
    QScrollBar* bar = p.box->verticalScrollBar();
    bar->setValue(bar->maximum());
    p.wheel(p.edad, -120);
    EXPECT_EQ(p.position(), bar->maximum());
    bar->setValue(0);
    p.wheel(p.lista->viewport(), -120);
    EXPECT_EQ(p.position(), 0);
    EXPECT_GT(p.lista->verticalScrollBar()->value(), 0);
    p.wheel(p.lista->viewport(), 120 * 100);   // back at its top: the rest moves the page
    p.wheel(p.lista->viewport(), 120);
    EXPECT_EQ(p.lista->verticalScrollBar()->value(), 0);
    EXPECT_EQ(p.position(), 0);
    QScrollBar* own = p.lista->verticalScrollBar();
    for (int i = 0; i < 200 && own->value() < own->maximum(); ++i)
        p.wheel(p.lista->viewport(), -120);
    EXPECT_EQ(p.position(), 0);
    p.wheel(p.lista->viewport(), -120);   // at its bottom: now the page
    EXPECT_EQ(p.position(), 12);
}

} // namespace
