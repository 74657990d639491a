#pragma once
// Look-up code checks of editor combos, written as tables: when the user leaves a
// combo holding a code, one server call looks the code up; ordered refusals turn the
// reply into the validation error of the combo (the focus stays), otherwise values of
// the reply are copied into the record, the combo's Tag and a label. Bound to the
// editor's OnValidate, so VerificarOnExits runs it too before a form saves.
//
//   CodeCheck{ .objectName="dbCodigoProd", .method="getProductoXCodigo",
//              .params={{.src = CodeCheckParam::Text, .name = "CodigoProd"}},
//              .refusals={{.kind = CodeRefusal::NoRow, .message = "El código ... no fue encontrado"},
//                         {.kind = CodeRefusal::FieldNotIn, .field = "Estado", .values = {"AC"}, .message = "... bloqueado"}},
//              .assign={{"ProductoId","ProductoId"},{"NombreProd","NombreProd"}} }
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class DataEditor;
class QWidget;
class TClientDataSet;
class TTCPClient;

// One parameter of the look-up call, in call order.
struct CodeCheckParam {
    [[no_unique_address]] NamedOnly named{};
    enum Src {
        Text,         // the combo's text, as a string
        IntText,      // the combo's text as an integer (0 when not a number)
        RecordField,  // a field of the edited record (its text; integers travel as integers)
        Const,        // the literal `value`
        Integer,      // the combo's text as a whole number; a text that is none refuses with
                      //   the conversion error, before any call
        Tag,          // the combo's Tag, as an integer (the classification number it stands for)
        Computed,     // the text `compute` returns when the call is made (a value the form
                      //   reads off another control, such as the drop-down's focused row)
    };
    Src src = Text;
    QString name{};    // parameter name sent
    QString field{};   // RecordField: the record's field
    QString value{};   // Const: the text sent
    std::function<QString()> compute{};   // Computed: the text sent (none: "")
    ~CodeCheckParam();
};

// One refusal, tried in table order; the first that matches refuses with its message.
struct CodeRefusal {
    [[no_unique_address]] NamedOnly named{};
    enum Kind {
        NoRow,        // the reply holds no row
        FieldNotIn,   // the reply's `field` holds none of `values` (an empty value counts as not in)
        FieldIn,      // the reply's `field` holds one of `values`
        TextIn,       // the typed text is one of `values` (case ignored): refused before any call
        NotWholeNumber, // the typed text is not a whole number (an id typed by hand): refused before any call
    };
    Kind kind = NoRow;
    QString field{};
    QStringList values{};
    QString message{};   // the exact text shown
    ~CodeRefusal();
};

struct CodeCheck {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};                  // the combo (objectName in the form)
    QString cls = QStringLiteral("THospital");
    QString method{};                      // "getProductoXCodigo"
    SpecList<CodeCheckParam> params{};     // in call order
    QString target = QStringLiteral("tbTrabajo");   // dataset receiving "result"
    StringPairs sides{};                   // {reply name, dataset}: further results of the same reply
                                           //   (a type's templates), loaded before the refusals
    bool runWhenEmpty = false;           // run (and refuse) also on an empty text
    QString needsField{};                  // the check runs only while this record field holds text
                                           //   (a parent looked up once the item has a code of its own)
    bool trimText = false;               // the text is checked and sent without surrounding spaces
    QStringList preClear{};                // record fields cleared (and the combo's Tag set 0) before anything
    bool clearWhenEmpty = false;         // preClear runs for an emptied combo too (its id goes with its code)
    bool clearToZero = false;            // preClear writes 0 rather than leaving the fields empty ("no user")
    QStringList emptiedClears{};           // record fields reset when the combo is emptied (numbers to 0, texts
                                           //   to ""; the combo's Tag to 0): an optional code taken away takes
                                           //   its id and name with it. A refused code leaves them as they were.
    QString mustContain{};                 // refuse before any call when the text lacks it ("." of accounts)
    QString mustContainMessage{};          //   with this text
    SpecList<CodeRefusal> refusals{};      // in order
    StringPairs assign{};                  // record field <- reply field
    QString tagField{};                    // the combo's Tag <- this reply field (an id)
    QString labelObject{}, labelField{};     // the label (objectName) shows this reply field
    // A refusal of the form's own, tried after the table's on a reply with rows and
    // before anything is copied: the text shown, or "" to accept.
    std::function<QString(TClientDataSet& reply)> refuseIf{};
    // Runs after the assignments (re-fill tariffs, load neighbourhoods...). May throw:
    // its message becomes the validation error.
    std::function<void(TClientDataSet& reply, DataEditor& editor)> after{};
    ~CodeCheck();
};

extern template class SpecList<CodeCheckParam>;
extern template class SpecList<CodeRefusal>;
extern template class SpecList<CodeCheck>;

// What a check works with: the form's connection, its named datasets, the record
// and the form (for labels).
struct CodeCheckEnv {
    TTCPClient* conn = nullptr;                                  // "client"
    std::function<TClientDataSet*(const QString&)> dataset{};    // named datasets (target)
    TClientDataSet* record = nullptr;                            // the edited record (tbRegistro)
    QPointer<QWidget> form{};                                      // where the label is found
};

// Runs the check on `text` for the editor: returns the error text ("" = accepted).
// Any exception raised inside (server error, hook) is returned as the error text. The
// connection is released in every case.
QString runCodeCheck(const CodeCheck& check, const CodeCheckEnv& env, DataEditor& editor, const QString& text);

// Installs the check as the editor's OnValidate (replacing a handler it had), and makes
// the editor a code box of its form (markCodeBox).
void bindCodeCheck(DataEditor& editor, CodeCheck check, CodeCheckEnv env);

// A company id typed into a company look-up box, checked on leaving it: AMethod of
// "TConsole" ("getEmpresa", "getDatosEmpresa") with "EmpresaId" = the text, its reply in
// AReply; an id that names no company is refused with the message every company box
// shows, else the label ALabel of AForm shows the company's "NombreEmpr". An empty box
// is accepted without a call.
void bindCompanyCheck(DataEditor& ABox, const QString& AMethod, const QString& ALabel, TTCPClient* AConn,
                      TClientDataSet* AReply, QWidget* AForm);

// An editor whose OnValidate runs a code check of the form's own (runCodeCheck inside a
// handler with more steps) counts among the boxes recheckCodeBoxes checks again.
void markCodeBox(DataEditor& editor);

// Before a save: every code box inside the form whose value was typed since it was
// last checked, or was refused at its last check, is checked again (its value posted,
// as on leaving it). Editors write their field as the user types, so a code refused
// when its box was left is still in the record; a refusal now focuses the box (its
// page in front) and raises the check's message.
void recheckCodeBoxes(QWidget* form);
// The same for one editor, code box or not: checked again when it was changed since it
// was checked or its check refused it.
void recheckCodeBox(DataEditor& editor);
