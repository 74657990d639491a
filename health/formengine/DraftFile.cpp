#include "health/formengine/DraftFile.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

namespace DraftFile {

Contents read(const QByteArray& bytes)
{
    QString error;
    JsonDocument doc;
    if (!doc.parse(bytes, &error) || !doc.root().isObject())
        throw FileError(QStringLiteral("el archivo está dañado. ") + error);
    const JsonValue root = doc.root();
    bool ok = false;
    const int64_t version = root.member(QStringLiteral("borrador")).toInt64(&ok);
    if (!ok || version < 1 || version > kVersion || !root.member(QStringLiteral("DatosForm")).isObject())
        throw FileError(QStringLiteral("el archivo no es un borrador que este programa pueda leer"));
    Contents c;
    const int64_t user = root.member(QStringLiteral("UsuarioId")).toInt64(&ok);
    c.UsuarioId = ok && user >= INT32_MIN && user <= INT32_MAX ? int(user) : 0;
    c.NombreUsr = root.member(QStringLiteral("NombreUsr")).toString();
    c.written = QDateTime::fromString(root.member(QStringLiteral("Fecha")).toString(), QLatin1String(kTimeFormat));
    c.rows = root.member(QStringLiteral("DatosForm")).toJson();
    return c;
}

} // namespace DraftFile
