#include "process/processcontrols/ProcessControlsUnt.h"

#include "process/processcontrols/BPMControls.h"

#include <QList>
#include <QMetaObject>

namespace {

QList<const QMetaObject*>& registry()
{
    static QList<const QMetaObject*> classes;
    return classes;
}

void registerClass(const QMetaObject& AClass)
{
    if (!registry().contains(&AClass))
        registry().append(&AClass);
}

} // namespace

void RegisterProcessControls()
{
    // The order a stored form's classes are looked up in, as they were always registered.
    for (const QMetaObject* cls : {&TBPMLabel::staticMetaObject, &TBPMTextEdit::staticMetaObject,
                                   &TBPMCalcEdit::staticMetaObject, &TBPMDateEdit::staticMetaObject,
                                   &TBPMMemo::staticMetaObject, &TBPMCheckBox::staticMetaObject,
                                   &TBPMButton::staticMetaObject})
        registerClass(*cls);
}

namespace ProcessControls {

QStringList registeredClasses()
{
    QStringList names;
    for (const QMetaObject* cls : registry())
        names << QString::fromLatin1(cls->className());
    return names;
}

const QMetaObject* findClass(const QString& AClassName)
{
    for (const QMetaObject* cls : registry())
        if (AClassName.compare(QLatin1String(cls->className()), Qt::CaseInsensitive) == 0)
            return cls;
    return nullptr;
}

QWidget* createControl(const QString& AClassName, QWidget* AParent)
{
    const QMetaObject* cls = findClass(AClassName);
    if (!cls)
        return nullptr;
    return qobject_cast<QWidget*>(cls->newInstance(Q_ARG(QWidget*, AParent)));
}

} // namespace ProcessControls
