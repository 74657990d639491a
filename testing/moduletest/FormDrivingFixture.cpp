#include "testing/moduletest/FormDrivingFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <stdexcept>

namespace moduletest {

namespace fd = formdriver;

TClientDataSet* FormDrivingFixture::dataset(QObject* form, const QString& name)
{
    return form->findChild<TClientDataSet*>(name);
}

QString FormDrivingFixture::text(TClientDataSet* ds, const QString& field)
{
    return ds->FieldByName(field)->AsString();
}

QString FormDrivingFixture::typeInto(QObject* form, const QString& name, const QVariant& value)
{
    return enterValue(form, name, value);
}

QString enterValue(QObject* form, const QString& name, const QVariant& value)
{
    DataEditor* e = DataEditor::of(fd::find<QWidget>(form, name));
    e->setEditValue(value);
    e->setEditModified(true);
    try {
        e->postEditValue();
    } catch (const AppError& err) {
        return err.message();
    }
    return {};
}

QString FormDrivingFixture::choose(QObject* form, const QString& name, const QString& value)
{
    auto* combo = at<ImageComboBox>(form, name);
    const int i = combo->Items().indexOfValue(value);
    if (i < 0)
        throw std::runtime_error("no item " + value.toStdString() + " in " + name.toStdString());
    combo->setCurrentIndex(i);
    try {
        combo->postEditValue();
    } catch (const AppError& err) {
        return err.message();
    }
    return {};
}

QStringList FormDrivingFixture::items(QObject* form, const QString& name)
{
    auto* combo = at<ImageComboBox>(form, name);
    QStringList out;
    for (int i = 0; i < combo->Items().Count(); ++i)
        out << combo->Items()[i].Description;
    return out;
}

QString FormDrivingFixture::accept(QObject* form)
{
    const int before = int(messages.texts().size());
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    const QStringList all = messages.texts();
    return int(all.size()) > before ? all.back() : QString();
}

bool FormDrivingFixture::enabled(QObject* form, const QString& name)
{
    return action(form, name)->isEnabled();
}

} // namespace moduletest
