#pragma once
// The layout of a clinical record as a constant table: its pages in order, the groups
// of each page and the data controls, each with its kind, caption, value list, Tag,
// width and starting value. The controls' names are the record's variable names (the
// keys of its "DatosForm" rows).
//
//   static const LayoutRow layout[] = {
//       {LayoutKind::Page, "tsBasicos", "1. Datos Básicos"},
//       {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
//       {LayoutKind::Group, "gbPersonal", " Información Personal "},
//       {LayoutKind::Choice, "SituacionEconomica", "Situación Económica :",
//        "Dependencia Económica=DE|Responsabilidad Económica=RE", 3},
//       {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
//       {LayoutKind::Check, "Venereos", "I.T. Sexual", nullptr, 3, 0, nullptr, 0, false,
//        "Infecciones de Transmisión Sexual"},   // with its hint
//       ...
//   };
//   RecordLayout(layout).build(pcAtencion);
//
// The rows are flat: a Page row opens a page, a Group row a group on it, and the
// controls that follow belong to the last group opened (to the page itself before its
// first group). Value lists are lines separated by "|", each "Caption=Code" (a line
// without "=" is its own code).
//
// A later generation of a record is its first table plus a table of differences:
//
//   static const LayoutChange second[] = {
//       {LayoutOp::Insert, "tsExamen", {LayoutKind::Page, "tsVacunas", "6. Vacunas"}},
//       {LayoutOp::Insert, "tsExamen", {LayoutKind::Memo, "VacunasPendientes", "Pendientes :", nullptr, 1}},
//       {LayoutOp::Change, "NivelEducativo", {.items = "Ninguno=13|Primaria=2"}},
//       {LayoutOp::Remove, "OD16"},
//   };
//   RecordLayout(layout, second)
//
// An inserted row goes after its anchor's whole block when it is a page after a page
// (or a group after a group), right after the anchor otherwise; rows inserted in a
// row with the same anchor keep their order. A change replaces the fields it gives
// (texts that are set, numbers that are not 0, `disabled` when true).
//
// A row's hint is the control's hint (its tool tip), shown where the application shows
// hints; pages and groups take theirs too.
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <vector>

class PageControl;
class QVBoxLayout;
class QWidget;

enum class LayoutKind : unsigned char {
    Page,        // a tab sheet of the record
    Group,       // a group box on the page; without a caption, a plain panel
    Text,        // one-line text
    UpperText,   // one-line text in upper case
    Memo,
    Number,      // calculator box (starts empty, reads 0)
    Date,
    Time,
    Check,       // check box storing "SI" checked and "NO" unchecked
    CheckNull,   // the same with no value until it is answered
    Choice,      // single-choice group (TCheckGroup) of the value list
    List,        // image combo box of the value list
    Label,       // a data label: its text is its value
    Lookup,      // a type-ahead code box in upper case (the form binds its look-up)
    Flag,        // check box storing "S" set and "N" clear (a growth band's flag)
};

struct LayoutRow {
    LayoutKind kind;
    const char* name;
    const char* caption = nullptr;
    const char* items = nullptr;     // value list: "Caption=Code|Caption=Code"
    int tag = 0;                     // the control's Tag (data controls carry 1 to 6)
    int width = 0;                   // editor width in pixels; 0: the layout's
    const char* initial = nullptr;   // the value a new record starts with
    int columns = 0;                 // choice groups: columns of options; groups: columns
                                     // their rows stand in, filled one after the other
    bool disabled = false;           // disabled at start (the answer rules enable it)
    const char* hint = nullptr;      // the hint the control shows under the mouse
};

enum class LayoutOp : unsigned char { Insert, Remove, Change };

struct LayoutChange {
    LayoutOp op;
    const char* target;              // Insert: the anchor (nullptr: at the end); else the row
    LayoutRow row = {};              // Insert: the row; Change: the fields replaced
};

// One table from several in order (a record's own rows and shared ones, HistoryRows.h).
std::vector<LayoutRow> joinRows(std::initializer_list<std::span<const LayoutRow>> parts);

class RecordLayout {
public:
    // AppError on a table that repeats a name, or a change naming a row not there.
    explicit RecordLayout(std::span<const LayoutRow> rows);
    RecordLayout(std::span<const LayoutRow> rows, std::span<const LayoutChange> changes);

    const std::vector<LayoutRow>& rows() const { return m_rows; }
    // The row of that name; nullptr when none.
    const LayoutRow* row(const QString& name) const;
    // The names of the pages, in order.
    QStringList pageNames() const;
    // The names of the data controls (every row that is neither a page nor a group), in order.
    QStringList controlNames() const;

    // Adds the pages to the page control and builds their groups and controls, named
    // as the rows, each data control with its label (a QLabel named "lb" + the name,
    // the control as its buddy); then applies the table (apply) and the starting values.
    void build(PageControl* pages) const;
    // Applies the table to controls that already stand on the form, found by name:
    // captions, hints, value lists, Tags, widths and the disabled state. AppError naming
    // the first one missing.
    void apply(QWidget* form) const;
    // Gives every data control its starting value (empty when the table gives none):
    // a new record's values.
    void applyDefaults(QWidget* form) const;

    // The column a built page stacks its groups in (inside its scroll area), for a form
    // that adds its own widgets (grids, charts) to the page; nullptr for another widget.
    static QVBoxLayout* pageContent(QWidget* page);

private:
    int indexOf(const char* name) const;
    int blockEnd(int index) const;
    std::vector<LayoutRow> m_rows;
};
