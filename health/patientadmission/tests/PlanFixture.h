#pragma once
// What the tests of the management plan and its pickers start from: the admission 1520
// of ANA PEREZ (history 12) on a contract of the contributive regime and level 2, the
// consultation that originates the plan, its order lines and products as the server
// sends them, and the patient's earlier plans.
//
//   replyPlan({{"Regimen", "1"}, {"NivelComp", 2}});
//   producto("M01", {{"TipoRegId", "M"}, {"RegimenCont", "N"}});
//   TfrmBase* plan = openPlan({"TipoOrden=P"});
#include "health/patientadmission/tests/ClinicalFixture.h"

namespace padm {

inline const QStringList kPlanLineColumns = {
    "ItemId:I",     "IngresoId:I",   "NovedadId:I",   "ProductoId:I",  "CodigoProd:S20", "NombreProd:S120",
    "TipoRegId:S2", "Concepto:S2",   "GrupoSerId:I",  "NivelComp:I",   "ProcedimPOS:S1", "Cantidad:C",
    "Dosis:C",      "UnidadVta:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10", "Frecuencia:C",
    "UndFrec:S1",   "Duracion:C",    "viaAdmon:S40",  "Descripcion:M", "EspecialId:I",  "NombreEsp:S80",
};

inline const QStringList kProductoColumns = {
    "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2",   "TipoRegId:S2",  "Concepto:S2",
    "GrupoSerId:I", "NivelComp:I",    "RegimenCont:S1",  "RegimenSubs:S1", "UnidadInv:S10", "UnidadAlt1:S10",
    "UnidadAlt2:S10", "SaldoBod:C",
};

// A product as getProductoXCodigoBal sends it: an active procedure of level 1 inside both
// benefit plans unless `more` says otherwise.
inline QVariantMap productoRow(const QString& codigo, const QVariantMap& more = {})
{
    QVariantMap r{{"ProductoId", 500 + codigo.right(2).toInt()}, {"CodigoProd", codigo}, {"NombreProd", "PRODUCTO " + codigo},
                  {"Estado", "AC"},       {"TipoRegId", "C"},     {"Concepto", "02"},      {"GrupoSerId", 2},
                  {"NivelComp", 1},       {"RegimenCont", "S"},   {"RegimenSubs", "S"},    {"UnidadInv", "UND"},
                  {"SaldoBod", 0}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// An order line as getNovedadDataOrden sends it.
inline QVariantMap lineaPlan(int item, const QString& codigo, const QVariantMap& more = {})
{
    QVariantMap r{{"ItemId", item},        {"IngresoId", 1520},     {"NovedadId", 90},  {"CodigoProd", codigo},
                  {"NombreProd", "PRODUCTO " + codigo}, {"TipoRegId", "C"}, {"ProcedimPOS", "S"},
                  {"Cantidad", 1},         {"UnidadInv", "UND"},    {"UnidadVta", "UND"}, {"UndFrec", "H"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

class PlanFixture : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,PRN=S,DSG=S"));
        replyPlan();
        replyOrden({});
        reply("THospital.getEspecilidadesMed",
              Reply().table("result", {"EspecialId:I", "CodigoEsp:S10", "NombreEsp:S80"},
                            {{1, "MG", "MEDICINA GENERAL"}, {2, "PED", "PEDIATRIA"}}));
        reply("THospital.getProductoXCodigoBal", Reply().table("result", kProductoColumns, {}));
        reply("THospital.guardarNovPlanManejo", novedadGuardada(95, 23));
    }

    // The opening call: the admission, the plan's event row (none for a new one), the
    // contract, the originating consultation (none when `consulta` is false) and the
    // company's parameters.
    void replyPlan(const QVariantMap& contrato = {}, const QList<QVariantMap>& novedad = {}, bool consulta = true,
                   const QString& empresaParams = {}, const QVariantMap& ingreso = {})
    {
        QVariantMap c{{"ContratoId", 31}, {"Regimen", "1"}, {"NivelComp", 2}};
        for (auto it = contrato.begin(); it != contrato.end(); ++it)
            c.insert(it.key(), it.value());
        Reply r;
        r.member("Ingreso", rowsJson(kHubIngresoColumns, {hubIngreso(ingreso)}));
        QStringList novedadColumns = kNovedadColumns;
        novedadColumns << "TipoOrden:S1" << "DiagnostSal:S10" << "NombreDiag:S200";
        r.member("Novedad", rowsJson(novedadColumns, novedad));
        r.member("Contrato", rowsJson({"ContratoId:I", "Regimen:S2", "NivelComp:I"}, {c}));
        QList<QVariantMap> consultas;
        if (consulta)
            consultas << QVariantMap{{"DiagnostSal", "K35"},        {"NombreDiag", "APENDICITIS AGUDA"},
                                     {"NombreEspRsp", "MEDICINA GENERAL"}, {"PersonalNom", "DR LUIS PEREZ"},
                                     {"PersonalId", 15},            {"FechaAtn", dateTime(2024, 3, 1, 8, 10)}};
        r.member("Consulta", rowsJson({"DiagnostSal:S10", "NombreDiag:S200", "NombreEspRsp:S80", "PersonalNom:S80",
                                       "PersonalId:I", "FechaAtn:D"},
                                      consultas));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Params:M"},
                {{1, "CLINICA SAN RAFAEL", 0, empresaParams}});
        r.table("TipoDoc", {"TipoDocId:S5", "NombreTipoDc"}, {{"CC", "CEDULA"}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        reply("THospital.getPlanManejoParams", r);
    }

    // The saved plan's data: its form values, order lines and prior treatments.
    void replyOrden(const QList<QVariantMap>& lineas, const QList<std::pair<QString, QString>>& datos = {},
                    const QList<QVariantMap>& anteriores = {})
    {
        Reply r;
        r.member("Detalle", rowsJson(kPlanLineColumns, lineas));
        r.member("ProdAnt", rowsJson(kPlanLineColumns, anteriores));
        reply("THospital.getNovedadDataOrden", datosForm(datos, r));
    }

    // The product the server finds for a code.
    void producto(const QString& codigo, const QVariantMap& more = {})
    {
        server.on("THospital.getProductoXCodigoBal", {{"CodigoProd", codigo}},
                  Reply().member("result", rowsJson(kProductoColumns, {productoRow(codigo, more)})));
    }

    TfrmBase* openPlan(const QStringList& lines)
    {
        QStringList all{"IngresoId=1520"};
        if (!std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("Operacion="); }))
            all << "Operacion=0";
        return open(QStringLiteral("TfrmPatientAdmissionOrdn"), all + lines);
    }

    // Types a product (unless none is given) and its dose, then adds the line: the first refusal met ("" = added).
    QString addLine(TfrmBase* plan, const QString& codigo, const QString& dosis = QStringLiteral("1"))
    {
        if (!codigo.isEmpty())
            if (const QString refused = typeInto(plan, "dbCodigoProc", codigo); !refused.isEmpty())
                return refused;
        if (!dosis.isEmpty())
            if (const QString refused = typeInto(plan, "dbDosis", dosis); !refused.isEmpty())
                return refused;
        const int before = int(messages.texts().size());
        run(plan, QStringLiteral("acAgregar"));
        return messages.texts().mid(before).join('\n');
    }
};

} // namespace padm
