#pragma once
// The clipboard's text, replaceable in tests.
#include <QString>

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    static ClipboardService& instance();
    // Installs a service (nullptr restores the system clipboard). Not owned.
    static void setInstance(ClipboardService* service);
};

class SystemClipboardService : public ClipboardService {
public:
    QString text() const override;
    void setText(const QString& text) override;
};

class MemoryClipboardService : public ClipboardService {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};
