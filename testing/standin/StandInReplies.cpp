#include "testing/standin/StandInReplies.h"

#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

#include <algorithm>

bool StandInMatch::matches(const StandInRequest& request) const
{
    for (const auto& p : request.params) {
        if (p.first != name)
            continue;
        if (!regex)
            return p.second == value;
        const QRegularExpression re(QRegularExpression::anchoredPattern(value));
        return re.match(p.second).hasMatch();
    }
    return false;   // a condition on a parameter the request lacks never holds
}

namespace {

bool sameConditions(StandInMatches a, StandInMatches b)
{
    const auto order = [](const StandInMatch& x, const StandInMatch& y) {
        return std::tie(x.name, x.value, x.regex) < std::tie(y.name, y.value, y.regex);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

int exactCount(const StandInMatches& match)
{
    return int(std::count_if(match.begin(), match.end(), [](const StandInMatch& m) { return !m.regex; }));
}

void checkPatterns(const QString& classMethod, const StandInMatches& match)
{
    for (const StandInMatch& m : match)
        if (m.regex && !QRegularExpression(m.value).isValid())
            throw ConversionError(QStringLiteral("Expresión regular no válida para %1 en %2: %3")
                                      .arg(m.name, classMethod, m.value));
}

} // namespace

StandInReplyBook::Entry& StandInReplyBook::entry(const QString& classMethod, const StandInMatches& match)
{
    checkPatterns(classMethod, match);
    QList<Entry>& list = entries[classMethod];
    for (Entry& e : list)
        if (sameConditions(e.match, match))
            return e;
    list.append(Entry{match, {}});
    return list.last();
}

void StandInReplyBook::set(const QString& classMethod, const StandInMatches& match, const StandInReply& reply)
{
    entry(classMethod, match).replies = {reply};
}

void StandInReplyBook::queue(const QString& classMethod, const StandInMatches& match, const StandInReply& reply)
{
    entry(classMethod, match).replies.append(reply);
}

std::optional<StandInReply> StandInReplyBook::take(const StandInRequest& request, QString& missing)
{
    const QString classMethod = request.classMethod();
    auto it = entries.find(classMethod);
    Entry* best = nullptr;
    if (it != entries.end()) {
        for (Entry& e : *it) {
            if (e.replies.isEmpty()
                || !std::all_of(e.match.begin(), e.match.end(), [&](const StandInMatch& m) { return m.matches(request); }))
                continue;
            // Strictly more specific only: among equals the one scripted first answers.
            if (!best || e.match.size() > best->match.size()
                || (e.match.size() == best->match.size() && exactCount(e.match) > exactCount(best->match)))
                best = &e;
        }
    }
    if (!best) {
        missing = it == entries.end()
                      ? QStringLiteral("Método no disponible en el servidor de pruebas: ") + classMethod
                      : QStringLiteral("Ninguna respuesta del servidor de pruebas para %1 con %2")
                            .arg(classMethod, request.paramLines().join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return best->replies.size() > 1 ? best->replies.takeFirst() : best->replies.first();
}

QString StandInReplyBook::parseFixtureName(const QString& baseName, StandInMatches& match)
{
    const QStringList parts = baseName.split(QLatin1Char('@'));
    match.clear();
    for (int i = 1; i < parts.size(); ++i) {
        const int eq = parts[i].indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw ConversionError(baseName + QStringLiteral(": cada parte tras \"@\" debe ser Nombre=Valor"));
        match.append({parts[i].left(eq), parts[i].mid(eq + 1)});
    }
    return parts.first();
}
