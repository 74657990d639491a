#pragma once
// A form's own tool bar: buttons of its actions (image and caption), using the rest
// of the row. Forms keep their bars; nothing merges them into the main window.
#include <QToolBar>

class Action;
class ImageList;
class QToolButton;

class ToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr, const QString& name = {});

    // The images the actions' ImageIndex refers to.
    void setImages(ImageList* images) { m_images = images; }
    // A button for the action, showing its image from the list when imageIndex >= 0.
    QToolButton* addActionButton(QAction* action, int imageIndex = -1);
    // Shows or hides a widget of the bar (through its action in the bar, which the bar
    // obeys); a widget that is not the bar's is shown or hidden itself.
    void setWidgetVisible(QWidget* widget, bool visible);

private:
    ImageList* m_images = nullptr;
};
