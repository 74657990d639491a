#pragma once
// The value lists the neurological evaluation and its list share ("Caption=Code|...").
namespace ReadingItems {
inline constexpr const char* kPupila = "Reacciona=R|Perezosa=P|No Reacciona=RN";
inline constexpr const char* kFuerza = "Ausente=0|Minima=1|Escasa=2|Regular=3|Buena=4|Normal=5";
} // namespace ReadingItems
