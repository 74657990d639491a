#pragma once
// Small helpers of the surgery and services catalogue tests: the rows of a table
// sent as a parameter, typing into an editor as a user does, accepting an editor,
// and the state of a list's actions.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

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

// The rows of a table object sent as a parameter, as field -> value maps.
inline QList<QVariantMap> rowsOf(const QString& tableJson)
{
    const QJsonObject t = QJsonDocument::fromJson(tableJson.toUtf8()).object();
    const QJsonArray cols = t.value(QStringLiteral("table")).toArray();
    QList<QVariantMap> out;
    for (const QJsonValue& r : t.value(QStringLiteral("data")).toArray()) {
        QVariantMap m;
        const QJsonArray a = r.toArray();
        for (int i = 0; i < cols.size() && i < a.size(); ++i)
            m.insert(cols[i].toArray().at(0).toString(), a[i].toVariant());
        out << m;
    }
    return out;
}

inline QStringList paramNames(const StandInRequest& r)
{
    QStringList out;
    for (const auto& p : r.params)
        out << p.first;
    return out;
}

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

// Accepts the editor: the message raised, "" when it saved.
inline QString accept(CatalogEditorForm& f)
{
    try {
        f.btAceptarClick();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

inline bool enabled(CatalogListForm& f, const QString& action)
{
    f.updateActions();
    Action* a = f.acManager->find(action);
    return a && a->isEnabled();
}

} // namespace hs::catalog
