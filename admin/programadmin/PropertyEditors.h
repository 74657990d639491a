#pragma once
// The editors the diagram's property dialogs share: a colour button choosing with the
// colour dialog, the position lists ("Izquierda"/"Arriba", "Centro", "Derecha"/"Abajo",
// values 0 to 2), whole numbers in a range, and rows of captions and editors on a sheet.
#include "platform/widgets/diagram/DiagramModel.h"

#include <QColor>
#include <QPushButton>

class ImageComboBox;
class QGridLayout;
class QLabel;
class SpinEdit;

class ColorButton : public QPushButton {
public:
    ColorButton(QWidget* AParent, const QString& AName);
    QColor color() const { return m_color; }
    void setColor(const QColor& AColor);

private:
    QColor m_color = Qt::black;
};

ImageComboBox* alignCombo(QWidget* AParent, const QString& AName, const char* ANear, const char* AFar);
SpinEdit* wholeNumber(QWidget* AParent, const QString& AName, int AMin = -100000, int AMax = 100000);
void setAlign(ImageComboBox* ACombo, diagram::TextAlign AAlign);
diagram::TextAlign alignOf(ImageComboBox* ACombo);

class PropertyRows {
public:
    explicit PropertyRows(QWidget* ASheet);
    template <class W>
    W* add(const char* ACaption, W* AEditor)
    {
        addRow(ACaption, AEditor);
        return AEditor;
    }
    void addWide(QWidget* AWidget);
    void stretch();

private:
    void addRow(const char* ACaption, QWidget* AEditor);
    QGridLayout* m_grid;
    int m_row = 0;
};
