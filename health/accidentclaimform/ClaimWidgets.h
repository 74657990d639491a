#pragma once
// The boxes the module's editors are made of: captioned grids, upper-case text and
// look-up boxes, pick lists filled from the choice tables, and record fields set as the
// user would.
#include "health/accidentclaimform/ClaimTables.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class DateEdit;
class ImageComboBox;
class QDate;
class QTime;
class QVBoxLayout;
class TfrmBase;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class TClientDataSet;
class StringList;
class TextEdit;
class TdmAccidentClaimForm;
struct PrintBinding;

namespace ClaimWidgets {

// A grid of captioned boxes, row by row.
class Rejilla {
public:
    explicit Rejilla(QWidget* AParent);
    QGridLayout* grid() const { return FGrid; }
    QLabel* label(const char* ACaption, QWidget* ABuddy, int ARow, int ACol, const char* AName = nullptr);
    void put(QWidget* AWidget, int ARow, int ACol, int ASpan = 1);
    // A captioned box in the row's second column; with AName, the label showing what the
    // box's code found beside it, to the right edge.
    void fila(const char* ACaption, QWidget* ABox, int ARow, QWidget* AName = nullptr);

private:
    QWidget* FParent;
    QGridLayout* FGrid;
};

// A search dialog's one page: the dialog named and captioned, a page control "pcBuscar"
// with the page "tsBuscar" in the dialog's layout AV. Returns the page.
QWidget* paginaBusqueda(TfrmBase& AForm, const char* AName, const char* ACaption, const char* APage, QVBoxLayout*& AV);
// A search dialog's period, set once to yesterday and today: afterwards the dialog
// keeps what was typed.
void periodoInicial(DateEdit* AIni, DateEdit* AFin);
// The box's name label emptied before each check of the box (the check then fills it).
void vaciarAntes(LookupComboBox* ABox, QLabel* ALabel);
// An empty label named AName, where a look-up shows the name it found.
QLabel* etiqueta(QWidget* AParent, const char* AName);
// A text box, upper case when asked, at most AMax characters when above 0.
TextEdit* texto(QWidget* AParent, const QString& AName, bool AUpper, int AMax = 0);
// A look-up box: upper case, twelve rows in its list.
LookupComboBox* codigo(QWidget* AParent, const QString& AName);
// The choices as the pick list's items, in order.
void llenar(ImageComboBox* ABox, const ClaimTables::Choices& AChoices);
// The record's field set (the record put in edit first); nothing when it has no such field.
void asignar(TClientDataSet* ADs, const QString& AField, const QVariant& AValue);

// The whole number of the opening line ("FuripsId=7"); 0 when missing or not a number.
qint64 numeroParam(const StringList& AParams, const char* AName);
// The field's text; "" when the dataset has no such field or it is null.
QString campoTexto(const TClientDataSet* ADs, const char* AField);

// An editor's right to modify ("MOD" on the module's program): without it Accept is
// disabled and every box of the page too. Returns whether it is held.
bool permitirModificar(TfrmBase& AForm, QWidget* AAccept, QWidget* APage);
// An editor opened to delete: the caption asks "Eliminar <caption>?" and the page's
// boxes are disabled.
void marcarEliminar(TfrmBase& AForm, QWidget* APage);
// The record emptied to one new row (left in insert) in the session's site, dated on
// the server's day and time when known.
void registroNuevo(TfrmBase& AForm, TClientDataSet* ARecord, const QDateTime& AFechaSys, const char* AFechaField,
                   const char* AHoraField, const QTime& AHora);

// A claim's print for the tag (0 print, 1 preview, 2 design, this one for users holding
// "DSG"): the binding's datasets taken from the form's data module.
void imprimir(TfrmBase& AForm, TdmAccidentClaimForm& ADm, const PrintBinding& ABinding, int ATag);

} // namespace ClaimWidgets
