#include "health/formengine/RecordLayout.h"

#include "health/formengine/FormControls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using FormControls::tableText;

bool given(const char* s)
{
    return s && *s;
}

int level(LayoutKind k)
{
    return k == LayoutKind::Page ? 0 : k == LayoutKind::Group ? 1 : 2;
}

bool isData(LayoutKind k)
{
    return level(k) == 2;
}

QStringList itemLines(const char* items)
{
    return tableText(items).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

void fillList(ImageComboBox* combo, const char* items)
{
    combo->Items().Clear();
    for (const QString& line : itemLines(items)) {
        // Captions may hold "=" (">= 90"); codes never do.
        const int eq = line.lastIndexOf(QLatin1Char('='));
        combo->Items().Add(eq < 0 ? line : line.left(eq), eq < 0 ? line : line.mid(eq + 1));
    }
}

// The widget of a data row, parented to `parent`.
QWidget* createControl(const LayoutRow& r, QWidget* parent)
{
    const QString name = tableText(r.name);
    switch (r.kind) {
    case LayoutKind::Text:
    case LayoutKind::UpperText: return new TextEdit(parent, name);
    case LayoutKind::Memo: {
        auto* m = new Memo(parent, name);
        m->setMinimumHeight(60);
        return m;
    }
    case LayoutKind::Number: return new CalcEdit(parent, name);
    case LayoutKind::Date: return new DateEdit(parent, name);
    case LayoutKind::Time: return new TimeEdit(parent, name);
    case LayoutKind::Check:
    case LayoutKind::Flag: return new CheckBox(tableText(r.caption), parent, name);
    case LayoutKind::CheckNull: return new NullableCheckBox(tableText(r.caption), parent, name);
    case LayoutKind::Choice: return new TCheckGroup(tableText(r.caption), parent, name);
    case LayoutKind::List: return new ImageComboBox(parent, name);
    case LayoutKind::Label: return new Label(QString(), parent, name);
    case LayoutKind::Lookup: {
        auto* box = new LookupComboBox(parent, name);
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        return box;
    }
    case LayoutKind::Page:
    case LayoutKind::Group: break;
    }
    return nullptr;
}

// Controls that show their caption themselves take no label of their own.
bool captionsItself(LayoutKind k)
{
    return k == LayoutKind::Check || k == LayoutKind::CheckNull || k == LayoutKind::Choice || k == LayoutKind::Flag;
}

} // namespace

std::vector<LayoutRow> joinRows(std::initializer_list<std::span<const LayoutRow>> parts)
{
    std::vector<LayoutRow> rows;
    for (std::span<const LayoutRow> part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

RecordLayout::RecordLayout(std::span<const LayoutRow> rows) : RecordLayout(rows, {}) {}

RecordLayout::RecordLayout(std::span<const LayoutRow> rows, std::span<const LayoutChange> changes)
    : m_rows(rows.begin(), rows.end())
{
    const char* lastAnchor = nullptr;
    int lastInserted = -1;
    for (const LayoutChange& c : changes) {
        if (c.op == LayoutOp::Insert) {
            int pos = int(m_rows.size());
            if (lastInserted >= 0 && qstrcmp(c.target, lastAnchor) == 0)
                pos = lastInserted + 1;
            else if (given(c.target)) {
                const int anchor = indexOf(c.target);
                pos = level(c.row.kind) <= level(m_rows[size_t(anchor)].kind) ? blockEnd(anchor) : anchor + 1;
            }
            m_rows.insert(m_rows.begin() + pos, c.row);
            lastInserted = pos;
            lastAnchor = c.target;
            continue;
        }
        lastInserted = -1;
        const int i = indexOf(c.target);
        if (c.op == LayoutOp::Remove) {
            m_rows.erase(m_rows.begin() + i, m_rows.begin() + blockEnd(i));
            continue;
        }
        LayoutRow& r = m_rows[size_t(i)];
        if (c.row.caption)
            r.caption = c.row.caption;
        if (c.row.items)
            r.items = c.row.items;
        if (c.row.initial)
            r.initial = c.row.initial;
        if (c.row.tag)
            r.tag = c.row.tag;
        if (c.row.width)
            r.width = c.row.width;
        if (c.row.columns)
            r.columns = c.row.columns;
        if (c.row.disabled)
            r.disabled = true;
        if (c.row.hint)
            r.hint = c.row.hint;
    }
    QHash<QString, int> seen;
    for (const LayoutRow& r : m_rows)
        if (seen[tableText(r.name).toLower()]++)
            throw AppError(QStringLiteral("La tabla del registro repite el nombre \"%1\"").arg(tableText(r.name)));
}

int RecordLayout::indexOf(const char* name) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (qstrcmp(m_rows[i].name, name) == 0)
            return int(i);
    throw AppError(QStringLiteral("La tabla del registro no tiene la fila \"%1\"").arg(tableText(name)));
}

int RecordLayout::blockEnd(int index) const
{
    const int l = level(m_rows[size_t(index)].kind);
    size_t j = size_t(index) + 1;
    while (j < m_rows.size() && level(m_rows[j].kind) > l)
        ++j;
    return int(j);
}

const LayoutRow* RecordLayout::row(const QString& name) const
{
    for (const LayoutRow& r : m_rows)
        if (tableText(r.name) == name)
            return &r;
    return nullptr;
}

QStringList RecordLayout::pageNames() const
{
    QStringList out;
    for (const LayoutRow& r : m_rows)
        if (r.kind == LayoutKind::Page)
            out << tableText(r.name);
    return out;
}

QStringList RecordLayout::controlNames() const
{
    QStringList out;
    for (const LayoutRow& r : m_rows)
        if (isData(r.kind))
            out << tableText(r.name);
    return out;
}

void RecordLayout::build(PageControl* pages) const
{
    QVBoxLayout* content = nullptr;
    QFormLayout* form = nullptr;
    // A group of several columns: the columns' forms, and the rows each one takes.
    std::vector<QFormLayout*> columns;
    int perColumn = 0;
    int placed = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const LayoutRow& r = m_rows[i];
        if (r.kind == LayoutKind::Page) {
            TabSheet* sheet = pages->addSheet(tableText(r.name), tableText(r.caption));
            auto* outer = new QVBoxLayout(sheet);
            outer->setContentsMargins(0, 0, 0, 0);
            auto* scroll = new QScrollArea(sheet);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            auto* inner = new QWidget(scroll);
            content = new QVBoxLayout(inner);
            content->addStretch(1);
            scroll->setWidget(inner);
            outer->addWidget(scroll);
            form = nullptr;
            columns.clear();
            continue;
        }
        if (!content)
            throw AppError(QStringLiteral("La fila \"%1\" está antes de la primera página").arg(tableText(r.name)));
        QWidget* host = content->parentWidget();
        if (r.kind == LayoutKind::Group) {
            QWidget* box = given(r.caption) ? new QGroupBox(tableText(r.caption), host) : new QWidget(host);
            box->setObjectName(tableText(r.name));
            content->insertWidget(content->count() - 1, box);
            columns.clear();
            if (r.columns > 1) {
                // Side by side, each column its share of the rows, the first ones first.
                auto* side = new QHBoxLayout(box);
                for (int c = 0; c < r.columns; ++c) {
                    columns.push_back(new QFormLayout);
                    side->addLayout(columns.back(), 1);
                }
                const int rows = blockEnd(int(i)) - int(i) - 1;
                perColumn = (rows + r.columns - 1) / r.columns;
                placed = 0;
                form = columns.front();
            } else {
                form = new QFormLayout(box);
            }
            continue;
        }
        if (!columns.empty())
            form = columns[size_t(std::min(placed++ / std::max(perColumn, 1), int(columns.size()) - 1))];
        if (!form) {
            auto* loose = new QWidget(host);
            form = new QFormLayout(loose);
            content->insertWidget(content->count() - 1, loose);
        }
        QWidget* w = createControl(r, form->parentWidget());
        if (captionsItself(r.kind) || !given(r.caption)) {
            form->addRow(w);
        } else {
            auto* label = new QLabel(tableText(r.caption), form->parentWidget());
            label->setObjectName(QStringLiteral("lb") + tableText(r.name));
            label->setBuddy(w);
            form->addRow(label, w);
        }
    }
    apply(pages);
    applyDefaults(pages);
}

void RecordLayout::apply(QWidget* form) const
{
    for (const LayoutRow& r : m_rows) {
        QWidget* w = FormControls::control(form, tableText(r.name));
        if (given(r.hint))
            w->setToolTip(tableText(r.hint));
        if (r.kind == LayoutKind::Page) {
            if (auto* sheet = qobject_cast<TabSheet*>(w)) {
                if (given(r.caption))
                    sheet->setCaption(tableText(r.caption));
                sheet->setTag(r.tag);
            }
            continue;
        }
        if (r.kind == LayoutKind::Group) {
            if (auto* box = qobject_cast<QGroupBox*>(w); box && given(r.caption))
                box->setTitle(tableText(r.caption));
            continue;
        }
        DataEditor* editor = DataEditor::of(w);
        if (!editor)
            throw AppError(QStringLiteral("El control \"%1\" no guarda un valor").arg(tableText(r.name)));
        if (r.tag)
            editor->setTag(r.tag);
        if (auto* te = qobject_cast<TextEdit*>(w); te && r.kind == LayoutKind::UpperText)
            te->setCharCase(TEditCharCase::ecUpperCase);
        if (auto* cb = qobject_cast<CheckBox*>(w)) {
            const bool flag = r.kind == LayoutKind::Flag;
            cb->ValueChecked = flag ? QStringLiteral("S") : QStringLiteral("SI");
            cb->ValueUnchecked = flag ? QStringLiteral("N") : QStringLiteral("NO");
        } else if (auto* nb = qobject_cast<NullableCheckBox*>(w)) {
            nb->ValueChecked = QStringLiteral("SI");
            nb->ValueUnchecked = QStringLiteral("NO");
        }
        if (r.items) {
            if (auto* group = qobject_cast<TCheckGroup*>(w))
                group->setItems(itemLines(r.items));
            else if (auto* combo = qobject_cast<ImageComboBox*>(w))
                fillList(combo, r.items);
            else
                throw AppError(QStringLiteral("El control \"%1\" no tiene lista de valores").arg(tableText(r.name)));
        }
        if (auto* group = qobject_cast<RadioGroup*>(w); group && r.columns > 0)
            group->setColumns(r.columns);
        if (given(r.caption)) {
            if (auto* box = qobject_cast<QAbstractButton*>(w))
                box->setText(tableText(r.caption));
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                group->setTitle(tableText(r.caption));
            else if (QLabel* label = FormControls::labelOf(w))
                label->setText(tableText(r.caption));
        }
        if (r.width > 0 && r.kind != LayoutKind::Choice)
            w->setFixedWidth(r.width);
        if (r.disabled) {
            w->setEnabled(false);
            if (QLabel* label = FormControls::labelOf(w))
                label->setEnabled(false);
        }
    }
}

void RecordLayout::applyDefaults(QWidget* form) const
{
    for (const LayoutRow& r : m_rows)
        if (isData(r.kind))
            FormControls::setValue(FormControls::control(form, tableText(r.name)), r.initial ? QVariant(tableText(r.initial)) : QVariant());
}

QVBoxLayout* RecordLayout::pageContent(QWidget* page)
{
    auto* scroll = page ? page->findChild<QScrollArea*>() : nullptr;
    return scroll && scroll->widget() ? qobject_cast<QVBoxLayout*>(scroll->widget()->layout()) : nullptr;
}
