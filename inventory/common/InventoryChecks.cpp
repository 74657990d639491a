#include "inventory/common/InventoryChecks.h"

#include "platform/data/ClientDataSet.h"

namespace {

CodeCheck inventarCheck(const QString& AObjectName, const QString& AMethod, const QString& AParam,
                        const QString& AIdField, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TInventar");
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = AParam}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.tagField = AIdField;
    return c;
}

} // namespace

CodeCheck familyCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getFamiliaXCodigo"), QStringLiteral("CodigoFam"),
                         QStringLiteral("FamiliaId"), ANotFound);
}

CodeCheck productGroupCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getGrupoProdXCod"), QStringLiteral("CodigoGrp"),
                         QStringLiteral("GrupoId"), ANotFound);
}

CodeCheck detailGroupCheck(const QString& AObjectName)
{
    CodeCheck c = productGroupCheck(AObjectName);
    c.refusals.append({.kind = CodeRefusal::FieldNotIn,
                       .field = QStringLiteral("NivelGrupo"),
                       .values = {QStringLiteral("D")},
                       .message = InventoryTexts::GrupoNoDetalle});
    return c;
}

CodeCheck productGroupNameCheck(const QString& AObjectName)
{
    CodeCheck c = productGroupCheck(AObjectName);
    c.refusals = {};
    return c;
}

CodeCheck catalogProductCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getProductoXCodigo"), QStringLiteral("CodigoProd"),
                         QStringLiteral("ProductoId"), ANotFound);
}

CodeCheck classificationCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c = inventarCheck(AObjectName, QStringLiteral("getClasificaProdXCodigo"), QStringLiteral("CodigoAlt"),
                                QString(), ANotFound);
    c.params = {{.src = CodeCheckParam::Tag, .name = QStringLiteral("CodClasif")},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoAlt")}};
    return c;
}

CodeCheck taxRateCheck(const QString& AObjectName, int ATipoImpto, const QString& ANotFound)
{
    CodeCheck c = inventarCheck(AObjectName, QStringLiteral("getTarifaImptoXCod"), QStringLiteral("CodigoTar"),
                                QStringLiteral("TarifaId"), ANotFound);
    if (ATipoImpto > 0)
        c.refuseIf = [ATipoImpto](TClientDataSet& reply) {
            const TField* tipo = reply.FindField(QStringLiteral("TipoImpto"));
            if (!tipo || tipo->IsNull() || tipo->AsString().trimmed().isEmpty())
                return QString();
            return tipo->AsInteger() == ATipoImpto ? QString() : InventoryTexts::TarifaOtroTipo;
        };
    return c;
}

CodeCheck warehouseCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getBodegaXCod"), QStringLiteral("CodigoBod"),
                         QStringLiteral("BodegaId"), ANotFound);
}

CodeCheck transactionCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getMotivoXCod"), QStringLiteral("CodigoMot"),
                         QStringLiteral("MotivoId"), ANotFound);
}

CodeCheck transferTypeCheck(const QString& AObjectName, const QString& ANotFound)
{
    return inventarCheck(AObjectName, QStringLiteral("getTipoTrasladoXCod"), QStringLiteral("CodigoTra"),
                         QStringLiteral("TipoTraId"), ANotFound);
}
