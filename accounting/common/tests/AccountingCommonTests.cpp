// The books choice: names by the session, the remembered index kept within the list.
#include "accounting/common/BooksChoice.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

void sessionSistema(TdmBase& dm, const QVariant& sistema, bool withColumn = true)
{
    TClientDataSet* s = dm.tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    if (withColumn)
        s->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 1);
    s->CreateDataSet();
    s->AppendRecord(withColumn ? QVariantList{1, sistema} : QVariantList{1});
}

TEST(BooksChoice, TheSessionNamesTheBooks)
{
    const struct {
        bool column;
        const char* sistema;
        QStringList items;
    } cases[] = {
        {false, "", {"PCGA", "NIIF"}},
        {true, "S", {"PCGA", "NIIF"}},
        {true, "", {"PCGA", "NIIF"}},
        {true, "N", {"NIIF", "FISCAL"}},
    };
    for (const auto& c : cases) {
        TdmBase dm;
        sessionSistema(dm, QString::fromLatin1(c.sistema), c.column);
        EXPECT_EQ(BooksChoice::items(&dm), c.items) << c.sistema;
        EXPECT_EQ(BooksChoice::fiscalNames(&dm), c.items.first() == QLatin1String("NIIF")) << c.sistema;
    }
    EXPECT_EQ(BooksChoice::items(nullptr), (QStringList{"PCGA", "NIIF"}));
}

TEST(BooksChoice, TheRememberedIndexStaysWithinTheList)
{
    QStandardPaths::setTestModeEnabled(true);
    const struct {
        const char* saved;
        int index;
    } cases[] = {{"", 0}, {"1", 1}, {"5", 1}, {"x", 0}, {"-3", 0}, {" 0 ", 0}};
    for (const auto& c : cases) {
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString::fromLatin1(c.saved));
        EXPECT_EQ(BooksChoice::remembered(2), c.index) << c.saved;
    }
    BooksChoice::remember(1);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("1"));
    EXPECT_EQ(BooksChoice::remembered(0), 0);
}

} // namespace
