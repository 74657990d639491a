#include "framework/formfoundation/documents/LineTaxLists.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"

void fillLineTaxLists(std::span<const LineTaxList> ALists)
{
    for (const LineTaxList& l : ALists) {
        l.combo->Items().Clear();
        if (!l.rates || !l.rates->Active() || !l.rates->FindField(QLatin1String(l.key)))
            continue;
        FormHelpers::forEachRow(*l.rates, [&l] {
            l.combo->Items().Add(FormatFloat(QLatin1String(l.format),
                                             l.rates->FieldByName(QStringLiteral("TasaImpto"))->AsCurrency().toDouble()),
                                 l.rates->FieldByName(QLatin1String(l.key))->Value());
        });
    }
}

void applyLineTaxChoice(std::span<const LineTaxList> ALists, const ImageComboBox* ACombo,
                        const std::function<void(const QString& field, const QVariant& value)>& ASet)
{
    for (const LineTaxList& l : ALists) {
        if (l.combo != ACombo || !l.rates || !l.rates->Active() || l.rates->IsEmpty())
            continue;
        const QVariant id = ACombo->editValue();
        if (!id.isValid() || id.toString().isEmpty() || !l.rates->Locate(QLatin1String(l.key), QVariantList{id}))
            return;
        ASet(QLatin1String(l.rate), l.rates->FieldByName(QStringLiteral("TasaImpto"))->Value());
        ASet(QLatin1String(l.code), FormHelpers::fieldText(l.rates, QStringLiteral("CodigoTar")));
        ASet(QLatin1String(l.id), id);
        return;
    }
}
