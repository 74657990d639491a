#include "accounting/vouchercommon/EditorPage.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace EditorPage {

QLabel* label(QWidget* APage, const char* AName, const char* AText, QWidget* ABuddy)
{
    auto* l = new QLabel(QString::fromUtf8(AText), APage);
    l->setObjectName(QLatin1String(AName));
    if (ABuddy)
        l->setBuddy(ABuddy);
    return l;
}

void addAcceptCancel(TfrmBase* AForm, QVBoxLayout* ALayout, QPushButton*& AOk, QPushButton*& ACancel,
                     std::function<void()> AAccept)
{
    FormHelpers::addDialogButtons(AForm, ALayout, AOk, ACancel);
    ACancel->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(AOk, &QPushButton::clicked, AForm, guardedSlot([AAccept = std::move(AAccept)](bool) { AAccept(); }));
}

void refuseOnError(bool& AError, QString& AErrorText, const std::function<void()>& AStep)
{
    try {
        AStep();
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
    }
}

} // namespace EditorPage
