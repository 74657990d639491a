#pragma once
// Choosing a font through one replaceable service, as messages go through the message
// service: forms ask it, the program shows Qt's font dialog, tests answer from a script.
#include <QColor>
#include <QFont>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

class FontDialogService {
public:
    virtual ~FontDialogService() = default;
    // True with the chosen font; false, font untouched, when cancelled.
    virtual bool getFont(QFont& font, QWidget* parent, const QString& caption) = 0;
    // A font with its colour (a label's font): true with both chosen; false, both
    // untouched, when cancelled. By default the font alone is asked and the colour kept.
    virtual bool getFontColor(QFont& font, QColor& color, QWidget* parent, const QString& caption)
    {
        (void)color;
        return getFont(font, parent, caption);
    }

    static FontDialogService& instance();
    static void setInstance(FontDialogService* service);  // nullptr: Qt's dialog again
};

class QtFontDialogService : public FontDialogService {
public:
    bool getFont(QFont& font, QWidget* parent, const QString& caption) override;
    // Qt's font dialog has no colour: a dialog of its own with the family, the size,
    // the four styles and a button choosing the colour.
    bool getFontColor(QFont& font, QColor& color, QWidget* parent, const QString& caption) override;
};

// Answers from a script (a font, or cancel) and keeps the fonts it was offered.
class RecordingFontDialogService : public FontDialogService {
public:
    void answer(const QFont& font)
    {
        m_answers.push_back(font);
        m_colorAnswers.push_back(std::nullopt);
    }
    void answer(const QFont& font, const QColor& color)
    {
        m_answers.push_back(font);
        m_colorAnswers.push_back(color);
    }
    void cancel()
    {
        m_answers.push_back(std::nullopt);
        m_colorAnswers.push_back(std::nullopt);
    }
    bool getFont(QFont& font, QWidget* parent, const QString& caption) override;
    bool getFontColor(QFont& font, QColor& color, QWidget* parent, const QString& caption) override;
    const std::vector<QColor>& offeredColors() const { return m_offeredColors; }
    const std::vector<QFont>& offered() const { return m_offered; }
    const std::vector<QString>& captions() const { return m_captions; }

private:
    std::deque<std::optional<QFont>> m_answers;
    std::deque<std::optional<QColor>> m_colorAnswers;   // parallel to m_answers
    std::vector<QColor> m_offeredColors;
    std::vector<QFont> m_offered;
    std::vector<QString> m_captions;
};

// Installs a service for the life of a scope.
class ScopedFontDialogService {
public:
    explicit ScopedFontDialogService(FontDialogService& s) : m_previous(&FontDialogService::instance())
    {
        FontDialogService::setInstance(&s);
    }
    ~ScopedFontDialogService() { FontDialogService::setInstance(m_previous); }
    ScopedFontDialogService(const ScopedFontDialogService&) = delete;
    ScopedFontDialogService& operator=(const ScopedFontDialogService&) = delete;

private:
    FontDialogService* m_previous;
};
