// The records whose history sections are declared assessed by their "Valorado" marks:
// a marked mark goes with the saved record, and a saved record opened to be modified
// comes back with it marked (still hidden, as a modified record shows no marks) and
// sends it again; a new record's draft keeps its marks too.
#include "health/carerouteforms/tests/ChildhoodFixture.h"
#include "health/carerouteforms/tests/YouthFixture.h"

#include "health/formengine/AssessedSections.h"
#include "platform/rtl/ProgramFolder.h"

#include <QFile>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <utility>

namespace careroute {
namespace {

class Valorados : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({}));
        reply("THospital.getParamsGraphMen5", graficaParams(QStringLiteral("F"), {}, dateTime(2009, 8, 1)));
    }
    // The youth records' reason, measures and family answers (the measures at `medida`).
    static void fillYouthRecord(TfrmBase* form, const QString& motivo, const QStringList& medidas, double medida)
    {
        EXPECT_EQ(typeInto(form, "MotivoConsulta", motivo), QString());
        for (const QString& m : medidas)
            EXPECT_EQ(typeInto(form, m, medida), QString()) << s(m);
        for (const auto& [group, code] : {std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
                                          std::pair{"ComunicacionFamiliar", "B"}, std::pair{"TipoDiagnostico", "1"}})
            set(form, group, QString::fromLatin1(code));
    }
    // The name/value rows of the last call of that method, in order.
    QList<std::pair<QString, QString>> savedRows(const QString& method) const
    {
        QList<std::pair<QString, QString>> rows;
        for (const QVariantMap& row : fd::tableRows(calls(method).last().param(QStringLiteral("DatosForm"))))
            rows << std::pair{row.value("NombreVar").toString(), row.value("ValorStr").toString()};
        return rows;
    }
    static QString valueOf(const QList<std::pair<QString, QString>>& rows, const QString& name)
    {
        for (const auto& [n, v] : rows)
            if (n == name)
                return v;
        return QString();
    }
};

TEST_F(Valorados, ASavedRecordKeepsItsMarksWhenItIsModified)
{
    const QStringList kJoven = {"Peso", "Talla", "FrecuenciaCard", "FrecuenciaResp", "PerAbdominal"};
    const struct {
        const char* clase;
        const char* params;
        std::function<QByteArray(const QList<QVariantMap>&)> reply;
        const char* load;
        const char* save;
        std::function<void(TfrmBase*)> fill;
        QStringList marks;
    } cases[] = {
        {"TfrmCareRouteFormsAdol", "THospital.getParamsFormAdolc",
         [](const QList<QVariantMap>& n) { return adolcParams(adolescente(), n); }, "THospital.getNovedadDataAdolc",
         "THospital.guardarNovedadAdolc",
         [](TfrmBase* f) { fillChildhoodRecord(f, QStringLiteral("CONTROL DEL ADOLESCENTE"), 60, QStringLiteral("07")); },
         {"ValoradoAntFam", "ValoradoAntPer"}},
        {"TfrmCareRouteFormsInfc", "THospital.getParamsFormInfancia",
         [](const QList<QVariantMap>& n) { return infanciaParams(nina(), n); }, "THospital.getNovedadDataInfancia",
         "THospital.guardarNovedadInfancia",
         [](TfrmBase* f) { fillChildhoodRecord(f, QStringLiteral("CONTROL DE INFANCIA"), 30, QStringLiteral("04")); },
         {"ValoradoAntFam", "ValoradoAntPer"}},
        {"TfrmCareRouteFormsAJvn", "THospital.getParamsFormPyPJoven",
         [](const QList<QVariantMap>& n) { return jovenParams(joven(), n); }, "THospital.getNovedadDataPyPJoven",
         "THospital.guardarNovedadPyPJoven",
         [&](TfrmBase* f) { fillYouthRecord(f, QStringLiteral("CONTROL DEL JOVEN"), kJoven, 60); },
         {"ValoradoAntFam"}},
        {"TfrmCareRouteFormsAtPr", "THospital.getParamsFormPyPJoven",
         [](const QList<QVariantMap>& n) { return jovenParams(ingreso({{"FechaNac", dateTime(2004, 1, 5)}}), n); },
         "THospital.getNovedadDataPyPJoven", "THospital.guardarNovedadPyPJoven",
         [&](TfrmBase* f) {
             fillYouthRecord(f, QStringLiteral("CONSULTA PRECONCEPCIONAL"), kJoven, 60);
             EXPECT_EQ(typeInto(f, "PresionArtS", 110), QString());
             EXPECT_EQ(typeInto(f, "PresionArtD", 70), QString());
         },
         {"ValoradoAntFam"}},
        {"TfrmCareRouteFormsVEjz", "THospital.getParamsFormPyPJoven",
         [](const QList<QVariantMap>& n) { return jovenParams(joven(dateTime(1949, 6, 1)), n); },
         "THospital.getNovedadDataPyPJoven", "THospital.guardarNovedadPyPJoven",
         [&](TfrmBase* f) {
             fillYouthRecord(f, QStringLiteral("CONTROL DEL ADULTO MAYOR"), kJoven + QStringList{"PresionArtS", "PresionArtD"},
                             80);
             set(f, "Acompanante", QStringLiteral("HI"));
         },
         {"ValoradoAntFam"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clase);
        const QString clase = QString::fromLatin1(c.clase);
        const QString save = QString::fromLatin1(c.save);
        reply(c.params, c.reply({}));
        reply(c.save, novedadGuardada(98));

        // A new first consultation: its sections declared assessed go with it.
        TfrmBase* nuevo = open(clase, {"IngresoId=10", "TipoConsId=1"});
        c.fill(nuevo);
        for (const QString& m : c.marks)
            fd::click(at<QLabel>(nuevo, m));
        ASSERT_EQ(accept(nuevo), QString());
        const QList<std::pair<QString, QString>> saved = savedRows(save);
        for (const QString& m : c.marks)
            EXPECT_EQ(valueOf(saved, m.toLower()), QStringLiteral("Valorado")) << s(m);
        fd::processEvents();

        // The saved record opened to be modified: marked again, still hidden, and sent again.
        reply(c.params, c.reply({registro(98, 15, dateTime(2024, 3, 1, 9, 0))}));
        reply(c.load, datosForm(saved));
        clock.advanceSecs(60);
        QPointer<TfrmBase> modificado = open(clase, {"IngresoId=10", "NovedadId=98", "Operacion=1", "TipoConsId=1"});
        ASSERT_TRUE(modificado);
        for (const QString& m : c.marks) {
            auto* mark = at<QLabel>(modificado, m);
            EXPECT_TRUE(AssessedSections::marked(mark)) << s(m);
            EXPECT_TRUE(mark->isHidden()) << s(m);
        }
        c.fill(modificado);
        ASSERT_EQ(accept(modificado), QString());
        EXPECT_EQ(calls(save).last().param(QStringLiteral("Operacion")), QStringLiteral("1"));
        const QList<std::pair<QString, QString>> again = savedRows(save);
        for (const QString& m : c.marks)
            EXPECT_EQ(valueOf(again, m.toLower()), QStringLiteral("Valorado")) << s(m);
        closeForm(modificado);
    }
}

TEST_F(Valorados, ANewRecordsDraftKeepsItsMarks)
{
    reply("THospital.getParamsFormPyPJoven", jovenParams(joven()));
    TfrmBase* form = open(kAJvn, {"IngresoId=10", "TipoConsId=1"});
    fd::click(at<QLabel>(form, "ValoradoAntFam"));
    clock.advanceSecs(5);
    closeForm(form);
    const QString draft = ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_124.xml");
    ASSERT_TRUE(QFile::exists(draft));

    // The next new record of the admission takes the draft up with its mark.
    TfrmBase* again = open(kAJvn, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(again, "ValoradoAntFam")));
    closeForm(again);
    QFile::remove(draft);
}

} // namespace
} // namespace careroute
