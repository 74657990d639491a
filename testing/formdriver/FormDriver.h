#pragma once
// Drives forms in tests the way a user would: controls are found by their names,
// keys and clicks go through QTest, a modal window is handled by a callback that
// runs once its loop has started (so no test blocks), and screenshots are saved under
// the build folder for a person to look at.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QString>
#include <QWidget>

#include "platform/rtl/MessageService.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace formdriver {

// Thrown when a named control is missing or of another class.
class ControlNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The named descendant of `root` (objectName), of class T. Throws ControlNotFound.
template <class T = QWidget>
T* find(QObject* root, const QString& name)
{
    if (!root)
        throw ControlNotFound("no root to search for " + name.toStdString());
    if (root->objectName() == name)
        if (auto* self = qobject_cast<T*>(root))
            return self;
    T* found = root->findChild<T*>(name);
    if (!found)
        throw ControlNotFound("control not found: " + name.toStdString());
    return found;
}

// Shows the window of `w` (offscreen in tests), activates it and waits until it is exposed.
void show(QWidget* w);
// Gives the widget the focus (activating its window first).
void focus(QWidget* w);

// Types text into the widget (key by key, as a user does).
void typeText(QWidget* w, const QString& text);
// Presses one key with modifiers on the widget (or on the focused widget when w is null).
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the widget in its middle (left button).
void click(QWidget* w);
void doubleClick(QWidget* w);
// Clicks the named button.
void clickButton(QObject* root, const QString& name);
// Triggers the named action when enabled; returns whether it ran.
bool trigger(QObject* root, const QString& actionName);

// Runs queued events (and deferred deletes) a few times.
void processEvents();

// The row of its container's form layout the widget stands on, directly or inside a row of
// controls put side by side; -1 when it stands in no form row. Two widgets on one row read
// under one caption.
int formRow(QWidget* w);

// Runs `fn` with the active modal widget once a modal loop has started; call it just
// before the code that opens the modal window. The callback is expected to close it.
// When no modal window appears within `giveUpMs` the callback gets nullptr.
void whenModal(std::function<void(QWidget* modal)> fn, int giveUpMs = 5000);

// The folder for a test's output files under the build folder (created): <build>/test-output/<sub>.
QString outputFolder(const QString& sub = {});
// Renders the widget into "<outputFolder("screenshots")>/<name>.png"; returns the path.
QString saveScreenshot(QWidget* w, const QString& name);

// Answers message boxes from a script and keeps every text shown, for the life of a
// test: recorder.service.answerDialog(mrYes); ... recorder.service.messages().
struct MessageRecorder {
    RecordingMessageService service;
    ScopedMessageService scope{service};
};

} // namespace formdriver
