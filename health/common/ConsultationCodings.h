#pragma once
// The consultation's finality and external cause are kept in two codings: the older
// one and that of Resolution 2275. A form that lets the user choose either presets the
// other from these maps. Codes are two-digit texts compared exactly; an empty code maps
// to an empty one. No value (std::nullopt) means the map has nothing for that code and
// the other coding is left as it is.
#include <QString>

#include <optional>

namespace ConsultationCodings {

// External cause, Resolution 2275 to the older coding (CausaExt2 -> CausaExt); an unknown
// code is "15" (other).
std::optional<QString> causaExt2275ToOlder(const QString& ACode);
// External cause, older coding to Resolution 2275 (CausaExt -> CausaExt2).
std::optional<QString> causaExtOlderTo2275(const QString& ACode);
// Consultation finality, Resolution 2275 to the older coding (FinalidadCns -> Finalidad);
// an unknown code is "10" (does not apply).
std::optional<QString> finalidad2275ToOlder(const QString& ACode);
// Consultation finality, older coding to Resolution 2275 (Finalidad -> FinalidadCns).
std::optional<QString> finalidadOlderTo2275(const QString& ACode);

} // namespace ConsultationCodings
