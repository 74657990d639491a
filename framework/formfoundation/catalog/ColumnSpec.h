#pragma once
// A grid column as a table row, shared by the catalogue lists and the document lists:
//     {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter}
// addSpecColumns adds the rows to a grid; setColumnImages gives the icon columns the
// session's pictures once there is a session.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <Qt>

class GridView;
class TdmBase;

// A value shown in place of the stored one, taken from a dataset of the form.
struct ColumnNames {
    [[no_unique_address]] NamedOnly named{};
    QString dataset{};   // e.g. "tbRegimenes" (filled by a side result)
    QString keyField{};  // the stored value, e.g. "Regimen"
    QString nameField{}; // the text shown, e.g. "NombreReg"
    ~ColumnNames();
};

struct ColumnSpec {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};                             // "tvDatos<Field>"
    QString field{};                                  // dataset field
    QString caption{};                                // header text
    QString format{};                                 // display format ("#,##0", "#,##0.00 %", "dd/mm/yyyy"); "" = field's own
    StringPairs valueMap{};                           // display only: stored → shown ("S" → "Si"; unmapped shows "")
    ColumnNames names{};                              // display only: names from a dataset of the form
    int width = 0;                                    // 0 = default width
    bool hidden = false;                              // not shown (grouping columns)
    int groupIndex = -1;                              // >= 0 groups the rows by this column, in index order
    StringPairs imageMap{};                           // icon only: stored value → session image name ("1" → "attachs")
    QList<std::pair<QString, int>> valueImages{};     // a mapped value's session image by index, before its
                                                      //   text ("AC" → 0); a value not named here has none
    Qt::Alignment align{};                            // cells' alignment ({} = the field's own: numbers right)
    bool sortable = true;                             // false: a click on the caption does not sort
    bool filtering = true;                            // false: the column offers no filter (its cell of the
                                                      //   filter row filters nothing)
    bool footerSum = false;                           // the footer sums the column (in its format)
    bool sizable = true;                              // false: the user cannot drag its width, and a grid
                                                      //   filling its width leaves it as wide as it is
    ~ColumnSpec();
};

extern template class SpecList<ColumnSpec>;

// Adds the columns in order (APrefix + the field when the row names none).
void addSpecColumns(GridView& AGrid, const SpecList<ColumnSpec>& AColumns, const QString& APrefix = QStringLiteral("tvDatos"));
// Icon columns (imageMap): the session picture of each mapped value, no text; mapped
// columns with valueImages: those values' pictures before their text.
void setColumnImages(GridView& AGrid, const SpecList<ColumnSpec>& AColumns, TdmBase* ADm);
// The columns of a document's attached files as the lists show them: a mark, the file's
// name, description, classification, who loaded it and when, and its size.
SpecList<ColumnSpec> attachmentFileColumns();
// The same files after an empty lead column 40 pixels wide that cannot be resized (named
// ALeadName), the load date centred: the attachments grids of the companies and of the
// payroll records.
SpecList<ColumnSpec> attachmentFileColumnsWideLead(const QString& ALeadName);
