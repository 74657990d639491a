// Objection filings of a claim's invoice: the filing editor's fresh record, its checks
// and save; the amount picker's balances, proposals, procedure details and refusal;
// and the SIRAS number of an invoice item.
#include "ClaimFixture.h"

#include "platform/widgets/PageControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace claims;

const QStringList kGlosaCols{"FuripsId:I", "RegistroId:I", "RadicaId:I", "RespGlosa:S1", "FechaRad:D",
                             "TipoRecl:S1", "Radicado:S20", "RadicaAnt:S20"};
const QStringList kLineaCols{"ItemId:I", "ProductoId:I", "CodigoProd:S10", "Descripcion", "Cantidad:F", "ValorAcept:C"};
const QStringList kQxCols{"ItemId:I", "DetalleId:I", "ProductoId:I", "ValorAcept:C"};

QByteArray editorReply(const QList<QVariantList>& AGlosa = {}, const QList<QVariantList>& ALineas = {})
{
    return Reply()
        .table("result", kGlosaCols, AGlosa)
        .table("Detalle", kLineaCols, ALineas)
        .table("Detalleqx", kQxCols, {})
        .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2026, 12, 18, 9, 15, 42)}});
}

// An invoice of a consultation (200 of its 1,000 taken by an earlier filing), a blood
// count, and a surgery whose two details are the surgeon's (50 taken) and the
// anaesthetist's.
QByteArray pickerReply()
{
    return Reply()
        .table("result", {"ItemId:I", "ProductoId:I", "Saldo:C"}, {{1, 100, 200.0}})
        .table("SaldoQx", {"ItemId:I", "DetalleId:I", "ProductoId:I", "Saldo:C"}, {{3, 1, 301, 50.0}})
        .table("Detalle", {"ItemId:I", "ProductoId:I", "PadreId:I", "CodigoProd:S10", "Descripcion", "Cantidad:F", "ValorTOT:C"},
               {{1, 100, 0, "890201", "CONSULTA", 1.0, 1000.0},
                {2, 101, 0, "902210", "HEMOGRAMA", 1.0, 300.0},
                {3, 102, 1, "0X1", "OSTEOSINTESIS", 1.0, 5000.0}})
        .table("DetalleQx",
               {"ItemId:I", "DetalleId:I", "ProductoId:I", "CodigoProd:S10", "Descripcion", "Cantidad:F", "Porcentaje:F",
                "ValorTOT:C"},
               {{3, 1, 301, "C1", "CIRUJANO", 1.0, 100.0, 3000.0}, {3, 2, 302, "A1", "ANESTESIOLOGO", 1.0, 100.0, 2000.0}});
}

class FilingTest : public ClaimFixture {
protected:
    void SetUp() override
    {
        ClaimFixture::SetUp();
        reply("THospital.getFacturasDetFurips", pickerReply());
    }
    TfrmBase* openEditor(int AOperacion, const QByteArray& AReply = editorReply())
    {
        reply("THospital.getRadicadoFuripsInt", AReply);
        return open(QStringLiteral("TfrmAccidentClaimFormRadGls"),
                    {QStringLiteral("Operacion=%1").arg(AOperacion), "FuripsId=7", "RegistroId=1",
                     QStringLiteral("RadicaId=%1").arg(AOperacion == 0 ? 0 : 31)});
    }
    QString guardar(TfrmBase* f)
    {
        messages.clear();
        aceptar(f);
        return messages.texts().isEmpty() ? QString() : messages.texts().constFirst();
    }
    static TClientDataSet* tabla(QObject* f, const char* name)
    {
        return f->findChild<QObject*>("dmAccidentClaimForm")->findChild<TClientDataSet*>(QString::fromLatin1(name));
    }
    // The accepted amount of each row of the grid, as shown.
    static QStringList aceptados(TfrmBase& p, const char* grid)
    {
        auto* g = fd::find<GridView>(&p, QString::fromLatin1(grid));
        QStringList out;
        for (int r = 0; r < g->recordCount(); ++r)
            out << g->cellText(r, g->columnByName(QString::fromLatin1(grid) + QStringLiteral("ValorAcept")));
        return out;
    }
    static void tipear(TfrmBase& p, const char* grid, int row, double value)
    {
        auto* g = fd::find<GridView>(&p, QString::fromLatin1(grid));
        focusCell(g, row);
        ASSERT_TRUE(g->postCellValue(row, g->columnByName(QString::fromLatin1(grid) + QStringLiteral("ValorAcept")), value));
    }
    static QList<int> items(TClientDataSet* ds)
    {
        QList<int> out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName("ItemId")->AsInteger();
        return out;
    }
};

TEST_F(FilingTest, ANewFilingIsDatedByTheServerAndChecksItsBoxesInOrder)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("THospital.getRadicadoFuripsInt"), (QStringList{"FuripsId=7", "RegistroId=1", "RadicaId=0"}));
    TClientDataSet* glosa = tabla(f, "tbGlosa");
    EXPECT_EQ(glosa->RecordCount(), 1);
    EXPECT_EQ(glosa->FieldByName("RespGlosa")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(glosa->FieldByName("FechaRad")->AsDateTime(), naive::dateTime(2026, 12, 18));
    EXPECT_EQ(glosa->FieldByName("FuripsId")->AsInteger(), 7);
    EXPECT_FALSE(action(f, QStringLiteral("acAgregar"))->isEnabled());

    EXPECT_EQ(guardar(f), QStringLiteral("No se ha especificado el radicado anterior"));
    escribir(f, "dbRadicaAnt", QStringLiteral("R-29"));
    EXPECT_EQ(guardar(f), QStringLiteral("No se ha especificado el tipo de respuesta a glosa"));
    elegir(f, "dbTipoRecl", 1);
    EXPECT_TRUE(action(f, QStringLiteral("acAgregar"))->isEnabled());
    EXPECT_EQ(guardar(f), QStringLiteral("Para el tipo de Glosa Parcial debe seleccionar por lo menos un Item de la factura"));
    EXPECT_TRUE(calls("THospital.ActualizarRadicadoFurips").isEmpty());

    // A total objection needs no lines.
    elegir(f, "dbTipoRecl", 0);
    reply("THospital.ActualizarRadicadoFurips",
          Reply().table("result", {"RegistroId:I", "RadicaId:I"}, {{1, 35}}).table("Registro", {"RegistroId:I", "ValorAcept:C"}, {{1, 0.0}}));
    EXPECT_EQ(guardar(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarRadicadoFurips"), (QStringList{"Glosa", "Detalle", "DetalleQx", "Operacion"}));
    const QList<QVariantMap> sent = fd::tableRows(lastParams("THospital.ActualizarRadicadoFurips").value(0).section('=', 1));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("RadicaAnt").toString(), QStringLiteral("R-29"));
    EXPECT_EQ(sent[0].value("TipoRecl").toString(), QStringLiteral("0"));
    EXPECT_EQ(lastParams("THospital.ActualizarRadicadoFurips").constLast(), QStringLiteral("Operacion=0"));
    EXPECT_NE(TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Registro")), nullptr);
}

TEST_F(FilingTest, ATotalObjectionProposesEachBalanceAndAProcedureTakesTheSumOfItsDetails)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    escribir(f, "dbRadicaAnt", QStringLiteral("R-29"));
    elegir(f, "dbTipoRecl", 0);
    QStringList lineas, detalles;
    onModal(QStringLiteral("TfrmAccidentClaimFormRdPrd"), [&](TfrmBase& p) {
        lineas = aceptados(p, "tvDetalle");
        auto* pagina = fd::find<PageControl>(&p, "pcDetalle");
        auto* procedimientos = fd::find<TabSheet>(&p, "tsProcedim");
        EXPECT_FALSE(procedimientos->TabVisible());
        tipear(p, "tvDetalle", 1, 0);
        focusCell(fd::find<GridView>(&p, "tvDetalle"), 2);
        EXPECT_TRUE(procedimientos->TabVisible());
        EXPECT_EQ(fd::find<QWidget>(&p, "lbDescripcion")->property("text").toString(), QStringLiteral("OSTEOSINTESIS"));
        pagina->setCurrentWidget(procedimientos);
        EXPECT_FALSE(fd::find<QWidget>(&p, "btAceptar")->isVisibleTo(&p));
        detalles = aceptados(p, "tvDetalleqx");
        tipear(p, "tvDetalleqx", 0, 1000);
        pagina->setCurrentIndex(0);
        EXPECT_TRUE(fd::find<QWidget>(&p, "btAceptar")->isVisibleTo(&p));
        aceptar(&p);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregar")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormRdPrd")),
              (QStringList{"FuripsId=7", "RegistroId=1", "Operacion=0", "TipoGlosa=0", "Radicado", "Procedim"}));
    EXPECT_EQ(lastParams("THospital.getFacturasDetFurips"), (QStringList{"FuripsId=7", "RegistroId=1"}));
    EXPECT_EQ(lineas, (QStringList{"800.00", "300.00", "5,000.00"}));
    EXPECT_EQ(detalles, (QStringList{"2,950.00", "2,000.00"}));
    // The blood count set to 0 leaves the selection; the surgery accepts its details' sum.
    TClientDataSet* radicado = tabla(f, "tbRadicado");
    EXPECT_EQ(items(radicado), (QList<int>{1, 3}));
    radicado->Last();
    EXPECT_EQ(radicado->FieldByName("ValorAcept")->AsCurrency(), Currency::fromInt(3000));
    EXPECT_EQ(items(tabla(f, "tbProcedimDet")), (QList<int>{3, 3}));
    f->Close(mrCancel);
}

TEST_F(FilingTest, ReopeningThePickerShowsWhatWasAcceptedAndALineAboveItsBalanceIsRefused)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    elegir(f, "dbTipoRecl", 1);
    // A partial objection proposes nothing.
    onModal(QStringLiteral("TfrmAccidentClaimFormRdPrd"), [&](TfrmBase& p) {
        EXPECT_EQ(aceptados(p, "tvDetalle"), (QStringList{"0.00", "0.00", "0.00"}));
        tipear(p, "tvDetalle", 0, 800);
        aceptar(&p);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregar")));
    EXPECT_EQ(items(tabla(f, "tbRadicado")), QList<int>{1});

    QStringList vistos, mensajes;
    onModal(QStringLiteral("TfrmAccidentClaimFormRdPrd"), [&](TfrmBase& p) {
        vistos = aceptados(p, "tvDetalle");
        tipear(p, "tvDetalle", 0, 800.01);
        messages.clear();
        aceptar(&p);
        mensajes = messages.texts();
        // "Convertir a $0" takes every amount back to nothing.
        fd::clickButton(&p, "btConvertir");
        EXPECT_EQ(aceptados(p, "tvDetalle"), (QStringList{"0.00", "0.00", "0.00"}));
        aceptar(&p);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregar")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormRdPrd")).value(2), QStringLiteral("Operacion=1"));
    EXPECT_EQ(vistos, (QStringList{"800.00", "0.00", "0.00"}));
    EXPECT_EQ(mensajes, QStringList{"El Valor aceptado no puede ser mayor al valor total del Item 1"});
    EXPECT_TRUE(items(tabla(f, "tbRadicado")).isEmpty());
    f->Close(mrCancel);
}

// The amount accepted is typed in the cells (a surgery's line excepted: it takes its
// details' sum), and one still being typed when "Aceptar" is pressed by its key is taken.
TEST_F(FilingTest, TheAmountAcceptedIsTypedInItsCellAndTakenWhileStillBeingTyped)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    elegir(f, "dbTipoRecl", 1);
    onModal(QStringLiteral("TfrmAccidentClaimFormRdPrd"), [&](TfrmBase& p) {
        auto* lineas = fd::find<GridView>(&p, "tvDetalle");
        auto* detalles = fd::find<GridView>(&p, "tvDetalleqx");
        const struct {
            GridView* grid;
            int row;
            const char* column;
            bool typed;
        } cells[] = {
            {lineas, 0, "tvDetalleValorAcept", true},   {lineas, 1, "tvDetalleValorAcept", true},
            {lineas, 0, "tvDetalleSaldo", false},       {lineas, 2, "tvDetalleValorAcept", false},
            {detalles, 0, "tvDetalleqxValorAcept", true}, {detalles, 0, "tvDetalleqxValorTOT", false},
        };
        for (const auto& c : cells) {
            SCOPED_TRACE(std::string(c.column) + " row " + std::to_string(c.row));
            if (c.grid == detalles)
                focusCell(lineas, 2);
            focusCell(c.grid, c.row, QString::fromLatin1(c.column));
            EXPECT_EQ(c.grid->canEdit(c.grid->currentIndex()), c.typed);
        }
        focusCell(lineas, 0, QStringLiteral("tvDetalleValorAcept"));
        ASSERT_TRUE(lineas->editFocusedCell());
        fd::pressKey(lineas->activeEditor(), Qt::Key_A, Qt::ControlModifier);
        fd::typeText(lineas->activeEditor(), QStringLiteral("750"));
        fd::find<QPushButton>(&p, "btAceptar")->click();
        fd::processEvents();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregar")));
    TClientDataSet* radicado = tabla(f, "tbRadicado");
    ASSERT_EQ(items(radicado), QList<int>{1});
    radicado->First();
    EXPECT_EQ(radicado->FieldByName("ValorAcept")->AsCurrency(), Currency::fromInt(750));
    f->Close(mrCancel);
}

TEST_F(FilingTest, ThePickerRefusesAnAmountTypedBelowZeroOnALineOrADetail)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    elegir(f, "dbTipoRecl", 1);
    const QString mensaje = QStringLiteral("El Valor aceptado no puede ser negativo");
    QStringList refusals;
    onModal(QStringLiteral("TfrmAccidentClaimFormRdPrd"), [&](TfrmBase& p) {
        const auto negativo = [&](const char* grid, int row) {
            auto* g = fd::find<GridView>(&p, QString::fromLatin1(grid));
            messages.clear();
            EXPECT_FALSE(g->postCellValue(row, g->columnByName(QString::fromLatin1(grid) + QStringLiteral("ValorAcept")), -100))
                << grid;
            refusals << messages.texts();
        };
        tipear(p, "tvDetalle", 0, 150);
        negativo("tvDetalle", 0);
        // The surgery's details: one accepted, one typed below zero.
        focusCell(fd::find<GridView>(&p, "tvDetalle"), 2);
        auto* pagina = fd::find<PageControl>(&p, "pcDetalle");
        pagina->setCurrentWidget(fd::find<TabSheet>(&p, "tsProcedim"));
        tipear(p, "tvDetalleqx", 1, 400);
        negativo("tvDetalleqx", 0);
        // Back on the lines the surgery takes only what its details accept.
        pagina->setCurrentIndex(0);
        EXPECT_EQ(aceptados(p, "tvDetalle"), (QStringList{"150.00", "0.00", "400.00"}));
        aceptar(&p);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregar")));
    EXPECT_EQ(refusals, (QStringList{mensaje, mensaje}));
    EXPECT_EQ(items(tabla(f, "tbRadicado")), (QList<int>{1, 3}));
    EXPECT_EQ(items(tabla(f, "tbProcedimDet")), QList<int>{3});
    f->Close(mrCancel);
}

// A save whose reply leaves out the filing or the invoice item hands back nothing for
// it: never the server's date the editor opened with.
TEST_F(FilingTest, ASaveWhoseReplyLeavesOutItsRowsHandsBackNone)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    escribir(f, "dbRadicaAnt", QStringLiteral("R-29"));
    elegir(f, "dbTipoRecl", 0);
    reply("THospital.ActualizarRadicadoFurips", Reply().value("Total", 1));
    EXPECT_EQ(guardar(f), QString());
    ASSERT_EQ(calls("THospital.ActualizarRadicadoFurips").size(), 1);
    for (const char* name : {"Furips", "Registro"}) {
        TClientDataSet* row = TfrmBase::getClientDataSet(f->Results(), QLatin1String(name));
        EXPECT_TRUE(!row || !row->Active() || row->IsEmpty()) << name;
    }
}

TEST_F(FilingTest, DeletingAFilingAsksInItsCaptionAndStillNeedsItsBoxes)
{
    TfrmBase* f = openEditor(2, editorReply({{7, 1, 31, "S", naive::dateTime(2026, 12, 1), QVariant(), "R-31", ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Radicado de glosas?"));
    EXPECT_FALSE(enabled(f, "dbRadicaAnt"));
    EXPECT_FALSE(action(f, QStringLiteral("acAgregar"))->isEnabled());
    EXPECT_EQ(guardar(f), QStringLiteral("No se ha especificado el radicado anterior"));
    EXPECT_TRUE(calls("THospital.ActualizarRadicadoFurips").isEmpty());
}

TEST_F(FilingTest, TheSirasNumberIsRequiredAndSavedAsTyped)
{
    reply("THospital.ActualizarRadicadoSiras", Reply().table("result", {"RegistroId:I", "RadSiras:S20"}, {{1, "SIR-2"}}));
    TfrmBase* d = open(QStringLiteral("TfrmAccidentClaimFormRadS"), {"FuripsId=7", "RegistroId=1", "Radicado="});
    ASSERT_TRUE(d);
    for (const char* vacio : {"", "   "}) {
        fd::find<QLineEdit>(d, "edRadicado")->setText(QString::fromLatin1(vacio));
        EXPECT_EQ(guardar(d), QStringLiteral("Debe Diligenciar el radicado SIRAS")) << vacio;
    }
    EXPECT_TRUE(calls("THospital.ActualizarRadicadoSiras").isEmpty());
    fd::find<QLineEdit>(d, "edRadicado")->setText(QStringLiteral("SIR-2"));
    EXPECT_EQ(guardar(d), QString());
    EXPECT_EQ(lastParams("THospital.ActualizarRadicadoSiras"), (QStringList{"FuripsId=7", "RegistroId=1", "Radicado=SIR-2"}));
    EXPECT_EQ(d->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
}

} // namespace
