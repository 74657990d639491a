#pragma once
// The object inspector of the form designer kit: a combo of the form and its controls
// (sorted, "name: Class"), the selected control's properties (name, place, size,
// caption, the settings its class stores, then its class's own Qt properties; read-only
// ones in blue) and its events, each bound to a script function by name.
#include <QPointer>
#include <QWidget>

class QComboBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace formdesigner {

class DesignSurface;

class ObjectInspector : public QWidget {
    Q_OBJECT
public:
    explicit ObjectInspector(QWidget* AParent = nullptr);
    ~ObjectInspector() override;

    void setSurface(DesignSurface* ASurface);
    // Shows the surface's selection (one control; none, or several, shows nothing).
    void refresh();

    QComboBox* components() const { return m_combo; }
    QTreeWidget* properties() const { return m_properties; }
    QTreeWidget* events() const { return m_events; }
    // The row of a property or event by its name (nullptr when not shown).
    QTreeWidgetItem* propertyItem(const QString& AName) const;
    QTreeWidgetItem* eventItem(const QString& AName) const;
    // As typing the value in the row: applied to the control, a refused value shown as
    // it was with a message.
    void editProperty(const QString& AName, const QString& AValue);
    void editEvent(const QString& AName, const QString& AFunction);

private:
    void fill();
    void applyProperty(QTreeWidgetItem* AItem);
    void applyEvent(QTreeWidgetItem* AItem);
    QWidget* current() const;

    QPointer<DesignSurface> m_surface;
    QComboBox* m_combo = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_properties = nullptr;
    QTreeWidget* m_events = nullptr;
    bool m_filling = false;
};

} // namespace formdesigner
