// The dataset engine: fields, states, editing, navigation, order, search.
#include "platform/data/ClientDataSet.h"

#include "platform/data/DataFormats.h"
#include "platform/data/DataSetInternal.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace qdata;

namespace {
[[noreturn]] void fieldNotFound(const QString& name)
{
    throw ConversionError(QStringLiteral("No se encontró el campo '%1'").arg(name));
}
[[noreturn]] void notEditing()
{
    throw ConversionError(QStringLiteral("La tabla no está en edición ni en inserción"));
}
QStringList splitNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}
} // namespace

bool IsKnownFieldType(int o)
{
    return (o >= 0 && o <= 17) || o == 23 || o == 24 || o == 25 || o == 32 || o == 36 || o == 37 || o == 39
        || o == 42 || o == 43 || o == 44;
}

// ================================================================ field definitions

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    if (name.trimmed().isEmpty())
        throw ConversionError(QStringLiteral("Falta el nombre del campo"));
    if (IndexOf(name) >= 0)
        throw ConversionError(QStringLiteral("El nombre de campo '%1' está repetido").arg(name));
    m_defs.emplace_back(name, type, size, required);
    m_byName.insert(name.toCaseFolded(), int(m_defs.size()) - 1);
    return m_defs.back();
}

void TFieldDefs::Clear()
{
    m_defs.clear();
    m_byName.clear();
    m_byNameStale = false;
}

void TFieldDefs::Assign(const TFieldDefs& other)
{
    m_defs = other.m_defs;
    m_byNameStale = true;
}

int TFieldDefs::IndexOf(const QString& name) const
{
    if (m_byNameStale) {
        m_byName.clear();
        m_byName.reserve(qsizetype(m_defs.size()));
        // The first of equal names wins, as a scan from the front finds it.
        for (size_t i = m_defs.size(); i-- > 0;)
            m_byName.insert(m_defs[i].Name().toCaseFolded(), int(i));
        m_byNameStale = false;
    }
    return m_byName.value(name.toCaseFolded(), -1);
}

TFieldDef* TFieldDefs::Find(const QString& name)
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &m_defs[size_t(i)];
}

// ================================================================ fields

TField::TField(TClientDataSet* ds, const TFieldDef& def, int index)
    : m_dataSet(ds), m_name(def.Name()), m_type(def.DataType()), m_kind(kindOf(def.DataType())),
      m_size(def.Size()), m_index(index), m_required(def.Required()), m_readOnly(def.ReadOnly()),
      m_alignment(isNumericKind(kindOf(def.DataType())) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter)
{
}

bool TField::IsNull() const { return m_dataSet->impl().current(m_index).isNull(); }
QString TField::AsString() const { return stringFromSrc(*this, m_dataSet->impl().current(m_index)); }
QString TField::DisplayText() const { return displayFromSrc(*this, m_dataSet->impl().current(m_index)); }
QVariant TField::Value() const { return variantFromSrc(*this, m_dataSet->impl().current(m_index)); }

int64_t TField::AsLargeInt() const
{
    const Src s = m_dataSet->impl().current(m_index);
    if (s.isNull())
        return 0;
    switch (m_kind) {
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Bool: return s.integer();
    case Kind::Float: return int64_t(std::llround(s.real()));
    case Kind::Money: {
        const int64_t raw = s.integer();
        const int64_t half = Currency::Scale / 2;
        return raw >= 0 ? (raw + half) / Currency::Scale : -((-raw + half) / Currency::Scale);
    }
    default: {
        Cell c;
        TFieldDef def(m_name, ftLargeint);
        TField tmp(m_dataSet, def, m_index);
        cellFromString(tmp, AsString(), c);
        return c.null ? 0 : c.i;
    }
    }
}

int TField::AsInteger() const
{
    const int64_t v = AsLargeInt();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ConversionError(QStringLiteral("%1 is not a valid integer value").arg(v));
    return int(v);
}

double TField::AsFloat() const
{
    const Src s = m_dataSet->impl().current(m_index);
    if (s.isNull())
        return 0.0;
    switch (m_kind) {
    case Kind::Float: return s.real();
    case Kind::Money: return Currency::fromRaw(s.integer()).toDouble();
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Bool: return double(s.integer());
    case Kind::DateTime: return naive::toSerial(QDateTime::fromMSecsSinceEpoch(s.integer(), Qt::UTC));
    default: {
        Cell c;
        TFieldDef def(m_name, ftFloat);
        TField tmp(m_dataSet, def, m_index);
        cellFromString(tmp, AsString(), c);
        return c.null ? 0.0 : c.f;
    }
    }
}

namespace {
// A stored number as an amount; nothing for the kinds read as text.
std::optional<Currency> numberAsCurrency(const TField& f, const Src& s)
{
    switch (f.kind()) {
    case TField::Kind::Money: return Currency::fromRaw(s.integer());
    case TField::Kind::Int32:
    case TField::Kind::Int64:
    case TField::Kind::Bool: return Currency::fromInt(s.integer());
    case TField::Kind::Float: return Currency::fromDouble(s.real());
    default: return std::nullopt;
    }
}

// A stored value as an amount, exactly: a number as it is held, a text by its
// decimals (empty or null: zero).
Currency amountOf(const TField& f, const Src& s)
{
    if (s.isNull())
        return Currency();
    if (const std::optional<Currency> c = numberAsCurrency(f, s))
        return *c;
    const QString t = stringFromSrc(f, s).trimmed();
    return t.isEmpty() ? Currency() : fmt::strToCurr(t);
}
} // namespace

Currency TField::AsCurrency() const
{
    return amountOf(*this, m_dataSet->impl().current(m_index));
}

QDateTime TField::AsDateTime() const
{
    const Src s = m_dataSet->impl().current(m_index);
    if (s.isNull())
        return QDateTime();
    switch (m_kind) {
    case Kind::DateTime: return QDateTime::fromMSecsSinceEpoch(s.integer(), Qt::UTC);
    case Kind::Float: return naive::fromSerial(s.real());
    case Kind::Int32:
    case Kind::Int64: return naive::fromSerial(double(s.integer()));
    case Kind::Money: return naive::fromSerial(Currency::fromRaw(s.integer()).toDouble());
    default: {
        Cell c;
        TFieldDef def(m_name, ftDateTime);
        TField tmp(m_dataSet, def, m_index);
        cellFromString(tmp, AsString(), c);
        return c.null ? QDateTime() : QDateTime::fromMSecsSinceEpoch(c.i, Qt::UTC);
    }
    }
}

bool TField::AsBoolean() const
{
    const Src s = m_dataSet->impl().current(m_index);
    if (s.isNull())
        return false;
    switch (m_kind) {
    case Kind::Bool:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Money: return s.integer() != 0;
    case Kind::Float: return s.real() != 0.0;
    default: {
        Cell c;
        TFieldDef def(m_name, ftBoolean);
        TField tmp(m_dataSet, def, m_index);
        cellFromString(tmp, AsString(), c);
        return !c.null && c.i != 0;
    }
    }
}

QByteArray TField::AsBytes() const
{
    const Src s = m_dataSet->impl().current(m_index);
    if (s.isNull())
        return QByteArray();
    if (m_kind == Kind::Bytes)
        return s.bytes();
    if (m_kind == Kind::Variant)
        return s.var().toByteArray();
    return AsString().toUtf8();
}

void TField::SetAsString(const QString& v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    if (m_kind == Kind::Text) {
        Cell& c = d.cellForWrite(*this);
        c.s = v;
        truncateToSize(*this, c.s);
        c.null = false;
    } else {
        Cell c;
        cellFromString(*this, v, c); // a refused value leaves the field as it was
        d.cellForWrite(*this) = std::move(c);
    }
    d.assigned(*this);
}

void TField::SetAsLargeInt(int64_t v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    if (m_kind == Kind::Int64 || (m_kind == Kind::Int32 && v >= std::numeric_limits<int32_t>::min()
                                  && v <= std::numeric_limits<int32_t>::max())) {
        Cell& c = d.cellForWrite(*this);
        c.null = false;
        c.i = v;
    } else {
        Cell c;
        cellFromVariant(*this, QVariant(qlonglong(v)), c);
        d.cellForWrite(*this) = std::move(c);
    }
    d.assigned(*this);
}

void TField::SetAsInteger(int v) { SetAsLargeInt(v); }

void TField::SetAsFloat(double v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    if (m_kind == Kind::Float) {
        Cell& c = d.cellForWrite(*this);
        c.null = false;
        c.f = v;
    } else {
        Cell c;
        cellFromVariant(*this, QVariant(v), c);
        d.cellForWrite(*this) = std::move(c);
    }
    d.assigned(*this);
}

void TField::SetAsCurrency(Currency v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    Cell c;
    switch (m_kind) {
    case Kind::Money:
        c.null = false;
        c.i = v.raw();
        break;
    case Kind::Float:
        c.null = false;
        c.f = v.toDouble();
        break;
    case Kind::Text:
        cellFromString(*this, v.toString(), c);
        break;
    default:
        cellFromVariant(*this, QVariant(v.toDouble()), c);
        break;
    }
    d.cellForWrite(*this) = std::move(c);
    d.assigned(*this);
}

void TField::SetAsDateTime(const QDateTime& v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    Cell c;
    if (m_kind == Kind::DateTime && v.isValid() && v.timeSpec() == Qt::UTC) {
        c.null = false;
        c.i = v.toMSecsSinceEpoch();
    } else if (m_kind == Kind::Float && v.isValid()) {
        c.null = false;
        c.f = naive::toSerial(v);
    } else {
        cellFromVariant(*this, v.isValid() ? QVariant(v) : QVariant(), c);
    }
    d.cellForWrite(*this) = std::move(c);
    d.assigned(*this);
}

void TField::SetAsBoolean(bool v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    if (m_kind == Kind::Bool) {
        Cell& c = d.cellForWrite(*this);
        c.null = false;
        c.i = v ? 1 : 0;
    } else {
        Cell c;
        cellFromVariant(*this, QVariant(v), c);
        d.cellForWrite(*this) = std::move(c);
    }
    d.assigned(*this);
}

void TField::SetAsBytes(const QByteArray& v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    Cell c;
    if (m_kind == Kind::Text)
        cellFromString(*this, QString::fromUtf8(v), c);
    else
        cellFromVariant(*this, QVariant(v), c);
    d.cellForWrite(*this) = std::move(c);
    d.assigned(*this);
}

void TField::SetValue(const QVariant& v)
{
    auto& d = m_dataSet->impl();
    d.checkWritable(*this);
    Cell c;
    cellFromVariant(*this, v, c);
    d.cellForWrite(*this) = std::move(c);
    d.assigned(*this);
}

void TField::Clear() { SetValue(QVariant()); }

// ================================================================ engine internals

Src TClientDataSet::Impl::current(int field) const
{
    if (editing())
        return {nullptr, 0, &buf[size_t(field)]};
    if (pos < 0 || pos >= int(view.size())) {
        static const Cell nullCell;
        return {nullptr, 0, &nullCell};
    }
    return {&cols[size_t(field)], view[size_t(pos)], nullptr};
}

int TClientDataSet::Impl::resolveField(const QString& name) const
{
    const auto it = nameCache.constFind(name);
    if (it != nameCache.constEnd())
        return it.value();
    const int i = foldedNames.value(name.toCaseFolded(), -1);
    if (i >= 0)
        nameCache.insert(name, i);
    return i;
}

std::vector<int> TClientDataSet::Impl::fieldList(const QString& names) const
{
    std::vector<int> out;
    for (const QString& n : splitNames(names)) {
        const int i = resolveField(n);
        if (i < 0)
            fieldNotFound(n);
        out.push_back(i);
    }
    return out;
}

void TClientDataSet::Impl::rebuildFields()
{
    const TFieldDefs& defs = q->m_fieldDefs;
    std::vector<std::unique_ptr<TField>> old;
    old.swap(q->m_fields);
    // The old fields by name: a column that stays keeps its object.
    QHash<QString, int> oldByName;
    oldByName.reserve(qsizetype(old.size()));
    for (size_t i = old.size(); i-- > 0;)
        oldByName.insert(old[i]->FieldName().toCaseFolded(), int(i));
    foldedNames.clear();
    foldedNames.reserve(defs.Count());
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& def = defs[i];
        const QString folded = def.Name().toCaseFolded();
        foldedNames.insert(folded, i);
        std::unique_ptr<TField> f;
        if (const int o = oldByName.value(folded, -1); o >= 0 && old[size_t(o)] && old[size_t(o)]->DataType() == def.DataType())
            f = std::move(old[size_t(o)]);
        if (f) {
            // Same column again: keep the object (and its display attributes), take the definition's shape.
            f->m_name = def.Name();
            f->m_size = def.Size();
            f->m_index = i;
            f->m_required = def.Required();
            f->m_readOnly = def.ReadOnly();
        } else {
            f.reset(new TField(q, def, i));
        }
        q->m_fields.push_back(std::move(f));
    }
    nameCache.clear();
    cols.assign(q->m_fields.size(), Column());
    for (size_t i = 0; i < cols.size(); ++i)
        cols[i].kind = q->m_fields[i]->kind();
    buf.assign(cols.size(), Cell());
}

void TClientDataSet::Impl::resolveIndex()
{
    keys.clear();
    if (!q->m_indexName.isEmpty()) {
        const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef& d) {
            return d.name.compare(q->m_indexName, Qt::CaseInsensitive) == 0;
        });
        if (it == indexes.end())
            throw ConversionError(QStringLiteral("No se encontró el índice '%1'").arg(q->m_indexName));
        const std::vector<int> desc = fieldList(it->descFields);
        const std::vector<int> ci = fieldList(it->caseInsFields);
        for (int f : fieldList(it->fields)) {
            const bool d = it->options.testFlag(ixDescending) || std::find(desc.begin(), desc.end(), f) != desc.end();
            const bool c = it->options.testFlag(ixCaseInsensitive) || std::find(ci.begin(), ci.end(), f) != ci.end();
            keys.push_back({f, d, c});
        }
    } else {
        for (int f : fieldList(q->m_indexFieldNames))
            keys.push_back({f, false, false});
    }
}

void TClientDataSet::Impl::bindRange()
{
    rangeStart.clear();
    rangeEnd.clear();
    if (!rangeActive)
        return;
    auto bind = [&](const QVariantList& raw, std::vector<Cell>& out) {
        for (int i = 0; i < raw.size() && i < int(keys.size()); ++i) {
            Cell c;
            cellFromVariant(*q->m_fields[size_t(keys[size_t(i)].field)], raw[i], c);
            out.push_back(std::move(c));
        }
    };
    bind(rangeStartRaw, rangeStart);
    bind(rangeEndRaw, rangeEnd);
}

int TClientDataSet::Impl::compareKeys(uint32_t a, uint32_t b) const
{
    for (const KeyPart& k : keys) {
        const Column& c = cols[size_t(k.field)];
        const int r = compareValues(c.kind, {&c, a, nullptr}, {&c, b, nullptr}, k.caseIns);
        if (r != 0)
            return k.desc ? -r : r;
    }
    return 0;
}

bool TClientDataSet::Impl::keyLess(uint32_t a, uint32_t b) const
{
    const int r = compareKeys(a, b);
    if (r != 0)
        return r < 0;
    return rank[a] < rank[b];
}

int TClientDataSet::Impl::compareRangeKey(uint32_t row, const std::vector<Cell>& bound) const
{
    for (size_t i = 0; i < bound.size(); ++i) {
        const KeyPart& k = keys[i];
        const Column& c = cols[size_t(k.field)];
        const int r = compareValues(c.kind, {&c, row, nullptr}, {nullptr, 0, &bound[i]}, k.caseIns);
        if (r != 0)
            return k.desc ? -r : r;
    }
    return 0;
}

bool TClientDataSet::Impl::visible(uint32_t row) const
{
    if (q->m_filtered && filter && !evalFilter(*filter, cols, row))
        return false;
    return inRange(row);
}

bool TClientDataSet::Impl::inRange(uint32_t row) const
{
    if (rangeActive && !keys.empty()) {
        if (compareRangeKey(row, rangeStart) < 0 || compareRangeKey(row, rangeEnd) > 0)
            return false;
    }
    return true;
}

void TClientDataSet::Impl::appendRank(uint32_t row)
{
    if (rank.size() <= row)
        rank.resize(size_t(row) + 1);
    lastRank += RankGap;
    rank[row] = lastRank;
}

size_t TClientDataSet::Impl::naturalIndex(uint32_t row) const
{
    const uint64_t r = rank[row];
    return natural.partitionPoint([&](uint32_t a) { return rank[a] < r; });
}

bool TClientDataSet::Impl::live(uint32_t row) const
{
    if (row >= rows || row >= rank.size())
        return false;
    const size_t at = naturalIndex(row);
    return at < natural.size() && natural[at] == row;
}

void TClientDataSet::Impl::insertRankBefore(uint32_t row, uint32_t before)
{
    if (rank.size() <= row)
        rank.resize(size_t(row) + 1);
    const size_t at = naturalIndex(before);
    if (rank[before] - (at > 0 ? rank[natural[at - 1]] : 0) < 2)
        spreadRanks(at);
    const uint64_t lo = at > 0 ? rank[natural[at - 1]] : 0;
    const uint64_t hi = rank[before];
    rank[row] = lo + (hi - lo) / 2;
    natural.insert(at, row);
}

void TClientDataSet::Impl::spreadRanks(size_t at)
{
    // The rows around the place get ranks evenly spread over the span between their
    // neighbours, the span doubled until each gap is wide enough; the whole list is
    // numbered afresh only when no smaller span will do. Inserting again and again at
    // one place so renumbers a few rows at a time, not every row.
    constexpr uint64_t MinGap = uint64_t(1) << 12;
    const size_t n = natural.size();
    for (size_t half = 32;; half *= 2) {
        const size_t first = at > half ? at - half : 0;
        const size_t last = std::min(n, at + half);
        if (first == 0 && last == n)
            break;
        // Past the last row the span reaches as far as the next appended row's rank.
        const uint64_t lo = first > 0 ? rank[natural[first - 1]] : 0;
        const uint64_t hi = last < n ? rank[natural[last]] : lastRank + RankGap;
        const uint64_t gap = (hi - lo) / (last - first + 1);
        if (gap >= MinGap) {
            uint64_t r = lo;
            for (size_t i = first; i < last; ++i)
                rank[natural[i]] = (r += gap);
            if (last == n)
                lastRank = r;
            return;
        }
    }
    lastRank = 0;
    for (uint32_t r : natural) {
        lastRank += RankGap;
        rank[r] = lastRank;
    }
}

void TClientDataSet::Impl::rebuildView()
{
    orderPending = false;
    view.clear();
    const bool filtering = (q->m_filtered && filter) || (rangeActive && !keys.empty());
    if (!filtering && keys.empty()) {
        view = natural;
        return;
    }
    // The rows are gathered and sorted in one block, which the view then takes over.
    RowList::Flat rows;
    if (!filtering) {
        rows = natural.flat();
    } else if (q->m_filtered && filter) {
        // The whole table judged at once, leaf by leaf, then the range.
        const RowList::Flat all = natural.flat();
        std::vector<uint8_t> pass(all.size());
        evalFilterRows(*filter, cols, all.data(), all.size(), pass.data());
        rows.reserve(all.size() + RowList::ChunkRows);
        for (size_t i = 0; i < all.size(); ++i)
            if (pass[i] && inRange(all[i]))
                rows.push_back(all[i]);
    } else {
        rows.reserve(natural.size() + RowList::ChunkRows);
        for (uint32_t r : natural)
            if (visible(r))
                rows.push_back(r);
    }
    if (!keys.empty()) {
        // Text keys: compare through collation sort keys computed once per row.
        bool textKeys = false;
        for (const KeyPart& k : keys)
            textKeys |= cols[size_t(k.field)].kind == Kind::Text;
        if (!textKeys || rows.size() < 64) {
            std::sort(rows.begin(), rows.end(), [this](uint32_t a, uint32_t b) { return keyLess(a, b); });
        } else {
            std::stable_sort(rows.begin(), rows.end(), [this](uint32_t a, uint32_t b) { return keyLess(a, b); });
        }
    }
    view.assign(std::move(rows));
}

// Puts a stored row at its place in the view (after an insert or a key change).
void TClientDataSet::Impl::placeInView(uint32_t row, int hintPos)
{
    if (!visible(row)) {
        pos = view.empty() ? -1 : std::clamp(hintPos, 0, int(view.size()) - 1);
        return;
    }
    if (keys.empty()) {
        const int at = std::clamp(hintPos, 0, int(view.size()));
        view.insert(size_t(at), row);
        pos = at;
        return;
    }
    // Rows that arrive already in index order (most server results) go to the end
    // directly. Any other row waits at the end too, and is sorted in when
    // positions are next looked at: a run of posts costs one sort, not a shift each.
    if (!orderPending && !view.empty() && keyLess(row, view.back())) {
        orderPending = true;
        pendingFrom = view.size();
    }
    pos = int(view.size());
    view.push_back(row);
}

void TClientDataSet::Impl::ensureOrder()
{
    if (!orderPending)
        return;
    orderPending = false;
    const auto less = [this](uint32_t a, uint32_t b) { return keyLess(a, b); };
    const size_t from = std::min(pendingFrom, view.size());
    const size_t waiting = view.size() - from;
    if (waiting <= 8) {
        // A few rows: each goes to its place by a binary search, in O(log n).
        for (size_t k = from; k < view.size(); ++k) {
            const uint32_t row = view[k];
            const size_t at = view.partitionPoint(0, k, [&](uint32_t x) { return !less(row, x); });
            if (at == k)
                continue;
            view.erase(k);
            view.insert(at, row);
            auto moved = [&](int& p) {
                if (p == int(k))
                    p = int(at);
                else if (p >= int(at) && p < int(k))
                    ++p;
            };
            moved(pos);
            if (q->m_state == dsInsert)
                moved(insPos);
        }
        return;
    }
    const int64_t cur = (pos >= 0 && pos < int(view.size())) ? int64_t(view[size_t(pos)]) : -1;
    const int64_t ins = (q->m_state == dsInsert && insPos < int(view.size())) ? int64_t(view[size_t(insPos)]) : -1;
    RowList::Flat rows = view.flat();
    std::sort(rows.begin() + std::ptrdiff_t(from), rows.end(), less);
    std::inplace_merge(rows.begin(), rows.begin() + std::ptrdiff_t(from), rows.end(), less);
    auto where = [&rows](int64_t row) {
        const auto it = std::find(rows.begin(), rows.end(), uint32_t(row));
        return int(it - rows.begin());
    };
    if (cur >= 0)
        pos = where(cur);
    if (ins >= 0)
        insPos = where(ins);
    view.assign(std::move(rows));
}

int TClientDataSet::Impl::viewIndex(uint32_t row) const
{
    // The view runs in index order (ties by arrival), or in arrival order without an
    // index: a search finds a shown row at once; a row not found so is looked for by
    // a scan (hidden rows, and values without a strict order such as NaN).
    const size_t at = keys.empty() ? view.partitionPoint([&](uint32_t x) { return rank[x] < rank[row]; })
                                   : view.partitionPoint([&](uint32_t x) { return keyLess(x, row); });
    if (at < view.size() && view[at] == row)
        return int(at);
    const size_t scanned = view.indexOf(row);
    return scanned < view.size() ? int(scanned) : -1;
}

void TClientDataSet::Impl::resetData()
{
    ++generation;
    orderPending = false;
    for (auto& c : cols) {
        const Kind k = c.kind;
        c = Column();
        c.kind = k;
    }
    rows = 0;
    natural.clear();
    rank.clear();
    lastRank = 0;
    view.clear();
    pos = -1;
}

void TClientDataSet::Impl::checkActive() const
{
    if (q->m_state == dsInactive)
        throw ConversionError(QStringLiteral("No se puede realizar esta operación sobre una tabla cerrada"));
}

void TClientDataSet::Impl::checkBrowseMode()
{
    checkActive();
    if (editing()) {
        if (q->m_modified)
            q->Post();
        else
            q->Cancel();
    }
}

void TClientDataSet::Impl::checkWritable(const TField& f) const
{
    if (!editing())
        notEditing();
    if (f.ReadOnly())
        throw ConversionError(QStringLiteral("Field '%1' cannot be modified").arg(f.FieldName()));
}

Cell& TClientDataSet::Impl::cellForWrite(TField& f) { return buf[size_t(f.Index())]; }

void TClientDataSet::Impl::assigned(TField& f)
{
    q->m_modified = true;
    if (observers.empty())
        return;
    notifyRecord(&f);
    notifyRow(q->currentDisplayRow());
}

void TClientDataSet::Impl::beginInsert(bool append)
{
    checkBrowseMode();
    // Rows still waiting to be sorted in move when positions are next read: then every
    // row is read again, otherwise only the new one is added.
    const bool reordered = orderPending;
    if (!append)
        ensureOrder(); // an inserted record goes before the current one: its place must be known
    fire(q->BeforeInsert);
    fire(q->BeforeScroll);
    for (auto& c : buf)
        c.reset();
    if (append || view.empty()) {
        insPos = int(view.size());
        insertBefore = -1;
    } else {
        insPos = std::max(pos, 0);
        insertBefore = view[size_t(insPos)];
    }
    q->m_state = dsInsert;
    q->m_eof = q->m_bof = false;
    try {
        fire(q->OnNewRecord);
    } catch (...) {
        q->m_state = dsBrowse;
        q->m_modified = false;
        throw;
    }
    q->m_modified = false;
    if (reordered)
        notifyReset();
    else
        notifyInserted(insPos);
    notifyState();
    fire(q->AfterInsert);
    fire(q->AfterScroll);
}

void TClientDataSet::Impl::storeBuffer()
{
    if (q->m_state == dsInsert) {
        const uint32_t row = rows++;
        for (size_t i = 0; i < cols.size(); ++i)
            cols[i].appendRow(buf[i]);
        int hint = insPos;
        if (insertBefore < 0) {
            natural.push_back(row);
            appendRank(row);
        } else {
            insertRankBefore(row, uint32_t(insertBefore));
        }
        placeInView(row, hint);
        return;
    }
    // Edit: overwrite in place, then move the row when its key or visibility changed.
    const uint32_t row = editRow;
    bool keyChanged = false;
    for (const KeyPart& k : keys) {
        const Column& c = cols[size_t(k.field)];
        if (compareValues(c.kind, {&c, row, nullptr}, {nullptr, 0, &buf[size_t(k.field)]}, false) != 0)
            keyChanged = true;
    }
    for (size_t i = 0; i < cols.size(); ++i)
        cols[i].writeRow(row, buf[i]);
    const bool filtering = (q->m_filtered && filter) || rangeActive;
    if (!keyChanged && !filtering)
        return;
    ensureOrder();
    const int old = pos;
    const bool shown = old >= 0 && old < int(view.size()) && view[size_t(old)] == row;
    if (shown)
        view.erase(size_t(old));
    if (keys.empty() || !visible(row)) {
        placeInView(row, old);
        return;
    }
    // An edited key: the row moves straight to its new place (a search and one insert).
    pos = int(view.partitionPoint([&](uint32_t x) { return keyLess(x, row); }));
    view.insert(size_t(pos), row);
    // Texts replaced by longer ones leave garbage: compact when it outweighs the live text.
}

void TClientDataSet::Impl::scrollTo(int newPos, bool fireEvents)
{
    if (fireEvents)
        fire(q->BeforeScroll);
    pos = newPos;
    notifyScroll();
    if (fireEvents)
        fire(q->AfterScroll);
}

// ---- notifications

void TClientDataSet::Impl::notifyReset()
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->dataSetChanged();
}

void TClientDataSet::Impl::notifyRow(int displayRow)
{
    if (displayRow < 0)
        return;
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->rowChanged(displayRow);
}

void TClientDataSet::Impl::notifyInserted(int displayRow)
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->rowInserted(displayRow);
}

void TClientDataSet::Impl::notifyRemoved(int displayRow)
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->rowRemoved(displayRow);
}

void TClientDataSet::Impl::notifyRecord(TField* f)
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->recordChanged(f);
}

void TClientDataSet::Impl::notifyState()
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->stateChanged();
}

void TClientDataSet::Impl::notifyScroll()
{
    if (q->m_disableCount > 0) {
        pending = true;
        return;
    }
    const auto obs = observers;
    for (auto* o : obs)
        o->scrolled();
}

int TClientDataSet::Impl::displayCount() const
{
    return int(view.size()) + (q->m_state == dsInsert ? 1 : 0);
}

int64_t TClientDataSet::Impl::displayToPhysical(int r) const
{
    const_cast<Impl*>(this)->ensureOrder();
    if (r < 0 || r >= displayCount())
        return -2;
    if (q->m_state == dsInsert) {
        if (r == insPos)
            return -1;
        if (r > insPos)
            --r;
    }
    return view[size_t(r)];
}

// ================================================================ the dataset

TClientDataSet::TClientDataSet(QObject* parent) : QObject(parent), m_impl(std::make_unique<Impl>(this)) {}

TClientDataSet::TClientDataSet(const QString& name, QObject* parent) : TClientDataSet(parent)
{
    setObjectName(name);
}

TClientDataSet::~TClientDataSet()
{
    const auto obs = m_impl->observers;
    m_impl->observers.clear();
    for (auto* o : obs)
        o->dataSetDestroyed();
}

TField* TClientDataSet::FindField(const QString& name) const
{
    const int i = m_impl->resolveField(name);
    return i < 0 ? nullptr : m_fields[size_t(i)].get();
}

TField* TClientDataSet::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f)
        fieldNotFound(name);
    return f;
}

void TClientDataSet::CreateDataSet()
{
    if (Active())
        Close();
    if (m_fieldDefs.Count() == 0)
        throw ConversionError(QStringLiteral("No se puede crear una tabla sin definiciones de campos"));
    auto& d = *m_impl;
    d.fire(BeforeOpen);
    d.rebuildFields();
    d.resetData();
    // An index or filter naming a field that is gone leaves the table in insertion order, unfiltered.
    try {
        d.resolveIndex();
    } catch (const ConversionError&) {
        d.keys.clear();
        m_indexFieldNames.clear();
        m_indexName.clear();
    }
    d.rangeActive = false;
    if (d.filter) {
        try {
            bindFilter(*d.filter, *this);
        } catch (const ConversionError&) {
            d.filter.reset();
            m_filterText.clear();
        }
    }
    m_state = dsBrowse;
    m_modified = false;
    m_eof = m_bof = true;
    d.notifyReset();
    d.notifyState();
    d.fire(AfterOpen);
}

void TClientDataSet::Open()
{
    if (Active())
        return;
    if (m_fieldDefs.Count() == 0)
        throw ConversionError(QStringLiteral("Falta el proveedor o el paquete de datos de la tabla"));
    CreateDataSet();
}

void TClientDataSet::Close()
{
    if (!Active())
        return;
    auto& d = *m_impl;
    d.fire(BeforeClose);
    for (auto& c : d.buf)
        c.reset();
    d.resetData();
    d.rangeActive = false;
    m_state = dsInactive;
    m_modified = false;
    m_eof = m_bof = true;
    d.notifyReset();
    d.notifyState();
    d.fire(AfterClose);
}

void TClientDataSet::EmptyDataSet()
{
    auto& d = *m_impl;
    d.checkActive();
    if (d.editing()) {
        for (auto& c : d.buf)
            c.reset();
        m_state = dsBrowse;
        m_modified = false;
        d.notifyState();
    }
    d.resetData();
    m_eof = m_bof = true;
    d.notifyReset();
}

// ---- editing

void TClientDataSet::Append() { m_impl->beginInsert(true); }
void TClientDataSet::Insert() { m_impl->beginInsert(false); }

void TClientDataSet::Edit()
{
    auto& d = *m_impl;
    d.checkActive();
    if (d.editing())
        return;
    if (d.view.empty()) {
        Insert();
        return;
    }
    d.fire(BeforeEdit);
    d.editRow = d.view[size_t(d.pos)];
    for (size_t i = 0; i < d.cols.size(); ++i)
        d.cols[i].readRow(d.editRow, d.buf[i]);
    m_state = dsEdit;
    m_modified = false;
    d.notifyState();
    d.fire(AfterEdit);
}

void TClientDataSet::Post()
{
    auto& d = *m_impl;
    d.checkActive();
    if (!d.editing())
        return;
    d.fire(BeforePost);
    for (const auto& f : m_fields)
        if (f->Required() && d.buf[size_t(f->Index())].null)
            throw ConversionError(QStringLiteral("El campo '%1' debe tener un valor").arg(f->DisplayLabel()));
    const bool wasInsert = m_state == dsInsert;
    // Where the record was shown: its row, or the new record's row.
    const int oldRow = wasInsert ? d.insPos : d.pos;
    const int oldCount = int(d.view.size());
    const bool reordered = d.orderPending;
    d.storeBuffer();
    m_state = dsBrowse;
    m_modified = false;
    for (auto& c : d.buf)
        c.reset();
    // A new record out of index order waits to be sorted in; shown, it takes its place
    // now (one search and shift), so the controls are told where it went.
    if (!reordered && d.orderPending && !d.observers.empty() && m_disableCount == 0)
        d.ensureOrder();
    m_eof = m_bof = d.view.empty();
    // Compact text arenas once garbage outweighs what is alive.
    for (auto& c : d.cols)
        if (c.kind == Kind::Text && c.garbage > 4096 && c.garbage > c.chars.size() / 2)
            c.compactText(d.natural);
    const int shownBefore = oldCount + (wasInsert ? 1 : 0);
    const int shownNow = int(d.view.size());
    if (reordered || d.orderPending) {
        d.notifyReset();
    } else if (shownNow == shownBefore) {
        // Still shown: in place, or moved to its place in the index.
        if (d.pos == oldRow) {
            d.notifyRow(d.pos);
        } else {
            d.notifyRemoved(oldRow);
            d.notifyInserted(d.pos);
        }
    } else if (shownNow == shownBefore - 1) {
        d.notifyRemoved(oldRow);  // the filter or range leaves it out now
    } else {
        d.notifyReset();
    }
    d.notifyRecord(nullptr);
    d.notifyState();
    d.fire(AfterPost);
}

void TClientDataSet::Cancel()
{
    auto& d = *m_impl;
    if (!d.editing())
        return;
    d.fire(BeforeCancel);
    const bool wasInsert = m_state == dsInsert;
    if (wasInsert)
        d.fire(BeforeScroll);
    const int insertedRow = d.insPos;
    for (auto& c : d.buf)
        c.reset();
    m_state = dsBrowse;
    m_modified = false;
    if (d.pos >= int(d.view.size()))
        d.pos = int(d.view.size()) - 1;
    m_eof = m_bof = d.view.empty();
    if (wasInsert && d.orderPending)
        d.notifyReset();
    else if (wasInsert)
        d.notifyRemoved(insertedRow);
    else
        d.notifyRow(d.pos);
    d.notifyRecord(nullptr);
    d.notifyState();
    d.fire(AfterCancel);
    if (wasInsert)
        d.fire(AfterScroll);
}

void TClientDataSet::Delete()
{
    auto& d = *m_impl;
    d.checkActive();
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (d.view.empty())
        throw ConversionError(QStringLiteral("No se puede realizar esta operación sobre una tabla vacía"));
    const bool reordered = d.orderPending;
    d.ensureOrder();
    d.fire(BeforeDelete);
    d.fire(BeforeScroll);
    if (m_state == dsEdit) {
        for (auto& c : d.buf)
            c.reset();
        m_state = dsBrowse;
        m_modified = false;
    }
    const int deletedRow = d.pos;
    const uint32_t row = d.view[size_t(d.pos)];
    d.view.erase(size_t(d.pos));
    d.natural.erase(d.naturalIndex(row));
    for (auto& c : d.cols)
        if (c.kind == Kind::Text) {
            c.garbage += c.len[row];
        }
    const bool wasLast = d.pos >= int(d.view.size());
    if (wasLast)
        d.pos = int(d.view.size()) - 1;
    m_bof = d.view.empty() || d.pos == 0;
    m_eof = d.view.empty() || wasLast;
    if (reordered)
        d.notifyReset();
    else
        d.notifyRemoved(deletedRow);
    d.notifyState();
    d.fire(AfterDelete);
    d.fire(AfterScroll);
}

void TClientDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    try {
        for (int i = 0; i < values.size() && i < FieldCount(); ++i)
            if (values[i].isValid())
                Fields(i)->SetValue(values[i]);
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

// ---- navigation

void TClientDataSet::First()
{
    auto& d = *m_impl;
    d.checkBrowseMode();
    d.ensureOrder();
    m_bof = true;
    m_eof = d.view.empty();
    d.scrollTo(d.view.empty() ? -1 : 0);
}

void TClientDataSet::Last()
{
    auto& d = *m_impl;
    d.checkBrowseMode();
    d.ensureOrder();
    m_eof = true;
    m_bof = d.view.empty();
    d.scrollTo(int(d.view.size()) - 1);
}

int TClientDataSet::MoveBy(int distance)
{
    auto& d = *m_impl;
    d.checkBrowseMode();
    d.ensureOrder();
    if (d.view.empty()) {
        m_eof = m_bof = true;
        return 0;
    }
    // Moving on from an edge already reached does nothing, as a "while not Eof" loop expects.
    if (!((distance > 0 && !m_eof) || (distance < 0 && !m_bof)))
        return 0;
    m_bof = m_eof = false;
    const int target = std::clamp(d.pos + distance, 0, int(d.view.size()) - 1);
    const int moved = target - d.pos;
    if (distance > 0 && moved < distance)
        m_eof = true;
    if (distance < 0 && moved > distance)
        m_bof = true;
    if (moved != 0)
        d.scrollTo(target);
    return moved;
}

void TClientDataSet::Next() { MoveBy(1); }
void TClientDataSet::Prior() { MoveBy(-1); }

int TClientDataSet::RecNo() const
{
    auto& d = *m_impl;
    d.ensureOrder();
    if (m_state == dsInactive)
        return 0;
    if (m_state == dsInsert)
        return d.insPos + 1;
    return d.pos < 0 ? 0 : d.pos + 1;
}

void TClientDataSet::SetRecNo(int recNo)
{
    auto& d = *m_impl;
    d.checkBrowseMode();
    d.ensureOrder();
    if (d.view.empty())
        return;
    const int target = std::clamp(recNo, 1, int(d.view.size())) - 1;
    if (target == d.pos)
        return;
    m_eof = m_bof = false;
    d.scrollTo(target);
}

int TClientDataSet::RecordCount() const { return Active() ? int(m_impl->view.size()) : 0; }

TBookmark TClientDataSet::GetBookmark() const
{
    auto& d = *m_impl;
    if (m_state == dsInactive || m_state == dsInsert)
        return {};
    d.ensureOrder();
    if (d.pos < 0 || size_t(d.pos) >= d.view.size())
        return {};
    return {d.view[size_t(d.pos)], d.generation};
}

bool TClientDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    const auto& d = *m_impl;
    return Active() && !bookmark.isNull() && bookmark.generation == d.generation && d.live(bookmark.row);
}

bool TClientDataSet::GotoBookmark(const TBookmark& bookmark)
{
    auto& d = *m_impl;
    if (!BookmarkValid(bookmark))
        return false;
    d.checkBrowseMode();
    d.ensureOrder();
    const int target = d.viewIndex(bookmark.row);
    if (target < 0)
        return false;
    m_eof = m_bof = false;
    if (target != d.pos)
        d.scrollTo(target);
    return true;
}

bool TClientDataSet::IsEmpty() const { return m_state != dsInsert && RecordCount() == 0; }

// ---- order

namespace {
// Re-applies order, filter and range, keeping the cursor on its record when it stays visible.
void reorder(TClientDataSet::Impl& d, TClientDataSet& q, bool resetCursor)
{
    if (!q.Active())
        return;
    d.checkBrowseMode();
    const int64_t cur = (d.pos >= 0 && d.pos < int(d.view.size())) ? int64_t(d.view[size_t(d.pos)]) : -1;
    d.rebuildView();
    int p = d.view.empty() ? -1 : 0;
    if (!resetCursor && cur >= 0) {
        if (const int at = d.viewIndex(uint32_t(cur)); at >= 0)
            p = at;
    }
    d.pos = p;
    d.notifyReset();
}
} // namespace

void TClientDataSet::SetIndexFieldNames(const QString& names)
{
    auto& d = *m_impl;
    const QString oldNames = m_indexFieldNames, oldName = m_indexName;
    m_indexFieldNames = names;
    m_indexName.clear();
    if (!Active())
        return;
    try {
        d.resolveIndex();
    } catch (...) {
        m_indexFieldNames = oldNames;
        m_indexName = oldName;
        d.resolveIndex();
        throw;
    }
    d.rangeActive = false;
    reorder(d, *this, false);
    const bool top = d.pos <= 0;
    m_bof = top;
    m_eof = d.view.empty();
}

void TClientDataSet::AddIndex(const QString& name, const QString& fields, TIndexOptions options,
                              const QString& descFields, const QString& caseInsFields)
{
    auto& d = *m_impl;
    if (Active()) {
        d.fieldList(fields);
        d.fieldList(descFields);
        d.fieldList(caseInsFields);
    }
    auto it = std::find_if(d.indexes.begin(), d.indexes.end(),
                           [&](const Impl::IndexDef& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; });
    Impl::IndexDef def{name, fields, descFields, caseInsFields, options};
    if (it != d.indexes.end())
        *it = def;
    else
        d.indexes.push_back(def);
}

void TClientDataSet::DeleteIndex(const QString& name)
{
    auto& d = *m_impl;
    d.indexes.erase(std::remove_if(d.indexes.begin(), d.indexes.end(),
                                   [&](const Impl::IndexDef& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; }),
                    d.indexes.end());
    if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
        SetIndexName(QString());
}

void TClientDataSet::SetIndexName(const QString& name)
{
    auto& d = *m_impl;
    const QString oldNames = m_indexFieldNames, oldName = m_indexName;
    m_indexName = name;
    m_indexFieldNames.clear();
    if (!Active())
        return;
    try {
        d.resolveIndex();
    } catch (...) {
        m_indexFieldNames = oldNames;
        m_indexName = oldName;
        d.resolveIndex();
        throw;
    }
    d.rangeActive = false;
    reorder(d, *this, false);
    m_bof = d.pos <= 0;
    m_eof = d.view.empty();
}

// ---- filter and range

void TClientDataSet::SetFilter(const QString& text)
{
    auto& d = *m_impl;
    FilterPtr parsed;
    if (!text.trimmed().isEmpty()) {
        parsed = parseFilter(text);
        if (Active())
            bindFilter(*parsed, *this);
    }
    d.filter = std::move(parsed);
    m_filterText = text;
    if (Active() && m_filtered) {
        reorder(d, *this, true);
        m_bof = true;
        m_eof = d.view.empty();
        d.fire(AfterScroll);
    }
}

void TClientDataSet::SetFiltered(bool v)
{
    auto& d = *m_impl;
    if (v == m_filtered)
        return;
    m_filtered = v;
    if (Active()) {
        reorder(d, *this, true);
        m_bof = true;
        m_eof = d.view.empty();
        d.fire(AfterScroll);
    }
}

void TClientDataSet::SetRange(const QVariantList& startValues, const QVariantList& endValues)
{
    auto& d = *m_impl;
    d.checkActive();
    if (d.keys.empty())
        throw ConversionError(QStringLiteral("No hay un índice activo"));
    d.rangeStartRaw = startValues;
    d.rangeEndRaw = endValues;
    d.rangeActive = true;
    d.bindRange();
    reorder(d, *this, true);
    m_bof = true;
    m_eof = d.view.empty();
    d.fire(AfterScroll);
}

void TClientDataSet::CancelRange()
{
    auto& d = *m_impl;
    if (!d.rangeActive)
        return;
    d.rangeActive = false;
    d.rangeStart.clear();
    d.rangeEnd.clear();
    reorder(d, *this, false);
    m_bof = d.pos <= 0;
    m_eof = d.view.empty();
}

// ---- search

bool TClientDataSet::Impl::matches(uint32_t row, const std::vector<int>& fields, const std::vector<Cell>& keyCells,
                                   TLocateOptions options) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const Column& c = cols[size_t(fields[i])];
        const Cell& k = keyCells[i];
        const bool n = c.isNull(row);
        if (k.null || n) {
            if (k.null != n)
                return false;
            continue;
        }
        if (c.kind == Kind::Text) {
            const QStringView t = c.text(row);
            const Qt::CaseSensitivity cs = options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const bool ok = options.testFlag(loPartialKey) ? t.startsWith(k.s, cs) : t.compare(k.s, cs) == 0;
            if (!ok)
                return false;
        } else if (compareValues(c.kind, {&c, row, nullptr}, {nullptr, 0, &k}, false) != 0) {
            return false;
        }
    }
    return true;
}

int TClientDataSet::Impl::findRecord(const QString& keyFields, const QVariantList& values, TLocateOptions options)
{
    ensureOrder();
    const std::vector<int> fields = fieldList(keyFields);
    std::vector<Cell> keyCells(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const QVariant v = int(i) < values.size() ? values[int(i)] : QVariant();
        TField& f = *q->m_fields[size_t(fields[i])];
        if (f.kind() == Kind::Text) {
            // Keys are compared as typed, without the field's size limit.
            keyCells[i].null = !v.isValid() || v.isNull();
            keyCells[i].s = v.toString();
        } else {
            cellFromVariant(f, v, keyCells[i]);
        }
    }
    if (const int p = findByIndex(fields, keyCells, options); p != -2)
        return p;
    for (size_t p = 0; p < view.size(); ++p)
        if (matches(view[p], fields, keyCells, options))
            return int(p);
    return -1;
}

int TClientDataSet::Impl::findByIndex(const std::vector<int>& fields, const std::vector<Cell>& keyCells,
                                      TLocateOptions options)
{
    // The index orders rows by typed comparison, which for exact keys agrees with
    // matching: partial and case-insensitive searches scan instead.
    if (fields.empty() || fields.size() > keys.size() || options.testFlag(loPartialKey)
        || options.testFlag(loCaseInsensitive))
        return -2;
    for (size_t i = 0; i < fields.size(); ++i) {
        const KeyPart& k = keys[i];
        if (k.field != fields[i] || (k.caseIns && cols[size_t(k.field)].kind == Kind::Text))
            return -2;
    }
    const auto cmp = [&](uint32_t row) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Column& c = cols[size_t(fields[i])];
            const int r = compareValues(c.kind, {&c, row, nullptr}, {nullptr, 0, &keyCells[i]}, false);
            if (r != 0)
                return keys[i].desc ? -r : r;
        }
        return 0;
    };
    const size_t at = view.partitionPoint([&](uint32_t row) { return cmp(row) < 0; });
    if (at == view.size() || cmp(view[at]) != 0 || !matches(view[at], fields, keyCells, options))
        return -1;
    return int(at);
}

void TClientDataSet::Impl::adoptRows(std::vector<Column>&& staged, uint32_t count, const TFieldDefs* defs)
{
    const int saved = q->m_disableCount;
    ++q->m_disableCount; // one change notice for the whole load
    try {
        if (defs) {
            q->Close();
            q->m_fieldDefs.Assign(*defs);
            q->CreateDataSet();
        } else if (q->Active()) {
            q->EmptyDataSet();
        } else {
            q->CreateDataSet();
        }
    } catch (...) {
        q->m_disableCount = saved;
        throw;
    }
    const bool rowEvents = q->BeforeInsert || q->AfterInsert || q->OnNewRecord || q->BeforePost || q->AfterPost;
    if (rowEvents) {
        // The dataset reacts to each record: append them one by one, as typed.
        try {
            for (uint32_t r = 0; r < count; ++r) {
                q->Append();
                for (size_t i = 0; i < staged.size() && i < buf.size(); ++i) {
                    Cell c;
                    staged[i].readRow(r, c);
                    if (!c.null) {
                        buf[i] = std::move(c);
                        q->m_modified = true;
                    }
                }
                q->Post();
            }
        } catch (...) {
            q->Cancel();
            q->m_disableCount = saved;
            throw;
        }
    } else {
        for (size_t i = 0; i < cols.size() && i < staged.size(); ++i)
            cols[i] = std::move(staged[i]);
        rows = count;
        natural.assignRange(0, count);
        rank.resize(count);
        for (uint32_t r = 0; r < count; ++r) {
            lastRank += RankGap;
            rank[r] = lastRank;
        }
        rebuildView();
    }
    pos = view.empty() ? -1 : 0;
    q->m_bof = true;
    q->m_eof = view.empty();
    q->m_disableCount = saved;
    pending = false;
    notifyReset();
    notifyState();
}

namespace {
QVariantList asList(const QVariant& v)
{
    if (v.typeId() == QMetaType::QVariantList)
        return v.toList();
    if (v.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QString& s : v.toStringList())
            out << s;
        return out;
    }
    return QVariantList{v};
}
} // namespace

bool TClientDataSet::Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options)
{
    auto& d = *m_impl;
    d.checkBrowseMode();
    const int p = d.findRecord(keyFields, keyValues, options);
    if (p < 0)
        return false;
    m_eof = m_bof = false;
    d.scrollTo(p);
    return true;
}

bool TClientDataSet::Locate(const QString& keyFields, const QVariant& keyValue, TLocateOptions options)
{
    return Locate(keyFields, asList(keyValue), options);
}

QVariant TClientDataSet::Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields)
{
    auto& d = *m_impl;
    d.checkActive();
    const std::vector<int> results = d.fieldList(resultFields);
    const int p = d.findRecord(keyFields, keyValues, {});
    if (p < 0)
        return QVariant();
    const uint32_t row = d.view[size_t(p)];
    if (results.size() == 1)
        return variantFromSrc(*m_fields[size_t(results[0])], d.at(row, results[0]));
    QVariantList out;
    for (int f : results)
        out << variantFromSrc(*m_fields[size_t(f)], d.at(row, f));
    return out;
}

QVariant TClientDataSet::Lookup(const QString& keyFields, const QVariant& keyValue, const QString& resultFields)
{
    return Lookup(keyFields, asList(keyValue), resultFields);
}

std::optional<Currency> TClientDataSet::LookupCurrency(const QString& keyFields, const QVariant& keyValue,
                                                       const QString& resultField)
{
    auto& d = *m_impl;
    d.checkActive();
    const TField* f = FieldByName(resultField);
    const int p = d.findRecord(keyFields, asList(keyValue), {});
    if (p < 0)
        return std::nullopt;
    const Src s = d.at(d.view[size_t(p)], f->Index());
    if (s.isNull())
        return std::nullopt;
    return amountOf(*f, s);
}

// ---- controls

void TClientDataSet::DisableControls() { ++m_disableCount; }

void TClientDataSet::EnableControls()
{
    if (m_disableCount == 0)
        return;
    if (m_disableCount == 1)
        m_impl->ensureOrder();
    if (--m_disableCount == 0 && m_impl->pending) {
        m_impl->pending = false;
        m_impl->notifyReset();
    }
}

void TClientDataSet::addObserver(DataSetObserver* o)
{
    auto& obs = m_impl->observers;
    if (o && std::find(obs.begin(), obs.end(), o) == obs.end())
        obs.push_back(o);
}

void TClientDataSet::removeObserver(DataSetObserver* o)
{
    auto& obs = m_impl->observers;
    obs.erase(std::remove(obs.begin(), obs.end(), o), obs.end());
}

// ---- shown rows

int TClientDataSet::displayRowCount() const { return Active() ? m_impl->displayCount() : 0; }

int TClientDataSet::currentDisplayRow() const
{
    auto& d = *m_impl;
    if (!Active())
        return -1;
    // The record being inserted has its place already (rows still to be sorted
    // in cannot move it): no sorting for each value typed into it.
    if (m_state == dsInsert)
        return d.insPos;
    d.ensureOrder();
    return d.pos;
}

namespace {
// The stored value a shown row holds in a field: the record being inserted has its own
// buffer; nothing past the rows or the fields.
std::optional<Src> shownCell(const TClientDataSet::Impl& d, int displayRow, int field, int fieldCount)
{
    const int64_t p = d.displayToPhysical(displayRow);
    if (p == -2 || field < 0 || field >= fieldCount)
        return std::nullopt;
    return p == -1 ? Src{nullptr, 0, &d.buf[size_t(field)]} : d.at(uint32_t(p), field);
}
} // namespace

QVariant TClientDataSet::cellValue(int displayRow, int field) const
{
    const std::optional<Src> s = shownCell(*m_impl, displayRow, field, FieldCount());
    return s ? variantFromSrc(*m_fields[size_t(field)], *s) : QVariant();
}

Currency TClientDataSet::cellCurrency(int displayRow, int field) const
{
    const std::optional<Src> s = shownCell(*m_impl, displayRow, field, FieldCount());
    return s ? amountOf(*m_fields[size_t(field)], *s) : Currency();
}

QString TClientDataSet::cellDisplayText(int displayRow, int field) const
{
    const std::optional<Src> s = shownCell(*m_impl, displayRow, field, FieldCount());
    return s ? displayFromSrc(*m_fields[size_t(field)], *s) : QString();
}

bool TClientDataSet::cellIsNull(int displayRow, int field) const
{
    const std::optional<Src> s = shownCell(*m_impl, displayRow, field, FieldCount());
    return !s || s->isNull();
}

int TClientDataSet::recNoForDisplayRow(int displayRow) const
{
    auto& d = *m_impl;
    d.ensureOrder();
    if (displayRow < 0 || displayRow >= displayRowCount())
        return 0;
    if (m_state == dsInsert) {
        if (displayRow == d.insPos)
            return 0;
        if (displayRow > d.insPos)
            return displayRow;
    }
    return displayRow + 1;
}

int TClientDataSet::displayRowForRecNo(int recNo) const
{
    auto& d = *m_impl;
    d.ensureOrder();
    if (recNo < 1 || recNo > RecordCount())
        return -1;
    const int r = recNo - 1;
    if (m_state == dsInsert && r >= d.insPos)
        return r + 1;
    return r;
}
