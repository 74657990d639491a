#pragma once
// The records of the ASTM analyzers (E1394): fields split at "|", components at "^",
// numbered as the standard numbers them (the record's letter is field 1). The reading of
// the sample text a query or an order names, and the reply to a host query: the
// patient, the tests ordered for the tube and the patient's name.
#include <QDate>
#include <QString>
#include <QStringList>

class TClientDataSet;

namespace astm {

// Field n (1 = the record's letter) of a record; throws AppError (Spanish) when the
// record has fewer fields.
QString field(const QString& record, int n);

// A sample text of the analyzer: the number is its last eight characters, the rest its
// tube prefix (a third character of the prefix is the tube's suffix; "0" is no prefix).
struct SampleText {
    QString text;
    qint64 number = 0;
    QString prefix;
    QString suffix;
    // Only a whole number above 0 names a sample: 0 would match orders without one.
    bool valid = false;
};
SampleText parseSample(const QString& text);

// What a query record asks ("Q|1|^^AB100001234^..."): component 3 of field 3 is the
// sample text, components 4 and later the instrument part; component 9 "SC" asks for no
// order record.
struct Query {
    SampleText sample;
    QString instrument;
    bool noOrder = false;
};
Query readQuery(const QString& record);
// The test code and value of a result record ("R|1|^^^717/2|5.2": 717 and "5.2").
struct Result {
    QString code;
    QString value;
};
Result readResult(const QString& record);
// The analyzer's name in a header record: field 5 without its last two characters.
QString readSender(const QString& record);

// The variable key of a result: tube prefix + suffix + test code.
inline QString variableKey(const SampleText& s, const QString& code)
{
    return s.prefix + s.suffix + code;
}

// The reply to a query, one record per line: header, patient, order (unless noOrder),
// comment and trailer. Empty when the tube has no test codes among the orders (rows of
// `orders` with CodigoLab, PrefijoBar, MuestraInd, TipoMuestra), so nothing is sent.
// The patient row gives SexoMF, FechaNac, Apellido1/2 and Nombre1/2; the age is whole
// years to `today` by days / 365.25, and 0 above 100.
QStringList queryReply(const QString& analyzerName, const Query& query, TClientDataSet& orders,
                       TClientDataSet& patient, const QDate& today);
// The test list alone ("^^^8^\^^^412^") and the sample type, as the reply builds them.
struct TestList {
    QString tests;
    QString sampleType = QStringLiteral("1");
};
TestList testList(const SampleText& sample, TClientDataSet& orders);

// The record's type letter when the line starts with it followed by "|" (or, with
// `atSecond`, has it from the second character: analyzers that number their records);
// 0 when it is none of the letters given.
char recordType(const QString& line, const char* letters, bool atSecond);

// The U411's words for qualitative results, compared whole and case-sensitive: "neg",
// "pos", "amber", and "norm", which is "NEGATIVO" for the test code "6".
QString u411Value(const QString& value, const QString& code);
// The U411's test code: field 3 up to its first "^" (empty without one).
QString u411Code(const QString& record);

// The Architect's variable key: components 4 and 11 of field 3 joined; throws when the
// field has fewer than 11 components.
QString architectKey(const QString& record);
// The analyzer's name in an Architect header: field 5 without its last component.
QString architectSender(const QString& record);
// The Architect's reply to a query: header, patient, one order with every order row's
// test (duplicates kept, in row order) and the trailer.
QStringList architectReply(const QString& analyzerName, const QString& sampleText, TClientDataSet& orders,
                           TClientDataSet& patient);

// The A15's reply to a query, its records numbered: header, patient, one order per order
// row with a test code, and the trailer with the next number. `headerTime` is field 14 of
// the query's header.
QStringList a15Reply(const QString& sampleText, const QString& headerTime, TClientDataSet& orders,
                     TClientDataSet& patient, const QDate& today);

// Whole years from the birth date of the patient row to `today`; 0 above 100 or unknown.
int patientAge(TClientDataSet& patient, const QDate& today);

} // namespace astm
