// The dialogs that store on the server (the objection, a novelty, a mass novelty, a
// closing) close once the server has stored: an opener that fails to take what came back
// has its error shown, and the dialog is never left open for a second "Aceptar" that would
// store it again.
#include "health/claimobjections/tests/ObjectionsFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/rtl/Exceptions.h"

#include <functional>

namespace objections {
namespace {

class StoredDialogTest : public ObjectionsFixture {};

TEST_F(StoredDialogTest, WhatADialogStoredClosesItEvenWhenItsOpenerFailsToTakeIt)
{
    TfrmBase* list = openList({{.glosaId = 5}, {.glosaId = 6}});
    ASSERT_TRUE(list);
    reply("THospital.getGlosa", Reply()
                                    .table("result", kGlosaCols, {glosa({})})
                                    .table("Detalle", {"CodigoProd:S20", "NombreProd"}, {{"890201", "CONSULTA MEDICINA GENERAL"}}));
    reply("THospital.ActualizarGlosa", Reply().table("result", {"GlosaId:I", "Estado:S2"}, {{5, "AC"}}));
    reply("THospital.getNovedadGlosaCab", Reply().table("result", kNovedadCols, {}).table("Glosa", kGlosaCols, {glosa({})}));
    reply("THospital.getCausaEstado", causas("AC"));
    reply("THospital.ActualizarNovedadGlosa",
          Reply().table("result", kNovedadCols, {novedad({.itemId = 3})}).table("Glosa", kGlosaCols, {glosa({})}));
    reply("THospital.ActualizarMasivoNovedadGls", lista({{.glosaId = 5}, {.glosaId = 6}}));
    reply("THospital.cerrarGlosas", lista({{.glosaId = 5, .estado = "CE"}, {.glosaId = 6, .estado = "CE"}}));

    // The objections the register hands to the batch dialogs.
    auto* glosas = new TClientDataSet(QStringLiteral("tbGlosas"), list);
    glosas->FieldDefs().Add(QStringLiteral("GlosaId"), ftInteger);
    glosas->CreateDataSet();
    glosas->AppendRecord({5});
    glosas->AppendRecord({6});

    const auto respuesta = [](TfrmBase& f) { escribir(&f, "dbDescripcion", QStringLiteral("SE ENVIA RESPUESTA A LA EPS")); };
    const struct {
        const char* form;
        QStringList lines;
        bool glosas;
        const char* save;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"TfrmClaimObjectionsEdit", {"Operacion=1", "GlosaId=5", "RadicaId=9"}, false, "THospital.ActualizarGlosa", {}},
        {"TfrmClaimObjectionsItem", {"GlosaId=5", "ItemId=0", "Operacion=0"}, false, "THospital.ActualizarNovedadGlosa",
         respuesta},
        {"TfrmClaimObjectionsMsv", {"Operacion=0"}, true, "THospital.ActualizarMasivoNovedadGls", respuesta},
        {"TfrmClaimObjectionsCGls", {}, true, "THospital.cerrarGlosas", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const QString save = QString::fromLatin1(c.save);
        StringList params;
        for (const QString& line : c.lines)
            params.add(line);
        if (c.glosas)
            params.addObject(QStringLiteral("Glosas"), glosas);
        const qsizetype saves = calls(save).size();
        int finished = 0;
        bool stayed = false;
        messages.clear();
        onModal(QString::fromLatin1(c.form), [&](TfrmBase& f) {
            if (c.fill)
                c.fill(f);
            aceptar(&f);
            if (f.ModalResult() != mrOk) {
                // Left open on what it stored: the next "Aceptar" would store it again.
                stayed = true;
                f.doCloseForm = nullptr;
                f.Close(mrCancel);
            }
        });
        const int result = FormHelpers::showModalForm(*list, QString::fromLatin1(kLibrary), QString::fromLatin1(c.form), params,
                                                      [&finished](StringList&) {
                                                          ++finished;
                                                          throw ServerError(QStringLiteral("Sin conexión"));
                                                      });
        fd::processEvents();
        EXPECT_FALSE(stayed) << "the dialog stayed open on what it stored";
        EXPECT_EQ(result, int(mrOk));
        EXPECT_EQ(calls(save).size(), saves + 1) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Server Error: Sin conexión")});
    }
}

} // namespace
} // namespace objections
