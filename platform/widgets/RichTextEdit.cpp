#include "platform/widgets/RichTextEdit.h"

#include "platform/rtl/AnsiText.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextObjectInterface>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Properties that carry what the codec knows and the document does not.
constexpr int kKeptObject = QTextFormat::UserObject + 11;
constexpr int kGroupBytes = QTextFormat::UserProperty + 11;   // char: a kept group's bytes
constexpr int kGroupShown = QTextFormat::UserProperty + 12;   // char: what it shows
constexpr int kFontUnnamed = QTextFormat::UserProperty + 13;  // char: the text names no font
constexpr int kTableRow = QTextFormat::UserProperty + 14;     // block: a table row
constexpr int kCellEdges = QTextFormat::UserProperty + 15;    // block: its cell edges

RichTextEdit::ColorChooser& colorChooser()
{
    static RichTextEdit::ColorChooser chooser;
    return chooser;
}

RtfCharFormat defaultFormat()
{
    RtfCharFormat f;
    f.font = QStringLiteral("Arial");
    f.halfPoints = 20;
    return f;
}

QTextCharFormat charFormat(const RtfCharFormat& f)
{
    QTextCharFormat c;
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    if (f.font.isEmpty())
        c.setProperty(kFontUnnamed, true);
    else
        c.setFontFamilies(QStringList{f.font});
    c.setFontPointSize(f.halfPoints / 2.0);
    if (f.color)
        c.setForeground(QColor::fromRgb(*f.color));
    return c;
}

RtfCharFormat rtfFormat(const QTextCharFormat& c, const QFont& documentFont)
{
    RtfCharFormat f;
    f.bold = c.fontWeight() >= QFont::DemiBold;
    f.italic = c.fontItalic();
    f.underline = c.fontUnderline();
    if (!c.property(kFontUnnamed).toBool()) {
        const QStringList families = c.fontFamilies().toStringList();
        f.font = families.isEmpty() ? documentFont.family() : families.first();
    }
    const double points = c.hasProperty(QTextFormat::FontPointSize) ? c.fontPointSize() : documentFont.pointSizeF();
    f.halfPoints = std::max(1, int(std::lround(points * 2)));
    if (c.hasProperty(QTextFormat::ForegroundBrush) && c.foreground().style() != Qt::NoBrush)
        f.color = c.foreground().color().rgb();
    return f;
}

Qt::Alignment alignmentOf(RtfAlign a)
{
    switch (a) {
    case RtfAlign::Left: return Qt::AlignLeft;
    case RtfAlign::Center: return Qt::AlignHCenter;
    case RtfAlign::Right: return Qt::AlignRight;
    case RtfAlign::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

RtfAlign rtfAlign(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return RtfAlign::Center;
    if (a & Qt::AlignRight)
        return RtfAlign::Right;
    if (a & Qt::AlignJustify)
        return RtfAlign::Justify;
    return RtfAlign::Left;
}

QList<RtfParagraph> paragraphsOf(const QTextDocument& doc)
{
    QList<RtfParagraph> out;
    const QFont documentFont = doc.defaultFont();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        RtfParagraph p;
        const QTextBlockFormat bf = b.blockFormat();
        p.align = rtfAlign(bf.alignment());
        p.bullet = b.textList() != nullptr;
        p.tableRow = bf.property(kTableRow).toBool();
        for (const QVariant& v : bf.property(kCellEdges).toList())
            p.cellEdges << v.toInt();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat cf = fragment.charFormat();
            const RtfCharFormat f = rtfFormat(cf, documentFont);
            if (cf.objectType() == kKeptObject) {
                // One kept group per replacement character.
                for (QChar c : fragment.text()) {
                    if (c != QChar::ObjectReplacementCharacter)
                        continue;
                    RtfRun r;
                    r.group = cf.property(kGroupBytes).toByteArray();
                    r.shown = cf.property(kGroupShown).toString();
                    r.format = f;
                    p.runs << r;
                }
                continue;
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (!text.isEmpty())
                p.appendText(text, f);
        }
        out << p;
    }
    return out;
}

} // namespace

void RichTextEdit::setColorChooser(ColorChooser chooser) { colorChooser() = std::move(chooser); }

RichTextEdit::RichTextEdit(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_edit = new QTextEdit(this);
    m_edit->setObjectName(QStringLiteral("editor"));
    m_edit->setAcceptRichText(false); // pasted text takes the formatting where it lands
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    m_edit->document()->setDefaultFont(f);
    auto* kept = new RichTextKeptGroups(this);
    m_keptGroups = kept;
    m_edit->document()->documentLayout()->registerHandler(kKeptObject, kept);
    buildBar();
    v->addWidget(m_bar);
    v->addWidget(m_edit);
    setFocusProxy(m_edit);
    connect(m_edit, &QTextEdit::textChanged, this, &RichTextEdit::changed);
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, [this] { followCursor(); });
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] { followCursor(); });
    clear();
}

RichTextEdit::~RichTextEdit() = default;

void RichTextEdit::buildBar()
{
    m_bar = new QToolBar(QStringLiteral("Opciones"), this);
    m_bar->setObjectName(QStringLiteral("barOpciones"));
    const auto action = [this](const char* name, const QString& caption, const char* icon, QKeySequence key, bool checkable) {
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);
        m_bar->addAction(a);
        return a;
    };
    actionBold = action("actionBold", QStringLiteral("Negrilla"), "format-text-bold", QKeySequence::Bold, true);
    actionItalic = action("actionItalic", QStringLiteral("Cursiva"), "format-text-italic", QKeySequence::Italic, true);
    actionUnderline = action("actionUnderline", QStringLiteral("Subrayado"), "format-text-underline", QKeySequence::Underline, true);
    connect(actionBold, &QAction::triggered, this, &RichTextEdit::setBold);
    connect(actionItalic, &QAction::triggered, this, &RichTextEdit::setItalic);
    connect(actionUnderline, &QAction::triggered, this, &RichTextEdit::setUnderline);
    m_bar->addSeparator();

    cbFuente = new QFontComboBox(m_bar);
    cbFuente->setObjectName(QStringLiteral("cbFuente"));
    cbFuente->setToolTip(QStringLiteral("Fuente"));
    m_bar->addWidget(cbFuente);
    connect(cbFuente, &QFontComboBox::textActivated, this, &RichTextEdit::setFontFamily);
    cbTamano = new QComboBox(m_bar);
    cbTamano->setObjectName(QStringLiteral("cbTamano"));
    cbTamano->setToolTip(QStringLiteral("Tamaño"));
    cbTamano->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        cbTamano->addItem(QString::number(size));
    m_bar->addWidget(cbTamano);
    connect(cbTamano, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const double points = QString(text).replace(u',', u'.').toDouble(&ok);
        if (ok && points >= 1 && points <= 1638)
            setFontPointSize(points);
    });
    actionColor = action("actionColor", QStringLiteral("Color"), "format-text-color", {}, false);
    connect(actionColor, &QAction::triggered, this, [this] {
        const QColor current = m_edit->textColor();
        const std::optional<QColor> chosen = colorChooser() ? colorChooser()(this, current) : [&]() -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(current, this, QStringLiteral("Color"));
            return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
        }();
        if (chosen)
            setTextColor(*chosen);
    });
    m_bar->addSeparator();

    auto* aligns = new QActionGroup(this);
    actionAlignLeft = action("actionAlignLeft", QStringLiteral("Alinear a la izquierda"), "format-justify-left", {}, true);
    actionAlignCenter = action("actionAlignCenter", QStringLiteral("Centrar"), "format-justify-center", {}, true);
    actionAlignRight = action("actionAlignRight", QStringLiteral("Alinear a la derecha"), "format-justify-right", {}, true);
    actionJustify = action("actionJustify", QStringLiteral("Justificar"), "format-justify-fill", {}, true);
    const std::pair<QAction*, RtfAlign> alignActions[] = {{actionAlignLeft, RtfAlign::Left}, {actionAlignCenter, RtfAlign::Center},
                                                          {actionAlignRight, RtfAlign::Right}, {actionJustify, RtfAlign::Justify}};
    for (const auto& [a, align] : alignActions) {
        aligns->addAction(a);
        connect(a, &QAction::triggered, this, [this, align = align] { setAlignment(align); });
    }
    actionBullets = action("actionBullets", QStringLiteral("Viñetas"), "format-list-unordered", {}, true);
    connect(actionBullets, &QAction::triggered, this, &RichTextEdit::setBullets);
}

void RichTextEdit::fill(const RtfDocument& doc)
{
    const bool blocked = m_edit->blockSignals(true);
    QTextDocument* d = m_edit->document();
    d->clear();
    // One edit for the whole text: laid out once, at its end, and no undo step per run.
    const bool undo = d->isUndoRedoEnabled();
    d->setUndoRedoEnabled(false);
    QTextCursor c(d);
    c.beginEditBlock();
    QTextList* list = nullptr;
    RtfCharFormat typing = defaultFormat();
    bool first = true;
    for (const RtfParagraph& p : doc.paragraphs) {
        QTextBlockFormat bf;
        bf.setAlignment(alignmentOf(p.align));
        if (p.tableRow) {
            bf.setProperty(kTableRow, true);
            QVariantList edges;
            for (int e : p.cellEdges)
                edges << e;
            bf.setProperty(kCellEdges, edges);
        }
        for (const RtfRun& r : p.runs)
            if (!r.isGroup()) {
                typing = r.format;
                break;
            }
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        c.setBlockCharFormat(charFormat(typing));
        first = false;
        if (p.bullet) {
            if (list)
                list->add(c.block());
            else
                list = c.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
        for (const RtfRun& r : p.runs) {
            QTextCharFormat cf = charFormat(r.format);
            if (r.isGroup()) {
                cf.setObjectType(kKeptObject);
                cf.setProperty(kGroupBytes, r.group);
                cf.setProperty(kGroupShown, r.shown);
                c.insertText(QString(QChar::ObjectReplacementCharacter), cf);
            } else {
                c.insertText(r.text, cf);
            }
            typing = r.format;
        }
    }
    c.endEditBlock();
    d->setUndoRedoEnabled(undo);
    m_edit->setCurrentCharFormat(charFormat(doc.paragraphs.isEmpty() || doc.paragraphs.first().runs.isEmpty()
                                                ? typing
                                                : doc.paragraphs.first().runs.first().format));
    m_edit->moveCursor(QTextCursor::Start);
    d->setModified(false);
    m_edit->blockSignals(blocked);
    followCursor();
    emit changed();
}

void RichTextEdit::setRtf(const QByteArray& rtf)
{
    m_loaded = RtfCodec::read(rtf);
    fill(m_loaded);
}

RtfDocument RichTextEdit::document() const
{
    RtfDocument doc = m_loaded;
    doc.paragraphs = paragraphsOf(*m_edit->document());
    return doc;
}

QByteArray RichTextEdit::rtf() const { return RtfCodec::write(document()); }

void RichTextEdit::setRtfText(const QString& text) { setRtf(AnsiText::encodeWindows1252(text)); }

QString RichTextEdit::rtfText() const { return AnsiText::decodeWindows1252(rtf()); }

void RichTextEdit::setPlainText(const QString& text)
{
    m_loaded = RtfCodec::fromPlainText(text);
    fill(m_loaded);
}

QString RichTextEdit::plainText() const { return document().plainText(); }

void RichTextEdit::clear() { setPlainText(QString()); }

bool RichTextEdit::isModified() const { return m_edit->document()->isModified(); }

void RichTextEdit::setModified(bool modified) { m_edit->document()->setModified(modified); }

void RichTextEdit::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    m_bar->setEnabled(!readOnly);
}

bool RichTextEdit::isReadOnly() const { return m_edit->isReadOnly(); }

void RichTextEdit::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection() && m_wordUnderCaret)
        c.select(QTextCursor::WordUnderCursor);
    if (c.hasSelection())
        c.mergeCharFormat(format);
    m_edit->mergeCurrentCharFormat(format);
}

void RichTextEdit::setBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

void RichTextEdit::setItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

void RichTextEdit::setUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}

void RichTextEdit::setFontFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setProperty(kFontUnnamed, false);
    mergeFormat(f);
}

void RichTextEdit::setFontPointSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(std::lround(points * 2) / 2.0); // the text keeps half points
    mergeFormat(f);
}

void RichTextEdit::setFont(const QFont& font)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font.family()});
    f.setProperty(kFontUnnamed, false);
    if (font.pointSizeF() > 0)
        f.setFontPointSize(std::lround(font.pointSizeF() * 2) / 2.0);
    f.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic());
    f.setFontUnderline(font.underline());
    mergeFormat(f);
}

void RichTextEdit::setTextColor(const QColor& color)
{
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    if (color.isValid()) {
        QTextCharFormat f;
        f.setForeground(color);
        c.mergeCharFormat(f);
        m_edit->mergeCurrentCharFormat(f);
        return;
    }
    // The automatic colour: no colour of its own.
    const auto plain = [](QTextCharFormat f) {
        f.clearForeground();
        return f;
    };
    if (c.hasSelection()) {
        // Each fragment of the selection loses its colour, nothing else.
        const int start = c.selectionStart();
        const int end = c.selectionEnd();
        QTextCursor walk(m_edit->document());
        for (int pos = start; pos < end;) {
            walk.setPosition(pos);
            walk.setPosition(pos + 1, QTextCursor::KeepAnchor);
            walk.setCharFormat(plain(walk.charFormat()));
            ++pos;
        }
    }
    m_edit->setCurrentCharFormat(plain(m_edit->currentCharFormat()));
}

void RichTextEdit::setAlignment(RtfAlign align)
{
    m_edit->setAlignment(alignmentOf(align));
    followCursor();
}

void RichTextEdit::setBullets(bool on)
{
    QTextCursor c = m_edit->textCursor();
    c.beginEditBlock();
    if (on) {
        if (!c.currentList())
            c.createList(QTextListFormat::ListDisc);
    } else if (QTextList* list = c.currentList()) {
        // Each block of the selection leaves its list.
        const QTextBlock last = m_edit->document()->findBlock(c.selectionEnd());
        for (QTextBlock b = m_edit->document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
            if (QTextList* l = b.textList()) {
                l->remove(b);
                QTextCursor bc(b);
                QTextBlockFormat bf = b.blockFormat();
                bf.setIndent(0);
                bc.setBlockFormat(bf);
            }
            if (b == last)
                break;
        }
        (void)list;
    }
    c.endEditBlock();
    followCursor();
}

void RichTextEdit::followCursor()
{
    if (m_following || !actionBold)
        return;
    m_following = true;
    const QTextCharFormat f = m_edit->currentCharFormat();
    const RtfCharFormat rf = rtfFormat(f, m_edit->document()->defaultFont());
    actionBold->setChecked(rf.bold);
    actionItalic->setChecked(rf.italic);
    actionUnderline->setChecked(rf.underline);
    if (!rf.font.isEmpty())
        cbFuente->setCurrentText(rf.font);
    cbTamano->setCurrentText(QString::number(rf.halfPoints / 2.0));
    switch (rtfAlign(m_edit->alignment())) {
    case RtfAlign::Left: actionAlignLeft->setChecked(true); break;
    case RtfAlign::Center: actionAlignCenter->setChecked(true); break;
    case RtfAlign::Right: actionAlignRight->setChecked(true); break;
    case RtfAlign::Justify: actionJustify->setChecked(true); break;
    }
    actionBullets->setChecked(m_edit->textCursor().currentList() != nullptr);
    m_following = false;
}

QSizeF RichTextKeptGroups::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QString shown = format.property(kGroupShown).toString();
    if (shown.isEmpty())
        return QSizeF(0, 0);
    const QFontMetricsF m(format.toCharFormat().font());
    return QSizeF(m.horizontalAdvance(shown), m.height());
}

void RichTextKeptGroups::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const QString shown = format.property(kGroupShown).toString();
    if (shown.isEmpty())
        return;
    painter->save();
    painter->setFont(format.toCharFormat().font());
    painter->setPen(Qt::darkGray);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

RichTextStyleButtons::RichTextStyleButtons(RichTextEdit* editor, QAction* bold, QAction* italic, QAction* underline,
                                           FontChooser chooseFont)
    : QObject(editor), m_editor(editor), m_bold(bold), m_italic(italic), m_underline(underline),
      m_chooseFont(std::move(chooseFont))
{
    for (QAction* a : {bold, italic, underline})
        a->setCheckable(true);
    // The buttons follow the selection; the actions' handlers call the toggles.
    connect(editor->editor(), &QTextEdit::currentCharFormatChanged, this, [this] { refresh(); });
    connect(editor->editor(), &QTextEdit::selectionChanged, this, [this] { refresh(); });
}

void RichTextStyleButtons::addButtons(QToolBar* bar, QAction* bold, QAction* italic, QAction* underline, QAction* font)
{
    bar->addAction(bold);
    bar->addAction(italic);
    bar->addAction(underline);
    bar->addSeparator();
    bar->addAction(font);
}

void RichTextStyleButtons::toggle(bool on, void (RichTextEdit::*set)(bool))
{
    if (m_updating)
        return;
    // From the style at the caret (or of the selection), whatever the button shows.
    (m_editor->*set)(!on);
    refresh();
}

void RichTextStyleButtons::toggleBold()
{
    toggle(m_editor->editor()->currentCharFormat().fontWeight() >= QFont::DemiBold, &RichTextEdit::setBold);
}

void RichTextStyleButtons::toggleItalic()
{
    toggle(m_editor->editor()->currentCharFormat().fontItalic(), &RichTextEdit::setItalic);
}

void RichTextStyleButtons::toggleUnderline()
{
    toggle(m_editor->editor()->currentCharFormat().fontUnderline(), &RichTextEdit::setUnderline);
}

void RichTextStyleButtons::chooseFont()
{
    if (m_updating || !m_chooseFont)
        return;
    QFont font = m_editor->editor()->currentCharFormat().font();
    if (!m_chooseFont(font))
        return;
    m_editor->setFont(font);
    refresh();
}

void RichTextStyleButtons::refresh()
{
    m_updating = true;
    const QTextCharFormat f = m_editor->editor()->currentCharFormat();
    m_bold->setChecked(f.fontWeight() >= QFont::DemiBold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    m_updating = false;
}
