// The Aldrete and Karnofsky records: their totals and summaries, what each requires
// before saving, their form types, and the Karnofsky edit-time lock.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include <QPushButton>

namespace psf {
namespace {

const char* const kAldrete[] = {"Actividad", "Respiracion", "Circulacion", "Consciencia", "SaturacionArt"};
const QString kCien = QStringLiteral("Actividad normal. Sin síntomas ni evidencia de enfermedad");

using AldreteKarnofsky = PatientSafetyFormsFixture;

TEST_F(AldreteKarnofsky, AldreteCountsZeroAsAnAnswerAndSavesTheTotal)
{
    TfrmBase* f = open(kAldr, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escala de Aldrete "));
    for (const char* g : kAldrete)
        EXPECT_EQ(shown(f, g), QString()) << g;
    // Items run from 2 points down to 0.
    const struct Case {
        std::array<int, 5> items;
        const char* total;
    } cases[] = {{{0, 0, 0, 0, 0}, "10"}, {{1, 0, 2, 1, 0}, "6"}, {{2, 2, 2, 2, 2}, "0"}};
    for (const Case& c : cases) {
        for (size_t i = 0; i < 5; ++i)
            pick(f, kAldrete[i], c.items[i]);
        EXPECT_EQ(shown(f, "lbtotal"), QString::fromLatin1(c.total));
        EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("Total ") + QString::fromLatin1(c.total));
    }
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").value(3), QStringLiteral("FormId=154"));
    EXPECT_EQ(savedDatos().value("datogrid1"), QStringLiteral("Total 0"));
    EXPECT_EQ(savedDatos().value("circulacion"), QStringLiteral("0"));

    // Only a group left empty is refused, in the scale's order.
    TfrmBase* partial = open(kAldr, {"IngresoId=1520", "Operacion=0"});
    for (const char* g : {"Actividad", "Respiracion", "SaturacionArt"})
        pick(partial, g, 2);
    EXPECT_EQ(accept(partial), QStringLiteral("No se ha Evaluado el Item Circulación"));
    pick(partial, "Circulacion", 1);
    EXPECT_EQ(accept(partial), QStringLiteral("No se ha Evaluado el Item Consciencia"));
    EXPECT_EQ(calls("THospital.guardarNovedadSeguridad").size(), 1);
}

TEST_F(AldreteKarnofsky, KarnofskyKeepsOneHundredUntilAnotherValueIsChosen)
{
    TfrmBase* f = open(kEkar, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Índice de Karnofsky "));
    EXPECT_EQ(shown(f, "indice"), QStringLiteral("100"));
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("100"));
    EXPECT_EQ(shown(f, "lbRiesgo"), kCien);
    // Nothing is required: saved without a click it carries the 100 summary.
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").value(3), QStringLiteral("FormId=90"));
    EXPECT_EQ(savedDatos().value("datogrid1"), QStringLiteral("100 ") + kCien);
    EXPECT_EQ(savedDatos().value("indice"), QStringLiteral("100"));

    TfrmBase* other = open(kEkar, {"IngresoId=1520", "Operacion=0"});
    const struct Case {
        int item;
        const char* total;
        const char* band;
    } cases[] = {
        {3, "70", "Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal "},
        {10, "0", "Fallecido"},
        {1, "90", "Capaz de realizar actividad normal. Signos o síntomas leves de enfermedad"},
        {0, "100", "Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {3, "70", "Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal "},
    };
    for (const Case& c : cases) {
        pick(other, "indice", c.item);
        EXPECT_EQ(shown(other, "lbtotal"), QString::fromLatin1(c.total));
        EXPECT_EQ(shown(other, "lbRiesgo"), QString::fromUtf8(c.band));
    }
    EXPECT_EQ(accept(other), QString());
    EXPECT_EQ(savedDatos().value("datogrid1"),
              QStringLiteral("70 Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal "));
    EXPECT_EQ(savedDatos().value("indice"), QStringLiteral("70"));
}

TEST_F(AldreteKarnofsky, KarnofskyModifyIsLockedAfterTheEditTimeForEveryone)
{
    const struct Case {
        QDateTime atencion;
        QVariant modificacion;
        int tiempo;
        const char* refused;
    } cases[] = {
        {dateTime(2024, 3, 1, 8, 0), dateTime(2024, 3, 1, 8, 30), 29,
         "No se permite modificar Índice de Karnofsky después de 29 min(s) de registrada"},
        {dateTime(2024, 3, 1, 8, 0), dateTime(2024, 3, 1, 8, 31), 29, ""},
        // Never modified: the time counts from the evaluation itself.
        {dateTime(2024, 3, 1, 8, 45), QVariant(), 29, ""},
        {dateTime(2024, 3, 1, 8, 30), QVariant(), 29,
         "No se permite modificar Índice de Karnofsky después de 29 min(s) de registrada"},
        // No edit time set: never locked.
        {dateTime(2024, 1, 1, 8, 0), QVariant(), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.atencion.toString()) + " " + s(c.modificacion.toString()));
        reply("THospital.getParamsFormSalida",
              formSalida(ingreso(), {registro(601, c.atencion, {{"FechaMod", c.modificacion}})}, c.tiempo));
        try {
            // The record is another professional's: there is no owner check.
            TfrmBase* f = open(kEkar, {"IngresoId=1520", "NovedadId=601", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
            f->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
    }
}

} // namespace
} // namespace psf
