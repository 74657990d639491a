// In-cell editing of GridView: the editor a cell takes, check cells that post at once,
// refused values that keep the editor open, the selection order and dragging rows out.
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/GridViewInternal.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <algorithm>

using namespace grid_detail;

namespace {

bool isNumberField(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD:
    case ftAutoInc: case ftLargeint: case ftFMTBcd: case ftLongWord: case ftShortint: case ftByte:
        return true;
    default:
        return false;
    }
}

// A memo pop-up: Enter adds a line, Ctrl+Enter ends the edit.
class MemoPopup : public QPlainTextEdit {
public:
    explicit MemoPopup(QWidget* parent) : QPlainTextEdit(parent)
    {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFrameShape(QFrame::Box);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
            clearFocus();  // the delegate commits on leaving
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

const char* const kKindProperty = "gridEditorKind";

} // namespace

// ===================================================================== GridColumn
const GridCellEditor& GridColumn::editorFor(int sourceRow) const
{
    if (OnGetProperties) {
        const GridCellEditor* e = nullptr;
        widgets_detail::runGuarded([&] { e = OnGetProperties(GridRecord(m_view, sourceRow), const_cast<GridColumn*>(this)); });
        if (e)
            return *e;
    }
    return Properties;
}

GridEditorKind GridColumn::editorKindFor(int sourceRow) const
{
    const GridEditorKind k = editorFor(sourceRow).Kind;
    if (k != GridEditorKind::Default)
        return k;
    switch (Kind) {
    case GridCellKind::Check: return GridEditorKind::Check;
    case GridCellKind::Date: return GridEditorKind::Date;
    case GridCellKind::Memo:
    case GridCellKind::MultiLineText: return GridEditorKind::Memo;
    case GridCellKind::ImageCombo: return GridEditorKind::List;
    case GridCellKind::Currency: return GridEditorKind::Number;
    case GridCellKind::Text: break;
    }
    const TClientDataSet* ds = m_view->DataSet();
    const TField* f = ds ? ds->FindField(m_fieldName) : nullptr;
    if (f) {
        if (isNumberField(f->DataType()))
            return GridEditorKind::Number;
        if (f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp)
            return GridEditorKind::Date;
        if (f->DataType() == ftTime)
            return GridEditorKind::Time;
        if (f->DataType() == ftBoolean)
            return GridEditorKind::Check;
        if (f->DataType() == ftMemo || f->DataType() == ftWideMemo)
            return GridEditorKind::Memo;
    }
    return GridEditorKind::Text;
}

// ===================================================================== CellDelegate
QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto& n = m_grid->treeModel()->node(index);
    GridColumn* col = m_grid->columnAt(index.column());
    if (!col || n.kind != TreeModel::Node::Data)
        return nullptr;
    const GridCellEditor& ed = col->editorFor(n.sourceRow);
    const GridEditorKind kind = col->editorKindFor(n.sourceRow);
    QWidget* w = nullptr;
    switch (kind) {
    case GridEditorKind::Check:
        return nullptr;  // check cells toggle on a click or Space
    case GridEditorKind::Date: {
        auto* d = new DateEdit(parent);
        d->setFrame(false);
        w = d;
        break;
    }
    case GridEditorKind::Time: {
        auto* t = new QTimeEdit(parent);
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        t->setFrame(false);
        w = t;
        break;
    }
    case GridEditorKind::List: {
        auto* c = new ImageComboBox(parent);
        const ImageComboItems& items = ed.Items.Count() > 0 || ed.Kind == GridEditorKind::List ? ed.Items : col->ImageItems;
        for (int i = 0; i < items.Count(); ++i)
            c->Items().Add(items[i].Description, items[i].Value, items[i].ImageIndex);
        if (ImageList* images = ed.Images ? ed.Images : col->Images)
            c->setImages(images);
        c->setFrame(false);
        w = c;
        break;
    }
    case GridEditorKind::Memo: {
        // Opens over the rows below the cell, in the grid's viewport.
        auto* m = new MemoPopup(parent);
        w = m;
        break;
    }
    case GridEditorKind::Text:
    case GridEditorKind::Number:
    case GridEditorKind::Default: {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        Qt::Alignment a = ed.Alignment;
        if (!a)
            a = kind == GridEditorKind::Number ? Qt::AlignRight : Qt::AlignLeft;
        e->setAlignment(a | Qt::AlignVCenter);
        int maxLength = ed.MaxLength;
        if (maxLength <= 0 && kind == GridEditorKind::Text) {
            const TClientDataSet* ds = m_grid->DataSet();
            const TField* f = ds ? ds->FindField(col->FieldName()) : nullptr;
            if (f && (f->DataType() == ftString || f->DataType() == ftWideString || f->DataType() == ftFixedChar) && f->Size() > 0)
                maxLength = f->Size();
        }
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        if (kind != GridEditorKind::Number && ed.CharCase != TEditCharCase::ecNormal) {
            const TEditCharCase charCase = ed.CharCase;
            QObject::connect(e, &QLineEdit::textEdited, e, [e, charCase](const QString& t) {
                const QString c = charCase == TEditCharCase::ecUpperCase ? t.toUpper() : t.toLower();
                if (c == t)
                    return;
                const int pos = e->cursorPosition();
                e->setText(c);
                e->setCursorPosition(pos);
            });
        }
        w = e;
        break;
    }
    }
    w->setObjectName(col->objectName() + QStringLiteral("_editor"));
    w->setProperty(kKindProperty, int(kind));
    return w;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto& n = m_grid->treeModel()->node(index);
    GridColumn* col = m_grid->columnAt(index.column());
    if (!col)
        return;
    const QVariant v = m_grid->cellValue(n.sourceRow, col);
    const bool isNull = !v.isValid() || v.isNull();
    if (auto* d = qobject_cast<DateEdit*>(editor))
        d->setEditValue(v);
    else if (auto* t = qobject_cast<QTimeEdit*>(editor))
        t->setTime(isNull ? QTime(0, 0) : v.toDateTime().time());
    else if (auto* c = qobject_cast<ImageComboBox*>(editor))
        c->setEditValue(v);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
        m->setPlainText(isNull ? QString() : v.toString());
    else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        const auto kind = GridEditorKind(editor->property(kKindProperty).toInt());
        if (isNull)
            e->clear();
        else if (kind == GridEditorKind::Number && (v.typeId() == QMetaType::Double))
            e->setText(QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest));
        else
            e->setText(v.toString());
    }
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const auto& n = m_grid->treeModel()->node(index);
    GridColumn* col = m_grid->columnAt(index.column());
    if (!col || n.kind != TreeModel::Node::Data)
        return;
    const int sourceRow = n.sourceRow;
    const GridCellEditor& ed = col->editorFor(sourceRow);
    const auto kind = GridEditorKind(editor->property(kKindProperty).toInt());

    QVariant shown;  // what the validation handler sees
    if (auto* d = qobject_cast<DateEdit*>(editor))
        shown = d->displayValue();
    else if (auto* t = qobject_cast<QTimeEdit*>(editor))
        shown = t->time().toString(QStringLiteral("HH:mm"));
    else if (auto* c = qobject_cast<ImageComboBox*>(editor))
        shown = c->editValue();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
        shown = m->toPlainText();
    else if (auto* e = qobject_cast<QLineEdit*>(editor))
        shown = e->text();

    if (ed.OnValidate) {
        QString errorText;
        bool error = false;
        const bool ok = widgets_detail::runGuarded([&] { ed.OnValidate(shown, errorText, error); });
        if (!ok) {
            m_grid->reportEditError({});
            return;
        }
        if (error) {
            m_grid->reportEditError(errorText.isEmpty() ? DataEditor::defaultErrorText() : errorText);
            return;
        }
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->setText(shown.toString());
    }

    QVariant value;
    if (auto* d = qobject_cast<DateEdit*>(editor))
        value = d->editValue();
    else if (auto* t = qobject_cast<QTimeEdit*>(editor))
        value = naive::timeOnly(t->time());
    else if (qobject_cast<ImageComboBox*>(editor) || qobject_cast<QPlainTextEdit*>(editor))
        value = shown.toString().isEmpty() && kind == GridEditorKind::List ? QVariant() : shown;
    else {
        const QString text = shown.toString().trimmed();
        if (kind == GridEditorKind::Number) {
            if (!text.isEmpty()) {
                bool ok = false;
                const double d = TypedNumberText(text).toDouble(&ok);
                if (!ok) {
                    m_grid->reportEditError(QStringLiteral("\"%1\" no es un número válido").arg(text));
                    return;
                }
                value = d;
            }
        } else {
            value = shown.toString().isEmpty() ? QVariant() : shown;
        }
    }
    // An unchanged value is not posted (no edit, no change event).
    const QVariant old = m_grid->cellValue(sourceRow, col);
    const bool oldNull = !old.isValid() || old.isNull();
    const bool newNull = !value.isValid() || value.isNull();
    if (oldNull && newNull)
        return;
    if (!oldNull && !newNull && old == value)
        return;
    if (!oldNull && !newNull && kind != GridEditorKind::Number && kind != GridEditorKind::Date && kind != GridEditorKind::Time
        && old.toString() == value.toString())
        return;
    m_grid->postCellValue(sourceRow, col, value);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (qobject_cast<QPlainTextEdit*>(editor)) {
        GridColumn* col = m_grid->columnAt(index.column());
        const auto& n = m_grid->treeModel()->node(index);
        const GridCellEditor& ed = col->editorFor(n.sourceRow);
        const int w = ed.PopupWidth > 0 ? ed.PopupWidth : option.rect.width();
        editor->setGeometry(option.rect.left(), option.rect.top(), w, std::max(ed.PopupHeight, option.rect.height()));
        editor->raise();
        return;
    }
    editor->setGeometry(option.rect);
}

// ===================================================================== GridView: editing
QModelIndex GridView::indexOf(int sourceRow, const GridColumn* column) const
{
    return column ? m_tree->indexOfSourceRow(sourceRow, column->logicalIndex()) : QModelIndex();
}

bool GridView::canEdit(const QModelIndex& index) const
{
    if (!index.isValid() || !m_model)
        return false;
    if (!(m_tree->flags(index) & Qt::ItemIsEditable))
        return false;
    const auto& n = m_tree->node(index);
    GridColumn* col = columnAt(index.column());
    if (!OnEditing)
        return true;
    // The handler looks at the dataset's current record: it must be this row.
    if (m_model->currentRow() != n.sourceRow)
        const_cast<GridView*>(this)->m_model->setCurrentRow(n.sourceRow);
    bool allow = true;
    if (!widgets_detail::runGuarded([&] { OnEditing(col, allow); }))
        return false;
    return allow;
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger != QAbstractItemView::AllEditTriggers && trigger != QAbstractItemView::NoEditTriggers && !canEdit(index))
        return false;
    if (index.isValid() && trigger != QAbstractItemView::NoEditTriggers) {
        GridColumn* col = columnAt(index.column());
        const auto& n = m_tree->node(index);
        if (col && n.kind == TreeModel::Node::Data && col->editorKindFor(n.sourceRow) == GridEditorKind::Check)
            return false;
    }
    return QTreeView::edit(index, trigger, event);
}

bool GridView::editFocusedCell()
{
    const QModelIndex i = currentIndex();
    if (!canEdit(i))
        return false;
    return QTreeView::edit(i, QAbstractItemView::AllEditTriggers, nullptr) && activeEditor();
}

QWidget* GridView::activeEditor() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? indexWidget(i) : nullptr;
}

bool GridView::postEditor()
{
    QWidget* editor = activeEditor();
    if (!editor)
        return true;
    commitData(editor);
    if (m_editRefused) {
        editor->setFocus(Qt::OtherFocusReason);
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void GridView::reportEditError(const QString& message)
{
    m_editRefused = true;
    m_lastEditError = message;
    if (!message.isEmpty())
        ShowMessage(message);
}

bool GridView::postCellValue(int sourceRow, GridColumn* column, const QVariant& value)
{
    const int fc = fieldColumn(column);
    if (!m_model || fc < 0)
        return false;
    m_editRefused = false;
    const bool ok = m_model->setData(m_model->index(sourceRow, fc), value, Qt::EditRole);
    if (!ok) {
        m_editRefused = true;  // the model reported the message through editError
        return false;
    }
    if (column->OnEditValueChanged)
        widgets_detail::runGuarded([&] { column->OnEditValueChanged(column); });
    return true;
}

bool GridView::toggleCheck(int sourceRow, GridColumn* column)
{
    if (!column)
        return false;
    const QVariant v = cellValue(sourceRow, column);
    const TClientDataSet* ds = DataSet();
    const TField* f = ds ? ds->FindField(column->FieldName()) : nullptr;
    if (f && f->DataType() == ftBoolean)
        return postCellValue(sourceRow, column, !(v.isValid() && !v.isNull() && v.toBool()));
    const bool on = v.typeId() == QMetaType::Bool ? v.toBool() : v.toString() == column->ValueChecked;
    return postCellValue(sourceRow, column, on ? column->ValueUnchecked : column->ValueChecked);
}

void GridView::commitData(QWidget* editor)
{
    if (m_inCommit)
        return;  // a message shown while committing takes the focus: the same commit again
    m_inCommit = true;
    m_editRefused = false;
    QTreeView::commitData(editor);
    m_inCommit = false;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (m_inCommit)
        return;
    if (m_editRefused && hint != QAbstractItemDelegate::RevertModelCache) {
        // A refused value stays in its editor for the user to mend or undo (Esc).
        m_editRefused = false;
        if (editor)
            editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_editRefused = false;
    QTreeView::closeEditor(editor, hint);
}

// ===================================================================== GridView: mouse
void GridView::mousePressEvent(QMouseEvent* e)
{
    QTreeView::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QModelIndex i = indexAt(e->position().toPoint());
    // A group row's expander is painted by the grid (at the row's start, whatever column is there).
    if (i.isValid() && m_tree->node(i).kind == TreeModel::Node::Group) {
        const int x0 = (fixedWidth() > 0 ? 0 : -horizontalOffset()) + indentation() * m_tree->node(i).level;
        const int x = int(e->position().x());
        if (x >= x0 && x < x0 + indentation())
            setExpanded(i.sibling(i.row(), 0), !isExpanded(i.sibling(i.row(), 0)));
        return;
    }
    if (!i.isValid() || m_tree->node(i).kind != TreeModel::Node::Data)
        return;
    GridColumn* col = columnAt(i.column());
    if (col && col->editorKindFor(m_tree->node(i).sourceRow) == GridEditorKind::Check && canEdit(i))
        widgets_detail::runGuarded([&] { toggleCheck(m_tree->node(i).sourceRow, col); });
}

void GridView::mouseMoveEvent(QMouseEvent* e)
{
    QTreeView::mouseMoveEvent(e);
    if (!OnGetCellCursor)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && m_tree->node(i).kind == TreeModel::Node::Data)
        if (GridColumn* col = columnAt(i.column()))
            widgets_detail::runGuarded([&] { shape = OnGetCellCursor(GridRecord(this, m_tree->node(i).sourceRow), col); });
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

// ===================================================================== GridView: rows shown
std::vector<int> GridView::filteredRecNos() const
{
    std::vector<int> out;
    if (!m_model)
        return out;
    out.reserve(m_tree->dataRows().size());
    for (int r : m_tree->dataRows())
        out.push_back(m_model->recNoForRow(r));
    return out;
}

// ===================================================================== dragging rows out
void GridView::setDragKeyFields(const QString& fieldNames)
{
    m_dragKeys = fieldNames;
    setDragEnabled(!fieldNames.isEmpty());
    setDragDropMode(fieldNames.isEmpty() ? QAbstractItemView::NoDragDrop : QAbstractItemView::DragOnly);
}

QMimeData* GridView::dragMimeData() const
{
    TClientDataSet* ds = DataSet();
    if (m_dragKeys.isEmpty() || !ds || !m_model)
        return nullptr;
    GridDragData data;
    data.fields = m_dragKeys.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<int> fieldCols;
    for (QString& f : data.fields) {
        f = f.trimmed();
        const int c = m_model->columnForField(f);
        if (c < 0)
            return nullptr;
        fieldCols.push_back(c);
    }
    // The selected rows in the order chosen, or the focused one.
    std::vector<int> recNos = selectedRecNosInSelectionOrder();
    if (recNos.empty() && focusedSourceRow() >= 0)
        recNos.push_back(m_model->recNoForRow(focusedSourceRow()));
    for (int recNo : recNos) {
        const int row = m_model->rowForRecNo(recNo);
        QVariantList keys;
        for (int c : fieldCols)
            keys << m_model->index(row, c).data(Qt::EditRole);
        data.rows.push_back(keys);
    }
    return data.rows.empty() ? nullptr : data.toMime();
}

void GridView::startDrag(Qt::DropActions supportedActions)
{
    QMimeData* mime = dragMimeData();
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(supportedActions & (Qt::CopyAction | Qt::LinkAction | Qt::MoveAction), Qt::CopyAction);
}
