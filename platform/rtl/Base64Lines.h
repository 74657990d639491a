#pragma once
// Bytes as base64 text in lines of 76 characters, each line but the last followed by
// CR LF (the way stored drawings travel inside a record's text values), and back.
#include <QByteArray>
#include <QString>

namespace Base64Lines {

QString encode(const QByteArray& bytes, int width = 76);
// The bytes of such a text (line breaks and blanks between lines ignored); false in
// `ok` when the text is not base64 (nothing else is returned then).
QByteArray decode(const QString& text, bool* ok = nullptr);

} // namespace Base64Lines
