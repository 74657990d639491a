#include "platform/rtl/StoredThen.h"

#include "platform/rtl/MessageService.h"

#include <exception>

bool runAfterStored(const QString& AStoredText, const std::function<void()>& AStep)
{
    try {
        AStep();
        return true;
    } catch (const std::exception& e) {
        MessageService::instance().messageDlg(AStoredText + QString::fromUtf8(e.what()), mtWarning, mbOK, mbOK);
        return false;
    }
}
