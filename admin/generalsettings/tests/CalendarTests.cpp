// The company's calendar: holidays shown, toggled by clicks and written back in their
// order, and the sign-in policy lines read and written.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/HolidayCalendar.h"

#include <QCheckBox>

namespace gs {
namespace {

const QStringList kCalCols{"EmpresaId:I", "Festivos:M", "Seguridad:M"};

class Calendar : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        reply("TConsole.ActualizarCalendarEmpresa", Reply().table("result", kCalCols, {{1, "01/01/2025\r\n", ""}}));
    }
    CatalogEditorForm* openCalendar(const QList<QVariantList>& rows)
    {
        reply("TConsole.getCalendarEmpresa", Reply().table("result", kCalCols, rows));
        return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCald"));
    }
    QVariantMap sent() { return savedRecord("TConsole.ActualizarCalendarEmpresa"); }
};

TEST_F(Calendar, HolidaysAreShownToggledByClicksAndWrittenInTheirOrder)
{
    CatalogEditorForm* f = openCalendar({{1, "01/01/2025\r\n06/01/2025\r\n", "AutenticaId=2\r\nLongitud=8\r\nReqCambio=S\r\nDiasCambio=30\r\n"}});
    ASSERT_TRUE(f);
    auto* cal = find<HolidayCalendar>(f, "clFestivos");
    EXPECT_EQ(cal->holidayNames(), (QStringList{"01/01/2025", "06/01/2025"}));
    for (const QDate& d : {QDate(2025, 1, 1), QDate(2025, 1, 6)})
        EXPECT_EQ(cal->dateTextFormat(d).background().color(), cal->holidayColor());
    EXPECT_EQ(cal->dateTextFormat(QDate(2025, 1, 2)).background().style(), Qt::NoBrush);
    EXPECT_EQ(find<ImageComboBox>(f, "cbAutenticaId")->editValue().toString(), QStringLiteral("2"));
    EXPECT_EQ(find<CalcEdit>(f, "edLongitud")->Value(), 8.0);
    EXPECT_TRUE(find<QCheckBox>(f, "chReqCambio")->isChecked());
    EXPECT_EQ(find<CalcEdit>(f, "edDiasCambio")->Value(), 30.0);

    // 06/01 becomes a working day; 20/07 and 25/12 are added after the stored ones;
    // 25/12 clicked twice is a working day again.
    for (const QDate& d : {QDate(2025, 1, 6), QDate(2025, 7, 20), QDate(2025, 12, 25), QDate(2025, 12, 25)})
        emit cal->clicked(d);
    EXPECT_FALSE(cal->isHoliday(QDate(2025, 1, 6)));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(sent().value("Festivos").toString(), QStringLiteral("01/01/2025\r\n20/07/2025\r\n"));
    EXPECT_EQ(sent().value("Seguridad").toString(), QStringLiteral("AutenticaId=2\r\nLongitud=8\r\nReqCambio=S\r\nDiasCambio=30\r\n"));
    EXPECT_EQ(lastParamNames("TConsole.ActualizarCalendarEmpresa"), QStringList{"Registro"});
}

TEST_F(Calendar, ACompanyWithoutCalendarStartsEmptyAndLengthsAreWholeNumbers)
{
    CatalogEditorForm* f = openCalendar({});
    ASSERT_TRUE(f);
    ASSERT_EQ(f->tbRegistro()->RecordCount(), 1);
    EXPECT_TRUE(find<HolidayCalendar>(f, "clFestivos")->holidays().isEmpty());
    EXPECT_EQ(find<ImageComboBox>(f, "cbAutenticaId")->ItemIndex(), -1);
    EXPECT_FALSE(find<QCheckBox>(f, "chReqCambio")->isChecked());
    find<CalcEdit>(f, "edLongitud")->setValue(7.6);
    EXPECT_EQ(catalog->accept(*f), QString());
    // No authentication line while none is chosen.
    EXPECT_EQ(sent().value("Seguridad").toString(), QStringLiteral("Longitud=8\r\nReqCambio=N\r\nDiasCambio=0\r\n"));
    EXPECT_EQ(sent().value("Festivos").toString(), QString());
}

// A line another workstation wrote in a format this one does not read stays as it was.
TEST_F(Calendar, AHolidayLineThatIsNotADateIsKept)
{
    CatalogEditorForm* f = openCalendar({{1, "2025-03-24\r\n01/05/2025\r\n", "Longitud=x\r\n"}});
    ASSERT_TRUE(f);
    auto* cal = find<HolidayCalendar>(f, "clFestivos");
    EXPECT_EQ(cal->holidayNames(), QStringList{"01/05/2025"});
    EXPECT_EQ(find<CalcEdit>(f, "edLongitud")->Value(), 0.0);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(sent().value("Festivos").toString(), QStringLiteral("2025-03-24\r\n01/05/2025\r\n"));
}

} // namespace
} // namespace gs
