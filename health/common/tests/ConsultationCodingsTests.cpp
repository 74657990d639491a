// The four maps between the older consultation codings and those of Resolution 2275,
// column by column, with the codes they do not name.
#include "health/common/ConsultationCodings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Map = std::function<std::optional<QString>(const QString&)>;
using ConsultationCodings::causaExt2275ToOlder;
using ConsultationCodings::causaExtOlderTo2275;
using ConsultationCodings::finalidad2275ToOlder;
using ConsultationCodings::finalidadOlderTo2275;

struct MapCase {
    const char* map;
    const char* from;
    const char* to;   // nullptr: nothing, the other coding stays as it is
};

void PrintTo(const MapCase& c, std::ostream* os)
{
    *os << c.map << "(" << c.from << ")";
}

class CodingMaps : public ::testing::TestWithParam<MapCase> {};

Map mapNamed(const QString& name)
{
    if (name == QLatin1String("causa2275"))
        return causaExt2275ToOlder;
    if (name == QLatin1String("causaAnterior"))
        return causaExtOlderTo2275;
    if (name == QLatin1String("finalidad2275"))
        return finalidad2275ToOlder;
    return finalidadOlderTo2275;
}

TEST_P(CodingMaps, MapsEachCodeToItsCounterpart)
{
    const MapCase& c = GetParam();
    const std::optional<QString> got = mapNamed(QString::fromLatin1(c.map))(QString::fromLatin1(c.from));
    if (!c.to) {
        EXPECT_FALSE(got.has_value()) << got.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, QString::fromLatin1(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    CausaExterna2275, CodingMaps,
    ::testing::Values(MapCase{"causa2275", "21", "01"}, MapCase{"causa2275", "23", "02"}, MapCase{"causa2275", "27", "06"},
                      MapCase{"causa2275", "28", "07"}, MapCase{"causa2275", "29", "08"}, MapCase{"causa2275", "30", "09"},
                      MapCase{"causa2275", "31", "12"}, MapCase{"causa2275", "38", "13"}, MapCase{"causa2275", "39", "14"},
                      MapCase{"causa2275", "32", "11"}, MapCase{"causa2275", "", ""}, MapCase{"causa2275", "26", "15"},
                      MapCase{"causa2275", "1", "15"}, MapCase{"causa2275", "021", "15"}));

INSTANTIATE_TEST_SUITE_P(
    CausaExternaAnterior, CodingMaps,
    ::testing::Values(MapCase{"causaAnterior", "01", "21"}, MapCase{"causaAnterior", "02", "23"},
                      MapCase{"causaAnterior", "06", "27"}, MapCase{"causaAnterior", "07", "28"},
                      MapCase{"causaAnterior", "08", "29"}, MapCase{"causaAnterior", "09", "30"},
                      MapCase{"causaAnterior", "12", "31"}, MapCase{"causaAnterior", "13", "38"},
                      MapCase{"causaAnterior", "14", "39"}, MapCase{"causaAnterior", "", ""},
                      MapCase{"causaAnterior", "03", "26"}, MapCase{"causaAnterior", "04", "26"},
                      MapCase{"causaAnterior", "05", "26"}, MapCase{"causaAnterior", "15", "26"},
                      MapCase{"causaAnterior", "10", "32"}, MapCase{"causaAnterior", "11", "32"},
                      MapCase{"causaAnterior", "16", nullptr}, MapCase{"causaAnterior", "1", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Finalidad2275, CodingMaps,
    ::testing::Values(MapCase{"finalidad2275", "25", "01"}, MapCase{"finalidad2275", "26", "02"},
                      MapCase{"finalidad2275", "19", "03"}, MapCase{"finalidad2275", "", ""},
                      MapCase{"finalidad2275", "44", "10"}, MapCase{"finalidad2275", "01", "10"}));

INSTANTIATE_TEST_SUITE_P(
    FinalidadAnterior, CodingMaps,
    ::testing::Values(MapCase{"finalidadAnterior", "01", "25"}, MapCase{"finalidadAnterior", "02", "26"},
                      MapCase{"finalidadAnterior", "03", "19"}, MapCase{"finalidadAnterior", "", ""},
                      MapCase{"finalidadAnterior", "04", "44"}, MapCase{"finalidadAnterior", "05", "44"},
                      MapCase{"finalidadAnterior", "06", "44"}, MapCase{"finalidadAnterior", "07", "44"},
                      MapCase{"finalidadAnterior", "08", "44"}, MapCase{"finalidadAnterior", "09", "44"},
                      MapCase{"finalidadAnterior", "10", "44"}, MapCase{"finalidadAnterior", "11", nullptr},
                      MapCase{"finalidadAnterior", "4", nullptr}));

} // namespace
