#pragma once
// The contribution sheet (PILA) as the client reads it, without any widget or dataset:
// the employee lines (type "02") of the operator's fixed-position file or of a file
// delimited by "|", the first error met with its line (the lines read before it
// stay), the grouping of consecutive lines of one employee with the sheet's totals and
// the payroll liquidation's values beside them, and which of the compared columns
// differ.
//
//   Pila::Sheet sheet = Pila::readFixed(AnsiText::linesFromStoredText(bytes));
//   Pila::LiquidationIndex liq;  liq.add(nit, "NIE164", valor);  ...
//   std::vector<Pila::Group> groups = Pila::groupLines(sheet.lines, liq);
#include "platform/rtl/Currency.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Pila {

// The fields of a sheet row, in the order of the sheet's dataset. The sheet's own
// fields come first (up to Campo98), then the totals per employee, then the payroll's
// liquidation values.
enum Field : int {
    Campo2, Campo3, Campo4, Campo11,
    Campo15, Campo16, Campo17, Campo18, Campo19, Campo20, Campo21, Campo22,
    Campo23, Campo24, Campo25, Campo26, Campo27, Campo28, Campo29,
    Campo30, Campo31, Campo32, Campo33, Campo34, Campo35, Campo36, Campo37, Campo38,
    Campo42, Campo43, Campo44, Campo45,
    Campo47, Campo48, Campo51, Campo55, Campo56, Campo63, Campo65, Campo67, Campo69,
    Campo98,
    SheetFieldCount,
    Total164 = SheetFieldCount, Total161, Total167, TotalARL, TotalCCF, TotalICBF, TotalSENA,
    Concepto164, Concepto161, Concepto167, Concepto169, ConceptoARL, ConceptoCCF, ConceptoICBF, ConceptoSENA,
    FieldCount
};

enum class Kind : quint8 { Integer, Text, Money };
struct FieldDef {
    const char* name;
    Kind kind;
    int size;   // text fields: the most characters kept
};
const FieldDef& fieldDef(int AField);
// The field of that name, -1 when the sheet has none.
int fieldOf(const QString& AName);

// One value of a line: empty, or a text, an integer or an amount (number holds the
// integer, or the amount's ten-thousandths).
struct Cell {
    QString text;
    int64_t number = 0;
    bool null = true;
    Currency money() const { return Currency::fromRaw(null ? 0 : number); }
};

// One employee line of the sheet.
struct Line {
    int lineNo = 0;           // its line in the file, from 1
    QString identification;   // the employee's identification without surrounding blanks
    std::array<Cell, SheetFieldCount> cells;
};

struct ReadError {
    int line = 0;
    QString text;
    // "Error en la línea 7 del archivo PILA: ..."
    QString message() const;
};

struct Sheet {
    std::vector<Line> lines;
    // The first line that could not be read; reading stopped there.
    std::optional<ReadError> error;
    // The identification of the last line whose document type is "PE" (fixed files only).
    QString numeroPE;
};

// The operator's file: lines starting with "02" at their fixed positions; any other
// line (header, totals, blank) is skipped.
Sheet readFixed(const QStringList& ALines);
// A file delimited by "|": lines whose first column is exactly "2", each with at least
// 78 columns; a column in double quotes loses them.
Sheet readDelimited(const QStringList& ALines);

// The columns of a delimited line: only "|" separates; a column enclosed in double
// quotes loses them.
QStringList splitDelimited(const QString& ALine);

// The payroll's liquidated values by employee and electronic-payroll code. The
// identification is compared without surrounding blanks, whatever padding either side
// carries; the first value of an employee and code stands (one is expected).
class LiquidationIndex {
public:
    void reserve(qsizetype n) { FValues.reserve(n); }
    void add(const QString& ANumeroNit, const QString& ACodigoNE, Currency AValor);
    // 0 when the employee has no value for the code.
    Currency value(const QString& AIdentification, const QString& ACodigoNE) const;
    qsizetype size() const { return FValues.size(); }

private:
    static QString key(const QString& ANumeroNit, const QString& ACodigoNE);
    QHash<QString, Currency> FValues;
};

// The totals of a group: which sheet field adds into which total.
struct TotalRule {
    Field sheet;
    Field total;
};
const std::array<TotalRule, 7>& totalRules();
// The liquidation values of a group: the field and the codes whose values it sums.
struct ConceptRule {
    Field field;
    QStringList codes;
};
const std::array<ConceptRule, 7>& conceptRules();
// The compared columns: the sheet column highlighted when the liquidation value and the
// sheet total of its row differ.
struct Comparison {
    Field sheet;
    Field liquidation;
    Field total;
};
const std::array<Comparison, 6>& comparisons();
// The comparison of a sheet column, -1 when the column is not compared.
int comparisonOf(int ASheetField);

// A run of consecutive lines of one employee: its first line carries the liquidation
// values (in conceptRules' order) and the sums of the run's lines (in totalRules' order).
struct Group {
    int first = 0;   // index into the lines
    std::array<Currency, 7> concepts{};
    std::array<Currency, 7> totals{};
    // Bit i: comparisons()[i] differs.
    quint8 differing = 0;
};
// One group per run of lines whose identifications are equal; the same employee in two
// separate runs makes two groups.
std::vector<Group> groupLines(const std::vector<Line>& ALines, const LiquidationIndex& ALiquidation);

} // namespace Pila
