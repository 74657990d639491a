#include "platform/widgets/diagram/DiagramModel.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/rtl/Json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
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
    case LineStyle::DashDot: return "guionpunto";
    case LineStyle::DashDotDot: return "guionpuntopunto";
    }
    return "continua";
}

const char* alignName(TextAlign a)
{
    switch (a) {
    case TextAlign::Near: return "inicio";
    case TextAlign::Center: return "centro";
    case TextAlign::Far: return "fin";
    }
    return "centro";
}

const char* arrowName(ArrowKind k)
{
    switch (k) {
    case ArrowKind::None: return "ninguna";
    case ArrowKind::Open: return "abierta";
    case ArrowKind::Filled: return "llena";
    case ArrowKind::Diamond: return "rombo";
    case ArrowKind::Circle: return "circulo";
    case ArrowKind::Rectangle: return "cuadrado";
    }
    return "ninguna";
}

[[noreturn]] void damaged(const QString& detail)
{
    throw AppError(QStringLiteral("El diagrama está dañado: %1").arg(detail));
}

// A colour as "#rrggbb" ("#aarrggbb" when not opaque); a colour finer than eight bits
// a channel ("#RRRGGGBBB" read from a file) keeps every bit: "#rrrrggggbbbb", or
// "#aaaarrrrggggbbbb" when not opaque.
QString colorText(const QColor& c)
{
    const QRgba64 v = c.rgba64();
    const auto eightBits = [](quint16 x) { return (x >> 8) == (x & 0xFF); };
    if (eightBits(v.red()) && eightBits(v.green()) && eightBits(v.blue()) && eightBits(v.alpha()))
        return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
    const auto hex = [](quint16 x) { return QStringLiteral("%1").arg(x, 4, 16, QLatin1Char('0')); };
    return QLatin1Char('#') + (v.alpha() == 0xFFFF ? QString() : hex(v.alpha())) + hex(v.red()) + hex(v.green()) + hex(v.blue());
}

// A colour of a file: "#" and 3, 6, 8, 9 or 12 hexadecimal digits (as the colour names
// of the toolkit read them), or 16 ("#aaaarrrrggggbbbb"); invalid for anything else.
QColor colorOf(const QString& t)
{
    if (!t.startsWith(QLatin1Char('#')))
        return QColor();
    if (t.size() == 17) {
        bool ok = true;
        quint16 part[4];
        for (int i = 0; i < 4 && ok; ++i)
            part[i] = quint16(t.mid(1 + 4 * i, 4).toUInt(&ok, 16));
        return ok ? QColor(QRgba64::fromRgba64(part[1], part[2], part[3], part[0])) : QColor();
    }
    return QColor::fromString(t);
}

// Reading with every type and range checked. Numbers are read from their text
// (platform/rtl/Json): none, however it is written, can upset the reader.
class Reader {
public:
    explicit Reader(QString where) : m_where(std::move(where)) {}

    JsonValue object(const JsonValue& v) const
    {
        if (!v.isObject())
            damaged(QStringLiteral("%1 no es un objeto").arg(m_where));
        return v;
    }
    JsonValue array(const JsonValue& o, const char* key) const
    {
        const JsonValue v = o.member(QLatin1String(key));
        if (!v.isValid())
            return {};
        if (!v.isArray())
            damaged(QStringLiteral("\"%1\" no es una lista").arg(QLatin1String(key)));
        if (v.size() > kMaxItems)
            damaged(QStringLiteral("\"%1\" tiene demasiados elementos").arg(QLatin1String(key)));
        return v;
    }
    double number(const JsonValue& o, const char* key, double min, double max, std::optional<double> def = std::nullopt) const
    {
        const JsonValue v = o.member(QLatin1String(key));
        if (!v.isValid() && def)
            return *def;
        bool ok = false;
        const double d = v.isNumber() ? v.toDouble(&ok) : 0.0;
        if (!ok || d < min || d > max)
            damaged(QStringLiteral("%1: el valor de \"%2\" no es válido").arg(m_where, QLatin1String(key)));
        return d;
    }
    int integer(const JsonValue& o, const char* key, int min, int max, std::optional<int> def = std::nullopt) const
    {
        const double d = number(o, key, min, max, def ? std::optional<double>(*def) : std::nullopt);
        if (d != std::floor(d))
            damaged(QStringLiteral("%1: \"%2\" debe ser un número entero").arg(m_where, QLatin1String(key)));
        return int(d);
    }
    QString text(const JsonValue& o, const char* key) const
    {
        const JsonValue v = o.member(QLatin1String(key));
        if (!v.isValid())
            return {};
        if (!v.isString() || v.toString().size() > kMaxText)
            damaged(QStringLiteral("%1: el texto de \"%2\" no es válido").arg(m_where, QLatin1String(key)));
        return v.toString();
    }
    bool flag(const JsonValue& o, const char* key, bool def) const
    {
        const JsonValue v = o.member(QLatin1String(key));
        if (!v.isValid())
            return def;
        if (!v.isBool())
            damaged(QStringLiteral("%1: \"%2\" no es verdadero ni falso").arg(m_where, QLatin1String(key)));
        return v.toBool();
    }
    QColor color(const JsonValue& o, const char* key, const QColor& def) const
    {
        const QString t = text(o, key);
        if (t.isEmpty())
            return def;
        const QColor c = colorOf(t);
        if (!c.isValid())
            damaged(QStringLiteral("%1: el color \"%2\" no es válido").arg(m_where, t.left(20)));
        return c;
    }
    template <typename E, size_t N>
    E choice(const JsonValue& o, const char* key, const E (&values)[N], const char* (*name)(E), E def) const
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
const LineStyle kStyles[] = {LineStyle::Solid, LineStyle::Dashed, LineStyle::Dotted, LineStyle::DashDot,
                             LineStyle::DashDotDot};
const TextAlign kAligns[] = {TextAlign::Near, TextAlign::Center, TextAlign::Far};
const ArrowKind kArrows[] = {ArrowKind::None, ArrowKind::Open, ArrowKind::Filled, ArrowKind::Diamond, ArrowKind::Circle,
                            ArrowKind::Rectangle};

QJsonObject lookJson(const ShapeLook& l)
{
    return QJsonObject{{"clase", l.Tag},
                       {"angulo", l.Angle},
                       {"transparencia", l.Transparency},
                       {"trama", l.FillStyle},
                       {"gradiente", l.Gradient},
                       {"gradienteInicio", colorText(l.GradientStart)},
                       {"gradienteFin", colorText(l.GradientEnd)},
                       {"gradienteDireccion", l.GradientDirection},
                       {"sombra", l.Shadow},
                       {"sombraColor", colorText(l.ShadowColor)},
                       {"sombraX", l.ShadowDx},
                       {"sombraY", l.ShadowDy},
                       {"sombraTransparencia", l.ShadowTransparency},
                       {"anguloTexto", l.TextAngle},
                       {"margenTexto", l.TextMargin},
                       {"puntosEnlace", l.LinkPoints},
                       {"restricciones", double(l.Restrictions)},
                       {"anchoMinimo", l.MinWidth},
                       {"altoMinimo", l.MinHeight},
                       {"largoEje", l.ShaftLength},
                       {"anchoEje", l.ShaftWidth}};
}

ShapeLook readLook(const Reader& r, const JsonValue& o)
{
    ShapeLook l;
    l.Tag = r.integer(o, "clase", INT_MIN, INT_MAX, 0);
    l.Angle = r.number(o, "angulo", -36000, 36000, 0.0);
    l.Transparency = r.integer(o, "transparencia", 0, 100, 0);
    l.FillStyle = r.integer(o, "trama", 0, 7, 0);
    l.Gradient = r.flag(o, "gradiente", false);
    l.GradientStart = r.color(o, "gradienteInicio", Qt::white);
    l.GradientEnd = r.color(o, "gradienteFin", Qt::white);
    l.GradientDirection = r.integer(o, "gradienteDireccion", 0, 13, 0);
    l.Shadow = r.flag(o, "sombra", false);
    l.ShadowColor = r.color(o, "sombraColor", Qt::gray);
    l.ShadowDx = r.integer(o, "sombraX", -10000, 10000, 0);
    l.ShadowDy = r.integer(o, "sombraY", -10000, 10000, 0);
    l.ShadowTransparency = r.integer(o, "sombraTransparencia", 0, 100, 0);
    l.TextAngle = r.number(o, "anguloTexto", -36000, 36000, 0.0);
    l.TextMargin = r.integer(o, "margenTexto", 0, 10000, 0);
    l.LinkPoints = r.flag(o, "puntosEnlace", true);
    l.Restrictions = quint32(r.number(o, "restricciones", 0, 4294967295.0, 0.0));
    l.MinWidth = r.number(o, "anchoMinimo", 0, kMaxCoord, 0.0);
    l.MinHeight = r.number(o, "altoMinimo", 0, kMaxCoord, 0.0);
    l.ShaftLength = r.number(o, "largoEje", 0, 100, 0.0);
    l.ShaftWidth = r.number(o, "anchoEje", 0, 100, 0.0);
    return l;
}

QJsonArray pointJson(const QPointF& p) { return QJsonArray{p.x(), p.y()}; }

// A point as [x, y] within the coordinate range.
QPointF readPoint(const JsonValue& v, const QString& where)
{
    if (!v.isArray() || v.size() != 2 || !v.at(0).isNumber() || !v.at(1).isNumber())
        damaged(QStringLiteral("%1: un punto no es válido").arg(where));
    double xy[2];
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        xy[i] = v.at(i).toDouble(&ok);
        if (!ok || std::abs(xy[i]) > kMaxCoord)
            damaged(QStringLiteral("%1: un punto está fuera del dibujo").arg(where));
    }
    return QPointF(xy[0], xy[1]);
}
} // namespace

QStringList Shape::dataLines() const
{
    return NameValueLines(Data).lines();
}

bool Shape::hasDataValue(const QString& name) const
{
    return NameValueLines(Data).contains(name);
}

QString Shape::dataValue(const QString& name) const
{
    return NameValueLines(Data).value(name);
}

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
    const auto addPoint = [&r](const QPointF& p) {
        const QRectF pr(p, QSizeF(1, 1));
        r = r.isNull() ? pr : r.united(pr);
    };
    for (const Connector& c : Connectors) {
        if (c.From == 0)
            addPoint(c.StartPoint);
        if (c.To == 0)
            addPoint(c.EndPoint);
        for (const QPointF& p : c.Points)
            addPoint(p);
    }
    for (const Label& l : Labels) {
        const QRectF lr(l.Pos, QSizeF(std::max<qsizetype>(1, l.Text.size()) * l.FontSize * 0.7, l.FontSize * 1.6));
        r = r.isNull() ? lr : r.united(lr);
    }
    return r;
}

QPointF linkPoint(const QRectF& box, int index)
{
    const int side = ((index % 16) + 16) % 16 / 4;
    const double f = (((index % 16) + 16) % 4) / 4.0;
    switch (side) {
    case 0: return {box.left() + f * box.width(), box.top()};
    case 1: return {box.right(), box.top() + f * box.height()};
    case 2: return {box.right() - f * box.width(), box.bottom()};
    default: return {box.left(), box.bottom() - f * box.height()};
    }
}

int labelSegment(const std::vector<QPointF>& p)
{
    if (p.size() < 2)
        return 0;
    const bool alongX = p[0].x() != p[1].x();
    const auto length = [](double a, double b) { return std::abs(int(std::trunc(b - a))); };
    int best = 0;
    int chosen = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double m0 = alongX ? p[i].x() : p[i].y();
        const double m1 = alongX ? p[i + 1].x() : p[i + 1].y();
        if (m0 != m1) {
            if (length(m0, m1) > best) {
                best = length(m0, m1);
                chosen = int(i);
            }
            continue;
        }
        const double o0 = alongX ? p[i].y() : p[i].x();
        const double o1 = alongX ? p[i + 1].y() : p[i + 1].x();
        if (length(o0, o1) > int(std::trunc(best * 1.2))) {
            best = length(o0, o1);
            chosen = int(i);
        }
    }
    return chosen;
}

void moveLabelToLongestSegment(Connector& c, const std::vector<QPointF>& points)
{
    const size_t chosen = size_t(labelSegment(points));
    const size_t segments = std::max<size_t>(1, points.size() < 2 ? 1 : points.size() - 1);
    if (c.Cells.size() < segments)
        c.Cells.resize(segments);
    QString label;
    for (Connector::Cell& cell : c.Cells) {
        if (!cell.Text.isEmpty())
            label = cell.Text;
        cell.Text.clear();
        cell.Frame = false;
    }
    c.Cells[chosen].Text = label;
    c.Cells[chosen].Frame = !c.Data.isEmpty();
}

QPointF edgePoint(const QRectF& r, const QPointF& toward)
{
    const QPointF c = r.center();
    const QPointF d = toward - c;
    if (d.isNull() || r.isEmpty())
        return c;
    const double sx = d.x() != 0 ? (r.width() / 2) / std::abs(d.x()) : INFINITY;
    const double sy = d.y() != 0 ? (r.height() / 2) / std::abs(d.y()) : INFINITY;
    return c + d * std::min({sx, sy, 1.0});
}

std::vector<QPointF> Diagram::polyline(const Connector& c) const
{
    const Shape* a = c.From ? shape(c.From) : nullptr;
    const Shape* b = c.To ? shape(c.To) : nullptr;
    if ((c.From && !a) || (c.To && !b))
        return c.Points;
    const QPointF startRef = a ? (c.StartLink >= 0 ? linkPoint(a->Rect, c.StartLink) : a->Rect.center()) : c.StartPoint;
    const QPointF endRef = b ? (c.EndLink >= 0 ? linkPoint(b->Rect, c.EndLink) : b->Rect.center()) : c.EndPoint;
    const QPointF afterStart = c.Points.empty() ? endRef : c.Points.front();
    const QPointF beforeEnd = c.Points.empty() ? startRef : c.Points.back();
    std::vector<QPointF> out;
    out.push_back(a && c.StartLink < 0 ? edgePoint(a->Rect, afterStart) : startRef);
    out.insert(out.end(), c.Points.begin(), c.Points.end());
    out.push_back(b && c.EndLink < 0 ? edgePoint(b->Rect, beforeEnd) : endRef);
    return out;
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
                                  {"fuente", QJsonObject{{"nombre", s.Font.Family},
                                                         {"tamano", s.Font.Size},
                                                         {"negrita", s.Font.Bold},
                                                         {"cursiva", s.Font.Italic},
                                                         {"subrayado", s.Font.Underline},
                                                         {"color", colorText(s.Font.Color)}}},
                                  {"alineacion", QLatin1String(alignName(s.HAlign))},
                                  {"alineacionVertical", QLatin1String(alignName(s.VAlign))},
                                  {"imagen", s.ImageName},
                                  {"imagenAlineacion", QLatin1String(alignName(s.ImageHAlign))},
                                  {"imagenAlineacionVertical", QLatin1String(alignName(s.ImageVAlign))},
                                  {"relleno", colorText(s.Fill)},
                                  {"transparente", s.Transparent},
                                  {"linea", colorText(s.Line)},
                                  {"grosor", s.LineWidth},
                                  {"estiloLinea", QLatin1String(styleName(s.LineDash))},
                                  {"orden", s.ZOrder},
                                  {"aspecto", lookJson(s.Look)},
                                  {"dato", s.Data}});
    QJsonArray connectors;
    for (const Connector& c : d.Connectors) {
        QJsonArray points;
        for (const QPointF& p : c.Points)
            points.append(pointJson(p));
        QJsonObject o{{"id", c.Id},
                      {"desde", c.From},
                      {"hasta", c.To},
                      {"estilo", QLatin1String(styleName(c.Style))},
                      {"color", colorText(c.Color)},
                      {"grosor", c.Width},
                      {"flechaInicio", QLatin1String(arrowName(c.StartArrow))},
                      {"flechaFin", QLatin1String(arrowName(c.EndArrow))},
                      {"tamanoFlechaInicio", c.StartArrowSize},
                      {"tamanoFlechaFin", c.EndArrowSize},
                      {"puntos", points},
                      {"texto", c.Text}};
        o.insert(QStringLiteral("enlaceInicio"), c.StartLink);
        o.insert(QStringLiteral("enlaceFin"), c.EndLink);
        o.insert(QStringLiteral("tamanoTexto"), c.TextSize);
        QJsonArray cells;
        for (const Connector::Cell& cell : c.Cells)
            cells.append(QJsonObject{{"texto", cell.Text}, {"marco", cell.Frame}});
        o.insert(QStringLiteral("celdas"), cells);
        o.insert(QStringLiteral("dato"), c.Data);
        o.insert(QStringLiteral("clase"), c.Tag);
        if (c.From == 0)
            o.insert(QStringLiteral("inicio"), pointJson(c.StartPoint));
        if (c.To == 0)
            o.insert(QStringLiteral("fin"), pointJson(c.EndPoint));
        connectors.append(o);
    }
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
    JsonDocument doc;
    if (!doc.parse(bytes) || !doc.root().isObject()
        || doc.root().member(QStringLiteral("formato")).toString() != QLatin1String(kFormat)
        || !doc.root().member(QStringLiteral("formato")).isString())
        throw AppError(QStringLiteral("El archivo no es un diagrama de este programa"));
    const JsonValue root = doc.root();
    const JsonValue versionValue = root.member(QStringLiteral("version"));
    bool versionOk = false;
    const int64_t version = versionValue.isNumber() ? versionValue.toInt64(&versionOk) : 0;
    if (!versionOk || version < 1)
        damaged(QStringLiteral("la versión del formato no es válida"));
    if (version > kFormatVersion)
        throw AppError(QStringLiteral("El diagrama fue guardado con una versión más reciente del programa (formato %1); "
                                      "actualice el programa para abrirlo")
                           .arg(version));
    const bool v2 = version >= 2;
    Reader r(QStringLiteral("el diagrama"));
    Diagram d;
    d.Title = r.text(root, "titulo");
    QSet<int> ids;
    const JsonValue shapes = r.array(root, "figuras");
    for (int i = 0; i < shapes.size(); ++i) {
        r.at(QStringLiteral("la figura %1").arg(i + 1));
        const JsonValue o = r.object(shapes.at(i));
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
        if (v2) {
            const JsonValue font = o.member(QStringLiteral("fuente"));
            if (font.isValid()) {
                const JsonValue f = r.object(font);
                s.Font.Family = r.text(f, "nombre");
                s.Font.Size = r.integer(f, "tamano", 1, 400, 9);
                s.Font.Bold = r.flag(f, "negrita", false);
                s.Font.Italic = r.flag(f, "cursiva", false);
                s.Font.Underline = r.flag(f, "subrayado", false);
                s.Font.Color = r.color(f, "color", Qt::black);
            }
            s.HAlign = r.choice(o, "alineacion", kAligns, alignName, TextAlign::Center);
            s.VAlign = r.choice(o, "alineacionVertical", kAligns, alignName, TextAlign::Center);
            s.ImageName = r.text(o, "imagen");
            s.Transparent = r.flag(o, "transparente", false);
            s.LineDash = r.choice(o, "estiloLinea", kStyles, styleName, LineStyle::Solid);
            s.ZOrder = r.integer(o, "orden", -1000000, 1000000, 0);
        }
        if (version >= 5) {
            const JsonValue look = o.member(QStringLiteral("aspecto"));
            if (look.isValid())
                s.Look = readLook(r, r.object(look));
        }
        if (version >= 4) {
            s.ImageHAlign = r.choice(o, "imagenAlineacion", kAligns, alignName, TextAlign::Center);
            s.ImageVAlign = r.choice(o, "imagenAlineacionVertical", kAligns, alignName, TextAlign::Center);
        }
        d.Shapes.push_back(std::move(s));
    }
    const JsonValue connectors = r.array(root, "conectores");
    QSet<int> connectorIds;
    for (int i = 0; i < connectors.size(); ++i) {
        r.at(QStringLiteral("el conector %1").arg(i + 1));
        const JsonValue o = r.object(connectors.at(i));
        Connector c;
        c.Id = r.integer(o, "id", 1, INT_MAX);
        if (connectorIds.contains(c.Id))
            damaged(QStringLiteral("el conector %1 repite el número %2").arg(i + 1).arg(c.Id));
        connectorIds.insert(c.Id);
        // Version 2 lets an end lie free (0) at a point of its own.
        c.From = r.integer(o, "desde", v2 ? 0 : 1, INT_MAX);
        c.To = r.integer(o, "hasta", v2 ? 0 : 1, INT_MAX);
        if ((c.From != 0 && !ids.contains(c.From)) || (c.To != 0 && !ids.contains(c.To)))
            damaged(QStringLiteral("el conector %1 une una figura que no existe").arg(i + 1));
        const QString where = QStringLiteral("el conector %1").arg(i + 1);
        if (c.From == 0)
            c.StartPoint = readPoint(o.member(QStringLiteral("inicio")), where);
        if (c.To == 0)
            c.EndPoint = readPoint(o.member(QStringLiteral("fin")), where);
        c.Style = r.choice(o, "estilo", kStyles, styleName, LineStyle::Solid);
        c.Color = r.color(o, "color", Qt::black);
        c.Width = r.integer(o, "grosor", 0, 100, 1);
        if (v2) {
            c.StartArrow = r.choice(o, "flechaInicio", kArrows, arrowName, ArrowKind::None);
            c.EndArrow = r.choice(o, "flechaFin", kArrows, arrowName, ArrowKind::Open);
            c.StartArrowSize = r.number(o, "tamanoFlechaInicio", 0, 1000, 8.0);
            c.EndArrowSize = r.number(o, "tamanoFlechaFin", 0, 1000, 8.0);
            const JsonValue points = r.array(o, "puntos");
            for (int p = 0; p < points.size(); ++p)
                c.Points.push_back(readPoint(points.at(p), where));
        } else {
            c.StartArrow = r.flag(o, "flechaInicio", false) ? ArrowKind::Open : ArrowKind::None;
            c.EndArrow = r.flag(o, "flechaFin", true) ? ArrowKind::Open : ArrowKind::None;
        }
        c.Text = r.text(o, "texto");
        if (version >= 3) {
            c.StartLink = r.integer(o, "enlaceInicio", -1, 15, -1);
            c.EndLink = r.integer(o, "enlaceFin", -1, 15, -1);
            c.TextSize = r.integer(o, "tamanoTexto", 0, 400, 0);
            const JsonValue cells = r.array(o, "celdas");
            for (int k = 0; k < cells.size(); ++k) {
                const JsonValue cell = r.object(cells.at(k));
                c.Cells.push_back({r.text(cell, "texto"), r.flag(cell, "marco", false)});
            }
            c.Data = r.text(o, "dato");
        }
        if (version >= 5)
            c.Tag = r.integer(o, "clase", INT_MIN, INT_MAX, 0);
        d.Connectors.push_back(std::move(c));
    }
    const JsonValue labels = r.array(root, "etiquetas");
    QSet<int> labelIds;
    for (int i = 0; i < labels.size(); ++i) {
        r.at(QStringLiteral("la etiqueta %1").arg(i + 1));
        const JsonValue o = r.object(labels.at(i));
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
