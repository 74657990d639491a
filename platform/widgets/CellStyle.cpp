#include "platform/widgets/CellStyle.h"

CellStyle::CellStyle(QColor color, QColor textColor, QString name)
    : Name(std::move(name)), Color(color), TextColor(textColor), HasFont(true)
{
    // The styles are designed for Verdana; where it is missing fontconfig substitutes it.
    Font.setFamily(QStringLiteral("Verdana"));
    Font.setPointSize(8);
}
