#include "platform/widgets/DataEditor.h"

#include "platform/widgets/WidgetGuard.h"

#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QSet>
#include <QTimer>
#include <QWidget>

class DataEditor::Link : public QObject {
public:
    Link(DataEditor* owner, TDataSource* source) : m_owner(owner), m_source(source)
    {
        connect(source, &TDataSource::recordChanged, this, [this](const QString& field) {
            if (field.isEmpty() || field.compare(m_owner->m_fieldName, Qt::CaseInsensitive) == 0)
                reload();
        });
        connect(source, &TDataSource::dataSetChanged, this, [this] { reload(); });
        connect(source, &TDataSource::scrolled, this, [this] { reload(); });
    }
    void reload()
    {
        widgets_detail::runGuarded([this] { m_owner->loadField(); });
    }
    DataEditor* m_owner;
    QPointer<TDataSource> m_source;
};

DataEditor::DataEditor(QWidget* self) : m_self(self) {}

DataEditor::~DataEditor() = default;

QString DataEditor::defaultErrorText()
{
    return QStringLiteral("Valor de entrada no válido");
}

void DataEditor::setDataBinding(TDataSource* source, const QString& fieldName)
{
    m_link.reset();
    m_fieldName = fieldName;
    if (source)
        m_link = std::make_unique<Link>(this, source);
    loadField();
}

TDataSource* DataEditor::DataSource() const
{
    return m_link ? m_link->m_source.data() : nullptr;
}

TField* DataEditor::Field() const
{
    TDataSource* src = DataSource();
    if (!src || m_fieldName.isEmpty() || !src->DataSet() || !src->DataSet()->Active())
        return nullptr;
    return src->DataSet()->FindField(m_fieldName);
}

QVariant DataEditor::valueFromField(TField* field) const
{
    return field->Value();
}

void DataEditor::loadField()
{
    if (m_writing || !m_link)
        return;
    // A dataset being destroyed says so while the form may be tearing its widgets
    // down: there is nothing to show any more.
    if (!m_link->m_source || !m_link->m_source->DataSet())
        return;
    TField* f = Field();
    if (f)
        fieldFound(f);
    m_loading = true;
    try {
        applyValue(f && f->DataSet()->RecordCount() + (f->DataSet()->State() == dsInsert ? 1 : 0) > 0
                       ? valueFromField(f)
                       : QVariant());
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_modified = false;
}

void DataEditor::writeField()
{
    TField* f = Field();
    if (!f)
        return;
    TClientDataSet* ds = f->DataSet();
    m_writing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_writing};
    if (ds->State() == dsBrowse)
        ds->Edit();
    f->SetValue(fieldValue());
}

void DataEditor::setEditValue(const QVariant& value)
{
    applyValue(value);
    m_modified = false;
    if (!m_loading && OnChange)
        OnChange();
}

void DataEditor::userChanged()
{
    if (m_loading)
        return;
    m_modified = true;
    // Called from the widgets' signals: errors are shown, never thrown into Qt.
    if (OnChange)
        widgets_detail::runGuarded([this] { OnChange(); });
    // A bound editor keeps its field current as the user types, as the dataset's
    // other readers (and a Post from a tool bar) expect; a value that does not
    // convert yet is written when the editor is left.
    if (Field()) {
        widgets_detail::runGuarded([this] {
            try {
                writeField();
            } catch (const ConversionError&) {
            }
        });
    }
}

void DataEditor::valueChangedByCode()
{
    if (!m_loading && OnChange)
        OnChange();
}

namespace {
// Editors whose value is being checked (and posted) now. A check that opens a window (a
// question, a dialog asking more) takes the focus from its editor, and the focus leaving
// would start the same check again inside the first one.
QSet<const DataEditor*>& postingEditors()
{
    static QSet<const DataEditor*> editors;
    return editors;
}
} // namespace

bool DataEditor::validateEdit(QString* errorText)
{
    // A check already running for this editor answers for itself: the window it opened
    // took the focus, and the check must not start again inside the first one.
    if (!m_modified || postingEditors().contains(this))
        return true;
    postingEditors().insert(this);
    struct Done {
        const DataEditor* editor;
        ~Done() { postingEditors().remove(editor); }
    } done{this};
    QVariant display = displayValue();
    QString text;
    bool error = false;
    try {
        checkTyped();
        if (OnValidate)
            OnValidate(display, text, error);
    } catch (const AppError& e) {
        error = true;
        text = e.message();
    } catch (const std::exception& e) {
        error = true;
        text = QString::fromUtf8(e.what());
    }
    if (error && text.isEmpty())
        text = defaultErrorText();
    if (errorText)
        *errorText = text;
    return !error;
}

void DataEditor::postEditValue()
{
    if (!m_modified || postingEditors().contains(this))
        return;
    postingEditors().insert(this);
    struct Done {
        const DataEditor* editor;
        ~Done() { postingEditors().remove(editor); }
    } done{this};
    checkTyped();
    if (OnValidate) {
        QVariant display = displayValue();
        const QVariant before = display;
        QString text;
        bool error = false;
        OnValidate(display, text, error);
        if (error)
            throw AppError(text.isEmpty() ? defaultErrorText() : text);
        if (display != before) {
            m_loading = true;
            applyValue(display);
            m_loading = false;
        }
    }
    writeField();
    m_modified = false;
}

void DataEditor::setEditorReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly(readOnly);
}

void DataEditor::markClosing(QWidget* container)
{
    if (container)
        container->setProperty("quorlaClosingWidgets", true);
}

bool DataEditor::insideClosing(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->property("quorlaClosingWidgets").toBool())
            return true;
    return false;
}

void DataEditor::focusLeft()
{
    if (!m_modified || m_inFocusLeft)
        return;
    // The form is going: its record and checks may be gone already.
    if (insideClosing(m_self))
        return;
    m_inFocusLeft = true;
    const bool ok = widgets_detail::runGuarded([this] { postEditValue(); });
    m_inFocusLeft = false;
    if (!ok) {
        // The refused value stays for the user to correct.
        QPointer<QWidget> w = m_self;
        QTimer::singleShot(0, m_self, [w] {
            if (w && w->isVisible() && w->isEnabled())
                w->setFocus(Qt::OtherFocusReason);
        });
    }
}

DataEditor* DataEditor::of(QWidget* w)
{
    if (!w)
        return nullptr;
    if (auto* e = dynamic_cast<DataEditor*>(w))
        return e;
    // The inner edit of a composite editor (spin, date and combo editors, or an editor
    // that made it its focus proxy).
    QWidget* p = w->parentWidget();
    if (p && (p->focusProxy() == w || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p)))
        return dynamic_cast<DataEditor*>(p);
    return nullptr;
}
