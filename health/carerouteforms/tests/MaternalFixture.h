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
    static QString column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out.join(QLatin1Char(','));
    }
};

} // namespace careroute
