#pragma once
// What the consultation's tests start from: the admission 1520 (an emergency, ANA PEREZ,
// 33 years), the opening, pre-filling and save replies, the chart and history forms the
// consultation opens as doubles, and the answers every saved consultation needs.
#include "health/patientadmission/tests/ClinicalFixture.h"

namespace padm {

inline const QString kCons = QStringLiteral("TfrmPatientAdmissionCons");

class Consultation : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        for (const char* cls : {"TfrmCareRouteFormsPrimGrfc", "TfrmPreventionFormsMen5Grfs"})
            installOnce(cls);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,PRN=S,DSG=S,CUC=S"));
        replyParams(hubIngreso(), {});
        reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"Finalidad:S2", "CausaExt:S2"}, {}));
        reply("THospital.getIngresoData", datosForm({{"diagnosticoppal", "R10"}, {"nomdiagnosticoppal", "DOLOR ABDOMINAL"}}));
        reply("THospital.getHistoriaData", datosForm({}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"A09", "DIARREA Y GASTROENTERITIS", 0}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(501, 2));
    }
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, int tiempoEvl = 0)
    {
        reply("THospital.getParamsFormConsulta", formParams(ingreso, novedad, dateTime(2024, 3, 1, 9, 0), tiempoEvl));
    }
    TfrmBase* openCons(const QStringList& lines) { return open(kCons, lines); }

    // The answers a pre-filled emergency consultation lacks to be saved.
    static void completar(QObject* cons)
    {
        for (const auto& [name, value] : {std::pair{"EstadoConciencia", "ALERTA"}, std::pair{"MotivoConsulta", "DOLOR"},
                                          std::pair{"Alergico", "NO"}, std::pair{"chSinSignos", "SI"}})
            EXPECT_EQ(typeInto(cons, QString::fromLatin1(name), QString::fromLatin1(value)), QString()) << name;
    }
};

} // namespace padm
