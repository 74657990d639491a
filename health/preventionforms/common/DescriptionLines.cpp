#include "health/preventionforms/common/DescriptionLines.h"

#include <QRegularExpression>
#include <QStringList>

namespace DescriptionLines {

QString value(const QString& lines, const QString& name)
{
    static const QRegularExpression kLineEnd(QStringLiteral("[\r\n]+"));
    for (const QString& line : lines.split(kLineEnd, Qt::SkipEmptyParts)) {
        const QString l = line.trimmed();
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && l.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return l.mid(eq + 1).trimmed();
    }
    return {};
}

} // namespace DescriptionLines
