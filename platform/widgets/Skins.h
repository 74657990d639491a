#pragma once
// Application skins. "Office2010Blue" (the application) and "Office2010BlueMain" (the
// main page control) give the Fusion style, drawn in the skin's colours, with a blue
// palette; an empty name goes back to the platform's native style.
#include <QString>

class QWidget;

namespace Skins {

// Applies a skin to the whole application; unknown names are ignored.
void ChangeSkin(const QString& skinName);

// Applies a skin to one widget and its children only (the main page control).
void applyTo(QWidget* widget, const QString& skinName);

// The skin given to the widget or to the nearest widget holding it, empty for none.
QString skinOf(const QWidget* widget);

// The skin last applied to the application.
QString currentSkin();

bool isKnown(const QString& skinName);

} // namespace Skins
