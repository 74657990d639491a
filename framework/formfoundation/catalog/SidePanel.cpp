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

} // namespace

int sidePanelWidth(int AWidth, int AMinLeft, int AMaxLeft)
{
    return std::clamp(int(std::lround(AWidth * 0.25)), AMinLeft, AMaxLeft);
}

SidePanel addSidePanel(CatalogListForm& AForm, const QString& ALeftName, const QString& ARightName, int AMinLeft,
                       int AMaxLeft)
{
    SidePanel side;
    auto* main = qobject_cast<QVBoxLayout*>(AForm.layout());
    side.right = new QWidget(&AForm);
    side.right->setObjectName(ARightName);
    QVBoxLayout* rightLayout = bareColumn(side.right);
    for (QWidget* w : {static_cast<QWidget*>(AForm.tbMenu), AForm.pnHeader, static_cast<QWidget*>(AForm.tvDatos)}) {
        main->removeWidget(w);
        rightLayout->addWidget(w, w == AForm.tvDatos ? 1 : 0);
    }
    side.left = new QWidget(&AForm);
    side.left->setObjectName(ALeftName);
    side.layout = bareColumn(side.left);
    side.splitter = new QSplitter(Qt::Horizontal, &AForm);
    side.splitter->setObjectName(QStringLiteral("spDivisor"));
    side.splitter->addWidget(side.left);
    side.splitter->addWidget(side.right);
    side.splitter->setStretchFactor(1, 1);
    side.splitter->installEventFilter(new SideShare(side.splitter, AMinLeft, AMaxLeft));
    main->addWidget(side.splitter, 1);
    return side;
}
