#include "platform/data/DataSetLoader.h"

#include "platform/data/DataSetInternal.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

using namespace qdata;

struct DataSetLoader::Stage {
    TFieldDefs defs;
    bool recreate = false;
    std::vector<Column> cols;
};

DataSetLoader::DataSetLoader(TClientDataSet& target, const TFieldDefs& defs, bool recreate)
    : d(std::make_unique<Stage>()), m_target(target)
{
    d->defs.Assign(defs);
    d->recreate = recreate;
    d->cols.resize(size_t(defs.Count()));
    m_text.resize(size_t(defs.Count()));
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& def = defs[i];
        d->cols[size_t(i)].kind = kindOf(def.DataType());
        // String fields keep at most Size characters; memos keep everything.
        if (d->cols[size_t(i)].kind == Kind::Text && def.DataType() != ftMemo && def.DataType() != ftWideMemo)
            m_text[size_t(i)].limit = size_t(std::max(0, def.Size()));
        m_anyRequired = m_anyRequired || def.Required();
    }
    m_slot.resize(size_t(defs.Count()), nullptr);
    m_nullWord.resize(size_t(defs.Count()), nullptr);
}

void DataSetLoader::viewText(int f)
{
    Column& c = d->cols[size_t(f)];
    TextTail& t = m_text[size_t(f)];
    // All the storage holds is in use as far as the vector knows: growth within it
    // is then free (the characters are left as they are).
    c.chars.resize(c.chars.capacity());
    t.base = c.chars.data();
    t.size = c.chars.size();
}

void DataSetLoader::growText(int f, size_t chars)
{
    Column& c = d->cols[size_t(f)];
    c.chars.resize(m_text[size_t(f)].end);   // what moves when the storage grows
    c.chars.reserve(std::max(chars, c.chars.capacity() * 2));
    viewText(f);
}

void DataSetLoader::textTooLong(int f) const
{
    throw ConversionError(QStringLiteral("El texto del campo %1 excede el tamaño que admite la tabla").arg(d->defs[f].Name()));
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
    const size_t allText = textChars();
    for (size_t f = 0; f < d->cols.size(); ++f) {
        Column& c = d->cols[f];
        c.reserve(rows);
        if (c.kind == Kind::Text && textCols > 0 && textCharsPerRow > 0) {
            // Spread by what each column holds so far (even when nothing yet).
            const TextTail& t = m_text[f];
            const double share = allText > 0 ? double(t.end) / double(allText) : 1.0 / double(textCols);
            const size_t want = size_t(double(rows) * textCharsPerRow * share * 1.02) + 16;
            if (want > c.chars.capacity()) {
                c.chars.resize(t.end);
                c.chars.reserve(want);
                viewText(int(f));
            }
        }
    }
    // The row begun last keeps its places (storage moved).
    if (m_rows > 0)
        placeRow();
}

size_t DataSetLoader::textChars() const
{
    size_t n = 0;
    for (size_t f = 0; f < d->cols.size(); ++f)
        if (d->cols[f].kind == Kind::Text)
            n += m_text[f].end;
    return n;
}

void DataSetLoader::beginRow()
{
    const size_t r = m_rows++;
    m_nullBit = uint64_t(1) << (r & 63);
    for (size_t f = 0; f < d->cols.size(); ++f) {
        Column& c = d->cols[f];
        switch (c.kind) {
        case Kind::Int32: m_slot[f] = &c.i32.emplace_back(0); break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime: m_slot[f] = &c.i64.emplace_back(0); break;
        case Kind::Float: m_slot[f] = &c.f64.emplace_back(0.0); break;
        case Kind::Bool: m_slot[f] = &c.b8.emplace_back(0); break;
        case Kind::Text:
            m_text[f].rowOff = m_text[f].end;
            c.off.push_back(uint32_t(m_text[f].end));
            m_text[f].len = &c.len.emplace_back(0);
            break;
        case Kind::Bytes: c.bytes.emplace_back(); break;
        case Kind::Variant: c.vars.emplace_back(); break;
        }
        if ((r >> 6) >= c.nulls.size())
            c.nulls.push_back(0);
        uint64_t& word = c.nulls[r >> 6];
        word |= m_nullBit;
        m_nullWord[f] = &word;
    }
}

// The same places found again (after the storage moved).
void DataSetLoader::placeRow()
{
    const size_t r = m_rows - 1;
    m_nullBit = uint64_t(1) << (r & 63);
    for (size_t f = 0; f < d->cols.size(); ++f) {
        Column& c = d->cols[f];
        switch (c.kind) {
        case Kind::Int32: m_slot[f] = &c.i32.back(); break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime: m_slot[f] = &c.i64.back(); break;
        case Kind::Float: m_slot[f] = &c.f64.back(); break;
        case Kind::Bool: m_slot[f] = &c.b8.back(); break;
        case Kind::Text: m_text[f].len = &c.len.back(); break;
        case Kind::Bytes:
        case Kind::Variant: break;
        }
        m_nullWord[f] = &c.nulls[r >> 6];
    }
}

void DataSetLoader::dropRow()
{
    if (m_rows == 0)
        return;
    const size_t r = --m_rows;
    for (size_t f = 0; f < d->cols.size(); ++f) {
        Column& c = d->cols[f];
        switch (c.kind) {
        case Kind::Int32: c.i32.pop_back(); break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime: c.i64.pop_back(); break;
        case Kind::Float: c.f64.pop_back(); break;
        case Kind::Bool: c.b8.pop_back(); break;
        case Kind::Text:
            m_text[f].end = c.off.back();
            c.off.pop_back();
            c.len.pop_back();
            break;
        case Kind::Bytes: c.bytes.pop_back(); break;
        case Kind::Variant: c.vars.pop_back(); break;
        }
        if ((r & 63) == 0)
            c.nulls.pop_back();
    }
    if (m_rows > 0)
        placeRow();
}

void DataSetLoader::checkRequiredFields() const
{
    if (m_rows == 0)
        return;
    const uint32_t r = uint32_t(m_rows - 1);
    for (int i = 0; i < d->defs.Count(); ++i)
        if (d->defs[i].Required() && d->cols[size_t(i)].isNull(r))
            throw ConversionError(QStringLiteral("El campo '%1' debe tener un valor").arg(d->defs[i].Name()));
}

void DataSetLoader::commit()
{
    for (size_t f = 0; f < d->cols.size(); ++f)
        if (d->cols[f].kind == Kind::Text)
            d->cols[f].chars.resize(m_text[f].end);
    auto& impl = m_target.impl();
    impl.adoptRows(std::move(d->cols), uint32_t(m_rows), d->recreate ? &d->defs : nullptr);
    d->cols.clear();
    m_rows = 0;
    // On the first row, as a load ends; its scroll events fire once.
    m_target.First();
}
