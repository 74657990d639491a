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
        m_columns = grid.visibleColumns();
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
    int numberStyle(const GridColumn* c, bool bold)
    {
        return m_x.addStyle({excelNumberFormat(c->DisplayFormat), bold, QColor()});
    }

    int dateStyle(const GridColumn* c, bool bold)
    {
        return m_x.addStyle({excelDateFormat(c->DisplayFormat), bold, QColor()});
    }

    void writeValue(int col, const GridColumn* c, const QVariant& v, const QString& text, bool bold)
    {
        if (!v.isValid() || v.isNull())
            return;
        const int plain = bold ? m_x.addStyle({QString(), true, QColor()}) : 0;
        if (c->Kind == GridCellKind::ImageCombo || c->Kind == GridCellKind::Check)
            m_x.writeString(m_row, col, text, plain);
        else if (v.typeId() == QMetaType::QDateTime)
            m_x.writeDateTime(m_row, col, v.toDateTime(), dateStyle(c, bold));
        else if (isNumeric(v))
            m_x.writeNumber(m_row, col, v.toDouble(), numberStyle(c, bold));
        else if (v.typeId() == QMetaType::Bool)
            m_x.writeBoolean(m_row, col, v.toBool(), plain);
        else
            m_x.writeString(m_row, col, text, plain);
    }

    void writeNode(int id)
    {
        const TreeModel* tree = m_grid.treeModel();
        const auto& n = tree->nodeAt(id);
        switch (n.kind) {
        case TreeModel::Node::Group:
            m_x.writeString(m_row, 0, QString(n.level * 2, QLatin1Char(' ')) + n.text, m_group);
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
                writeValue(int(c), col, v, v.toString(), true);
            }
            ++m_row;
            return;
        case TreeModel::Node::DetailCaption:
        case TreeModel::Node::Detail:
            return;   // the nested level stays on screen
        case TreeModel::Node::Data:
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const GridColumn* col = m_columns[c];
                writeValue(int(c), col, m_grid.cellValue(n.sourceRow, col), m_grid.cellText(n.sourceRow, col), false);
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
            writeValue(int(c), col, v, v.toString(), true);
        }
        ++m_row;
    }

    const GridView& m_grid;
    XlsxWriter m_x;
    int m_header = 0;
    int m_group = 0;
    std::vector<GridColumn*> m_columns;
    int m_row = 0;
};

} // namespace

void GridView::exportToXlsx(const QString& fileName) const
{
    Writer w(*this);
    w.write(fileName);
}
