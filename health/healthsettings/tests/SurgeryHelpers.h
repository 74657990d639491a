#pragma once
// Small helpers of the surgery and services catalogue tests: the rows of a table
// sent as a parameter, typing into an editor as a user does, accepting an editor,
// and the state of a list's actions.
#include "health/healthsettings/tests/HealthSettingsFixture.h"
#include "health/healthsettings/tests/CatalogTestHelpers.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace hs::catalog {

// The value typed into the editor, then the editor left (its validation runs; a
// refusal is thrown).
inline void type(CatalogEditorForm& f, const QString& control, const QVariant& value)
{
    DataEditor* e = f.editor(control);
    ASSERT_NE(e, nullptr) << control.toStdString();
    e->setEditValue(value);
    e->setEditModified(true);
    e->postEditValue();
}

} // namespace hs::catalog
