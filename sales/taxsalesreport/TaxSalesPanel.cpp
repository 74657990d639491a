#include "sales/taxsalesreport/TaxSalesPanel.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"

namespace TaxSalesPanel {

ReportField prefixes(const QString& ALabel, const QString& AField, const QString& AEmptyText)
{
    return {.objectName = QStringLiteral("edPrefijos"), .kind = ReportFieldKind::CheckList, .label = ALabel,
            .field = AField, .listValue = ListValue::Tags, .emptyText = AEmptyText};
}

ReportField matrixCheck()
{
    return {.objectName = QStringLiteral("cbIndMatrix"), .kind = ReportFieldKind::Check,
            .label = QStringLiteral("Impresión solo texto (matrix de puntos)")};
}

ReportField userLookup(const QString& AClass, const QString& AMethod, const QString& ANotFound)
{
    CodeCheck c{.objectName = QStringLiteral("edUsuarioId"), .cls = AClass, .method = AMethod};
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.tagField = QStringLiteral("UsuarioId");
    c.labelField = QStringLiteral("NombreUsr");
    return {.objectName = QStringLiteral("edUsuarioId"), .label = QStringLiteral("&Usuario :"),
            .lookup = QStringLiteral("BuscarUsuario"), .check = std::move(c), .codeField = QStringLiteral("CodigoUsr"),
            .nameField = QStringLiteral("NombreUsr"), .labelName = QStringLiteral("lbNombreUsr")};
}

void loadPrefixes(ReportLauncherForm& AForm, const QString& AMethod, const QString& ADataSet)
{
    TClientDataSet* rows = AForm.dataset(ADataSet);
    {
        TTCPClientCall call(AForm.svrCont(), AMethod, QStringLiteral("TContable"));
        call->getDataSet(rows);
    }
    if (rows->Active())
        AForm.fillItems(QStringLiteral("edPrefijos"), *rows,
                        {.descFields = {QStringLiteral("CodigoPre"), QStringLiteral("NombrePre")},
                         .valueField = QStringLiteral("CodigoPre"), .tagField = QStringLiteral("PrefijoId"),
                         .shortField = QStringLiteral("CodigoPre")});
}

QString checkedIds(const ReportLauncherForm& AForm, const QString& AList)
{
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(AList));
    QStringList ids;
    if (list)
        for (qint64 id : list->checkedTags())
            ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

} // namespace TaxSalesPanel
