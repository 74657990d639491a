#pragma once
// The "Name=Value" lines a parameter memo holds (a company's "Params", a device's
// settings text). Names compare without regard to case and end at the first "=";
// a line without "=" names nothing and is kept as it stands. Changing a value
// replaces its line in place, a new name is appended, an emptied name is dropped, and
// every other line keeps its place and its text.
//
//   NameValueLines params(registro->FieldByName("Params")->AsString());
//   const int dias = params.value("RestrinCitas").toInt();
//   params.setValue("token_san", edToken->text());   // "" drops the line
//   registro->FieldByName("Params")->SetAsString(params.text());
#include "platform/rtl/StringList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class NameValueLines {
public:
    // Lines end at CR LF, LF or CR; empty lines at the end are dropped.
    explicit NameValueLines(const QString& text = QString());

    // The value of the first line of that name; "" when there is none.
    QString value(const QString& name) const;
    bool contains(const QString& name) const;
    // Replaces the first line of that name with "name=value" (the name as given), or
    // appends it; an empty value removes that line instead.
    void setValue(const QString& name, const QString& value);
    // setValue for each pair, in order.
    void setValues(const QList<std::pair<QString, QString>>& values);
    void remove(const QString& name);

    QStringList lines() const { return m_lines.toStringList(); }
    // Every line followed by CR LF, the form the server stores.
    QString text() const { return m_lines.text(); }

private:
    // The platform list's name=value rules, case-insensitive.
    StringList m_lines;
};
