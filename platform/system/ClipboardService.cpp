#include "platform/system/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>

#include <atomic>

namespace {
std::atomic<ClipboardService*> g_service{nullptr};
SystemClipboardService& systemService()
{
    static SystemClipboardService s;
    return s;
}
} // namespace

ClipboardService& ClipboardService::instance()
{
    ClipboardService* s = g_service.load(std::memory_order_acquire);
    return s ? *s : systemService();
}

void ClipboardService::setInstance(ClipboardService* service) { g_service.store(service, std::memory_order_release); }

QString SystemClipboardService::text() const
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? QGuiApplication::clipboard()->text() : QString();
}

void SystemClipboardService::setText(const QString& text)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}
