#include "health/healthfilereports/HealthFileColumns.h"

#include "platform/widgets/GridView.h"

#include <QHash>
#include <QPointer>

namespace HealthFileColumns {

ReportColumn col(const char* AField, const char* ACaption)
{
    ReportColumn c;
    c.field = QString::fromUtf8(AField);
    c.caption = ACaption ? QString::fromUtf8(ACaption) : c.field;
    return c;
}

namespace {

ReportColumn formatted(const char* AField, const char* ACaption, const char* AFormat)
{
    ReportColumn c = col(AField, ACaption);
    c.format = QString::fromLatin1(AFormat);
    return c;
}

} // namespace

ReportColumn date(const char* AField, const char* ACaption)
{
    return formatted(AField, ACaption, "dd/mm/yyyy");
}

ReportColumn shortDate(const char* AField, const char* ACaption)
{
    return formatted(AField, ACaption, "dd/mm/yy");
}

ReportColumn localDate(const char* AField, const char* ACaption)
{
    return formatted(AField, ACaption, "ddddd");
}

ReportColumn whole(const char* AField, const char* ACaption)
{
    return formatted(AField, ACaption, "0");
}

ReportColumn amount(const char* AField, const char* ACaption)
{
    return formatted(AField, ACaption, ",0.00;-,0.00;#");
}

ReportColumn yesNo(const char* AField, const char* ACaption)
{
    return choice(AField, ACaption, {{QStringLiteral("S"), QStringLiteral("Si")}, {QStringLiteral("N"), QStringLiteral("No")}});
}

ReportColumn choice(const char* AField, const char* ACaption, const StringPairs& AItems)
{
    ReportColumn c = col(AField, ACaption);
    c.valueMap = AItems;
    return c;
}

ReportColumn hidden(ReportColumn AColumn)
{
    AColumn.hidden = true;
    return AColumn;
}

ReportColumn none(const char* ACaption)
{
    ReportColumn c;
    c.empty = true;
    c.caption = QString::fromUtf8(ACaption);
    return c;
}

ReportColumn under(int ABand, ReportColumn AColumn)
{
    AColumn.band = ABand;
    return AColumn;
}

const StringPairs& ethnicGroups()
{
    static const StringPairs groups{
        {QStringLiteral("1"), QStringLiteral("Indigena")},
        {QStringLiteral("2"), QStringLiteral("ROM(gitano)")},
        {QStringLiteral("3"), QStringLiteral("Raizal(Archipielago de San Andres y Providencia)")},
        {QStringLiteral("4"), QStringLiteral("Palenquero de San Basilio")},
        {QStringLiteral("5"), QStringLiteral("Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente")},
        {QStringLiteral("6"), QStringLiteral("Ninguna de las Anteriores")}};
    return groups;
}

void opensOnAnyCell(ReportResultGridForm& AView)
{
    if (AView.spec().links.isEmpty())
        return;
    QPointer<ReportResultGridForm> view(&AView);
    AView.tvDatos->OnCellDblClick = [view](GridColumn*) {
        if (view)
            view->openLink(view->spec().links.first(), view->tvDatos->focusedSourceRow());
    };
}

QList<ReportColumn> named(QList<ReportColumn> AColumns)
{
    QHash<QString, int> seen;
    for (ReportColumn& c : AColumns) {
        if (!c.objectName.isEmpty())
            continue;
        const QString base = QStringLiteral("tvDatos") + (c.empty ? QStringLiteral("Vacia") : c.field);
        const int n = ++seen[base.toLower()];
        c.objectName = n == 1 && !c.empty ? base : base + QString::number(n);
    }
    return AColumns;
}

} // namespace HealthFileColumns
