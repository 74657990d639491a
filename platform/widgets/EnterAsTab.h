#pragma once
// Enter moves to the next control, as users of the system expect. Installed on the
// application (qApp->installEventFilter) when the ini value CLIENT/EnterAsTab is "SI".
#include <QObject>

class QWidget;

class EnterAsTabFilter : public QObject {
    Q_OBJECT
public:
    explicit EnterAsTabFilter(QObject* parent = nullptr);

    // Installs one filter on the application; returns it (owned by the application).
    static EnterAsTabFilter* install();
    static void uninstall();
    static bool installed();

    // Whether the ini value asks for it: exactly "SI" (a missing key reads as "SI").
    static bool wanted(const QString& iniValue) { return iniValue == QLatin1String("SI"); }

    // Whether Enter on this widget moves the focus (exposed for tests of the rules).
    static bool handlesEnterOn(QWidget* focused, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Gives the focus to the control after `from` in the tab order of its window.
void focusNextControl(QWidget* from);
