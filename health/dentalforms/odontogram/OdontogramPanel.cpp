#include "health/dentalforms/odontogram/OdontogramPanel.h"

#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/ToothPainter.h"
#include "platform/data/ClientDataSet.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPalette>

namespace {

// The teeth of a chart row, columns 0-7 and 9-16 (0: an empty cell), and the row of
// their numbers.
struct ChartRow {
    int row;
    int teeth[17];
    int numbers;
};

// Each row of pictures under its numbers.
const ChartRow kOdontograma[] = {
    {1, {18, 17, 16, 15, 14, 13, 12, 11, 0, 21, 22, 23, 24, 25, 26, 27, 28}, 0},
    {3, {0, 0, 0, 55, 54, 53, 52, 51, 0, 61, 62, 63, 64, 65, 0, 0, 0}, 2},
    {5, {0, 0, 0, 85, 84, 83, 82, 81, 0, 71, 72, 73, 74, 75, 0, 0, 0}, 4},
    {7, {48, 47, 46, 45, 44, 43, 42, 41, 0, 31, 32, 33, 34, 35, 36, 37, 38}, 6},
};
// The plaque chart mirrors at the middle: the upper teeth under their numbers, the
// lower ones above theirs, each arch with its deciduous numbers outside.
const ChartRow kOleary[] = {
    {2, {18, 17, 16, 15, 14, 13, 12, 11, 0, 21, 22, 23, 24, 25, 26, 27, 28}, 1},
    {4, {48, 47, 46, 45, 44, 43, 42, 41, 0, 31, 32, 33, 34, 35, 36, 37, 38}, 5},
};
// The deciduous numbers the O'Leary chart shows as captions only.
const ChartRow kOlearyCaptions[] = {
    {0, {0, 0, 0, 55, 54, 53, 52, 51, 0, 61, 62, 63, 64, 65, 0, 0, 0}, 0},
    {6, {0, 0, 0, 85, 84, 83, 82, 81, 0, 71, 72, 73, 74, 75, 0, 0, 0}, 6},
};

QLabel* numberLabel(int tooth, QWidget* parent)
{
    auto* label = new QLabel(QString::number(tooth), parent);
    label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    label->setPalette(p);
    return label;
}

} // namespace

ToothImage::ToothImage(int ATooth, const QString& AName, QWidget* AParent) : QLabel(AParent), FTooth(ATooth)
{
    setObjectName(AName);
    setFixedSize(Odontogram::kWidth + 2 * Odontogram::kMargin, Odontogram::kHeight + 2 * Odontogram::kMargin);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setPicture(ToothPainter::basePicture());
}

void ToothImage::setPicture(const QImage& APicture)
{
    setPixmap(QPixmap::fromImage(APicture));
}

void ToothImage::mousePressEvent(QMouseEvent* AEvent)
{
    QLabel::mousePressEvent(AEvent);
    if (OnClick && AEvent->button() == Qt::LeftButton)
        OnClick(FTooth, AEvent->position().toPoint() - QPoint(Odontogram::kMargin, Odontogram::kMargin));
}

ChartPanel::ChartPanel(Kind AKind, QWidget* AParent) : QWidget(AParent), FKind(AKind)
{
    setObjectName(AKind == Odontograma ? QStringLiteral("gpOdontograma") : QStringLiteral("gpOleary"));
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 17; ++c)
        grid->setColumnMinimumWidth(c, c == 8 ? 32 : 42);
    // Rows of numbers (and the O'Leary chart's gap between the arches) are 20 pixels.
    for (int r = 0; r < (AKind == Odontograma ? 8 : 7); ++r)
        grid->setRowMinimumHeight(r, 20);
    const QString prefix = AKind == Odontograma ? QStringLiteral("imDiente") : QStringLiteral("imOleary");
    auto place = [&](std::span<const ChartRow> rows) {
        for (const ChartRow& r : rows)
            for (int c = 0; c < 17; ++c)
                if (const int tooth = r.teeth[c]) {
                    grid->addWidget(numberLabel(tooth, this), r.numbers, c);
                    auto* image = new ToothImage(tooth, prefix + QString::number(tooth), this);
                    image->OnClick = [this](int t, const QPoint& p) {
                        if (OnToothClick)
                            OnToothClick(t, p);
                    };
                    grid->addWidget(image, r.row, c);
                }
    };
    if (AKind == Odontograma) {
        place(kOdontograma);
    } else {
        place(kOleary);
        for (const ChartRow& r : kOlearyCaptions)
            for (int c = 0; c < 17; ++c)
                if (r.teeth[c])
                    grid->addWidget(numberLabel(r.teeth[c], this), r.numbers, c);
    }
}

ToothImage* ChartPanel::image(int ATooth) const
{
    return findChild<ToothImage*>((FKind == Odontograma ? QStringLiteral("imDiente") : QStringLiteral("imOleary"))
                                  + QString::number(ATooth));
}

void ChartPanel::reset()
{
    const QImage base = ToothPainter::basePicture();
    for (ToothImage* i : findChildren<ToothImage*>())
        i->setPicture(base);
}

void ChartPanel::draw(TClientDataSet& ARow)
{
    ToothImage* target = image(Odontogram::value(ARow, "DienteId"));
    if (!target)
        return;
    QImage picture;
    if (FKind == Odontograma)
        ToothPainter::drawTooth(picture, ARow);
    else
        ToothPainter::drawOleary(picture, ARow);
    target->setPicture(picture);
}

void ChartPanel::drawAll(TClientDataSet& ARows)
{
    reset();
    if (!ARows.Active())
        return;
    const int keep = ARows.RecNo();
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        draw(ARows);
    if (keep > 0)
        ARows.SetRecNo(keep);
}

QImage ChartPanel::capture()
{
    const QPalette keep = palette();
    QPalette white = keep;
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const QImage image = grab().toImage();
    setPalette(keep);
    return image;
}
