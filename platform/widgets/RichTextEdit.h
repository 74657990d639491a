#pragma once
// The rich-text editor of notes, examination results and version descriptions: the
// RTF the server stores (RtfCodec) shown and edited, with the usual bar above it (bold,
// italic, underline, font, size, colour, alignment, bullets). What it is given it gives
// back: a text loaded and not changed comes back byte for byte; a changed one is written
// whole, keeping the parts of the text it does not edit (a picture, a field, the style
// sheet) where they were. Table rows show as lines of cells separated by tabs and are
// written back as table rows.
//
//   auto* ed = new RichTextEdit(tsNota, QStringLiteral("edAnotacion"));
//   ed->setRtfText(tbAnotacion->FieldByName("Anotacion")->AsString());
//   ...
//   tbAnotacion->FieldByName("Anotacion")->SetAsString(ed->rtfText());
//   tbAnotacion->FieldByName("AnotacionTxt")->SetAsString(ed->plainText());
#include "platform/rtl/RtfCodec.h"

#include <QColor>
#include <QTextObjectInterface>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFont;
class QFontComboBox;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QToolBar;

class RichTextEdit : public QWidget {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr, const QString& name = {});
    ~RichTextEdit() override;

    // Stored rich text; bytes that are not RTF show as plain text, as the platform's
    // editor shows them.
    void setRtf(const QByteArray& rtf);
    QByteArray rtf() const;
    // The same as the text a memo field holds (its characters are the RTF's bytes in the
    // workstation's code page).
    void setRtfText(const QString& text);
    QString rtfText() const;
    void setPlainText(const QString& text);
    // Paragraphs joined with CR LF, as the platform's editor gives them.
    QString plainText() const;
    void clear();

    // What is shown, as a document of the codec.
    RtfDocument document() const;

    bool isModified() const;
    void setModified(bool modified);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // Formatting of the selection (or of what is typed next).
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setFontFamily(const QString& family);
    void setFontPointSize(double points);
    void setFont(const QFont& font);  // a font dialog's choice: family, size, bold, italic, underline
    // An invalid colour is the automatic colour.
    void setTextColor(const QColor& color);
    void setAlignment(RtfAlign align);
    void setBullets(bool on);

    // With nothing selected, formatting goes to the word under the caret and to what is
    // typed next (the default), or, switched off, only to what is typed next.
    void setFormatsWordUnderCaret(bool on) { m_wordUnderCaret = on; }

    QTextEdit* editor() const { return m_edit; }
    QToolBar* toolBar() const { return m_bar; }
    QAction* actionBold = nullptr;
    QAction* actionItalic = nullptr;
    QAction* actionUnderline = nullptr;
    QAction* actionColor = nullptr;
    QAction* actionAlignLeft = nullptr;
    QAction* actionAlignCenter = nullptr;
    QAction* actionAlignRight = nullptr;
    QAction* actionJustify = nullptr;
    QAction* actionBullets = nullptr;
    QFontComboBox* cbFuente = nullptr;
    QComboBox* cbTamano = nullptr;

    // What the colour button asks: a colour, an invalid one for the automatic colour, or
    // nothing when cancelled. Tests install their own; nullptr restores the dialog.
    using ColorChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& current)>;
    static void setColorChooser(ColorChooser chooser);

signals:
    void changed();

private:
    void buildBar();
    void mergeFormat(const QTextCharFormat& format);
    void followCursor();
    void fill(const RtfDocument& doc);

    QToolBar* m_bar = nullptr;
    QTextEdit* m_edit = nullptr;
    QObject* m_keptGroups = nullptr;    // draws the groups kept as they were
    RtfDocument m_loaded;               // the text loaded: header, fonts, colours, bytes
    bool m_following = false;
    bool m_wordUnderCaret = true;
};

// A form's own style buttons standing for the editor's bar (hidden by the form): bold,
// italic and underline each switch their style on the selection (or on what is typed
// next, the caret's), whatever the button shows; the font button opens the chooser with
// the selection's font and gives the editor the chosen one. Whenever the selection
// changes the three buttons show its style, and presses meanwhile are ignored. The
// actions are the form's, checkable and with their captions.
//
//   FEstilos = new RichTextStyleButtons(editor, acNegrilla, acCursiva, acSubraya,
//       [this](QFont& f) { return FontDialogService::instance().getFont(f, this, "Fuente"); });
class RichTextStyleButtons : public QObject {
    Q_OBJECT
public:
    using FontChooser = std::function<bool(QFont& font)>;
    RichTextStyleButtons(RichTextEdit* editor, QAction* bold, QAction* italic, QAction* underline, FontChooser chooseFont);

    // Bold, italic and underline, a separator and the font button, on a form's bar.
    static void addButtons(QToolBar* bar, QAction* bold, QAction* italic, QAction* underline, QAction* font);

    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void chooseFont();
    // The buttons show the style of the selection.
    void refresh();
    bool updating() const { return m_updating; }

private:
    void toggle(bool on, void (RichTextEdit::*set)(bool));

    RichTextEdit* m_editor;
    QAction* m_bold;
    QAction* m_italic;
    QAction* m_underline;
    FontChooser m_chooseFont;
    bool m_updating = false;
};

// Draws a kept group (a picture, a field) as what it shows ("[imagen]", a field's
// result) in grey; one that shows nothing takes no room. The editor's own.
class RichTextKeptGroups : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position, const QTextFormat& format) override;
};
