// The thromboembolism class: the highest class ticked, its text and colour, and the class
// a stored text names.
#include "health/formengine/scales/ThromboembolismRisk.h"

#include <gtest/gtest.h>

namespace {

using namespace ThromboembolismRisk;

TEST(ThromboembolismRisk, TheHighestClassTickedWithItsColour)
{
    const struct {
        bool veryHigh, high, moderate, low;
        const char* text;
        std::optional<QRgb> colour;
    } cases[] = {
        {false, false, false, true, "Bajo", qRgb(0, 168, 90)},
        {false, true, false, true, "Alto", qRgb(245, 135, 52)},
        {false, false, true, true, "Moderado", qRgb(255, 204, 42)},
        {true, true, true, true, "Muy Alto", qRgb(236, 50, 55)},
        {false, false, false, false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        const Level l = level(c.veryHigh, c.high, c.moderate, c.low);
        EXPECT_EQ(text(l), QString::fromUtf8(c.text));
        EXPECT_EQ(colour(l), c.colour) << c.text;
        EXPECT_EQ(fromText(text(l)), l) << c.text;
    }
    EXPECT_EQ(fromText(QStringLiteral("MODERADO")), Level::None);
}

} // namespace
