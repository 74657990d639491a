// Time editor, the check box without a value, check-list items with tags, the combo of
// check boxes, the day-choosing calendar and the card view's picture column.
#include "platform/widgets/CardView.h"
#include "platform/widgets/SmallEditors.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "testing/formdriver/FormDriver.h"

#include <QBuffer>
#include <QTest>
#include <gtest/gtest.h>

TEST(SmallEditors, TimeEditorIsEmptyUntilSetAndBindsAsATimeField)
{
    TClientDataSet tb("tbTurno");
    tb.FieldDefs().Add("HoraIni", ftTime);
    tb.CreateDataSet();
    TDataSource ds("dsTurno", nullptr);
    ds.SetDataSet(&tb);
    tb.Append();
    TimeEdit ed(nullptr, "edHoraIni");
    ed.setDataBinding(&ds, "HoraIni");
    EXPECT_TRUE(ed.isNull());
    EXPECT_FALSE(ed.editValue().isValid());
    ed.setEditValue(naive::timeOnly(QTime(7, 45, 30)));
    EXPECT_EQ(ed.displayValue().toString(), "07:45");
    EXPECT_EQ(ed.editValue().toDateTime().time(), QTime(7, 45));  // minutes only
    ed.postEditValue();
    formdriver::show(&ed);
    ed.setFocus();
    ed.setTime(QTime(14, 5));  // as the user types
    ed.postEditValue();
    EXPECT_EQ(tb.FieldByName("HoraIni")->Value().toDateTime().time(), QTime(14, 5));
    ed.clear();
    EXPECT_TRUE(ed.isEmptyValue());
}

TEST(SmallEditors, DateTimeEditorKeepsDateAndMinuteAndTakesTheZeroDateAsEmpty)
{
    TClientDataSet tb("tbNovedad");
    tb.FieldDefs().Add("FechaAtn", ftDateTime);
    tb.CreateDataSet();
    tb.AppendRecord({naive::dateTime(2024, 3, 1, 9, 15, 42)});
    TDataSource ds("dsNovedad", nullptr);
    ds.SetDataSet(&tb);
    DateTimeEdit ed(nullptr, "dbHoraAtn");
    ed.setDataBinding(&ds, "FechaAtn");
    EXPECT_EQ(ed.editValue().toDateTime(), naive::dateTime(2024, 3, 1, 9, 15));
    EXPECT_EQ(ed.displayValue().toString(), "01/03/2024 09:15");
    formdriver::show(&ed);
    ed.setFocus();
    ed.setDateTime(naive::dateTime(2024, 2, 29, 23, 5));   // as the user types
    ed.postEditValue();
    EXPECT_EQ(tb.FieldByName("FechaAtn")->AsDateTime(), naive::dateTime(2024, 2, 29, 23, 5));
    ed.setEditValue(naive::dateTime(naive::epochOfSerials()));
    EXPECT_TRUE(ed.isNull());
    EXPECT_FALSE(ed.Value().isValid());
}

TEST(SmallEditors, CheckBoxStartsWithoutAValueAndNeverGoesBackToNone)
{
    NullableCheckBox cb("Sin Prueba Cruzada", nullptr, "SinPruebaCruz");
    EXPECT_FALSE(cb.hasValue());
    EXPECT_FALSE(cb.editValue().isValid());
    const char* expected[] = {"S", "N", "S"};
    for (const char* v : expected) {
        cb.click();
        EXPECT_EQ(cb.editValue().toString(), v);
    }
    for (const auto& [in, out] : std::vector<std::pair<QVariant, QVariant>>{
             {QVariant(), QVariant()}, {"N", "N"}, {true, "S"}, {"X", QVariant()}}) {
        cb.setEditValue(in);
        EXPECT_EQ(cb.editValue(), out);
    }
}

TEST(SmallEditors, CheckListItemsCarryTagsAndCanBeDisabled)
{
    CheckListBox list(nullptr, "clbDias");
    const int lunes = list.addItem("Lunes", "1");
    const int martes = list.addItem("Martes", "2", true);
    list.setItemTag(lunes, 100);
    list.setItemTag(martes, 200);
    list.setItemEnabled(martes, false);
    EXPECT_EQ(list.ItemTag(martes), 200);
    EXPECT_FALSE(list.ItemEnabled(martes));
    EXPECT_TRUE(list.ItemEnabled(lunes));
    EXPECT_EQ(list.checkedCodes(), QStringList{"2"});
    EXPECT_EQ(list.ItemTag(7), 0);
}

TEST(SmallEditors, CheckComboListsTheCheckedItems)
{
    CheckComboBox combo(nullptr, "cbDias");
    combo.addItem("Lunes", "1");
    combo.addItem("Martes", "2");
    combo.addItem("Miércoles", "3");
    EXPECT_EQ(combo.displayValue().toString(), "(Ninguno)");
    EXPECT_FALSE(combo.editValue().isValid());
    combo.setEditValue("3, 1");
    EXPECT_EQ(combo.checkedValues(), (QStringList{"1", "3"}));
    EXPECT_EQ(combo.displayValue().toString(), "Lunes, Miércoles");
    EXPECT_EQ(combo.editValue().toString(), "1,3");
    // A short text stands for its item in the box; the list keeps the description.
    combo.setItemShortText(2, "MIE");
    EXPECT_EQ(combo.displayValue().toString(), "Lunes, MIE");
    EXPECT_EQ(combo.itemText(2), "Miércoles");
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    formdriver::show(&combo);
    combo.showPopup();
    formdriver::processEvents();
    const QRect r = combo.view()->visualRect(combo.model()->index(1, 0));
    QTest::mouseClick(combo.view()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(combo.editValue().toString(), "1,2,3");
    EXPECT_TRUE(combo.view()->isVisible());  // stays open for the next tick
    EXPECT_GE(changes, 1);
    combo.hidePopup();
}

TEST(SmallEditors, CheckComboItemsCarryTagsAndADisabledOneIsNeverChecked)
{
    CheckComboBox combo(nullptr, "cbFormulario");
    combo.setEmptyText("Todos las Consultas");
    combo.addItem("Consulta Médica", "Consulta Médica");
    combo.addItem("Sin formato", "Sin formato", true);
    combo.setItemTag(0, 1);
    combo.setItemTag(1, 9);
    combo.setItemEnabled(1, false);
    EXPECT_FALSE(combo.Checked(1));
    EXPECT_FALSE(combo.ItemEnabled(1));
    combo.setChecked(1, true);
    EXPECT_FALSE(combo.Checked(1));
    EXPECT_EQ(combo.displayValue().toString(), "Todos las Consultas");
    formdriver::show(&combo);
    combo.showPopup();
    formdriver::processEvents();
    for (int row : {0, 1})
        QTest::mouseClick(combo.view()->viewport(), Qt::LeftButton, {},
                          combo.view()->visualRect(combo.model()->index(row, 0)).center());
    EXPECT_EQ(combo.checkedTags(), QList<qint64>{1});
    EXPECT_EQ(combo.ItemTag(1), 9);
    combo.hidePopup();
}

TEST(SmallEditors, DateNavigatorChoosesDays)
{
    DateNavigator nav(nullptr, "dnAgenda");
    const struct { int day; Qt::KeyboardModifiers mods; std::vector<int> days; } clicks[] = {
        {10, {}, {10}},
        {12, Qt::ControlModifier, {10, 12}},
        {10, Qt::ControlModifier, {12}},
        {15, Qt::ShiftModifier, {10, 11, 12, 13, 14, 15}},  // from the last day clicked
        {20, {}, {20}},
    };
    for (const auto& c : clicks) {
        nav.clickDay(QDate(2025, 3, c.day), c.mods);
        std::vector<int> got;
        for (const QDate& x : nav.SelectedDays())
            got.push_back(x.day());
        EXPECT_EQ(got, c.days) << c.day;
    }
}

TEST(SmallEditors, DateNavigatorStartsOnTodayAndHandsOverTheRangeChosen)
{
    ManualClock clock(naive::dateTime(2024, 3, 20, 15, 30));
    ScopedClock scoped(clock);
    DateNavigator nav(nullptr, "clFecha");
    EXPECT_EQ(nav.SelectedDays(), QList<QDate>{QDate(2024, 3, 20)});
    EXPECT_EQ(nav.selectedDate(), QDate(2024, 3, 20));
    QList<std::pair<QDate, QDate>> ranges;
    nav.OnRangeSelected = [&](const QDate& a, const QDate& b) { ranges.append({a, b}); };
    nav.clickDay(QDate(2024, 3, 4), {});
    nav.clickDay(QDate(2024, 3, 8), Qt::ShiftModifier);
    nav.clickDay(QDate(2024, 3, 2), Qt::ControlModifier);
    EXPECT_EQ(ranges, (QList<std::pair<QDate, QDate>>{{QDate(2024, 3, 4), QDate(2024, 3, 4)},
                                                      {QDate(2024, 3, 4), QDate(2024, 3, 8)},
                                                      {QDate(2024, 3, 2), QDate(2024, 3, 8)}}));
}

TEST(SmallEditors, DateNavigatorMarksTheDaysItsEventsTakePartOf)
{
    DateNavigator nav(nullptr, "clFecha");
    const struct {
        QDateTime start, finish;
        QList<QDate> marked;
    } cases[] = {
        // A one-day agenda given up to half a day past its end day.
        {naive::dateTime(2024, 3, 5, 7, 0), naive::dateTime(2024, 3, 5, 12, 0), {QDate(2024, 3, 5)}},
        {naive::dateTime(2024, 3, 5), naive::dateTime(2024, 3, 7, 12, 0),
         {QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 7)}},
        // Ending at midnight: the day it ends on is not taken.
        {naive::dateTime(2024, 3, 5, 8, 0), naive::dateTime(2024, 3, 7), {QDate(2024, 3, 5), QDate(2024, 3, 6)}},
        // No finish, or one before the start: the start's day.
        {naive::dateTime(2024, 3, 9, 8, 0), QDateTime(), {QDate(2024, 3, 9)}},
        {naive::dateTime(2024, 3, 9, 8, 0), naive::dateTime(2024, 3, 1), {QDate(2024, 3, 9)}},
    };
    for (const auto& c : cases) {
        nav.clearEvents();
        nav.addEvent(c.start, c.finish);
        EXPECT_EQ(nav.markedDays(), c.marked) << c.start.toString().toStdString();
    }
    nav.addEvent(naive::dateTime(2024, 3, 1), naive::dateTime(2024, 3, 1, 12, 0));
    EXPECT_TRUE(nav.isMarked(QDate(2024, 3, 1)));
    EXPECT_TRUE(nav.isMarked(QDate(2024, 3, 9)));
    nav.clearEvents();
    EXPECT_TRUE(nav.markedDays().isEmpty());
}

TEST(SmallEditors, CardViewShowsThePictureOfItsImageColumn)
{
    TClientDataSet tb("tbPersonal");
    tb.FieldDefs().Add("Nombre", ftString, 40);
    tb.FieldDefs().Add("Foto", ftBlob);
    tb.CreateDataSet();
    QImage face(300, 150, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    face.save(&buf, "PNG");
    tb.AppendRecord({"ANA", png});
    tb.AppendRecord({"LUIS", QVariant()});
    TDataSource ds("dsPersonal", nullptr);
    ds.SetDataSet(&tb);
    CardView cards(nullptr, "cvPersonal");
    cards.setDataSource(&ds);
    cards.addCardField("Nombre");
    cards.setImageField("Foto");
    const QPixmap p = cards.cardImage(0);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.size(), QSize(256, 128));
    EXPECT_TRUE(cards.cardImage(1).isNull());
    formdriver::show(&cards);
    const QImage shot = cards.viewport()->grab().toImage();
    const QRect card = cards.visualRect(cards.model()->index(0, 0));
    EXPECT_EQ(shot.pixelColor(card.left() + 20, card.center().y()), QColor(Qt::darkCyan));

    // Pictures the form names per card (an icon) are drawn at their own size.
    cards.OnGetCardImage = [](int row) {
        QPixmap icon(16, 16);
        icon.fill(row == 0 ? Qt::darkRed : Qt::darkGreen);
        return icon;
    };
    cards.viewport()->update();
    const QImage icons = cards.viewport()->grab().toImage();
    const QRect second = cards.visualRect(cards.model()->index(1, 0));
    const int side = second.height() - 16;
    const QPoint middle(second.left() + 8 + side / 2, second.top() + 8 + side / 2);
    EXPECT_EQ(icons.pixelColor(middle), QColor(Qt::darkGreen));
    EXPECT_NE(icons.pixelColor(middle + QPoint(side / 2 - 2, 0)), QColor(Qt::darkGreen));   // not blown up
}

namespace {

TEST(CheckComboQuoting, CheckedCodesAreQuotedForTheServer)
{
    const struct {
        QStringList checked;
        const char* quoted;
    } cases[] = {
        {{}, ""},
        {{"C", "S"}, "'C','S'"},
        {{"S"}, "'S'"},
        {{"O'K"}, "'O''K'"},
    };
    for (const auto& c : cases) {
        CheckComboBox combo(nullptr, "cbRegimen");
        combo.setEmptyText(QStringLiteral("Todos los Regimenes"));
        combo.addItem("CONTRIBUTIVO", "C");
        combo.addItem("SUBSIDIADO", "S");
        combo.addItem("OTRO", "O'K");
        combo.setCheckedValues(c.checked);
        EXPECT_EQ(combo.quotedCheckedValues(), QString::fromUtf8(c.quoted)) << c.quoted;
        if (c.checked.isEmpty()) {
            EXPECT_EQ(combo.displayValue().toString(), QStringLiteral("Todos los Regimenes"));
        }
    }
}

} // namespace
