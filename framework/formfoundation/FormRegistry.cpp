#include "framework/formfoundation/FormRegistry.h"

#include <QHash>
#include <mutex>

namespace {

struct Entry {
    QString name;
    FormFactory factory;
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Entry> byUpperName;
};

// Function-local so registrations from static initialisers of any library find it built.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool FormRegistry::registerClass(const QString& className, FormFactory factory)
{
    if (className.isEmpty() || !factory)
        return false;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const QString key = className.toUpper();
    if (r.byUpperName.contains(key))
        return false;
    r.byUpperName.insert(key, Entry{className, std::move(factory)});
    return true;
}

bool FormRegistry::isRegistered(const QString& className)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.byUpperName.contains(className.toUpper());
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
    FormFactory factory = findClass(className);
    return factory ? factory(owner) : nullptr;
}

QStringList FormRegistry::classNames()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    QStringList names;
    for (const Entry& e : std::as_const(r.byUpperName))
        names << e.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

FormRegistrar::FormRegistrar(const char* className, FormFactory factory)
{
    FormRegistry::registerClass(QString::fromLatin1(className), std::move(factory));
}
