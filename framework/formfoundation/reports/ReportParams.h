#pragma once
// Pure helpers of the report parameter forms: default date ranges, code range ends,
// grouping cascades, the field references and group titles the report designs read,
// month lists and sort orders. Nothing here touches a form or the server.
//
//   ReportParams::rangeEnd("A1", "")                     -> "A1ZZZZZZ"
//   ReportParams::presetRange(DatePreset::PreviousMonth, 15/03/2024) -> 01/02/2024 .. 29/02/2024
//   ReportParams::groupTitle({"NumeroNitAg", "NombreTercAg"})
//                                        -> [Informe."NumeroNitAg"] - [Informe."NombreTercAg"]
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The default dates a parameter form opens with (each report names its variant).
enum class DatePreset {
    None,            // the editors stay empty
    CurrentMonth,    // first day of this month .. today
    Today,           // today .. today
    LastWeek,        // today - 7 days .. today
    PreviousMonth,   // first .. last day of the previous month
    LastYear,        // today - 1 year .. today
    NextWeek,        // today .. today + 7 days
    NextMonth,       // today .. today + 30 days
    Tomorrow,        // tomorrow .. tomorrow
    Yesterday,       // yesterday .. today
    PreviousYear,    // 1 January .. 31 December of last year
    Last30Days,      // today - 30 days .. today
    CurrentYear,     // 1 January of this year .. today
};

namespace ReportParams {

inline const QString kRangeTail = QStringLiteral("ZZZZZZ");

// The end of a code range as the server reads it: the typed end, or the start when the
// end is empty, followed by "ZZZZZZ", so every code that begins with it is included
// ("", "" -> "ZZZZZZ"; "A1", "" -> "A1ZZZZZZ"; "A1", "B2" -> "B2ZZZZZZ").
QString rangeEnd(const QString& AFrom, const QString& ATo);

struct DateRange {
    QDate from;
    QDate to;
};
// The range of a preset on the day given (invalid dates for None).
DateRange presetRange(DatePreset APreset, const QDate& AToday);

// One level of a grouping cascade: the items the next combo offers and whether it is
// enabled. The next level offers this level's items without the one chosen (the first,
// "Sin Agrupar", is always kept) and is enabled only when an item past the first is
// chosen; a disabled level goes back to its first item.
struct GroupingLevel {
    QStringList items;
    bool enabled = false;
};
GroupingLevel nextGroupingLevel(const QStringList& AItems, int AChosen);

// The grouping choices of the stock reports, {value, description} in order: "Sin
// Agrupar" (no value), "Grupo de Artículos" ("GrupoId"), then one per product
// classification the company names (AClassNames[n - 1] = the name of classification n,
// "" when unused), in classification order: its name, value "CodigoAlt" + n.
struct GroupingChoice {
    QString value;
    QString description;
};
QList<GroupingChoice> classificationGroupings(const QStringList& AClassNames);

// The captions of a classification's code range: the name followed by " I&nicial :"
// and " &Final :"; an unnamed classification has empty captions and its editors hidden.
struct ClassificationCaptions {
    QString from;
    QString to;
    bool shown = false;
};
ClassificationCaptions classificationCaptions(const QString& AName);

// A field of a report dataset as the designs write it: Informe."AgenteId".
QString fieldRef(const QString& AField, const QString& ADataSet = QStringLiteral("Informe"));
// A group title made of fields: [Informe."NumeroNitAg"] - [Informe."NombreTercAg"].
QString groupTitle(const QStringList& AFields, const QString& ADataSet = QStringLiteral("Informe"),
                   const QString& ASeparator = QStringLiteral(" - "));

// "Enero" .. "Diciembre": a month combo whose position + 1 is the month sent.
QStringList monthNames();

// Sort fields joined by ";" for an index, each field once (the first time it comes,
// compared without regard to case) and empty parts left out.
QString sortOrder(const QStringList& AFields);

// A caption as a message names it: without "&", the trailing " :" and surrounding blanks
// ("&Bodega(s) :" -> "Bodega(s)").
QString plainCaption(const QString& ACaption);

} // namespace ReportParams
