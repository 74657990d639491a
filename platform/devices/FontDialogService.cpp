#include "platform/devices/FontDialogService.h"

#include <QFontDialog>

namespace {
FontDialogService* g_service = nullptr;
} // namespace

FontDialogService& FontDialogService::instance()
{
    static QtFontDialogService qt;
    return g_service ? *g_service : qt;
}

void FontDialogService::setInstance(FontDialogService* service)
{
    g_service = service;
}

bool QtFontDialogService::getFont(QFont& font, QWidget* parent, const QString& caption)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, caption);
    if (ok)
        font = chosen;
    return ok;
}

bool RecordingFontDialogService::getFont(QFont& font, QWidget*, const QString& caption)
{
    m_offered.push_back(font);
    m_captions.push_back(caption);
    if (m_answers.empty())
        return false;  // nothing scripted: as if cancelled
    const std::optional<QFont> a = m_answers.front();
    m_answers.pop_front();
    if (!a)
        return false;
    font = *a;
    return true;
}
