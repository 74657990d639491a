// The novelties of an objection: the header and the bar as state and rights allow, an
// ordinary novelty saved and handed back to the register, a credit note with its value
// rules and the invoice it opens, a credit note modified, a novelty deleted, and the
// cells that open documents.
#include "health/claimobjections/tests/ObjectionsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace objections {
namespace {

class NoveltyTest : public ObjectionsFixture {
protected:
    // The novelties of objection 5: an answer and a credit note.
    void novedades(const Glosa& g = {})
    {
        reply("THospital.getNovedadesGlosa",
              Reply()
                  .table("result", kNovedadCols, {novedad({}), novedad({.itemId = 2, .nota = "S", .documento = 310, .documentoGls = 88})})
                  .table("Glosa", kGlosaCols, {glosa(g)}));
    }
    // One novelty of the dialog: none (a new one), or that one.
    void cabecera(const QList<QVariantList>& novedad, const Glosa& g = {})
    {
        reply("THospital.getNovedadGlosaCab", Reply().table("result", kNovedadCols, novedad).table("Glosa", kGlosaCols, {glosa(g)}));
    }
    // What the server answers a novelty's save: that novelty and the objection as changed.
    void guardado(const QVariantList& novedad)
    {
        QVariantList cambiada = glosa({});
        cambiada[kGlosaCols.indexOf("SaldoGlosa:C")] = 110000.0;
        reply("THospital.ActualizarNovedadGlosa",
              Reply().table("result", kNovedadCols, {novedad}).table("Glosa", kGlosaCols, {cambiada}));
    }
    TfrmBase* glos()
    {
        novedades();
        return open(QStringLiteral("TfrmClaimObjectionsGlos"), {QStringLiteral("GlosaId=5")});
    }
    static GridView* novedadesGrid(TfrmBase* form) { return fd::find<GridView>(form, "tvDatos"); }
};

TEST_F(NoveltyTest, TheHeaderShowsTheObjectionAndTheBarFollowsItsStateAndTheRights)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    struct Case {
        const char* permisos;
        const char* estado;
        bool nuevo, credito, modificar, eliminar;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,ANL=S,NCR=S", "AC", true, true, true, true},
        {"RUN=S,MOD=S,ANL=S", "AC", true, false, true, true},
        {"RUN=S,NCR=S", "AC", false, true, true, false},
        {"RUN=S,MOD=S,ANL=S,NCR=S", "CE", false, false, true, false},
    };
    for (const Case& c : cases) {
        clock.advanceSecs(61);
        permisos(QString::fromLatin1(c.permisos));
        novedades({.estado = c.estado});
        TfrmBase* form = open(QStringLiteral("TfrmClaimObjectionsGlos"), {QStringLiteral("GlosaId=5")});
        ASSERT_TRUE(form);
        EXPECT_EQ(lastParams("THospital.getNovedadesGlosa"), QStringList{"GlosaId=5"});
        EXPECT_EQ(fd::find<QLabel>(form, "dbNroFactura")->text(), QStringLiteral("FV-1001"));
        EXPECT_EQ(fd::find<QLabel>(form, "dbValorGlosa")->text(), QStringLiteral("150,000.00"));
        EXPECT_EQ(fd::find<QLabel>(form, "lbDescripcion")->text(), QStringLiteral("GLOSA POR TARIFA"));
        focusCell(novedadesGrid(form), 0);
        EXPECT_EQ(action(form, "acNuevo")->isEnabled(), c.nuevo) << c.permisos << c.estado;
        EXPECT_EQ(action(form, "acCredito")->isEnabled(), c.credito) << c.permisos << c.estado;
        EXPECT_EQ(action(form, "acModificar")->isEnabled(), c.modificar) << c.permisos << c.estado;
        EXPECT_EQ(action(form, "acEliminar")->isEnabled(), c.eliminar) << c.permisos << c.estado;
        // Enter opens the focused novelty, from the main key or the keypad's.
        EXPECT_EQ(action(form, "acModificar")->shortcuts(),
                  (QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}));
        form->Free();
    }
    TClientDataSet* rows = novedadesGrid(open(QStringLiteral("TfrmClaimObjectionsGlos"), {QStringLiteral("GlosaId=5")}))->DataSet();
    rows->Last();
    EXPECT_EQ(rows->FieldByName("NotaCredito")->AsString(), QStringLiteral("DV-310"));
    EXPECT_EQ(rows->FieldByName("NroDocControl")->AsString(), QStringLiteral("CG-88"));
}

// The form shown again for another objection whose reply names no novelties nor header
// shows none of the objection before.
TEST_F(NoveltyTest, AnotherObjectionWhoseReplyNamesNothingShowsNoneOfTheOneBefore)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    ASSERT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 2);
    reply("THospital.getNovedadesGlosa", Reply().value("Total", 0));
    StringList params;
    params.add(QStringLiteral("GlosaId=6"));
    guarded([&] { form->doUpdateForm(params); });
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(lastParams("THospital.getNovedadesGlosa"), QStringList{"GlosaId=6"});
    EXPECT_EQ(novedadesGrid(form)->recordCount(), 0);
    EXPECT_EQ(fd::find<QLabel>(form, "dbNroFactura")->text(), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbDescripcion")->text(), QString());
    EXPECT_FALSE(action(form, "acModificar")->isEnabled());
}

// Shown again for another objection whose novelties fail to load, the form keeps none
// of the objection before: nothing is added or changed under the new one from its rows.
TEST_F(NoveltyTest, AnotherObjectionWhoseNoveltiesFailToLoadShowsNoneOfTheOneBefore)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    ASSERT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 2);
    server.on("THospital.getNovedadesGlosa", StandInReply::exception(QStringLiteral("caida")));
    StringList params;
    params.add(QStringLiteral("GlosaId=6"));
    guarded([&] { form->doUpdateForm(params); });
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: caida"});
    EXPECT_EQ(novedadesGrid(form)->recordCount(), 0);
    EXPECT_EQ(fd::find<QLabel>(form, "dbNroFactura")->text(), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbDescripcion")->text(), QString());
    for (const char* a : {"acNuevo", "acCredito", "acModificar", "acEliminar"})
        EXPECT_FALSE(action(form, a)->isEnabled()) << a;
}

TEST_F(NoveltyTest, AClosedObjectionsNoveltyOpensReadOnly)
{
    novedades({.estado = "CE"});
    TfrmBase* form = open(QStringLiteral("TfrmClaimObjectionsGlos"), {QStringLiteral("GlosaId=5")});
    ASSERT_TRUE(form);
    cabecera({novedad({})}, {.estado = "CE"});
    reply("THospital.getCausaEstado", causas("AC"));
    bool shown = false;
    onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
        shown = true;
        EXPECT_FALSE(fd::find<QPushButton>(&f, "btAceptar")->isEnabled());
        EXPECT_FALSE(fd::find<QWidget>(&f, "tsNovedad")->isEnabled());
    });
    focusCell(novedadesGrid(form), 0);
    ASSERT_TRUE(run(form, "acModificar"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(params("TfrmClaimObjectionsItem"), (QStringList{"GlosaId=5", "ItemId=1", "Operacion=1"}));
}

TEST_F(NoveltyTest, AnOrdinaryNoveltyIsAppendedAndTheRegisterGetsTheObjectionAsChanged)
{
    TfrmBase* list = openList({{.glosaId = 5}, {.glosaId = 6}});
    ASSERT_TRUE(list);
    novedades();
    focusCell(grid(list), 0);
    ASSERT_TRUE(run(list, "acDetalle"));
    TfrmBase* form = request("TfrmClaimObjectionsGlos")->form;
    ASSERT_TRUE(form);
    EXPECT_TRUE(request("TfrmClaimObjectionsGlos")->sameForm);

    cabecera({});
    reply("THospital.getCausaEstado", causas("AC"));
    guardado(novedad({.itemId = 3}));
    onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=GD", "Estado=AC"}));
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbValorNov")->isEnabled());
        EXPECT_TRUE(fd::find<QWidget>(&f, "pnInferior")->isHidden());
        EXPECT_TRUE(fd::find<QWidget>(&f, "dbConceptoDIAN")->isHidden());
        aceptar(&f);
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado una Descripcion para la Novedad"));
        escribir(&f, "dbDescripcion", QStringLiteral("SE ENVIA RESPUESTA A LA EPS"));
        elegir(&f, "dbCausaEst", 0);
        aceptar(&f);
    });
    focusCell(novedadesGrid(form), 1);
    ASSERT_TRUE(run(form, "acNuevo"));
    EXPECT_EQ(lastParams("THospital.getNovedadGlosaCab"), (QStringList{"GlosaId=5", "ItemId=2"}));
    ASSERT_EQ(calls("THospital.ActualizarNovedadGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("THospital.ActualizarNovedadGlosa"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarNovedadGlosa").contains("Operacion=0"));
    const QVariantMap sent = savedRecord("THospital.ActualizarNovedadGlosa");
    EXPECT_EQ(sent.value("GlosaId").toInt(), 5);
    EXPECT_EQ(sent.value("IndNotaCr").toString(), QStringLiteral("N"));
    EXPECT_EQ(sent.value("CausaEst").toString(), QStringLiteral("RE"));
    EXPECT_EQ(results("TfrmClaimObjectionsItem"), (QStringList{"Glosa", "Novedad", "Operacion=0"}));
    EXPECT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 3);

    // Deleting the new one removes it.
    cabecera({novedad({.itemId = 3})});
    guardado(novedad({.itemId = 3}));
    onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Novedad Glosa ?"));
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbDescripcion")->isEnabled());
        aceptar(&f);
    });
    ASSERT_TRUE(run(form, "acEliminar"));
    EXPECT_TRUE(lastParams("THospital.ActualizarNovedadGlosa").contains("Operacion=2"));
    EXPECT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 2);

    // Closing hands the objection as changed to the register's row.
    form->Close();
    fd::processEvents();
    EXPECT_EQ(request("TfrmClaimObjectionsGlos")->results, (QStringList{"Glosa", "Operacion=1"}));
    ASSERT_TRUE(datos(list)->Locate("GlosaId", 5));
    EXPECT_EQ(datos(list)->FieldByName("SaldoGlosa")->AsFloat(), 110000.0);
}

// A save whose reply leaves out the novelty adds none to the list: the causes the dialog
// listed are not handed back as the saved novelty.
TEST_F(NoveltyTest, ASaveWhoseReplyLeavesOutTheNoveltyAddsNoRow)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    ASSERT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 2);
    cabecera({});
    reply("THospital.getCausaEstado", causas("AC"));
    reply("THospital.ActualizarNovedadGlosa", Reply().table("Glosa", kGlosaCols, {glosa({})}));
    onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
        escribir(&f, "dbDescripcion", QStringLiteral("SE ENVIA RESPUESTA A LA EPS"));
        elegir(&f, "dbCausaEst", 0);
        aceptar(&f);
    });
    ASSERT_TRUE(run(form, "acNuevo"));
    ASSERT_EQ(calls("THospital.ActualizarNovedadGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(novedadesGrid(form)->DataSet()->RecordCount(), 2);
}

TEST_F(NoveltyTest, ACreditNoteNeedsAValueAndAReturnTypeAndOpensItsInvoice)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    reply("THospital.getCausaEstado", causas("CE"));
    struct Case {
        const char* what;
        double valorMOD;   // < 0: the header has none
        double anulacion;
        bool confirmar;
    };
    const Case cases[] = {{"with moderating fee", 20000.0, 485000.0, true}, {"without it", -1.0, 505000.0, false}};
    for (const Case& c : cases) {
        cabecera({}, {.valorMOD = c.valorMOD});
        guardado(novedad({.itemId = 3, .nota = "S", .documento = 311}));
        const int invoices = int(picklists::openings("TfrmHealthInvoicesFact").size());
        onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
            EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=GD", "Estado=CE"})) << c.what;
            EXPECT_FALSE(fd::find<QWidget>(&f, "pnInferior")->isHidden());
            escribir(&f, "dbDescripcion", QStringLiteral("SE ACEPTA LA GLOSA"));
            aceptar(&f);
            EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el valor de la Nota Crédito")) << c.what;
            // Less than the smallest amount is no amount: the note would be stored for 0.
            escribir(&f, "dbValorNov", 0.00004);
            aceptar(&f);
            EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el valor de la Nota Crédito")) << c.what;
            elegir(&f, "dbConceptoDIAN", 1);
            EXPECT_FALSE(fd::find<QWidget>(&f, "dbValorNov")->isEnabled());
            EXPECT_DOUBLE_EQ(fd::find<CalcEdit>(&f, "dbValorNov")->Value(), c.anulacion) << c.what;

            reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "Alcance:S2", "NombreTDoc", "IndMovVta:S1"},
                                                              {{"FV", "FV", "FACTURA", "N"}}));
            EXPECT_EQ(typeAndLeave(&f, "dbTipoDocId", "FV"),
                      QStringLiteral("El tipo de documento especificado no corresponde a Nota Crédito (Devolución en Venta)"));
            reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "Alcance:S2", "NombreTDoc", "IndMovVta:S1"},
                                                              {{"DV", "DV", "DEVOLUCION", "S"}}));
            EXPECT_EQ(typeAndLeave(&f, "dbTipoDocId", "DV"), QString());
            EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreTDoc")->text(), QStringLiteral("DEVOLUCION - (Genera Inventario)"));
            box(&f, "dbTipoDocId")->postEditValue();
            escribir(&f, "dbResponsable", QStringLiteral("JEFE FACTURACION"));
            escribir(&f, "dbDescargos", QStringLiteral("ERROR EN TARIFA"));
            if (c.confirmar)
                aceptar(&f);
            else
                fd::clickButton(&f, "btCancelar");
        });
        ASSERT_TRUE(run(form, "acCredito"));
        EXPECT_EQ(params("TfrmClaimObjectionsItem").value(3), QStringLiteral("NotaCredito=S"));
        if (!c.confirmar) {
            EXPECT_EQ(int(picklists::openings("TfrmHealthInvoicesFact").size()), invoices) << c.what;
            continue;
        }
        const QVariantMap sent = savedRecord("THospital.ActualizarNovedadGlosa");
        EXPECT_EQ(sent.value("ValorNov").toDouble(), c.anulacion);
        EXPECT_EQ(sent.value("IndNotaCr").toString(), QStringLiteral("S"));
        EXPECT_EQ(sent.value("TipoDocId").toString(), QStringLiteral("DV"));
        EXPECT_EQ(picklists::openings("TfrmHealthInvoicesFact").last(), (QStringList{"TipoDocId=DV", "Documento=311"}));
        EXPECT_TRUE(programsAsked().contains("HEALTHINVOICES.BPL"));
    }
}

// A credit note whose save reply leaves out the note opens no invoice: the focused row
// is another novelty, whose document is not the new note's.
TEST_F(NoveltyTest, ACreditNoteNotHandedBackOpensNoInvoice)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    focusCell(novedadesGrid(form), 1);
    reply("THospital.getCausaEstado", causas("CE"));
    cabecera({});
    reply("THospital.ActualizarNovedadGlosa", Reply().table("Glosa", kGlosaCols, {glosa({})}));
    const int invoices = int(picklists::openings("TfrmHealthInvoicesFact").size());
    onModal("TfrmClaimObjectionsItem", [&](TfrmBase& f) {
        escribir(&f, "dbDescripcion", QStringLiteral("SE ACEPTA LA GLOSA"));
        elegir(&f, "dbConceptoDIAN", 1);
        reply("TContable.getTipoDocumento",
            Reply().table("result", {"TipoDocId:S4", "Alcance:S2", "NombreTDoc", "IndMovVta:S1"},
                {{"DV", "DV", "DEVOLUCION", "S"}}));
        ASSERT_EQ(typeAndLeave(&f, "dbTipoDocId", "DV"), QString());
        box(&f, "dbTipoDocId")->postEditValue();
        escribir(&f, "dbResponsable", QStringLiteral("JEFE FACTURACION"));
        escribir(&f, "dbDescargos", QStringLiteral("ERROR EN TARIFA"));
        aceptar(&f);
    });
    ASSERT_TRUE(run(form, "acCredito"));
    ASSERT_EQ(calls("THospital.ActualizarNovedadGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(int(picklists::openings("TfrmHealthInvoicesFact").size()), invoices);
}

TEST_F(NoveltyTest, AModifiedCreditNoteKeepsItsAmountButStillNeedsItsConceptResponsibleAndDischarges)
{
    reply("THospital.getCausaEstado", causas("CE"));
    struct Case {
        const char* box;
        const char* message;
    };
    const Case cases[] = {
        {"dbConceptoDIAN", "No se ha especificado el concepto DIAN para la Nota crédito"},
        {"dbResponsable", "No se ha especificado un Responsable de la Novedad"},
        {"dbDescargos", "No se ha especificado los Descargos"},
        {"", ""},
    };
    for (const Case& c : cases) {
        cabecera({novedad({.itemId = 2, .nota = "S", .documento = 310})});
        guardado(novedad({.itemId = 2, .nota = "S", .documento = 310}));
        TfrmBase* f = open(QStringLiteral("TfrmClaimObjectionsItem"), {"GlosaId=5", "ItemId=2", "Operacion=1"});
        ASSERT_TRUE(f);
        for (const char* off : {"dbTipoDocId", "dbConceptoDIAN", "dbValorNov"})
            EXPECT_FALSE(fd::find<QWidget>(f, QString::fromLatin1(off))->isEnabled()) << off;
        EXPECT_EQ(fd::find<QLabel>(f, "lbNombreTDoc")->text(), QStringLiteral("DEVOLUCION VENTA - (Genera Inventario)"));
        if (*c.box)
            box(f, QString::fromLatin1(c.box))->setEditValue(QVariant());
        aceptar(f);
        if (*c.box) {
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message)) << c.box;
            f->Free();
        }
    }
    ASSERT_EQ(calls("THospital.ActualizarNovedadGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams("THospital.ActualizarNovedadGlosa").contains("Operacion=1"));
    EXPECT_EQ(savedRecord("THospital.ActualizarNovedadGlosa").value("ValorNov").toDouble(), 40000.0);
}

TEST_F(NoveltyTest, TheCreditNoteAndAcknowledgementCellsOpenTheirDocuments)
{
    TfrmBase* form = glos();
    ASSERT_TRUE(form);
    dblClickCell(novedadesGrid(form), 1, "tvDatosNotaCredito");
    EXPECT_EQ(picklists::openings("TfrmHealthInvoicesFact").value(0), (QStringList{"TipoDocId=DV", "Documento=310"}));
    dblClickCell(novedadesGrid(form), 1, "tvDatosNroDocControl");
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersDocm").value(0), (QStringList{"TipoDocId=CG", "Documento=88"}));
    EXPECT_TRUE(shell->last("TfrmAccountingVouchersDocm")->sameForm);
    dblClickCell(novedadesGrid(form), 1, "tvDatosDescripcion");
    dblClickCell(novedadesGrid(form), 0, "tvDatosNotaCredito");
    EXPECT_EQ(picklists::openings("TfrmHealthInvoicesFact").size(), 1);
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersDocm").size(), 1);
}

} // namespace
} // namespace objections
