#include "platform/rtl/Guarded.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"

#include <QDebug>
#include <QString>

void handleCurrentException() noexcept
{
    QString text;
    try {
        throw;
    } catch (const AbortError&) {
        return;
    } catch (const AppError& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Error inesperado");
    }
    try {
        MessageService::instance().showMessage(text);
    } catch (...) {
        // The message service itself failed: the log is all that is left.
        qWarning().noquote() << text;
    }
}
