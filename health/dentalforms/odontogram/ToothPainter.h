#pragma once
// The tooth pictures of the odontogram: the base picture (the grey outline of the seven
// regions on a near-white 34 x 57 ground) and the marks of every condition of a tooth
// row, drawn without antialiasing. Within one drawing pass the pen, the brush and the
// font carry over from one mark to the next: each mark sets only what it sets, so a fill
// after the fracture strokes is outlined with their 3-pixel width in its own colour.
//
//   QImage picture = ToothPainter::basePicture();
//   ToothPainter::drawTooth(picture, *tbDiente);     // the current row's conditions
//   ToothPainter::drawOleary(picture, *tbDiente);    // the current row's plaque
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>

#include <functional>
#include <utility>

class TClientDataSet;

class ToothPainter {
public:
    static QImage basePicture();
    // The conditions of the row in the consultation's order, over a fresh base picture.
    static void drawTooth(QImage& APicture, TClientDataSet& ARow);
    // The same from the values a function gives by field name (a legend's sample mark).
    static void drawTooth(QImage& APicture, const std::function<int(const char*)>& AValue);
    // The control visit's drawing: the row's conditions in the visit's order, then the
    // visit's procedures on the tooth laid over them (code and region set each, in line
    // order: 3, 4, 41 and 42 their materials' surfaces, 26 the reconstruction's strokes,
    // 9 the extraction's "X", 12 the root canal's triangle; other codes draw nothing).
    static void drawControlTooth(QImage& APicture, TClientDataSet& ARow, const QList<std::pair<int, int>>& AProcedures);
    // The plaque of the row (bits 2, 4, 8, 16 of Placa, red), over a fresh base picture.
    static void drawOleary(QImage& APicture, TClientDataSet& ARow);

    // A pass on one picture: black solid pen of 1 pixel, white solid brush, default font.
    explicit ToothPainter(QImage& APicture);

    // Surfaces of the set (bits 1 to 16) filled and outlined in the colour.
    void regions(int ASet, const QColor& AColor);
    // The gum retraction: bits 2 and 32 the cap above, 8 and 64 the cap below, yellow.
    void retraction(int ASet);
    // One 3-pixel stroke across each surface of the set.
    void strokes(int ASet, const QColor& AColor);
    void sound();
    void notErupted();
    void crown(const QColor& APen);
    void prosthesis(const QColor& APen);
    void triangleTop(const QColor& ABrush, const QColor& APen);
    void triangleBottom(const QColor& ABrush, const QColor& APen);
    // A bold 16-point letter, the point its cell's top-left corner, on a clear brush.
    void letter(const QString& AText, const QColor& AColor, int AX = 10, int AY = 32);
    void arrowUp();

private:
    void polygon(const QPolygon& APolygon);
    QImage& FPicture;
    QPen FPen;
    QBrush FBrush;
    QFont FFont;
};
