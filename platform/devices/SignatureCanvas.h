#pragma once
// A pad to sign on with the mouse or a pen tablet: pressing, moving and releasing draws
// ink; the signature is the picture cropped to the ink's box (both edges included).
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

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void drawTo(const QPoint& p);
    QImage m_canvas;
    QPoint m_last;
    bool m_drawing = false;
    bool m_empty = true;
};
