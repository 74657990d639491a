#include "purchasing/purchaseinvoices/PurchaseLabels.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <QVariantList>

namespace purchase {

int labelCount(const Currency& ACantidad)
{
    const int64_t whole = ACantidad.truncated();
    return whole < 1 ? 0 : int(whole);
}

int expandLabels(TClientDataSet& ALines, TClientDataSet& ALabels)
{
    CreateFromDataSet(&ALines, &ALabels);
    TField* cantidad = ALines.FindField(QStringLiteral("Cantidad"));
    if (!cantidad || !ALines.Active() || ALines.IsEmpty())
        return 0;
    int made = 0;
    ALabels.DisableControls();
    ALines.DisableControls();
    const int fields = ALines.FieldCount();
    QVariantList values;
    values.reserve(fields);
    try {
        for (ALines.First(); !ALines.Eof(); ALines.Next()) {
            const int n = labelCount(cantidad->AsCurrency());
            if (n == 0)
                continue;
            // The line's values are read once for all its labels.
            values.clear();
            for (int f = 0; f < fields; ++f)
                values << ALines.Fields(f)->Value();
            for (int i = 0; i < n; ++i)
                ALabels.AppendRecord(values);
            made += n;
        }
    } catch (...) {
        ALines.EnableControls();
        ALabels.EnableControls();
        throw;
    }
    ALines.EnableControls();
    ALabels.EnableControls();
    ALabels.First();
    return made;
}

} // namespace purchase
