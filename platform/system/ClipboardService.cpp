#include "platform/system/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <atomic>

namespace {
std::atomic<ClipboardService*> g_service{nullptr};
SystemClipboardService& systemService()
{
    static SystemClipboardService s;
    return s;
}

QClipboard* desktopClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

ClipboardService& ClipboardService::instance()
{
    ClipboardService* s = g_service.load(std::memory_order_acquire);
    return s ? *s : systemService();
}

void ClipboardService::setInstance(ClipboardService* service) { g_service.store(service, std::memory_order_release); }

SystemClipboardService::SystemClipboardService(QObject* parent) : ClipboardService(parent) { follow(); }

// The application object may come after this service: the change signal is hooked up
// on first use once there is a clipboard to follow.
void SystemClipboardService::follow()
{
    if (m_following)
        return;
    if (QClipboard* cb = desktopClipboard()) {
        connect(cb, &QClipboard::dataChanged, this, &ClipboardService::changed);
        m_following = true;
    }
}

QString SystemClipboardService::text() const
{
    const_cast<SystemClipboardService*>(this)->follow();
    QClipboard* cb = desktopClipboard();
    return cb ? cb->text() : QString();
}

void SystemClipboardService::setText(const QString& text)
{
    follow();
    if (QClipboard* cb = desktopClipboard())
        cb->setText(text);
}

bool SystemClipboardService::hasText() const
{
    const_cast<SystemClipboardService*>(this)->follow();
    QClipboard* cb = desktopClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    return data && data->hasText() && !data->text().isEmpty();
}

QImage SystemClipboardService::image() const
{
    const_cast<SystemClipboardService*>(this)->follow();
    QClipboard* cb = desktopClipboard();
    return cb ? cb->image() : QImage();
}

bool SystemClipboardService::hasImage() const
{
    const_cast<SystemClipboardService*>(this)->follow();
    QClipboard* cb = desktopClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    return data && data->hasImage();
}

void SystemClipboardService::setImage(const QImage& image)
{
    follow();
    if (QClipboard* cb = desktopClipboard())
        cb->setImage(image);
}

void SystemClipboardService::clear()
{
    follow();
    if (QClipboard* cb = desktopClipboard())
        cb->clear();
}

void MemoryClipboardService::setText(const QString& text)
{
    m_text = text;
    m_image = QImage();
    emit changed();
}

void MemoryClipboardService::setImage(const QImage& image)
{
    m_image = image;
    m_text.clear();
    emit changed();
}

void MemoryClipboardService::clear()
{
    m_text.clear();
    m_image = QImage();
    emit changed();
}
