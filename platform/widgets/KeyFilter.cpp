#include "platform/widgets/KeyFilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

namespace KeyRules {

bool lettersDigitsAndBlank(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u' ' || u == u'Ñ' ||
           u == u'ñ';
}

bool digits(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace KeyRules

namespace {

class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QObject* parent, std::function<bool(QChar)> allowed) : QObject(parent), m_allowed(std::move(allowed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, e);
        const auto* key = static_cast<QKeyEvent*>(e);
        const QString text = key->text();
        // Keys without a character, and Backspace, Tab and Enter, always pass; so do
        // shortcuts with Ctrl (copy, paste, select all).
        if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier))
            return false;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\b' || u == u'\t' || u == u'\r' || u == u'\n')
                continue;
            if (!m_allowed(c))
                return true;
        }
        return false;
    }

private:
    std::function<bool(QChar)> m_allowed;
};

} // namespace

void keepKeys(QWidget* AEditor, std::function<bool(QChar)> AAllowed)
{
    if (!AEditor)
        return;
    auto* filter = new KeyFilterObject(AEditor, std::move(AAllowed));
    AEditor->installEventFilter(filter);
    // The inner line of a combo or spin box receives the keys.
    if (auto* combo = qobject_cast<QComboBox*>(AEditor); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

void limitText(QPlainTextEdit* AMemo, int AMax)
{
    if (!AMemo || AMax <= 0)
        return;
    QObject::connect(AMemo, &QPlainTextEdit::textChanged, AMemo, [AMemo, AMax] {
        const QString text = AMemo->toPlainText();
        if (text.size() <= AMax)
            return;
        QTextCursor cursor = AMemo->textCursor();
        const int at = qMin(cursor.position(), AMax);
        AMemo->setPlainText(text.left(AMax));
        cursor = AMemo->textCursor();
        cursor.setPosition(at);
        AMemo->setTextCursor(cursor);
    });
}
