#pragma once
// Small helpers the catalogue tests of the module share.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace hs {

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

// Whether the list's action is enabled once its update handlers ran.
inline bool enabled(CatalogListForm& f, const QString& action)
{
    f.updateActions();
    Action* a = f.acManager->find(action);
    return a && a->isEnabled();
}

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

} // namespace hs
