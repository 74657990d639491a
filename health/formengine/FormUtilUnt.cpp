#include "health/formengine/FormUtilUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <cmath>

namespace {

const QString kNombreVar = QStringLiteral("NombreVar");
const QString kValorStr = QStringLiteral("ValorStr");
const QString kValorNum = QStringLiteral("ValorNum");

enum class Kind { Text, Number, Date, Time, Skip };

Kind kindOf(QWidget* w)
{
    if (dynamic_cast<ImageBox*>(w))
        return Kind::Skip;
    if (dynamic_cast<DateEdit*>(w))
        return Kind::Date;
    if (dynamic_cast<TimeEdit*>(w))
        return Kind::Time;
    if (dynamic_cast<CalcEdit*>(w) || dynamic_cast<SpinEdit*>(w) || dynamic_cast<LargeIntSpinEdit*>(w))
        return Kind::Number;
    return Kind::Text;
}

// Plain digits, "." for decimals, no exponent, no trailing zeros.
QString numberText(double v)
{
    QString t = QString::number(v, 'f', 6);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

bool isOwnControl(QWidget* AForm, QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && p != AForm; p = p->parentWidget())
        if (qobject_cast<TfrmBase*>(p))
            return false;   // a form docked inside this one keeps its own values
    return true;
}

void ensureLayout(TClientDataSet* ADatos)
{
    if (ADatos->Active() && ADatos->FindField(kNombreVar) && ADatos->FindField(kValorStr)
        && ADatos->FindField(kValorNum)) {
        ADatos->EmptyDataSet();
        return;
    }
    ADatos->Close();
    ADatos->FieldDefs().Clear();
    ADatos->FieldDefs().Add(kNombreVar, ftString, 60);
    ADatos->FieldDefs().Add(kValorStr, ftMemo);
    ADatos->FieldDefs().Add(kValorNum, ftFloat);
    ADatos->CreateDataSet();
}

struct Stored {
    QString text;
    double number = 0;
};

Stored storedValue(QWidget* w, DataEditor& e)
{
    const QVariant v = e.editValue();
    if (!v.isValid())
        return {};
    switch (kindOf(w)) {
    case Kind::Date: {
        const QDateTime d = v.toDateTime();
        return {d.date().toString(QStringLiteral("dd/MM/yyyy")), std::floor(naive::toSerial(naive::dateTime(d.date())))};
    }
    case Kind::Time: {
        const QTime t = v.toDateTime().time();
        return {t.toString(QStringLiteral("HH:mm")), (t.hour() * 60 + t.minute()) / 1440.0};
    }
    case Kind::Number: {
        const double d = v.toDouble();
        return {numberText(d), d};
    }
    case Kind::Text:
    case Kind::Skip: break;
    }
    const QString text = v.toString();
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return {text, ok && std::isfinite(d) ? d : 0.0};
}

QVariant loadedValue(QWidget* w, const QString& text, double number)
{
    switch (kindOf(w)) {
    case Kind::Date: {
        for (const char* f : {"dd/MM/yyyy", "dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime d = QDateTime::fromString(text.trimmed(), QString::fromLatin1(f));
            if (d.isValid())
                return naive::dateTime(d.date());
            const QDate day = QDate::fromString(text.trimmed(), QString::fromLatin1(f));
            if (day.isValid())
                return naive::dateTime(day);
        }
        return text.trimmed().isEmpty() && number >= 1 ? QVariant(naive::fromSerial(std::floor(number))) : QVariant();
    }
    case Kind::Time: {
        const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
        if (t.isValid())
            return naive::timeOnly(t);
        if (!text.trimmed().isEmpty())
            return {};
        const double fraction = number - std::floor(number);
        return fraction > 0 ? QVariant(naive::timeOnly(QTime(0, 0).addSecs(int(std::lround(fraction * 86400)))))
                            : QVariant();
    }
    case Kind::Number: {
        if (text.trimmed().isEmpty())
            return {};
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok);
        return ok ? d : number;
    }
    case Kind::Text:
    case Kind::Skip: break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool locateVar(TClientDataSet* ADatos, const QString& AVariable)
{
    return ADatos && ADatos->Active() && ADatos->FindField(kNombreVar)
           && ADatos->Locate(kNombreVar, AVariable, loCaseInsensitive);
}

QString rowText(TClientDataSet* ds, const QString& name)
{
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsString() : QString();
}

double rowNumber(TClientDataSet* ds, const QString& name)
{
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

} // namespace

QList<QWidget*> TFormUtil::dataControls(QWidget* AForm)
{
    QList<QWidget*> out;
    if (!AForm)
        return out;
    QSet<QString> seen;
    for (QWidget* w : AForm->findChildren<QWidget*>()) {
        auto* e = dynamic_cast<DataEditor*>(w);
        if (!e || e->Tag() == 0 || w->objectName().isEmpty() || kindOf(w) == Kind::Skip || !isOwnControl(AForm, w))
            continue;
        const QString name = w->objectName().toLower();
        if (seen.contains(name))
            continue;   // the first control of a name stands for it
        seen.insert(name);
        out << w;
    }
    return out;
}

void TFormUtil::generarDataForm(QWidget* AForm, TClientDataSet* ADatos)
{
    if (!ADatos)
        return;
    const QString index = ADatos->IndexFieldNames();
    ensureLayout(ADatos);
    ADatos->DisableControls();
    for (QWidget* w : dataControls(AForm)) {
        const Stored v = storedValue(w, *dynamic_cast<DataEditor*>(w));
        ADatos->Append();
        ADatos->FieldByName(kNombreVar)->SetValue(w->objectName().toLower());
        ADatos->FieldByName(kValorStr)->SetValue(v.text);
        ADatos->FieldByName(kValorNum)->SetValue(v.number);
        ADatos->Post();
    }
    ADatos->EnableControls();
    if (!index.isEmpty() && ADatos->IndexFieldNames() != index)
        ADatos->SetIndexFieldNames(index);
    ADatos->First();
}

void TFormUtil::cargarDataForm(QWidget* AForm, TClientDataSet* ADatos)
{
    if (!ADatos || !ADatos->Active() || !ADatos->FindField(kNombreVar))
        return;
    const int keep = ADatos->RecNo();
    for (QWidget* w : dataControls(AForm)) {
        if (!ADatos->Locate(kNombreVar, w->objectName().toLower(), loCaseInsensitive))
            continue;
        dynamic_cast<DataEditor*>(w)->setEditValue(
            loadedValue(w, rowText(ADatos, kValorStr), rowNumber(ADatos, kValorNum)));
    }
    if (keep > 0)
        ADatos->SetRecNo(keep);
}

void TFormUtil::generarTableData(QWidget* AForm, TClientDataSet* ADatos, TClientDataSet* ATarget)
{
    if (!ATarget)
        return;
    QHash<QString, QWidget*> controls;
    for (QWidget* w : dataControls(AForm))
        controls.insert(w->objectName().toLower(), w);

    struct Column {
        QString name, text;
        double number = 0;
        Kind kind = Kind::Text;
    };
    QList<Column> columns;
    QSet<QString> seen;
    if (ADatos && ADatos->Active() && ADatos->FindField(kNombreVar)) {
        const int keep = ADatos->RecNo();
        for (ADatos->First(); !ADatos->Eof(); ADatos->Next()) {
            const QString name = rowText(ADatos, kNombreVar).trimmed();
            if (name.isEmpty() || seen.contains(name.toLower()))
                continue;
            seen.insert(name.toLower());
            QWidget* w = controls.value(name.toLower());
            columns.append({name, rowText(ADatos, kValorStr), rowNumber(ADatos, kValorNum),
                            w ? kindOf(w) : Kind::Text});
        }
        if (keep > 0)
            ADatos->SetRecNo(keep);
    }
    // A record saved before one of the form's fields existed still prints: the field the
    // designs name stands empty in the row.
    for (QWidget* w : dataControls(AForm)) {
        const QString name = w->objectName().toLower();
        if (!seen.contains(name)) {
            seen.insert(name);
            columns.append({name, QString(), 0, kindOf(w)});
        }
    }

    ATarget->Close();
    ATarget->FieldDefs().Clear();
    for (const Column& c : columns) {
        switch (c.kind) {
        case Kind::Number: ATarget->FieldDefs().Add(c.name, ftFloat); break;
        case Kind::Date:
        case Kind::Time: ATarget->FieldDefs().Add(c.name, ftDateTime); break;
        default: ATarget->FieldDefs().Add(c.name, ftMemo); break;
        }
    }
    ATarget->CreateDataSet();
    ATarget->Append();
    for (const Column& c : columns) {
        TField* f = ATarget->FieldByName(c.name);
        switch (c.kind) {
        case Kind::Number:
            if (!c.text.trimmed().isEmpty())
                f->SetValue(c.number);
            break;
        case Kind::Date:
        case Kind::Time: {
            const QVariant v = loadedValue(controls.value(c.name.toLower()), c.text, c.number);
            if (v.isValid())
                f->SetValue(v);
            break;
        }
        default: f->SetValue(c.text); break;
        }
    }
    ATarget->Post();
}

QString TFormUtil::getVarValueStr(TClientDataSet* ADatos, const QString& AVariable)
{
    return locateVar(ADatos, AVariable) ? rowText(ADatos, kValorStr) : QString();
}

QString TFormUtil::getVarValueCod(TClientDataSet* ADatos, const QString& AVariable)
{
    if (!locateVar(ADatos, AVariable))
        return QString();
    const QString text = rowText(ADatos, kValorStr);
    if (!text.trimmed().isEmpty())
        return text;
    TField* num = ADatos->FindField(kValorNum);
    return num && !num->IsNull() ? numberText(num->AsFloat()) : QString();
}

double TFormUtil::getVarValueNum(TClientDataSet* ADatos, const QString& AVariable)
{
    return locateVar(ADatos, AVariable) ? rowNumber(ADatos, kValorNum) : 0.0;
}

void TFormUtil::setComboValue(ImageComboBox* ACombo, const QVariant& AValue)
{
    if (!ACombo)
        return;
    ACombo->setEditValue(AValue.isValid() && ACombo->Items().indexOfValue(AValue) >= 0 ? AValue : QVariant());
}
