#pragma once
// A module fixture with helpers that drive a form as its user does: controls by name,
// typing into an editor, choosing in an image combo, pressing "btAceptar". A separate
// class so that these short names do not hide a test's own free helpers of the same name.
//
//   class MyFixture : public moduletest::FormDrivingFixture { ... };
//   EXPECT_EQ(typeInto(form, "edPeso", "70,5x"), "El valor especificado no es valor válido para este campo");
#include "testing/moduletest/ModuleFixture.h"

#include <QVariant>

class TClientDataSet;

namespace moduletest {

// Gives the named editor of a form a value and leaves it, so the editor's own check runs;
// the refusal's text ("" = accepted).
QString enterValue(QObject* form, const QString& name, const QVariant& value);

class FormDrivingFixture : public ModuleFixture {
protected:
    using ModuleFixture::ModuleFixture;

    template <class T = QWidget>
    static T* at(QObject* form, const QString& name)
    {
        return fd::find<T>(form, name);
    }
    // A client dataset of the form (or of a data module it owns), by name; nullptr when none.
    static TClientDataSet* dataset(QObject* form, const QString& name);
    static QString text(TClientDataSet* ds, const QString& field);
    // Types a value into an editor and leaves it, so the editor's own validation runs.
    // Returns the refusal's text ("" = accepted).
    static QString typeInto(QObject* form, const QString& name, const QVariant& value);
    // Chooses the item holding the value in an image combo, as the user does; the refusal's text.
    static QString choose(QObject* form, const QString& name, const QString& value);
    // The descriptions of an image combo's items.
    static QStringList items(QObject* form, const QString& name);
    // Presses the form's "btAceptar"; the message it showed ("" when it showed none).
    QString accept(QObject* form);
    // Whether a form's action is enabled once its rule has run.
    static bool enabled(QObject* form, const QString& name);
};

} // namespace moduletest
