#pragma once
// The texts a procedure session keeps in its "Resultado", as the session dialogs write
// them and the procedure forms read them back.
//
//  - A home nursing session: the annotation, "-", then the shift code (M, T, N, C, or
//    nothing when no shift was chosen): "Curación-T", "Curación-".
//  - A home caregiver session: a JSON object of thirteen strings, in this order:
//    recibido, hbucal, aoral, meoral, bpaciente, tcama, agenital, cposicion, aapoyo,
//    aentreten, oactividad, njornada (the shift code), entregado. Older sessions hold
//    the dash form "hbucal-aoral-...-njornada" (eleven parts, without the first and the
//    last member).
//
// Reading never evaluates anything: a caregiver text is parsed as JSON only up to
// 64 KiB, and whatever does not parse as an object is read as the dash form.
#include <QString>
#include <QStringList>

#include <array>

namespace SessionCodec {

// --- Home nursing ---
struct NursingSession {
    QString annotation;
    QString shift;   // "M", "T", "N", "C" or ""
};
QString encodeNursing(const QString& AAnnotation, const QString& AShift);
// Split at the last "-": the tail is the shift only when it trims to M, T, N, C or "";
// otherwise the whole text is the annotation, so no annotation text is ever lost.
NursingSession decodeNursing(const QString& AText);

// --- Home caregiver ---
inline constexpr int kCaregiverCount = 13;
inline constexpr std::array<const char*, kCaregiverCount> kCaregiverMembers = {
    "recibido", "hbucal",    "aoral",      "meoral",   "bpaciente", "tcama",    "agenital",
    "cposicion", "aapoyo", "aentreten", "oactividad", "njornada", "entregado"};
// The biggest text read as JSON.
inline constexpr int kCaregiverJsonLimit = 64 * 1024;

struct CaregiverSession {
    std::array<QString, kCaregiverCount> values;   // by kCaregiverMembers
    bool json = false;                             // read from (or written as) the JSON object

    QString value(const QString& AMember) const;
    void setValue(const QString& AMember, const QString& AValue);
};
// The JSON object, members in order (a missing value is the empty string).
QString encodeCaregiver(const CaregiverSession& ASession);
// The JSON object when the text is one (a missing member or a null reads ""), else the
// dash form.
CaregiverSession decodeCaregiver(const QString& AText);
// The lines the session grid shows, joined by a carriage return alone: eight from
// "Recibido: " for a JSON session, six from "Higiene Bucal: " for a dash one.
QString caregiverSummary(const CaregiverSession& ASession);

} // namespace SessionCodec
