#include "framework/formfoundation/catalog/EditorOperations.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

QHash<QString, EditorOperations>& registry()
{
    static QHash<QString, EditorOperations> r;
    return r;
}

} // namespace

void registerEditorOperations(const QString& AFormClass, const EditorOperations& AOperations)
{
    QMutexLocker lock(&registryMutex());
    registry().insert(AFormClass.toLower(), AOperations);
}

EditorOperations editorOperations(const QString& AFormClass)
{
    QMutexLocker lock(&registryMutex());
    return registry().value(AFormClass.toLower());
}

bool editorOpensIn(const QString& AFormClass, TRecOperation AOperation)
{
    const EditorOperations ops = editorOperations(AFormClass);
    return ops.allowed.isEmpty() || ops.allowed.contains(AOperation);
}

EditorOperationsRegistrar::EditorOperationsRegistrar(const char* AFormClass, QList<TRecOperation> AAllowed,
                                                     const char* ARefusal)
{
    registerEditorOperations(QString::fromLatin1(AFormClass), {std::move(AAllowed), QString::fromUtf8(ARefusal)});
}
