// The transport claims (FURTRAN): the register on the claims' register base with its
// first query, search, rights and printing rule; the editor's fresh record, its ten
// required boxes, its look-ups, its save and the beneficiaries' editor it opens; the
// print form's labels, design and closing.
#include "ClaimFixture.h"

#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace claims;

const QStringList kFilaCols{"FurtranId:I", "NumeroNit:S20", "NombreTerc", "HoraTras:D", "PlacaVeh:S10",
                            "TipoServ:I",  "NumeroNitBen:S20", "NombreBen", "Estado:S2"};

QVariantList filaFurtran(int AId, const char* AEstado = "AC", int ATipoServ = 1)
{
    return {AId, "91234567", "CONDUCTOR UNO", naive::dateTime(2024, 3, 1, 14, 5), "OSA123", ATipoServ, "1098765432",
            "PEREZ GOMEZ ANA MARIA", AEstado};
}

const QStringList kRegistroFurtranCols{
    "FurtranId:I", "SedeId:I",     "FechaTras:D",  "HoraTras:D",    "ConductorId:I",   "NumeroNitCond:S20",
    "NombreTerc",  "DireccionEvt:S40", "CiudadEvt:I", "NombreCiudadEvt", "ZonaEvt:S1",  "TipoServ:S1",
    "PlacaVeh:S10", "OtroServ:S25", "HistoriaId:I", "NumeroNit:S20", "NombreBen",       "MedicoId:I",
    "CodigoUsr:S20", "NombreUsr",  "PersonalId:I", "CodigoUsrEnf:S20", "NombreUsrEnf",  "Estado:S2"};

QVariantMap furtranStored()
{
    return {{"FurtranId", 5},
            {"SedeId", 1},
            {"FechaTras", naive::dateTime(2024, 3, 1)},
            {"HoraTras", naive::timeOnly(QTime(14, 5))},
            {"ConductorId", 88},
            {"NumeroNitCond", "91234567"},
            {"NombreTerc", "CONDUCTOR UNO"},
            {"DireccionEvt", "CALLE 45 CON 27"},
            {"CiudadEvt", 68001},
            {"NombreCiudadEvt", "BUCARAMANGA"},
            {"ZonaEvt", "U"},
            {"TipoServ", "1"},
            {"PlacaVeh", "OSA123"},
            {"HistoriaId", 12},
            {"NumeroNit", "1098765432"},
            {"NombreBen", "CC-PEREZ GOMEZ ANA MARIA"},
            {"MedicoId", 3},
            {"CodigoUsr", "MED01"},
            {"NombreUsr", "DRA LOPEZ"},
            {"PersonalId", 4},
            {"CodigoUsrEnf", "ENF01"},
            {"NombreUsrEnf", "ENF RUIZ"},
            {"Estado", "AC"}};
}

QByteArray furtranReply(const QList<QVariantMap>& ARecord)
{
    return Reply()
        .member("result", fd::rowsJson(kRegistroFurtranCols, ARecord))
        .table("TipoDoc", kTipoDocCols, kTiposDoc)
        .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2026, 12, 18, 9, 15, 42)}});
}

const QStringList kBenefCols{"HistoriaId:I", "TipoDoc:S4", "NombreBen"};

class FurtranTest : public ClaimFixture {
protected:
    void SetUp() override
    {
        ClaimFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmBeneficiariesEdit"));
    }

    TfrmBase* openFurtrans(const QList<QVariantList>& ARows)
    {
        reply("THospital.getFurtrans", Reply().table("result", kFilaCols, ARows));
        return open(QStringLiteral("TfrmAccidentClaimFormFurV"));
    }
    // The editor opened by the register's action on its first row; fn drives it.
    void withFurtranEditor(TfrmBase* list, const char* AAction, std::function<void(TfrmBase&)> fn)
    {
        if (datos(list)->RecordCount() > 0)
            focusRow(list, 0);
        onModal(QStringLiteral("TfrmAccidentClaimFormFurE"), std::move(fn));
        run(list, QString::fromLatin1(AAction));
    }
    static TClientDataSet* registro(TfrmBase& e) { return box(&e, "dbFechaEvt")->DataSource()->DataSet(); }
    static QVariant campo(TfrmBase& e, const char* field) { return registro(e)->FieldByName(QString::fromLatin1(field))->Value(); }
    // The message the save stops with ("" when it saves).
    QString guardar(TfrmBase& e)
    {
        messages.clear();
        aceptar(&e);
        return messages.texts().isEmpty() ? QString() : messages.texts().constFirst();
    }
    void lookupsFind()
    {
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "CONDUCTOR UNO"}}));
        reply("TContable.getCiudad", Reply().table("result", {"NombreCiudad"}, {{"BUCARAMANGA"}}));
        reply("THospital.getBeneficiXNit", Reply().table("result", kBenefCols, {{12, "CC", "PEREZ GOMEZ ANA MARIA"}}));
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{3, "DRA LOPEZ"}}));
    }
};

// ---------------------------------------------------------------- register

TEST_F(FurtranTest, TheRegisterAsksWithTheEmptyCriteriaAndPrintsOnlyActiveClaims)
{
    TfrmBase* list = openFurtrans({filaFurtran(5, "AC", 3), filaFurtran(6, "AN")});
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Formulario FURTRAN"));
    EXPECT_TRUE(fd::tableRows(lastParams("THospital.getFurtrans").value(0).mid(7)).isEmpty());
    GridView* g = grid(list);
    // The register shows the five services, the editor offers two.
    EXPECT_EQ(g->cellText(0, g->columnByName("tvDatosTipoServ")), QStringLiteral("Particular"));
    EXPECT_EQ(g->cellText(0, g->columnByName("tvDatosHoraTras")), QStringLiteral("01/03/2024 14:05"));
    // The transfer's number is not filtered by; the other columns are.
    EXPECT_FALSE(g->columnByField("FurtranId")->Options.Filtering);
    EXPECT_TRUE(g->columnByField("NombreTerc")->Options.Filtering);
    focusRow(list, 0);
    EXPECT_TRUE(action(list, QStringLiteral("acImprimir"))->isEnabled());
    focusRow(list, 1);
    EXPECT_FALSE(action(list, QStringLiteral("acImprimir"))->isEnabled());

    // A double click opens nothing.
    dblClickCell(g, 0, QStringLiteral("tvDatosNombreBen"));
    EXPECT_TRUE(params(QStringLiteral("TfrmAccidentClaimFormFurE")).isEmpty());
}

TEST_F(FurtranTest, AnEmptyRegisterOffersOnlyNewAndSearch)
{
    TfrmBase* list = openFurtrans({});
    for (const char* name : {"acEditar", "acEliminar", "acImprimir"})
        EXPECT_FALSE(action(list, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(action(list, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_TRUE(action(list, QStringLiteral("acBuscar"))->isEnabled());
}

TEST_F(FurtranTest, WithoutTheRightToModifyAClaimCanOnlyBeOpenedAndPrinted)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* readOnly = openFurtrans({filaFurtran(5)});
    focusRow(readOnly, 0);
    EXPECT_FALSE(action(readOnly, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_FALSE(action(readOnly, QStringLiteral("acEliminar"))->isEnabled());
    EXPECT_TRUE(action(readOnly, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_TRUE(action(readOnly, QStringLiteral("acImprimir"))->isEnabled());
}

// The editor's own right: without "MOD" a claim is only shown and Accept sends nothing.
TEST_F(FurtranTest, WithoutTheRightToModifyTheEditorOnlyShowsTheClaim)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    reply("THospital.ActualizarFurtran", Reply().table("result", kFilaCols, {filaFurtran(5)}));
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "MOD" : "no MOD");
        // Past the cache of the rights asked before.
        clock.advanceSecs(61);
        permisos(granted ? QStringLiteral("RUN=S,MOD=S") : QStringLiteral("RUN=S"));
        TfrmBase* list = openFurtrans({filaFurtran(5)});
        const int guardados = calls("THospital.ActualizarFurtran").size();
        bool shown = false;
        withFurtranEditor(list, "acEditar", [&](TfrmBase& e) {
            shown = true;
            EXPECT_EQ(enabled(&e, "btAceptar"), granted);
            EXPECT_EQ(enabled(&e, "dbPlacaVeh"), granted);
            EXPECT_EQ(enabled(&e, "dbDireccionEvt"), granted);
            aceptar(&e);
            if (e.isVisible())
                fd::clickButton(&e, "btCancelar");
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(calls("THospital.ActualizarFurtran").size(), guardados + (granted ? 1 : 0));
        list->Close();
    }
}

TEST_F(FurtranTest, TheSearchSendsItsCriteriaAndTheRecordLimitReachesNoField)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    QString refused;
    QStringList lineas;
    onModal(QStringLiteral("TfrmAccidentClaimFormFurF"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Buscar  Furtran"));
        // The period is typed: neither date editor offers its date buttons.
        for (const char* name : {"edFechaIni", "edFechaFin"}) {
            auto* fecha = fd::find<QDateEdit>(&d, name);
            EXPECT_FALSE(fecha->calendarPopup()) << name;
            EXPECT_EQ(fecha->buttonSymbols(), QAbstractSpinBox::NoButtons) << name;
        }
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        refused = typeAndLeave(&d, QStringLiteral("edConductorId"), QStringLiteral("999"));
        escribir(&d, "edConductorId", QVariant());
        for (const char* name : {"edFechaIni", "edFechaFin"})
            escribir(&d, name, QVariant());
        fd::find<QSpinBox>(&d, "edRegistros")->setValue(50);
        fd::clickButton(&d, "btBuscar");
        lineas = d.Results().toStringList();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(refused, QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(lineas, QStringList{"REGISTROS=50"});
    EXPECT_EQ(calls("THospital.getFurtrans").size(), 2);
    for (const QVariantMap& row : fd::tableRows(lastParams("THospital.getFurtrans").value(0).mid(7)))
        for (auto it = row.begin(); it != row.end(); ++it)
            EXPECT_TRUE(it.value().isNull()) << it.key().toStdString();

    // A driver found and a plate: the driver's id and the plate are the criteria.
    kept([&](TfrmBase& d) {
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "CONDUCTOR UNO"}}));
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edConductorId"), QStringLiteral("91234567")), QString());
        EXPECT_EQ(fd::find<QLabel>(&d, "lbConductorId")->text(), QStringLiteral("CONDUCTOR UNO"));
        escribir(&d, "edPlacaVeh", QStringLiteral("OSA123"));
        fd::clickButton(&d, "btBuscar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QList<QVariantMap> rows = fd::tableRows(lastParams("THospital.getFurtrans").value(0).mid(7));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("ConductorId").toInt(), 88);
    EXPECT_EQ(rows[0].value("PlacaVeh").toString(), QStringLiteral("OSA123"));
}

// A search the server answers without rows shows none, never the previous search's.
TEST_F(FurtranTest, ASearchAnsweredWithoutRowsEmptiesTheRegister)
{
    TfrmBase* list = openFurtrans({filaFurtran(5), filaFurtran(6)});
    ASSERT_EQ(datos(list)->RecordCount(), 2);
    reply("THospital.getFurtrans", Reply().value("Total", 0));
    onModal(QStringLiteral("TfrmAccidentClaimFormFurF"), [&](TfrmBase& d) { fd::clickButton(&d, "btBuscar"); });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls("THospital.getFurtrans").size(), 2);
    TClientDataSet* rows = datos(list);
    EXPECT_TRUE(!rows || !rows->Active() || rows->IsEmpty());
    EXPECT_FALSE(action(list, QStringLiteral("acEditar"))->isEnabled());
}

// ---------------------------------------------------------------- editor

TEST_F(FurtranTest, ANewClaimReadsTheFocusedOneAndKeepsNothingOfIt)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    withFurtranEditor(list, "acNuevo", [&](TfrmBase& e) {
        EXPECT_EQ(registro(e)->RecordCount(), 1);
        EXPECT_EQ(campo(e, "SedeId").toInt(), 2);
        EXPECT_EQ(campo(e, "FechaTras").toDateTime(), naive::dateTime(2026, 12, 18));
        EXPECT_EQ(campo(e, "HoraTras").toDateTime().time(), QTime(9, 15, 42));
        for (const char* field : {"FurtranId", "NumeroNit", "NumeroNitCond", "PlacaVeh", "CodigoUsr", "HistoriaId"})
            EXPECT_TRUE(campo(e, field).isNull()) << field;
        // Only the two ambulances are offered.
        EXPECT_EQ(fd::find<ImageComboBox>(&e, "dbTipoServ")->Items().Count(), 2);
        EXPECT_FALSE(fd::find<QWidget>(&e, "dbCualOtro")->isVisibleTo(&e));
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_EQ(lastParams("THospital.getFurtran"), QStringList{"FurtranId=5"});
    // The editor is this module's, whatever library the register names.
    const auto* req = request(QStringLiteral("TfrmAccidentClaimFormFurE"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->library, QStringLiteral("TransportClaims.BPL"));
    EXPECT_EQ(req->params, (QStringList{"Operacion=0", "FurtranId=5"}));
}

TEST_F(FurtranTest, TheTenRequiredBoxesAreAskedForInOrder)
{
    TfrmBase* list = openFurtrans({});
    reply("THospital.getFurtran", furtranReply({}));
    lookupsFind();
    reply("THospital.ActualizarFurtran", Reply().table("result", kFilaCols, {filaFurtran(9)}));
    struct Step {
        const char* message;                  // asked for while the box is empty
        std::function<void(TfrmBase&)> fill;  // then the box is filled
    };
    const auto typed = [](const char* name, const char* text) {
        return [name, text](TfrmBase& e) { EXPECT_EQ(typeAndLeave(&e, QString::fromLatin1(name), QString::fromLatin1(text)), QString()); };
    };
    const Step steps[] = {
        {"No se ha especificado la Fecha del Traslado",
         [](TfrmBase& e) { escribir(&e, "dbFechaEvt", naive::dateTime(2026, 12, 18)); }},
        {"No se ha especificado la Identificación del Conductor", typed("dbConductorId", "91234567")},
        {"No se ha especificado el Tipo de Servicio", [](TfrmBase& e) { elegir(&e, "dbTipoServ", 1); }},
        {"No se ha especificado la Placa", [](TfrmBase& e) { escribir(&e, "dbPlacaVeh", QStringLiteral("OSA123")); }},
        {"No se ha especificado la Dirección del Evento",
         [](TfrmBase& e) { escribir(&e, "dbDireccionEvt", QStringLiteral("CALLE 45")); }},
        {"No se ha especificado Zona del Evento", [](TfrmBase& e) { elegir(&e, "dbZonaEvt", 0); }},
        {"No se ha especificado la Ciudad del Evento", typed("dbCiudadEvt", "68001")},
        {"No se ha especificado la Identificación del Transportado", typed("dbHistoriaId", "1098765432")},
        {"No se ha especificado el Médico", typed("dbMedicoId", "MED01")},
        {"No se ha especificado la Enfermero/a", typed("dbPersonalId", "ENF01")},
    };
    withFurtranEditor(list, "acNuevo", [&](TfrmBase& e) {
        escribir(&e, "dbFechaEvt", QVariant());
        for (const Step& s : steps) {
            EXPECT_EQ(guardar(e), QString::fromUtf8(s.message));
            s.fill(e);
        }
        EXPECT_EQ(campo(e, "ConductorId").toInt(), 88);
        EXPECT_EQ(campo(e, "HistoriaId").toInt(), 12);
        EXPECT_EQ(campo(e, "NombreBen").toString(), QStringLiteral("CC-PEREZ GOMEZ ANA MARIA"));
        EXPECT_EQ(campo(e, "PersonalId").toInt(), 3);
        EXPECT_EQ(campo(e, "NombreUsrEnf").toString(), QStringLiteral("DRA LOPEZ"));
        EXPECT_EQ(guardar(e), QString());
    });
    EXPECT_EQ(lastParamNames("THospital.ActualizarFurtran"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarFurtran").filter("Operacion="), QStringList{"Operacion=0"});
    EXPECT_EQ(savedRecord("THospital.ActualizarFurtran").value("PlacaVeh").toString(), QStringLiteral("OSA123"));
    EXPECT_EQ(datos(list)->RecordCount(), 1);
    EXPECT_EQ(results(QStringLiteral("TfrmAccidentClaimFormFurE")), (QStringList{"Furtran", "Operacion=0"}));
}

TEST_F(FurtranTest, AStaffCodeNotFoundIsRefusedWithItsBoxsMessage)
{
    struct Case {
        const char* box;
        const char* message;
    };
    const Case cases[] = {{"dbMedicoId", "El Código de Usuario especificado no es un código de usuario válido"},
                          {"dbPersonalId", "El Código del Enfermero(a) especificado no es un código de usuario válido"},
                          {"dbConductorId", "El Número de Identificación especificado no es válido"},
                          {"dbHistoriaId", "El número de Identificación especificado no fue encontrado"},
                          {"dbCiudadEvt", "La Ciudad especificada no es válida"}};
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    for (const char* m : {"THospital.getPersonalXCodigo", "TContable.getTerceroXNit", "THospital.getBeneficiXNit", "TContable.getCiudad"})
        reply(QString::fromLatin1(m), Reply().table("result", {"Id:I"}, {}));
    withFurtranEditor(list, "acEditar", [&](TfrmBase& e) {
        for (const Case& c : cases) {
            EXPECT_EQ(typeAndLeave(&e, QString::fromLatin1(c.box), QStringLiteral("77")), QString::fromUtf8(c.message)) << c.box;
            escribir(&e, c.box, QVariant());
        }
        fd::clickButton(&e, "btCancelar");
    });
}

TEST_F(FurtranTest, ModifyAndDeleteSendTheirOperationAndAStoredClaimMissingABoxCannotBeDeleted)
{
    TfrmBase* list = openFurtrans({filaFurtran(5), filaFurtran(6)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    QVariantList cambiada = filaFurtran(5);
    cambiada[4] = "OSZ999";
    reply("THospital.ActualizarFurtran", Reply().table("result", kFilaCols, {cambiada}));
    withFurtranEditor(list, "acEditar", [&](TfrmBase& e) { EXPECT_EQ(guardar(e), QString()); });
    EXPECT_EQ(lastParams("THospital.ActualizarFurtran").filter("Operacion="), QStringList{"Operacion=1"});
    datos(list)->First();
    EXPECT_EQ(datos(list)->FieldByName("PlacaVeh")->AsString(), QStringLiteral("OSZ999"));

    QVariantMap sinEnfermero = furtranStored();
    sinEnfermero.remove("CodigoUsrEnf");
    reply("THospital.getFurtran", furtranReply({sinEnfermero}));
    const int guardados = calls("THospital.ActualizarFurtran").size();
    withFurtranEditor(list, "acEliminar", [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar FURTRAN?"));
        EXPECT_FALSE(enabled(&e, "dbPlacaVeh"));
        EXPECT_EQ(guardar(e), QStringLiteral("No se ha especificado la Enfermero/a"));
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_EQ(calls("THospital.ActualizarFurtran").size(), guardados);
    EXPECT_EQ(datos(list)->RecordCount(), 2);

    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    withFurtranEditor(list, "acEliminar", [&](TfrmBase& e) { EXPECT_EQ(guardar(e), QString()); });
    EXPECT_EQ(datos(list)->RecordCount(), 1);
}

// A save whose reply leaves out the saved record changes no register row: never with the
// driver's look-up row the editor kept.
TEST_F(FurtranTest, ASaveWhoseReplyLeavesOutTheRecordLeavesTheRegisterRowAsItWas)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{89, "CONDUCTOR DOS"}}));
    reply("THospital.ActualizarFurtran", Reply().value("Total", 1));
    TClientDataSet* handed = nullptr;
    withFurtranEditor(list, "acEditar", [&](TfrmBase& e) {
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbConductorId"), QStringLiteral("80111222")), QString());
        EXPECT_EQ(guardar(e), QString());
        handed = TfrmBase::getClientDataSet(e.Results(), QStringLiteral("Furtran"));
        EXPECT_TRUE(!handed || !handed->Active() || handed->IsEmpty());
    });
    ASSERT_EQ(calls("THospital.ActualizarFurtran").size(), 1);
    ASSERT_EQ(datos(list)->RecordCount(), 1);
    datos(list)->First();
    EXPECT_EQ(datos(list)->FieldByName("FurtranId")->AsInteger(), 5);
    EXPECT_EQ(datos(list)->FieldByName("NombreTerc")->AsString(), QStringLiteral("CONDUCTOR UNO"));
}

TEST_F(FurtranTest, ATransferDatedAfterTheServersDayIsRefusedButAStoredOneIsStillDeleted)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.ActualizarFurtran", Reply().table("result", kFilaCols, {filaFurtran(5)}));
    const struct {
        QDateTime fecha;
        const char* action;
        const char* message;  // "" saves
    } cases[] = {{naive::dateTime(2026, 12, 19), "acEditar", "La Fecha del Traslado no puede ser posterior a la fecha actual"},
                 {naive::dateTime(2026, 12, 18), "acEditar", ""},
                 {naive::dateTime(2026, 12, 19), "acEliminar", ""}};
    for (const auto& c : cases) {
        QVariantMap registro = furtranStored();
        registro["FechaTras"] = c.fecha;
        reply("THospital.getFurtran", furtranReply({registro}));
        withFurtranEditor(list, c.action, [&](TfrmBase& e) {
            EXPECT_EQ(guardar(e), QString::fromUtf8(c.message)) << c.action << " " << c.fecha.toString().toStdString();
            if (e.isVisible())
                fd::clickButton(&e, "btCancelar");
        });
    }
    EXPECT_EQ(lastParams("THospital.ActualizarFurtran").filter("Operacion="), QStringList{"Operacion=2"});
}

// A transfer stored is never stored twice: a register that fails to take it has its
// error shown, and the editor closes all the same.
TEST_F(FurtranTest, ATransferStoredWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    reply("THospital.ActualizarFurtran", Reply().table("result", kFilaCols, {filaFurtran(5)}));
    bool open = true;
    int taken = 0;
    withFurtranEditor(list, "acEditar", [&](TfrmBase& e) {
        e.doCloseForm = [&taken](QObject*, StringList&) {
            ++taken;
            throw ServerError(QStringLiteral("Sin conexión"));
        };
        EXPECT_EQ(guardar(e), QStringLiteral("Server Error: Sin conexión"));
        open = e.isVisible();
        if (open)
            fd::clickButton(&e, "btCancelar");
    });
    EXPECT_EQ(calls("THospital.ActualizarFurtran").size(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(open) << "the editor stayed open on the transfer stored";
}

TEST_F(FurtranTest, ASaveTheServerRefusesLeavesTheEditorOpenAndTheRegisterAsItWas)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({furtranStored()}));
    server.on(QStringLiteral("THospital.ActualizarFurtran"), StandInMatches{},
              StandInReply::exception(QStringLiteral("La placa no corresponde a una ambulancia")));
    bool open = false;
    withFurtranEditor(list, "acEditar", [&](TfrmBase& e) {
        EXPECT_TRUE(guardar(e).contains(QStringLiteral("La placa no corresponde a una ambulancia")));
        open = e.isVisible();
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(results(QStringLiteral("TfrmAccidentClaimFormFurE")).isEmpty());
}

// ---------------------------------------------------------------- the beneficiaries' editor

TEST_F(FurtranTest, TheBeneficiariesEditorCreatesOrCorrectsThePersonAndOnlyItsIdentityIsTaken)
{
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    reply("THospital.getFurtran", furtranReply({}));
    lookupsFind();
    const QStringList cols{"HistoriaId:I", "NumeroNit:S20", "NombreBen", "Estado:S2", "SedeId:I"};
    picklists::scriptResults(QStringLiteral("TfrmBeneficiariesEdit"),
                             {picklists::ResultLine::table("Beneficiario", cols, {{12, "1098765432", "PEREZ ANA", "IN", 9}})});
    withFurtranEditor(list, "acNuevo", [&](TfrmBase& e) {
        registro(e)->Edit();
        registro(e)->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
        registro(e)->Post();
        fd::clickButton(&e, "btNuevoBen");
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).constLast(),
                  (QStringList{"HistoriaId=0", "Operacion=0"}));
        // The person is looked up again: the name as the look-up gives it.
        EXPECT_EQ(campo(e, "HistoriaId").toInt(), 12);
        EXPECT_EQ(campo(e, "NumeroNit").toString(), QStringLiteral("1098765432"));
        EXPECT_EQ(campo(e, "NombreBen").toString(), QStringLiteral("CC-PEREZ GOMEZ ANA MARIA"));
        EXPECT_EQ(campo(e, "Estado").toString(), QStringLiteral("AC"));
        EXPECT_EQ(campo(e, "SedeId").toInt(), 2);
        EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=1098765432"}));

        // Now validated: the same person is corrected.
        fd::clickButton(&e, "btNuevoBen");
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).constLast(),
                  (QStringList{"HistoriaId=12", "Operacion=1"}));

        // A person the search cannot find: the number is taken off and the box told.
        reply("THospital.getBeneficiXNit", Reply().table("result", kBenefCols, {}));
        messages.clear();
        fd::clickButton(&e, "btNuevoBen");
        EXPECT_EQ(messages.texts(), QStringList{"El número de Identificación especificado no fue encontrado"});
        EXPECT_EQ(campo(e, "NumeroNit").toString(), QString());
        QWidget* caja = fd::find<QWidget>(&e, "dbHistoriaId");
        EXPECT_TRUE(e.focusWidget() == caja || caja->isAncestorOf(e.focusWidget()));

        // Cancelled there: nothing copied, nothing checked.
        const int checks = calls("THospital.getBeneficiXNit").size();
        picklists::script(QStringLiteral("TfrmBeneficiariesEdit"), {});
        fd::clickButton(&e, "btNuevoBen");
        EXPECT_EQ(calls("THospital.getBeneficiXNit").size(), checks);
        fd::clickButton(&e, "btCancelar");
    });
}

// ---------------------------------------------------------------- print

class ThrowingUi : public report::RecordingReportUi {
public:
    bool print(report::Report& r, const QString& printer, bool dialog) override
    {
        if (fail)
            throw AppError(QStringLiteral("El informe no se pudo preparar"));
        return RecordingReportUi::print(r, printer, dialog);
    }
    bool fail = false;
};

class FurtranPrint : public FurtranTest {
protected:
    void SetUp() override
    {
        FurtranTest::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        reply("THospital.getFurtranImpr",
              Reply()
                  .table("result", {"FurtranId:I", "FechaTras:D", "NumeroNit:S20", "NombreTerc", "NombreBen"},
                         {{5, naive::dateTime(2024, 3, 1), "91234567", "CONDUCTOR UNO", "PEREZ ANA"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        FurtranTest::TearDown();
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QWidget>(f, QString::fromLatin1(name))->property("text").toString(); }
    ThrowingUi ui;
};

TEST_F(FurtranPrint, TheRegisterPrintsTheFocusedClaimWithItsLabelsAndDesign)
{
    permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
    TfrmBase* list = openFurtrans({filaFurtran(5)});
    focusRow(list, 0);
    onModal(QStringLiteral("TfrmAccidentClaimFormIFur"), [&](TfrmBase& f) {
        EXPECT_EQ(label(&f, "lbFecha"), QStringLiteral(" Del 01/03/2024"));
        EXPECT_EQ(label(&f, "lbConductor"), QStringLiteral("91234567 - CONDUCTOR UNO"));
        EXPECT_EQ(label(&f, "lbTrasladado"), QStringLiteral("91234567 - PEREZ ANA"));
        EXPECT_TRUE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        ASSERT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        EXPECT_TRUE(f.isVisible());
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(params(QStringLiteral("TfrmAccidentClaimFormIFur")), QStringList{"FurtranId=5"});
    EXPECT_EQ(lastParams("THospital.getFurtranImpr"), QStringList{"FurtranId=5"});
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("ACCIDENTCLAIMFORMFURT"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Furtran", "Empresa"}));
}

TEST_F(FurtranPrint, PrintingClosesTheFormEvenWhenNothingWasPreparedAndDesignNeedsItsRight)
{
    ui.fail = true;
    TfrmBase* form = open(QStringLiteral("TfrmAccidentClaimFormIFur"), {"FurtranId=x"});
    ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("THospital.getFurtranImpr"), QStringList{"FurtranId=0"});
    QPointer<TfrmBase> held(form);
    EXPECT_FALSE(action(form, QStringLiteral("acDiseno"))->isEnabled());
    run(form, QStringLiteral("acImprimir"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El informe no se pudo preparar")))
        << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(!held || !held->isVisible());
}

} // namespace
