#include "platform/rtl/NameValueLines.h"

NameValueLines::NameValueLines(const QString& text)
{
    m_lines.setText(text);
    while (m_lines.count() > 0 && m_lines[m_lines.count() - 1].isEmpty())
        m_lines.removeAt(m_lines.count() - 1);
}

QString NameValueLines::value(const QString& name) const
{
    return name.isEmpty() ? QString() : m_lines.values(name);
}

bool NameValueLines::contains(const QString& name) const
{
    return !name.isEmpty() && m_lines.indexOfName(name) >= 0;
}

void NameValueLines::setValue(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return; // a line without a name could never be read back
    m_lines.setValue(name, value);
}

void NameValueLines::setValues(const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [name, value] : values)
        setValue(name, value);
}

void NameValueLines::remove(const QString& name) { setValue(name, QString()); }
