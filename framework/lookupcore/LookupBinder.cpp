#include "framework/lookupcore/LookupBinder.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QCoreApplication>
#include <QTableView>
#include <QThread>

using namespace lookup;

const CapturedLine* Request::line(const QString& name) const
{
    auto it = lines.constFind(name.toLower());
    return it == lines.constEnd() ? nullptr : &it.value();
}

struct LookupBinder::Binding {
    QPointer<LookupComboBox> combo;
    int findType = 0;
    TClientDataSet* list = nullptr;
    TDataSource* source = nullptr;
    std::unique_ptr<StringList> params;
};

LookupBinder::LookupBinder(QObject* owner, TTCPClient* svrConn, Family family)
    : QObject(owner), m_svrConn(svrConn), m_family(std::move(family))
{
    // Lookups never change the mouse cursor.
    if (m_svrConn)
        m_svrConn->setCursorDefault();
    m_thread = std::thread([this] { workerLoop(); });
}

LookupBinder::~LookupBinder()
{
    {
        std::lock_guard lk(m_mutex);
        m_endEvent = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Combos may outlive the binder: they must not call into it any more.
    for (auto& b : m_bindings) {
        if (b->combo) {
            b->combo->OnChange = nullptr;
            b->combo->OnInitPopup = nullptr;
            if (b->combo->Properties().ListSource == b->source)
                b->combo->Properties().ListSource = nullptr;
        }
    }
}

QString LookupBinder::LastError() const
{
    std::lock_guard lk(m_mutex);
    return m_lastError;
}

TClientDataSet* LookupBinder::listDataSet(LookupComboBox* combo) const
{
    for (const auto& b : m_bindings)
        if (b->combo == combo)
            return b->list;
    return nullptr;
}

StringList* LookupBinder::params(LookupComboBox* combo) const
{
    for (const auto& b : m_bindings)
        if (b->combo == combo)
            return b->params.get();
    return nullptr;
}

int LookupBinder::findTypeOf(LookupComboBox* combo) const
{
    for (const auto& b : m_bindings)
        if (b->combo == combo)
            return b->findType;
    return 0;
}

void LookupBinder::unbind(LookupComboBox* combo)
{
    auto it = std::find_if(m_bindings.begin(), m_bindings.end(), [&](const auto& b) { return b->combo == combo; });
    if (it == m_bindings.end())
        return;
    // Nothing the worker may be answering reaches the combo any more.
    {
        std::lock_guard lk(m_mutex);
        if (m_pending && m_pending->combo == combo)
            m_pending.reset();
    }
    if (combo) {
        combo->OnChange = nullptr;
        combo->OnInitPopup = nullptr;
        if (combo->Properties().ListSource == (*it)->source)
            combo->Properties().ListSource = nullptr;
    }
    delete (*it)->list;
    delete (*it)->source;
    m_bindings.erase(it);
}

QVariant LookupBinder::highlightedValue(LookupComboBox* combo, const QString& AField) const
{
    TClientDataSet* list = listDataSet(combo);
    if (!list || !list->Active())
        return {};
    TField* field = list->FindField(AField);
    TField* key = list->FindField(combo->Properties().KeyFieldNames);
    const QString text = combo->text().trimmed();
    if (!field || !key || text.isEmpty())
        return {};
    const int count = list->displayRowCount();
    const auto matches = [&](int row) {
        return row >= 0 && row < count && list->cellValue(row, key->Index()).toString().trimmed() == text;
    };
    int row = combo->listView() ? combo->listView()->currentIndex().row() : -1;
    if (!matches(row)) {
        row = -1;
        for (int r = 0; r < count && row < 0; ++r)
            if (matches(r))
                row = r;
    }
    if (row < 0 || list->cellIsNull(row, field->Index()))
        return {};
    return list->cellValue(row, field->Index());
}

QVariant LookupBinder::highlightedValue(LookupComboBox* combo, int AListColumn) const
{
    const auto& columns = combo->Properties().ListColumns;
    if (AListColumn < 0 || AListColumn >= int(columns.size()))
        return {};
    return highlightedValue(combo, columns[AListColumn].FieldName);
}

TClientDataSet* LookupBinder::bindCombo(LookupComboBox* combo, int findType, const ListLayout& layout,
                                       std::unique_ptr<StringList> params)
{
    if (!combo)
        throw AppError(QStringLiteral("No se indicó el campo de búsqueda."));
    auto existing = std::find_if(m_bindings.begin(), m_bindings.end(),
                                 [&](const auto& b) { return b->combo == combo; });
    if (existing != m_bindings.end()) {
        // One parameter list per combo: a second binding with parameters is refused.
        if (params && (*existing)->params)
            throw AppError(QStringLiteral("Duplicates not allowed"));
    }

    const QString keepText = combo->text();
    auto b = std::make_unique<Binding>();
    b->combo = combo;
    b->findType = findType;
    b->list = new TClientDataSet(this);
    b->source = new TDataSource(this);
    b->source->SetDataSet(b->list);

    auto& p = combo->Properties();
    p.ListSource = b->source;
    p.ListColumns.clear();
    p.IncrementalFiltering = false;
    p.DropDownHeight = 200;
    p.DropDownRows = 12;

    for (const auto& f : layout.fields)
        b->list->FieldDefs().Add(f.name, f.type, f.size);
    if (layout.afterOpen) {
        auto fn = layout.afterOpen;
        b->list->AfterOpen = [fn](TClientDataSet& ds) { fn(ds); };
    }
    b->list->CreateDataSet();

    int keyColumn = 0;
    for (int i = 0; i < layout.columns.size(); ++i) {
        const auto& c = layout.columns[i];
        auto& lc = p.addListColumn(c.field, c.caption, c.width);
        lc.HeaderAlignment = c.headerAlignment;
        if (c.field.compare(layout.key, Qt::CaseInsensitive) == 0)
            keyColumn = i;
    }
    p.ListFieldIndex = keyColumn;
    p.KeyFieldNames = layout.key;
    p.DropDownWidth = layout.dropDownWidth;
    p.DropDownListStyle = lsEditList;

    if (existing != m_bindings.end()) {
        // A plain binding called again rebuilds the list.
        if (!params && (*existing)->params)
            params = std::move((*existing)->params);
        delete (*existing)->list;
        delete (*existing)->source;
        m_bindings.erase(existing);
    }
    b->params = std::move(params);
    TClientDataSet* list = b->list;
    m_bindings.push_back(std::move(b));

    combo->setText(keepText);

    QPointer<LookupBinder> self(this);
    QPointer<LookupComboBox> target(combo);
    auto handler = [self, target, findType] {
        if (self && target)
            self->queueSearch(target, findType);
    };
    combo->OnChange = handler;
    combo->OnInitPopup = handler;
    return list;
}

bool LookupBinder::updateParam(LookupComboBox* combo, const QString& name, const QString& value)
{
    for (auto& b : m_bindings) {
        if (b->combo == combo && combo->Properties().ListSource) {
            if (!b->params)
                b->params = std::make_unique<StringList>();
            b->params->setValue(name, value);
            return true;
        }
    }
    return false;
}

Request LookupBinder::capture(LookupComboBox* combo, int findType) const
{
    Request r;
    r.findType = findType;
    r.combo = combo;
    QString text = combo->text();
    const int selStart = combo->SelStart();
    const int selLength = combo->SelLength();
    if (selLength > 0 && selStart >= 0 && selStart < text.size())
        text.remove(selStart, selLength);
    r.text = m_family.trim == TrimText::Yes ? text.trimmed() : text;

    if (StringList* list = params(combo)) {
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->strings(i);
            const int eq = line.indexOf(QLatin1Char('='));
            const QString name = (eq >= 0 ? line.left(eq) : line).trimmed();
            CapturedLine c;
            if (eq >= 0) {
                c.hasValue = true;
                c.value = line.mid(eq + 1);
            }
            if (auto* w = qobject_cast<QWidget*>(list->objects(i))) {
                c.hasControl = true;
                if (auto* ed = DataEditor::of(w)) {
                    c.tag = ed->Tag();
                    c.text = ed->displayValue().toString();
                }
                if (auto* de = qobject_cast<DateEdit*>(w))
                    c.date = de->Date();
                else if (auto* le = qobject_cast<QLineEdit*>(w))
                    c.text = le->text();
            }
            r.lines.insert(name.toLower(), c);
        }
    }
    return r;
}

void LookupBinder::queueSearch(LookupComboBox* combo, int findType)
{
    if (!m_active || !combo || !combo->Focused())
        return;
    Request r = capture(combo, findType);
    const bool signal = combo->SelLength() == 0;
    {
        std::lock_guard lk(m_mutex);
        m_pending = std::move(r);
        if (signal)
            m_findEvent = true;
    }
    if (signal)
        m_cv.notify_all();
}

void LookupBinder::workerLoop()
{
    for (;;) {
        std::optional<Request> request;
        {
            std::unique_lock lk(m_mutex);
            m_cv.wait(lk, [this] { return m_findEvent || m_endEvent; });
            if (m_endEvent) {
                m_pending.reset();
                break;
            }
            m_findEvent = false;
            request = std::move(m_pending);
            m_pending.reset();
            m_busy = request.has_value();
        }
        if (request && request->findType != 0) {
            try {
                runQuery(*request);
            } catch (const std::exception& e) {
                std::lock_guard lk(m_mutex);
                m_lastError = QString::fromUtf8(e.what());
            } catch (...) {
                std::lock_guard lk(m_mutex);
                m_lastError = QStringLiteral("Error desconocido");
            }
        }
        {
            std::lock_guard lk(m_mutex);
            m_busy = false;
        }
        m_idleCv.notify_all();
    }
}

namespace {

void addParam(TTCPClient& cn, const QString& name, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        cn.AddParam(name, v.toDateTime());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        cn.AddParam(name, int64_t(v.toLongLong()));
        break;
    default:
        cn.AddParam(name, v.toString());
        break;
    }
}

} // namespace

void LookupBinder::runQuery(const Request& request)
{
    std::optional<Query> query = m_family.build(request);
    if (!query || query->skip || !m_svrConn)
        return;

    auto rows = std::make_shared<TClientDataSet>();
    TTCPClient& cn = *m_svrConn;
    try {
        cn.PrepareMethod(query->method, query->cls);
        for (const auto& [name, value] : query->params)
            addParam(cn, name, value);
        cn.getDataSet(rows.get());
    } catch (...) {
        cn.CloseConexion();
        throw;
    }
    cn.CloseConexion();

    // The rows are handed to the main thread, which owns them from now on.
    rows->moveToThread(QCoreApplication::instance()->thread());
    ++m_inFlightHandOvers;
    QMetaObject::invokeMethod(
        this, [this, request, rows] { handOver(request, rows); }, Qt::QueuedConnection);
}

void LookupBinder::handOver(const Request& request, std::shared_ptr<TClientDataSet> rows)
{
    struct Done {
        LookupBinder* b;
        ~Done() { --b->m_inFlightHandOvers; }
    } done{this};

    LookupComboBox* combo = request.combo;
    if (!combo)
        return;
    TClientDataSet* list = listDataSet(combo);
    if (!list)
        return;
    if (rows->Active()) {
        rows->First();
        CopyClientDataSet(rows.get(), list, false);
    } else {
        // A reply without rows empties the list.
        list->EmptyDataSet();
    }
    ++m_delivered;
    if (!combo->HasPopupWindow()) {
        if (m_family.openList == OpenList::Always || combo->Focused())
            combo->setDroppedDown(true);
    }
}

bool LookupBinder::waitIdle(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        QCoreApplication::processEvents();
        {
            std::lock_guard lk(m_mutex);
            if (!m_busy && !m_findEvent && m_inFlightHandOvers.load() == 0)
                return true;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(2);
    }
}
