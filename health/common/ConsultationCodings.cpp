#include "health/common/ConsultationCodings.h"

#include <QStringList>

#include <utility>

namespace ConsultationCodings {
namespace {

struct Pair {
    const char* from;
    const char* to;
};

std::optional<QString> lookup(const QString& ACode, std::initializer_list<Pair> APairs)
{
    for (const Pair& p : APairs)
        if (ACode == QLatin1String(p.from))
            return QString::fromLatin1(p.to);
    return std::nullopt;
}

} // namespace

std::optional<QString> causaExt2275ToOlder(const QString& ACode)
{
    if (ACode.isEmpty())
        return QString();
    return lookup(ACode, {{"21", "01"}, {"23", "02"}, {"27", "06"}, {"28", "07"}, {"29", "08"}, {"30", "09"},
                          {"31", "12"}, {"38", "13"}, {"39", "14"}, {"32", "11"}})
        .value_or(QStringLiteral("15"));
}

std::optional<QString> causaExtOlderTo2275(const QString& ACode)
{
    if (ACode.isEmpty())
        return QString();
    return lookup(ACode, {{"01", "21"}, {"02", "23"}, {"06", "27"}, {"07", "28"}, {"08", "29"}, {"09", "30"},
                          {"12", "31"}, {"13", "38"}, {"14", "39"}, {"03", "26"}, {"04", "26"}, {"05", "26"},
                          {"15", "26"}, {"10", "32"}, {"11", "32"}});
}

std::optional<QString> finalidad2275ToOlder(const QString& ACode)
{
    if (ACode.isEmpty())
        return QString();
    return lookup(ACode, {{"25", "01"}, {"26", "02"}, {"19", "03"}}).value_or(QStringLiteral("10"));
}

std::optional<QString> finalidadOlderTo2275(const QString& ACode)
{
    if (ACode.isEmpty())
        return QString();
    return lookup(ACode, {{"01", "25"}, {"02", "26"}, {"03", "19"}, {"04", "44"}, {"05", "44"}, {"06", "44"},
                          {"07", "44"}, {"08", "44"}, {"09", "44"}, {"10", "44"}});
}

} // namespace ConsultationCodings
