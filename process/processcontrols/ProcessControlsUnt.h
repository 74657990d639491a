#pragma once
// The class registry of the process controls: the form designer creates the controls
// of a stored form by their class names. RegisterProcessControls fills it (the module
// that uses the controls calls it once when it loads; calling it again changes nothing).
#include <QString>
#include <QStringList>

class QMetaObject;
class QWidget;

void RegisterProcessControls();

namespace ProcessControls {

// The registered class names, in the order they were registered.
QStringList registeredClasses();
// The class of that name (case ignored), nullptr when it is not registered.
const QMetaObject* findClass(const QString& AClassName);
// A new control of the class under AParent, nullptr when the class is not registered.
QWidget* createControl(const QString& AClassName, QWidget* AParent);

} // namespace ProcessControls
