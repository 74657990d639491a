#pragma once
// The two charts of the dental forms: the odontogram (gpOdontograma: 52 tooth pictures
// "imDiente" + number in four rows under their numbers, permanent teeth outside and
// deciduous inside) and the O'Leary plaque chart (gpOleary: the 32 permanent teeth
// "imOleary" + number, with the deciduous numbers as captions). Each picture shows its
// tooth's 34 x 57 drawing centred with a 4-pixel margin; a click reports the tooth and the
// point of the picture under the mouse.
#include <QLabel>
#include <QWidget>

#include <functional>

class TClientDataSet;

class ToothImage : public QLabel {
    Q_OBJECT
public:
    ToothImage(int ATooth, const QString& AName, QWidget* AParent);
    int tooth() const { return FTooth; }
    void setPicture(const QImage& APicture);
    // The tooth and the point of the picture (margin taken off) clicked.
    std::function<void(int tooth, const QPoint& point)> OnClick;

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    int FTooth;
};

class ChartPanel : public QWidget {
    Q_OBJECT
public:
    enum Kind { Odontograma, Oleary };
    ChartPanel(Kind AKind, QWidget* AParent);

    // The picture of a tooth; nullptr when the chart has none (imDiente58, imOleary55).
    ToothImage* image(int ATooth) const;
    // Every picture back to the base drawing.
    void reset();
    // The tooth of the dataset's current row drawn from it (when the chart has it).
    void draw(TClientDataSet& ARow);
    // Every row drawn; the dataset keeps its current row.
    void drawAll(TClientDataSet& ARows);
    // The chart as it shows, on a white ground.
    QImage capture();

    std::function<void(int tooth, const QPoint& point)> OnToothClick;

private:
    Kind FKind;
};
