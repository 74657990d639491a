#pragma once
// What each analyzer dialect sends, as the scripted analyzer plays it: the record lists
// of its messages (framed by ScriptedAnalyzer) and, for the HL7 analyzer, its MLLP
// blocks. Written apart from the host's readers, so a fault in a reader shows.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace analyzers {

inline constexpr char VT = 11, FS = 28;

// The U411's results of one sample: (test code, value, units) each.
struct U411Result {
    const char* code;
    const char* value;
    const char* units;
};
inline QStringList u411Message(const QString& sample, std::initializer_list<U411Result> results)
{
    QStringList m{"H|\\^&|||U411^1.0", "P|1", QStringLiteral("O|1|%1||").arg(sample)};
    int n = 1;
    for (const U411Result& r : results)
        m << QStringLiteral("R|%1|%2^^^|%3|%4").arg(n++).arg(QLatin1String(r.code), QLatin1String(r.value),
                                                        QLatin1String(r.units));
    m << "L|1|N";
    return m;
}

// The Architect's host query for a sample (ten characters from the second of field 3).
inline QStringList architectQuery(const QString& sample)
{
    return {"H|\\^&|||ARCHITECT^8.10^F345^H1P1O1R1C1Q1L1|||||||P|1", QStringLiteral("Q|1|^%1^^ALL||||||||O").arg(sample),
            "L|1"};
}

// One HL7 message in its MLLP block: VT, the segments each ended by CR, FS, CR.
inline QByteArray mllpBlock(const QStringList& segments)
{
    QByteArray b(1, VT);
    for (const QString& s : segments)
        b += s.toLatin1() + '\r';
    b += FS;
    b += '\r';
    return b;
}
// The URIT 2900's result message for a sample: MSH, OBR with the sample, one OBX per result.
inline QStringList uritMessage(const QString& sample, const QList<std::pair<QString, QString>>& results)
{
    QStringList m{"MSH|^~\\&|URIT|UT-2900|||20240510090000||ORU^R01|1|P|2.3.1||||||UNICODE",
                  QStringLiteral("OBR|1||%1|01001^Automated Count^99MRC").arg(sample)};
    int n = 1;
    for (const auto& [id, value] : results)
        m << QStringLiteral("OBX|%1|NM|%2||%3|10*9/L|||||F").arg(n++).arg(id, value);
    return m;
}

} // namespace analyzers
