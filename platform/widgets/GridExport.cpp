// Export of a grid view to an XLSX workbook, as the user sees the grid: visible columns
// in order, captions, every row shown with groups expanded, typed cells and footers.
#include "platform/widgets/GridView.h"

#include "platform/widgets/GridViewInternal.h"

#include "platform/data/DataSetModel.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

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

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

lxw_datetime toLxw(const QDateTime& dt)
{
    lxw_datetime d{};
    d.year = dt.date().year();
    d.month = dt.date().month();
    d.day = dt.date().day();
    d.hour = dt.time().hour();
    d.min = dt.time().minute();
    d.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return d;
}

class Writer {
public:
    Writer(const GridView& grid, const QString& fileName) : m_grid(grid), m_file(fileName)
    {
        m_utf8 = QFile::encodeName(fileName);
        m_book = workbook_new(m_utf8.constData());
        if (!m_book)
            throw FileError(QStringLiteral("No se pudo crear el archivo \"%1\".").arg(fileName));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_header = workbook_add_format(m_book);
        format_set_bold(m_header);
        format_set_bg_color(m_header, 0xDCE6F1);
        format_set_border(m_header, LXW_BORDER_THIN);
        m_group = workbook_add_format(m_book);
        format_set_bold(m_group);
        format_set_bg_color(m_group, 0xE4ECF7);
        m_columns = grid.visibleColumns();
    }
    ~Writer()
    {
        if (m_book)
            workbook_close(m_book);
    }

    void write()
    {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            worksheet_write_string(m_sheet, 0, lxw_col_t(c), m_columns[c]->Caption().toUtf8().constData(), m_header);
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), std::max(6.0, m_columns[c]->Width() / 7.0), nullptr);
        }
        m_row = 1;
        const TreeModel* tree = m_grid.treeModel();
        for (int id : tree->roots())
            writeNode(id);
        writeFooter();
        const lxw_error err = workbook_close(m_book);
        m_book = nullptr;
        if (err != LXW_NO_ERROR)
            throw FileError(QStringLiteral("No se pudo escribir el archivo \"%1\": %2").arg(m_file, QString::fromUtf8(lxw_strerror(err))));
    }

private:
    lxw_format* numberFormat(const GridColumn* c, bool bold)
    {
        const QString key = (bold ? QStringLiteral("b|") : QStringLiteral("n|")) + c->DisplayFormat;
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second;
        lxw_format* f = workbook_add_format(m_book);
        const QString nf = excelNumberFormat(c->DisplayFormat);
        if (!nf.isEmpty())
            format_set_num_format(f, nf.toUtf8().constData());
        if (bold)
            format_set_bold(f);
        m_formats[key] = f;
        return f;
    }

    lxw_format* dateFormat(const GridColumn* c)
    {
        const QString key = QStringLiteral("d|") + c->DisplayFormat;
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second;
        lxw_format* f = workbook_add_format(m_book);
        format_set_num_format(f, excelDateFormat(c->DisplayFormat).toUtf8().constData());
        m_formats[key] = f;
        return f;
    }

    void writeValue(lxw_col_t col, const GridColumn* c, const QVariant& v, const QString& text, bool bold)
    {
        if (!v.isValid() || v.isNull())
            return;
        if (c->Kind == GridCellKind::ImageCombo || c->Kind == GridCellKind::Check) {
            worksheet_write_string(m_sheet, m_row, col, text.toUtf8().constData(), bold ? m_group : nullptr);
        } else if (v.typeId() == QMetaType::QDateTime) {
            lxw_datetime d = toLxw(v.toDateTime());
            worksheet_write_datetime(m_sheet, m_row, col, &d, dateFormat(c));
        } else if (isNumber(v)) {
            worksheet_write_number(m_sheet, m_row, col, v.toDouble(), numberFormat(c, bold));
        } else if (v.typeId() == QMetaType::Bool) {
            worksheet_write_boolean(m_sheet, m_row, col, v.toBool(), nullptr);
        } else {
            worksheet_write_string(m_sheet, m_row, col, text.toUtf8().constData(), bold ? m_group : nullptr);
        }
    }

    void writeNode(int id)
    {
        const TreeModel* tree = m_grid.treeModel();
        const auto& n = tree->nodeAt(id);
        switch (n.kind) {
        case TreeModel::Node::Group:
            worksheet_write_string(m_sheet, m_row, 0,
                                   (QString(n.level * 2, QLatin1Char(' ')) + n.text).toUtf8().constData(), m_group);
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
                writeValue(lxw_col_t(c), col, v, v.toString(), true);
            }
            ++m_row;
            return;
        case TreeModel::Node::Data:
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const GridColumn* col = m_columns[c];
                writeValue(lxw_col_t(c), col, m_grid.cellValue(n.sourceRow, col), m_grid.cellText(n.sourceRow, col), false);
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
            writeValue(lxw_col_t(c), col, v, v.toString(), true);
        }
        ++m_row;
    }

    const GridView& m_grid;
    QString m_file;
    QByteArray m_utf8;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_header = nullptr;
    lxw_format* m_group = nullptr;
    std::map<QString, lxw_format*> m_formats;
    std::vector<GridColumn*> m_columns;
    lxw_row_t m_row = 0;
};

} // namespace

void GridView::exportToXlsx(const QString& fileName) const
{
    Writer w(*this, fileName);
    w.write();
}
