#pragma once
// The "NAME=value" lines of a scale row's description, the ValorCar the server sends with
// the Tanner stages of the youth visit and with the development scale's items of the
// growth visit ("ITEM=12", "EDAD=10 A 12", "MAMAS=...").
#include <QString>

namespace DescriptionLines {

// The value of the first line of that name: lines end at CR, LF or both, names compare
// without regard to case, name and value are read without their surrounding blanks; ""
// when no line has that name.
QString value(const QString& lines, const QString& name);

} // namespace DescriptionLines
