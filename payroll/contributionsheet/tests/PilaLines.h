#pragma once
// Sheet lines for the tests, written at the positions of the operator's file.
#include <QMap>
#include <QString>
#include <QStringList>

namespace pila_tests {

// A type-02 line with each value written at its position (from 1), blanks elsewhere.
inline QString pilaLine(const QMap<int, QString>& AAt, int ALength = 455)
{
    QString line(ALength, QLatin1Char(' '));
    line.replace(0, 2, QStringLiteral("02"));
    for (auto it = AAt.begin(); it != AAt.end(); ++it)
        line.replace(it.key() - 1, it.value().size(), it.value());
    return line;
}
inline QString num(qint64 v, int width = 9)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}
// An employee's contributions, each at its position.
struct Aportes {
    qint64 pension = 0, salud = 0, fondoA = 0, fondoB = 0, arl = 0, ccf = 0, sena = 0, icbf = 0;
};
inline QString employee(const QString& AId, int ASeq, const Aportes& A, const QString& ATipoDoc = QStringLiteral("CC"),
                        const QString& ANombre = QStringLiteral("PEREZ"))
{
    return pilaLine({{3, num(ASeq, 5)}, {8, ATipoDoc}, {10, AId.leftJustified(16)}, {37, ANombre}, {245, num(A.pension)},
                     {281, num(A.fondoA)}, {290, num(A.fondoB)}, {315, num(A.salud)}, {399, num(A.arl)},
                     {415, num(A.ccf)}, {431, num(A.sena)}, {447, num(A.icbf)}});
}
inline QString employee(const QString& AId, int ASeq, qint64 APension, qint64 ASalud, qint64 AFondoA = 0,
                        qint64 AFondoB = 0, const QString& ATipoDoc = QStringLiteral("CC"))
{
    return employee(AId, ASeq, Aportes{.pension = APension, .salud = ASalud, .fondoA = AFondoA, .fondoB = AFondoB},
                    ATipoDoc);
}

// A delimited line of 78 columns with the given ones set.
inline QString delimited(const QMap<int, QString>& ACols, int ACount = 78)
{
    QStringList cols(ACount, QString());
    cols[0] = QStringLiteral("2");
    for (int c : {63, 64})
        if (c < ACount)
            cols[c] = QStringLiteral("0");
    for (auto it = ACols.begin(); it != ACols.end(); ++it)
        cols[it.key()] = it.value();
    return cols.join(QLatin1Char('|'));
}

} // namespace pila_tests
