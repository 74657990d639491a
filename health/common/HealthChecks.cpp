#include "health/common/HealthChecks.h"

#include "platform/data/ClientDataSet.h"

void VerificarNivelesVinculacion(TClientDataSet& ANiveles)
{
    if (!ANiveles.Active())
        return;
    for (int level = 0; level <= 6; ++level) {
        const QString digit = QString::number(level);
        if (ANiveles.Locate(QStringLiteral("NivelVinc"), digit))
            continue;
        ANiveles.Append();
        ANiveles.FieldByName(QStringLiteral("NivelVinc"))->SetAsString(digit);
        ANiveles.FieldByName(QStringLiteral("NombreNiv"))->SetAsString(digit);
        ANiveles.Post();
    }
}

CodeCheck productCheck(const QString& AObjectName, const ProductCheckTexts& ATexts, const QString& AMethod)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = AMethod;
    c.params = {{CodeCheckParam::Text, QStringLiteral("CodigoProd")}};
    c.refusals = {{CodeRefusal::NoRow, {}, {}, ATexts.notFound},
                  {CodeRefusal::FieldNotIn, QStringLiteral("Estado"), {QStringLiteral("AC")}, ATexts.blocked}};
    c.assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")}};
    return c;
}
