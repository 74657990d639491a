#include "framework/formfoundation/catalog/SidePanel.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the left side's share as the splitter is resized.
class SideShare : public QObject {
public:
    SideShare(QSplitter* ASplitter, int AMin, int AMax) : QObject(ASplitter), FMin(AMin), FMax(AMax) {}

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Resize) {
            auto* splitter = static_cast<QSplitter*>(AWatched);
            const int total = splitter->width();
            const int left = sidePanelWidth(total, FMin, FMax);
            splitter->setSizes({left, std::max(0, total - left)});
        }
        return false;
    }

private:
    int FMin;
    int FMax;
};

QVBoxLayout* bareColumn(QWidget* APanel)
{
    auto* layout = new QVBoxLayout(APanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The list's bar, header and grid moved into a panel of their own.
QWidget* listPanel(CatalogListForm& AForm, const QString& AName)
{
    auto* main = qobject_cast<QVBoxLayout*>(AForm.layout());
    auto* panel = new QWidget(&AForm);
    panel->setObjectName(AName);
    QVBoxLayout* layout = bareColumn(panel);
    for (QWidget* w : {static_cast<QWidget*>(AForm.tbMenu), AForm.pnHeader, static_cast<QWidget*>(AForm.tvDatos)}) {
        main->removeWidget(w);
        layout->addWidget(w, w == AForm.tvDatos ? 1 : 0);
    }
    return panel;
}

QSplitter* splitterOf(CatalogListForm& AForm, QWidget* ALeft, QWidget* ARight)
{
    auto* splitter = new QSplitter(Qt::Horizontal, &AForm);
    splitter->setObjectName(QStringLiteral("spDivisor"));
    splitter->addWidget(ALeft);
    splitter->addWidget(ARight);
    splitter->setStretchFactor(1, 1);
    qobject_cast<QVBoxLayout*>(AForm.layout())->addWidget(splitter, 1);
    return splitter;
}

} // namespace

int sidePanelWidth(int AWidth, int AMinLeft, int AMaxLeft)
{
    return std::clamp(int(std::lround(AWidth * 0.25)), AMinLeft, AMaxLeft);
}

SidePanel addSidePanel(CatalogListForm& AForm, const QString& ALeftName, const QString& ARightName, int AMinLeft,
                       int AMaxLeft)
{
    SidePanel side;
    side.right = listPanel(AForm, ARightName);
    side.left = new QWidget(&AForm);
    side.left->setObjectName(ALeftName);
    side.layout = bareColumn(side.left);
    side.splitter = splitterOf(AForm, side.left, side.right);
    side.splitter->installEventFilter(new SideShare(side.splitter, AMinLeft, AMaxLeft));
    return side;
}

SidePanel addDetailPanel(CatalogListForm& AForm, const QString& AListName, const QString& APanelName, int AListWidth)
{
    SidePanel side;
    side.left = listPanel(AForm, AListName);
    side.left->resize(AListWidth, side.left->height());
    side.right = new QWidget(&AForm);
    side.right->setObjectName(APanelName);
    side.layout = bareColumn(side.right);
    side.splitter = splitterOf(AForm, side.left, side.right);
    side.splitter->setHandleWidth(1);
    side.splitter->setStretchFactor(0, 0);
    side.splitter->setSizes({AListWidth, std::max(0, AForm.width() - AListWidth)});
    return side;
}
