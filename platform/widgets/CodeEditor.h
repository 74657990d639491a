#pragma once
// The editor of scripts (payroll formulas, process routines): a plain-text editor with
// line numbers in its margin, the script dialect coloured (reserved words blue, texts
// red, numbers fuchsia, comments grey), finding text and going to a line, and a message
// line under the text where a compile check says where the first error is.
//
//   auto* fsFormula = new CodeEditor(this, QStringLiteral("fsFormula"));
//   fsFormula->setKeywords(script::reservedWords());
//   fsFormula->setLines(lineas);
//   const script::CompileCheck r = script::checkCompiles(engine);
//   fsFormula->showCheck(r.line, r.column, r.ok ? QStringLiteral("La rutina ha sido validada. No presenta errores.") : r.message);
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;
class QSyntaxHighlighter;

class CodeEditor : public QWidget {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr, const QString& name = {});
    ~CodeEditor() override;

    // The reserved words coloured (compared without regard to case).
    void setKeywords(const QStringList& words);

    QString text() const;
    void setText(const QString& text);
    QStringList lines() const;
    void setLines(const QStringList& lines);

    // The caret at a line and a column, both counted from 1; out-of-range values go to
    // the nearest place, 0 or less to the start.
    void setCaret(int line, int column);
    int caretLine() const;
    int caretColumn() const;

    // The one-line message under the text ("" hides it).
    void showMessage(const QString& text);
    QString message() const;
    // A check's answer: the caret on its line and column (when it has one), the editor
    // focused and the message shown.
    void showCheck(int line, int column, const QString& message);

    // Finds the text after the caret (before it, backwards), wrapping around at the end;
    // selects it and returns true when found.
    bool find(const QString& text, bool backwards = false);
    // Ctrl+F asks what to find; F3 and Shift+F3 find it again forwards and backwards;
    // Ctrl+G asks for a line. Answers come through the dialog service.
    void askFind();
    void findNext();
    void findPrevious();
    void askLine();

    QPlainTextEdit* editor() const { return m_edit; }
    QAction* actionFind = nullptr;
    QAction* actionFindNext = nullptr;
    QAction* actionFindPrevious = nullptr;
    QAction* actionGoToLine = nullptr;

    // Width of the line-number margin, for its painter.
    int marginWidth() const;
    void paintMargin(QWidget* margin, const QRect& area);

signals:
    void changed();

private:
    QPlainTextEdit* m_edit = nullptr;
    QWidget* m_margin = nullptr;
    QLabel* m_message = nullptr;
    QSyntaxHighlighter* m_highlighter = nullptr;
    QString m_lastFind;
};
