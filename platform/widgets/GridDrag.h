#pragma once
// Rows dragged out of a grid: the key fields' names and each row's key values, under a
// MIME type private to the program. Drop targets (tree nodes, page tabs, forms) read
// them back with fromMime.
#include <QStringList>
#include <QVariant>
#include <vector>

class QMimeData;

struct GridDragData {
    static QString mimeType();
    QStringList fields;
    std::vector<QVariantList> rows;
    QMimeData* toMime() const;
    // False when the data holds no grid rows (another program's, or damaged).
    static bool fromMime(const QMimeData* mime, GridDragData& out);
};
