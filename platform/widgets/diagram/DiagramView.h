#pragma once
// A read-only view of a diagram: shapes, connectors with their arrows, labels; zoom
// and fit; the diagram as a picture for reports. Editing tools come in this folder.
#include "platform/widgets/diagram/DiagramModel.h"

#include <QGraphicsView>
#include <QImage>

namespace report {
class Report;
}

class DiagramView : public QGraphicsView {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr, const QString& name = {});

    void setDiagram(const diagram::Diagram& d);
    const diagram::Diagram& Diagram() const { return m_diagram; }
    // Opens a file; on a refusal the message is thrown and the view keeps what it showed.
    void loadFromFile(const QString& fileName);

    double zoom() const { return m_zoom; }
    // Between 5 % and 2000 %.
    void setZoom(double factor);
    void zoomIn() { setZoom(m_zoom * 1.25); }
    void zoomOut() { setZoom(m_zoom / 1.25); }
    // The whole diagram in the window.
    void fitAll();

    QImage renderImage(const QSize& size) const;
    void printTo(report::Report& report, const QString& pictureObject, const QSize& size) const;

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    void rebuildScene();
    diagram::Diagram m_diagram;
    double m_zoom = 1.0;
};
