#include "framework/formfoundation/FormRegistry.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <mutex>
#include <utility>

#include <dlfcn.h>

namespace {

struct Entry {
    QString name;
    FormFactory factory;
    QString origin;
    unsigned marks = 0;
    int order = 0;   // registrations before this one
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Entry> byUpperName;
    int registered = 0;
    QList<FormRegistry::Conflict> conflicts;
};

// The file name of the program or module holding an address ("HealthSettings.bpl").
QString moduleOf(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    return QString();
}

// The marks the next creation must carry (RequiredMarks); 0 when none.
unsigned gRequiredMarks = 0;

// Function-local so registrations from static initialisers of any library find it built.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool FormRegistry::registerClass(const QString& className, FormFactory factory, const QString& origin,
                                 unsigned marks)
{
    if (className.isEmpty() || !factory)
        return false;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const QString key = className.toUpper();
    if (const auto it = r.byUpperName.constFind(key); it != r.byUpperName.constEnd()) {
        r.conflicts.append({className, it->origin, origin});
        return false;
    }
    r.byUpperName.insert(key, Entry{className, std::move(factory), origin, marks, r.registered++});
    return true;
}

bool FormRegistry::unregisterClass(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.byUpperName.remove(className.toUpper()) > 0;
}

QList<FormRegistry::Conflict> FormRegistry::takeConflicts()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return std::exchange(r.conflicts, {});
}

bool FormRegistry::isRegistered(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.byUpperName.contains(className.toUpper());
}

bool FormRegistry::isEventForm(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byUpperName.constFind(className.toUpper());
    return it != r.byUpperName.constEnd() && (it->marks & EventForm);
}

QString FormRegistry::originOf(const void* address)
{
    return moduleOf(address);
}

QString FormRegistry::originOfClass(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byUpperName.constFind(className.toUpper());
    return it == r.byUpperName.constEnd() ? QString() : it->origin;
}

FormFactory FormRegistry::findClass(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byUpperName.constFind(className.toUpper());
    return it == r.byUpperName.constEnd() ? FormFactory{} : it->factory;
}

TfrmBase* FormRegistry::create(const QString& className, QObject* owner)
{
    const unsigned required = std::exchange(gRequiredMarks, 0u);
    FormFactory factory;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        const auto it = r.byUpperName.constFind(className.toUpper());
        if (it != r.byUpperName.constEnd() && (it->marks & required) == required)
            factory = it->factory;
    }
    return factory ? factory(owner) : nullptr;
}

FormRegistry::RequiredMarks::RequiredMarks(unsigned marks)
{
    gRequiredMarks = marks;
}

FormRegistry::RequiredMarks::~RequiredMarks()
{
    gRequiredMarks = 0;
}

QStringList FormRegistry::classNames()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    QList<const Entry*> entries;
    for (const Entry& e : std::as_const(r.byUpperName))
        entries << &e;
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    QStringList names;
    for (const Entry* e : std::as_const(entries))
        names << e->name;
    return names;
}

FormRegistrar::FormRegistrar(const char* className, FormFactory factory, unsigned marks)
{
    // The registrar lives in the module that registers, so its address names it.
    FormRegistry::registerClass(QString::fromLatin1(className), std::move(factory), moduleOf(this), marks);
}
