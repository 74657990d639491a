#include "health/dentalforms/odontogram/ToothPainter.h"

#include "health/dentalforms/odontogram/Odontogram.h"

#include <QPainter>

namespace {

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kFuchsia(0xFF, 0x00, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kAmalgama(0x57, 0x57, 0x57);
const QColor kIonometro(0x1E, 0x90, 0xFF);
const QColor kCemento(0x2E, 0x8B, 0x57);
const QColor kCariesNC(0xFF, 0x8C, 0x00);
const QColor kAbrasion(0x2F, 0x54, 0x9B);
const QColor kErosion(0x00, 0xB0, 0x50);
const QColor kAtricion(0x70, 0x30, 0xA0);

// Delphi-style rectangles: the second corner is outside the shape.
QRect box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

} // namespace

QImage ToothPainter::basePicture()
{
    QImage picture(Odontogram::kWidth, Odontogram::kHeight, QImage::Format_RGB32);
    picture.fill(QColor(0xFA, 0xFA, 0xFA));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    p.setBrush(Qt::NoBrush);
    for (const Odontogram::Region& r : Odontogram::regions())
        p.drawPolygon(r.polygon);
    return picture;
}

ToothPainter::ToothPainter(QImage& APicture)
    : FPicture(APicture), FPen(kBlack, 1, Qt::SolidLine), FBrush(Qt::white, Qt::SolidPattern)
{
}

void ToothPainter::polygon(const QPolygon& APolygon)
{
    QPainter p(&FPicture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(FPen);
    p.setBrush(FBrush);
    p.drawPolygon(APolygon);
}

void ToothPainter::regions(int ASet, const QColor& AColor)
{
    FBrush = QBrush(AColor, Qt::SolidPattern);
    FPen.setColor(AColor);
    for (int bit : {1, 2, 4, 8, 16})
        if (ASet & bit)
            polygon(Odontogram::region(bit)->polygon);
}

void ToothPainter::retraction(int ASet)
{
    FBrush = QBrush(kYellow, Qt::SolidPattern);
    FPen.setColor(kYellow);
    for (const auto& [bit, cap] : {std::pair{2, 32}, {8, 64}, {32, 32}, {64, 64}})
        if (ASet & bit)
            polygon(Odontogram::region(cap)->polygon);
}

void ToothPainter::strokes(int ASet, const QColor& AColor)
{
    static const QLine kStrokes[] = {QLine(18, 24, 14, 32), QLine(20, 12, 15, 22), QLine(8, 22, 3, 33),
                                     QLine(20, 33, 15, 42), QLine(30, 21, 25, 32)};
    FBrush = QBrush(AColor, Qt::SolidPattern);
    FPen = QPen(AColor, 3);
    QPainter p(&FPicture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(FPen);
    for (int i = 0; i < 5; ++i)
        if (ASet & (1 << i))
            p.drawLine(kStrokes[i]);
}

void ToothPainter::sound()
{
    FBrush = QBrush(kLime, Qt::SolidPattern);
    FPen = QPen(kGreen, 1);
    QPainter p(&FPicture);
    p.setPen(FPen);
    p.setBrush(FBrush);
    p.drawRect(box(4, 4, 13, 13));
}

void ToothPainter::notErupted()
{
    FBrush = QBrush(kBlue, Qt::SolidPattern);
    FPen = QPen(kBlue, 3);
    QPainter p(&FPicture);
    p.setPen(FPen);
    p.setBrush(FBrush);
    p.drawRect(box(6, 26, 28, 29));
}

void ToothPainter::crown(const QColor& APen)
{
    FBrush = QBrush(Qt::NoBrush);
    FPen = QPen(APen, 3);
    QPainter p(&FPicture);
    p.setPen(FPen);
    p.setBrush(FBrush);
    p.drawEllipse(box(8, 20, 26, 37));
}

void ToothPainter::prosthesis(const QColor& APen)
{
    FBrush = QBrush(Qt::NoBrush);
    FPen = QPen(APen, 3);
    QPainter p(&FPicture);
    p.setPen(FPen);
    p.setBrush(FBrush);
    p.drawRect(box(6, 22, 28, 25));
    p.drawRect(box(6, 31, 28, 34));
}

void ToothPainter::triangleTop(const QColor& ABrush, const QColor& APen)
{
    FBrush = QBrush(ABrush, Qt::SolidPattern);
    FPen = QPen(APen, 1);
    polygon(QPolygon({QPoint(17, 2), QPoint(24, 14), QPoint(10, 14)}));
}

void ToothPainter::triangleBottom(const QColor& ABrush, const QColor& APen)
{
    FBrush = QBrush(ABrush, Qt::SolidPattern);
    FPen = QPen(APen, 1);
    polygon(QPolygon({QPoint(17, 52), QPoint(24, 40), QPoint(10, 40)}));
}

void ToothPainter::letter(const QString& AText, const QColor& AColor, int AX, int AY)
{
    FBrush = QBrush(Qt::NoBrush);
    FFont.setBold(true);
    FFont.setPointSize(16);
    QPainter p(&FPicture);
    p.setFont(FFont);
    p.setPen(AColor);
    p.drawText(QRect(AX, AY, 40, 40), Qt::AlignLeft | Qt::AlignTop, AText);
}

void ToothPainter::arrowUp()
{
    FBrush = QBrush(Qt::NoBrush);
    QFont font = FFont;
    font.setBold(true);
    font.setPixelSize(39);
    QPainter p(&FPicture);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRect(9, -10, 40, 60), Qt::AlignLeft | Qt::AlignTop, QString(QChar(0x2191)));
}

void ToothPainter::drawTooth(QImage& APicture, TClientDataSet& ARow)
{
    drawTooth(APicture, [&ARow](const char* f) { return Odontogram::value(ARow, f); });
}

void ToothPainter::drawTooth(QImage& APicture, const std::function<int(const char*)>& v)
{
    APicture = basePicture();
    ToothPainter t(APicture);
    struct Fill {
        const char* field;
        QColor color;
    };
    // The order marks are drawn in; later marks paint over earlier ones.
    if (v("Caries") > 0)
        t.regions(v("Caries"), kRed);
    if (v("Fisura") > 0)
        t.strokes(v("Fisura"), kRed);
    for (const Fill& f : {Fill{"Cemento", kCemento}, Fill{"Amalgama", kAmalgama}, Fill{"Abrasion", kAbrasion},
                          Fill{"Erosion", kErosion}, Fill{"Atricion", kAtricion}})
        if (v(f.field) > 0)
            t.regions(v(f.field), f.color);
    if (v("Incrustacion") > 0)
        t.letter(QStringLiteral("Y"), kBlue);
    if (v("AmalgamaDes") > 0)
        t.regions(v("AmalgamaDes"), kSilver);
    if (v("Resina") > 0)
        t.regions(v("Resina"), kBlue);
    if (v("Ionometro") > 0)
        t.regions(v("Ionometro"), kIonometro);
    if (v("Sellado") > 0)
        t.letter(QStringLiteral("S"), kBlue);
    if (v("PorSellar") > 0)
        t.letter(QStringLiteral("S"), kRed);
    if (v("NoErupcion") > 0)
        t.notErupted();
    if (v("ExodonciaInd") > 0)
        t.letter(QStringLiteral("X"), kRed);
    if (v("Exodoncia") > 0)
        t.letter(QStringLiteral("X"), kBlue);
    if (v("ExodonciaOtr") > 0)
        t.letter(QStringLiteral("X"), kBlack);
    if (v("Incluido") > 0)
        t.letter(QStringLiteral("I"), kBlue, 12, 0);
    if (v("EndodonciaInd") > 0)
        t.triangleTop(kRed, kMaroon);
    if (v("Endodoncia") > 0)
        t.triangleTop(kBlue, kNavy);
    if (v("CoronaBuena") > 0)
        t.crown(kBlue);
    if (v("CoronaMala") > 0)
        t.crown(kRed);
    if (v("ProtFija") > 0)
        t.prosthesis(kBlue);
    if (v("ProtRemv") > 0)
        t.prosthesis(kRed);
    if (v("Nucleo") > 0)
        t.triangleBottom(kBlue, kNavy);
    if (v("RestauraDes") > 0)
        t.regions(v("RestauraDes"), kFuchsia);
    if (v("CariesRec") > 0)
        t.letter(QStringLiteral("C"), kRed);
    if (v("Erupcion") > 0)
        t.arrowUp();
    if (v("Retraccion") > 0)
        t.retraction(v("Retraccion"));
    if (v("CariesNC") > 0)
        t.regions(v("CariesNC"), kCariesNC);
    if (v("Sano") > 0)
        t.sound();
}

void ToothPainter::drawControlTooth(QImage& APicture, TClientDataSet& ARow, const QList<std::pair<int, int>>& AProcedures)
{
    auto v = [&ARow](const char* f) { return Odontogram::value(ARow, f); };
    APicture = basePicture();
    ToothPainter t(APicture);
    // The marks of one kind, each drawn when its field is above 0.
    enum Kind { Fill, Letter, Other };
    struct Mark {
        const char* field;
        Kind kind;
        QColor color;
        const char* letter = nullptr;
    };
    const Mark marks[] = {
        {"Exodoncia", Letter, kBlue, "X"},     {"Caries", Fill, kRed},          {"CariesNC", Fill, kCariesNC},
        {"Abrasion", Fill, kAbrasion},         {"Erosion", Fill, kErosion},     {"Atricion", Fill, kAtricion},
        {"Incrustacion", Letter, kBlue, "Y"},  {"RestauraDes", Fill, kFuchsia}, {"Cemento", Fill, kCemento},
        {"AmalgamaDes", Fill, kSilver},        {"Amalgama", Fill, kAmalgama},   {"Resina", Fill, kBlue},
        {"Ionometro", Fill, kIonometro},       {"PorSellar", Letter, kRed, "S"}, {"Sellado", Letter, kBlue, "S"},
        {"NoErupcion", Other, {}},             {"ExodonciaInd", Letter, kRed, "X"}, {"ExodonciaOtr", Letter, kBlack, "X"},
        {"Incluido", Other, {}},               {"EndodonciaInd", Other, {}},    {"Endodoncia", Other, {}},
        {"CoronaBuena", Other, {}},            {"CoronaMala", Other, {}},       {"ProtFija", Other, {}},
        {"ProtRemv", Other, {}},               {"Nucleo", Other, {}},           {"Erupcion", Other, {}},
        {"CariesRec", Letter, kRed, "C"},      {"Retraccion", Other, {}},       {"Fisura", Other, {}},
        {"Pulpectomia", Letter, kBlue, "P"},   {"Sano", Other, {}},
    };
    for (const Mark& m : marks) {
        const int value = v(m.field);
        if (value <= 0)
            continue;
        const QByteArray field(m.field);
        if (m.kind == Fill)
            t.regions(value, m.color);
        else if (m.kind == Letter)
            t.letter(QString::fromLatin1(m.letter), m.color);
        else if (field == "NoErupcion")
            t.notErupted();
        else if (field == "Incluido")
            t.letter(QStringLiteral("I"), kBlue, 12, 0);
        else if (field == "EndodonciaInd")
            t.triangleTop(kRed, kMaroon);
        else if (field == "Endodoncia")
            t.triangleTop(kBlue, kNavy);
        else if (field == "CoronaBuena" || field == "CoronaMala")
            t.crown(field == "CoronaBuena" ? kBlue : kRed);
        else if (field == "ProtFija" || field == "ProtRemv")
            t.prosthesis(field == "ProtFija" ? kBlue : kRed);
        else if (field == "Nucleo")
            t.triangleBottom(kBlue, kNavy);
        else if (field == "Erupcion")
            t.arrowUp();
        else if (field == "Retraccion")
            t.retraction(value);
        else if (field == "Fisura")
            t.strokes(value, kRed);
        else if (field == "Sano")
            t.sound();
    }
    // This visit's procedures over the chart.
    for (const auto& [code, set] : AProcedures) {
        switch (code) {
        case 3: t.regions(set, kAmalgama); break;
        case 4: t.regions(set, kBlue); break;
        case 9: t.letter(QStringLiteral("X"), kBlue); break;
        case 12: t.triangleTop(kBlue, kNavy); break;
        case 26: t.strokes(set, kBlue); break;
        case 41: t.regions(set, kIonometro); break;
        case 42: t.regions(set, kCemento); break;
        default: break;
        }
    }
}

void ToothPainter::drawOleary(QImage& APicture, TClientDataSet& ARow)
{
    APicture = basePicture();
    ToothPainter t(APicture);
    t.regions(Odontogram::value(ARow, "Placa") & (2 | 4 | 8 | 16), kRed);
}
