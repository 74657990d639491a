#include "accounting/vouchercommon/EditorPage.h"

#include <QLabel>

namespace EditorPage {

QLabel* label(QWidget* APage, const char* AName, const char* AText, QWidget* ABuddy)
{
    auto* l = new QLabel(QString::fromUtf8(AText), APage);
    l->setObjectName(QLatin1String(AName));
    if (ABuddy)
        l->setBuddy(ABuddy);
    return l;
}

} // namespace EditorPage
