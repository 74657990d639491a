#pragma once
// The content of a clinical form defined on the server: tab pages and their fields, built
// at run time from the definition rows the health-parameter designer stores under a
// form type. A page row (PaginaId, NombrePag) becomes the page "TabSheet" + PaginaId
// holding the scroll box "ScrollBox" + PaginaId; a field row becomes one control at its
// position (Fila, Columna, Ancho, Alto) by its kind (TipoDato):
//   1 label (Titulo, font from Fuente)   2 text        3 option group (lines of Valores)
//   4 date          5 calculator          6 check box (caption Valores, "SI"/"NO")
//   7 memo (on the page itself, outside the scroll box)                8 image combo
// Every data control takes the row's NombreFld as its name (the variable it is saved
// under) and EtiquetaId as its Tag; any other kind builds nothing.
//
//   DynamicFieldsBuilder fields(this, pcCaptura);
//   fields.buildPages(*dm->tbCampos);
//   fields.buildFields(*dm->tbDetalle);
//   ...
//   fields.verifyRequired();   // on saving: raises on the first required field left empty
//
// Rows that would break the form build nothing (logged once per row): a NombreFld that is
// not an identifier, repeats a built name or names a control the form already has, and a
// field whose page is not defined. Positions and sizes are held to 0..10000 pixels; a
// label's Fuente that cannot be read keeps the default font.
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class PageControl;
class QFont;
class QWidget;
class TClientDataSet;

class DynamicFieldsBuilder {
public:
    // AForm: the form whose names the fields may not take; APages: where pages go.
    DynamicFieldsBuilder(QWidget* AForm, PageControl* APages);

    // One page per row of APages (PaginaId, NombrePag), in order.
    void buildPages(TClientDataSet& APages);
    // One control per row of AFields, in order.
    void buildFields(TClientDataSet& AFields);

    // The built data control of that name (case ignored); nullptr when none.
    QWidget* control(const QString& AName) const;
    // The page and the scroll box's content of a PaginaId; nullptr when none.
    QWidget* page(const QString& APaginaId) const;
    QWidget* scrollContent(const QString& APaginaId) const;
    // The rows refused, as "NombreFld: reason".
    const QStringList& refused() const { return FRefused; }

    // Walks the required fields (Requerido "S") in order: the first one left empty (an
    // empty text, calculator at 0, combo or option group without a choice, date without
    // a date, unticked check box, empty memo) is focused and "No se ha diligenciado
    // este campo Obligatorio" raised. Labels and names without a control are skipped.
    void verifyRequired() const;

    // The combo's items of a value list: the pieces before each full stop, in order
    // ("A.B.C." gives A, B, C; "A.B.C" gives A, B; blanks kept, empty pieces count).
    static QStringList comboItems(const QString& AValores);
    // A label's font and colour from Fuente: name, size (points), colour (the BGR
    // integer of the designer), orientation and style names ("fsBold", "fsItalic",
    // "fsUnderline", "fsStrikeOut"), one per line or comma. False, with AFont and AColor
    // untouched, when the text is empty or its size or colour is not a number.
    static bool readFont(const QString& AFuente, QFont& AFont, QColor& AColor);
    // The Fuente text the designer writes for a label: five lines ended by CR LF: the
    // family, the size in points, the colour as its BGR integer, the orientation (0) and
    // the styles ("fsBold ", "fsItalic ", "fsUnderline " each followed by CR, then
    // "fsStrikeOut "; trailing spaces removed; empty without a style).
    static QString writeFont(const QFont& AFont, const QColor& AColor);

private:
    struct Required {
        QString name;
        int kind;
    };
    void refuse(const QString& AName, const QString& AReason);
    bool nameUsable(const QString& AName);

    QPointer<QWidget> FForm;
    PageControl* FPages;
    QHash<QString, QPointer<QWidget>> FPageOf;      // PaginaId -> page
    QHash<QString, QPointer<QWidget>> FContentOf;   // PaginaId -> scroll box content
    QHash<QString, QPointer<QWidget>> FControls;    // lower-cased NombreFld -> control
    std::vector<Required> FRequired;
    QSet<QString> FFormNames;   // the form's own names in lower case, read at the first field
    bool FFormNamesRead = false;
    QStringList FRefused;
};
