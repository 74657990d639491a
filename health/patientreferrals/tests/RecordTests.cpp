// The referral record's derived fields: the sex name and the patient's two age texts at
// the referral date, worked out before every post.
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "health/patientreferrals/tests/ReferralsFixture.h"

namespace {

TEST(ReferralRecord, AgesAreCountedInCalendarMonthsAndInAverageMonths)
{
    struct Case {
        QDate birth, reference;
        const char* full;
        const char* shortAge;
    };
    const Case cases[] = {
        // 28 February 2001 is the last whole month; 395 days are 12 months of 30.4375, 0 modulo 12.
        {{2000, 1, 31}, {2001, 3, 1}, "1 Años 1 Meses 1 Dias", "1a 0m"},
        // The short years are not corrected for the day of the year.
        {{2000, 12, 31}, {2001, 1, 1}, "0 Años 0 Meses 1 Dias", "1a 0m"},
        {{2000, 1, 31}, {2024, 3, 30}, "24 Años 1 Meses 30 Dias", "24a 1m"},
        {{2024, 3, 30}, {2024, 3, 30}, "0 Años 0 Meses 0 Dias", "0a 0m"},
        // A birth after the reference: the full age refuses, the short one is still worked out.
        {{2024, 5, 1}, {2024, 3, 30}, "Fechas Erradas", "0a 1m"},
        {{2025, 1, 10}, {2024, 3, 30}, "Fechas Erradas", "-1a 9m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth.toString(Qt::ISODate).toStdString() + " " + c.reference.toString(Qt::ISODate).toStdString());
        const QDateTime birth = naive::dateTime(c.birth), reference = naive::dateTime(c.reference);
        EXPECT_EQ(ReferralRecord::fullAge(birth, reference), QString::fromUtf8(c.full));
        EXPECT_EQ(ReferralRecord::shortAge(birth, reference), QString::fromUtf8(c.shortAge));
    }
}

TEST(ReferralRecord, TheSexNameGoesByTheFirstLetter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"F", "Femenino"}, {"Fem", "Femenino"}, {"M", "Masculino"}, {"", "N.A."}, {"X", "N.A."}, {"f", "N.A."}};
    for (const auto& [sexo, nombre] : cases)
        EXPECT_EQ(ReferralRecord::sexName(QString::fromLatin1(sexo)), QString::fromUtf8(nombre)) << sexo;
}

TEST(ReferralRecord, APostFillsOnlyTheDerivedFieldsTheRecordHas)
{
    TClientDataSet full(QStringLiteral("tbRemision"));
    for (const char* f : {"SexoMF", "NombreSexo", "Edad", "EdadMin"})
        full.FieldDefs().Add(QString::fromLatin1(f), ftString, 30);
    full.FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
    full.FieldDefs().Add(QStringLiteral("FechaRem"), ftDateTime);
    full.CreateDataSet();
    full.BeforePost = ReferralRecord::fillDerived;
    full.Append();
    full.FieldByName("SexoMF")->SetAsString(QStringLiteral("M"));
    full.FieldByName("FechaNac")->SetAsDateTime(naive::dateTime(2000, 1, 31));
    full.FieldByName("FechaRem")->SetAsDateTime(naive::dateTime(2001, 3, 1));
    full.Post();
    EXPECT_EQ(full.FieldByName("NombreSexo")->AsString(), QStringLiteral("Masculino"));
    EXPECT_EQ(full.FieldByName("Edad")->AsString(), QStringLiteral("1 Años 1 Meses 1 Dias"));
    EXPECT_EQ(full.FieldByName("EdadMin")->AsString(), QStringLiteral("1a 0m"));

    // Without a referral date there is no age to tell.
    full.Edit();
    full.FieldByName("FechaRem")->Clear();
    full.Post();
    EXPECT_TRUE(full.FieldByName("Edad")->IsNull());
    EXPECT_TRUE(full.FieldByName("EdadMin")->IsNull());

    // A list row has none of them: nothing is added or changed.
    TClientDataSet row(QStringLiteral("tbRemision"));
    row.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    row.FieldDefs().Add(QStringLiteral("FechaRem"), ftDateTime);
    row.CreateDataSet();
    row.BeforePost = ReferralRecord::fillDerived;
    row.Append();
    row.FieldByName("SexoMF")->SetAsString(QStringLiteral("F"));
    row.Post();
    EXPECT_EQ(row.FieldCount(), 2);
    EXPECT_EQ(row.FieldByName("SexoMF")->AsString(), QStringLiteral("F"));
}

} // namespace
