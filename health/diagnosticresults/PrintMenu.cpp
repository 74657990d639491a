#include "health/diagnosticresults/PrintMenu.h"

#include "platform/rtl/Guarded.h"

#include <QAction>
#include <QMenu>

QMenu* printMenu(QWidget* AForm, const QList<PrintItem>& AItems, const std::function<void(int tag)>& APrint)
{
    auto* menu = new QMenu(AForm);
    menu->setObjectName(QStringLiteral("pmImprimir"));
    for (const PrintItem& i : AItems) {
        QAction* a = menu->addAction(QString::fromUtf8(i.caption));
        a->setObjectName(QLatin1String(i.name));
        const int tag = i.tag;
        QObject::connect(a, &QAction::triggered, AForm, [APrint, tag] { guarded([&] { APrint(tag); }); });
    }
    return menu;
}
