#include "platform/widgets/formdesigner/FormDocument.h"

#include "platform/rtl/Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <cmath>

namespace formdesigner {

namespace {

const char* const kFormat = "Formulario";

[[noreturn]] void refuse(const QString& AWhy)
{
    throw AppError(QStringLiteral("El formulario guardado no se puede leer: ") + AWhy);
}

QString text(const QJsonObject& o, const char* key, int maxLength, bool required = true)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return QString();
    if (!v.isString())
        refuse(QStringLiteral("falta el texto \"%1\".").arg(QLatin1String(key)));
    const QString s = v.toString();
    if (s.size() > maxLength)
        refuse(QStringLiteral("el texto \"%1\" es demasiado largo.").arg(QLatin1String(key)));
    return s;
}

int number(const QJsonObject& o, const char* key, int low, int high)
{
    const QJsonValue v = o.value(QLatin1String(key));
    const double d = v.toDouble();
    // The range first: a value past it never reaches a conversion to a whole number.
    if (!v.isDouble() || !(d >= low && d <= high) || d != std::floor(d))
        refuse(QStringLiteral("el valor \"%1\" no es un número válido.").arg(QLatin1String(key)));
    return int(d);
}

QString sizeProblem(const QRect& r)
{
    const int m = FormDocument::kMaxCoordinate;
    if (r.x() < -m || r.x() > m || r.y() < -m || r.y() > m || r.width() < 0 || r.width() > m || r.height() < 0
        || r.height() > m)
        return QStringLiteral("la posición o el tamaño están fuera de rango.");
    return QString();
}

} // namespace

bool isValidControlName(const QString& AName)
{
    if (AName.isEmpty() || AName.size() > FormDocument::kMaxName)
        return false;
    for (qsizetype i = 0; i < AName.size(); ++i) {
        const QChar c = AName.at(i);
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool FormDocument::looksLikeOurs(const QByteArray& ABytes)
{
    if (ABytes.size() > kMaxBytes)
        return false;
    const QJsonDocument d = QJsonDocument::fromJson(ABytes);
    return d.isObject() && d.object().value(QLatin1String("formato")).toString() == QLatin1String(kFormat);
}

FormDocument FormDocument::read(const QByteArray& ABytes)
{
    if (ABytes.size() > kMaxBytes)
        refuse(QStringLiteral("pasa del tamaño máximo de %1 bytes.").arg(kMaxBytes));
    QJsonParseError err;
    const QJsonDocument d = QJsonDocument::fromJson(ABytes, &err);
    if (err.error != QJsonParseError::NoError || !d.isObject()
        || d.object().value(QLatin1String("formato")).toString() != QLatin1String(kFormat))
        refuse(QStringLiteral("no está en el formato de formularios de este sistema."));
    const QJsonObject root = d.object();
    const int version = number(root, "version", 1, 1000000);
    if (version > kVersion)
        refuse(QStringLiteral("fue guardado por una versión más nueva del sistema (versión %1).").arg(version));

    FormDocument doc;
    doc.name = text(root, "nombre", kMaxName);
    if (!isValidControlName(doc.name))
        refuse(QStringLiteral("el nombre del formulario no es válido."));
    doc.size = QSize(number(root, "ancho", 0, kMaxCoordinate), number(root, "alto", 0, kMaxCoordinate));

    const QJsonValue controls = root.value(QLatin1String("controles"));
    if (!controls.isArray())
        refuse(QStringLiteral("falta la lista de controles."));
    const QJsonArray list = controls.toArray();
    if (list.size() > kMaxControls)
        refuse(QStringLiteral("tiene más de %1 controles.").arg(kMaxControls));
    QSet<QString> names{doc.name.toLower()};
    for (const QJsonValue& item : list) {
        if (!item.isObject())
            refuse(QStringLiteral("un control no es un objeto."));
        const QJsonObject o = item.toObject();
        ControlRecord c;
        c.className = text(o, "clase", kMaxName);
        if (!isValidControlName(c.className))
            refuse(QStringLiteral("la clase \"%1\" no es válida.").arg(c.className));
        c.name = text(o, "nombre", kMaxName);
        if (!isValidControlName(c.name))
            refuse(QStringLiteral("el nombre de control \"%1\" no es válido.").arg(c.name));
        if (names.contains(c.name.toLower()))
            refuse(QStringLiteral("el nombre \"%1\" está repetido.").arg(c.name));
        c.parent = text(o, "padre", kMaxName);
        // Parents come first: no control hangs from one listed after it, nor from itself.
        if (!names.contains(c.parent.toLower()))
            refuse(QStringLiteral("el control \"%1\" no tiene un contenedor conocido.").arg(c.name));
        names.insert(c.name.toLower());
        c.geometry = QRect(number(o, "x", -kMaxCoordinate, kMaxCoordinate), number(o, "y", -kMaxCoordinate, kMaxCoordinate),
                           number(o, "ancho", 0, kMaxCoordinate), number(o, "alto", 0, kMaxCoordinate));
        c.caption = text(o, "texto", kMaxText, false);
        const QJsonValue settings = o.value(QLatin1String("propiedades"));
        if (!settings.isUndefined()) {
            if (!settings.isArray())
                refuse(QStringLiteral("las propiedades de \"%1\" no son una lista.").arg(c.name));
            const QJsonArray pairs = settings.toArray();
            if (pairs.size() > kMaxSettings)
                refuse(QStringLiteral("el control \"%1\" tiene demasiadas propiedades.").arg(c.name));
            QSet<QString> seen;
            for (const QJsonValue& p : pairs) {
                const QJsonObject po = p.toObject();
                const QString name = text(po, "nombre", kMaxName);
                if (!isValidControlName(name) || seen.contains(name.toLower()))
                    refuse(QStringLiteral("una propiedad de \"%1\" no es válida.").arg(c.name));
                seen.insert(name.toLower());
                const QJsonValue v = po.value(QLatin1String("valor"));
                QVariant value;
                if (v.isBool())
                    value = v.toBool();
                else if (v.isString() && v.toString().size() <= kMaxText)
                    value = v.toString();
                else if (v.isDouble())
                    value = number(po, "valor", -2147483647, 2147483647);
                else
                    refuse(QStringLiteral("el valor de la propiedad \"%1\" de \"%2\" no es válido.").arg(name, c.name));
                c.settings.append({name, value});
            }
        }
        doc.controls.append(c);
    }

    const QJsonValue events = root.value(QLatin1String("eventos"));
    if (!events.isUndefined()) {
        if (!events.isArray() || events.toArray().size() > kMaxEvents)
            refuse(QStringLiteral("la lista de eventos no es válida."));
        for (const QJsonValue& e : events.toArray()) {
            if (!e.isString() || e.toString().size() > kMaxText)
                refuse(QStringLiteral("un evento no es válido."));
            doc.events << e.toString();
        }
    }
    return doc;
}

QString FormDocument::problem() const
{
    if (!isValidControlName(name))
        return QStringLiteral("el nombre del formulario no es válido.");
    if (size.width() < 0 || size.width() > kMaxCoordinate || size.height() < 0 || size.height() > kMaxCoordinate)
        return QStringLiteral("el tamaño del formulario está fuera de rango.");
    if (controls.size() > kMaxControls)
        return QStringLiteral("tiene más de %1 controles.").arg(kMaxControls);
    if (events.size() > kMaxEvents)
        return QStringLiteral("tiene demasiados eventos.");
    QSet<QString> names{name.toLower()};
    for (const ControlRecord& c : controls) {
        if (!isValidControlName(c.className) || !isValidControlName(c.name) || names.contains(c.name.toLower())
            || !names.contains(c.parent.toLower()))
            return QStringLiteral("el control \"%1\" no tiene un nombre, una clase o un contenedor válidos.").arg(c.name);
        names.insert(c.name.toLower());
        if (const QString p = sizeProblem(c.geometry); !p.isEmpty())
            return p;
        if (c.caption.size() > kMaxText || c.settings.size() > kMaxSettings)
            return QStringLiteral("el control \"%1\" tiene textos o propiedades de más.").arg(c.name);
    }
    return QString();
}

QByteArray FormDocument::write() const
{
    if (const QString p = problem(); !p.isEmpty())
        throw AppError(QStringLiteral("El formulario no se puede guardar: ") + p);
    QJsonArray list;
    for (const ControlRecord& c : controls) {
        QJsonObject o{{QStringLiteral("clase"), c.className},       {QStringLiteral("nombre"), c.name},
                      {QStringLiteral("padre"), c.parent},          {QStringLiteral("x"), c.geometry.x()},
                      {QStringLiteral("y"), c.geometry.y()},        {QStringLiteral("ancho"), c.geometry.width()},
                      {QStringLiteral("alto"), c.geometry.height()}, {QStringLiteral("texto"), c.caption}};
        if (!c.settings.isEmpty()) {
            QJsonArray pairs;
            for (const auto& [key, value] : c.settings)
                pairs.append(QJsonObject{{QStringLiteral("nombre"), key}, {QStringLiteral("valor"), QJsonValue::fromVariant(value)}});
            o.insert(QStringLiteral("propiedades"), pairs);
        }
        list.append(o);
    }
    const QJsonObject root{{QStringLiteral("formato"), QLatin1String(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("nombre"), name},
                           {QStringLiteral("ancho"), size.width()},
                           {QStringLiteral("alto"), size.height()},
                           {QStringLiteral("controles"), list},
                           {QStringLiteral("eventos"), QJsonArray::fromStringList(events)}};
    const QByteArray out = QJsonDocument(root).toJson(QJsonDocument::Compact);
    if (out.size() > kMaxBytes)
        throw AppError(QStringLiteral("El formulario no se puede guardar: pasa del tamaño máximo de %1 bytes.").arg(kMaxBytes));
    return out;
}

} // namespace formdesigner
