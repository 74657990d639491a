#pragma once
// The haematology counters that send each sample as one fixed-column text record
// ("D2U"): the sample number in columns 33 to 54, then 37 parameters in fixed widths,
// each a whole number to be divided by its parameter's divisor.
#include <QChar>
#include <QList>
#include <QString>

// One value of a result table: the variable code and its text.
struct LinkValue {
    QString code;
    QString value;
};

// The parameters of a "D2U" record that carry a value above 0, in the record's order,
// scaled and written with at most their decimals, without trailing zeros, with the
// decimal separator given; empty for another record. Fields cut short by the record's
// end read as far as they go.
QList<LinkValue> xnValues(const QString& record, QChar decimalPoint);
// The sample number of a "D2U" record; 0 when those columns hold no whole number above 0.
qint64 xnSample(const QString& record);
