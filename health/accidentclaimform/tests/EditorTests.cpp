// The claim editor: a new claim's record, the pages and boxes the nature and the
// insurance state open and ask for, what changing the nature clears, the checks of the
// insurer, the save with its name/value rows and their reload, and the rights.
#include "ClaimFixture.h"

#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace claims;

class EditorTest : public ClaimFixture {
protected:
    // The editor opened from a register of one claim with the operation's action.
    void editar(const QVariantMap& ARecord, const char* AAction, std::function<void(TfrmBase&)> fn,
                const QList<std::pair<QString, QString>>& ADatos = {})
    {
        TfrmBase* list = openList({ARecord.value("FuripsId").toInt()});
        focusRow(list, 0);
        reply("THospital.getFuripsParams", claimReply({ARecord}, ADatos));
        withEditor(list, AAction, std::move(fn));
    }
    static bool tab(TfrmBase& e, const char* name) { return fd::find<QWidget>(&e, QString::fromLatin1(name))->isEnabled(); }
    static QVariant campo(TfrmBase& e, const char* field)
    {
        return box(&e, "dbFechaEvt")->DataSource()->DataSet()->FieldByName(QString::fromLatin1(field))->Value();
    }
    // The first check message the save stops with ("" when it saves).
    QString guardar(TfrmBase& e)
    {
        messages.clear();
        aceptar(&e);
        return messages.texts().isEmpty() ? QString() : messages.texts().constFirst();
    }
};

TEST_F(EditorTest, ANewClaimStartsAtTheServersTimeInTheSessionsSite)
{
    TfrmBase* list = openList({41});
    focusRow(list, 0);
    reply("THospital.getFuripsParams", claimReply({}));
    withEditor(list, "acNuevo", [&](TfrmBase& e) {
        EXPECT_EQ(campo(e, "SedeId").toInt(), 2);
        EXPECT_EQ(campo(e, "FechaEvt").toDateTime(), naive::dateTime(2026, 12, 18));
        EXPECT_EQ(campo(e, "HoraEvt").toDateTime().time(), QTime(9, 15));
        for (const char* flag : {"RespGlosa", "Autoridad", "Excedente"})
            EXPECT_EQ(campo(e, flag).toString(), QStringLiteral("N")) << flag;
        EXPECT_TRUE(enabled(&e, "dbHistoriaId"));
        for (const char* t : {"tsVehiculo", "tsVehiculos", "tsTraslado"})
            EXPECT_FALSE(tab(e, t)) << t;
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_EQ(lastParams("THospital.getFuripsParams"), QStringList{"FuripsId=41"});
}

struct NatureCase {
    int index;            // the item chosen
    bool vehicles;        // "Datos Vehículo" and "Vehiculo Involucrados"
    bool transport;       // "Datos Transporte Victima"
    bool condition;
    bool otherNature;
};

TEST_F(EditorTest, TheNatureOfTheEventOpensItsPagesAndBoxes)
{
    const NatureCase cases[] = {{0, true, true, true, false},     // Accidente de Transito
                                {1, false, true, false, false},   // Sismo
                                {15, false, true, false, true}};  // Otros
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        for (const NatureCase& c : cases) {
            elegir(&e, "dbNaturaleza", c.index);
            EXPECT_EQ(tab(e, "tsVehiculo"), c.vehicles) << c.index;
            EXPECT_EQ(tab(e, "tsVehiculos"), c.vehicles) << c.index;
            EXPECT_EQ(tab(e, "tsTraslado"), c.transport) << c.index;
            EXPECT_EQ(enabled(&e, "dbCondicion"), c.condition) << c.index;
            EXPECT_EQ(enabled(&e, "dbNaturalOtr"), c.otherNature) << c.index;
        }
        // "Otros" asks which; an earthquake asks no condition.
        EXPECT_EQ(guardar(e), QStringLiteral("No se ha especificado la Naturaleza del Evento (Otra)"));
        elegir(&e, "dbNaturaleza", 1);
        reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
        EXPECT_EQ(guardar(e), QString());
    });
}

struct StateCase {
    int index;
    bool types, vehicle, insurer, owner;
};

TEST_F(EditorTest, TheInsuranceStateOpensTheVehicleInsurerAndOwnerBoxes)
{
    const StateCase cases[] = {
        {0, true, true, true, true},      // Asegurado
        {3, true, true, false, false},    // Vehículo en Fuga
        {4, false, false, false, false},  // Carro Fantasma
        {7, true, false, false, true},    // No asegurado – Sin Placa
    };
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        for (const StateCase& c : cases) {
            elegir(&e, "dbEstadoAsg", c.index);
            EXPECT_EQ(enabled(&e, "dbTipoServ"), c.types) << c.index;
            EXPECT_EQ(enabled(&e, "dbTipovehi"), c.types) << c.index;
            EXPECT_EQ(enabled(&e, "dbMarcaVeh"), c.vehicle) << c.index;
            EXPECT_EQ(enabled(&e, "dbPlacaVeh"), c.vehicle) << c.index;
            EXPECT_EQ(enabled(&e, "dbEntidadId"), c.insurer) << c.index;
            EXPECT_EQ(enabled(&e, "dbPolizaNro"), c.insurer) << c.index;
            EXPECT_EQ(enabled(&e, "dbNombrePr1"), c.owner) << c.index;
            EXPECT_EQ(enabled(&e, "dbCiudadPr"), c.owner) << c.index;
        }
        // A phantom car clears what its closed boxes held, the insurer too.
        elegir(&e, "dbEstadoAsg", 4);
        for (const char* field : {"MarcaVeh", "PlacaVeh", "PolizaNro", "TipoServ", "CodigoFdo", "EntidadId"})
            EXPECT_TRUE(campo(e, field).isNull() || campo(e, field).toString().isEmpty()) << field;
        fd::clickButton(&e, "btCancelar");
    });
}

TEST_F(EditorTest, WithoutPlatesOnlyTheOtherDriversPlatesAreAskedFor)
{
    QVariantMap registro = claimStored();
    registro["EstadoAsg"] = 8;
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
    editar(registro, "acEditar", [&](TfrmBase& e) {
        for (const char* name : {"Nombre1Veh1", "Apellido1Veh1", "NumeroNitVeh1", "DireccionVeh1", "Nombre1Veh2",
                                 "Apellido1Veh2", "NumeroNitVeh2", "DireccionVeh2"})
            escribir(&e, name, QStringLiteral("DATO"));
        elegir(&e, "TipoDocVeh1", 0);
        elegir(&e, "TipoDocVeh2", 0);
        // The third driver has a surname but no first name: not checked.
        escribir(&e, "Apellido1Veh3", QStringLiteral("SOLO"));
        EXPECT_EQ(guardar(e), QStringLiteral("No se ha especificado el número de la Placa del vehículo"));
        escribir(&e, "PlacaVeh2", QStringLiteral("XYZ987"));
        EXPECT_EQ(guardar(e), QString());
    });
}

TEST_F(EditorTest, LeavingATrafficAccidentClearsTheOwnerAndDriversButKeepsTheVehicle)
{
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        elegir(&e, "dbNaturaleza", 1);
        for (const char* field : {"Condicion", "EstadoAsg", "NombrePr1", "ApellidoPr1", "TipoDocPr", "NumeroNitPr",
                                  "CiudadPr", "Autoridad", "Excedente"})
            EXPECT_TRUE(campo(e, field).isNull()) << field;
        EXPECT_EQ(campo(e, "NombreCiudadPr").toString(), QString());
        EXPECT_EQ(fd::find<QLineEdit>(&e, "Nombre1Veh1")->text(), QString());
        EXPECT_EQ(fd::find<QLineEdit>(&e, "PlacaVeh2")->text(), QString());
        EXPECT_EQ(campo(e, "MarcaVeh").toString(), QStringLiteral("YAMAHA"));
        EXPECT_EQ(campo(e, "PlacaVeh").toString(), QStringLiteral("ABC12D"));
        EXPECT_EQ(campo(e, "PolizaNro").toString(), QStringLiteral("AT-1300-7"));
        fd::clickButton(&e, "btCancelar");
    }, {{"nombre1veh1", "LUIS"}, {"placaveh2", "QWE123"}});
}

TEST_F(EditorTest, LeavingTheOtherNatureClearsWhichOneItWas)
{
    QVariantMap registro = claimStored();
    registro["Naturaleza"] = 16;
    registro["NaturalOtr"] = QStringLiteral("DERRUMBE DE PUENTE");
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
    editar(registro, "acEditar", [&](TfrmBase& e) {
        EXPECT_EQ(campo(e, "NaturalOtr").toString(), QStringLiteral("DERRUMBE DE PUENTE"));
        elegir(&e, "dbNaturaleza", 15);   // "Otros" again keeps it
        EXPECT_EQ(campo(e, "NaturalOtr").toString(), QStringLiteral("DERRUMBE DE PUENTE"));
        elegir(&e, "dbNaturaleza", 1);    // "Sismo"
        EXPECT_TRUE(campo(e, "NaturalOtr").isNull());
        EXPECT_EQ(guardar(e), QString());
    });
    EXPECT_TRUE(savedRecord("THospital.ActualizarFurips").value("NaturalOtr").toString().isEmpty());
}

TEST_F(EditorTest, AnInsurerNotActiveIsRefusedAndItsIdGoesWithItsCode)
{
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                           {{44, "ASEGURADORA SUSPENDIDA", "SU"}}));
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbEntidadId"), QStringLiteral("AS44")),
                  QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa"));
        EXPECT_TRUE(campo(e, "EntidadId").isNull());
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                           {{45, "MUNDIAL DE SEGUROS", "AC"}}));
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbEntidadId"), QStringLiteral("MS45")), QString());
        EXPECT_EQ(campo(e, "EntidadId").toInt(), 45);
        EXPECT_EQ(fd::find<QLabel>(&e, "lbNombreFdo")->text(), QStringLiteral("MUNDIAL DE SEGUROS"));
        // A city code that is no number is refused before any call.
        const int antes = calls("TContable.getCiudad").size();
        EXPECT_FALSE(typeAndLeave(&e, QStringLiteral("dbCiudadEvt"), QStringLiteral("BUC")).isEmpty());
        EXPECT_EQ(calls("TContable.getCiudad").size(), antes);
        fd::clickButton(&e, "btCancelar");
    });
}

TEST_F(EditorTest, TheSaveSendsTheRecordAndTheNameValueRowsThatReloadIntoTheSameBoxes)
{
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
    reply("TContable.getCiudad", Reply().table("result", {"NombreCiudad", "Region"}, {{"FLORIDABLANCA", "SANTANDER"}}));
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        EXPECT_FALSE(enabled(&e, "dbHistoriaId"));
        escribir(&e, "Nombre1Veh1", QStringLiteral("LUIS"));
        escribir(&e, "Apellido1Veh1", QStringLiteral("TORRES"));
        elegir(&e, "TipoDocVeh1", 0);
        escribir(&e, "NumeroNitVeh1", QStringLiteral("13555666"));
        escribir(&e, "DireccionVeh1", QStringLiteral("CALLE 9"));
        escribir(&e, "PlacaVeh1", QStringLiteral("ABC12D"));
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("CiudadVeh"), QStringLiteral("68276")), QString());
        EXPECT_EQ(fd::find<QLabel>(&e, "nombreregionveh")->text(), QStringLiteral("SANTANDER"));
        escribir(&e, "PlacaAmbulanc", QStringLiteral("OSA123"));
        elegir(&e, "TipoAmbulanc", 1);
        EXPECT_EQ(guardar(e), QString());
    });
    const QStringList sent = lastParamNames("THospital.ActualizarFurips");
    EXPECT_EQ(sent, (QStringList{"Registro", "DatosForm", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarFurips").filter("Operacion="), QStringList{"Operacion=1"});
    EXPECT_EQ(savedRecord("THospital.ActualizarFurips").value("FuripsId").toInt(), 7);
    QList<std::pair<QString, QString>> rows;
    for (const QString& line : lastParams("THospital.ActualizarFurips"))
        if (line.startsWith(QLatin1String("DatosForm=")))
            for (const QVariantMap& r : fd::tableRows(line.mid(10)))
                rows.append({r.value("NombreVar").toString(), r.value("ValorStr").toString()});
    const auto value = [&](const char* name) {
        for (const auto& [n, v] : rows)
            if (n == QLatin1String(name))
                return v;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(value("nombre1veh1"), QStringLiteral("LUIS"));
    EXPECT_EQ(value("placaambulanc"), QStringLiteral("OSA123"));
    EXPECT_EQ(value("ciudadveh"), QStringLiteral("68276"));
    EXPECT_EQ(value("nombreciudadveh"), QStringLiteral("FLORIDABLANCA"));
    EXPECT_EQ(value("tipoambulanc"), QStringLiteral("2"));
    EXPECT_EQ(value("dbnombrepr1"), QStringLiteral("<none>"));   // bound boxes travel in the record

    // Opened again with those rows, the same boxes show them.
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        EXPECT_EQ(fd::find<QLineEdit>(&e, "Nombre1Veh1")->text(), QStringLiteral("LUIS"));
        EXPECT_EQ(fd::find<QLineEdit>(&e, "PlacaAmbulanc")->text(), QStringLiteral("OSA123"));
        EXPECT_EQ(fd::find<ImageComboBox>(&e, "TipoAmbulanc")->ItemIndex(), 1);
        fd::clickButton(&e, "btCancelar");
    }, rows);
}

// A save whose reply leaves out the saved claim hands the register no row: never the row
// the insurer's or the city's look-up left behind, over the edited claim or as a new one.
TEST_F(EditorTest, ASaveWhoseReplyLeavesOutTheClaimPutsNoLookUpRowOnTheRegister)
{
    const struct {
        const char* action;
        QList<QVariantMap> record;
    } cases[] = {{"acEditar", {claimStored()}}, {"acNuevo", {}}};
    for (const auto& c : cases) {
        TfrmBase* list = openList({7});
        focusRow(list, 0);
        reply("THospital.getFuripsParams", claimReply(c.record));
        reply("THospital.getBeneficiXNit",
              Reply().table("result", {"HistoriaId:I", "TipoDoc:S4", "NombreBen"}, {{12, "CC", "ANA"}}));
        reply("TContable.getCiudad", Reply().table("result", {"NombreCiudad", "Region"}, {{"BUCARAMANGA", "SANTANDER"}}));
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                           {{45, "MUNDIAL DE SEGUROS", "AC"}}));
        reply("THospital.ActualizarFurips", Reply().value("Total", 1));
        const int guardados = calls("THospital.ActualizarFurips").size();
        QString refused;
        TClientDataSet* handed = nullptr;
        withEditor(list, c.action, [&](TfrmBase& e) {
            if (c.record.isEmpty()) {
                refused += typeAndLeave(&e, QStringLiteral("dbHistoriaId"), QStringLiteral("1098765432"));
                elegir(&e, "dbNaturaleza", 1);   // Sismo
                escribir(&e, "dbDireccionEvt", QStringLiteral("VEREDA EL PORVENIR"));
                elegir(&e, "dbZonaEvt", 1);
                refused += typeAndLeave(&e, QStringLiteral("dbCiudadEvt"), QStringLiteral("68001"));
                escribir(&e, "dbDescripcion", QStringLiteral("DERRUMBE DE VIVIENDA"));
            } else {
                refused += typeAndLeave(&e, QStringLiteral("dbEntidadId"), QStringLiteral("MS45"));
            }
            EXPECT_EQ(guardar(e), QString()) << c.action;
            handed = TfrmBase::getClientDataSet(e.Results(), QStringLiteral("Furips"));
            EXPECT_TRUE(!handed || !handed->Active() || handed->IsEmpty()) << c.action;
        });
        EXPECT_EQ(refused, QString()) << c.action;
        ASSERT_EQ(calls("THospital.ActualizarFurips").size(), guardados + 1) << c.action;
        EXPECT_EQ(ids(list), QList<int>{7}) << c.action;
        TClientDataSet* rows = datos(list);
        rows->First();
        EXPECT_EQ(rows->FieldByName("NombreFdo")->AsString(), QStringLiteral("SEGUROS DEL ESTADO")) << c.action;
    }
}

// A code refused when its box was left stays in the box and the record; the save checks
// it again and stops with the same message instead of saving it.
TEST_F(EditorTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnSaving)
{
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        const char* code;
        QString message;
    } cases[] = {
        {"dbEntidadId", "THospital.getEntidadXCodigo",
         Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{44, "ASEGURADORA SUSPENDIDA", "SU"}}), "AS44",
         QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa")},
        {"dbCiudadEvt", "TContable.getCiudad", Reply().table("result", {"NombreCiudad", "Region"}, {}), "99999",
         QStringLiteral("La Ciudad especificada no es válida")},
        {"CiudadVeh", "TContable.getCiudad", Reply().table("result", {"NombreCiudad", "Region"}, {}), "99999",
         QStringLiteral("La Ciudad especificada no es válida")},
    };
    for (const auto& c : cases) {
        reply(QString::fromLatin1(c.method), c.reply);
        editar(claimStored(), "acEditar", [&](TfrmBase& e) {
            EXPECT_EQ(typeAndLeave(&e, QString::fromLatin1(c.box), QString::fromLatin1(c.code)), c.message) << c.box;
            fd::focus(fd::find<QWidget>(&e, "dbDescripcion"));   // the user goes on to another box
            EXPECT_EQ(guardar(e), c.message) << c.box;
            EXPECT_TRUE(e.isVisible()) << c.box;
            fd::clickButton(&e, "btCancelar");
        });
    }
    EXPECT_TRUE(calls("THospital.ActualizarFurips").isEmpty());
}

TEST_F(EditorTest, AnEventAfterTheServersDayOrAPolicyEndingBeforeItStartsIsRefused)
{
    const struct {
        const char* field;
        QDateTime value;
        const char* message;  // "" saves
    } cases[] = {
        {"FechaEvt", naive::dateTime(2026, 12, 19), "La Fecha del Evento no puede ser posterior a la fecha actual"},
        {"FechaEvt", naive::dateTime(2026, 12, 18), ""},  // the server's own day
        {"VigenciaFin", naive::dateTime(2025, 12, 31), "La Vigencia Hasta de la Póliza no puede ser anterior a la Vigencia desde"},
        {"VigenciaFin", naive::dateTime(2026, 1, 1), ""},  // a policy of one day
    };
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
    for (const auto& c : cases) {
        QVariantMap registro = claimStored();
        registro[QString::fromLatin1(c.field)] = c.value;
        editar(registro, "acEditar", [&](TfrmBase& e) {
            EXPECT_EQ(guardar(e), QString::fromUtf8(c.message)) << c.field << " " << c.value.toString().toStdString();
            if (e.isVisible())
                fd::clickButton(&e, "btCancelar");
        });
    }
    // A stored claim is still deleted as it stands.
    QVariantMap futuro = claimStored();
    futuro["FechaEvt"] = naive::dateTime(2026, 12, 19);
    editar(futuro, "acEliminar", [&](TfrmBase& e) { EXPECT_EQ(guardar(e), QString()); });
    EXPECT_EQ(lastParams("THospital.ActualizarFurips").filter("Operacion="), QStringList{"Operacion=2"});
}

TEST_F(EditorTest, WithoutTheRightToModifyTheClaimIsOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        EXPECT_FALSE(enabled(&e, "btAceptar"));
        for (const char* name : {"dbFechaEvt", "dbNaturaleza", "dbDescripcion"})
            EXPECT_FALSE(enabled(&e, name)) << name;
        for (const char* t : {"tsVehiculo", "tsVehiculos", "tsTraslado"})
            EXPECT_FALSE(tab(e, t)) << t;
        fd::clickButton(&e, "btCancelar");
    });
}

TEST_F(EditorTest, DeletingStillChecksTheEventsStoredData)
{
    QVariantMap registro = claimStored();
    registro["DireccionEvt"] = QVariant();
    editar(registro, "acEliminar", [&](TfrmBase& e) {
        for (const char* t : {"tsVehiculo", "tsVehiculos", "tsTraslado"})
            EXPECT_FALSE(tab(e, t)) << t;
        EXPECT_EQ(guardar(e), QStringLiteral("No se ha especificado la Dirección del Evento"));
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_TRUE(calls("THospital.ActualizarFurips").isEmpty());
}

// A claim stored is never stored twice: a register that fails to take it has its error
// shown, and the editor closes all the same.
TEST_F(EditorTest, AClaimStoredWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    reply("THospital.ActualizarFurips", Reply().table("result", kListaCols, {fila(7)}));
    bool abierto = true;
    int tomado = 0;
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        e.doCloseForm = [&tomado](QObject*, StringList&) {
            ++tomado;
            throw ServerError(QStringLiteral("Sin conexión"));
        };
        EXPECT_EQ(guardar(e), QStringLiteral("Server Error: Sin conexión"));
        abierto = e.isVisible();
        if (abierto)
            fd::clickButton(&e, "btCancelar");
    });
    EXPECT_EQ(calls("THospital.ActualizarFurips").size(), 1);
    EXPECT_EQ(tomado, 1);
    EXPECT_FALSE(abierto) << "the editor stayed open on the claim stored";
}

TEST_F(EditorTest, AServerErrorOnSavingKeepsTheEditorOpenWithWhatWasTyped)
{
    server.on(QStringLiteral("THospital.ActualizarFurips"), StandInReply::exception(QStringLiteral("Póliza vencida")));
    bool abierto = false;
    editar(claimStored(), "acEditar", [&](TfrmBase& e) {
        escribir(&e, "dbSirasNro", QStringLiteral("S-2026-1000"));
        EXPECT_TRUE(guardar(e).contains(QStringLiteral("Póliza vencida")));
        abierto = e.isVisible();
        EXPECT_EQ(fd::find<QLineEdit>(&e, "dbSirasNro")->text(), QStringLiteral("S-2026-1000"));
        fd::clickButton(&e, "btCancelar");
    });
    EXPECT_TRUE(abierto);
}

} // namespace
