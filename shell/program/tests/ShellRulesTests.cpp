#include "shell/program/MenuRibbonUnt.h"
#include "shell/program/ShellUtilsUnt.h"

#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellRules, VersionsCompareAsDottedNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"4.1.0", "4.0.9", 1}, {"10.0", "4", 1}, {"4", "4.0", 0}, {"3.0", "4.0", -1}, {"4.0.10", "4.0.9", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellUtils::compareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected)
            << c.a << " vs " << c.b;
    EXPECT_TRUE(ShellUtils::isVersion4(QStringLiteral("10.0")));
    EXPECT_FALSE(ShellUtils::isVersion4(QStringLiteral("3.9")));
}

TEST(ShellRules, TitleShowsPeriodOnlyWhenSet)
{
    EXPECT_EQ(ShellUtils::windowTitle(QStringLiteral("CLINICA SAN RAFAEL"), QStringLiteral("ANA PEREZ"),
                                      naive::dateTime(2024, 3, 1)),
              QStringLiteral("CLINICA SAN RAFAEL - ANA PEREZ  [MARZO DE 2024]"));
    EXPECT_EQ(ShellUtils::windowTitle(QStringLiteral("E"), QStringLiteral("U"), naive::fromSerial(0)),
              QStringLiteral("E - U"));
    EXPECT_EQ(ShellUtils::windowTitle(QStringLiteral("E"), QStringLiteral("U"), QDateTime()), QStringLiteral("E - U"));
}

TEST(ShellRules, PeriodBounds)
{
    const ShellUtils::Period dec = ShellUtils::periodFor(12, 2024);
    EXPECT_EQ(dec.PeriodoId, QStringLiteral("202412"));
    EXPECT_EQ(naive::toUnixSeconds(dec.FechaIni), 1733011200);
    EXPECT_EQ(naive::toUnixSeconds(dec.FechaFin), 1735603200);
    EXPECT_EQ(ShellUtils::periodFor(2, 2024).FechaFin.date(), QDate(2024, 2, 29));
}

TEST(ShellRules, BackupReminderBetweenTwoAndThirtyDays)
{
    const QDateTime now = naive::dateTime(2024, 3, 20, 12, 0);
    EXPECT_TRUE(ShellUtils::backupReminder(now, now.addSecs(-2 * 86400)).isEmpty());
    EXPECT_TRUE(ShellUtils::backupReminder(now, now.addDays(-30)).isEmpty());
    EXPECT_TRUE(ShellUtils::backupReminder(now, now.addDays(-31)).isEmpty());
    EXPECT_EQ(ShellUtils::backupReminder(now, now.addSecs(-int(2.5 * 86400))).toStdString(),
              "Se recomienda realizar una copia de seguridad. La última copia de seguridad fue realizada el 18/03/2024 "
              "a las  12:00 am"); // the quoted "a las " and the blank after it
}

MenuRow row(int mod, int ordMod, int grp, int ordGrp, int parent, int ord, int id, int tipo, const char* icon = "",
            const char* params = "")
{
    MenuRow r;
    r.ModuloId = mod;
    r.NombreMod = QStringLiteral("Mod%1").arg(mod);
    r.OrdenMod = ordMod;
    r.ModuloGrp = grp;
    r.NombreGrp = QStringLiteral("Grp%1").arg(grp);
    r.OrdenGrp = ordGrp;
    r.PadreId = parent;
    r.OrdenId = ord;
    r.ItemMenuId = id;
    r.TipoId = tipo;
    r.NombreItm = QStringLiteral("Item%1").arg(id);
    r.Icono = QString::fromUtf8(icon);
    r.Parametros = QString::fromUtf8(params);
    return r;
}

TEST(ShellRules, IconNamesNormalised)
{
    std::vector<MenuRow> rows{row(1, 1, 1, 1, 0, 1, 1, 2, "icons\\print"), row(1, 1, 1, 1, 0, 2, 2, 1, "ICONS\\Print"),
                              row(1, 1, 1, 1, 0, 3, 3, 1, "AccountingClose"), row(1, 1, 1, 1, 0, 4, 4, 5, "AccountingClose"),
                              row(1, 1, 1, 1, 0, 5, 5, 1, "")};
    OrganizarIconos(rows);
    const char* expected[] = {"printl", "print", "payrollclose", "accountingclose", ""};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Icono, QString::fromUtf8(expected[i])) << i;
}

TEST(ShellRules, RibbonFollowsMenuOrderAndKinds)
{
    // Module 7 comes first by OrdenMod; the kind-9 row and its child make nothing.
    std::vector<MenuRow> rows{
        row(4, 2, 40, 1, 0, 1, 100, 2),
        row(4, 2, 40, 1, 0, 2, 101, 9),
        row(4, 2, 40, 1, 101, 1, 102, 1),
        row(4, 2, 41, 2, 0, 1, 110, 4),
        row(4, 2, 41, 2, 110, 2, 112, 1, "", "SEPARADOR=SI"),
        row(4, 2, 41, 2, 110, 1, 111, 1),
        row(4, 2, 41, 2, 0, 2, 120, 5),
        row(4, 2, 41, 2, 120, 1, 121, 3),
        row(4, 2, 41, 2, 121, 1, 122, 1),
        row(4, 2, 41, 2, 120, 2, 123, 2), // kind 2 inside a sub-menu: nothing
        row(7, 1, 70, 1, 0, 1, 700, 1),
    };
    const std::vector<MenuTabSpec> tabs = buildRibbon(rows);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].moduloId, 7);
    EXPECT_EQ(tabs[1].moduloId, 4);
    ASSERT_EQ(tabs[1].groups.size(), 2u);
    const MenuGroupSpec& g1 = tabs[1].groups[0];
    ASSERT_EQ(g1.items.size(), 1u);
    EXPECT_EQ(g1.items[0].kind, MenuItemSpec::LargeButton);
    const MenuGroupSpec& g2 = tabs[1].groups[1];
    ASSERT_EQ(g2.items.size(), 2u);
    const MenuItemSpec& split = g2.items[0];
    EXPECT_EQ(split.kind, MenuItemSpec::SplitButton);
    ASSERT_EQ(split.children.size(), 3u);
    EXPECT_EQ(split.children[0].itemMenuId, 111);
    EXPECT_EQ(split.children[1].kind, MenuItemSpec::Separator);
    EXPECT_EQ(split.children[2].itemMenuId, 112);
    const MenuItemSpec& large = g2.items[1];
    EXPECT_EQ(large.kind, MenuItemSpec::LargeSubMenu);
    ASSERT_EQ(large.children.size(), 1u);
    EXPECT_EQ(large.children[0].kind, MenuItemSpec::SubMenu);
    ASSERT_EQ(large.children[0].children.size(), 1u);
    EXPECT_EQ(large.children[0].children[0].itemMenuId, 122);
}

TEST(ShellRules, SelfParentedSubMenuDoesNotRecurseForEver)
{
    std::vector<MenuRow> rows{row(1, 1, 1, 1, 0, 1, 5, 3), row(1, 1, 1, 1, 5, 1, 6, 3), row(1, 1, 1, 1, 6, 1, 5, 3)};
    const std::vector<MenuTabSpec> tabs = buildRibbon(rows);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].groups[0].items.size(), 1u);
}

} // namespace
