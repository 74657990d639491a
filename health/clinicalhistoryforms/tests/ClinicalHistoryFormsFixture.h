#pragma once
// What every test of the ClinicalHistoryForms module starts from: the module fixture over
// "CLINICALHISTORYFORMS.BPL", the user 15 signed in, the clock at 1 March 2024, and the
// admission 1520 of ANA PEREZ with the clinical forms' reply helpers (shared with the
// clinical-record forms' tests, which read the same admission and record rows).
//
//   reply("THospital.getParamsFormConsulta", con2Params(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
//   TfrmBase* con2 = open(kCon2, {"IngresoId=1520", "Operacion=0"});
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

namespace chf {

using namespace crf;

inline constexpr const char* kHistoryLibrary = "CLINICALHISTORYFORMS.BPL";
inline const QString kCon2 = QStringLiteral("TfrmClinicalHistoryFormsCon2");

inline const QStringList kHallazgoColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};

// The systems reviewed and the zones examined, all normal.
inline QList<QVariantMap> hallazgos(const QList<std::pair<const char*, const char*>>& rows)
{
    QList<QVariantMap> out;
    for (const auto& [codigo, nombre] : rows)
        out << QVariantMap{{"Codigo", codigo}, {"Nombre", nombre}, {"Indicador", "SI"}, {"Resultado", ""}};
    return out;
}
inline QList<QVariantMap> sistemas() { return hallazgos({{"01", "RESPIRATORIO"}, {"02", "CARDIOVASCULAR"}}); }
inline QList<QVariantMap> zonas() { return hallazgos({{"10", "CABEZA"}, {"11", "ABDOMEN"}}); }

// getParamsFormConsulta of the medical consultation: the consultation's results with the
// systems ("Sistema") and zones ("Zonas") and the causes a traffic accident needs.
inline QByteArray con2Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                             int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r = empresa(r, tiempoEvl);
    r.member("Sistema", rowsJson(kHallazgoColumns, sistemas()));
    r.member("Zonas", rowsJson(kHallazgoColumns, zonas()));
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
            {{"01", "ACCIDENTE DE TRABAJO"}, {"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"07", "DETECCION TEMPRANA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

class ClinicalHistoryFormsFixture : public moduletest::FormDrivingFixture {
protected:
    ClinicalHistoryFormsFixture() : FormDrivingFixture(QString::fromLatin1(kHistoryLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S"));
    }

    // The requests sent (from the one numbered `from`), as "Class.method", in order.
    QStringList sent(int from = 0) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (int i = from; i < all.size(); ++i)
            out << all[i].classMethod();
        return out;
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace chf
