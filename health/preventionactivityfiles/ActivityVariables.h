#pragma once
// The variables of the early-detection record as each resolution reads them: the label,
// the kind of entry and the code list of every field Campo0 to Campo118, the pages and
// groups the editors show them on, and the code lists both resolutions share. The two
// resolutions use the same field names with different meanings from Campo14 on, so
// every question is asked per resolution.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace ActivityVariables {

enum class Resolution { R4505, R202 };

constexpr int kCampos = 119;   // Campo0 .. Campo118

// The special boxes of the identification page.
constexpr int kPeriodo = -1;     // PeriodoId, "AAAAMM" beside it
constexpr int kOcupacion = -2;   // CodigoOcup with NombreOcup beside it
constexpr int kEntidad = -3;     // CodigoFdo with NombreFdo beside it
constexpr int kIMC = -4;         // the body-mass index, computed here, not stored

enum class EntryKind {
    None,       // no box (the occupation code copied from the patient)
    Display,    // a disabled box the server fills
    Date,
    Number,
    Text,
    ReadOnlyText,   // upper case, never typed
    Patient,        // the patient look-up by document number
    List,           // a pick list
};

struct Entry {
    EntryKind kind = EntryKind::None;
    QString format{};                // Number: its display format ("" = as typed)
    int decimals = -1;               // Number: decimals kept (-1 = the editor's own)
    bool disabled = false;           // disabled from the start
    QList<std::pair<QString, QString>> items{};   // List: {code, text}, in order
    QString source{};                // List filled from a code list instead: "educ" or "tabaco"
};

// The field's name ("Campo14", "PeriodoId", "CodigoOcup", "CodigoFdo", "IMC").
QString fieldName(int AField);
// The label without " :" and the entry of a field as the resolution reads it.
QString label(Resolution ARes, int AField);
Entry entry(Resolution ARes, int AField);

// One box of a group: the field and, where the page reads it otherwise, its own entry
// or label; and whether its dates are checked against the cut date.
struct Box {
    int field;
    bool cutDate = false;
    QString entryOverride{};   // "" = the field's entry
    QString labelOverride{};   // "" = the field's label
};

struct Group {
    QString title{};
    QList<Box> boxes{};
};

// One page: its caption, whether it sits inside " Promoción y Prevención", its groups.
struct Page {
    QString name;      // object name, "tsAdulto"
    QString caption;   // " Adulto "
    bool promotion;
    QList<Group> groups;
};

// The pages of the resolution's editor in order (identification first).
QList<Page> pages(Resolution ARes);

// The code list an entry text gives ("@yesno|0|21" and the like), for tests and the
// overrides of the layout.
Entry parseEntry(const QString& AText);

} // namespace ActivityVariables
