#pragma once
// A named look for grid cells and rows (background, text colour, font), chosen per row
// by the forms' style callbacks ("StateAN", "Negative", ...).
#include <QColor>
#include <QFont>
#include <QString>

struct CellStyle {
    CellStyle() = default;
    CellStyle(QColor color, QColor textColor, QString name = {});

    QString Name;
    QColor Color;       // background; invalid = the view's own
    QColor TextColor;   // invalid = the view's own
    QFont Font;
    bool HasFont = false;
};
