#include "platform/data/DataSetLoader.h"

#include "platform/data/DataSetInternal.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

using namespace qdata;

struct DataSetLoader::Stage {
    TFieldDefs defs;
    bool recreate = false;
    std::vector<Column> cols;
    std::vector<int> sizeLimit; // characters kept of a text field; 0 = all
};

DataSetLoader::DataSetLoader(TClientDataSet& target, const TFieldDefs& defs, bool recreate)
    : d(std::make_unique<Stage>()), m_target(target)
{
    d->defs.Assign(defs);
    d->recreate = recreate;
    d->cols.resize(size_t(defs.Count()));
    d->sizeLimit.resize(size_t(defs.Count()), 0);
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& def = defs[i];
        d->cols[size_t(i)].kind = kindOf(def.DataType());
        // String fields keep at most Size characters; memos keep everything.
        if (d->cols[size_t(i)].kind == Kind::Text && def.DataType() != ftMemo && def.DataType() != ftWideMemo)
            d->sizeLimit[size_t(i)] = std::max(0, def.Size());
    }
}

DataSetLoader::~DataSetLoader() = default;

int DataSetLoader::fieldCount() const { return d->defs.Count(); }
const TFieldDef& DataSetLoader::field(int f) const { return d->defs[f]; }
TField::Kind DataSetLoader::kind(int f) const { return d->cols[size_t(f)].kind; }

void DataSetLoader::reserve(size_t rows, double textCharsPerRow)
{
    size_t textCols = 0;
    for (const Column& c : d->cols)
        textCols += c.kind == Kind::Text;
    for (Column& c : d->cols) {
        c.reserve(rows);
        if (c.kind == Kind::Text && textCols > 0 && textCharsPerRow > 0) {
            // Spread by what each column holds so far (even when nothing yet).
            const double share = m_rows > 0 && textChars() > 0 ? double(c.chars.size()) / double(textChars())
                                                                : 1.0 / double(textCols);
            c.chars.reserve(size_t(double(rows) * textCharsPerRow * share * 1.02) + 16);
        }
    }
}

size_t DataSetLoader::textChars() const
{
    size_t n = 0;
    for (const Column& c : d->cols)
        n += c.chars.size();
    return n;
}

void DataSetLoader::beginRow()
{
    const size_t r = m_rows++;
    for (Column& c : d->cols) {
        switch (c.kind) {
        case Kind::Int32: c.i32.push_back(0); break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime: c.i64.push_back(0); break;
        case Kind::Float: c.f64.push_back(0.0); break;
        case Kind::Bool: c.b8.push_back(0); break;
        case Kind::Text:
            c.off.push_back(uint32_t(c.chars.size()));
            c.len.push_back(0);
            break;
        case Kind::Bytes: c.bytes.emplace_back(); break;
        case Kind::Variant: c.vars.emplace_back(); break;
        }
        if ((r >> 6) >= c.nulls.size())
            c.nulls.push_back(0);
        c.nulls[r >> 6] |= uint64_t(1) << (r & 63);
    }
}

namespace {
inline void present(Column& c, size_t r) { c.nulls[r >> 6] &= ~(uint64_t(1) << (r & 63)); }
} // namespace

void DataSetLoader::setInt32(int f, int32_t v)
{
    Column& c = d->cols[size_t(f)];
    c.i32.back() = v;
    present(c, m_rows - 1);
}

void DataSetLoader::setInt64(int f, int64_t v)
{
    Column& c = d->cols[size_t(f)];
    c.i64.back() = v;
    present(c, m_rows - 1);
}

void DataSetLoader::setFloat(int f, double v)
{
    Column& c = d->cols[size_t(f)];
    c.f64.back() = v;
    present(c, m_rows - 1);
}

void DataSetLoader::setMoneyRaw(int f, int64_t raw) { setInt64(f, raw); }
void DataSetLoader::setDateTimeMs(int f, int64_t ms) { setInt64(f, ms); }

void DataSetLoader::setBool(int f, bool v)
{
    Column& c = d->cols[size_t(f)];
    c.b8.back() = v ? 1 : 0;
    present(c, m_rows - 1);
}

char16_t* DataSetLoader::textBuffer(int f, size_t maxChars)
{
    Column& c = d->cols[size_t(f)];
    // A value given twice in one row: the first one's characters go.
    c.chars.resize(c.off.back());
    c.chars.resize(c.off.back() + maxChars);
    return c.chars.data() + c.off.back();
}

void DataSetLoader::endText(int f, size_t chars)
{
    Column& c = d->cols[size_t(f)];
    const int limit = d->sizeLimit[size_t(f)];
    if (limit > 0 && chars > size_t(limit))
        chars = size_t(limit);
    c.chars.resize(c.off.back() + chars);
    if (c.chars.size() > UINT32_MAX)
        throw ConversionError(QStringLiteral("El texto del campo %1 excede el tamaño que admite la tabla").arg(d->defs[f].Name()));
    c.len.back() = uint32_t(chars);
    present(c, m_rows - 1);
}

void DataSetLoader::dropRow()
{
    if (m_rows == 0)
        return;
    const size_t r = --m_rows;
    for (Column& c : d->cols) {
        switch (c.kind) {
        case Kind::Int32: c.i32.pop_back(); break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime: c.i64.pop_back(); break;
        case Kind::Float: c.f64.pop_back(); break;
        case Kind::Bool: c.b8.pop_back(); break;
        case Kind::Text:
            c.chars.resize(c.off.back());
            c.off.pop_back();
            c.len.pop_back();
            break;
        case Kind::Bytes: c.bytes.pop_back(); break;
        case Kind::Variant: c.vars.pop_back(); break;
        }
        if ((r & 63) == 0)
            c.nulls.pop_back();
    }
}

void DataSetLoader::checkRequired() const
{
    if (m_rows == 0)
        return;
    const uint32_t r = uint32_t(m_rows - 1);
    for (int i = 0; i < d->defs.Count(); ++i)
        if (d->defs[i].Required() && d->cols[size_t(i)].isNull(r))
            throw ConversionError(QStringLiteral("Field '%1' must have a value").arg(d->defs[i].Name()));
}

void DataSetLoader::commit()
{
    auto& impl = m_target.impl();
    impl.adoptRows(std::move(d->cols), uint32_t(m_rows), d->recreate ? &d->defs : nullptr);
    d->cols.clear();
    m_rows = 0;
    // On the first row, as a load ends; its scroll events fire once.
    m_target.First();
}
