#pragma once
// Building blocks shared by the catalogue tables.
//
// Tables name every member they fill:
//     {.objectName = "tvDatosCodigo", .field = "Codigo", .caption = "Código"}
// A positional fill such as `{true, "FormId", {}, true}` does not compile: the first
// member of every table struct is a NamedOnly marker, which nothing converts to.
//
// Where a call parameter or a parameter line takes its value from is said with a
// typed builder, never with a coded string:
//     .params = {ctx("SedeId"), {"Params", dataset("tbParams")}, {"Ano", constant("0")}}
// A parameter given without a name takes its source's name (the context key, the
// dataset, the control).
//
// The lists of a table are SpecLists: every member is compiled once, in the kit, so a
// form unit that is only tables stays small and quick to build.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

#define QUORLA_KIT_EXPORT __attribute__((visibility("default")))

struct NamedOnly {
    explicit constexpr NamedOnly() = default;
};

// A read-only list of table rows whose members are all out of line (instantiated in
// the kit for each row type).
template <class T>
class QUORLA_KIT_EXPORT SpecList {
public:
    using value_type = T;
    using const_iterator = const T*;

    SpecList();
    SpecList(std::initializer_list<T> AItems);
    SpecList(const QList<T>& AItems);   // NOLINT: rows built at run time
    SpecList(const SpecList& AOther);
    SpecList& operator=(const SpecList& AOther);
    ~SpecList();

    qsizetype size() const;
    qsizetype count() const { return size(); }
    bool isEmpty() const;
    const T& at(qsizetype i) const;
    const T& operator[](qsizetype i) const { return at(i); }
    const T& first() const { return at(0); }
    const T* begin() const;
    const T* end() const;
    void append(const T& AItem);
    const QList<T>& list() const;

private:
    QList<T> m_items;
};

using StringPair = std::pair<QString, QString>;
using StringPairs = SpecList<StringPair>;

// Where the value of one parameter comes from.
struct ParamSource {
    enum Kind {
        Context,     // a context value of the form: a list's context key, an editor's key
        DataSet,     // a dataset of the form, sent whole as a table object
        Constant,    // the literal value (an integer travels as an integer, a text as a text)
        Control,     // the control of that objectName rides on the line (look-up parameter lists)
        RowField,    // a field of the list's focused row; `value` when there is no row
        Operation,   // the operation of the action that opens the form (0 new, 1 edit, 2 delete)
    };
    Kind kind = Constant;
    QString source{};   // the key, dataset, control or field; "" = the parameter's name
    QVariant value{};   // Constant: the value; RowField: the value when there is no row

    // The kind as the messages name it.
    QString kindName() const;
};

ParamSource ctx(const QString& AKey);
ParamSource dataset(const QString& AName);
ParamSource constant(const QVariant& AValue);
ParamSource constant(const char* AText);
ParamSource constant(const QString& AText);
ParamSource control(const QString& AObjectName);
ParamSource rowField(const QString& AField = QString(), const QString& AIfNoRow = QString());
ParamSource operation();

// One named parameter: of a server call, or a "Name=Value" line handed to a form.
struct CallParam {
    CallParam() = default;
    CallParam(ParamSource ASource);   // NOLINT: named after its source
    CallParam(QString AName, ParamSource ASource);
    CallParam(const char* AName, ParamSource ASource);

    QString name{};
    ParamSource from{};

    // The key, dataset, control or field the value is read from.
    QString sourceName() const { return from.source.isEmpty() ? name : from.source; }
};
using CallParams = SpecList<CallParam>;

// Lines handed to the forms a list opens, in the order given.
CallParam opLine(const QString& AName = QStringLiteral("Operacion"));
CallParam ctxLine(const QString& AName, const QString& AKey = QString());
CallParam rowLine(const QString& AName, const QString& AField = QString(), const QString& AIfNoRow = QString());
CallParam constLine(const QString& AName, const QString& AValue);

// What a table check found wrong, in the order found; empty when the table is sound.
using SpecProblems = QStringList;

// Every parameter has a name and a source allowed where it stands; context sources
// name a declared key. `AWhere` names the call or list in the messages.
void checkParams(SpecProblems& AProblems, const CallParams& AParams, const QList<ParamSource::Kind>& AAllowed,
                 const QStringList& ADeclaredKeys, const QString& AWhere);
// AName is not empty, and not already in ASeen (case-insensitive); adds it.
void checkUniqueName(SpecProblems& AProblems, QStringList& ASeen, const QString& AName, const QString& AWhat);

// Tables whose check found problems, as "<formClass>: <problem>" lines (the generic
// catalogue test expects none).
QStringList catalogSpecProblems();
void reportSpecProblems(const QString& AFormClass, const SpecProblems& AProblems);
// The error a form with an unsound table raises when it is made.
QString specProblemsMessage(const QString& AFormClass, const SpecProblems& AProblems);
// A form made from an unsound table: the problems are reported and the error raised.
// Nothing happens for a sound table.
void refuseUnsoundTable(const QString& AFormClass, const SpecProblems& AProblems);

extern template class SpecList<StringPair>;
extern template class SpecList<CallParam>;
