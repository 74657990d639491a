#include "admin/programadmin/DiagramItems.h"

diagram::ArrowKind arrowOfType(int AType)
{
    switch (AType) {
    case 1: return diagram::ArrowKind::Filled;
    case 2: return diagram::ArrowKind::Circle;
    case 3: return diagram::ArrowKind::Rectangle;
    default: return diagram::ArrowKind::None;
    }
}

int typeOfArrow(diagram::ArrowKind AArrow)
{
    switch (AArrow) {
    case diagram::ArrowKind::None: return 0;
    case diagram::ArrowKind::Circle: return 2;
    case diagram::ArrowKind::Rectangle: return 3;
    default: return 1;
    }
}

void upgradeShapeData(diagram::Shape& AShape)
{
    const QStringList lines = AShape.dataLines();
    // A single "Name=Value" line (a shape that only opens a program) is data already:
    // taking it for a picture's name would lose the program.
    if (lines.size() <= 1 && !AShape.hasDataValue(QStringLiteral("IMAGEN")) && !lines.value(0).contains(QLatin1Char('=')))
        AShape.Data = QStringLiteral("IMAGEN=") + lines.value(0);
}
