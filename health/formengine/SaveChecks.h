#pragma once
// The checks a clinical record runs before it is saved, as one ordered table: each row
// checks one control and, when it fails, focuses that control (its pages made current)
// and raises the row's message exactly as written. The first failure stops the save.
// What a record checks beyond the kinds below is a Rule row answered by the record's
// own function, in its place in the order; rows may depend on a named condition the
// record answers (an age, a question answered) or on a control being shown.
//
//   const SaveCheck kChecks[] = {
//       {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
//       {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
//        .unlessYes = "SinSignos"},
//       {.kind = SaveCheck::Positive, .control = "PresionArtS", .message = "...", .when = "adulto"},
//       {.kind = SaveCheck::Required, .control = "SitioOcurrencia", .message = "...", .within = "GrupoViolencia"},
//       {.kind = SaveCheck::AtMost, .control = "SemGestacionNacer", .message = "...", .limit = 45, .onlyEnabled = true},
//       {.kind = SaveCheck::Rule, .control = "tsSistema", .rule = "sistemas"},
//       {.kind = SaveCheck::AnswerDated, .control = "SupCalcio", .message = "...sin fecha", .date = "Fcalcio",
//        .needs = "SI", .refuses = "!SI", .otherMessage = "...fecha sin respuesta"},
//       {.kind = SaveCheck::DateRange, .control = "Fcalcio", .message = "...antes", .otherMessage = "...después"},
//       {SaveCheck::FieldRules},                     // the server's required fields ("CamposForm")
//   };
//   SaveChecks(this, kChecks)
//       .when("adulto", FEdadAA > 14)
//       .ruleText("sistemas", [this] { return firstAbnormalWithoutNote(); })
//       .fieldRules(dmLocal->tbCampos)
//       .dateRange(fechaNac, fechaEnt)
//       .run();
#include <QDate>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

class QWidget;
class TClientDataSet;

struct SaveCheck {
    enum Kind : unsigned char {
        Required,      // the control holds a value (the rule of VerificarRequerido)
        Positive,      // a number above 0; empty or unreadable counts as 0
        NotNegative,   // refused only when a number below 0 was typed
        AtMost,        // refused when a number above `limit` was typed
        Rule,          // the record's function named `rule` says whether it fails
        FieldRules,    // each server row with "Obligatorio" "S": the data control named
                       // "NombreVar" is required, with the row's "msjError"
        AnswerDated,   // an answer and its date: an answer matching `needs` without a date
                       // raises `message` on the date; a date beside an answer matching
                       // `refuses` raises `otherMessage` on the answer (conditions as the
                       // answer rules write them: "SI", "!SI", "|SD", ">0"; an empty
                       // number reads 0 in a comparison)
        DateRange,     // a date given lies within the range (dateRange): before its first
                       // day `message`, after its last `otherMessage`
    };
    Kind kind;
    const char* control = nullptr;    // checked and focused (Rule: focused)
    const char* message = nullptr;    // raised as written (Rule: unless the function gives one)
    const char* when = nullptr;       // checked only while the record's condition of this name holds
    const char* within = nullptr;     // checked only while this control (a group, a page) is shown
    const char* unlessYes = nullptr;  // skipped while this control holds "SI" ("SinSignos")
    const char* rule = nullptr;       // Rule: the function's name
    double limit = 0;                 // AtMost
    bool onlyEnabled = false;         // checked only while the control is enabled
    const char* date = nullptr;       // AnswerDated: the date control
    const char* needs = nullptr;      // AnswerDated: the answers that need a date
    const char* refuses = nullptr;    // AnswerDated: the answers that take none
    const char* otherMessage = nullptr;
};

// One table from several in order (the checks a family of records shares and a record's own).
std::vector<SaveCheck> joinChecks(std::initializer_list<std::span<const SaveCheck>> parts);

// Rows many records check alike: the patient's occupation, education level and ethnic
// group, then the family's economic situation, relationship and communication, each
// answered.
std::span<const SaveCheck> patientAndFamilyChecks();

// The concept and coding of a specialty consultation, each given: the professional's
// concept, the reason, the finality, the external cause, the main diagnosis and its type.
std::span<const SaveCheck> conceptAndCodingChecks();

class SaveChecks {
public:
    SaveChecks(QWidget* form, std::span<const SaveCheck> rows);

    // The value of a named condition (every name a row uses must be given).
    SaveChecks& when(const char* name, bool holds);
    // A Rule row's function: true when the record fails it (the row's message is raised).
    SaveChecks& rule(const char* name, std::function<bool()> fails);
    // A Rule row's function that gives its own message: empty when the record passes.
    SaveChecks& ruleText(const char* name, std::function<QString()> failure);
    // The server's rows of required fields; none given (or an inactive dataset): no check.
    SaveChecks& fieldRules(TClientDataSet* rows);
    // The days a DateRange row accepts (an invalid end: no bound on that side).
    SaveChecks& dateRange(const QDate& first, const QDate& last);

    // Runs the rows in order; the first failure focuses its control and raises its
    // message (AppError). AppError too for a row naming a control, condition or rule the
    // record does not have: a table that does not fit its form is a fault, not a pass.
    void run() const;

private:
    bool applies(const SaveCheck& c) const;
    void check(const SaveCheck& c) const;
    void checkFieldRules() const;
    void checkAnswerDated(const SaveCheck& c) const;
    void checkDateRange(const SaveCheck& c) const;
    QWidget* control(const char* name) const;

    QWidget* m_form;
    std::span<const SaveCheck> m_rows;
    std::map<std::string, bool> m_when;
    struct RuleFunction {
        std::function<bool()> fails;       // the row's message
        std::function<QString()> failure;  // its own message
    };
    std::map<std::string, RuleFunction> m_rules;
    TClientDataSet* m_fieldRules = nullptr;
    QDate m_first, m_last;
};
