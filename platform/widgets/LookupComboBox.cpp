#include "platform/widgets/LookupComboBox.h"

#include "platform/widgets/WidgetGuard.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Captions and header alignment of the list columns.
class LookupHeaderProxy : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    const LookupComboProperties* props = nullptr;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && props) {
            auto* m = qobject_cast<DataSetModel*>(sourceModel());
            TField* f = m ? m->fieldForColumn(section) : nullptr;
            if (f)
                for (const auto& c : props->ListColumns)
                    if (c.FieldName.compare(f->FieldName(), Qt::CaseInsensitive) == 0) {
                        if (role == Qt::DisplayRole)
                            return c.Caption;
                        if (role == Qt::TextAlignmentRole)
                            return int(c.HeaderAlignment);
                    }
        }
        return QIdentityProxyModel::headerData(section, o, role);
    }
};
} // namespace

LookupListColumn& LookupComboProperties::addListColumn(const QString& fieldName, const QString& caption, int width)
{
    ListColumns.append(LookupListColumn{fieldName, caption, width});
    return ListColumns.last();
}

LookupComboBox::LookupComboBox(QWidget* parent, const QString& name) : QLineEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(25);
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("dropDownButton"));
    connect(drop, &QAction::triggered, this, [this] {
        widgets_detail::runGuarded([this] {
            if (DroppedDown())
                setDroppedDown(false);
            else
                openPopup(true);
        });
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_props.CharCase == TEditCharCase::ecUpperCase && t != t.toUpper()) {
            const int pos = cursorPosition();
            QLineEdit::setText(t.toUpper());
            setCursorPosition(pos);
        }
        userChanged();
    });
}

LookupComboBox::~LookupComboBox()
{
    // The list and its viewport send events while they are destroyed; the filter must be
    // gone by then, or it would look at a half-destroyed view.
    if (m_view) {
        m_view->removeEventFilter(this);
        m_viewport->removeEventFilter(this);
    }
    m_view = nullptr;
    m_viewport = nullptr;
    if (m_popup && m_popup->isVisible())
        qApp->removeEventFilter(this);
    delete m_popup;
}

QVariant LookupComboBox::editValue() const
{
    return text().isEmpty() ? QVariant() : QVariant(text());
}

void LookupComboBox::applyValue(const QVariant& value)
{
    QString t = value.isValid() ? value.toString() : QString();
    if (m_props.CharCase == TEditCharCase::ecUpperCase)
        t = t.toUpper();
    QLineEdit::setText(t);
}

bool LookupComboBox::DroppedDown() const
{
    return m_popup && m_popup->isVisible();
}

void LookupComboBox::setDroppedDown(bool down)
{
    if (down)
        openPopup(false);
    else
        hidePopup();
}

void LookupComboBox::hidePopup()
{
    if (!m_popup || !m_popup->isVisible())
        return;
    m_popup->hide();
    qApp->removeEventFilter(this);
    setProperty("enterKeepsMeaning", QVariant());
}

bool LookupComboBox::Focused() const
{
    return hasFocus() || DroppedDown();
}

int LookupComboBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int LookupComboBox::SelLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void LookupComboBox::setSelStart(int start)
{
    setCursorPosition(start);
}

void LookupComboBox::setSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

QString LookupComboBox::keyFieldOfList() const
{
    if (m_props.ListFieldIndex >= 0 && m_props.ListFieldIndex < m_props.ListColumns.size())
        return m_props.ListColumns[m_props.ListFieldIndex].FieldName;
    return m_props.KeyFieldNames.section(QLatin1Char(';'), 0, 0);
}

void LookupComboBox::preparePopup()
{
    if (!m_popup) {
        // A window that never takes the focus: the keyboard stays with the edit box.
        m_popup = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_popup->setObjectName(objectName() + QStringLiteral("_popup"));
        m_popup->setAttribute(Qt::WA_ShowWithoutActivating);
        m_popup->setFocusPolicy(Qt::NoFocus);
        m_popup->setFrameShape(QFrame::Box);
        auto* lay = new QVBoxLayout(m_popup);
        lay->setContentsMargins(1, 1, 1, 1);
        m_view = new QTableView(m_popup);
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_view->verticalHeader()->hide();
        m_view->verticalHeader()->setDefaultSectionSize(20);
        m_view->horizontalHeader()->setHighlightSections(false);
        m_view->setAlternatingRowColors(true);
        m_view->setShowGrid(false);
        m_view->installEventFilter(this);
        m_viewport = m_view->viewport();
        m_viewport->installEventFilter(this);
        lay->addWidget(m_view);
        auto* proxy = new LookupHeaderProxy(m_popup);
        proxy->props = &m_props;
        m_proxy = proxy;
        m_view->setModel(m_proxy);
        connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
            widgets_detail::runGuarded([this, i] { chooseListRow(i.row()); });
        });
    }
    if (m_modelSource != m_props.ListSource || !m_model) {
        delete m_model;
        m_model = nullptr;
        m_modelSource = m_props.ListSource;
        if (m_props.ListSource) {
            m_model = new DataSetModel(m_props.ListSource, m_popup);
            m_proxy->setSourceModel(m_model);
            connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
                applyColumns();
                // New rows while the list is open: the row of the typed text, or none.
                if (DroppedDown())
                    setListCurrentRow(rowOfText());
            });
            // Rows coming in one by one (a row is inserted, then filled): the typed
            // text's row once it is there.
            const auto followText = [this] {
                if (DroppedDown() && listCurrentRow() < 0)
                    setListCurrentRow(rowOfText());
            };
            connect(m_model, &QAbstractItemModel::rowsInserted, this, followText);
            connect(m_model, &QAbstractItemModel::dataChanged, this, followText);
        } else {
            m_proxy->setSourceModel(nullptr);
        }
    }
    applyColumns();
}

void LookupComboBox::applyColumns()
{
    if (!m_model || !m_view)
        return;
    QHeaderView* h = m_view->horizontalHeader();
    const int n = m_model->columnCount();
    for (int c = 0; c < n; ++c)
        m_view->setColumnHidden(c, true);
    int visual = 0;
    for (const auto& col : m_props.ListColumns) {
        const int c = m_model->columnForField(col.FieldName);
        if (c < 0)
            continue;
        m_view->setColumnHidden(c, false);
        m_view->setColumnWidth(c, col.Width);
        h->moveSection(h->visualIndex(c), visual++);
    }
    if (m_props.ListColumns.isEmpty())
        for (int c = 0; c < n; ++c)
            m_view->setColumnHidden(c, false);
    h->setStretchLastSection(true);
}

void LookupComboBox::openPopup(bool byUser)
{
    // A read-only editor offers no list to choose from: its value stays as shown.
    if (byUser && editorReadOnly())
        return;
    if (byUser && OnInitPopup)
        OnInitPopup();
    preparePopup();
    const int rows = m_model ? m_model->rowCount() : 0;
    const int rowH = m_view->verticalHeader()->defaultSectionSize();
    const int headerH = m_view->horizontalHeader()->sizeHint().height();
    int h = m_props.DropDownHeight > 0
                ? m_props.DropDownHeight
                : headerH + std::max(1, std::min(rows, std::max(1, m_props.DropDownRows))) * rowH + 4;
    int w = m_props.DropDownWidth > 0 ? m_props.DropDownWidth : width();
    w = std::max(w, width());
    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        if (pos.y() + h > avail.bottom() && mapToGlobal(QPoint(0, 0)).y() - h >= avail.top())
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - h);
        if (pos.x() + w > avail.right())
            pos.setX(std::max(avail.left(), avail.right() - w));
    }
    m_popup->setGeometry(QRect(pos, QSize(w, h)));
    if (!m_popup->isVisible()) {
        m_popup->show();
        // Clicks elsewhere and the window moving away close the list.
        qApp->installEventFilter(this);
        // Return takes the highlighted row instead of moving to the next control.
        setProperty("enterKeepsMeaning", true);
    }
    // Highlighted: the row of the current text only, never the first of a partial match.
    setListCurrentRow(rowOfText());
}

int LookupComboBox::rowOfText() const
{
    const QString typed = text().trimmed();
    if (!m_model || typed.isEmpty())
        return -1;
    const int col = m_model->columnForField(keyFieldOfList());
    const int rows = m_model->rowCount();
    const auto matches = [&](int r) {
        return m_model->index(r, col).data(Qt::DisplayRole).toString().trimmed().compare(typed, Qt::CaseInsensitive) == 0;
    };
    if (col < 0)
        return -1;
    // Two rows may share the key (two people with one number under different document
    // types): the row the user left highlighted is the one meant, when it is of that key.
    const int current = m_view ? m_view->currentIndex().row() : -1;
    if (current >= 0 && current < rows && matches(current))
        return current;
    for (int r = 0; r < rows; ++r)
        if (matches(r))
            return r;
    return -1;
}

QVariant LookupComboBox::listValueOfText(int AListColumn) const
{
    const int row = rowOfText();
    if (row < 0 || AListColumn < 0 || AListColumn >= m_props.ListColumns.size())
        return {};
    const int col = m_model->columnForField(m_props.ListColumns.at(AListColumn).FieldName);
    return col < 0 ? QVariant() : m_model->index(row, col).data(Qt::EditRole);
}

int LookupComboBox::listCurrentRow() const
{
    return (m_view && DroppedDown()) ? m_view->currentIndex().row() : -1;
}

void LookupComboBox::setListCurrentRow(int row)
{
    if (!m_view || !m_proxy)
        return;
    int firstVisible = 0;
    while (firstVisible < m_proxy->columnCount() && m_view->isColumnHidden(firstVisible))
        ++firstVisible;
    const QModelIndex idx = m_proxy->index(row, firstVisible);
    if (!idx.isValid()) {
        m_view->selectionModel()->clear();
        m_view->setCurrentIndex(QModelIndex());
        return;
    }
    m_view->setCurrentIndex(idx);
    m_view->scrollTo(idx);
}

void LookupComboBox::moveListRow(int key)
{
    const int rows = m_model ? m_model->rowCount() : 0;
    if (rows == 0)
        return;
    const int page = std::max(1, m_view->viewport()->height() / std::max(1, m_view->verticalHeader()->defaultSectionSize()));
    const int current = m_view->currentIndex().row();
    int row = current;
    switch (key) {
    case Qt::Key_Down:
        row = current < 0 ? 0 : current + 1;
        break;
    case Qt::Key_Up:
        row = current < 0 ? 0 : current - 1;
        break;
    case Qt::Key_PageDown:
        row = current < 0 ? 0 : current + page;
        break;
    case Qt::Key_PageUp:
        row = current - page;
        break;
    default:
        break;
    }
    setListCurrentRow(std::clamp(row, 0, rows - 1));
}

void LookupComboBox::chooseListRow(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    const int col = m_model->columnForField(keyFieldOfList());
    const QString key = col >= 0 ? m_model->index(row, col).data(Qt::DisplayRole).toString() : QString();
    hidePopup();
    // The chosen code is the user's input: it is validated now. It fires no OnChange,
    // which would search the list again for the code just chosen.
    applyValue(key);
    setEditModified(true);
    setFocus(Qt::OtherFocusReason);
    postEditValue();
}

bool LookupComboBox::listKey(QKeyEvent* e)
{
    if (!DroppedDown())
        return false;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (e->modifiers() & Qt::AltModifier)
            return false;  // Alt+Up/Down open and close the list
        moveListRow(e->key());
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveListRow(e->key());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int row = listCurrentRow();
        if (row >= 0)
            widgets_detail::runGuarded([this, row] { chooseListRow(row); });
        else
            hidePopup();
        return true;
    }
    case Qt::Key_Escape:
        hidePopup();
        return true;
    default:
        return false;
    }
}

bool LookupComboBox::event(QEvent* e)
{
    // While the list is open its keys are the list's, not a form's or window's shortcut
    // (Esc would otherwise go back a form, Return press a default button).
    if (e->type() == QEvent::ShortcutOverride && DroppedDown()) {
        auto* ke = static_cast<QKeyEvent*>(e);
        switch (ke->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            e->accept();
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(e);
}

bool LookupComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Compared by address only: nothing of the view is touched unless it is a key press.
    if (m_view && (watched == m_view || watched == m_viewport)) {
        if (event->type() == QEvent::KeyPress) {
            // The list never has the focus; a key sent to it is the edit box's.
            QApplication::sendEvent(this, event);
            return true;
        }
        return QLineEdit::eventFilter(watched, event);
    }
    if (!DroppedDown() || !watched->isWidgetType())
        return QLineEdit::eventFilter(watched, event);
    // Installed on the application while the list is open.
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (w != this && w != m_popup && !m_popup->isAncestorOf(w) && !isAncestorOf(w))
            hidePopup();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowDeactivate:
        if (w->isWindow() && w == window())
            hidePopup();
        break;
    default:
        break;
    }
    return QLineEdit::eventFilter(watched, event);
}

void LookupComboBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 || ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier))) {
        widgets_detail::runGuarded([this] {
            if (DroppedDown())
                setDroppedDown(false);
            else
                openPopup(true);
        });
        return;
    }
    if (listKey(e))
        return;
    if (m_props.DropDownListStyle == lsFixedList && !e->text().isEmpty() && e->text()[0].isPrint())
        return;  // only rows of the list may be chosen
    QLineEdit::keyPressEvent(e);
}

void LookupComboBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason)
        return;  // a menu of the edit box: the list and the value stay
    hidePopup();
    focusLeft();
}

void LookupComboBox::hideEvent(QHideEvent* e)
{
    hidePopup();
    QLineEdit::hideEvent(e);
}
