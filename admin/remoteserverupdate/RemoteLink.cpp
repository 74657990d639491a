#include "admin/remoteserverupdate/RemoteLink.h"

#include "platform/rtl/Formats.h"

#include <QStringList>

namespace {

bool blank(QChar c) { return c.unicode() <= ' '; }

// Reads a quoted run starting at text[i] (the opening quote); i ends past the closing one.
QString readQuoted(const QString& text, int& i)
{
    QString out;
    ++i;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                out += c;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        out += c;
        ++i;
    }
    return out;
}

QStringList splitPairs(const QString& text)
{
    QStringList out;
    const int n = int(text.size());
    int i = 0;
    while (i < n && blank(text.at(i)))
        ++i;
    while (i < n) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            item = readQuoted(text, i);
        } else {
            while (i < n && text.at(i) != QLatin1Char(',') && !blank(text.at(i))) {
                if (text.at(i) == QLatin1Char('"') && item.endsWith(QLatin1Char('='))) {
                    item += readQuoted(text, i);
                    continue;
                }
                item += text.at(i++);
            }
        }
        out << item;
        while (i < n && blank(text.at(i)))
            ++i;
        if (i < n && text.at(i) == QLatin1Char(','))
            ++i;
        while (i < n && blank(text.at(i)))
            ++i;
    }
    return out;
}

QString valueOf(const QStringList& pairs, const QString& name)
{
    for (const QString& p : pairs) {
        const int eq = int(p.indexOf(QLatin1Char('=')));
        if (eq > 0 && p.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return {};
}

QString quotedIfNeeded(const QString& pair)
{
    for (QChar c : pair)
        if (blank(c) || c == QLatin1Char(',') || c == QLatin1Char('"')) {
            QString s = pair;
            s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + s + QLatin1Char('"');
        }
    return pair;
}

} // namespace

RemoteSettings RemoteSettings::parse(const QString& text)
{
    const QStringList pairs = splitPairs(text);
    RemoteSettings s;
    s.Server = valueOf(pairs, QStringLiteral("Server"));
    s.TCPPort = valueOf(pairs, QStringLiteral("TCPPort"));
    s.UserId = valueOf(pairs, QStringLiteral("UserId"));
    s.PassId = valueOf(pairs, QStringLiteral("PassId"));
    s.EmpresaId = valueOf(pairs, QStringLiteral("EmpresaId"));
    bool ok = false;
    const int v = valueOf(pairs, QStringLiteral("Version")).trimmed().toInt(&ok);
    s.Version = ok ? v : 0;
    return s;
}

QString RemoteSettings::text() const
{
    const QList<std::pair<const char*, QString>> pairs{{"Server", Server},       {"TCPPort", TCPPort},
                                                       {"UserId", UserId},       {"PassId", PassId},
                                                       {"EmpresaId", EmpresaId}, {"Version", QString::number(Version)}};
    QStringList out;
    for (const auto& [name, value] : pairs)
        if (!value.isEmpty())
            out << quotedIfNeeded(QString::fromLatin1(name) + QLatin1Char('=') + value);
    return out.join(QLatin1Char(','));
}

namespace RemoteLink {

int port(const QString& text)
{
    bool ok = false;
    const int p = text.trimmed().toInt(&ok);
    return ok && p > 0 && p < 65536 ? p : kDefaultPort;
}

QList<Month> periodChoices(const QDate& today)
{
    const QDate current(today.year(), today.month(), 1);
    const QStringList names = formatSettings().longMonthNames;
    QList<Month> out;
    for (const QDate& d : {current, current.addMonths(-1)})
        out.push_back({d, names.value(d.month() - 1) + QLatin1Char(' ') + QString::number(d.year())});
    return out;
}

int preselectedPeriod(const QDate& today) { return today.day() < 5 ? 1 : 0; }

QDate lastDayOf(const QDate& first) { return first.addMonths(1).addDays(-1); }

} // namespace RemoteLink
