#pragma once
// The clipboard (text and images), replaceable in tests. changed() is emitted whenever
// the content changes, so actions such as "Pegar" can follow it.
#include <QImage>
#include <QObject>
#include <QString>

class ClipboardService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // True when the clipboard holds some text (an empty text is no text to paste).
    virtual bool hasText() const = 0;
    // The image held, or a null image.
    virtual QImage image() const = 0;
    virtual bool hasImage() const = 0;
    virtual void setImage(const QImage& image) = 0;
    // Empties the clipboard: neither text nor image afterwards.
    virtual void clear() = 0;

    static ClipboardService& instance();
    // Installs a service (nullptr restores the system clipboard). Not owned.
    static void setInstance(ClipboardService* service);

signals:
    void changed();
};

// The desktop's clipboard; without a GUI application it holds nothing.
class SystemClipboardService : public ClipboardService {
    Q_OBJECT
public:
    explicit SystemClipboardService(QObject* parent = nullptr);
    QString text() const override;
    void setText(const QString& text) override;
    bool hasText() const override;
    QImage image() const override;
    bool hasImage() const override;
    void setImage(const QImage& image) override;
    void clear() override;

private:
    void follow();
    bool m_following = false;
};

// For tests: one text or one image, as a real clipboard holds one content at a time.
class MemoryClipboardService : public ClipboardService {
    Q_OBJECT
public:
    using ClipboardService::ClipboardService;
    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    bool hasText() const override { return !m_text.isEmpty(); }
    QImage image() const override { return m_image; }
    bool hasImage() const override { return !m_image.isNull(); }
    void setImage(const QImage& image) override;
    void clear() override;

private:
    QString m_text;
    QImage m_image;
};
