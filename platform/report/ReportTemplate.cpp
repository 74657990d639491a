#include "platform/report/ReportTemplate.h"

#include "platform/rtl/Exceptions.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

// The file format:
//
// <report name="..." mode="graphic|text" printer="..." width="210" height="297"
//         landscape="0" margins="10,10,10,10" font="DejaVu Sans" fontSize="9">
//   <datasets><dataset name="Empresa"/>...</datasets>
//   <band type="ReportTitle|PageHeader|GroupHeader|MasterData|DetailData|GroupFooter|Summary|PageFooter"
//         height="10" dataset="..." condition="..." masterField="..." detailField="..." newPage="0">
//     <memo x= y= w= h= format= font= size= bold= italic= align="left|center|right" wrap= frame= stretch=>text [expr]</memo>
//     <line x1= y1= x2= y2= width=/>
//     <picture x= y= w= h= name= field="Dataset.Field" keepRatio=/>
//     <barcode x= y= w= h= type="code128">[expr]</barcode>
//     <qrcode x= y= w= h=>[expr]</qrcode>
//   </band>
// </report>
//
// Group headers placed before a master band belong to it (outermost first); group
// footers after it close them (innermost first); detail bands follow their master.

namespace report {

namespace {

struct BandName {
    BandType type;
    const char* name;
};

constexpr BandName kBandNames[] = {
    {BandType::ReportTitle, "ReportTitle"}, {BandType::PageHeader, "PageHeader"},
    {BandType::GroupHeader, "GroupHeader"}, {BandType::MasterData, "MasterData"},
    {BandType::DetailData, "DetailData"},   {BandType::GroupFooter, "GroupFooter"},
    {BandType::Summary, "Summary"},         {BandType::PageFooter, "PageFooter"},
};

double num(const QXmlStreamAttributes& a, const char* name, double def) {
    const auto v = a.value(QLatin1String(name));
    if (v.isEmpty())
        return def;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw AppError(QStringLiteral("Valor numérico no válido en el atributo \"%1\" del informe: %2")
                           .arg(QLatin1String(name), v.toString()));
    return d;
}

bool flag(const QXmlStreamAttributes& a, const char* name, bool def) {
    const auto v = a.value(QLatin1String(name)).toString().trimmed().toLower();
    if (v.isEmpty())
        return def;
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("si");
}

QString str(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toString();
}

QString numText(double v) {
    return QString::number(v, 'g', 10);
}

ReportObject readObject(QXmlStreamReader& xml) {
    ReportObject o;
    const auto a = xml.attributes();
    const auto tag = xml.name();
    o.name = str(a, "name");
    if (tag == QLatin1String("line")) {
        o.type = ObjectType::Line;
        o.rect = QRectF(QPointF(num(a, "x1", 0), num(a, "y1", 0)), QPointF(num(a, "x2", 0), num(a, "y2", 0)));
        o.lineWidth = num(a, "width", 0.2);
        xml.skipCurrentElement();
        return o;
    }
    if (tag == QLatin1String("memo"))
        o.type = ObjectType::Memo;
    else if (tag == QLatin1String("picture"))
        o.type = ObjectType::Picture;
    else if (tag == QLatin1String("barcode"))
        o.type = ObjectType::BarCode;
    else if (tag == QLatin1String("qrcode"))
        o.type = ObjectType::QrCode;
    else
        throw AppError(QStringLiteral("Objeto desconocido en el informe: %1").arg(tag.toString()));
    o.rect = QRectF(num(a, "x", 0), num(a, "y", 0), num(a, "w", 0), num(a, "h", 0));
    o.format = str(a, "format");
    o.fontFamily = str(a, "font");
    o.fontSize = num(a, "size", 0);
    o.bold = flag(a, "bold", false);
    o.italic = flag(a, "italic", false);
    const QString al = str(a, "align").toLower();
    o.align = al == QLatin1String("center") ? HAlign::Center
              : al == QLatin1String("right") ? HAlign::Right
                                             : HAlign::Left;
    o.wordWrap = flag(a, "wrap", true);
    o.frame = flag(a, "frame", false);
    o.stretch = flag(a, "stretch", false);
    o.lineWidth = num(a, "width", 0.2);
    o.field = str(a, "field");
    o.keepRatio = flag(a, "keepRatio", true);
    o.symbology = str(a, "type");
    if (o.type == ObjectType::Picture)
        xml.skipCurrentElement();
    else
        o.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return o;
}

ReportBand readBand(QXmlStreamReader& xml) {
    ReportBand b;
    const auto a = xml.attributes();
    if (!bandTypeFromName(str(a, "type"), b.type))
        throw AppError(QStringLiteral("Tipo de banda desconocido en el informe: %1").arg(str(a, "type")));
    b.name = str(a, "name");
    b.height = num(a, "height", 5);
    if (b.height < 0)
        throw AppError(QStringLiteral("La altura de la banda %1 no puede ser negativa").arg(str(a, "type")));
    b.dataset = str(a, "dataset");
    b.condition = str(a, "condition");
    b.masterField = str(a, "masterField");
    b.detailField = str(a, "detailField");
    b.startNewPage = flag(a, "newPage", false);
    while (xml.readNextStartElement())
        b.objects.push_back(readObject(xml));
    if ((b.type == BandType::MasterData || b.type == BandType::DetailData) && b.dataset.isEmpty())
        throw AppError(QStringLiteral("La banda de datos %1 no indica su conjunto de datos").arg(bandTypeName(b.type)));
    if (b.type == BandType::GroupHeader && b.condition.isEmpty())
        throw AppError(QStringLiteral("El encabezado de grupo no indica su condición"));
    return b;
}

void writeObject(QXmlStreamWriter& w, const ReportObject& o) {
    switch (o.type) {
    case ObjectType::Line:
        w.writeStartElement(QStringLiteral("line"));
        break;
    case ObjectType::Memo:
        w.writeStartElement(QStringLiteral("memo"));
        break;
    case ObjectType::Picture:
        w.writeStartElement(QStringLiteral("picture"));
        break;
    case ObjectType::BarCode:
        w.writeStartElement(QStringLiteral("barcode"));
        break;
    case ObjectType::QrCode:
        w.writeStartElement(QStringLiteral("qrcode"));
        break;
    }
    if (!o.name.isEmpty())
        w.writeAttribute(QStringLiteral("name"), o.name);
    if (o.type == ObjectType::Line) {
        w.writeAttribute(QStringLiteral("x1"), numText(o.rect.left()));
        w.writeAttribute(QStringLiteral("y1"), numText(o.rect.top()));
        w.writeAttribute(QStringLiteral("x2"), numText(o.rect.right()));
        w.writeAttribute(QStringLiteral("y2"), numText(o.rect.bottom()));
        if (o.lineWidth != 0.2)
            w.writeAttribute(QStringLiteral("width"), numText(o.lineWidth));
        w.writeEndElement();
        return;
    }
    w.writeAttribute(QStringLiteral("x"), numText(o.rect.x()));
    w.writeAttribute(QStringLiteral("y"), numText(o.rect.y()));
    w.writeAttribute(QStringLiteral("w"), numText(o.rect.width()));
    w.writeAttribute(QStringLiteral("h"), numText(o.rect.height()));
    if (!o.format.isEmpty())
        w.writeAttribute(QStringLiteral("format"), o.format);
    if (!o.fontFamily.isEmpty())
        w.writeAttribute(QStringLiteral("font"), o.fontFamily);
    if (o.fontSize > 0)
        w.writeAttribute(QStringLiteral("size"), numText(o.fontSize));
    if (o.bold)
        w.writeAttribute(QStringLiteral("bold"), QStringLiteral("1"));
    if (o.italic)
        w.writeAttribute(QStringLiteral("italic"), QStringLiteral("1"));
    if (o.align != HAlign::Left)
        w.writeAttribute(QStringLiteral("align"),
                         o.align == HAlign::Center ? QStringLiteral("center") : QStringLiteral("right"));
    if (!o.wordWrap)
        w.writeAttribute(QStringLiteral("wrap"), QStringLiteral("0"));
    if (o.frame)
        w.writeAttribute(QStringLiteral("frame"), QStringLiteral("1"));
    if (o.stretch)
        w.writeAttribute(QStringLiteral("stretch"), QStringLiteral("1"));
    if (o.frame && o.lineWidth != 0.2)
        w.writeAttribute(QStringLiteral("width"), numText(o.lineWidth));
    if (!o.field.isEmpty())
        w.writeAttribute(QStringLiteral("field"), o.field);
    if (o.type == ObjectType::Picture && !o.keepRatio)
        w.writeAttribute(QStringLiteral("keepRatio"), QStringLiteral("0"));
    if (!o.symbology.isEmpty())
        w.writeAttribute(QStringLiteral("type"), o.symbology);
    if (o.type != ObjectType::Picture)
        w.writeCharacters(o.text);
    w.writeEndElement();
}

}  // namespace

QString bandTypeName(BandType t) {
    for (const auto& b : kBandNames)
        if (b.type == t)
            return QLatin1String(b.name);
    return {};
}

bool bandTypeFromName(const QString& name, BandType& out) {
    for (const auto& b : kBandNames)
        if (name.compare(QLatin1String(b.name), Qt::CaseInsensitive) == 0) {
            out = b.type;
            return true;
        }
    return false;
}

double ReportTemplate::printableWidth() const {
    const double w = landscape && mode == ReportMode::Graphic ? pageHeight : pageWidth;
    return w - (mode == ReportMode::Graphic ? marginLeft + marginRight : 0);
}

double ReportTemplate::printableHeight() const {
    const double h = landscape && mode == ReportMode::Graphic ? pageWidth : pageHeight;
    return h - (mode == ReportMode::Graphic ? marginTop + marginBottom : 0);
}

ReportTemplate ReportTemplate::fromXml(const QByteArray& data) {
    QXmlStreamReader xml(data);
    ReportTemplate t;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("report"))
        throw AppError(QStringLiteral("El archivo no es un diseño de informe válido"));
    const auto a = xml.attributes();
    t.name = str(a, "name");
    const QString mode = str(a, "mode").toLower();
    if (mode == QLatin1String("text")) {
        t.mode = ReportMode::Text;
        t.pageWidth = 40;
        t.pageHeight = 0;
        t.marginLeft = t.marginTop = t.marginRight = t.marginBottom = 0;
    } else if (!mode.isEmpty() && mode != QLatin1String("graphic")) {
        throw AppError(QStringLiteral("Modo de informe desconocido: %1").arg(mode));
    }
    t.printerName = str(a, "printer");
    t.pageWidth = num(a, "width", t.pageWidth);
    t.pageHeight = num(a, "height", t.pageHeight);
    t.landscape = flag(a, "landscape", false);
    const QString margins = str(a, "margins");
    if (!margins.isEmpty()) {
        const QStringList m = margins.split(QLatin1Char(','));
        bool ok = m.size() == 4;
        double v[4] = {0, 0, 0, 0};
        for (int i = 0; ok && i < 4; ++i)
            v[i] = m[i].trimmed().toDouble(&ok);
        if (!ok)
            throw AppError(QStringLiteral("Márgenes no válidos en el informe: %1").arg(margins));
        t.marginLeft = v[0];
        t.marginTop = v[1];
        t.marginRight = v[2];
        t.marginBottom = v[3];
    }
    if (!str(a, "font").isEmpty())
        t.fontFamily = str(a, "font");
    t.fontSize = num(a, "fontSize", t.fontSize);
    if (t.pageWidth <= 0 || t.pageHeight < 0 || (t.mode == ReportMode::Graphic && t.pageHeight == 0))
        throw AppError(QStringLiteral("Tamaño de página no válido en el informe"));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("datasets")) {
            while (xml.readNextStartElement()) {
                const QString n = str(xml.attributes(), "name");
                if (!n.isEmpty())
                    t.datasets << n;
                xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("band")) {
            t.bands.push_back(readBand(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        throw AppError(QStringLiteral("El diseño del informe está dañado (línea %1): %2")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
    if (t.printableWidth() <= 0 || (t.pageHeight > 0 && t.printableHeight() <= 0))
        throw AppError(QStringLiteral("Los márgenes del informe no dejan espacio para imprimir"));
    return t;
}

ReportTemplate ReportTemplate::read(QIODevice& in) {
    return fromXml(in.readAll());
}

QByteArray ReportTemplate::toXml() const {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    write(buf);
    return out;
}

void ReportTemplate::write(QIODevice& out) const {
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    if (!name.isEmpty())
        w.writeAttribute(QStringLiteral("name"), name);
    if (mode == ReportMode::Text)
        w.writeAttribute(QStringLiteral("mode"), QStringLiteral("text"));
    if (!printerName.isEmpty())
        w.writeAttribute(QStringLiteral("printer"), printerName);
    w.writeAttribute(QStringLiteral("width"), numText(pageWidth));
    w.writeAttribute(QStringLiteral("height"), numText(pageHeight));
    if (landscape)
        w.writeAttribute(QStringLiteral("landscape"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("margins"), QStringLiteral("%1,%2,%3,%4")
                                                    .arg(numText(marginLeft), numText(marginTop),
                                                         numText(marginRight), numText(marginBottom)));
    w.writeAttribute(QStringLiteral("font"), fontFamily);
    w.writeAttribute(QStringLiteral("fontSize"), numText(fontSize));
    if (!datasets.isEmpty()) {
        w.writeStartElement(QStringLiteral("datasets"));
        for (const auto& d : datasets) {
            w.writeEmptyElement(QStringLiteral("dataset"));
            w.writeAttribute(QStringLiteral("name"), d);
        }
        w.writeEndElement();
    }
    for (const auto& b : bands) {
        w.writeStartElement(QStringLiteral("band"));
        w.writeAttribute(QStringLiteral("type"), bandTypeName(b.type));
        if (!b.name.isEmpty())
            w.writeAttribute(QStringLiteral("name"), b.name);
        w.writeAttribute(QStringLiteral("height"), numText(b.height));
        if (!b.dataset.isEmpty())
            w.writeAttribute(QStringLiteral("dataset"), b.dataset);
        if (!b.condition.isEmpty())
            w.writeAttribute(QStringLiteral("condition"), b.condition);
        if (!b.masterField.isEmpty())
            w.writeAttribute(QStringLiteral("masterField"), b.masterField);
        if (!b.detailField.isEmpty())
            w.writeAttribute(QStringLiteral("detailField"), b.detailField);
        if (b.startNewPage)
            w.writeAttribute(QStringLiteral("newPage"), QStringLiteral("1"));
        for (const auto& o : b.objects)
            writeObject(w, o);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
}

namespace {
constexpr double kMmPerColumn = 25.4 / 10;
constexpr double kMmPerLine = 25.4 / 6;
}  // namespace

ReportTemplate withMode(const ReportTemplate& design, ReportMode mode) {
    if (design.mode == mode)
        return design;
    ReportTemplate t = design;
    t.mode = mode;
    const bool toText = mode == ReportMode::Text;
    // x and y scales, and the rounding: whole cells in text, exact millimetres back.
    const double sx = toText ? 1 / kMmPerColumn : kMmPerColumn;
    const double sy = toText ? 1 / kMmPerLine : kMmPerLine;
    auto X = [&](double v) { return toText ? std::round(v * sx) : v * sx; };
    auto Y = [&](double v) { return toText ? std::round(v * sy) : v * sy; };
    if (toText) {
        // Whole cells that fit (a hair of rounding error does not lose one).
        t.pageWidth = std::max(1.0, std::floor(design.printableWidth() * sx + 1e-6));
        t.pageHeight = design.pageHeight > 0 ? std::max(1.0, std::floor(design.printableHeight() * sy + 1e-6)) : 0;
        t.landscape = false;
        t.marginLeft = t.marginTop = t.marginRight = t.marginBottom = 0;
    } else {
        t.pageWidth = design.pageWidth * sx;
        t.pageHeight = design.pageHeight > 0 ? design.pageHeight * sy : 297;
        t.fontFamily = QStringLiteral("DejaVu Sans Mono");
        t.fontSize = 9;
    }
    const double minCell = toText ? 1 : 0;
    for (ReportBand& band : t.bands) {
        band.height = band.height > 0 ? std::max(minCell, Y(band.height)) : 0;
        for (ReportObject& o : band.objects) {
            const QRectF r = o.rect;
            if (o.type == ObjectType::Line) {
                o.rect = QRectF(QPointF(X(r.left()), Y(r.top())), QPointF(X(r.right()), Y(r.bottom())));
                continue;
            }
            const double x = X(r.left()), y = Y(r.top());
            o.rect = QRectF(x, y, std::max(minCell, X(r.right()) - x), std::max(minCell, Y(r.bottom()) - y));
            if (!toText)
                o.fontFamily.clear();
        }
    }
    return t;
}

}  // namespace report
