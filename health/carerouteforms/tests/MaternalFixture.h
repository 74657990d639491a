#pragma once
// What the maternal record tests start from: the opening reply of the "PyPrenatal" calls
// for a woman (her admission in a care programme, two examination zones, a habit, two
// alarm signs, a laboratory row, the lists and the server's time), the programme's reply
// and the replies of the habits history, the last results and the save.
//
//   reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(dateTime(1988, 1, 5))));
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "testing/picklists/PickListDoubles.h"

namespace careroute {

inline const QString kAtPu = QStringLiteral("TfrmCareRouteFormsAtPu");
inline const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");

// A woman of 30 at the admission's entry (1 March 2024) in the programme 4.
inline QVariantMap madre(const QDateTime& nacimiento = dateTime(1994, 1, 5), const QVariantMap& more = {})
{
    return ingreso(with({{"FechaNac", nacimiento}, {"ProgPyPId", 4}}, more));
}

inline QByteArray prenatalParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{4, "07", "13"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", tiempoEvl}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "CABEZA", "SI"}, {"02", "ABDOMEN", "SI"}});
    r.table("Habitos", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "TABACO", "NO"}, {"02", "ALCOHOL", "NO"}});
    r.table("Signos", {"Codigo:S20", "Nombre:S320", "Indicador:S20"},
            {{"01", "SANGRADO ABUNDANTE", "SI"}, {"02", "FIEBRE", "SI"}});
    r.member("Laboratorio", rowsJson(kLabColumns, {laboratorio(501, 1, "Hemoglobina")}));
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"07", "DETECCION TEMPRANA"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// The template list is a double: these tests run after the demo's, whose shell loads the
// real list's module.
// A save check's case: the control, a value it refuses, one it takes, and the refusal.
struct CheckCase {
    const char* control;
    QVariant bad;
    QVariant good;
    const char* message;
};
inline std::vector<CheckCase> joinCases(std::initializer_list<std::vector<CheckCase>> parts)
{
    std::vector<CheckCase> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The vital signs the maternal records ask (the weight for height when asked), in order.
inline std::vector<CheckCase> vitalSignCases(bool pesoTalla)
{
    std::vector<CheckCase> out{{"Peso", 0, 60, "No se ha especificado un valor para el PESO (en kgs)"},
                               {"Talla", 0, 160, "No se ha especificado un valor para la TALLA (en cms)"}};
    if (pesoTalla)
        out.push_back({"PesoTalla", 0, 90, "No se ha especificado un valor para el porcentaje de peso/Talla"});
    out.insert(out.end(), {{"Temperatura", 0, 36.5, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
                           {"FrecuenciaCard", 0, 80, "No se ha especificado un valor para la Frecuencia Cardiaca"},
                           {"FrecuenciaResp", 0, 18, "No se ha especificado un valor para la Frecuencia Respiratoria"},
                           {"PresionArtS", 0, 110, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
                           {"PresionArtD", 0, 70, "No se ha especificado un valor para la Presión Arterial (Diástole)"}});
    return out;
}
// The patient's occupation, education and ethnic group.
inline std::vector<CheckCase> patientCases()
{
    return {{"Ocupacion", QString(), QStringLiteral("2221"), "No se ha especificado la Ocupación del paciente"},
            {"NivelEducativo", QString(), QStringLiteral("10"), "No se ha especificado el Nivel Educativo"},
            {"PertenenciaEtnica", QString(), QStringLiteral("6"), "No se ha especificado la Pertenencia Etnica del paciente"}};
}
// The consultation's finality, external cause, main diagnosis and its type.
inline std::vector<CheckCase> codingCases()
{
    return {{"FinalidadConsulta", QString(), QStringLiteral("07"), "No se ha especificado la finalidad de la consulta"},
            {"CausaExtConsulta", QString(), QStringLiteral("13"), "No se ha especificado la causa externa de la consulta"},
            {"DiagnosticoPpal", QString(), QStringLiteral("Z000"), "No se ha especificado el diagnóstico principal"},
            {"TipoDiagnostico", QString(), QStringLiteral("1"), "No se ha especificado el tipo de diagnóstico principal"}};
}

class Maternal : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre()));
        reply("THospital.getHistorialHabitos",
              Reply().table("result", {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"},
                            {{"02", "ALCOHOL", "SI", "OCASIONAL"}})
                  .json());
        reply("THospital.getUltimosLab", Reply().member("result", rowsJson(kLabColumns, {})).json());
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(88));
        reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}}).json());
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static bool enabled(QObject* form, const char* name) { return at<QWidget>(form, name)->isEnabled(); }
    // The values every save asks of the maternal history, on an open record.
    static void complete(QObject* form)
    {
        set(form, "MotivoConsulta", QStringLiteral("CONTROL POSPARTO"));
        for (const char* m : {"Peso", "Talla", "PesoTalla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp"})
            set(form, m, 60);
        set(form, "PresionArtS", 110);
        set(form, "PresionArtD", 70);
        set(form, "SituacionEconomica", QStringLiteral("DE"));
        set(form, "RelacionFamiliar", QStringLiteral("B"));
        set(form, "ComunicacionFamiliar", QStringLiteral("B"));
        for (const char* a : {"ActividadSexual", "PlanificacionFamiliar", "ConocimientosETS", "AntecedentesETS"})
            set(form, a, QStringLiteral("NO"));
        set(form, "TipoDiagnostico", QStringLiteral("1"));
    }
    // Every case's control wrong from the start: the save refuses each in turn, and each
    // fix uncovers the next.
    void expectChecksInOrder(TfrmBase* form, const std::vector<CheckCase>& cases)
    {
        for (const CheckCase& c : cases)
            set(form, c.control, c.bad);
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.control);
            EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
            set(form, c.control, c.good);
        }
    }
    static QString column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out.join(QLatin1Char(','));
    }
};

} // namespace careroute
