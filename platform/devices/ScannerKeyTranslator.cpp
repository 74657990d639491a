#include "platform/devices/ScannerKeyTranslator.h"

#include <QKeyEvent>

namespace ScannerKeyTranslator {

int topRowDigit(unsigned scanCode)
{
#ifdef Q_OS_WIN
    // Set 1 scan codes: 0x02 ("1") to 0x0A ("9"), 0x0B ("0").
    constexpr unsigned kFirst = 0x02;
#else
    // X11 and Wayland key codes (evdev + 8): 10 ("1") to 18 ("9"), 19 ("0").
    constexpr unsigned kFirst = 10;
#endif
    if (scanCode < kFirst || scanCode > kFirst + 9)
        return -1;
    return int((scanCode - kFirst + 1) % 10);
}

int virtualKey(const QKeyEvent& e)
{
    const int key = e.key();
    if (key == Qt::Key_Shift)
        return 16;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (const int digit = topRowDigit(e.nativeScanCode()); digit >= 0)
        return '0' + digit;
    const QString text = e.text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0).toUpper().unicode();
    return 0;
}

} // namespace ScannerKeyTranslator
