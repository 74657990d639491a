#pragma once
// The signature picture of the informed consent: shows its picture stretched to the box
// and lets the patient sign on it with the mouse (pen width 3). Strokes are drawn onto
// the picture itself, mapped from the box to the picture's own pixels, so a picture
// loaded from a pad, a file or the clipboard is signed over as it will print.
#include <QImage>
#include <QPoint>
#include <QWidget>

class SignaturePicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage picture READ Picture)
public:
    explicit SignaturePicture(QWidget* parent = nullptr, const QString& name = {});

    QImage Picture() const { return m_image; }
    void setPicture(const QImage& image);
    // Loads a picture file; the file's error (or that it is no picture) as an AppError,
    // the picture kept as it was. Pictures too large to decode safely are refused.
    void loadFromFile(const QString& fileName);

    // The box position as a pixel of the picture.
    QPoint toImage(const QPoint& widgetPos) const;

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_image;
    QPoint m_pen;
};
