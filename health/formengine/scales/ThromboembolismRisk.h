#pragma once
// The venous-thromboembolism risk class of a pregnancy: the highest class with a factor
// ticked (very high, high, moderate, low), shown as its text in its colour. The records
// tick the factors; which boxes belong to which class is theirs.
#include <QRgb>
#include <QString>

#include <optional>

namespace ThromboembolismRisk {

enum class Level { None, Low, Moderate, High, VeryHigh };

// The class of the factors ticked in each class.
Level level(bool veryHigh, bool high, bool moderate, bool low);
// "Muy Alto", "Alto", "Moderado", "Bajo"; empty for none.
QString text(Level level);
// Red (236,50,55), orange (245,135,52), yellow (255,204,42), green (0,168,90); none
// for no class (the label keeps the window's colour).
std::optional<QRgb> colour(Level level);
// The class a stored text names; None for any other text.
Level fromText(const QString& text);

} // namespace ThromboembolismRisk
