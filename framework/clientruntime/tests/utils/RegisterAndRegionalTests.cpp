#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/setRegionalUnt.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/ProgramFolder.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <clocale>

#include <gtest/gtest.h>

namespace {
struct UserStore : ::testing::Test {
    QTemporaryDir tmp;
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.path());
        ProgramFolder::setProgramName("Quorla");
    }
    void TearDown() override { ProgramFolder::setProgramName(QString()); }
};
} // namespace

TEST_F(UserStore, ValuesAreNamedControlUnderscoreProperty)
{
    SaveToRegister("cbEmpresa", "Text", "CLINICA SUR");
    SaveToRegister("chkRecordar", "Checked", "True");
    EXPECT_EQ(ReadFromRegister("cbEmpresa", "Text"), "CLINICA SUR");
    EXPECT_EQ(ReadFromRegister("CBEMPRESA", "text"), "CLINICA SUR"); // names ignore case
    SaveToRegister("CBEMPRESA", "TEXT", "OTRA");
    EXPECT_EQ(ReadFromRegister("cbEmpresa", "Text"), "OTRA");

    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Talvex", "Quorla");
    EXPECT_EQ(s.value("cbEmpresa_Text").toString(), "OTRA");
    EXPECT_EQ(s.value("chkRecordar_Checked").toString(), "True");
    EXPECT_TRUE(s.fileName().startsWith(tmp.path()));
}

TEST_F(UserStore, ReadingAValueNeverSavedCreatesTheKey)
{
    ProgramFolder::setProgramName("Nuevo");
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Talvex", "Nuevo");
    ASSERT_FALSE(QFileInfo::exists(s.fileName()));
    EXPECT_EQ(ReadFromRegister("edFecha", "Text"), "");
    EXPECT_TRUE(QFileInfo::exists(s.fileName()));
}

TEST(Regional, CommaDecimalWorkstationStillUsesThePoint)
{
    // A workstation whose settings write 12,5.
    const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
    for (const char* l : {"de_DE.UTF-8", "es_CO.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, l))
            break;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FormatSettings comma = FormatSettings::defaults();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    comma.shortDateFormat = "yyyy-mm-dd";
    setFormatSettings(comma);

    setConfiguracionRegional();
    EXPECT_DOUBLE_EQ(StrToFloat("12.5"), 12.5);
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
    EXPECT_EQ(DateToStr(StrToDate("05/03/2024")), "05/03/2024");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1,234.50");
    EXPECT_DOUBLE_EQ(QLocale().toDouble("12.5"), 12.5);
    std::setlocale(LC_ALL, oldLocale.c_str());
}
