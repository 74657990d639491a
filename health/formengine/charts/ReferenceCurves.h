#pragma once
// The reference curves of the growth and prenatal charts: rows of a reference table,
// each a table code ("GraficaId": "P02", "T25", "ICP"...), an abscissa ("ParamId": age
// in months, gestational week, or length in cm) and the curves' values at it
// ("ValorPrm1".."ValorPrmN": -3 to +3 standard deviations, or band limits). The
// server sends them with the chart's data; tables shipped with the program are files
// in the dataset's own format with the same columns.
#include <QHash>
#include <QPointF>
#include <QString>

#include <vector>

class TClientDataSet;

class ReferenceCurveTable {
public:
    // Takes every row of the dataset (fields found without regard to case; the values
    // are ValorPrm1, ValorPrm2... as far as they go). Null values are left out of their curve.
    void load(TClientDataSet& rows, const QString& codeField = QStringLiteral("GraficaId"),
              const QString& xField = QStringLiteral("ParamId"), const QString& valuePrefix = QStringLiteral("ValorPrm"));
    // The same from a table file (TClientDataSet::SaveToFile); FileError when it cannot be read.
    void loadFile(const QString& fileName);
    void clear() { m_tables.clear(); }

    bool hasCode(const QString& code) const { return m_tables.contains(code); }
    int rowCount(const QString& code) const;
    int valueCount() const { return m_values; }
    // Curve `value` (1 = ValorPrm1) of a table: its points by ascending abscissa.
    std::vector<QPointF> curve(const QString& code, int value) const;
    // The values of the row at exactly that abscissa (empty when there is none); a null
    // value reads as NaN.
    std::vector<double> rowAt(const QString& code, double x) const;

private:
    struct Row {
        double x;
        std::vector<double> values;
    };
    QHash<QString, std::vector<Row>> m_tables;   // each sorted by x
    int m_values = 0;
};
