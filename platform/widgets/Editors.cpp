#include "platform/widgets/Editors.h"

#include "platform/widgets/FixedHeightItems.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDoubleValidator>
#include <QScopedValueRollback>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {
const QDate kDateZero(1899, 12, 30);
constexpr int kEditorHeight = 25;

QString applyCase(const QString& s, TEditCharCase c)
{
    switch (c) {
    case TEditCharCase::ecUpperCase: return s.toUpper();
    case TEditCharCase::ecLowerCase: return s.toLower();
    default: return s;
    }
}
} // namespace

// ---------------------------------------------------------------- TextEdit
TextEdit::TextEdit(QWidget* parent, const QString& name) : QLineEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_charCase != TEditCharCase::ecNormal) {
            const QString c = applyCase(t, m_charCase);
            if (c != t) {
                const int pos = cursorPosition();
                QLineEdit::setText(c);
                setCursorPosition(pos);
            }
        }
        userChanged();
    });
}

void TextEdit::setCharCase(TEditCharCase c)
{
    m_charCase = c;
}

void TextEdit::setMaxLength(int n)
{
    m_ownMaxLength = true;
    QLineEdit::setMaxLength(n);
}

void TextEdit::fieldFound(TField* field)
{
    if (m_ownMaxLength)
        return;
    const TFieldType type = field->DataType();
    const bool text = type == ftString || type == ftFixedChar || type == ftWideString;
    QLineEdit::setMaxLength(text && field->Size() > 0 ? field->Size() : 32767);
}

void TextEdit::setPasswordChar(bool on)
{
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    // '*' as the masking character, as the forms were designed.
    setStyleSheet(on ? QStringLiteral("lineedit-password-character: 42;") : QString());
}

void TextEdit::setRegExMask(const QString& pattern)
{
    const QValidator* old = validator();
    setValidator(pattern.isEmpty() ? nullptr
                                   : new QRegularExpressionValidator(QRegularExpression(pattern), this));
    if (old && old->parent() == this)
        delete old;
}

QVariant TextEdit::editValue() const
{
    return text().isEmpty() ? QVariant() : QVariant(text());
}

void TextEdit::applyValue(const QVariant& value)
{
    QLineEdit::setText(applyCase(value.isValid() ? value.toString() : QString(), m_charCase));
    setCursorPosition(0);
}

void TextEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ---------------------------------------------------------------- Memo
Memo::Memo(QWidget* parent, const QString& name) : QPlainTextEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            userChanged();
    });
}

QVariant Memo::editValue() const
{
    const QString t = toPlainText();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

void Memo::applyValue(const QVariant& value)
{
    m_setting = true;
    setPlainText(value.isValid() ? value.toString() : QString());
    m_setting = false;
}

void Memo::keyPressEvent(QKeyEvent* e)
{
    const QString t = applyCase(e->text(), m_charCase);
    if (t == e->text()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent cased(e->type(), e->key(), e->modifiers(), t, e->isAutoRepeat(), e->count());
    QPlainTextEdit::keyPressEvent(&cased);
    e->setAccepted(cased.isAccepted());
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (m_charCase != TEditCharCase::ecNormal && source && source->hasText())
        insertPlainText(applyCase(source->text(), m_charCase));
    else
        QPlainTextEdit::insertFromMimeData(source);
}

void Memo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ---------------------------------------------------------------- Label
Label::Label(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent), DataEditor(this)
{
    setObjectName(name);
}

void Label::applyValue(const QVariant& value)
{
    // Data is shown as it is: an "&" in it marks no letter.
    setProperty("noMnemonic", true);
    setText(value.isValid() ? value.toString() : QString());
}

QVariant Label::valueFromField(TField* field) const
{
    return field->DisplayText();
}

// ---------------------------------------------------------------- LinkLabel
LinkLabel::LinkLabel(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(17, 85, 204));
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* e)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QLabel::enterEvent(e);
}

void LinkLabel::leaveEvent(QEvent* e)
{
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    QLabel::leaveEvent(e);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled()) {
        emit clicked();
        if (OnClick)
            widgets_detail::runGuarded([this] { OnClick(); });
    }
}

// ---------------------------------------------------------------- CheckBox
CheckBox::CheckBox(const QString& caption, QWidget* parent, const QString& name)
    : QCheckBox(caption, parent), DataEditor(this)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (m_setting)
            return;
        userChanged();
        // A click is a complete edit: it is validated and stored at once.
        focusLeft();
    });
}

void CheckBox::applyValue(const QVariant& value)
{
    m_setting = true;
    bool on = false;
    if (value.typeId() == QMetaType::Bool)
        on = value.toBool();
    else if (value.isValid())
        on = value.toString() == ValueChecked;
    QCheckBox::setChecked(on);
    m_setting = false;
}

QVariant CheckBox::fieldValue() const
{
    if (TField* f = Field(); f && f->DataType() == ftBoolean)
        return isChecked();
    return editValue();
}

void CheckBox::applyReadOnly(bool ro)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, ro);
    setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
}

void CheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    focusLeft();
}

// ---------------------------------------------------------------- DateEdit
DateEdit::DateEdit(QWidget* parent, const QString& name) : QDateEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The lowest date is the empty state: it shows as blank.
    m_zero = kDateZero;
    setMinimumDate(kDateZero);
    setSpecialValueText(QStringLiteral(" "));
    QDateEdit::setDate(kDateZero);
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!m_setting)
            userChanged();
    });
}

QDateTime DateEdit::Date() const
{
    return isNull() ? QDateTime() : naive::dateTime(date());
}

bool DateEdit::isNull() const
{
    return date() <= m_zero;
}

void DateEdit::setEarliestDate(const QDate& AEarliest)
{
    const QVariant keep = editValue();
    m_zero = AEarliest.addDays(-1);
    m_setting = true;
    setMinimumDate(m_zero);
    m_setting = false;
    applyValue(keep);
}

void DateEdit::clear()
{
    setEditValue(QVariant());
}

QVariant DateEdit::displayValue() const
{
    return isNull() ? QString() : text();
}

QVariant DateEdit::editValue() const
{
    return isNull() ? QVariant() : QVariant(Date());
}

void DateEdit::applyValue(const QVariant& value)
{
    m_setting = true;
    QDate d;
    if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.isValid() && !value.toString().trimmed().isEmpty()) {
        QDateTime parsed;
        if (TryStrToDate(value.toString(), parsed))
            d = parsed.date();
    }
    QDateEdit::setDate(d.isValid() && d > m_zero ? d : m_zero);
    m_setting = false;
}

void DateEdit::keyPressEvent(QKeyEvent* e)
{
    // Delete or Backspace on a fully selected date empties it.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && !QDateEdit::isReadOnly()
        && (lineEdit()->selectedText() == lineEdit()->text() || isNull())) {
        m_setting = true;
        QDateEdit::setDate(m_zero);
        m_setting = false;
        userChanged();
        return;
    }
    // Typing into an empty date starts from today.
    if (isNull() && !e->text().isEmpty() && e->text()[0].isDigit() && !QDateEdit::isReadOnly()) {
        m_setting = true;
        QDateEdit::setDate(QDate::currentDate());
        m_setting = false;
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(e);
}

void DateEdit::focusOutEvent(QFocusEvent* e)
{
    QDateEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ---------------------------------------------------------------- CalcEdit
namespace {
// Takes what the calculator reads (TypedNumberText): a comma as the decimal point when it
// is the only separator, thousands grouped before a point. Anything it would not read as a
// number is refused as typed, so a box never shows a number it holds as 0.
class TypedNumberValidator : public QDoubleValidator {
public:
    explicit TypedNumberValidator(QObject* parent) : QDoubleValidator(parent)
    {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        setLocale(c);
    }
    State validate(QString& input, int& pos) const override
    {
        QString plain = TypedNumberText(input);
        if (plain.contains(QLatin1Char(',')))
            return Invalid;
        int at = int(plain.size());
        Q_UNUSED(pos);
        return QDoubleValidator::validate(plain, at);
    }
};
} // namespace

CalcEdit::CalcEdit(QWidget* parent, const QString& name) : QLineEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* v = new TypedNumberValidator(this);
    v->setNotation(QDoubleValidator::StandardNotation);
    setValidator(v);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        takeText(t);
        m_modifiedSinceEnter = true;
        userChanged();
    });
    // Text a form sets or clears by code is the editor's value as well.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_showing)
            takeText(t);
    });
}

void CalcEdit::takeText(const QString& t)
{
    const QString s = TypedNumberText(t.trimmed());
    bool ok = false;
    const double d = s.toDouble(&ok);
    m_null = s.isEmpty();
    m_value = ok ? d : 0.0;
    m_typed = ok ? s : QString();
}

double CalcEdit::Value() const
{
    return m_null ? 0.0 : m_value;
}

bool CalcEdit::isEmptyValue() const
{
    if (m_null || m_value == 0.0)
        return true;
    // Bound to a number that is not money (a factor, a rate), the value stands as typed.
    if (const TField* f = Field(); f && f->kind() != TField::Kind::Money)
        return false;
    // A number past the money's range is a value, and not an empty one.
    try {
        return currencyValue() == Currency();
    } catch (const std::exception&) {
        return false;
    }
}

Currency CalcEdit::currencyValue() const
{
    if (m_null)
        return Currency();
    return m_typed.isEmpty() ? Currency::fromDouble(m_value) : Currency::fromText(m_typed.toStdString());
}

void CalcEdit::setCurrencyValue(const Currency& c)
{
    setEditValue(QVariant::fromValue(c));
}

void CalcEdit::setDisplayFormat(const QString& f)
{
    m_displayFormat = f;
    showValue(hasFocus());
}

void CalcEdit::setDecimals(int d)
{
    m_decimals = d;
    if (auto* v = qobject_cast<QDoubleValidator*>(const_cast<QValidator*>(validator())))
        v->setDecimals(d);
}

QVariant CalcEdit::editValue() const
{
    return m_null ? QVariant() : QVariant(m_value);
}

QVariant CalcEdit::fieldValue() const
{
    const TField* f = Field();
    if (m_null || m_typed.isEmpty() || !f || f->DataType() != ftCurrency)
        return editValue();
    try {
        return QVariant::fromValue(Currency::fromText(m_typed.toStdString()));
    } catch (const ConversionError&) {
        return editValue();
    }
}

void CalcEdit::showValue(bool editing)
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    if (m_null) {
        QLineEdit::setText(QString());
        return;
    }
    if (!editing && !m_displayFormat.isEmpty())
        QLineEdit::setText(FormatFloat(m_displayFormat, m_value));
    else
        QLineEdit::setText(FloatToStr(m_value));
}

void CalcEdit::applyValue(const QVariant& value)
{
    m_typed.clear();
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        // An amount keeps its exact decimals, as if typed.
        const Currency c = value.value<Currency>();
        m_null = false;
        m_value = c.toDouble();
        m_typed = c.toString();
    } else if (!value.isValid() || value.toString().trimmed().isEmpty()) {
        m_null = true;
        m_value = 0;
    } else {
        bool ok = false;
        double d = value.toDouble(&ok);
        if (!ok) {
            double parsed = 0;
            ok = TryStrToFloat(value.toString(), parsed);
            d = parsed;
        }
        m_null = !ok;
        m_value = ok ? d : 0.0;
    }
    showValue(hasFocus());
}

void CalcEdit::focusInEvent(QFocusEvent* e)
{
    if (e->reason() != Qt::PopupFocusReason)
        m_modifiedSinceEnter = false;
    showValue(true);
    QLineEdit::focusInEvent(e);
    if (OnEnter)
        widgets_detail::runGuarded([this] { OnEnter(); });
}

bool CalcEdit::isKeypadMultiply(const QKeyEvent* e)
{
    return e && e->key() == Qt::Key_Asterisk && (e->modifiers() & Qt::KeypadModifier);
}

void CalcEdit::keyPressEvent(QKeyEvent* e)
{
    bool swallowed = false;
    if (OnKeyDown)
        widgets_detail::runGuarded([&] { swallowed = OnKeyDown(e); });
    if (swallowed) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CalcEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason)
        return;
    focusLeft();
    showValue(false);
    // A form going away moves the focus as its widgets go: its exit hooks belong to a
    // form that is no longer whole.
    if (OnExit && !insideClosing(this))
        widgets_detail::runGuarded([this] { OnExit(); });
}

// ---------------------------------------------------------------- SpinEdit
namespace {
// The message for a whole-number box left with a number outside its range; a bound at the
// type's own limit is no bound the user has to be told of.
QString wholeNumberRefusal(const QString& typed, qint64 minimum, qint64 maximum, bool noMinimum, bool noMaximum)
{
    QString range;
    if (!noMinimum && !noMaximum)
        range = QStringLiteral(" entre %1 y %2").arg(minimum).arg(maximum);
    else if (!noMinimum)
        range = QStringLiteral(" igual o mayor que %1").arg(minimum);
    else if (!noMaximum)
        range = QStringLiteral(" igual o menor que %1").arg(maximum);
    return QStringLiteral("El valor \"%1\" no es válido: escriba un número entero").arg(typed.trimmed()) + range
           + QLatin1Char('.');
}
} // namespace

SpinEdit::SpinEdit(QWidget* parent, const QString& name) : QSpinBox(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, [this](int) {
        if (!m_setting)
            userChanged();
    });
    // A text typed that is no number yet changes no value, but it is the user's change.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        if (!m_setting && !typedAcceptable())
            setEditModified(true);
    });
}

bool SpinEdit::typedAcceptable() const
{
    // An emptied box is left to the forms' own checks of a value not given: it shows its
    // last value again when left, as before.
    if (cleanText().trimmed().isEmpty())
        return true;
    QString t = lineEdit()->text();
    int pos = 0;
    return validate(t, pos) == QValidator::Acceptable;
}

void SpinEdit::checkTyped() const
{
    if (!typedAcceptable())
        throw AppError(wholeNumberRefusal(cleanText(), minimum(), maximum(),
                                          minimum() == std::numeric_limits<int>::min(),
                                          maximum() == std::numeric_limits<int>::max()));
}

void SpinEdit::applyValue(const QVariant& value)
{
    m_setting = true;
    setValue(value.isValid() ? value.toInt() : 0);
    m_setting = false;
}

void SpinEdit::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !typedAcceptable()) {
        e->ignore();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

void SpinEdit::focusOutEvent(QFocusEvent* e)
{
    const QString typed = lineEdit()->text();
    const bool keep = !isReadOnly() && !typedAcceptable();
    QSpinBox::focusOutEvent(e);
    if (keep && lineEdit()->text() != typed) {
        m_setting = true;
        lineEdit()->setText(typed);
        m_setting = false;
    }
    focusLeft();
}

// ---------------------------------------------------------------- LargeIntSpinEdit
LargeIntSpinEdit::LargeIntSpinEdit(QWidget* parent, const QString& name) : QAbstractSpinBox(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // A box emptied holds no number (0, or the nearest the range allows), not the
        // number it showed before: what it reads is what it will show once left.
        bool ok = t.trimmed().isEmpty();
        const qint64 v = ok ? std::clamp<qint64>(0, m_min, m_max) : t.trimmed().toLongLong(&ok);
        if (ok && v >= m_min && v <= m_max) {
            m_value = v;
            userChanged();
        } else {
            setEditModified(true);   // kept, and refused when left
        }
    });
}

bool LargeIntSpinEdit::typedAcceptable() const
{
    const QString t = lineEdit()->text().trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok && v >= m_min && v <= m_max;
}

void LargeIntSpinEdit::checkTyped() const
{
    if (!typedAcceptable())
        throw AppError(wholeNumberRefusal(lineEdit()->text(), m_min, m_max,
                                          m_min == std::numeric_limits<qint64>::min(),
                                          m_max == std::numeric_limits<qint64>::max()));
}

void LargeIntSpinEdit::setRange(qint64 minimum, qint64 maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    setValueInternal(std::clamp(m_value, m_min, m_max), false);
}

void LargeIntSpinEdit::setValueInternal(qint64 v, bool byUser)
{
    v = std::clamp(v, m_min, m_max);
    m_value = v;
    lineEdit()->setText(QString::number(v));
    if (byUser)
        userChanged();
}

void LargeIntSpinEdit::stepBy(int steps)
{
    if (QAbstractSpinBox::isReadOnly())
        return;
    qint64 v = m_value;
    if (steps > 0)
        v = (m_max - v < steps) ? m_max : v + steps;
    else if (steps < 0)
        v = (v - m_min < -qint64(steps)) ? m_min : v + steps;
    setValueInternal(v, true);
}

QAbstractSpinBox::StepEnabled LargeIntSpinEdit::stepEnabled() const
{
    StepEnabled s = StepNone;
    if (m_value < m_max)
        s |= StepUpEnabled;
    if (m_value > m_min)
        s |= StepDownEnabled;
    return s;
}

QValidator::State LargeIntSpinEdit::validate(QString& input, int&) const
{
    const QString t = input.trimmed();
    if (t.isEmpty() || (t == QLatin1String("-") && m_min < 0))
        return QValidator::Intermediate;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return QValidator::Invalid;
    return (v >= m_min && v <= m_max) ? QValidator::Acceptable : QValidator::Intermediate;
}

void LargeIntSpinEdit::fixup(QString& input) const
{
    input = QString::number(m_value);
}

void LargeIntSpinEdit::applyValue(const QVariant& value)
{
    bool ok = false;
    const qint64 v = value.isValid() ? value.toLongLong(&ok) : 0;
    setValueInternal(ok ? v : 0, false);
}

void LargeIntSpinEdit::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !typedAcceptable()) {
        e->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(e);
}

void LargeIntSpinEdit::focusOutEvent(QFocusEvent* e)
{
    const QString typed = lineEdit()->text();
    const bool keep = !isReadOnly() && !typedAcceptable();
    QAbstractSpinBox::focusOutEvent(e);
    lineEdit()->setText(keep ? typed : QString::number(m_value));
    focusLeft();
}

// ---------------------------------------------------------------- ImageComboItems
void ImageComboItems::Clear()
{
    m_items.clear();
    if (onChanged)
        onChanged();
}

void ImageComboItems::Add(const QString& description, const QVariant& value, int imageIndex)
{
    m_items.push_back({value.toString(), description, imageIndex});
    if (onChanged)
        onChanged();
}

void ImageComboItems::Insert(int index, const QString& description, const QVariant& value, int imageIndex)
{
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, ImageComboItem{value.toString(), description, imageIndex});
    if (onChanged)
        onChanged();
}

int ImageComboItems::indexOfValue(const QVariant& value) const
{
    const QString v = value.toString();
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].Value == v)
            return i;
    return -1;
}

int ImageComboItems::lastIndexOfValue(const QVariant& value) const
{
    const QString v = value.toString();
    for (int i = Count() - 1; i >= 0; --i)
        if (m_items[size_t(i)].Value == v)
            return i;
    return -1;
}

QString ImageComboItems::descriptionOf(const QVariant& value) const
{
    const int i = indexOfValue(value);
    return i < 0 ? QString() : m_items[size_t(i)].Description;
}

int ImageComboItems::imageOf(const QVariant& value) const
{
    const int i = indexOfValue(value);
    return i < 0 ? -1 : m_items[size_t(i)].ImageIndex;
}

// ---------------------------------------------------------------- ImageComboBox
ImageComboBox::ImageComboBox(QWidget* parent, const QString& name) : QComboBox(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    m_items.onChanged = [this] { rebuild(); };
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (m_setting)
            return;
        userChanged();
    });
    connect(this, &QComboBox::activated, this, [this](int) { focusLeft(); });
}

void ImageComboBox::setImages(ImageList* images)
{
    m_images = images;
    rebuild();
}

void ImageComboBox::rebuild()
{
    m_setting = true;
    // The chosen item stays chosen (found by value and description, as several items
    // may share a value).
    const QVariant keep = editValue();
    const QString keepText = currentText();
    clear();
    int chosen = -1;
    for (int i = 0; i < m_items.Count(); ++i) {
        const auto& it = m_items[i];
        addItem(m_images ? m_images->icon(it.ImageIndex) : QIcon(), it.Description, it.Value);
        if (keep.isValid() && it.Value == keep.toString() && (chosen < 0 || it.Description == keepText))
            if (chosen < 0 || m_items[chosen].Description != keepText)
                chosen = i;
    }
    setCurrentIndex(chosen);
    m_setting = false;
}

void ImageComboBox::setItemIndex(int i)
{
    m_setting = true;
    setCurrentIndex(i);
    m_setting = false;
    valueChangedByCode();
}

QVariant ImageComboBox::editValue() const
{
    const int i = currentIndex();
    if (i < 0 || i >= m_items.Count())
        return {};
    return m_items[i].Value;
}

void ImageComboBox::applyValue(const QVariant& value)
{
    m_setting = true;
    setCurrentIndex(value.isValid() ? m_items.indexOfValue(value) : -1);
    m_setting = false;
}

QVariant ImageComboBox::valueFromField(TField* field) const
{
    return field->IsNull() ? QVariant() : QVariant(field->AsString());
}

void ImageComboBox::applyReadOnly(bool ro)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, ro);
    setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
}

void ImageComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ---------------------------------------------------------------- ComboBox
ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent), DataEditor(this)
{
    setObjectName(name);
    setMinimumHeight(kEditorHeight);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (m_charCase != TEditCharCase::ecNormal && isEditable() && lineEdit()) {
            const QString c = applyCase(t, m_charCase);
            if (c != t) {
                const int pos = lineEdit()->cursorPosition();
                lineEdit()->setText(c);   // comes back here with the text in its case
                lineEdit()->setCursorPosition(pos);
                return;
            }
        }
        if (!m_setting)
            userChanged();
    });
}

void ComboBox::setCharCase(TEditCharCase c)
{
    m_charCase = c;
}

QVariant ComboBox::editValue() const
{
    const QString t = applyCase(currentText(), m_charCase);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

void ComboBox::applyValue(const QVariant& value)
{
    m_setting = true;
    const QString t = value.isValid() ? value.toString() : QString();
    if (isEditable())
        setCurrentText(t);
    else
        setCurrentIndex(findText(t));
    m_setting = false;
}

void ComboBox::applyReadOnly(bool ro)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, ro);
    if (isEditable() && lineEdit())
        lineEdit()->setReadOnly(ro);
}

void ComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ---------------------------------------------------------------- RadioGroup
RadioGroup::RadioGroup(const QString& caption, QWidget* parent, const QString& name)
    : QGroupBox(caption, parent), DataEditor(this)
{
    setObjectName(name);
    setProperty("enterAsTab", true);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(6, 4, 6, 4);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int) {
        if (m_setting)
            return;
        userChanged();
        focusLeft();
        if (OnClick)
            widgets_detail::runGuarded([this] { OnClick(); });
    });
}

void RadioGroup::addItem(const QString& caption, const QString& value)
{
    auto* b = new QRadioButton(caption, this);
    b->setProperty("enterAsTab", true);
    const int i = int(m_values.size());
    m_group->addButton(b, i);
    m_values.push_back(value.isEmpty() ? QString::number(i) : value);
    m_explicit.push_back(!value.isEmpty());
    relayout();
}

void RadioGroup::setItems(const QStringList& lines)
{
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    m_values.clear();
    m_explicit.clear();
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            addItem(line, m_lineIsCode ? line : QString());
        else
            addItem(line.left(eq), line.mid(eq + 1));
    }
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    relayout();
}

void RadioGroup::relayout()
{
    const auto buttons = m_group->buttons();
    const int n = int(buttons.size());
    const int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i) {
        QAbstractButton* b = m_group->button(i);
        m_grid->removeWidget(b);
        m_grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

QRadioButton* RadioGroup::button(int i) const
{
    return qobject_cast<QRadioButton*>(m_group->button(i));
}

int RadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int i)
{
    setEditValue(i >= 0 && i < count() ? QVariant(m_values[size_t(i)]) : QVariant());
}

QString RadioGroup::value() const
{
    const int i = ItemIndex();
    return i < 0 ? QString() : m_values[size_t(i)];
}

QVariant RadioGroup::editValue() const
{
    const QString v = value();
    return ItemIndex() < 0 ? QVariant() : QVariant(v);
}

void RadioGroup::applyValue(const QVariant& value)
{
    m_setting = true;
    const QString v = value.isValid() ? value.toString() : QString();
    int found = -1;
    for (int i = 0; i < count() && value.isValid(); ++i)
        if (m_values[size_t(i)] == v) {
            found = i;
            break;
        }
    // No option for the value: none is chosen.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
    if (found >= 0)
        m_group->button(found)->setChecked(true);
    m_setting = false;
}

void RadioGroup::applyReadOnly(bool ro)
{
    for (QAbstractButton* b : m_group->buttons())
        b->setAttribute(Qt::WA_TransparentForMouseEvents, ro);
}

// ---------------------------------------------------------------- TCheckGroup
TCheckGroup::TCheckGroup(const QString& caption, QWidget* parent, const QString& name)
    : RadioGroup(caption, parent, name)
{
    m_lineIsCode = true;
}

void TCheckGroup::setItems(const QStringList& lines)
{
    m_lines = lines;
    Loaded();
}

void TCheckGroup::Loaded()
{
    RadioGroup::setItems(m_lines);
}

// ---------------------------------------------------------------- CheckListBox
CheckListBox::CheckListBox(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!m_setting && OnClickCheck)
            widgets_detail::runGuarded([this, it] { OnClickCheck(row(it)); });
        emit checksChanged();
    });
}

int CheckListBox::addItem(const QString& caption, const QString& code, bool checked)
{
    m_setting = true;
    auto* it = new QListWidgetItem(caption, this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    it->setData(Qt::UserRole, code.isEmpty() ? QString::number(count() - 1) : code);
    m_setting = false;
    return count() - 1;
}

qint64 CheckListBox::ItemTag(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->data(Qt::UserRole + 1).toLongLong() : 0;
}

void CheckListBox::setItemTag(int i, qint64 tag)
{
    if (QListWidgetItem* it = item(i))
        it->setData(Qt::UserRole + 1, tag);
}

bool CheckListBox::ItemEnabled(int i) const
{
    const QListWidgetItem* it = item(i);
    return it && (it->flags() & Qt::ItemIsEnabled);
}

void CheckListBox::setItemEnabled(int i, bool enabled)
{
    if (QListWidgetItem* it = item(i))
        it->setFlags(enabled ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
}

bool CheckListBox::Checked(int i) const
{
    const QListWidgetItem* it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int i, bool on)
{
    if (QListWidgetItem* it = item(i)) {
        m_setting = true;
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        m_setting = false;
    }
}

QString CheckListBox::code(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

QStringList CheckListBox::checkedCodes() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (Checked(i))
            out << code(i);
    return out;
}

void CheckListBox::setCheckedCodes(const QStringList& codes)
{
    for (int i = 0; i < count(); ++i)
        setChecked(i, codes.contains(code(i)));
}

void CheckListBox::setItemHeight(int pixels)
{
    if (pixels == m_itemHeight)
        return;
    QAbstractItemDelegate* old = itemDelegate();
    m_itemHeight = pixels;
    setItemDelegate(pixels > 0 ? new FixedHeightItems(pixels, this) : new QStyledItemDelegate(this));
    if (old && old->parent() == this)
        old->deleteLater();
}

void CheckListBox::setItemShortText(int i, const QString& text)
{
    if (QListWidgetItem* it = item(i)) {
        m_setting = true;
        it->setData(Qt::UserRole + 2, text);
        m_setting = false;
    }
}

QString CheckListBox::ItemShortText(int i) const
{
    const QListWidgetItem* it = item(i);
    if (!it)
        return {};
    const QVariant shortText = it->data(Qt::UserRole + 2);
    return shortText.isValid() ? shortText.toString() : it->text();
}

QString CheckListBox::summaryText() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        if (Checked(i))
            names << ItemShortText(i);
    return names.isEmpty() ? EmptyText : names.join(QStringLiteral(", "));
}

QString idListText(const CheckListBox& AList)
{
    QString text;
    for (int i = 0; i < AList.count(); ++i)
        if (AList.Checked(i))
            text += QString::number(AList.ItemTag(i)) + QLatin1Char(';');
    return text.isEmpty() ? QString() : QLatin1Char(';') + text;
}

void applyIdList(CheckListBox& AList, const QString& AText)
{
    for (int i = 0; i < AList.count(); ++i)
        if (AText.contains(QLatin1Char(';') + QString::number(AList.ItemTag(i)) + QLatin1Char(';')))
            AList.setChecked(i, true);
}

void lockDefaultItem(CheckListBox& AList, const QString& AId, bool ACheck)
{
    const QString id = AId.trimmed();
    for (int i = 0; i < AList.count(); ++i) {
        const bool isDefault = !id.isEmpty() && QString::number(AList.ItemTag(i)) == id;
        if (isDefault && ACheck)
            AList.setChecked(i, true);
        AList.setItemEnabled(i, !isDefault);
    }
}

// ---------------------------------------------------------------- ImageBox
ImageBox::ImageBox(QWidget* parent, const QString& name) : QLabel(parent), DataEditor(this)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(16, 16);
    setFrameShape(QFrame::StyledPanel);
}

void ImageBox::setPicture(const QPixmap& p)
{
    m_pixmap = p;
    m_bytes.clear();
    if (!p.isNull()) {
        QBuffer buf(&m_bytes);
        buf.open(QIODevice::WriteOnly);
        p.save(&buf, "PNG");
    }
    refresh();
    userChanged();
    emit changedByUser();
}

void ImageBox::showPicture(const QPixmap& p)
{
    m_pixmap = p;
    m_bytes.clear();
    refresh();
}

void ImageBox::setImageData(const QByteArray& bytes)
{
    applyValue(bytes.isEmpty() ? QVariant() : QVariant(bytes));
    userChanged();
    emit changedByUser();
}

bool ImageBox::loadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (decodeBytes(bytes).isNull())
        return false;
    setImageData(bytes);
    return true;
}

QImage ImageBox::decodeBytes(const QByteArray& bytes, qint64 maxPixels)
{
    if (bytes.isEmpty())
        return {};
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

QByteArray ImageBox::uploadBytes(const QByteArray& stored)
{
    if (stored.isEmpty())
        return {};
    QBuffer in;
    in.setData(stored);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    if (reader.format() != "bmp")
        return stored;
    const QImage image = decodeBytes(stored);
    if (image.isNull())
        return stored;
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(100);
    if (!writer.write(image))
        return stored;
    return jpeg;
}

void ImageBox::clearPicture()
{
    setImageData({});
}

QVariant ImageBox::editValue() const
{
    return m_bytes.isEmpty() ? QVariant() : QVariant(m_bytes);
}

void ImageBox::applyValue(const QVariant& value)
{
    m_bytes = value.isValid() ? value.toByteArray() : QByteArray();
    m_pixmap = QPixmap();
    if (!m_bytes.isEmpty())
        m_pixmap = QPixmap::fromImage(decodeBytes(m_bytes));
    refresh();
}

void ImageBox::refresh()
{
    if (m_pixmap.isNull()) {
        QLabel::setPixmap(QPixmap());
        return;
    }
    const QSize area = contentsRect().size();
    if (Stretch && area.width() > 0 && area.height() > 0)
        QLabel::setPixmap(m_pixmap.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        QLabel::setPixmap(m_pixmap);
}

void ImageBox::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    refresh();
}
