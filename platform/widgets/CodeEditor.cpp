#include "platform/widgets/CodeEditor.h"

#include "platform/rtl/MessageService.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Colours of the Pascal-style dialect, line by line; a comment left open carries to the
// next lines through the block state.
class ScriptHighlighter : public QSyntaxHighlighter {
public:
    enum State { Code = 0, BraceComment = 1, ParenComment = 2 };

    explicit ScriptHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
    {
        m_keyword.setForeground(QColor(0, 0, 255));
        m_keyword.setFontWeight(QFont::Bold);
        m_string.setForeground(QColor(255, 0, 0));
        m_number.setForeground(QColor(255, 0, 255));
        m_comment.setForeground(Qt::darkGray);
        m_comment.setFontItalic(true);
    }

    void setKeywords(const QStringList& words)
    {
        m_words.clear();
        for (const QString& w : words)
            m_words.insert(w.toLower());
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override
    {
        const qsizetype n = text.size();
        qsizetype i = 0;
        int state = previousBlockState() < 0 ? Code : previousBlockState();
        while (i < n) {
            if (state != Code) {
                // Inside a comment opened on an earlier line or earlier on this one.
                const QString close = state == BraceComment ? QStringLiteral("}") : QStringLiteral("*)");
                const qsizetype end = text.indexOf(close, i);
                const qsizetype stop = end < 0 ? n : end + close.size();
                setFormat(int(i), int(stop - i), m_comment);
                i = stop;
                if (end >= 0)
                    state = Code;
                continue;
            }
            const QChar c = text[i];
            if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
                setFormat(int(i), int(n - i), m_comment);
                break;
            }
            if (c == u'{' || (c == u'(' && i + 1 < n && text[i + 1] == u'*')) {
                const qsizetype start = i;
                state = c == u'{' ? BraceComment : ParenComment;
                i += c == u'{' ? 1 : 2;
                setFormat(int(start), int(i - start), m_comment);
                continue;
            }
            if (c == u'\'' || c == u'#') {
                const qsizetype start = i;
                while (i < n && (text[i] == u'\'' || text[i] == u'#')) {
                    if (text[i] == u'#') {
                        ++i;
                        while (i < n && (text[i].isLetterOrNumber() || text[i] == u'$'))
                            ++i;
                    } else {
                        ++i;
                        while (i < n) {
                            if (text[i] == u'\'') {
                                if (i + 1 < n && text[i + 1] == u'\'') {
                                    i += 2;
                                    continue;
                                }
                                ++i;
                                break;
                            }
                            ++i;
                        }
                    }
                }
                setFormat(int(start), int(i - start), m_string);
                continue;
            }
            if (c.isDigit() || (c == u'$' && i + 1 < n && text[i + 1].isLetterOrNumber())) {
                const qsizetype start = i++;
                while (i < n && (text[i].isLetterOrNumber() || (text[i] == u'.' && i + 1 < n && text[i + 1].isDigit())))
                    ++i;
                setFormat(int(start), int(i - start), m_number);
                continue;
            }
            if (c.isLetter() || c == u'_') {
                const qsizetype start = i;
                while (i < n && (text[i].isLetterOrNumber() || text[i] == u'_'))
                    ++i;
                if (m_words.contains(text.mid(start, i - start).toLower()))
                    setFormat(int(start), int(i - start), m_keyword);
                continue;
            }
            ++i;
        }
        setCurrentBlockState(state);
    }

private:
    QSet<QString> m_words;
    QTextCharFormat m_keyword, m_string, m_number, m_comment;
};

class LineMargin : public QWidget {
public:
    explicit LineMargin(CodeEditor* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}
    QSize sizeHint() const override { return QSize(m_owner->marginWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* e) override { m_owner->paintMargin(this, e->rect()); }

private:
    CodeEditor* m_owner;
};

// The plain-text editor with room on its left for the margin.
class MarginedEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QWidget* margin = nullptr;
    CodeEditor* owner = nullptr;

    void fitMargin()
    {
        if (!owner)
            return;
        setViewportMargins(owner->marginWidth(), 0, 0, 0);
        const QRect r = contentsRect();
        margin->setGeometry(QRect(r.left(), r.top(), owner->marginWidth(), r.height()));
    }
    // The editor's geometry of a block, for the margin's painter.
    QRectF blockRect(const QTextBlock& b) const { return blockBoundingGeometry(b).translated(contentOffset()); }
    QTextBlock firstBlock() const { return firstVisibleBlock(); }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QPlainTextEdit::resizeEvent(e);
        fitMargin();
    }
};

MarginedEdit* margined(QPlainTextEdit* e) { return static_cast<MarginedEdit*>(e); }

} // namespace

CodeEditor::CodeEditor(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* edit = new MarginedEdit(this);
    m_edit = edit;
    m_edit->setObjectName(QStringLiteral("editor"));
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_edit->setFont(mono);
    m_edit->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')) * 2);
    m_margin = new LineMargin(this, m_edit);
    edit->margin = m_margin;
    edit->owner = this;
    m_highlighter = new ScriptHighlighter(m_edit->document());
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lbMensaje"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    v->addWidget(m_edit);
    v->addWidget(m_message);
    setFocusProxy(m_edit);

    connect(m_edit, &QPlainTextEdit::blockCountChanged, this, [edit] { edit->fitMargin(); });
    connect(m_edit, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            m_margin->scroll(0, dy);
        else
            m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    });
    connect(m_edit, &QPlainTextEdit::textChanged, this, &CodeEditor::changed);
    edit->fitMargin();

    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key, void (CodeEditor::*slot)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    actionFind = action("actionFind", QStringLiteral("Buscar..."), QKeySequence(Qt::CTRL | Qt::Key_F), &CodeEditor::askFind);
    actionFindNext = action("actionFindNext", QStringLiteral("Buscar siguiente"), QKeySequence(Qt::Key_F3), &CodeEditor::findNext);
    actionFindPrevious = action("actionFindPrevious", QStringLiteral("Buscar anterior"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                                &CodeEditor::findPrevious);
    actionGoToLine = action("actionGoToLine", QStringLiteral("Ir a la línea..."), QKeySequence(Qt::CTRL | Qt::Key_G), &CodeEditor::askLine);
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::setKeywords(const QStringList& words) { static_cast<ScriptHighlighter*>(m_highlighter)->setKeywords(words); }

QString CodeEditor::text() const { return m_edit->toPlainText(); }

void CodeEditor::setText(const QString& text)
{
    m_edit->setPlainText(text);
    showMessage(QString());
}

QStringList CodeEditor::lines() const
{
    QStringList out;
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

void CodeEditor::setLines(const QStringList& lines) { setText(lines.join(QLatin1Char('\n'))); }

void CodeEditor::setCaret(int line, int column)
{
    QTextDocument* doc = m_edit->document();
    const QTextBlock block = doc->findBlockByNumber(std::clamp(line, 1, doc->blockCount()) - 1);
    QTextCursor c(block);
    c.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
    m_edit->setTextCursor(c);
    m_edit->centerCursor();
}

int CodeEditor::caretLine() const { return m_edit->textCursor().blockNumber() + 1; }

int CodeEditor::caretColumn() const { return m_edit->textCursor().positionInBlock() + 1; }

void CodeEditor::showMessage(const QString& text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString CodeEditor::message() const { return m_message->text(); }

void CodeEditor::showCheck(int line, int column, const QString& message)
{
    m_edit->setFocus();
    setCaret(line, column);
    showMessage(message);
}

bool CodeEditor::find(const QString& text, bool backwards)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument* doc = m_edit->document();
    QTextCursor found = doc->find(text, m_edit->textCursor(), flags);
    if (found.isNull()) {
        // Around the end (or the start) and on from there.
        QTextCursor from(doc);
        from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        found = doc->find(text, from, flags);
    }
    if (found.isNull())
        return false;
    m_edit->setTextCursor(found);
    return true;
}

void CodeEditor::askFind()
{
    QString what = m_edit->textCursor().hasSelection() ? m_edit->textCursor().selectedText() : m_lastFind;
    if (!MessageService::instance().inputQuery(QStringLiteral("Buscar"), QStringLiteral("Texto a buscar :"), what) || what.isEmpty())
        return;
    m_lastFind = what;
    findNext();
}

void CodeEditor::findNext()
{
    if (m_lastFind.isEmpty()) {
        askFind();
        return;
    }
    showMessage(find(m_lastFind) ? QString() : QStringLiteral("No se encontró \"%1\"").arg(m_lastFind));
}

void CodeEditor::findPrevious()
{
    if (m_lastFind.isEmpty())
        return;
    showMessage(find(m_lastFind, true) ? QString() : QStringLiteral("No se encontró \"%1\"").arg(m_lastFind));
}

void CodeEditor::askLine()
{
    QString value = QString::number(caretLine());
    const QString prompt = QStringLiteral("Número de línea (1 - %1) :").arg(m_edit->document()->blockCount());
    if (!MessageService::instance().inputQuery(QStringLiteral("Ir a la línea"), prompt, value))
        return;
    bool ok = false;
    const int line = value.trimmed().toInt(&ok);
    if (!ok || line < 1 || line > m_edit->document()->blockCount()) {
        showMessage(QStringLiteral("\"%1\" no es un número de línea del texto").arg(value.trimmed()));
        return;
    }
    setCaret(line, 1);
    showMessage(QString());
}

int CodeEditor::marginWidth() const
{
    const int digits = QString::number(std::max(1, m_edit->document()->blockCount())).size();
    return 10 + m_edit->fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, digits);
}

void CodeEditor::paintMargin(QWidget* margin, const QRect& area)
{
    QPainter p(margin);
    p.fillRect(area, palette().color(QPalette::AlternateBase));
    p.setPen(Qt::darkGray);
    p.setFont(m_edit->font());
    MarginedEdit* edit = margined(m_edit);
    for (QTextBlock b = edit->firstBlock(); b.isValid(); b = b.next()) {
        const QRectF r = edit->blockRect(b);
        if (r.top() > area.bottom())
            break;
        if (b.isVisible() && r.bottom() >= area.top())
            p.drawText(QRectF(0, r.top(), margin->width() - 5, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(b.blockNumber() + 1));
    }
}
