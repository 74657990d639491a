#pragma once
// A pad to sign on with the mouse or a pen tablet: pressing, moving and releasing draws
// ink (a pen on a tablet as the left button); the signature is the picture cropped to
// the ink's box (both edges included).
#include <QImage>
#include <QWidget>

class SignatureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SignatureCanvas(QWidget* parent = nullptr, const QString& name = {});

    QColor InkColor = Qt::black;
    int PenWidth = 2;
    bool isEmpty() const { return m_empty; }
    void Clear();
    // The ink cropped to its box on a white ground; a null image when nothing was drawn.
    QImage signature() const;
    // The signature as PNG bytes (empty when nothing was drawn).
    QByteArray signaturePng() const;
    // The whole pad as drawn, white where there is no ink (the pad's size when untouched).
    QImage picture() const;

    // The box of the pixels that are not exactly white (#FFFFFF), both edges included;
    // an empty rectangle when every pixel is white or the image is null.
    static QRect inkBox(const QImage& image);
    // The image cut to its ink box; a null image when there is no ink.
    static QImage cropToInk(const QImage& image);

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void tabletEvent(QTabletEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void drawTo(const QPoint& p);
    void startStroke(const QPoint& p);
    void endStroke(const QPoint& p);
    QImage m_canvas;
    QPoint m_last;
    bool m_drawing = false;
    bool m_empty = true;
};
