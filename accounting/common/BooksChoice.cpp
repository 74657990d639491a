#include "accounting/common/BooksChoice.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"

#include <algorithm>

namespace BooksChoice {

namespace {
const QString kControl = QStringLiteral("cbSistema");
const QString kProperty = QStringLiteral("ItemIndex");
} // namespace

bool fiscalNames(const TdmBase* dm)
{
    return dm && dm->sessionText(QStringLiteral("Sistema")) == QLatin1String("N");
}

QStringList items(const TdmBase* dm)
{
    if (fiscalNames(dm))
        return {QStringLiteral("NIIF"), QStringLiteral("FISCAL")};
    return {QStringLiteral("PCGA"), QStringLiteral("NIIF")};
}

int remembered(int count)
{
    bool ok = false;
    const int index = ReadFromRegister(kControl, kProperty).trimmed().toInt(&ok);
    if (!ok || count <= 0)
        return 0;
    return std::clamp(index, 0, count - 1);
}

void remember(int index)
{
    SaveToRegister(kControl, kProperty, QString::number(index));
}

void fill(ImageComboBox& box, const QStringList& names)
{
    box.Items().Clear();
    for (int i = 0; i < names.size(); ++i)
        box.Items().Add(names.at(i), i);
    box.setItemIndex(remembered(names.size()));
}

} // namespace BooksChoice
