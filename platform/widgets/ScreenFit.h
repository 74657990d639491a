#pragma once
// Windows placed where the user can use them: a dialog opens centred on the screen that
// holds the main window and wholly inside that screen's free area, never partly off it.
//
//   ScreenFit::placeOnScreenOf(&dialog, mainWindow);   // before dialog.exec()
#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ScreenFit {

// Room the window system adds around a window (title bar and borders), kept free.
QMargins frameAllowance();
// The screen holding the centre of `w`'s window; the primary screen when none.
QScreen* screenOf(const QWidget* w);
// The free area of the screen holding `anchor` (the primary screen's when null), less
// the frame allowance: the largest client area a window there can have.
QRect usableArea(const QWidget* anchor);
// A rectangle of `size` (cut to the area) centred on `area`.
QRect centredInside(const QSize& size, const QRect& area);
// Resizes the top-level `window` to at most the usable area and centres it there.
void placeOnScreenOf(QWidget* window, const QWidget* anchor);

} // namespace ScreenFit
