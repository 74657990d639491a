#pragma once
// Application skins. "Office2010Blue" (the application) and "Office2010BlueMain" (the
// main page control) give the Fusion style with a blue palette and a style sheet; an
// empty name goes back to the platform's native style.
#include <QString>

class QWidget;

namespace Skins {

// Applies a skin to the whole application; unknown names are ignored.
void ChangeSkin(const QString& skinName);

// Applies a skin to one widget and its children only (the main page control).
void applyTo(QWidget* widget, const QString& skinName);

// The style sheet of a skin, empty for none.
QString styleSheet(const QString& skinName);

// The skin last applied to the application.
QString currentSkin();

bool isKnown(const QString& skinName);

} // namespace Skins
