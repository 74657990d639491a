#pragma once
// The editors of the forms, each optionally bound to a dataset field (DataEditor).
#include "platform/widgets/DataEditor.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <vector>

class Currency;

class ImageList;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Text editor (also the mask editor, through EditMask).
class TextEdit : public QLineEdit, public DataEditor {
    Q_OBJECT
public:
    using QLineEdit::setReadOnly;
    explicit TextEdit(QWidget* parent = nullptr, const QString& name = {});

    void setCharCase(TEditCharCase c);
    TEditCharCase CharCase() const { return m_charCase; }
    // Password entry: every character shows as '*'.
    void setPasswordChar(bool on);
    // An input mask in Qt's syntax ("99/99/9999", ">AAA"); empty for none.
    void setEditMask(const QString& mask) { setInputMask(mask); }
    // Only text matching the regular expression may be typed ("[a-zA-Z0-9]+", "\\d+");
    // empty for none.
    void setRegExMask(const QString& pattern);
    QString Text() const { return text(); }
    void setText(const QString& t) { setEditValue(t); }
    // The most characters that may be typed. Unset, a box bound to a text field takes the
    // field's size, so nothing typed is cut off unseen when the record is posted.
    void setMaxLength(int n);

    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QLineEdit::setReadOnly(ro); }
    void focusOutEvent(QFocusEvent* e) override;
    void fieldFound(TField* field) override;

private:
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    bool m_ownMaxLength = false;
};

using MaskEdit = TextEdit;

class Memo : public QPlainTextEdit, public DataEditor {
    Q_OBJECT
public:
    using QPlainTextEdit::setReadOnly;
    explicit Memo(QWidget* parent = nullptr, const QString& name = {});
    QString Text() const { return toPlainText(); }
    void setText(const QString& t) { setEditValue(t); }
    QVariant displayValue() const override { return toPlainText(); }
    QVariant editValue() const override;
    // Typed, pasted and dropped text in that case. A stored text is shown as it is: a memo
    // may hold rich text, whose control words must keep their case.
    void setCharCase(TEditCharCase c) { m_charCase = c; }
    TEditCharCase CharCase() const { return m_charCase; }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QPlainTextEdit::setReadOnly(ro); }
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool m_setting = false;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
};

// A caption, or a field's display text when bound.
class Label : public QLabel, public DataEditor {
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr, const QString& name = {});
    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override { return text(); }

protected:
    void applyValue(const QVariant& value) override;
    QVariant valueFromField(TField* field) const override;
    void applyReadOnly(bool) override {}
};

// A label that reads as a link: underlined under the mouse, hand cursor, clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = {}, QWidget* parent = nullptr, const QString& name = {});
    qint64 Tag() const { return m_tag; }
    void setTag(qint64 t) { m_tag = t; }
    std::function<void()> OnClick;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    qint64 m_tag = 0;
};

// Check box whose value is ValueChecked ("S") or ValueUnchecked ("N").
class CheckBox : public QCheckBox, public DataEditor {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    bool Checked() const { return isChecked(); }
    void setChecked(bool c) { setEditValue(c ? ValueChecked : ValueUnchecked); }

    QVariant displayValue() const override { return editValue(); }
    QVariant editValue() const override { return isChecked() ? ValueChecked : ValueUnchecked; }
    bool isEmptyValue() const override { return false; }

protected:
    void applyValue(const QVariant& value) override;
    QVariant fieldValue() const override;
    void applyReadOnly(bool ro) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_setting = false;
};

// Date editor with an empty state: "date zero" (30/12/1899) and null both show empty.
class DateEdit : public QDateEdit, public DataEditor {
    Q_OBJECT
public:
    using QDateEdit::setReadOnly;
    explicit DateEdit(QWidget* parent = nullptr, const QString& name = {});
    // The date as a naive date-time at midnight; invalid when empty.
    QDateTime Date() const;
    void setDate(const QDateTime& d) { setEditValue(d); }
    void clear() override;
    bool isNull() const;
    // Dates from AEarliest on are values, before the day zero of date serials too (the
    // markers 01/01/1800 of regulatory records): the empty state moves to the day before.
    void setEarliestDate(const QDate& AEarliest);

    QVariant displayValue() const override;
    QVariant editValue() const override;
    bool isEmptyValue() const override { return isNull(); }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QDateEdit::setReadOnly(ro); }
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_setting = false;
    QDate m_zero;   // the empty state: this date or any before it
};

// Numeric editor ("." decimal point); 0 counts as empty for required checks, and so does
// an amount that is 0 at four decimals (what a money field stores of it), unless the box
// is bound to a field that is not money.
class CalcEdit : public QLineEdit, public DataEditor {
    Q_OBJECT
public:
    using QLineEdit::setReadOnly;
    explicit CalcEdit(QWidget* parent = nullptr, const QString& name = {});
    double Value() const;
    // The amount exactly as the user typed it (a value set by code converted from its
    // number, as it came); 0 when empty. Raises the money range error past its limits.
    Currency currencyValue() const;
    void setValue(double v) { setEditValue(v); }
    // Shows the amount and keeps it exact (currencyValue gives it back unchanged).
    void setCurrencyValue(const Currency& c);
    // Shown while the editor has no focus ("#,##0.00"); empty shows the plain number.
    void setDisplayFormat(const QString& f);
    QString DisplayFormat() const { return m_displayFormat; }
    void setDecimals(int d);

    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override;
    bool isEmptyValue() const override;
    // A money field takes the amount exactly as typed (as a Currency), never through double.
    QVariant fieldValue() const override;

    // The user typed in the editor since it last gained the focus (a value set by code
    // never counts).
    bool modifiedSinceEnter() const { return m_modifiedSinceEnter; }
    // Key hook run before the editor sees the key: returning true swallows it.
    std::function<bool(QKeyEvent*)> OnKeyDown;
    // The numeric keypad's multiply key (the main keyboard's "*" is not it).
    static bool isKeypadMultiply(const QKeyEvent* e);
    // Focus gained and lost (hints).
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QLineEdit::setReadOnly(ro); }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showValue(bool editing);
    void takeText(const QString& t);
    bool m_modifiedSinceEnter = false;
    bool m_showing = false;   // the editor writes its own value's text
    QString m_displayFormat;
    int m_decimals = 4;
    double m_value = 0;
    QString m_typed;   // the number as the user typed it ("" once set by code)
    bool m_null = true;
};

class SpinEdit : public QSpinBox, public DataEditor {
    Q_OBJECT
public:
    using QSpinBox::setReadOnly;
    explicit SpinEdit(QWidget* parent = nullptr, const QString& name = {});
    int Value() const { return value(); }
    void setValueByCode(int v) { setEditValue(v); }
    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override { return value(); }
    bool isEmptyValue() const override { return false; }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QSpinBox::setReadOnly(ro); }
    // Left or saved holding a number outside its range ("202" where the least is 1900),
    // the box keeps what was typed and refuses it, where Qt's spin box would show its last
    // value again and that value would be saved. (An emptied box is left to the forms'
    // own checks of a value not given.)
    void checkTyped() const override;
    void focusOutEvent(QFocusEvent* e) override;
    // Enter on such a text goes on to the window (its default button) with the text kept.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool typedAcceptable() const;
    bool m_setting = false;
};

// A 64-bit integer spin editor (document numbers exceed 32 bits).
class LargeIntSpinEdit : public QAbstractSpinBox, public DataEditor {
    Q_OBJECT
public:
    using QAbstractSpinBox::setReadOnly;
    explicit LargeIntSpinEdit(QWidget* parent = nullptr, const QString& name = {});
    qint64 Value() const { return m_value; }
    void setValue(qint64 v) { setEditValue(v); }
    void setRange(qint64 minimum, qint64 maximum);
    qint64 minimum() const { return m_min; }
    qint64 maximum() const { return m_max; }

    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override { return m_value; }
    bool isEmptyValue() const override { return m_value == 0; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QAbstractSpinBox::setReadOnly(ro); }
    // A number typed outside the range is kept and refused when the box is left or saved
    // (an emptied box reads no number, as above).
    void checkTyped() const override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool typedAcceptable() const;
    void setValueInternal(qint64 v, bool byUser);
    qint64 m_value = 0;
    qint64 m_min = 0;
    qint64 m_max = std::numeric_limits<qint64>::max();
};

// One item of an image combo box: the value as text, its description, an image.
struct ImageComboItem {
    QString Value;
    QString Description;
    int ImageIndex = -1;
};

// The items of an image combo box (or of an image-combo grid column).
class ImageComboItems {
public:
    void Clear();
    void Add(const QString& description, const QVariant& value, int imageIndex = -1);
    void Insert(int index, const QString& description, const QVariant& value, int imageIndex = -1);
    int Count() const { return int(m_items.size()); }
    const ImageComboItem& operator[](int i) const { return m_items.at(size_t(i)); }
    // First item whose value equals (as text), -1 when none.
    int indexOfValue(const QVariant& value) const;
    int lastIndexOfValue(const QVariant& value) const;
    // Description of the item with that value (empty when none).
    QString descriptionOf(const QVariant& value) const;
    int imageOf(const QVariant& value) const;
    std::function<void()> onChanged;

private:
    std::vector<ImageComboItem> m_items;
};

class ImageComboBox : public QComboBox, public DataEditor {
    Q_OBJECT
public:
    explicit ImageComboBox(QWidget* parent = nullptr, const QString& name = {});
    ImageComboItems& Items() { return m_items; }
    void setImages(ImageList* images);
    ImageList* Images() const { return m_images; }
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int i);

    QVariant displayValue() const override { return currentText(); }
    // The chosen item's value (text); invalid when none.
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    QVariant valueFromField(TField* field) const override;
    void applyReadOnly(bool ro) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void rebuild();
    ImageComboItems m_items;
    ImageList* m_images = nullptr;
    bool m_setting = false;
};

// Plain combo box; its value is the text (editable) or the chosen item's text. An
// editable one with a character case shows and gives its text in that case.
class ComboBox : public QComboBox, public DataEditor {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, const QString& name = {});
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    void setCharCase(TEditCharCase c);
    TEditCharCase CharCase() const { return m_charCase; }
    QVariant displayValue() const override { return currentText(); }
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_setting = false;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
};

// A group of options, one chosen. Items are "Caption=Value" lines; without "=" the
// value is the item's index. The value set by code fires no click.
class RadioGroup : public QGroupBox, public DataEditor {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});

    void addItem(const QString& caption, const QString& value = {});
    void setItems(const QStringList& lines);
    int count() const { return int(m_values.size()); }
    void setColumns(int columns);
    int Columns() const { return m_columns; }

    int ItemIndex() const;
    void setItemIndex(int i);
    // The chosen item's value; empty when none is chosen.
    QString value() const;
    void setValue(const QString& v) { setEditValue(v); }
    QRadioButton* button(int i) const;

    // Runs when the user chooses an option (not when code sets the value).
    std::function<void()> OnClick;

    QVariant displayValue() const override { return value(); }
    QVariant editValue() const override;
    bool isEmptyValue() const override { return ItemIndex() < 0; }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override;

private:
    void relayout();

protected:
    // A line without "=" takes the line as its code instead of its index.
    bool m_lineIsCode = false;

private:
    QButtonGroup* m_group;
    QGridLayout* m_grid;
    std::vector<QString> m_values;
    std::vector<bool> m_explicit;
    int m_columns = 1;
    bool m_setting = false;
};

// The single-choice group whose value is the chosen item's code. Unlike RadioGroup a
// line without "=" is its own code (items "SI" and "NO" have the values "SI" and "NO").
// Items() holds the lines; after replacing them at run time, Loaded() rebuilds the
// options (the choice is cleared).
class TCheckGroup : public RadioGroup {
    Q_OBJECT
public:
    explicit TCheckGroup(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});
    QString Value() const { return value(); }
    QStringList& Items() { return m_lines; }
    void setItems(const QStringList& lines);
    void Loaded();

private:
    QStringList m_lines;
};

// A list of check boxes; each item has a caption and a code.
class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr, const QString& name = {});
    // Returns the item's index.
    int addItem(const QString& caption, const QString& code = {}, bool checked = false);
    // A number of the form's own per item, and items the user cannot tick.
    qint64 ItemTag(int i) const;
    void setItemTag(int i, qint64 tag);
    bool ItemEnabled(int i) const;
    void setItemEnabled(int i, bool enabled);
    bool Checked(int i) const;
    void setChecked(int i, bool on);
    QString code(int i) const;
    QStringList checkedCodes() const;
    void setCheckedCodes(const QStringList& codes);
    qint64 Tag() const { return m_tag; }
    void setTag(qint64 t) { m_tag = t; }
    // Every item drawn this many pixels high (0: the style's height).
    void setItemHeight(int pixels);
    int ItemHeight() const { return m_itemHeight; }
    // The name an item is summed up by in summaryText (its caption when none is given).
    void setItemShortText(int i, const QString& text);
    QString ItemShortText(int i) const;
    // What summaryText gives while nothing is checked (" Todas las Bodegas Disponibles").
    QString EmptyText;
    // The short texts of the checked items joined by ", "; EmptyText when none is checked.
    QString summaryText() const;
    // The user ticked or cleared an item.
    std::function<void(int index)> OnClickCheck;

signals:
    // An item was checked or cleared, by the user or by code.
    void checksChanged();

private:
    qint64 m_tag = 0;
    int m_itemHeight = 0;
    bool m_setting = false;
};

// A check list that stands for a text of ids, each item's Tag being its id: the
// restriction lists of a user (the branches, warehouses, prefixes and price lists the
// user may use) travel that way.
// The text of the checked items: ";", then each one's tag followed by ";" (";3;7;12;");
// "" when none is checked, which means no restriction.
QString idListText(const CheckListBox& AList);
// Checks every item whose tag, between semicolons, occurs in the text; the others keep
// their state.
void applyIdList(CheckListBox& AList, const QString& AText);
// The item of a default (its tag is AId) locked: it cannot be unchecked while it is the
// default, and with ACheck it is checked first; every other item becomes available
// again. An empty AId (no default) only makes every item available.
void lockDefaultItem(CheckListBox& AList, const QString& AId, bool ACheck);

// A picture, scaled to fit; bound to a blob field it shows and stores the image bytes.
class ImageBox : public QLabel, public DataEditor {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr, const QString& name = {});
    QPixmap Picture() const { return m_pixmap; }
    void setPicture(const QPixmap& p);
    // Shows a picture without making it the box's value: no bytes kept (nothing encoded),
    // no change reported. A preview of what another step will store.
    void showPicture(const QPixmap& p);
    // Raw image file bytes (PNG, JPEG, BMP...); empty clears.
    void setImageData(const QByteArray& bytes);
    QByteArray imageData() const { return m_bytes; }
    bool loadFromFile(const QString& fileName);
    void clearPicture();
    bool Stretch = true;

    // The most pixels (width x height) a picture may have: a larger one is refused from
    // its header, before anything is decoded, so a crafted file cannot exhaust memory.
    static constexpr qint64 kMaxPixels = 40LL * 1000 * 1000;
    // Image file bytes (PNG, JPEG, BMP...) decoded; a null image when they are no
    // picture or one larger than maxPixels.
    static QImage decodeBytes(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);
    // The bytes sent to a server for what a box holds: a bitmap as a JPEG of quality
    // 100, any other picture (a JPEG, a PNG) as it is, an empty box as nothing.
    static QByteArray uploadBytes(const QByteArray& stored);

    QVariant displayValue() const override { return m_bytes; }
    QVariant editValue() const override;

signals:
    // The picture was changed by the user (set, loaded, cleared), never by a value set
    // by code (setEditValue) or read from the bound field.
    void changedByUser();

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool) override {}
    void resizeEvent(QResizeEvent* e) override;

private:
    void refresh();
    QPixmap m_pixmap;
    QByteArray m_bytes;
};
