#pragma once
// Bar-code scanners that work as a keyboard type what they read as key presses. The
// readers of such scanners are written for the key-down codes of the platform (virtual
// keys): Shift is 16, Return 13, letters 65 to 90 and digits 48 to 57. A scanner holds
// Shift down for capitals and for the field separators some cards carry, so the codes
// must not depend on Shift, Caps Lock or the keyboard layout.
class QKeyEvent;

namespace ScannerKeyTranslator {

// The virtual-key code of a key press: Shift 16; Return and Enter 13; a letter its
// capital (65-90) whatever the modifiers; a digit 48-57, from the keypad too, and also
// for the shifted symbols of the top row, recognised by their scan code whatever the
// layout prints on them; another printable character its upper-case code; 0 for a key
// that stands for no character (Control, Alt, function keys...).
int virtualKey(const QKeyEvent& e);

// The digit (0-9) of a top-row key by its native scan code, -1 for any other key.
int topRowDigit(unsigned scanCode);

} // namespace ScannerKeyTranslator
