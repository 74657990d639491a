#pragma once
// What the editor and list tests start from: the module on the stand-in, the look-ups'
// lists answered empty, a patient known by number and by history, an occupation and an
// insurer, and the record tables of both resolutions typed as their variables read.
#include "health/preventionactivityfiles/ActivityVariables.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QVariantMap>

namespace pafixture {

using formdriver::Reply;
namespace av = ActivityVariables;

// The record's columns as the server sends them for that resolution.
inline QStringList recordColumns(av::Resolution ARes)
{
    QStringList cols{"PeriodoId:I", "HistoriaId:I"};
    for (int i = 0; i < av::kCampos; ++i) {
        const av::EntryKind k = av::entry(ARes, i).kind;
        const QString name = av::fieldName(i);
        cols << name + (k == av::EntryKind::Date ? QStringLiteral(":D") : k == av::EntryKind::Number ? QStringLiteral(":F")
                                                                                                       : QStringLiteral(":S120"));
    }
    cols << "CodigoOcup:S10" << "NombreOcup" << "CodigoFdo:S10" << "NombreFdo" << "NivEducacion:I" << "GrupoEtnia:I"
         << "FechaMod:D";
    return cols;
}

inline QByteArray records(av::Resolution ARes, const QList<QVariantMap>& ARows)
{
    return Reply().member("result", formdriver::rowsJson(recordColumns(ARes), ARows)).json();
}

inline const QStringList kPatientCols{"HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "Apellido1", "Apellido2", "Nombre1",
                                      "Nombre2", "FechaNac:D", "CodigoOcup:S10", "NombreOcup", "SexoMF:S1",
                                      "NivEducacion:I", "GrupoEtnia:I", "CodigoFdo:S10", "NombreFdo", "ISO3166:I",
                                      "NombreBen"};

inline QVariantList patientRow()
{
    return {55, "CC", "1098", "PEREZ", "GOMEZ", "ANA", "MARIA", QDateTime(QDate(1990, 5, 4), QTime(10, 30)), "2221",
            "ENFERMERA", "F", 9, 6, "EPS01", "SALUD UNO", 170, "PEREZ GOMEZ ANA MARIA"};
}

class EditorFixture : public moduletest::ModuleFixture {
protected:
    EditorFixture() : ModuleFixture(QStringLiteral("PREVENTIONACTIVITYFILES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DEL=S"));
        for (const char* find : {"THospital.getBenefiFind", "THospital.getEntidadFind", "TConsole.getOcupacionFind"})
            reply(QLatin1String(find), Reply().table("result", {"Codigo"}, {}));
        for (av::Resolution r : {av::Resolution::R4505, av::Resolution::R202})
            reply(loadMethod(r), records(r, {}));
        reply("THospital.getBeneficiXNit", Reply().table("result", kPatientCols, {}));
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("1098")}},
                  Reply().table("result", kPatientCols, {patientRow()}));
        reply("THospital.getBeneficiarioXHistoria", Reply().table("result", kPatientCols, {}));
        server.on(QStringLiteral("THospital.getBeneficiarioXHistoria"), {{QStringLiteral("HistoriaId"), QStringLiteral("55")}},
                  Reply().table("result", kPatientCols, {patientRow()}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup", "NombreOcup"}, {}));
        server.on(QStringLiteral("TConsole.getOcupacionXCodigo"), {{QStringLiteral("CodigoOcup"), QStringLiteral("3333")}},
                  Reply().table("result", {"CodigoOcup", "NombreOcup"}, {{"3333", "DOCENTE"}}));
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "CodigoFdo", "NombreFdo"}, {}));
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS02")}},
                  Reply().table("result", {"FondoId:I", "CodigoFdo", "NombreFdo"}, {{33, "EPS02", "SALUD DOS"}}));
        for (const char* save : {"THospital.ActualizarActividad4505", "THospital.ActualizarActividad4505r"})
            reply(QLatin1String(save),
                  Reply().table("result", {"PeriodoId:I", "HistoriaId:I", "Campo4", "Campo5"}, {{202402, 55, "1098", "PEREZ"}}));
    }

    static QString loadMethod(av::Resolution ARes)
    {
        return ARes == av::Resolution::R202 ? QStringLiteral("THospital.getActividad4505r")
                                            : QStringLiteral("THospital.getActividad4505");
    }

    // The stored record of period and history with those values (its identity complete).
    static QVariantMap stored(int APeriodo, int AHistoria, const QVariantMap& AMore = {})
    {
        QVariantMap row{{"PeriodoId", APeriodo}, {"HistoriaId", AHistoria}, {"Campo3", "CC"},   {"Campo4", "1098"},
                        {"Campo5", "PEREZ"},     {"Campo7", "ANA"},          {"Campo9", QDateTime(QDate(1990, 5, 4), QTime())},
                        {"Campo10", "F"},        {"Campo11", "6"},           {"Campo13", "9"},  {"CodigoOcup", "2221"},
                        {"NombreOcup", "ENFERMERA"}, {"CodigoFdo", "EPS01"}, {"NombreFdo", "SALUD UNO"}};
        return formdriver::withValues(row, AMore);
    }

    // The record of that period and history answers with those rows.
    void recordOf(av::Resolution ARes, int APeriodo, int AHistoria, const QList<QVariantMap>& ARows)
    {
        server.on(loadMethod(ARes),
                  {{QStringLiteral("PeriodoId"), QString::number(APeriodo)}, {QStringLiteral("HistoriaId"), QString::number(AHistoria)}},
                  records(ARes, ARows));
    }
};

} // namespace pafixture
