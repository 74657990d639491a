#include "framework/formfoundation/catalog/SearchCriteria.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <limits>

namespace {

template <class T>
T& boxOf(const SearchCriterion& c)
{
    auto* box = qobject_cast<T*>(c.box);
    if (!box)
        throw AppError(QStringLiteral("El criterio de búsqueda \"%1\" no corresponde a su control.")
                           .arg(QString::fromUtf8(c.name)));
    return *box;
}

qint64 numberOf(const SearchCriterion& c)
{
    if (auto* calc = qobject_cast<CalcEdit*>(c.box)) {
        // A calculator box shows whole numbers but holds what was worked out: rounded,
        // and kept inside the range a count can take.
        const double v = calc->Value();
        if (!(v > -9.2e18 && v < 9.2e18))
            return v > 0 ? std::numeric_limits<qint64>::max() : 0;
        return qRound64(v);
    }
    if (auto* large = qobject_cast<LargeIntSpinEdit*>(c.box))
        return large->Value();
    return boxOf<SpinEdit>(c).Value();
}

QString textOf(const SearchCriterion& c)
{
    if (auto* line = qobject_cast<QLineEdit*>(c.box))   // TextEdit, LookupComboBox
        return line->text().trimmed();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(c.box))
        return spin->text().trimmed();
    return boxOf<QLineEdit>(c).text();   // throws
}

} // namespace

QString searchCriterionValue(const SearchCriterion& c)
{
    switch (c.kind) {
    case SearchCriterion::Date: {
        const QDateTime d = boxOf<DateEdit>(c).Date();
        return d.isValid() && d.date() > naive::epochOfSerials() ? DateToStr(d) : QString();
    }
    case SearchCriterion::Number:
        return QString::number(numberOf(c));
    case SearchCriterion::Text:
        return textOf(c);
    case SearchCriterion::Code:
        return QString::number(boxOf<LookupComboBox>(c).Tag());
    case SearchCriterion::Choice:
        return boxOf<ImageComboBox>(c).editValue().toString();
    case SearchCriterion::ChoiceOrAll: {
        ImageComboBox& box = boxOf<ImageComboBox>(c);
        return box.ItemIndex() > 0 ? box.editValue().toString() : QString();
    }
    }
    return QString();
}

bool searchCriterionHeld(const SearchCriterion& c)
{
    switch (c.kind) {
    case SearchCriterion::Number:
        return numberOf(c) > 0;
    case SearchCriterion::Code:
        return !boxOf<LookupComboBox>(c).text().trimmed().isEmpty();
    default:
        return !searchCriterionValue(c).isEmpty();
    }
}

void putSearchCriteria(TfrmBase& ADialog, std::initializer_list<SearchCriterion> ACriteria)
{
    // Read every box first, so a box of the wrong class leaves the results as they were.
    QStringList lines;
    for (const SearchCriterion& c : ACriteria)
        if (c.send == SearchCriterion::Always || searchCriterionHeld(c))
            lines << QString::fromUtf8(c.name) + QLatin1Char('=') + searchCriterionValue(c);
    ADialog.Results().clear();
    for (const QString& line : lines)
        ADialog.Results().add(line);
}
