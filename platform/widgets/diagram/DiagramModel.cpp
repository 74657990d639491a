#include "platform/widgets/diagram/DiagramModel.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace diagram {

namespace {
const char* const kFormat = "quorla-diagrama";
// Beyond these a file is not a diagram a person drew: refused before it takes memory.
constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxItems = 200000;
constexpr double kMaxCoord = 1e7;
constexpr qsizetype kMaxText = 100000;

const char* kindName(ShapeKind k)
{
    switch (k) {
    case ShapeKind::Rectangle: return "rectangulo";
    case ShapeKind::RoundedRectangle: return "redondeado";
    case ShapeKind::Ellipse: return "elipse";
    case ShapeKind::Diamond: return "rombo";
    case ShapeKind::Triangle: return "triangulo";
    case ShapeKind::Text: return "texto";
    }
    return "rectangulo";
}

const char* styleName(LineStyle s)
{
    switch (s) {
    case LineStyle::Solid: return "continua";
    case LineStyle::Dashed: return "guiones";
    case LineStyle::Dotted: return "puntos";
    }
    return "continua";
}

[[noreturn]] void damaged(const QString& detail)
{
    throw AppError(QStringLiteral("El diagrama está dañado: %1").arg(detail));
}

// Reading with every type and range checked.
class Reader {
public:
    explicit Reader(QString where) : m_where(std::move(where)) {}

    QJsonObject object(const QJsonValue& v) const
    {
        if (!v.isObject())
            damaged(QStringLiteral("%1 no es un objeto").arg(m_where));
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const char* key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            damaged(QStringLiteral("\"%1\" no es una lista").arg(QLatin1String(key)));
        if (v.toArray().size() > kMaxItems)
            damaged(QStringLiteral("\"%1\" tiene demasiados elementos").arg(QLatin1String(key)));
        return v.toArray();
    }
    double number(const QJsonObject& o, const char* key, double min, double max, std::optional<double> def = std::nullopt) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && def)
            return *def;
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < min || v.toDouble() > max)
            damaged(QStringLiteral("%1: el valor de \"%2\" no es válido").arg(m_where, QLatin1String(key)));
        return v.toDouble();
    }
    int integer(const QJsonObject& o, const char* key, int min, int max, std::optional<int> def = std::nullopt) const
    {
        const double d = number(o, key, min, max, def ? std::optional<double>(*def) : std::nullopt);
        if (d != std::floor(d))
            damaged(QStringLiteral("%1: \"%2\" debe ser un número entero").arg(m_where, QLatin1String(key)));
        return int(d);
    }
    QString text(const QJsonObject& o, const char* key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isString() || v.toString().size() > kMaxText)
            damaged(QStringLiteral("%1: el texto de \"%2\" no es válido").arg(m_where, QLatin1String(key)));
        return v.toString();
    }
    bool flag(const QJsonObject& o, const char* key, bool def) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        if (!v.isBool())
            damaged(QStringLiteral("%1: \"%2\" no es verdadero ni falso").arg(m_where, QLatin1String(key)));
        return v.toBool();
    }
    QColor color(const QJsonObject& o, const char* key, const QColor& def) const
    {
        const QString t = text(o, key);
        if (t.isEmpty())
            return def;
        const QColor c = QColor::fromString(t);
        if (!c.isValid() || !t.startsWith(QLatin1Char('#')))
            damaged(QStringLiteral("%1: el color \"%2\" no es válido").arg(m_where, t.left(20)));
        return c;
    }
    template <typename E, size_t N>
    E choice(const QJsonObject& o, const char* key, const E (&values)[N], const char* (*name)(E), E def) const
    {
        const QString t = text(o, key);
        if (t.isEmpty())
            return def;
        for (E e : values)
            if (t == QLatin1String(name(e)))
                return e;
        damaged(QStringLiteral("%1: \"%2\" no es un valor conocido de \"%3\"").arg(m_where, t.left(20), QLatin1String(key)));
    }
    void at(const QString& where) { m_where = where; }

private:
    QString m_where;
};

const ShapeKind kKinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse,
                            ShapeKind::Diamond, ShapeKind::Triangle, ShapeKind::Text};
const LineStyle kStyles[] = {LineStyle::Solid, LineStyle::Dashed, LineStyle::Dotted};

QString colorText(const QColor& c)
{
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}
} // namespace

const Shape* Diagram::shape(int id) const
{
    for (const Shape& s : Shapes)
        if (s.Id == id)
            return &s;
    return nullptr;
}

QRectF Diagram::bounds() const
{
    QRectF r;
    for (const Shape& s : Shapes)
        r = r.isNull() ? s.Rect : r.united(s.Rect);
    for (const Label& l : Labels) {
        const QRectF lr(l.Pos, QSizeF(std::max<qsizetype>(1, l.Text.size()) * l.FontSize * 0.7, l.FontSize * 1.6));
        r = r.isNull() ? lr : r.united(lr);
    }
    return r;
}

QByteArray saveDiagram(const Diagram& d)
{
    QJsonObject root;
    root.insert(QStringLiteral("formato"), QLatin1String(kFormat));
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("titulo"), d.Title);
    QJsonArray shapes;
    for (const Shape& s : d.Shapes)
        shapes.append(QJsonObject{{"id", s.Id},
                                  {"tipo", QLatin1String(kindName(s.Kind))},
                                  {"x", s.Rect.x()},
                                  {"y", s.Rect.y()},
                                  {"ancho", s.Rect.width()},
                                  {"alto", s.Rect.height()},
                                  {"texto", s.Text},
                                  {"relleno", colorText(s.Fill)},
                                  {"linea", colorText(s.Line)},
                                  {"grosor", s.LineWidth},
                                  {"dato", s.Data}});
    QJsonArray connectors;
    for (const Connector& c : d.Connectors)
        connectors.append(QJsonObject{{"id", c.Id},
                                      {"desde", c.From},
                                      {"hasta", c.To},
                                      {"estilo", QLatin1String(styleName(c.Style))},
                                      {"color", colorText(c.Color)},
                                      {"grosor", c.Width},
                                      {"flechaInicio", c.ArrowStart},
                                      {"flechaFin", c.ArrowEnd},
                                      {"texto", c.Text}});
    QJsonArray labels;
    for (const Label& l : d.Labels)
        labels.append(QJsonObject{{"id", l.Id},
                                  {"x", l.Pos.x()},
                                  {"y", l.Pos.y()},
                                  {"texto", l.Text},
                                  {"color", colorText(l.Color)},
                                  {"tamano", l.FontSize},
                                  {"negrita", l.Bold}});
    root.insert(QStringLiteral("figuras"), shapes);
    root.insert(QStringLiteral("conectores"), connectors);
    root.insert(QStringLiteral("etiquetas"), labels);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Diagram loadDiagram(const QByteArray& bytes)
{
    if (bytes.size() > kMaxBytes)
        throw AppError(QStringLiteral("El archivo es demasiado grande para ser un diagrama"));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()
        || doc.object().value(QStringLiteral("formato")).toString() != QLatin1String(kFormat))
        throw AppError(QStringLiteral("El archivo no es un diagrama de este programa"));
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        damaged(QStringLiteral("la versión del formato no es válida"));
    if (version.toDouble() > kFormatVersion)
        throw AppError(QStringLiteral("El diagrama fue guardado con una versión más reciente del programa (formato %1); "
                                      "actualice el programa para abrirlo")
                           .arg(version.toDouble()));
    Reader r(QStringLiteral("el diagrama"));
    Diagram d;
    d.Title = r.text(root, "titulo");
    QSet<int> ids;
    const QJsonArray shapes = r.array(root, "figuras");
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        r.at(QStringLiteral("la figura %1").arg(i + 1));
        const QJsonObject o = r.object(shapes[i]);
        Shape s;
        s.Id = r.integer(o, "id", 1, INT_MAX);
        if (ids.contains(s.Id))
            damaged(QStringLiteral("la figura %1 repite el número %2").arg(i + 1).arg(s.Id));
        ids.insert(s.Id);
        s.Kind = r.choice(o, "tipo", kKinds, kindName, ShapeKind::Rectangle);
        s.Rect = QRectF(r.number(o, "x", -kMaxCoord, kMaxCoord), r.number(o, "y", -kMaxCoord, kMaxCoord),
                        r.number(o, "ancho", 0, kMaxCoord), r.number(o, "alto", 0, kMaxCoord));
        s.Text = r.text(o, "texto");
        s.Fill = r.color(o, "relleno", Qt::white);
        s.Line = r.color(o, "linea", Qt::black);
        s.LineWidth = r.integer(o, "grosor", 0, 100, 1);
        s.Data = r.text(o, "dato");
        d.Shapes.push_back(std::move(s));
    }
    const QJsonArray connectors = r.array(root, "conectores");
    QSet<int> connectorIds;
    for (qsizetype i = 0; i < connectors.size(); ++i) {
        r.at(QStringLiteral("el conector %1").arg(i + 1));
        const QJsonObject o = r.object(connectors[i]);
        Connector c;
        c.Id = r.integer(o, "id", 1, INT_MAX);
        if (connectorIds.contains(c.Id))
            damaged(QStringLiteral("el conector %1 repite el número %2").arg(i + 1).arg(c.Id));
        connectorIds.insert(c.Id);
        c.From = r.integer(o, "desde", 1, INT_MAX);
        c.To = r.integer(o, "hasta", 1, INT_MAX);
        if (!ids.contains(c.From) || !ids.contains(c.To))
            damaged(QStringLiteral("el conector %1 une una figura que no existe").arg(i + 1));
        c.Style = r.choice(o, "estilo", kStyles, styleName, LineStyle::Solid);
        c.Color = r.color(o, "color", Qt::black);
        c.Width = r.integer(o, "grosor", 0, 100, 1);
        c.ArrowStart = r.flag(o, "flechaInicio", false);
        c.ArrowEnd = r.flag(o, "flechaFin", true);
        c.Text = r.text(o, "texto");
        d.Connectors.push_back(std::move(c));
    }
    const QJsonArray labels = r.array(root, "etiquetas");
    QSet<int> labelIds;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        r.at(QStringLiteral("la etiqueta %1").arg(i + 1));
        const QJsonObject o = r.object(labels[i]);
        Label l;
        l.Id = r.integer(o, "id", 1, INT_MAX);
        if (labelIds.contains(l.Id))
            damaged(QStringLiteral("la etiqueta %1 repite el número %2").arg(i + 1).arg(l.Id));
        labelIds.insert(l.Id);
        l.Pos = QPointF(r.number(o, "x", -kMaxCoord, kMaxCoord), r.number(o, "y", -kMaxCoord, kMaxCoord));
        l.Text = r.text(o, "texto");
        l.Color = r.color(o, "color", Qt::black);
        l.FontSize = r.integer(o, "tamano", 1, 400, 9);
        l.Bold = r.flag(o, "negrita", false);
        d.Labels.push_back(std::move(l));
    }
    return d;
}

void saveDiagramFile(const Diagram& d, const QString& fileName)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(saveDiagram(d)) < 0 || !f.commit())
        throw FileError(QStringLiteral("No se pudo guardar el diagrama en \"%1\": %2").arg(fileName, f.errorString()));
}

Diagram loadDiagramFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se pudo abrir el diagrama \"%1\": %2").arg(fileName, f.errorString()));
    if (f.size() > kMaxBytes)
        throw AppError(QStringLiteral("El archivo es demasiado grande para ser un diagrama"));
    return loadDiagram(f.readAll());
}

} // namespace diagram
