#pragma once
// The Mini-Mental State examination on a form, by the control names every record that
// carries it gives them ("MinimAnoEstamos" ... "puntosOrdenes", "MinimPuntajeTotal",
// "LblResultadoTest"): what is read for the score, where its result goes, the typed
// items' limits and the copy figure. The score itself is Mmse::score.
#include "health/formengine/scales/GeriatricScales.h"

#include <QStringList>
#include <QWidget>

namespace MinimentalControls {
// Every control whose change scores the examination again: the ten orientation
// questions, the four language items, the visual impairment and the typed items. A form
// that also scores again on the age or the schooling adds those itself.
QStringList triggers();
// The examination's answers as the form holds them.
Mmse::Input read(QWidget* AForm);
// The orientation subtotals (only once answered), the total and its reading.
void write(QWidget* AForm, const Mmse::Result& AResult);
// A typed item above its maximum goes back to 0 and is refused with the maximum's message.
void guardTypedItems(QWidget* AForm);
} // namespace MinimentalControls

// The figure the copy item shows ("Image1"): a pentagon and an arrow in black lines.
class MinimentalCopyFigure : public QWidget {
public:
    explicit MinimentalCopyFigure(QWidget* AParent, const QString& AName = QStringLiteral("Image1"));
    QSize sizeHint() const override { return {380, 290}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
