#include "framework/formfoundation/periods/PeriodCombo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QList>
#include <QSignalBlocker>

#include <algorithm>

namespace PeriodCombo {

QString noPeriodText()
{
    return QStringLiteral("No hay un periodo disponible");
}

void fill(QComboBox& combo, TClientDataSet& periods, const Fill& how)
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
    if (periods.Active()) {
        const int keep = periods.RecNo();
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
        TField* text = periods.FieldByName(how.textField);
        TField* value = periods.FieldByName(how.valueField);
        for (int row : rows) {
            periods.SetRecNo(row);
            add(text->AsString(), value->Value());
        }
        if (keep > 0)
            periods.SetRecNo(keep);
    }
    if (combo.count() == 0 && !how.emptyText.isEmpty())
        add(how.emptyText, 0);
    int chosen = -1;
    if (combo.count() > 0 && how.choose != Choose::None)
        chosen = how.choose == Choose::First ? 0 : combo.count() - 1;
    // Under the held signals: neither the change signal nor an image combo's OnChange runs.
    combo.setCurrentIndex(chosen);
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
