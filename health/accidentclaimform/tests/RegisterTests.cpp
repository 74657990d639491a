// The claims register: its first query, the kept search dialog and the criteria it
// hands back, the recomputation of claims from the focused one on, the rights and the
// editor's rows put on the register.
#include "ClaimFixture.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace claims;

class RegisterTest : public ClaimFixture {};

QList<QVariantMap> criterios(const QStringList& ALines)
{
    for (const QString& line : ALines)
        if (line.startsWith(QLatin1String("Params=")))
            return fd::tableRows(line.mid(7));
    return {};
}

QStringList camposCriterios(const QStringList& ALines)
{
    for (const QString& line : ALines)
        if (line.startsWith(QLatin1String("Params=")))
            return fd::tableFields(line.mid(7));
    return {};
}

TEST_F(RegisterTest, TheFirstQuerySendsTheEmptyCriteriaTableAndTheGridShowsTheClaims)
{
    TfrmBase* list = openList({41, 42});
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Formulario FURIPS"));
    EXPECT_EQ(camposCriterios(lastParams("THospital.getHistoricoFurips")),
              (QStringList{"FechaIni", "FechaFin", "HistoriaId", "EntidadId", "PolizaNro", "ConductorId", "PlacaVeh"}));
    EXPECT_TRUE(criterios(lastParams("THospital.getHistoricoFurips")).isEmpty());
    EXPECT_EQ(ids(list), (QList<int>{41, 42}));
    GridView* g = grid(list);
    focusRow(list, 0);
    EXPECT_EQ(g->cellText(0, g->columnByName("tvDatosGastosMed")), QStringLiteral("850,000"));
    EXPECT_EQ(g->cellText(0, g->columnByName("tvDatosHoraEvt")), QStringLiteral("03/11/2026 18:40"));
    // The claim's number is not filtered by; the other columns are.
    EXPECT_FALSE(g->columnByField("FuripsId")->Options.Filtering);
    EXPECT_TRUE(g->columnByField("NombreBenVc")->Options.Filtering);
}

TEST_F(RegisterTest, TheSearchSendsItsCriteriaAndAnEmptySearchAsksWithNoRow)
{
    TfrmBase* list = openList({41});
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc:S4", "NombreBen"}, {}));
    reply("THospital.getEntidadXCodigo",
          Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Estado:S2"}, {{31, "AT1300", "SEGUROS DEL ESTADO", "SU"}}));
    QString patientRefusal;
    onModal(QStringLiteral("TfrmAccidentClaimFormFind"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Buscar  Furips"));
        // An insurer is found whatever its state.
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edEntidadId"), QStringLiteral("AT1300")), QString());
        EXPECT_EQ(fd::find<QLabel>(&d, "lbEntidadId")->text(), QStringLiteral("SEGUROS DEL ESTADO"));
        escribir(&d, "PolizaNro", QStringLiteral("AT-1300-7"));
        escribir(&d, "edFechaIni", naive::dateTime(2026, 11, 1));
        escribir(&d, "edFechaFin", naive::dateTime(2026, 11, 30));
        // A patient typed without a row of the list is looked up without a type; refused,
        // the box is emptied again.
        patientRefusal = typeAndLeave(&d, QStringLiteral("edBenefici"), QStringLiteral("123"));
        escribir(&d, "edBenefici", QVariant());
        fd::clickButton(&d, "btBuscar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(patientRefusal, QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
    const QList<QVariantMap> rows = criterios(lastParams("THospital.getHistoricoFurips"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].value("HistoriaId").isNull());
    EXPECT_EQ(rows[0].value("EntidadId").toInt(), 31);
    EXPECT_EQ(rows[0].value("PolizaNro").toString(), QStringLiteral("AT-1300-7"));
    EXPECT_FALSE(rows[0].value("FechaIni").isNull());

    // Cancel keeps the criteria and asks nothing; the dialog shows what was typed.
    const int antes = calls("THospital.getHistoricoFurips").size();
    QString poliza;
    kept([&](TfrmBase& d) {
        poliza = fd::find<QLineEdit>(&d, "PolizaNro")->text();
        fd::clickButton(&d, "btCancelar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(poliza, QStringLiteral("AT-1300-7"));
    EXPECT_EQ(calls("THospital.getHistoricoFurips").size(), antes);

    // Every box emptied and both dates cleared: no criterion, no row.
    kept([&](TfrmBase& d) {
        for (const char* name : {"edBenefici", "edEntidadId", "PolizaNro", "edFechaIni", "edFechaFin"})
            escribir(&d, name, QVariant());
        fd::clickButton(&d, "btBuscar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls("THospital.getHistoricoFurips").size(), antes + 1);
    EXPECT_TRUE(criterios(lastParams("THospital.getHistoricoFurips")).isEmpty());
}

// A search the server answers without rows shows none, never the previous search's claims.
TEST_F(RegisterTest, ASearchAnsweredWithoutRowsEmptiesTheRegister)
{
    TfrmBase* list = openList({41, 42});
    ASSERT_EQ(ids(list), (QList<int>{41, 42}));
    reply("THospital.getHistoricoFurips", Reply().value("Total", 0));
    onModal(QStringLiteral("TfrmAccidentClaimFormFind"), [&](TfrmBase& d) {
        escribir(&d, "PolizaNro", QStringLiteral("AT-9999"));
        fd::clickButton(&d, "btBuscar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls("THospital.getHistoricoFurips").size(), 2);
    TClientDataSet* rows = datos(list);
    EXPECT_TRUE(!rows || !rows->Active() || rows->IsEmpty());
    EXPECT_FALSE(action(list, QStringLiteral("acEditar"))->isEnabled());
}

// The list a look-up of the box filled: one row per {number, document type}, the first
// focused.
void fillPickList(TfrmBase& d, LookupComboBox* box, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto* lista = new TClientDataSet(QStringLiteral("tbLista"), &d);
    auto* fuente = new TDataSource(QStringLiteral("dsLista"), &d);
    lista->FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 20);
    lista->FieldDefs().Add(QStringLiteral("TipoDoc"), ftString, 5);
    lista->FieldDefs().Add(QStringLiteral("NombreBen"), ftString, 120);
    lista->CreateDataSet();
    fuente->SetDataSet(lista);
    auto& p = box->Properties();
    p.ListSource = fuente;
    p.ListColumns.clear();
    p.addListColumn(QStringLiteral("NumeroNit"), QStringLiteral("Identificación"), 110);
    p.addListColumn(QStringLiteral("TipoDoc"), QStringLiteral("Tipo"), 50);
    p.addListColumn(QStringLiteral("NombreBen"), QStringLiteral("Nombre del Usuario"), 320);
    p.KeyFieldNames = QStringLiteral("NumeroNit");
    lista->Close();
    lista->CreateDataSet();
    for (const auto& [nit, tipo] : rows)
        lista->AppendRecord({QString::fromLatin1(nit), QString::fromLatin1(tipo), QStringLiteral("X")});
    lista->First();
}

TEST_F(RegisterTest, APatientChosenFromTheListIsLookedUpWithItsDocumentType)
{
    TfrmBase* list = openList({41});
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc:S4", "NombreBen"},
                                                     {{12, "CC", "PEREZ GOMEZ ANA MARIA"}}));
    onModal(QStringLiteral("TfrmAccidentClaimFormFind"), [&](TfrmBase& d) {
        auto* box = fd::find<LookupComboBox>(&d, "edBenefici");
        // The list the look-up filled: two people, the typed number's row of type "CC".
        fillPickList(d, box, {{"1098765432", "CC"}, {"1098765", "TI"}});
        // The list as it was shown to the user.
        box->setDroppedDown(true);
        box->setDroppedDown(false);
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edBenefici"), QStringLiteral("1098765432")), QString());
        EXPECT_EQ(fd::find<QLabel>(&d, "lbNombreBen")->text(), QStringLiteral("CC-PEREZ GOMEZ ANA MARIA"));
        EXPECT_EQ(box->Tag(), 12);
        fd::clickButton(&d, "btCancelar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=CC", "NumeroNit=1098765432"}));
}

TEST_F(RegisterTest, OfTwoPeopleWithTheSameNumberTheFocusedOneIsLookedUp)
{
    TfrmBase* list = openList({41});
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc:S4", "NombreBen"},
                                                     {{13, "TI", "PEREZ GOMEZ LUIS"}}));
    onModal(QStringLiteral("TfrmAccidentClaimFormFind"), [&](TfrmBase& d) {
        auto* box = fd::find<LookupComboBox>(&d, "edBenefici");
        fillPickList(d, box, {{"1098765432", "CC"}, {"1098765432", "TI"}});
        // The user moved to the second person of that number before leaving the list.
        box->setDroppedDown(true);
        box->setListCurrentRow(1);
        box->setDroppedDown(false);
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edBenefici"), QStringLiteral("1098765432")), QString());
        EXPECT_EQ(box->Tag(), 13);
        fd::clickButton(&d, "btCancelar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=TI", "NumeroNit=1098765432"}));
}

TEST_F(RegisterTest, RecomputingStartsAtTheFocusedClaimAndStopsAtAnError)
{
    TfrmBase* list = openList({1, 2, 3, 4, 5});
    reply("THospital.ActualizarFuripsDet", Reply().table("result", {"FuripsId:I"}, {{0}}));
    focusRow(list, 2);
    ASSERT_TRUE(run(list, QStringLiteral("acActualizar")));
    QStringList enviados;
    for (const StandInRequest& r : calls("THospital.ActualizarFuripsDet"))
        enviados << r.param(QStringLiteral("FuripsId"));
    EXPECT_EQ(enviados, (QStringList{"3", "4", "5"}));
    EXPECT_EQ(messages.texts(), QStringList{"Ha finalizado con éxito la actualización"});

    messages.clear();
    server.on(QStringLiteral("THospital.ActualizarFuripsDet"), StandInMatches{{QStringLiteral("FuripsId"), QStringLiteral("4")}},
              StandInReply::exception(QStringLiteral("El FURIPS 4 no tiene atenciones")));
    focusRow(list, 2);
    run(list, QStringLiteral("acActualizar"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("El FURIPS 4 no tiene atenciones")));
}

TEST_F(RegisterTest, AnEmptyRegisterOffersOnlyNewAndSearch)
{
    TfrmBase* list = openList({});
    for (const char* name : {"acEditar", "acEliminar", "acFactura", "acActualizar"})
        EXPECT_FALSE(action(list, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(action(list, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_TRUE(action(list, QStringLiteral("acBuscar"))->isEnabled());
    reply("THospital.getFuripsParams", claimReply({}));
    withEditor(list, "acNuevo", [](TfrmBase& e) { fd::clickButton(&e, "btCancelar"); });
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormEdit")), (QStringList{"Operacion=0", "FuripsId=0"}));
}

TEST_F(RegisterTest, WithoutTheRightToModifyAClaimCanOnlyBeOpened)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = openList({41});
    focusRow(list, 0);
    EXPECT_FALSE(action(list, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_FALSE(action(list, QStringLiteral("acEliminar"))->isEnabled());
    EXPECT_TRUE(action(list, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_TRUE(action(list, QStringLiteral("acFactura"))->isEnabled());
}

TEST_F(RegisterTest, TheEditorsRowIsAppendedChangedOrRemovedWithoutANewQuery)
{
    TfrmBase* list = openList({41, 42});
    const int consultas = calls("THospital.getHistoricoFurips").size();
    QVariantMap guardado = claimStored();
    guardado["FuripsId"] = 42;
    reply("THospital.getFuripsParams", claimReply({guardado}));
    focusRow(list, 1);
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(42)}));
    withEditor(list, "acEliminar", [](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Ingreso Por  Poliza?"));
        aceptar(&e);
    });
    EXPECT_EQ(ids(list), QList<int>{41});
    EXPECT_EQ(lastParams("THospital.ActualizarFurips").filter("Operacion="), QStringList{"Operacion=2"});

    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(43)}));
    reply("THospital.getFuripsParams", claimReply({}));
    QString refused;
    withEditor(list, "acNuevo", [&](TfrmBase& e) {
        // A new claim is filled and saved (its checks are the editor's tests).
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc:S4", "NombreBen"}, {{12, "CC", "ANA"}}));
        reply("TContable.getCiudad", Reply().table("result", {"NombreCiudad", "Region"}, {{"BUCARAMANGA", "SANTANDER"}}));
        refused += typeAndLeave(&e, QStringLiteral("dbHistoriaId"), QStringLiteral("1098765432"));
        elegir(&e, "dbNaturaleza", 1);   // Sismo
        escribir(&e, "dbDireccionEvt", QStringLiteral("VEREDA EL PORVENIR"));
        elegir(&e, "dbZonaEvt", 1);
        refused += typeAndLeave(&e, QStringLiteral("dbCiudadEvt"), QStringLiteral("68001"));
        escribir(&e, "dbDescripcion", QStringLiteral("DERRUMBE DE VIVIENDA"));
        aceptar(&e);
    });
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(ids(list), (QList<int>{41, 43})) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(calls("THospital.getHistoricoFurips").size(), consultas);
}

TEST_F(RegisterTest, TheClaimsInvoicesOpenDockedInTheRegistersTab)
{
    TfrmBase* list = openList({41, 42});
    focusRow(list, 1);
    ASSERT_TRUE(run(list, QStringLiteral("acFactura")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormForm")), QStringList{"FuripsId=42"});
    focusRow(list, 0);
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosNombreFdo"));
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormForm")), QStringList{"FuripsId=41"});
}

} // namespace
