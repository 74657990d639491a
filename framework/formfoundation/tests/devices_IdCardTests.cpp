// The identity card's reading written into a record under the field names its module
// keeps: every text, empty ones too; the birth date only when it is one.
#include "framework/formfoundation/devices/IdCardKeyParser.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

IdCardKeyParser leer(const QString& card)
{
    IdCardKeyParser p;
    for (const QChar c : card)
        p.key(c == QLatin1Char('|') ? IdCardKeyParser::kSeparador : c.unicode());
    return p;
}

TEST(IdCardKeyParser, TheReadingGoesIntoTheFieldsNamedAndKeepsABirthDateThatIsNone)
{
    TClientDataSet rec;
    rec.FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 15);
    rec.FieldDefs().Add(QStringLiteral("Nombre1"), ftString, 30);
    rec.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    rec.FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
    rec.CreateDataSet();
    rec.AppendRecord({QStringLiteral("99"), QStringLiteral("OTRO"), QStringLiteral("F"), naive::dateTime(1970, 1, 1)});

    // A field the record lacks (Apellido1) is skipped; the gender goes where the module keeps it.
    writeIdCard(leer(QStringLiteral("0001234567|PEREZ|GOMEZ|ANA|M12031985|")), {.genero = QStringLiteral("SexoMF")}, rec);
    EXPECT_EQ(rec.FieldByName(QStringLiteral("NumeroNit"))->AsString(), QStringLiteral("1234567"));
    EXPECT_EQ(rec.FieldByName(QStringLiteral("Nombre1"))->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(rec.FieldByName(QStringLiteral("SexoMF"))->AsString(), QStringLiteral("M"));
    EXPECT_EQ(rec.FieldByName(QStringLiteral("FechaNac"))->AsDateTime(), naive::dateTime(1985, 3, 12));

    // Year first is no day-month-year date: the birth date stays; the texts are written empty.
    writeIdCard(leer(QStringLiteral("|||||F19850312|")), {.genero = QStringLiteral("SexoMF")}, rec);
    EXPECT_EQ(rec.FieldByName(QStringLiteral("NumeroNit"))->AsString(), QString());
    EXPECT_EQ(rec.FieldByName(QStringLiteral("Nombre1"))->AsString(), QString());
    EXPECT_EQ(rec.FieldByName(QStringLiteral("SexoMF"))->AsString(), QStringLiteral("F"));
    EXPECT_EQ(rec.FieldByName(QStringLiteral("FechaNac"))->AsDateTime(), naive::dateTime(1985, 3, 12));
}

} // namespace
