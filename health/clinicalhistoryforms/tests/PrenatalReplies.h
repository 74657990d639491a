#pragma once
// What the prenatal controls' tests open with: the programme's laboratory variables and
// the opening reply of getParamsFormPyPrenatal, which every generation reads.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

namespace chf {

inline const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "OrdenId:I",  "CodigoProd:S20", "NombreProd:S120",
                                        "Titulo:S120",  "Resultado:M",  "FechaLab:D", "Unidad:S20",     "Referencia:S120",
                                        "LimiteInf:C",  "LimiteSup:C",  "TipoDato:S1", "Valores:M"};

inline QVariantList lab(int producto, int variable, int orden, const char* codigo, const char* titulo, const char* tipo,
                        double inf = 0, double sup = 0, const char* referencia = "", const char* valores = "")
{
    return {producto, variable, orden, codigo, QStringLiteral("EXAMEN %1").arg(codigo), titulo, "", QVariant(), "",
            referencia, inf, sup, tipo, valores};
}

// The programme's laboratory variables.
inline QList<QVariantList> programaLab()
{
    return {lab(1, 23, 0, "A", "Hemoglobina", "N", 12, 16), lab(1, 24, 2, "A", "Grupo", "L", 0, 0, "", "A+\nO+"),
            lab(12, 3, 1, "B", "VDRL", "L", 0, 0, "", "REACTIVO\nNO REACTIVO"), lab(7, 1, 1, "A", "Glicemia", "N")};
}

inline QByteArray pre3Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                             const QList<QVariantList>& laboratorio = programaLab(), const QList<QVariantList>& campos = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPypId:I", "EdadAA:I"}, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"}, {});
    r = empresa(r, 0);
    r.member("Zonas", rowsJson(kHallazgoColumns, zonas()));
    r.member("Habitos", rowsJson(kHallazgoColumns, hallazgos({{"01", "TABAQUISMO"}})));
    r.table("Zung", {"Codigo:S8", "Nombre", "ValorCar:M", "ValorInt:I", "Resultado:I", "Indicador:I"},
            {{"Z1", "Me siento triste", "", 1, 0, 0}});
    r.table("Laboratorio", kLabColumns, laboratorio);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"06", "DETECCION ALTERACIONES EMBARAZO"}});
    r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
    return r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S120"}, campos);
}

} // namespace chf
