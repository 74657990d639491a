#pragma once
// The rows of a search dialog's grid, one criterion a row: the caption in column 0 (its
// accelerator gives the box the focus), the box in column 1 and what stands beside it
// (a name label the box's check fills, a second box, a layout) in column 2. The dialogs
// whose criteria stand in a box of their own take the page "tsBuscar" and its buttons
// from here too; which boxes a dialog has and what it hands back (SearchCriteria.h) stay
// the dialog's.
//
//   auto* v = new QVBoxLayout(this);
//   SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Buscar Novedades "));
//   edFechaIni = new DateEdit(rows.parent, QStringLiteral("edFechaIni"));
//   rows.add("&Fecha Novedad :", edFechaIni);
//   edTerceroId = new LookupComboBox(rows.parent, QStringLiteral("edTerceroId"));
//   lbTerceroId = rows.name("lbTerceroId");
//   rows.add("&Empleado :", edTerceroId, lbTerceroId);
//   rows.finishPage(*this, v, btAceptar, btCerrar, [this] { btAceptarClick(); });
#include <functional>

class QGridLayout;
class LargeIntSpinEdit;
class LookupComboBox;
class QGroupBox;
class SpinEdit;
class QLabel;
class QLayout;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;
class TfrmBase;

struct SearchRows {
    // Rows on a grid the dialog made; the captions and name labels are children of AParent.
    SearchRows(QWidget* AParent, QGridLayout* AGrid);
    // The page "tsBuscar": a box with the caption, stretched in ALayout, its grid empty.
    static SearchRows onPage(QVBoxLayout* ALayout, const QString& ACaption);

    // A row: the caption, the box, and what stands beside it; then the next row. Returns
    // the caption (for a dialog that hides it with its box).
    QLabel* add(const char* ACaption, QWidget* ABox, QWidget* ABeside = nullptr);
    QLabel* add(const char* ACaption, QWidget* ABox, QLayout* ABeside);
    // An empty label named AObjectName, for a box's check to show a name in.
    QLabel* name(const char* AObjectName) const;
    // A code box of the page: upper case, its drop-down twelve rows long.
    LookupComboBox* code(const char* AObjectName) const;
    // A document number box of the page: 0 (none) up to the largest 64-bit number.
    LargeIntSpinEdit* number(const char* AObjectName) const;
    // A box of how many rows at most: 0 (all) and up, by tens.
    SpinEdit* records(const char* AObjectName) const;
    // The page's foot: column 2 stretched, then in ALayout the buttons "btAceptar"
    // ("&Aceptar", the default one, running AOnAccept with its errors shown) and
    // "btCerrar" (Esc closes the dialog as Cancel).
    void finishPage(TfrmBase& AForm, QVBoxLayout* ALayout, QPushButton*& AAceptar, QPushButton*& ACerrar,
                    std::function<void()> AOnAccept);

    QWidget* parent;
    QGridLayout* grid;
    QGroupBox* page = nullptr;   // onPage only
    int row = 0;
};
