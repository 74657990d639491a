#pragma once
// The hearing and language instrument (VALE) of the childhood care-route records, as
// pure code: the child's age band (the rows of that band are highlighted) and the
// counts of "NO" answers by aspect, comprehension (C), expression (E), communicative
// interaction (I) and vestibular (V), with the two "answered" markers.
#include <QString>

#include <span>

namespace ValeCount {

// The text the markers take once a list has an answer.
inline constexpr const char* kAnswered = "valorado";

// One row of the assessment or vestibular list: its aspect and its answer ("SI", "NO"
// or empty while unanswered).
struct Row {
    QString tipoValora;
    QString indicador;
};

// The age band text of a child of so many whole months; empty from 156 months.
QString ageBand(int months);

// The four counters and their total. A list's count replaces only its own counters, so
// a reopened record keeps the stored count of the other list.
struct Counters {
    int comprension = 0;
    int expresion = 0;
    int interaccion = 0;
    int vestibular = 0;
    int total() const { return comprension + expresion + interaccion + vestibular; }
    bool operator==(const Counters&) const = default;
};

// Counts the assessment items into C, E and I; returns the marker of the list:
// "valorado" when an "I" row has an answer (exactly "SI" or "NO"), else empty.
QString countAssessment(std::span<const Row> rows, Counters& counters);
// Counts the vestibular items into V; returns "valorado" when any row has an answer.
QString countVestibular(std::span<const Row> rows, Counters& counters);

// The answer a "SI" or "NO" check column writes into the shared field when it is
// checked or cleared, and whether it shows checked for a stored value.
QString pairWrite(const QString& columnValue, bool checked);
bool pairShows(const QString& columnValue, const QString& stored);

} // namespace ValeCount
