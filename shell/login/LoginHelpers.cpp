#include "shell/login/LoginHelpers.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QStringList>

namespace LoginForms {

CloseOnExit::~CloseOnExit()
{
    if (cn) {
        try {
            cn->CloseConexion();
        } catch (...) {
        }
    }
}

void requireValue(DataEditor* editor, const QString& message)
{
    if (!editor->isEmptyValue())
        return;
    if (QWidget* w = editor->widget())
        w->setFocus();
    throw AppError(message);
}

void verifyEdits(std::initializer_list<DataEditor*> editors)
{
    for (DataEditor* e : editors) {
        if (!e)
            continue;
        try {
            e->postEditValue();
        } catch (...) {
            if (QWidget* w = e->widget())
                w->setFocus();
            throw;
        }
    }
}

void fillImageCombo(ImageComboBox* combo, TClientDataSet* ds, const QString& descField, const QString& valueField)
{
    combo->Items().Clear();
    if (!ds->Active())
        return;
    ds->First();
    while (!ds->Eof()) {
        combo->Items().Add(ds->FieldByName(descField)->AsString(), ds->FieldByName(valueField)->AsString());
        ds->Next();
    }
    ds->First();
}

bool selectValue(ImageComboBox* combo, const QVariant& value)
{
    const int i = combo->Items().indexOfValue(value);
    combo->setItemIndex(i);
    return i >= 0;
}

QString fieldText(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsString() : QString();
}

int fieldInt(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qlonglong x = i < pa.size() ? pa[i].trimmed().toLongLong() : 0;
        const qlonglong y = i < pb.size() ? pb[i].trimmed().toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace LoginForms
