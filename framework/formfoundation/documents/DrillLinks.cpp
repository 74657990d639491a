#include "framework/formfoundation/documents/DrillLinks.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

template class SpecList<DrillLink>;

DrillLink::~DrillLink() = default;

namespace {

QString keyField(const DrillLink& ALink)
{
    if (!ALink.keyField.isEmpty() || ALink.lines.isEmpty())
        return ALink.keyField;
    return ALink.lines.at(ALink.lines.size() - 1).second;
}

// A key is there when it is not null, not empty, and not a number 0 or less.
bool holdsKey(const QVariant& AValue)
{
    if (!AValue.isValid() || AValue.isNull())
        return false;
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty())
        return false;
    bool number = false;
    const qint64 n = text.toLongLong(&number);
    return !number || n > 0;
}

} // namespace

DrillLink DrillLinks::voucher(const QString& AColumn, const QString& ATipoField, const QString& ADocumentoField,
                              const QString& ALibrary)
{
    return {.column = AColumn,
            .library = ALibrary,
            .formClass = QStringLiteral("TfrmAccountingVouchersDocm"),
            .lines = {{QStringLiteral("TipoDocId"), ATipoField}, {QStringLiteral("Documento"), ADocumentoField}}};
}

const DrillLink* DrillLinks::linkOf(const GridColumn* AColumn) const
{
    if (!AColumn)
        return nullptr;
    for (const DrillLink& link : FLinks)
        if (link.column == AColumn->objectName())
            return &link;
    return nullptr;
}

CellStyle* DrillLinks::style(const GridColumn* AColumn, TdmBase* ADm) const
{
    return ADm && linkOf(AColumn) ? ADm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
}

Qt::CursorShape DrillLinks::cursor(const GridRecord& ARecord, const GridColumn* AColumn) const
{
    const DrillLink* link = linkOf(AColumn);
    return link && holdsKey(ARecord.Values(keyField(*link))) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

bool DrillLinks::open(TfrmBase& AForm, const TClientDataSet& ARows, const GridColumn* AColumn) const
{
    const DrillLink* link = linkOf(AColumn);
    if (!link)
        return false;
    const bool row = ARows.Active() && !ARows.IsEmpty();
    open(AForm, *link, [&ARows, row](const QString& AField) {
        const TField* f = row ? ARows.FindField(AField) : nullptr;
        return f ? f->Value() : QVariant();
    });
    return true;
}

bool DrillLinks::open(TfrmBase& AForm, const DrillLink& ALink, const std::function<QVariant(const QString&)>& AValues)
{
    if (!holdsKey(AValues(keyField(ALink))))
        return false;
    StringList params;
    for (const auto& [line, field] : ALink.lines)
        params.add(line + QLatin1Char('=') + AValues(field).toString());
    AForm.OpenNewForm(ALink.library, ALink.formClass, &params, nullptr, ALink.sameForm);
    return true;
}

bool DrillLinks::openVoucher(TfrmBase& AForm, const DocKey& AKey)
{
    if (AKey.tipoDocId.isEmpty())
        return false;
    return open(AForm, voucher(QString()), [&AKey](const QString& AField) {
        return AField == QLatin1String("TipoDocId") ? QVariant(AKey.tipoDocId) : QVariant(AKey.documento);
    });
}
