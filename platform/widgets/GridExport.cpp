// Export of a grid view to an XLSX workbook, as the user sees the grid: visible columns
// in order, captions, every row shown with groups expanded, typed cells and footers.
#include "platform/rtl/NumericValue.h"
#include "platform/widgets/GridView.h"

#include "platform/widgets/GridViewInternal.h"

#include "platform/data/DataSetModel.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include "platform/widgets/XlsxWriter.h"

using grid_detail::TreeModel;

namespace {

// The grid's number formats ("#,##0.00", ",0.00") in the spreadsheet's syntax.
QString excelNumberFormat(const QString& f)
{
    if (f.isEmpty())
        return {};
    QString out;
    bool inQuote = false;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            inQuote = !inQuote;
            out += QLatin1Char('"');
            continue;
        }
        if (inQuote || QStringLiteral("0#.,;%-+()/ $").contains(c)) {
            out += c;
            continue;
        }
        if (c == QLatin1Char('E') || c == QLatin1Char('e')) {
            out += c;
            continue;
        }
        out += QLatin1Char('"') + QString(c) + QLatin1Char('"');
    }
    // ",0.00" reads as "#,##0.00".
    if (out.startsWith(QLatin1String(",0")))
        out = QStringLiteral("#,##") + out.mid(1);
    out.replace(QLatin1String(";,0"), QLatin1String(";#,##0"));
    return out;
}

// The grid's date formats ("dd/mm/yyyy hh:nn") in the spreadsheet's syntax.
QString excelDateFormat(const QString& f)
{
    if (f.isEmpty())
        return QStringLiteral("dd/mm/yyyy");
    QString out = f;
    out.replace(QLatin1String("nn"), QLatin1String("mm"));
    out.replace(QLatin1String("am/pm"), QLatin1String("AM/PM"));
    return out;
}

class Writer {
public:
    Writer(const GridView& grid) : m_grid(grid)
    {
        m_header = m_x.addStyle({QString(), true, QColor(0xDC, 0xE6, 0xF1)});
        m_group = m_x.addStyle({QString(), true, QColor(0xE4, 0xEC, 0xF7)});
        m_bold = m_x.addStyle({QString(), true, QColor()});
        m_columns = grid.visibleColumns();
        m_styles.resize(m_columns.size());
        // A text field's cells are written as their text: its value need not be read first.
        m_textFields.assign(m_columns.size(), -1);
        if (const DataSetModel* model = grid.sourceModel(); model && model->dataSet())
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const GridColumn* col = m_columns[c];
                if (col->Kind == GridCellKind::ImageCombo || col->Kind == GridCellKind::Check)
                    continue;
                const int fc = model->columnForField(col->FieldName());
                if (fc >= 0 && model->dataSet()->Fields(fc)->kind() == TField::Kind::Text)
                    m_textFields[c] = fc;
            }
    }

    void write(const QString& fileName)
    {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            m_x.writeString(0, int(c), m_columns[c]->Caption(), m_header);
            m_x.setColumnWidth(int(c), std::max(6.0, m_columns[c]->Width() / 7.0));
        }
        m_row = 1;
        const TreeModel* tree = m_grid.treeModel();
        for (int id : tree->roots())
            writeNode(id);
        writeFooter();
        m_x.save(fileName);
    }

private:
    // A column's number and date styles, plain and bold, made once per column.
    struct ColumnStyles {
        int number[2] = {-1, -1};
        int date[2] = {-1, -1};
    };

    int numberStyle(int col, bool bold)
    {
        int& s = m_styles[size_t(col)].number[bold ? 1 : 0];
        if (s < 0)
            s = m_x.addStyle({excelNumberFormat(m_columns[size_t(col)]->DisplayFormat), bold, QColor()});
        return s;
    }

    int dateStyle(int col, bool bold)
    {
        int& s = m_styles[size_t(col)].date[bold ? 1 : 0];
        if (s < 0)
            s = m_x.addStyle({excelDateFormat(m_columns[size_t(col)]->DisplayFormat), bold, QColor()});
        return s;
    }

    // The cell's text is asked only for the cells written as text.
    template <class Text>
    void writeValue(int col, const GridColumn* c, const QVariant& v, Text&& text, bool bold)
    {
        if (!v.isValid() || v.isNull())
            return;
        const int plain = bold ? m_bold : 0;
        if (c->Kind == GridCellKind::ImageCombo || c->Kind == GridCellKind::Check)
            m_x.writeString(m_row, col, text(), plain);
        else if (v.typeId() == QMetaType::QDateTime)
            m_x.writeDateTime(m_row, col, v.toDateTime(), dateStyle(col, bold));
        else if (isNumeric(v))
            m_x.writeNumber(m_row, col, v.toDouble(), numberStyle(col, bold));
        else if (v.typeId() == QMetaType::Bool)
            m_x.writeBoolean(m_row, col, v.toBool(), plain);
        else
            m_x.writeString(m_row, col, text(), plain);
    }

    void writeNode(int id)
    {
        const TreeModel* tree = m_grid.treeModel();
        const auto& n = tree->nodeAt(id);
        switch (n.kind) {
        case TreeModel::Node::Group:
            m_x.writeString(m_row, 0, QString(n.level * 2, QLatin1Char(' ')) + m_grid.groupRowText(id), m_group);
            ++m_row;
            for (int child : n.children)
                writeNode(child);
            return;
        case TreeModel::Node::GroupFooter:
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const GridColumn* col = m_columns[c];
                if (col->GroupSummary.Kind == SummaryKind::None)
                    continue;
                const QVariant v = m_grid.summarize(col, col->GroupSummary.Kind, n.leafRows);
                writeValue(int(c), col, v, [&v] { return v.toString(); }, true);
            }
            ++m_row;
            return;
        case TreeModel::Node::DetailCaption:
        case TreeModel::Node::Detail:
            return;   // the nested level stays on screen
        case TreeModel::Node::Data:
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const GridColumn* col = m_columns[c];
                if (const int fc = m_textFields[c]; fc >= 0) {
                    if (!m_grid.sourceModel()->dataSet()->cellIsNull(n.sourceRow, fc))
                        m_x.writeString(m_row, int(c), m_grid.cellText(n.sourceRow, col), 0);
                    continue;
                }
                writeValue(int(c), col, m_grid.cellValue(n.sourceRow, col),
                           [&] { return m_grid.cellText(n.sourceRow, col); }, false);
            }
            ++m_row;
            return;
        }
    }

    void writeFooter()
    {
        bool any = false;
        for (const GridColumn* c : m_columns)
            any = any || c->FooterSummary.Kind != SummaryKind::None;
        if (!any)
            return;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const GridColumn* col = m_columns[c];
            if (col->FooterSummary.Kind == SummaryKind::None)
                continue;
            const QVariant v = m_grid.footerValue(col);
            writeValue(int(c), col, v, [&v] { return v.toString(); }, true);
        }
        ++m_row;
    }

    const GridView& m_grid;
    XlsxWriter m_x;
    int m_header = 0;
    int m_group = 0;
    int m_bold = 0;
    std::vector<ColumnStyles> m_styles;   // by position in m_columns
    std::vector<GridColumn*> m_columns;
    std::vector<int> m_textFields;        // by position: the text field's column, or -1
    int m_row = 0;
};

} // namespace

void GridView::exportToXlsx(const QString& fileName) const
{
    Writer w(*this);
    w.write(fileName);
}
