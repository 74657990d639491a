#include "accounting/common/CostCentreCheck.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

CodeCheck costCentreCheck(const QString& AObjectName, const QString& ALabelObject, const CostCentreCheckTexts& ATexts)
{
    return CodeCheck{.objectName = AObjectName,
                     .cls = QStringLiteral("TContable"),
                     .method = QStringLiteral("getProyectoXCodigo"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}},
                     .mustContain = QStringLiteral("."),
                     .mustContainMessage = ATexts.notAuxiliary,
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = ATexts.notFound}},
                     .tagField = QStringLiteral("ProyectoId"),
                     .labelObject = ALabelObject,
                     .labelField = ALabelObject.isEmpty() ? QString() : QStringLiteral("NombreProy")};
}

CodeCheck anyCostCentreCheck(const QString& AObjectName, const QString& ALabelObject)
{
    CodeCheck c = costCentreCheck(AObjectName, ALabelObject);
    c.mustContain.clear();
    return c;
}

int sessionCostCentre(const TdmBase* ADm)
{
    TClientDataSet* prm = ADm ? ADm->tbSessionPrm : nullptr;
    TField* f = prm && prm->Active() && !prm->IsEmpty() ? prm->FindField(QStringLiteral("ProyectoId")) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
