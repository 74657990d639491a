#include "framework/formfoundation/periods/PeriodCombo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QList>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>

namespace PeriodCombo {

QString noPeriodText()
{
    return QStringLiteral("No hay un periodo disponible");
}

namespace {

struct Entry {
    int id = 0;
    QString text;
    QVariant value;
};

// The combo's items replaced with the entries, chosen as asked, under held signals.
void setEntries(QComboBox& combo, const QList<Entry>& entries, const Fill& how)
{
    const QSignalBlocker block(&combo);
    auto* image = qobject_cast<ImageComboBox*>(&combo);
    const auto add = [&](const QString& text, const QVariant& value) {
        if (image)
            image->Items().Add(text, value);
        else
            combo.addItem(text, value);
    };
    combo.setCurrentIndex(-1);
    if (image)
        image->Items().Clear();
    else
        combo.clear();
    for (const Entry& e : entries)
        add(e.text, e.value);
    if (combo.count() == 0 && !how.emptyText.isEmpty())
        add(how.emptyText, 0);
    int chosen = -1;
    if (combo.count() > 0 && how.choose != Choose::None)
        chosen = how.choose == Choose::First ? 0 : combo.count() - 1;
    // Under the held signals: neither the change signal nor an image combo's OnChange runs.
    combo.setCurrentIndex(chosen);
}

// The rows of the dataset in that order (1-based), the cursor put back.
QList<Entry> entriesOf(TClientDataSet& periods, const QList<int>& rows, const Fill& how)
{
    QList<Entry> out;
    const int keep = periods.RecNo();
    TField* text = periods.FieldByName(how.textField);
    TField* value = periods.FieldByName(how.valueField);
    for (int row : rows) {
        periods.SetRecNo(row);
        const QVariant v = value->Value();
        out.append({v.toInt(), text->AsString(), v});
    }
    if (keep > 0)
        periods.SetRecNo(keep);
    return out;
}

} // namespace

void fill(QComboBox& combo, TClientDataSet& periods, const Fill& how)
{
    QList<Entry> entries;
    if (periods.Active()) {
        const int count = periods.RecordCount();
        QList<int> rows;
        if (how.order == Order::LatestFirst)
            for (int row = count; row >= 1; --row)
                rows << row;
        else
            for (int row = std::max(how.firstRow, 1); row <= count; ++row)
                rows << row;
        if (how.maxEntries > 0 && rows.size() > how.maxEntries)
            rows = rows.mid(0, how.maxEntries);
        entries = entriesOf(periods, rows, how);
    }
    setEntries(combo, entries, how);
}

void fillFollowing(QComboBox& combo, TClientDataSet& periods, int periodoId, int maxEntries, const Fill& how)
{
    QList<Entry> entries;
    if (periods.Active() && periodoId > 0) {
        QList<int> rows;
        for (int row = 1; row <= periods.RecordCount(); ++row)
            rows << row;
        for (const Entry& e : entriesOf(periods, rows, how))
            if (e.id >= periodoId)
                entries << e;
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
        if (maxEntries > 0 && entries.size() > maxEntries)
            entries = entries.mid(0, maxEntries);
    }
    setEntries(combo, entries, how);
}

int periodoId(const QComboBox& combo)
{
    if (combo.currentIndex() < 0)
        return 0;
    if (const auto* image = qobject_cast<const ImageComboBox*>(&combo))
        return image->editValue().toInt();
    return combo.currentData().toInt();
}

bool hasPeriod(const QComboBox& combo)
{
    return periodoId(combo) != 0;
}

QString periodText(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? QString() : combo.currentText();
}

} // namespace PeriodCombo
