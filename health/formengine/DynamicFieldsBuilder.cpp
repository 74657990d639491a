#include "health/formengine/DynamicFieldsBuilder.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QDebug>
#include <QFont>
#include <QPalette>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kObligatorio = QStringLiteral("No se ha diligenciado este campo Obligatorio");
constexpr int kMaxPixels = 10000;

QString textOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsString() : QString();
}

int intOf(TClientDataSet& ds, const char* name)
{
    bool ok = false;
    const int v = textOf(ds, name).trimmed().toInt(&ok);
    return ok ? v : 0;
}

int pixels(TClientDataSet& ds, const char* name)
{
    return std::clamp(intOf(ds, name), 0, kMaxPixels);
}

bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

} // namespace

DynamicFieldsBuilder::DynamicFieldsBuilder(QWidget* AForm, PageControl* APages) : FForm(AForm), FPages(APages) {}

void DynamicFieldsBuilder::refuse(const QString& AName, const QString& AReason)
{
    FRefused << AName + QStringLiteral(": ") + AReason;
    qWarning().noquote() << "Campo del formulario no construido:" << AName << "-" << AReason;
}

bool DynamicFieldsBuilder::nameUsable(const QString& AName)
{
    if (!isIdentifier(AName)) {
        refuse(AName, QStringLiteral("el nombre no es un identificador"));
        return false;
    }
    if (FControls.contains(AName.toLower())) {
        refuse(AName, QStringLiteral("el nombre se repite"));
        return false;
    }
    // A name the form already uses (its own controls, the pages and scroll boxes), read
    // once: the fields built after are in FControls.
    if (!FFormNamesRead) {
        FFormNamesRead = true;
        if (FForm) {
            FFormNames.insert(FForm->objectName().toLower());
            for (const QObject* o : FForm->findChildren<QObject*>())
                if (!o->objectName().isEmpty())
                    FFormNames.insert(o->objectName().toLower());
        }
    }
    if (FFormNames.contains(AName.toLower())) {
        refuse(AName, QStringLiteral("el nombre es el de un control del formulario"));
        return false;
    }
    return true;
}

void DynamicFieldsBuilder::buildPages(TClientDataSet& APages)
{
    if (!APages.Active())
        return;
    for (APages.First(); !APages.Eof(); APages.Next()) {
        const QString id = textOf(APages, "PaginaId").trimmed();
        if (FPageOf.contains(id)) {
            refuse(QStringLiteral("TabSheet") + id, QStringLiteral("la página se repite"));
            continue;
        }
        TabSheet* sheet = FPages->addSheet(QStringLiteral("TabSheet") + id, textOf(APages, "NombrePag"));
        QPalette tabText = sheet->palette();
        tabText.setColor(QPalette::WindowText, QColor(48, 48, 48));
        sheet->setPalette(tabText);
        auto* outer = new QVBoxLayout(sheet);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(sheet);
        scroll->setObjectName(QStringLiteral("ScrollBox") + id);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(false);
        auto* content = new QWidget(scroll);
        content->setObjectName(QStringLiteral("ScrollBoxContent") + id);
        content->setBackgroundRole(QPalette::Button);
        content->setAutoFillBackground(true);
        content->resize(1, 1);
        scroll->setWidget(content);
        outer->addWidget(scroll);
        FPageOf.insert(id, sheet);
        FContentOf.insert(id, content);
    }
}

void DynamicFieldsBuilder::buildFields(TClientDataSet& AFields)
{
    if (!AFields.Active())
        return;
    for (AFields.First(); !AFields.Eof(); AFields.Next()) {
        const int kind = intOf(AFields, "TipoDato");
        if (kind < 1 || kind > 8)
            continue;
        const QString name = textOf(AFields, "NombreFld").trimmed();
        const QString pageId = textOf(AFields, "PaginaId").trimmed();
        QWidget* content = FContentOf.value(pageId);
        QWidget* sheet = FPageOf.value(pageId);
        if (!content || !sheet) {
            refuse(kind == 1 ? textOf(AFields, "Titulo") : name, QStringLiteral("la página %1 no existe").arg(pageId));
            continue;
        }
        if (kind != 1 && !nameUsable(name))
            continue;
        const int top = pixels(AFields, "Fila");
        const int left = pixels(AFields, "Columna");
        const int width = pixels(AFields, "Ancho");
        const int height = pixels(AFields, "Alto");
        const int tag = intOf(AFields, "EtiquetaId");
        const QString valores = textOf(AFields, "Valores");
        QWidget* parent = kind == 7 ? sheet : content;
        QWidget* w = nullptr;
        switch (kind) {
        case 1: {
            auto* label = new Label(textOf(AFields, "Titulo"), parent);
            label->setGeometry(left, top, width, height);
            label->setAttribute(Qt::WA_TranslucentBackground);
            QFont font = label->font();
            QColor color;
            if (readFont(textOf(AFields, "Fuente"), font, color)) {
                label->setFont(font);
                QPalette p = label->palette();
                p.setColor(QPalette::WindowText, color);
                label->setPalette(p);
            }
            w = label;
            break;
        }
        case 2: {
            auto* edit = new TextEdit(parent, name);
            edit->setGeometry(left, top, width, edit->sizeHint().height());
            edit->setTag(tag);
            w = edit;
            break;
        }
        case 3: {
            auto* group = new TCheckGroup(QString(), parent, name);
            group->setItems(valores.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts));
            group->setFlat(true);
            group->setGeometry(left, top, width, height);
            group->setTag(tag);
            w = group;
            break;
        }
        case 4: {
            auto* date = new DateEdit(parent, name);
            date->setGeometry(left, top, width, date->sizeHint().height());
            date->setTag(tag);
            w = date;
            break;
        }
        case 5: {
            auto* calc = new CalcEdit(parent, name);
            calc->setGeometry(left, top, width, calc->sizeHint().height());
            calc->setTag(tag);
            w = calc;
            break;
        }
        case 6: {
            auto* check = new CheckBox(valores, parent, name);
            check->ValueChecked = QStringLiteral("SI");
            check->ValueUnchecked = QStringLiteral("NO");
            check->setGeometry(left, top, width, check->sizeHint().height());
            check->setTag(tag);
            w = check;
            break;
        }
        case 7: {
            auto* memo = new Memo(parent, name);
            memo->setGeometry(left, top, width, memo->sizeHint().height());
            memo->setTag(tag);
            memo->raise();
            w = memo;
            break;
        }
        case 8: {
            auto* combo = new ImageComboBox(parent, name);
            const QStringList items = comboItems(valores);
            for (int i = 0; i < items.size(); ++i)
                combo->Items().Add(items[i], i);
            combo->setGeometry(left, top, width, combo->sizeHint().height());
            combo->setTag(tag);
            w = combo;
            break;
        }
        default: break;
        }
        if (!w)
            continue;
        w->show();
        // The scroll box grows to hold what is placed on it.
        if (parent == content)
            content->resize(std::max(content->width(), w->geometry().right() + 1),
                            std::max(content->height(), w->geometry().bottom() + 1));
        if (kind == 1)
            continue;
        FControls.insert(name.toLower(), w);
        if (textOf(AFields, "Requerido").trimmed() == QLatin1String("S"))
            FRequired.push_back({name, kind});
    }
}

QWidget* DynamicFieldsBuilder::control(const QString& AName) const
{
    return FControls.value(AName.toLower());
}

QWidget* DynamicFieldsBuilder::page(const QString& APaginaId) const
{
    return FPageOf.value(APaginaId);
}

QWidget* DynamicFieldsBuilder::scrollContent(const QString& APaginaId) const
{
    return FContentOf.value(APaginaId);
}

void DynamicFieldsBuilder::verifyRequired() const
{
    for (const Required& r : FRequired) {
        QWidget* w = control(r.name);
        if (!w)
            continue;
        bool empty = false;
        switch (r.kind) {
        case 2: empty = static_cast<TextEdit*>(w)->text().isEmpty(); break;
        case 3: empty = static_cast<TCheckGroup*>(w)->Value().isEmpty(); break;
        case 4: empty = static_cast<DateEdit*>(w)->isNull(); break;
        case 5: empty = static_cast<CalcEdit*>(w)->Value() == 0.0; break;
        case 6: empty = !static_cast<CheckBox*>(w)->isChecked(); break;
        case 7: empty = static_cast<Memo*>(w)->Text().isEmpty(); break;
        case 8: empty = static_cast<ImageComboBox*>(w)->ItemIndex() < 0; break;
        default: break;
        }
        if (!empty)
            continue;
        // An option group takes the focus on its first option.
        if (auto* group = qobject_cast<TCheckGroup*>(w); group && group->count() > 0)
            w = group->button(0);
        RaiseException(w, kObligatorio);
    }
}

QStringList DynamicFieldsBuilder::comboItems(const QString& AValores)
{
    QStringList pieces = AValores.split(QLatin1Char('.'));
    pieces.removeLast();   // the text after the last full stop is no item
    return pieces;
}

QString DynamicFieldsBuilder::writeFont(const QFont& AFont, const QColor& AColor)
{
    QString style;
    if (AFont.bold())
        style += QStringLiteral("fsBold \r");
    if (AFont.italic())
        style += QStringLiteral("fsItalic \r");
    if (AFont.underline())
        style += QStringLiteral("fsUnderline \r");
    if (AFont.strikeOut())
        style += QStringLiteral("fsStrikeOut ");
    while (style.endsWith(QLatin1Char(' ')))
        style.chop(1);
    const qlonglong bgr = qlonglong(AColor.red()) | (qlonglong(AColor.green()) << 8) | (qlonglong(AColor.blue()) << 16);
    const QString eol = QStringLiteral("\r\n");
    return AFont.family() + eol + QString::number(AFont.pointSize()) + eol + QString::number(bgr) + eol + QStringLiteral("0") + eol +
           style + eol;
}

bool DynamicFieldsBuilder::readFont(const QString& AFuente, QFont& AFont, QColor& AColor)
{
    if (AFuente.isEmpty())
        return false;
    QString text = AFuente;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() < 3)
        return false;
    bool sizeOk = false;
    bool colorOk = false;
    const int size = items[1].trimmed().toInt(&sizeOk);
    const qlonglong bgr = items[2].trimmed().toLongLong(&colorOk);
    if (!sizeOk || !colorOk || bgr < 0 || bgr > 0xFFFFFF)
        return false;
    QFont font = AFont;
    if (!items[0].trimmed().isEmpty())
        font.setFamily(items[0].trimmed());
    font.setPointSize(std::clamp(size, 1, 200));
    // Styles are read by name wherever they stand after the orientation.
    for (int i = 4; i < items.size(); ++i) {
        const QString style = items[i].trimmed();
        if (style == QLatin1String("fsBold"))
            font.setBold(true);
        else if (style == QLatin1String("fsItalic"))
            font.setItalic(true);
        else if (style == QLatin1String("fsUnderline"))
            font.setUnderline(true);
        else if (style == QLatin1String("fsStrikeOut"))
            font.setStrikeOut(true);
    }
    AFont = font;
    AColor = QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    return true;
}
