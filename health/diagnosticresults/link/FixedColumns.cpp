#include "health/diagnosticresults/link/FixedColumns.h"

qint64 xnSample(const QString& record)
{
    bool ok = false;
    const QString t = record.mid(32, 22).trimmed();
    const qint64 n = t.toLongLong(&ok);
    return ok && n > 0 && !t.startsWith(QLatin1Char('+')) ? n : 0;
}

QList<LinkValue> xnValues(const QString& record, QChar decimalPoint)
{
    struct Param {
        const char* code;
        int width;
        int divisor;
        int decimals;
    };
    static constexpr Param kParams[] = {
        {"WBC", 6, 1000, 2},   {"RBC", 5, 1000, 2},   {"HGB", 5, 100, 2},    {"HCT", 5, 100, 2},
        {"MCV", 5, 100, 2},    {"MCH", 5, 100, 2},    {"MCHC", 5, 100, 2},   {"PLT", 5, 10, 2},
        {"LYMPH%", 5, 100, 1}, {"MONO%", 5, 100, 1},  {"NEUT%", 5, 100, 1},  {"EO%", 5, 100, 1},
        {"BASO%", 5, 100, 1},  {"LYMPH#", 6, 1000, 2}, {"MONO#", 6, 1000, 2}, {"NEUT#", 6, 1000, 2},
        {"EO#", 6, 1000, 2},   {"BASO#", 6, 1000, 2}, {"RDW-CV", 5, 100, 2}, {"RDW-SD", 5, 100, 2},
        {"PDW", 5, 100, 2},    {"MPV", 5, 100, 2},    {"P-LCR", 5, 100, 2},  {"RET%", 5, 100, 1},
        {"RET#", 5, 100, 2},   {"IRF", 5, 100, 2},    {"LFR", 5, 100, 2},    {"MFR", 5, 100, 2},
        {"HFR", 5, 100, 2},    {"PCT", 5, 100, 2},    {"NRBC%", 6, 100, 1},  {"NRBC#", 6, 100, 2},
        {"IG#", 6, 1000, 2},   {"IG%", 5, 100, 1},    {"HPC#", 6, 100, 2},   {"RET-He", 5, 100, 2},
        {"IPF", 5, 100, 2},
    };
    QList<LinkValue> out;
    if (!record.startsWith(QLatin1String("D2U")))
        return out;
    int pos = 54;
    for (const Param& p : kParams) {
        const QString text = record.mid(pos, p.width).trimmed();
        pos += p.width;
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (!ok || n <= 0 || text.startsWith(QLatin1Char('+')))
            continue;
        // Whole arithmetic: the value rounded half up to its decimals, trailing zeros off.
        const qint64 scale = p.decimals == 2 ? 100 : 10;
        const qint64 q = (n * scale * 2 + p.divisor) / (2 * p.divisor);
        QString frac = QString::number(q % scale).rightJustified(p.decimals, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        QString value = QString::number(q / scale);
        if (!frac.isEmpty())
            value += decimalPoint + frac;
        out << LinkValue{QLatin1String(p.code), value};
    }
    return out;
}

