#include "payroll/payrollsettings/SheetLayout.h"

#include "platform/rtl/StringList.h"

namespace SheetLayout {

QString defaultCaption(int AIndex)
{
    return QStringLiteral("Columna ") + QString::number(AIndex + 1);
}

QList<Column> read(const QString& AFormatoPlan)
{
    StringList lines;
    lines.setCommaText(AFormatoPlan);
    QList<Column> out;
    for (int i = 0; i < kColumns; ++i) {
        Column c{defaultCaption(i), {}};
        if (i < lines.count()) {
            const QString line = lines[i];
            const int eq = line.indexOf(QLatin1Char('='));
            c.caption = eq < 0 ? line : line.left(eq);
            // A caption holding "=" itself keeps its concepts: they follow the last one.
            const int ids = line.lastIndexOf(QLatin1Char('='));
            if (ids >= 0)
                for (const QString& id : line.mid(ids + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    bool ok = false;
                    const int v = id.trimmed().toInt(&ok);
                    if (ok)
                        c.conceptIds.append(v);
                }
        }
        out.append(c);
    }
    return out;
}

QString write(const QList<Column>& AColumns)
{
    StringList lines;
    for (int i = 0; i < AColumns.size() && i < kColumns; ++i) {
        QString ids;
        for (int id : AColumns.at(i).conceptIds)
            ids += QString::number(id) + QLatin1Char(',');
        lines.add(AColumns.at(i).caption + QLatin1Char('=') + ids);
    }
    return lines.commaText();
}

} // namespace SheetLayout
