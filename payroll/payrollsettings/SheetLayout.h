#pragma once
// The layout of a payroll sheet type as it is stored in its one text field: ten columns,
// each a caption and the ids of the concepts it shows, in order; the field holds the
// comma text of the ten lines "<caption>=<id>,<id>," (a line with a blank, a comma or a
// double quote enclosed in double quotes, inner quotes doubled).
#include <QList>
#include <QString>

namespace SheetLayout {

inline constexpr int kColumns = 10;

struct Column {
    QString caption;
    QList<int> conceptIds;
    bool operator==(const Column&) const = default;
};

// The default captions of a new layout: "Columna 1" .. "Columna 10".
QString defaultCaption(int AIndex);
// The columns of a stored layout: always ten; a line missing keeps the default caption,
// lines past the tenth are left out, a caption is read up to its first "=" (the ids
// follow the last one, so a caption holding "=" loses no concept) and ids that are not
// whole numbers are skipped.
QList<Column> read(const QString& AFormatoPlan);
// The stored text of the columns (the first ten).
QString write(const QList<Column>& AColumns);

} // namespace SheetLayout
