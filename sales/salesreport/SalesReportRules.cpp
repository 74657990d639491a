#include "sales/salesreport/SalesReportRules.h"

#include "framework/formfoundation/reports/ReportParams.h"

namespace SalesReport {

namespace {

using R = Currency::Rounding;

QString ref(const QString& AField)
{
    return ReportParams::fieldRef(AField);
}

} // namespace

QList<Grouping> invoiceGroupings()
{
    return {{QString(), QStringLiteral("Sin Agrupar")},
            {QStringLiteral("NombreTercAg"), QStringLiteral("Vendedor")},
            {QStringLiteral("NombreTercCr"), QStringLiteral("Facturador")},
            {QStringLiteral("NombreTerc"), QStringLiteral("Cliente")},
            {QStringLiteral("CodigoBod"), QStringLiteral("Bodega")},
            {QStringLiteral("TipoDocId"), QStringLiteral("Tipo de Factura")},
            {QStringLiteral("ProyectoId"), QStringLiteral("Centro de Costo")}};
}

QList<Grouping> productGroupings(const QStringList& AClassNames)
{
    QList<Grouping> out{{QStringLiteral("0"), QStringLiteral("Sin Agrupar")},
                        {QStringLiteral("NombreTerc"), QStringLiteral("Cliente")},
                        {QStringLiteral("NombreTercAg"), QStringLiteral("Vendedor")},
                        {QStringLiteral("GrupoId"), QStringLiteral("Grupo Productos")},
                        {QStringLiteral("ProyectoId"), QStringLiteral("Centro de Costo")}};
    for (int n = 1; n <= 5; ++n) {
        const QString name = AClassNames.value(n - 1).trimmed();
        if (!name.isEmpty())
            out.append({QStringLiteral("CodigoClas") + QString::number(n), name});
    }
    return out;
}

NextGroupings nextGroupings(const QList<Grouping>& AItems, int AChosen)
{
    NextGroupings next;
    next.enabled = AChosen > 0;
    for (int i = 0; i < AItems.size(); ++i)
        if (i == 0 || i != AChosen)
            next.items.append(AItems.at(i));
    return next;
}

GroupExpression groupExpression(const QString& AValue)
{
    struct Entry {
        const char* value;
        const char* condition;
        const char* code;
        const char* name;
    };
    static const Entry entries[] = {
        {"NombreTercAg", "AgenteId", "NumeroNitAg", "NombreTercAg"},
        {"NombreTercCr", "CreadoPor", "NumeroNitCr", "NombreTercCr"},
        {"NombreTerc", "TerceroId", "NumeroNit", "NombreTerc"},
        {"CodigoBod", "CodigoBod", "CodigoBod", "NombreBod"},
        {"TipoDocId", "TipoDocId", "TipoDocId", "NombreTDoc"},
        {"GrupoId", "CodigoGrp", "CodigoGrp", "NombreGrp"},
        {"ProyectoId", "CodigoProy", "CodigoProy", "NombreProy"},
    };
    for (const Entry& e : entries)
        if (AValue == QLatin1String(e.value))
            return {ref(QLatin1String(e.condition)),
                    ReportParams::groupTitle({QLatin1String(e.code), QLatin1String(e.name)})};
    static const QString kClass = QStringLiteral("CodigoClas");
    if (AValue.size() == kClass.size() + 1 && AValue.startsWith(kClass)) {
        const QChar n = AValue.back();
        if (n >= QLatin1Char('1') && n <= QLatin1Char('5'))
            return {ref(kClass + n), ReportParams::groupTitle({QStringLiteral("CodClasif") + n,
                                                               QStringLiteral("CodigoCAlt") + n,
                                                               QStringLiteral("NombreClas") + n})};
    }
    return {};
}

bool ungrouped(const QString& AValue)
{
    return AValue.isEmpty() || AValue == QLatin1String("0");
}

QString sortOrder(Kind AKind, const QStringList& AGroupValues)
{
    if (AKind == Kind::Hours)
        return {};
    // Built as the designs expect it: a name already in the text (even inside a longer
    // name) is not added again.
    QString text;
    const auto add = [&text](const QString& AName) { text += AName + QLatin1Char(';'); };
    const auto addNew = [&](const char* AName) {
        if (!text.contains(QLatin1String(AName)))
            add(QLatin1String(AName));
    };
    for (const QString& v : AGroupValues)
        if (!ungrouped(v))
            add(v);
    if (AKind == Kind::Product || AKind == Kind::Orders)
        addNew("CodigoProd");
    addNew("FechaDoc");
    addNew("TipoDocId");
    addNew("Documento");
    if (AKind == Kind::Product && !text.contains(QLatin1String("ProyectoId")))
        add(QStringLiteral("CodigoProy"));
    text.chop(1);
    return text;
}

const std::array<QString, FieldCount>& fieldNames()
{
    static const std::array<QString, FieldCount> names{
        QStringLiteral("SubTotal"),      QStringLiteral("Comision"),      QStringLiteral("ComGrupo"),
        QStringLiteral("Comisionprod"),  QStringLiteral("ValorComision"), QStringLiteral("ValorComGrupo"),
        QStringLiteral("ValorComProd"),  QStringLiteral("PorcDescuento"), QStringLiteral("TotalDes"),
        QStringLiteral("BaseExenta"),    QStringLiteral("BaseGravada"),   QStringLiteral("TotalRet"),
        QStringLiteral("TotalIVA"),      QStringLiteral("TotalFac"),      QStringLiteral("CostoMov"),
        QStringLiteral("Cantidad")};
    return names;
}

void applyRowRules(Row& ARow, Kind AKind, bool ACanSeeCost)
{
    auto& v = ARow.value;
    const auto& has = ARow.has;
    const auto put = [&ARow](Field AField, Currency AValue) {
        if (!ARow.has[AField])
            return;
        ARow.value[AField] = AValue;
        ARow.assigned.set(AField);
    };
    const Currency hundred = Currency::fromInt(100);
    const auto commission = [&](Field ARate, Field AValue) {
        if (has[ARate])
            put(AValue, Currency::mulDiv(v[SubTotal], v[ARate], hundred, 4, R::HalfEven));
    };
    commission(Comision, ValorComision);
    commission(ComGrupo, ValorComGrupo);
    commission(Comisionprod, ValorComProd);
    if (has[PorcDescuento] && has[SubTotal] && has[TotalDes]) {
        const Currency gross = v[SubTotal] + v[TotalDes];
        if (gross != Currency())
            put(PorcDescuento, Currency::mulDiv(v[TotalDes], hundred, gross, 4, R::HalfEven));
    }
    const bool invoice = AKind != Kind::Product && AKind != Kind::Orders;
    if (ARow.estado == QLatin1String("AN")) {
        const auto zero = [&](std::initializer_list<Field> AFields) {
            for (Field f : AFields)
                put(f, Currency());
        };
        if (invoice)
            zero({BaseExenta, BaseGravada, TotalRet});
        zero({SubTotal, TotalIVA, TotalFac, TotalDes, CostoMov, ValorComision, ValorComGrupo, ValorComProd});
        if (AKind == Kind::Product)
            zero({Cantidad});
    }
    if (invoice && ARow.alcance == QLatin1String("DV"))
        put(TotalRet, -v[TotalRet]);
    if (!ACanSeeCost)
        put(CostoMov, Currency());
}

QList<Share> shares(const QList<Currency>& AValues)
{
    Currency total;
    for (const Currency& v : AValues)
        total += v;
    QList<Share> out;
    Currency running;
    const Currency hundred = Currency::fromInt(100);
    for (const Currency& v : AValues) {
        const Currency share = total == Currency() ? Currency() : Currency::mulDiv(v, hundred, total, 4, R::HalfEven);
        running += share;
        out.append({share, running});
    }
    return out;
}

Currency commission(Currency ASubTotal, Currency ARate)
{
    return Currency::mulDiv(ASubTotal, ARate, Currency::fromInt(100), 4, R::HalfEven);
}

PrefixRow prefixRow(Currency ANet, Currency ADiscount, Currency AUnits, Currency ADocuments)
{
    const Currency zero;
    const Currency one = Currency::fromInt(1);
    PrefixRow row{.subTotal = ANet + ADiscount, .totalFac = ANet};
    if (AUnits > zero)
        row.precioUnd = Currency::mulDiv(ANet, one, AUnits, 4, R::HalfEven);
    if (ADocuments > zero) {
        row.itemsXDoc = Currency::mulDiv(AUnits, one, ADocuments, 4, R::HalfEven);
        row.totalFacDoc = Currency::mulDiv(ANet, one, ADocuments, 4, R::HalfEven);
    }
    if (row.subTotal > zero)
        row.porcDcto = Currency::mulDiv(ADiscount, Currency::fromInt(100), row.subTotal, 4, R::HalfEven);
    return row;
}

} // namespace SalesReport
