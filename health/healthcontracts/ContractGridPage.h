#pragma once
// The contract lists whose grid stands on a page of its own, captioned as its form
// says, in the place the grid had in the form's layout.
class PageControl;
class QString;
class QWidget;

namespace HealthContracts {

// Moves AGrid onto the page "tsDatos" of a new page control "pcDatos" that takes the
// grid's place (and stretch) in AForm's layout; returns the page control.
PageControl* putGridOnPage(QWidget* AForm, QWidget* AGrid, const QString& ACaption);

} // namespace HealthContracts
