#include "payroll/contributionsheet/PilaReader.h"

#include "platform/rtl/NumberText.h"

#include <QChar>

#include <limits>

namespace Pila {

namespace {

constexpr FieldDef kPilaFields[FieldCount] = {
    {"Campo2", Kind::Integer, 0},  {"Campo3", Kind::Text, 2},     {"Campo4", Kind::Text, 15},
    {"Campo11", Kind::Text, 100},  {"Campo15", Kind::Text, 1},    {"Campo16", Kind::Text, 1},
    {"Campo17", Kind::Text, 1},    {"Campo18", Kind::Text, 1},    {"Campo19", Kind::Text, 1},
    {"Campo20", Kind::Text, 1},    {"Campo21", Kind::Text, 1},    {"Campo22", Kind::Text, 1},
    {"Campo23", Kind::Text, 1},    {"Campo24", Kind::Text, 1},    {"Campo25", Kind::Text, 1},
    {"Campo26", Kind::Text, 1},    {"Campo27", Kind::Text, 1},    {"Campo28", Kind::Text, 1},
    {"Campo29", Kind::Text, 1},    {"Campo30", Kind::Integer, 0}, {"Campo31", Kind::Text, 6},
    {"Campo32", Kind::Text, 6},    {"Campo33", Kind::Text, 6},    {"Campo34", Kind::Text, 6},
    {"Campo35", Kind::Text, 6},    {"Campo36", Kind::Integer, 0}, {"Campo37", Kind::Integer, 0},
    {"Campo38", Kind::Integer, 0}, {"Campo42", Kind::Money, 0},   {"Campo43", Kind::Money, 0},
    {"Campo44", Kind::Money, 0},   {"Campo45", Kind::Money, 0},   {"Campo47", Kind::Money, 0},
    {"Campo48", Kind::Money, 0},   {"Campo51", Kind::Money, 0},   {"Campo55", Kind::Money, 0},
    {"Campo56", Kind::Money, 0},   {"Campo63", Kind::Money, 0},   {"Campo65", Kind::Money, 0},
    {"Campo67", Kind::Money, 0},   {"Campo69", Kind::Money, 0},   {"Campo98", Kind::Text, 7},
    {"Total164", Kind::Money, 0},  {"Total161", Kind::Money, 0},  {"Total167", Kind::Money, 0},
    {"TotalARL", Kind::Money, 0},  {"TotalCCF", Kind::Money, 0},  {"TotalICBF", Kind::Money, 0},
    {"TotalSENA", Kind::Money, 0}, {"Concepto164", Kind::Money, 0}, {"Concepto161", Kind::Money, 0},
    {"Concepto167", Kind::Money, 0}, {"Concepto169", Kind::Money, 0}, {"ConceptoARL", Kind::Money, 0},
    {"ConceptoCCF", Kind::Money, 0}, {"ConceptoICBF", Kind::Money, 0}, {"ConceptoSENA", Kind::Money, 0},
};

// A field of the fixed-position line: its first position (from 1) and its length.
struct FixedSpan {
    Field field;
    int start;
    int length;
};
// The fields read as they stand; Campo4, Campo11 and Campo51 are read apart.
constexpr FixedSpan kFixedSpans[] = {
    {Campo2, 3, 5},    {Campo3, 8, 2},    {Campo15, 137, 1}, {Campo16, 138, 1}, {Campo17, 139, 1},
    {Campo18, 140, 1}, {Campo19, 141, 1}, {Campo20, 142, 1}, {Campo21, 143, 1}, {Campo22, 144, 1},
    {Campo23, 145, 1}, {Campo24, 146, 1}, {Campo25, 147, 1}, {Campo26, 148, 1}, {Campo27, 149, 1},
    {Campo28, 150, 1}, {Campo29, 151, 1}, {Campo30, 152, 2}, {Campo31, 154, 6}, {Campo32, 160, 6},
    {Campo33, 166, 6}, {Campo34, 172, 6}, {Campo35, 178, 6}, {Campo36, 184, 2}, {Campo37, 186, 2},
    {Campo38, 188, 2}, {Campo42, 202, 9}, {Campo43, 211, 9}, {Campo44, 220, 9}, {Campo45, 229, 9},
    {Campo47, 245, 9}, {Campo48, 254, 9}, {Campo55, 315, 9}, {Campo56, 324, 9}, {Campo63, 399, 9},
    {Campo65, 415, 9}, {Campo67, 431, 9}, {Campo69, 447, 9},
};
constexpr int kIdStart = 10, kIdLength = 16;
// Surnames and names: first surname, second surname, first name, second name.
constexpr FixedSpan kNameSpans[] = {{Campo11, 37, 20}, {Campo11, 57, 30}, {Campo11, 87, 20}, {Campo11, 107, 30}};
// The solidarity fund: two numbers added.
constexpr FixedSpan kFondoSpans[] = {{Campo51, 281, 9}, {Campo51, 290, 9}};

// A field of the delimited line and its column (from 0).
struct DelimitedColumn {
    Field field;
    int column;
};
constexpr DelimitedColumn kDelimitedColumns[] = {
    {Campo2, 1},   {Campo3, 4},   {Campo31, 41}, {Campo32, 43}, {Campo33, 44}, {Campo34, 45},
    {Campo35, 46}, {Campo42, 54}, {Campo43, 55}, {Campo44, 56}, {Campo45, 57}, {Campo47, 59},
    {Campo55, 67}, {Campo63, 71}, {Campo65, 73}, {Campo67, 75}, {Campo69, 77},
};
constexpr int kDelimitedId = 5;
constexpr int kDelimitedNames[] = {16, 17, 18, 19};
constexpr int kDelimitedFondo[] = {63, 64};
constexpr int kDelimitedMinColumns = 78;

// Where a value stands, named only when it cannot be read: positions of the fixed
// line (from 1) or a column of the delimited one (from 0; named from 1, as a
// spreadsheet shows the columns).
struct PilaPlace {
    int start;
    int length;   // 0: a column
    QString text() const
    {
        if (length == 0)
            return QStringLiteral("la columna %1").arg(start + 1);
        return length == 1 ? QStringLiteral("la posición %1").arg(start)
                           : QStringLiteral("las posiciones %1 a %2").arg(start).arg(start + length - 1);
    }
};
PilaPlace pilaAt(const FixedSpan& s)
{
    return {s.start, s.length};
}
PilaPlace pilaColumn(int column)
{
    return {column, 0};
}
QStringView pilaSlice(const QString& text, const FixedSpan& s)
{
    return QStringView(text).mid(s.start - 1, s.length);
}

// A number of the line: false with the reason when it is not one. Empty text is an
// empty value unless the number is required.
bool pilaNumber(QStringView raw, Kind kind, bool required, const PilaPlace& where, Cell& cell, QString& error)
{
    const QStringView t = raw.trimmed();
    if (t.isEmpty()) {
        if (required) {
            error = QStringLiteral("falta el número en ") + where.text();
            return false;
        }
        cell = Cell{};
        return true;
    }
    // The digits as bytes; anything beyond Latin-1 is no digit anyway.
    char buffer[64];
    QByteArray longer;
    std::string_view view;
    if (t.size() <= qsizetype(sizeof buffer)) {
        for (qsizetype i = 0; i < t.size(); ++i)
            buffer[i] = t[i].unicode() < 128 ? char(t[i].unicode()) : '?';
        view = std::string_view(buffer, size_t(t.size()));
    } else {
        longer = t.toLatin1();
        view = std::string_view(longer.constData(), size_t(longer.size()));
    }
    int64_t n = 0;
    const NumberText::Result r = kind == Kind::Integer ? NumberText::toInt64(view, n) : NumberText::toScaled4(view, n);
    const bool fits = kind != Kind::Integer || (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max());
    if (r != NumberText::Result::Ok || !fits) {
        error = QStringLiteral("\"%1\" no es un número válido en %2").arg(t.toString(), where.text());
        return false;
    }
    cell.null = false;
    cell.number = n;
    cell.text.clear();
    return true;
}

void pilaText(Cell& cell, Field f, QStringView text)
{
    cell.null = false;
    cell.text = text.left(kPilaFields[f].size).toString();
}

bool pilaAssign(Line& line, Field f, QStringView raw, const PilaPlace& where, QString& error)
{
    Cell& cell = line.cells[size_t(f)];
    if (kPilaFields[f].kind == Kind::Text) {
        pilaText(cell, f, raw);
        return true;
    }
    return pilaNumber(raw, kPilaFields[f].kind, false, where, cell, error);
}

// The sum of two required decimal numbers.
bool pilaFondo(Line& line, QStringView a, const PilaPlace& aWhere, QStringView b, const PilaPlace& bWhere, QString& error)
{
    Cell x, y;
    if (!pilaNumber(a, Kind::Money, true, aWhere, x, error) || !pilaNumber(b, Kind::Money, true, bWhere, y, error))
        return false;
    const Currency sum = x.money() + y.money();
    Cell& cell = line.cells[Campo51];
    cell.null = false;
    cell.number = sum.raw();
    return true;
}

// Four parts without their surrounding blanks, one blank between each two.
QString pilaJoinNames(const std::array<QStringView, 4>& parts)
{
    QString out;
    out.reserve(103);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += parts[i].trimmed();
    }
    return out;
}

void pilaIdentification(Line& line, QStringView raw)
{
    line.identification = raw.trimmed().toString();
    pilaText(line.cells[Campo4], Campo4, line.identification);
}

// Reads one "02" line; false with the reason at the first value that is not a number.
bool pilaFixedLine(const QString& text, Line& line, QString& error)
{
    pilaIdentification(line, QStringView(text).mid(kIdStart - 1, kIdLength));
    std::array<QStringView, 4> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = pilaSlice(text, kNameSpans[i]);
    pilaText(line.cells[Campo11], Campo11, pilaJoinNames(names));
    for (const FixedSpan& s : kFixedSpans)
        if (!pilaAssign(line, s.field, pilaSlice(text, s), pilaAt(s), error))
            return false;
    const FixedSpan& a = kFondoSpans[0];
    const FixedSpan& b = kFondoSpans[1];
    return pilaFondo(line, pilaSlice(text, a), pilaAt(a), pilaSlice(text, b), pilaAt(b), error);
}

bool pilaDelimitedLine(const QStringList& cols, Line& line, QString& error)
{
    if (cols.size() < kDelimitedMinColumns) {
        error = QStringLiteral("la línea tiene %1 columnas y se esperan al menos %2").arg(cols.size()).arg(kDelimitedMinColumns);
        return false;
    }
    pilaIdentification(line, cols[kDelimitedId]);
    std::array<QStringView, 4> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = cols[kDelimitedNames[i]];
    pilaText(line.cells[Campo11], Campo11, pilaJoinNames(names));
    for (const DelimitedColumn& d : kDelimitedColumns)
        if (!pilaAssign(line, d.field, cols[d.column], pilaColumn(d.column), error))
            return false;
    return pilaFondo(line, cols[kDelimitedFondo[0]], pilaColumn(kDelimitedFondo[0]), cols[kDelimitedFondo[1]],
                     pilaColumn(kDelimitedFondo[1]), error);
}

const std::array<TotalRule, 7> kTotalRules = {{
    {Campo47, Total164},
    {Campo55, Total161},
    {Campo51, Total167},
    {Campo63, TotalARL},
    {Campo65, TotalCCF},
    {Campo69, TotalICBF},
    {Campo67, TotalSENA},
}};

const std::array<Comparison, 6> kComparisons = {{
    {Campo47, Concepto164, Total164},
    {Campo55, Concepto161, Total161},
    {Campo63, ConceptoARL, TotalARL},
    {Campo65, ConceptoCCF, TotalCCF},
    {Campo67, ConceptoSENA, TotalSENA},
    {Campo69, ConceptoICBF, TotalICBF},
}};

template <class Rules>
int pilaRuleIndex(const Rules& rules, Field f, Field Rules::value_type::*member)
{
    for (size_t i = 0; i < rules.size(); ++i)
        if (rules[i].*member == f)
            return int(i);
    return -1;
}

} // namespace

const FieldDef& fieldDef(int AField)
{
    return kPilaFields[AField];
}

int fieldOf(const QString& AName)
{
    for (int f = 0; f < FieldCount; ++f)
        if (AName == QLatin1String(kPilaFields[f].name))
            return f;
    return -1;
}

QString ReadError::message() const
{
    return QStringLiteral("Error en la línea %1 del archivo PILA: %2").arg(line).arg(text);
}

QStringList splitDelimited(const QString& ALine)
{
    QStringList cols = ALine.split(QLatin1Char('|'));
    for (QString& c : cols)
        if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"')))
            c = c.mid(1, c.size() - 2);
    return cols;
}

Sheet readFixed(const QStringList& ALines)
{
    Sheet sheet;
    sheet.lines.reserve(size_t(ALines.size()));
    for (int i = 0; i < ALines.size(); ++i) {
        const QString& text = ALines[i];
        if (!text.startsWith(QLatin1String("02")))
            continue;
        Line line;
        line.lineNo = i + 1;
        QString error;
        if (!pilaFixedLine(text, line, error)) {
            sheet.error = ReadError{i + 1, error};
            break;
        }
        if (line.cells[Campo3].text == QLatin1String("PE"))
            sheet.numeroPE = line.cells[Campo4].text;
        sheet.lines.push_back(std::move(line));
    }
    return sheet;
}

Sheet readDelimited(const QStringList& ALines)
{
    Sheet sheet;
    sheet.lines.reserve(size_t(ALines.size()));
    for (int i = 0; i < ALines.size(); ++i) {
        const QStringList cols = splitDelimited(ALines[i]);
        if (cols.value(0) != QLatin1String("2"))
            continue;
        Line line;
        line.lineNo = i + 1;
        QString error;
        if (!pilaDelimitedLine(cols, line, error)) {
            sheet.error = ReadError{i + 1, error};
            break;
        }
        sheet.lines.push_back(std::move(line));
    }
    return sheet;
}

QString LiquidationIndex::key(const QString& ANumeroNit, const QString& ACodigoNE)
{
    return ANumeroNit.trimmed() + QChar(0x1F) + ACodigoNE;
}

void LiquidationIndex::add(const QString& ANumeroNit, const QString& ACodigoNE, Currency AValor)
{
    const QString k = key(ANumeroNit, ACodigoNE);
    if (!FValues.contains(k))
        FValues.insert(k, AValor);
}

Currency LiquidationIndex::value(const QString& AIdentification, const QString& ACodigoNE) const
{
    return FValues.value(key(AIdentification, ACodigoNE));
}

const std::array<TotalRule, 7>& totalRules()
{
    return kTotalRules;
}

const std::array<ConceptRule, 7>& conceptRules()
{
    static const std::array<ConceptRule, 7> rules = {{
        {Concepto164, {QStringLiteral("NIE164")}},
        {Concepto161, {QStringLiteral("NIE161")}},
        {Concepto167, {QStringLiteral("NIE167"), QStringLiteral("NIE169")}},
        {ConceptoARL, {QStringLiteral("PARARL")}},
        {ConceptoCCF, {QStringLiteral("PARCCF")}},
        {ConceptoICBF, {QStringLiteral("PARICBF")}},
        {ConceptoSENA, {QStringLiteral("PARSENA")}},
    }};
    return rules;
}

const std::array<Comparison, 6>& comparisons()
{
    return kComparisons;
}

int comparisonOf(int ASheetField)
{
    for (size_t i = 0; i < kComparisons.size(); ++i)
        if (kComparisons[i].sheet == ASheetField)
            return int(i);
    return -1;
}

std::vector<Group> groupLines(const std::vector<Line>& ALines, const LiquidationIndex& ALiquidation)
{
    const auto& concepts = conceptRules();
    // Where each comparison finds its two values in a group.
    std::array<std::pair<int, int>, 6> compared{};
    for (size_t i = 0; i < kComparisons.size(); ++i)
        compared[i] = {pilaRuleIndex(concepts, kComparisons[i].liquidation, &ConceptRule::field),
                       pilaRuleIndex(kTotalRules, kComparisons[i].total, &TotalRule::total)};

    std::vector<Group> groups;
    const QString* previous = nullptr;
    for (size_t i = 0; i < ALines.size(); ++i) {
        const Line& line = ALines[i];
        if (!previous || line.identification != *previous) {
            Group g;
            g.first = int(i);
            for (size_t c = 0; c < concepts.size(); ++c)
                for (const QString& code : concepts[c].codes)
                    g.concepts[c] += ALiquidation.value(line.identification, code);
            groups.push_back(g);
            previous = &line.identification;
        }
        Group& g = groups.back();
        for (size_t t = 0; t < kTotalRules.size(); ++t)
            g.totals[t] += line.cells[size_t(kTotalRules[t].sheet)].money();
    }
    for (Group& g : groups)
        for (size_t i = 0; i < compared.size(); ++i)
            if (g.concepts[size_t(compared[i].first)] != g.totals[size_t(compared[i].second)])
                g.differing |= quint8(1u << i);
    return groups;
}

} // namespace Pila
