#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {
// A combo set up the way the lookup binders do it.
struct AccountLookup {
    QWidget form;
    TClientDataSet* list = new TClientDataSet("tbLista", &form);
    TDataSource* listSource = new TDataSource("dsLista", &form);
    LookupComboBox* cb = new LookupComboBox(&form, "cbCuenta");
    QPushButton* other = new QPushButton("Otro", &form);
    int changes = 0;

    AccountLookup()
    {
        auto* lay = new QVBoxLayout(&form);
        lay->addWidget(cb);
        lay->addWidget(other);
        list->FieldDefs().Add("CuentaId", ftString, 20);
        list->FieldDefs().Add("NombreCta", ftString, 60);
        list->CreateDataSet();
        listSource->SetDataSet(list);
        auto& p = cb->Properties();
        p.ListSource = listSource;
        p.ListColumns.clear();
        p.IncrementalFiltering = false;
        p.DropDownHeight = 200;
        p.DropDownRows = 12;
        p.addListColumn("CuentaId", "Cuenta", 90);
        p.addListColumn("NombreCta", "Nombre", 250);
        p.ListFieldIndex = 0;
        p.KeyFieldNames = "CuentaId";
        p.DropDownWidth = 360;
        p.DropDownListStyle = lsEditList;
        cb->OnChange = [this] { ++changes; };
    }

    // What a search result does: the list dataset is recreated and refilled.
    void refill(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        list->Close();
        list->CreateDataSet();
        for (const auto& [id, name] : rows)
            list->AppendRecord({QString(id), QString::fromUtf8(name)});
        list->First();
    }
};
} // namespace

TEST(LookupCombo, RefillingTheListNeverTouchesTheText)
{
    AccountLookup a;
    formdriver::show(&a.form);
    formdriver::typeText(a.cb, "11");
    EXPECT_EQ(a.changes, 2);

    a.refill({{"1105", "Caja"}, {"1110", "Bancos"}});
    a.cb->setDroppedDown(true);
    ASSERT_TRUE(a.cb->DroppedDown());
    EXPECT_TRUE(a.cb->HasPopupWindow());
    EXPECT_TRUE(a.cb->Focused());
    EXPECT_EQ(a.cb->listView()->model()->rowCount(), 2);
    EXPECT_EQ(a.cb->listView()->model()->headerData(0, Qt::Horizontal).toString(), "Cuenta");

    // A new result while the list is open: rows change, text and OnChange do not.
    a.refill({{"1105", "Caja"}, {"110505", "Caja general"}, {"1110", "Bancos"}});
    EXPECT_EQ(a.cb->text(), "11");
    EXPECT_EQ(a.changes, 2);
    EXPECT_EQ(a.cb->listView()->model()->rowCount(), 3);

    // Typing goes on in the edit box while the list is open.
    QTest::keyClicks(a.cb->listView(), "0");
    EXPECT_EQ(a.cb->text(), "110");
    EXPECT_EQ(a.changes, 3);
    EXPECT_TRUE(a.cb->DroppedDown());
}

TEST(LookupCombo, ChoosingARowSetsTheKeyAndValidates)
{
    AccountLookup a;
    int validations = 0;
    a.cb->OnValidate = [&](QVariant& display, QString&, bool&) {
        ++validations;
        a.cb->setTag(display.toString() == "1110" ? 42 : 0);
    };
    formdriver::show(&a.form);
    formdriver::typeText(a.cb, "11");
    a.refill({{"1105", "Caja"}, {"1110", "Bancos"}});
    a.cb->setDroppedDown(true);
    // Nothing is highlighted for a partial code: the first Down goes to the first row.
    QTest::keyClick(a.cb, Qt::Key_Down);
    QTest::keyClick(a.cb, Qt::Key_Down);
    QTest::keyClick(a.cb, Qt::Key_Return);

    EXPECT_FALSE(a.cb->DroppedDown());
    EXPECT_EQ(a.cb->Text(), "1110");
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(a.cb->Tag(), 42);
    EXPECT_EQ(a.changes, 2);  // choosing does not search again
    EXPECT_FALSE(a.cb->Modified());

    // Escape closes the list and keeps the text.
    a.cb->setDroppedDown(true);
    QTest::keyClick(a.cb, Qt::Key_Escape);
    EXPECT_FALSE(a.cb->DroppedDown());
    EXPECT_EQ(a.cb->Text(), "1110");
}

TEST(LookupCombo, PopupNotificationOnlyWhenTheUserOpensIt)
{
    AccountLookup a;
    int inits = 0;
    a.cb->OnInitPopup = [&] { ++inits; };
    formdriver::show(&a.form);
    a.cb->setDroppedDown(true);
    EXPECT_EQ(inits, 0);
    a.cb->setDroppedDown(false);
    formdriver::focus(a.cb);
    QTest::keyClick(a.cb, Qt::Key_F4);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(a.cb->DroppedDown());
    a.cb->setDroppedDown(false);
}

TEST(LookupCombo, AReadOnlyComboOpensNoListToChooseFrom)
{
    AccountLookup a;
    a.refill({{"1105", "Caja"}, {"1110", "Bancos"}});
    a.cb->setText("1105");
    a.cb->setEditorReadOnly(true);
    formdriver::show(&a.form);
    formdriver::focus(a.cb);
    const struct {
        const char* how;
        std::function<void()> open;
    } cases[] = {
        {"F4", [&] { QTest::keyClick(a.cb, Qt::Key_F4); }},
        {"Alt+Down", [&] { QTest::keyClick(a.cb, Qt::Key_Down, Qt::AltModifier); }},
        {"button", [&] { a.cb->findChild<QAction*>("dropDownButton")->trigger(); }},
    };
    for (const auto& c : cases) {
        c.open();
        EXPECT_FALSE(a.cb->DroppedDown()) << c.how;
        QTest::keyClick(a.cb, Qt::Key_Down);
        QTest::keyClick(a.cb, Qt::Key_Return);
        EXPECT_EQ(a.cb->Text(), "1105") << c.how;
    }
    // Editable again, the list opens.
    a.cb->setEditorReadOnly(false);
    QTest::keyClick(a.cb, Qt::Key_F4);
    EXPECT_TRUE(a.cb->DroppedDown());
    a.cb->setDroppedDown(false);
}

TEST(LookupCombo, SelectionAndCodeChanges)
{
    AccountLookup a;
    a.cb->Properties().CharCase = TEditCharCase::ecUpperCase;
    a.cb->setText("abc123");
    EXPECT_EQ(a.cb->Text(), "ABC123");
    EXPECT_EQ(a.changes, 1);  // code changes notify; the binders check the focus
    EXPECT_FALSE(a.cb->Focused());
    a.cb->setSelStart(3);
    a.cb->setSelLength(3);
    EXPECT_EQ(a.cb->SelStart(), 3);
    EXPECT_EQ(a.cb->SelLength(), 3);
    EXPECT_EQ(a.cb->selectedText(), "123");
    a.cb->setSelLength(0);
    EXPECT_EQ(a.cb->SelLength(), 0);
    EXPECT_EQ(a.cb->SelStart(), 3);
}

TEST(LookupCombo, DestroyedWithItsListOpen)
{
    // The list's view and viewport are destroyed after the combo: its filter is gone by
    // then (under AddressSanitizer a filter left behind reads freed memory here).
    auto a = std::make_unique<AccountLookup>();
    a->refill({{"1105", "CAJA"}, {"1110", "BANCOS"}});
    formdriver::show(&a->form);
    a->cb->setDroppedDown(true);
    QPointer<QTableView> view = a->cb->listView();
    ASSERT_TRUE(view);
    QTest::keyClick(view, Qt::Key_Down);
    a.reset();
    formdriver::processEvents();
    EXPECT_FALSE(view);
}

TEST(LookupCombo, ARowIsTakenOnlyWhenItsKeyIsTheTypedText)
{
    struct Case {
        const char* typed;
        int highlighted;        // on opening (and after a refill)
        const char* afterReturn;
        bool listOpenAfter;
    };
    const Case cases[] = {
        {"11", -1, "11", false},          // a partial match: Return closes the list, text kept
        {"1105", 0, "1105", false},       // its own row, though "110505" starts the same
        {"110505", 1, "110505", false},
        {" 1110 ", 2, "1110", false},     // spaces around the code do not count
        {"9", -1, "9", false},
        {"", -1, "", false},
    };
    for (const Case& c : cases) {
        AccountLookup a;
        int validations = 0;
        a.cb->OnValidate = [&](QVariant&, QString&, bool&) { ++validations; };
        formdriver::show(&a.form);
        formdriver::focus(a.cb);
        a.cb->setText(QString::fromUtf8(c.typed));
        a.refill({{"1105", "Caja"}, {"110505", "Caja general"}, {"1110", "Bancos"}});
        a.cb->setDroppedDown(true);
        EXPECT_EQ(a.cb->listCurrentRow(), c.highlighted) << c.typed;
        // A new result while open highlights by the same rule.
        a.refill({{"1105", "Caja"}, {"110505", "Caja general"}, {"1110", "Bancos"}});
        EXPECT_EQ(a.cb->listCurrentRow(), c.highlighted) << c.typed;
        QTest::keyClick(a.cb, Qt::Key_Return);
        EXPECT_EQ(a.cb->text().toStdString(), c.afterReturn) << c.typed;
        EXPECT_EQ(a.cb->DroppedDown(), c.listOpenAfter) << c.typed;
        EXPECT_EQ(validations, c.highlighted >= 0 ? 1 : 0) << c.typed;
    }
}

TEST(LookupCombo, TheOpenListNeverTakesTheKeyboard)
{
    AccountLookup a;
    int backs = 0;
    QAction back(QStringLiteral("Atras"), &a.form);
    back.setShortcut(QKeySequence(Qt::Key_Escape));
    back.setShortcutContext(Qt::WindowShortcut);
    a.form.addAction(&back);
    QObject::connect(&back, &QAction::triggered, [&] { ++backs; });
    formdriver::show(&a.form);
    formdriver::focus(a.cb);
    a.refill({{"1105", "Caja"}, {"1110", "Bancos"}});
    a.cb->setDroppedDown(true);
    ASSERT_TRUE(a.cb->DroppedDown());
    EXPECT_EQ(QApplication::focusWidget(), a.cb);
    EXPECT_FALSE(a.cb->listView()->hasFocus());

    // Typing, moving and closing all go through the edit box.
    QTest::keyClicks(a.cb, "111");
    EXPECT_EQ(a.cb->text(), "111");
    EXPECT_TRUE(a.cb->DroppedDown());
    QTest::keyClick(a.cb, Qt::Key_Down);
    EXPECT_EQ(a.cb->listCurrentRow(), 0);
    QTest::keyClick(a.cb, Qt::Key_Down);
    QTest::keyClick(a.cb, Qt::Key_Down);
    EXPECT_EQ(a.cb->listCurrentRow(), 1);  // stays on the last row
    QTest::keyClick(a.cb, Qt::Key_Up);
    EXPECT_EQ(a.cb->listCurrentRow(), 0);
    QTest::keyClick(a.cb, Qt::Key_Escape);
    EXPECT_FALSE(a.cb->DroppedDown());
    EXPECT_EQ(backs, 0);  // Esc closed the list, not the form
    QTest::keyClick(a.cb, Qt::Key_Escape);
    EXPECT_EQ(backs, 1);

    // A click elsewhere closes the list; one on a row takes it.
    a.cb->setDroppedDown(true);
    QTest::mouseClick(a.other, Qt::LeftButton);
    EXPECT_FALSE(a.cb->DroppedDown());
    a.cb->setDroppedDown(true);
    QTableView* view = a.cb->listView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    EXPECT_FALSE(a.cb->DroppedDown());
    EXPECT_EQ(a.cb->text(), "1110");
}

TEST(LookupCombo, AValueBesideTheCodeComesOnlyFromTheRowOfThatCode)
{
    // A lot's expiry: never another lot's that happens to be highlighted.
    const struct {
        const char* typed;
        int column;
        QVariant expected;
    } cases[] = {{"1105", 1, QStringLiteral("Caja")}, {" 1110 ", 1, QStringLiteral("Bancos")},
                 {"11", 1, QVariant()},              {"1105", 5, QVariant()},
                 {"", 1, QVariant()}};
    for (const auto& c : cases) {
        AccountLookup a;
        formdriver::show(&a.form);
        a.cb->setText(QString::fromUtf8(c.typed));
        a.refill({{"1105", "Caja"}, {"110505", "Caja general"}, {"1110", "Bancos"}});
        a.cb->setDroppedDown(true);
        EXPECT_EQ(a.cb->listValueOfText(c.column), c.expected) << c.typed;
    }
}

TEST(LookupCombo, OfRowsSharingTheTypedKeyTheHighlightedOneIsMeant)
{
    // One number under two document types: the type is read from the row the user chose.
    const struct {
        int highlighted;
        const char* typed;
        QVariant expected;
    } cases[] = {{1, "123", QStringLiteral("TI")}, {0, "123", QStringLiteral("CC")},
                 {2, "123", QStringLiteral("CC")},   // the highlighted row is another number's
                 {-1, "123", QStringLiteral("CC")}, {1, "999", QVariant()}};
    for (const auto& c : cases) {
        AccountLookup a;
        formdriver::show(&a.form);
        a.refill({{"123", "CC"}, {"123", "TI"}, {"456", "CC"}});
        a.cb->setDroppedDown(true);
        a.cb->setListCurrentRow(c.highlighted);
        a.cb->setDroppedDown(false);
        a.cb->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(a.cb->listValueOfText(1), c.expected) << c.highlighted << " " << c.typed;
    }
}
