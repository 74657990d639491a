#include "platform/rtl/Base64Lines.h"

namespace Base64Lines {

QString encode(const QByteArray& bytes, int width)
{
    const QByteArray plain = bytes.toBase64();
    QString out;
    out.reserve(plain.size() + plain.size() / width * 2 + 2);
    for (qsizetype i = 0; i < plain.size(); i += width) {
        if (i > 0)
            out += QStringLiteral("\r\n");
        out += QString::fromLatin1(plain.mid(i, width));
    }
    return out;
}

QByteArray decode(const QString& text, bool* ok)
{
    QByteArray compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (c.unicode() > 127) {
            if (ok)
                *ok = false;
            return {};
        }
        compact += char(c.unicode());
    }
    const auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (ok)
        *ok = bool(result);
    return result ? result.decoded : QByteArray();
}

} // namespace Base64Lines
