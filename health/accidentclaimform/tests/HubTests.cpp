// The invoices of one claim: the one load into header, invoices and filings; the
// filing page following the current invoice; attaching invoices in the picker with the
// transport expenses typed per invoice; withdrawing one; the folios and transport
// dialogs; and the filings handed back by the filing editor.
#include "ClaimFixture.h"

#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace claims;

const QStringList kDetalleCols{"RegistroId:I", "TipoDocId:S4", "Documento:I", "ValorMed:C", "ValorTrn:C", "ValorTOT:C",
                               "ValorAcept:C", "Folios:I",     "RadSiras:S20", "Radicado:S20", "FechaIng:D", "NombreUsr",
                               "IngresoId:I"};
const QStringList kRadicadoCols{"RegistroId:I", "RadicaId:I", "TipoRecl:S1", "FechaRad:D", "Radicado:S20", "RadicaAnt:S20",
                                "ValorAcept:C"};

QVariantList item(int ARegistroId, int ADocumento)
{
    return {ARegistroId, "FV", ADocumento, 700000.0, 300000.0, 1000000.0, QVariant(), 3, "", "SIR-1",
            naive::dateTime(2026, 11, 4, 8, 30), "ADMIN", 900 + ARegistroId};
}

QVariantList filing(int ARegistroId, int ARadicaId)
{
    return {ARegistroId, ARadicaId, "0", naive::dateTime(2026, 12, 1), QStringLiteral("R-%1").arg(ARadicaId), "", 0.0};
}

QByteArray claimInvoices(const QList<QVariantList>& AItems, const QList<QVariantList>& AFilings)
{
    return Reply()
        .table("result", kDetalleCols, AItems)
        .table("Furips", {"FuripsId:I", "HoraEvt:D", "NumeroNit:S20", "NombreBen", "CodigoFdo:S10", "NombreFdo", "Descripcion"},
               {{7, naive::dateTime(2026, 11, 3, 18, 40), "1098765432", "PEREZ GOMEZ ANA MARIA", "AT1300", "SEGUROS DEL ESTADO",
                 "CHOQUE"}})
        .table("Radicado", kRadicadoCols, AFilings);
}

class HubTest : public ClaimFixture {
protected:
    TfrmBase* openHub(const QList<QVariantList>& AItems, const QList<QVariantList>& AFilings = {})
    {
        reply("THospital.getRegistrosFurips", claimInvoices(AItems, AFilings));
        return open(QStringLiteral("TfrmAccidentClaimFormForm"), {"FuripsId=7"});
    }
    static GridView* facturas(TfrmBase* hub) { return fd::find<GridView>(hub, "tvDetalle"); }
    static GridView* radicados(TfrmBase* hub) { return fd::find<GridView>(hub, "tvRadicado"); }
    static QList<int> column(GridView* g, const char* field)
    {
        QList<int> out;
        TClientDataSet* ds = g->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsInteger();
        return out;
    }
    static bool filingPage(TfrmBase* hub) { return fd::find<TabSheet>(hub, "tsRadicado")->TabVisible(); }
    static void focusInvoice(TfrmBase* hub, int row)
    {
        focusCell(facturas(hub), row);
        hub->findChild<ActionList*>("acManager")->updateNow();
    }
};

TEST_F(HubTest, OneCallFillsTheHeaderTheInvoicesAndTheFilingsOfTheCurrentInvoice)
{
    TfrmBase* hub = openHub({item(2, 120), item(1, 110)}, {filing(1, 30), filing(2, 40), filing(1, 31)});
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("THospital.getRegistrosFurips"), QStringList{"FuripsId=7"});
    EXPECT_EQ(hub->Caption(), QStringLiteral("FURIPS # 7"));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbHoraEvt")->text(), QStringLiteral("03/11/2026 18:40"));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbBeneficiario")->text(), QStringLiteral("1098765432 - PEREZ GOMEZ ANA MARIA"));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbEntidad")->text(), QStringLiteral("AT1300 - SEGUROS DEL ESTADO"));
    // The invoices in item order; the first one current with its filings alone.
    EXPECT_EQ(column(facturas(hub), "RegistroId"), (QList<int>{1, 2}));
    focusInvoice(hub, 0);
    EXPECT_TRUE(filingPage(hub));
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 31}));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbValorTOT")->text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(facturas(hub)->cellText(0, facturas(hub)->columnByName("tvDetalleValorAcept")), QStringLiteral("0"));
    focusInvoice(hub, 1);
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{40}));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbDocumento")->text(), QStringLiteral("120"));
}

// A reload whose reply leaves out the invoices or the filings shows none of them, never
// the rows of the load before.
TEST_F(HubTest, AReloadWhoseReplyLeavesOutATableShowsNoneOfItsRows)
{
    const struct {
        const char* left;   // the table the reload's reply leaves out
        QByteArray reply;
        QList<int> invoices, filings;
    } cases[] = {
        {"Radicado",
         Reply().table("result", kDetalleCols, {item(1, 110), item(2, 120)})
             .table("Furips", {"FuripsId:I", "NombreBen"}, {{7, "PEREZ GOMEZ ANA MARIA"}}),
         {1, 2}, {}},
        {"result",
         Reply().table("Furips", {"FuripsId:I", "NombreBen"}, {{7, "PEREZ GOMEZ ANA MARIA"}})
             .table("Radicado", kRadicadoCols, {}),
         {}, {}},
    };
    for (const auto& c : cases) {
        TfrmBase* hub = openHub({item(1, 110), item(2, 120)}, {filing(1, 30), filing(2, 40), filing(1, 31)});
        ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
        focusInvoice(hub, 0);
        ASSERT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 31}));
        reply("THospital.getRegistrosFurips", c.reply);
        StringList none;
        hub->doUpdateForm(none);
        TClientDataSet* facturasDs = facturas(hub)->DataSet();
        EXPECT_EQ(facturasDs && facturasDs->Active() ? column(facturas(hub), "RegistroId") : QList<int>{}, c.invoices) << c.left;
        TClientDataSet* radicadosDs = radicados(hub)->DataSet();
        EXPECT_EQ(radicadosDs && radicadosDs->Active() ? column(radicados(hub), "RadicaId") : QList<int>{}, c.filings) << c.left;
        hub->Close();
    }
}

TEST_F(HubTest, AReloadTheServerRefusesLeavesTheFilingsFollowingTheCurrentInvoice)
{
    TfrmBase* hub = openHub({item(1, 110), item(2, 120)}, {filing(1, 30), filing(2, 40), filing(1, 31)});
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    focusInvoice(hub, 0);
    ASSERT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 31}));
    server.on(QStringLiteral("THospital.getRegistrosFurips"), StandInMatches{},
              StandInReply::exception(QStringLiteral("Sin conexion con la base de datos")));
    StringList none;
    EXPECT_ANY_THROW(hub->doUpdateForm(none));
    // Nothing local changed: the current invoice's filings alone, and they follow it.
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 31}));
    focusInvoice(hub, 1);
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{40}));
    EXPECT_EQ(fd::find<QLabel>(hub, "lbDocumento")->text(), QStringLiteral("120"));
}

TEST_F(HubTest, WithdrawingAsksFirstAndTheLastInvoiceTakesTheFilingPageAndTheActionsWithIt)
{
    TfrmBase* hub = openHub({item(2, 120)});
    focusInvoice(hub, 0);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(hub, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.texts(), QStringList{"Retirar del FURIPS la Factura de venta Seleccionada?"});
    EXPECT_TRUE(calls("THospital.RetirarFacturaFurips").isEmpty());

    server.on(QStringLiteral("THospital.RetirarFacturaFurips"), StandInMatches{},
              StandInReply::exception(QStringLiteral("La factura tiene glosas")));
    messages.answerDialog(mrYes);
    run(hub, QStringLiteral("acEliminar"));
    EXPECT_EQ(column(facturas(hub), "RegistroId"), QList<int>{2});

    reply("THospital.RetirarFacturaFurips", Reply().table("result", {"Ok:I"}, {{1}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(hub, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams("THospital.RetirarFacturaFurips"), (QStringList{"FuripsId=7", "RegistroId=2"}));
    EXPECT_TRUE(column(facturas(hub), "RegistroId").isEmpty());
    EXPECT_FALSE(filingPage(hub));
    for (const char* name : {"acEliminar", "acFoliar", "acAuxTransp", "acImprimir", "acRemision", "acRadicSIRAS", "acNuevoRd"})
        EXPECT_FALSE(action(hub, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(action(hub, QStringLiteral("acNuevo"))->isEnabled());
}

TEST_F(HubTest, ThePickerSplitsTheTotalAndAttachesOnlyTheTickedInvoices)
{
    TfrmBase* hub = openHub({item(1, 110)});
    const QStringList cols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "ValorMed:C", "ValorTOT:C", "IngresoId:I", "FechaEnt:D",
                           "FuripsId:I"};
    reply("THospital.getFacturasFurips",
          Reply().table("result", cols,
                        {{"FV", 130, naive::dateTime(2026, 11, 5), QVariant(), 1000.0, 931, naive::dateTime(2026, 11, 3), QVariant()},
                         {"FV", 131, naive::dateTime(2026, 11, 6), QVariant(), 500.0, 932, naive::dateTime(2026, 11, 3), QVariant()},
                         {"FV", 132, naive::dateTime(2026, 11, 7), QVariant(), 200.0, 933, naive::dateTime(2026, 11, 3), QVariant()}}));
    reply("THospital.ActualizarFacturaFurips", Reply().table("result", kDetalleCols, {item(3, 130), item(4, 131)}));
    QString medicos;
    onModal(QStringLiteral("TfrmAccidentClaimFormFact"), [&](TfrmBase& p) {
        GridView* g = fd::find<GridView>(&p, "tvDetalle");
        EXPECT_EQ(g->cellText(0, g->columnByName("tvDetalleValorMed")), QStringLiteral("1,000"));
        // The tick and the transport are the cells typed in.
        for (const auto& [column, typed] : {std::pair{"tvDetalleSelect", true}, std::pair{"tvDetalleValorTrn", true},
                                            std::pair{"tvDetalleValorMed", false}, std::pair{"tvDetalleValorTOT", false}})
            EXPECT_EQ(g->canEdit(g->indexOf(0, g->columnByName(QLatin1String(column)))), typed) << column;
        ASSERT_TRUE(g->postCellValue(0, g->columnByName("tvDetalleValorTrn"), 300));
        medicos = g->cellText(0, g->columnByName("tvDetalleValorMed"));
        ASSERT_TRUE(g->toggleCheck(0, g->columnByName("tvDetalleSelect")));
        ASSERT_TRUE(g->toggleCheck(1, g->columnByName("tvDetalleSelect")));
        aceptar(&p);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParams("THospital.getFacturasFurips"), QStringList{"FuripsId=7"});
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormFact")), (QStringList{"FuripsId=7", "RegistroId=1", "Operacion=0"}));
    EXPECT_EQ(medicos, QStringLiteral("700"));
    const QList<QVariantMap> sent = fd::tableRows(lastParams("THospital.ActualizarFacturaFurips").value(0).section('=', 1));
    ASSERT_EQ(sent.size(), 2) << lastParams("THospital.ActualizarFacturaFurips").join('\n').toStdString();
    for (const QVariantMap& row : sent)
        EXPECT_EQ(row.value("FuripsId").toInt(), 7);
    EXPECT_EQ(sent[0].value("ValorMed").toDouble(), 700.0);
    EXPECT_EQ(column(facturas(hub), "RegistroId"), (QList<int>{1, 3, 4}));

    // Nothing ticked: an empty table is still sent and nothing is added.
    reply("THospital.ActualizarFacturaFurips", Reply().table("result", kDetalleCols, {}));
    onModal(QStringLiteral("TfrmAccidentClaimFormFact"), [&](TfrmBase& p) { aceptar(&p); });
    ASSERT_TRUE(run(hub, QStringLiteral("acNuevo")));
    EXPECT_EQ(calls("THospital.ActualizarFacturaFurips").size(), 2);
    EXPECT_TRUE(fd::tableRows(lastParams("THospital.ActualizarFacturaFurips").value(0).section('=', 1)).isEmpty());
    EXPECT_EQ(column(facturas(hub), "RegistroId"), (QList<int>{1, 3, 4}));
}

// Attaching invoices whose reply leaves out the stored items lists none of them: the
// invoices ticked in the picker are not the server's answer.
TEST_F(HubTest, AnAttachWhoseReplyLeavesOutTheItemsListsNoInvoiceAsAttached)
{
    TfrmBase* hub = openHub({item(1, 110)});
    const QStringList cols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "ValorMed:C", "ValorTOT:C", "IngresoId:I", "FuripsId:I"};
    reply("THospital.getFacturasFurips",
          Reply().table("result", cols, {{"FV", 130, naive::dateTime(2026, 11, 5), QVariant(), 1000.0, 931, QVariant()}}));
    reply("THospital.ActualizarFacturaFurips", Reply().value("Total", 1));
    onModal(QStringLiteral("TfrmAccidentClaimFormFact"), [&](TfrmBase& p) {
        GridView* g = fd::find<GridView>(&p, "tvDetalle");
        ASSERT_TRUE(g->toggleCheck(0, g->columnByName("tvDetalleSelect")));
        aceptar(&p);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acNuevo")));
    ASSERT_EQ(calls("THospital.ActualizarFacturaFurips").size(), 1);
    EXPECT_EQ(column(facturas(hub), "RegistroId"), QList<int>{1});
    EXPECT_EQ(column(facturas(hub), "Documento"), QList<int>{110});
}

TEST_F(HubTest, ThePickerRefusesATransportValueBelowZeroOrAboveTheInvoiceTotal)
{
    TfrmBase* hub = openHub({item(1, 110)});
    reply("THospital.getFacturasFurips",
          Reply().table("result", {"TipoDocId:S4", "Documento:I", "ValorMed:C", "ValorTOT:C", "FuripsId:I"},
                        {{"FV", 130, QVariant(), 1000.0, QVariant()}}));
    reply("THospital.ActualizarFacturaFurips", Reply().table("result", kDetalleCols, {}));
    const struct {
        int transporte;
        const char* message;
    } refused[] = {{-300, "Los gastos de transporte no pueden ser negativos"},
                   {1001, "Los gastos de transporte no pueden superar el total de gastos de la factura"}};
    onModal(QStringLiteral("TfrmAccidentClaimFormFact"), [&](TfrmBase& p) {
        GridView* g = fd::find<GridView>(&p, "tvDetalle");
        GridColumn* trn = g->columnByName("tvDetalleValorTrn");
        for (const auto& c : refused) {
            messages.clear();
            EXPECT_FALSE(g->postCellValue(0, trn, c.transporte)) << c.transporte;
            EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.transporte;
            EXPECT_EQ(g->cellText(0, g->columnByName("tvDetalleValorMed")), QStringLiteral("1,000")) << c.transporte;
        }
        // Still being typed when "Aceptar" is pressed by its key: refused the same, and the
        // picker stays open with nothing attached.
        focusCell(g, 0, QStringLiteral("tvDetalleValorTrn"));
        ASSERT_TRUE(g->editFocusedCell());
        fd::pressKey(g->activeEditor(), Qt::Key_A, Qt::ControlModifier);
        fd::typeText(g->activeEditor(), QStringLiteral("1500"));
        messages.clear();
        fd::find<QPushButton>(&p, "btAceptar")->click();
        fd::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(refused[1].message)});
        EXPECT_TRUE(calls("THospital.ActualizarFacturaFurips").isEmpty());
        if (g->activeEditor())
            fd::pressKey(g->activeEditor(), Qt::Key_Escape);
        // The whole total as transport leaves no medical expenses, and is kept.
        ASSERT_TRUE(g->postCellValue(0, trn, 1000));
        EXPECT_EQ(g->cellText(0, g->columnByName("tvDetalleValorMed")), QStringLiteral("0"));
        ASSERT_TRUE(g->toggleCheck(0, g->columnByName("tvDetalleSelect")));
        aceptar(&p);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acNuevo")));
    const QList<QVariantMap> sent = fd::tableRows(lastParams("THospital.ActualizarFacturaFurips").value(0).section('=', 1));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("ValorTrn").toDouble(), 1000.0);
    EXPECT_EQ(sent[0].value("ValorMed").toDouble(), 0.0);
}

TEST_F(HubTest, FoliosAndTransportRefuseNothingTypedAndPutTheSavedItemOnTheInvoice)
{
    TfrmBase* hub = openHub({item(1, 110)});
    focusInvoice(hub, 0);
    QVariantList foliado = item(1, 110);
    foliado[7] = 12;
    reply("THospital.ActualizarFoliosFurips", Reply().table("result", kDetalleCols, {foliado}));
    onModal(QStringLiteral("TfrmAccidentClaimFormFols"), [&](TfrmBase& d) {
        EXPECT_EQ(fd::find<QSpinBox>(&d, "edFolios")->value(), 3);
        for (int bad : {0, -2}) {
            messages.clear();
            fd::find<QSpinBox>(&d, "edFolios")->setValue(bad);
            aceptar(&d);
            EXPECT_EQ(messages.texts(), QStringList{"Debe Diligenciar la cantidad de folios"}) << bad;
        }
        fd::find<QSpinBox>(&d, "edFolios")->setValue(12);
        aceptar(&d);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acFoliar")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormFols")), (QStringList{"FuripsId=7", "RegistroId=1", "Folios=3"}));
    EXPECT_EQ(lastParams("THospital.ActualizarFoliosFurips"), (QStringList{"FuripsId=7", "RegistroId=1", "Folios=12"}));
    EXPECT_EQ(column(facturas(hub), "Folios"), QList<int>{12});

    reply("THospital.getRegistrosFuripsInt", Reply().table("result", kDetalleCols, {item(1, 110)}));
    QVariantList trasladado = item(1, 110);
    trasladado[4] = 450000.0;
    reply("THospital.ActualizarGastosTrnFurips", Reply().table("result", kDetalleCols, {trasladado}));
    onModal(QStringLiteral("TfrmAccidentClaimFormAuxTrns"), [&](TfrmBase& d) {
        messages.clear();
        escribir(&d, "edValorTrn", 0);
        aceptar(&d);
        EXPECT_EQ(messages.texts(), QStringList{"Debe Diligenciar el valor de los gastos de traslado de la victima"});
        escribir(&d, "edValorTrn", 450000);
        aceptar(&d);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acAuxTransp")));
    EXPECT_EQ(lastParams("THospital.getRegistrosFuripsInt"), (QStringList{"FuripsId=7", "RegistroId=1"}));
    const QList<QVariantMap> detalle = fd::tableRows(lastParams("THospital.ActualizarGastosTrnFurips").value(0).section('=', 1));
    ASSERT_EQ(detalle.size(), 1);
    EXPECT_EQ(lastParamNames("THospital.ActualizarGastosTrnFurips"), QStringList{"Detalle"});
    EXPECT_EQ(detalle[0].value("ValorTrn").toDouble(), 450000.0);
    facturas(hub)->DataSet()->First();
    EXPECT_EQ(facturas(hub)->DataSet()->FieldByName("ValorTrn")->AsCurrency(), Currency::fromInt(450000));
}

TEST_F(HubTest, TheFilingGridStandsOnTheFilingAddedAndOnTheFirstAfterADelete)
{
    TfrmBase* hub = openHub({item(1, 110)}, {filing(1, 30), filing(1, 31)});
    focusInvoice(hub, 0);
    QVariantList aceptada = item(1, 110);
    aceptada[6] = 250000.0;
    const QStringList glosaCols{"FuripsId:I", "RegistroId:I", "RadicaId:I", "RespGlosa:S1", "FechaRad:D", "TipoRecl:S1",
                                "Radicado:S20", "RadicaAnt:S20"};
    const auto editor = [&](const QList<QVariantList>& AGlosa) {
        return Reply()
            .table("result", glosaCols, AGlosa)
            .table("Detalle", {"ItemId:I", "ProductoId:I", "CodigoProd:S10", "Descripcion", "Cantidad:F", "ValorAcept:C"}, {})
            .table("Detalleqx", {"ItemId:I", "DetalleId:I", "ProductoId:I", "ValorAcept:C"}, {})
            .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2026, 12, 18, 9, 15)}});
    };
    const auto saved = [&](const QVariantList& AFiling) {
        return Reply().table("result", kRadicadoCols, {AFiling}).table("Registro", kDetalleCols, {aceptada});
    };
    // A new total objection, saved without lines.
    reply("THospital.getRadicadoFuripsInt", editor({}));
    reply("THospital.ActualizarRadicadoFurips", saved(filing(1, 35)));
    onModal(QStringLiteral("TfrmAccidentClaimFormRadGls"), [&](TfrmBase& d) {
        escribir(&d, "dbRadicaAnt", QStringLiteral("R-29"));
        elegir(&d, "dbTipoRecl", 0);
        aceptar(&d);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acNuevoRd")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormRadGls")),
              (QStringList{"Operacion=0", "FuripsId=7", "RegistroId=1", "RadicaId=0"}));
    TClientDataSet* rad = radicados(hub)->DataSet();
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 31, 35}));
    rad->Locate(QStringLiteral("RadicaId"), 35);

    reply("THospital.getRadicadoFuripsInt",
          editor({{7, 1, 31, "S", naive::dateTime(2026, 12, 1), "0", "R-31", "R-29"}}));
    reply("THospital.ActualizarRadicadoFurips", saved(filing(1, 31)));
    onModal(QStringLiteral("TfrmAccidentClaimFormRadGls"), [&](TfrmBase& d) { aceptar(&d); });
    focusCell(radicados(hub), 1);
    ASSERT_TRUE(run(hub, QStringLiteral("acEditarRd")));
    EXPECT_EQ(lastParams("THospital.getRadicadoFuripsInt"), (QStringList{"FuripsId=7", "RegistroId=1", "RadicaId=31"}));
    EXPECT_EQ(rad->FieldByName("RadicaId")->AsInteger(), 31);
    EXPECT_EQ(facturas(hub)->DataSet()->FieldByName("ValorAcept")->AsCurrency(), Currency::fromInt(250000));

    onModal(QStringLiteral("TfrmAccidentClaimFormRadGls"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Eliminar Radicado de glosas?"));
        aceptar(&d);
    });
    focusCell(radicados(hub), 1);
    ASSERT_TRUE(run(hub, QStringLiteral("acEliminarRd")));
    EXPECT_EQ(lastParams("THospital.ActualizarRadicadoFurips").constLast(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(column(radicados(hub), "RadicaId"), (QList<int>{30, 35}));
    rad->First();
    EXPECT_EQ(rad->FieldByName("RadicaId")->AsInteger(), 30);
}

// What a dialog of the claim stored is never stored twice: an opener that fails to take
// it has its error shown, and the dialog closes all the same.
TEST_F(HubTest, WhatADialogStoredClosesItEvenWhenItsOpenerFailsToTakeIt)
{
    QVariantList foliado = item(1, 110);
    foliado[7] = 12;
    reply("THospital.ActualizarFoliosFurips", Reply().table("result", kDetalleCols, {foliado}));
    reply("THospital.getRegistrosFuripsInt", Reply().table("result", kDetalleCols, {item(1, 110)}));
    reply("THospital.ActualizarGastosTrnFurips", Reply().table("result", kDetalleCols, {item(1, 110)}));
    reply("THospital.ActualizarRadicadoSiras",
          Reply().table("result", {"RegistroId:I", "RadSiras:S20"}, {{1, "SIR-2"}}));
    reply("THospital.getFacturasFurips",
          Reply().table("result", {"TipoDocId:S4", "Documento:I", "ValorMed:C", "ValorTOT:C", "FuripsId:I"},
                        {{"FV", 130, QVariant(), 1000.0, QVariant()}}));
    reply("THospital.ActualizarFacturaFurips", Reply().table("result", kDetalleCols, {item(3, 130)}));
    reply("THospital.getRadicadoFuripsInt",
          Reply()
              .table("result", {"FuripsId:I", "RegistroId:I", "RadicaId:I", "RespGlosa:S1", "FechaRad:D", "TipoRecl:S1",
                                "Radicado:S20", "RadicaAnt:S20"},
                     {{7, 1, 31, "S", naive::dateTime(2026, 12, 1), "0", "R-31", "R-29"}})
              .table("Detalle",
                     {"ItemId:I", "ProductoId:I", "CodigoProd:S10", "Descripcion", "Cantidad:F", "ValorAcept:C"}, {})
              .table("Detalleqx", {"ItemId:I", "DetalleId:I", "ProductoId:I", "ValorAcept:C"}, {})
              .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2026, 12, 18, 9, 15)}}));
    reply("THospital.ActualizarRadicadoFurips",
          Reply().table("result", kRadicadoCols, {filing(1, 31)}).table("Registro", kDetalleCols, {item(1, 110)}));
    const struct {
        const char* form;
        QStringList lines;
        const char* save;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"TfrmAccidentClaimFormFols", {"FuripsId=7", "RegistroId=1", "Folios=3"}, "THospital.ActualizarFoliosFurips",
         [](TfrmBase& d) { fd::find<QSpinBox>(&d, "edFolios")->setValue(12); }},
        {"TfrmAccidentClaimFormAuxTrns", {"FuripsId=7", "RegistroId=1"}, "THospital.ActualizarGastosTrnFurips",
         [](TfrmBase& d) { escribir(&d, "edValorTrn", 450000); }},
        {"TfrmAccidentClaimFormRadS", {"FuripsId=7", "RegistroId=1", "Radicado="}, "THospital.ActualizarRadicadoSiras",
         [](TfrmBase& d) { fd::find<QLineEdit>(&d, "edRadicado")->setText(QStringLiteral("SIR-2")); }},
        {"TfrmAccidentClaimFormFact", {"FuripsId=7", "RegistroId=1", "Operacion=0"},
         "THospital.ActualizarFacturaFurips", [](TfrmBase& d) {
             GridView* g = fd::find<GridView>(&d, "tvDetalle");
             ASSERT_TRUE(g->toggleCheck(0, g->columnByName("tvDetalleSelect")));
         }},
        {"TfrmAccidentClaimFormRadGls", {"Operacion=1", "FuripsId=7", "RegistroId=1", "RadicaId=31"},
         "THospital.ActualizarRadicadoFurips", [](TfrmBase&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        QPointer<TfrmBase> d = open(QString::fromLatin1(c.form), c.lines);
        ASSERT_TRUE(d);
        c.fill(*d);
        int finished = 0;
        d->doCloseForm = [&finished](QObject*, StringList&) {
            ++finished;
            throw ServerError(QStringLiteral("Sin conexión"));
        };
        const qsizetype saves = calls(QString::fromLatin1(c.save)).size();
        messages.clear();
        aceptar(d);
        fd::processEvents();
        EXPECT_EQ(calls(QString::fromLatin1(c.save)).size(), saves + 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
        EXPECT_TRUE(!d || !d->isVisible()) << "the dialog stayed open on what it stored";
        if (d && d->isVisible())
            d->Free();
    }
}

TEST_F(HubTest, WithoutTheRightToModifyInvoicesAreNeitherAttachedNorWithdrawn)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* hub = openHub({item(1, 110)});
    focusInvoice(hub, 0);
    for (const char* name : {"acNuevo", "acEliminar", "acAuxTransp"})
        EXPECT_FALSE(action(hub, QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"acFoliar", "acImprimir", "acRemision", "acRadicSIRAS"})
        EXPECT_TRUE(action(hub, QString::fromLatin1(name))->isEnabled()) << name;
    reply("THospital.getFuripsDetParams", Reply().table("result", {"IngresoId:I", "TipoRems:S1"}, {{901, "O"}}));
    reply("THospital.getIngresoDataFurips", Reply().table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {}));
    onModal(QStringLiteral("TfrmAccidentClaimFormData"), [&](TfrmBase& d) {
        // Seen, not changed: the referral's Accept needs the right too.
        EXPECT_FALSE(enabled(&d, "btAceptar"));
        d.Close(mrCancel);
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acRemision")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormData")), (QStringList{"FuripsId=7", "RegistroId=1"}));
    reply("THospitalInf.getFacturaFuripsImpr", Reply().table("result", {"NumeroNit:S20"}, {{"1098765432"}}));
    onModal(QStringLiteral("TfrmAccidentClaimFormImpr"), [&](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(hub, QStringLiteral("acImprimir")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormImpr")), (QStringList{"FuripsId=7", "RegistroId=1", "IngresoId=901"}));
}

} // namespace
