#pragma once
// What the youth and old-age record tests start from: the opening reply of the
// "PyPJoven" calls for a patient (habits, Tanner stages, a vaccination plan of six ages
// with doses applied in admissions 4 and 10, the programme's control in admission 1400),
// and a fixture with the save's reply.
//
//   reply("THospital.getParamsFormPyPJoven", jovenParams(joven(dateTime(1950, 1, 1))));
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFile>

namespace careroute {

inline const QString kAJvn = QStringLiteral("TfrmCareRouteFormsAJvn");

// A boy of 14 at the admission's entry (1 March 2024); `nacimiento` makes him older.
inline QVariantMap joven(const QDateTime& nacimiento = dateTime(2009, 6, 1), const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "JUAN DAVID ROJAS"}, {"TipoDoc", "TI"}, {"SexoMF", "M"}, {"FechaNac", nacimiento}}, more));
}

inline const QStringList kPlanColumns = {"VacunaId:I", "OrdenId:I", "EdadVacuna:S30", "GrupoVacuna:S30", "NombreVacuna:S60",
                                  "DosisVacuna:S20", "ProductoId:I", "CodigoProd:S10"};
inline const QStringList kAplicadaColumns = {"VacunaId:I", "FechaApl:D", "Vacunador:S50", "IngresoId:I"};

inline QByteArray jovenParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, {});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", tiempoEvl}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "CABEZA", "SI"}, {"02", "TORAX", "NO"}});
    r.table("Habitos", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "DEPORTE", "SI"}});
    r.table("Taner", {"Codigo:S8", "Nombre:S120", "ValorCar:M"},
            {{"1", "GRADO 1", "MAMAS=3"}, {"2", "GRADO 2", "MAMAS=2\r\nVELLO=4"}});
    r.member("Laboratorio", rowsJson(kLabColumns, {laboratorio(501, 1, "Glicemia")}));
    r.table("PlanVacunas", kPlanColumns,
            {{1, 1, "1 AÑO", "TRIPLE VIRAL", "SARAMPION", "UNICA", 71, "T1"},
             {2, 2, "2 AÑOS", "POLIO", "POLIO", "REFUERZO", 72, "P1"},
             {3, 3, "3 AÑOS", "INFLUENZA", "INFLUENZA", "ANUAL", 73, "I1"},
             {4, 4, "4 AÑOS", "DPT", "DPT", "REFUERZO", 74, "D1"},
             {5, 5, "5 AÑOS", "DPT", "DPT", "SEGUNDO", 74, "D1"},
             {6, 6, "6 AÑOS", "VPH", "VPH", "PRIMERA", 75, "V1"}});
    r.table("Vacunas", kAplicadaColumns, {{1, dateTime(2010, 6, 5), "ANA PEREZ", 4}, {2, dateTime(2011, 6, 5), "LUIS RUIZ", 10}});
    r.table("HistoriaPyPCtl", {"FechaAtn:D", "IngresoId:I", "CodigoUsr:S10", "NombreUsr:S80", "NombreEsp:S80"},
            {{dateTime(2023, 3, 1), 1400, "MED1", "CARLOS PEREZ", "MEDICINA GENERAL"}});
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{3, "07", "13"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"07", "DETECCION TEMPRANA"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Joven : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        reply("THospital.getParamsFormPyPJoven", jovenParams(joven()));
        reply("THospital.guardarNovedadPyPJoven", novedadGuardada(88));
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    // A new record holding every value the save asks of a boy of 14.
    TfrmBase* openComplete(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kAJvn, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL DEL JOVEN")), QString());
        for (const char* m : {"Peso", "Talla", "FrecuenciaCard", "FrecuenciaResp", "PerAbdominal"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 60), QString()) << m;
        set(form, "SituacionEconomica", QStringLiteral("DE"));
        set(form, "RelacionFamiliar", QStringLiteral("B"));
        set(form, "ComunicacionFamiliar", QStringLiteral("B"));
        set(form, "TipoDiagnostico", QStringLiteral("1"));
        return form;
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
