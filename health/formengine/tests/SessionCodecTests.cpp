// The session texts of the procedure attentions: the nursing "annotation-shift" read
// back without losing annotation text, and the caregiver's JSON written in its order,
// read tolerantly, and anything else (or anything too big) read as the dash form.
#include "health/formengine/procedure/SessionCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace SessionCodec;

TEST(SessionCodec, NursingTextsSplitAtTheLastDashOnlyBeforeAShift)
{
    EXPECT_EQ(encodeNursing(QStringLiteral("Curación"), QStringLiteral("T")), QStringLiteral("Curación-T"));
    EXPECT_EQ(encodeNursing(QStringLiteral("Curación"), QString()), QStringLiteral("Curación-"));
    const struct {
        const char* text;
        const char* annotation;
        const char* shift;
    } cases[] = {
        {"Curación-T", "Curación", "T"},
        {"Curación-", "Curación", ""},
        {"a-b-T", "a-b", "T"},
        {"a-b", "a-b", ""},            // "b" is no shift: the whole text is the annotation
        {"Toma de TA-C ", "Toma de TA", "C"},
        {"Sin separador", "Sin separador", ""},
        {"Valor 5-t", "Valor 5-t", ""},  // shifts are upper case
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const NursingSession s = decodeNursing(QString::fromUtf8(c.text));
        EXPECT_EQ(s.annotation, QString::fromUtf8(c.annotation)) << c.text;
        EXPECT_EQ(s.shift, QString::fromLatin1(c.shift)) << c.text;
    }
}

TEST(SessionCodec, CaregiverSessionsAreWrittenInOrderAndReadTolerantly)
{
    CaregiverSession s;
    s.json = true;
    EXPECT_EQ(encodeCaregiver(s),
              QStringLiteral(R"({"recibido":"","hbucal":"","aoral":"","meoral":"","bpaciente":"","tcama":"","agenital":"",)"
                             R"("cposicion":"","aapoyo":"","aentreten":"","oactividad":"","njornada":"","entregado":""})"));
    s.setValue(QStringLiteral("recibido"), QStringLiteral("Paciente \"estable\""));
    s.setValue(QStringLiteral("njornada"), QStringLiteral("M"));
    const CaregiverSession back = decodeCaregiver(encodeCaregiver(s));
    EXPECT_TRUE(back.json);
    EXPECT_EQ(back.values, s.values);
    // A value starting with a byte-order mark keeps it, however often it is written again.
    s.setValue(QStringLiteral("recibido"), QString(QChar(0xFEFF)) + QChar(0xFEFF) + QStringLiteral("Con marca"));
    s.setValue(QStringLiteral("entregado"), QString(QChar(0xFEFF)));
    const QString once = encodeCaregiver(s);
    EXPECT_EQ(decodeCaregiver(once).values, s.values);
    EXPECT_EQ(encodeCaregiver(decodeCaregiver(once)), once);

    // Missing members and nulls read empty; numbers read as their text.
    const CaregiverSession partial =
        decodeCaregiver(QStringLiteral(R"({"entregado":"A la hija","hbucal":null,"aoral":3})"));
    EXPECT_TRUE(partial.json);
    EXPECT_EQ(partial.value(QStringLiteral("entregado")), QStringLiteral("A la hija"));
    EXPECT_EQ(partial.value(QStringLiteral("hbucal")), QString());
    EXPECT_EQ(partial.value(QStringLiteral("aoral")), QStringLiteral("3"));
    EXPECT_EQ(caregiverSummary(partial).split(QChar(13)).size(), 8);
    EXPECT_TRUE(caregiverSummary(partial).startsWith(QStringLiteral("Recibido: \rHigiene Bucal: \r")));
    EXPECT_TRUE(caregiverSummary(partial).endsWith(QStringLiteral("\rEntregado: A la hija")));

    // The dash form, and whatever is no JSON object or is too big to be read as one.
    const QString big = QStringLiteral(R"({"recibido":")") + QString(kCaregiverJsonLimit, QLatin1Char('x'))
                        + QStringLiteral(R"("})");
    for (const QString& text : {QStringLiteral("x-y-z"), QStringLiteral("[\"x\",\"y\"]"), QStringLiteral("{\"hbucal\":"), big}) {
        const CaregiverSession legacy = decodeCaregiver(text);
        EXPECT_FALSE(legacy.json) << text.left(20).toStdString();
        EXPECT_EQ(legacy.value(QStringLiteral("recibido")), QString());
        EXPECT_EQ(caregiverSummary(legacy).split(QChar(13)).size(), 6);
        EXPECT_TRUE(caregiverSummary(legacy).startsWith(QStringLiteral("Higiene Bucal: "))) << text.left(20).toStdString();
    }
    const CaregiverSession legacy = decodeCaregiver(QStringLiteral("x-y-z"));
    EXPECT_EQ(legacy.value(QStringLiteral("hbucal")), QStringLiteral("x"));
    EXPECT_EQ(legacy.value(QStringLiteral("aoral")), QStringLiteral("y"));
    EXPECT_EQ(legacy.value(QStringLiteral("meoral")), QStringLiteral("z"));
    EXPECT_EQ(legacy.value(QStringLiteral("njornada")), QString());
}

} // namespace
