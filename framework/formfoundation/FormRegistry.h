#pragma once
// The process-wide form class registry. Every form unit registers its class by
// name when its module loads; the shell (and tests) create forms by class name.
// Names compare without regard to case and the first registration of a name
// wins: a module loaded later cannot replace a class the program already has.
// A refused registration is kept as a conflict naming both modules, for the
// module loader to report.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TfrmBase;

// Makes a new, unshown form owned by `owner` (nullptr: no owner).
using FormFactory = std::function<TfrmBase*(QObject* owner)>;

class FormRegistry {
public:
    // A class registered twice: the module file that has it and the one refused.
    struct Conflict {
        QString className;
        QString registeredBy;
        QString refused;
    };

    // Marks given at registration.
    enum Mark : unsigned {
        NoMark = 0,
        // A form of a clinical event: server rows (a catalogue's "ClassForm") may name
        // it to be docked; a class without the mark is never opened that way.
        EventForm = 1u,
    };

    // Registers a class; false (and nothing changes but the conflicts) when the
    // name is taken. origin names the module file registering it.
    static bool registerClass(const QString& className, FormFactory factory, const QString& origin = QString(),
                              unsigned marks = NoMark);
    // Takes a class back, so that its name can be registered again (a test's double
    // that must not outlive its test); false when the name is not registered.
    static bool unregisterClass(const QString& className);
    // Whether the class was registered with the event-form mark.
    static bool isEventForm(const QString& className);

    // While one lives, the next form create() makes must carry these marks: a class
    // registered without them is refused as if it were not registered (create returns
    // nullptr, so the host raises its "No es posible cargar el formulario ..." error
    // after loading the class's module). Only that first creation is checked; the
    // forms it opens in turn are not. Main thread only.
    //     FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
    //     TfrmBase* form = CreateNewForm(row.bplFile, row.ClassForm, &lines, callback);
    class RequiredMarks {
    public:
        explicit RequiredMarks(unsigned marks);
        ~RequiredMarks();
        RequiredMarks(const RequiredMarks&) = delete;
        RequiredMarks& operator=(const RequiredMarks&) = delete;
    };
    // The module file holding an address (a registrar's): "HealthSettings.bpl".
    static QString originOf(const void* address);
    // The module file that registered the class ("HealthSettings.bpl"; "" when it is
    // not registered): a class made from a table of the framework's is still its module's.
    static QString originOfClass(const QString& className);
    // The conflicts since the last call, oldest first.
    static QList<Conflict> takeConflicts();
    static bool isRegistered(const QString& className);
    // The factory of a class, or an empty function when it is not registered.
    static FormFactory findClass(const QString& className);
    // Creates a form of the class, or returns nullptr when it is not registered.
    static TfrmBase* create(const QString& className, QObject* owner);
    // Registered names, as they were registered.
    static QStringList classNames();
};

// One static instance per form unit registers its class at load time.
struct FormRegistrar {
    FormRegistrar(const char* className, FormFactory factory, unsigned marks = FormRegistry::NoMark);
};

// In a form's .cpp:  QUORLA_REGISTER_FORM(TfrmHealthSettingsView);
#define QUORLA_REGISTER_FORM(FormClass)                                                         \
    static const FormRegistrar quorlaFormRegistrar_##FormClass(                                 \
        #FormClass, [](QObject* owner) -> TfrmBase* { return new FormClass(owner); })

// A form of a clinical event, which server rows may name for docking:
//     QUORLA_REGISTER_EVENT_FORM(TfrmClinicalEventsCons);
#define QUORLA_REGISTER_EVENT_FORM(FormClass)                                                   \
    static const FormRegistrar quorlaFormRegistrar_##FormClass(                                 \
        #FormClass, [](QObject* owner) -> TfrmBase* { return new FormClass(owner); }, FormRegistry::EventForm)
