// Sites, their locations and their cost-centre accounts: the site's logo read in the
// background and sent after the site, the look-up refusals, the enabled REPS services,
// the location's warehouses, the forms the site list opens and the rights of the lists.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>

namespace hs {
namespace {

const QStringList kSedeCols{"SedeId:I",     "CodigoSede:S10", "NombreSede",  "Direccion", "CodigoIPS:S20", "CiudadId:I",
                            "NombreCiudad", "CodigoMot:S10",  "MotivoCns:I", "NombreMot", "CodigoBod:S10", "BodegaId:I",
                            "NombreBod"};
const QStringList kRepsCols{"CodigoSvr:S20", "NombreSvr"};
const QStringList kUbcCols{"UbicacionId:I", "CodigoUbc:S10", "NombreUbc", "SedeId:I", "TipoSerId:I",
                           "CodigoProy:S20", "ProyectoId:I", "NombreProy", "Bodegas:S200"};
const QStringList kCtaCols{"SedeId:I", "ProyectoId:I", "CodigoProy:S20", "NombreProy", "CuentaIdIng:S20", "CtaIngreso",
                           "CuentaIdSvr:S20", "CtaServicio"};

QByteArray bmp(Qt::GlobalColor colour)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

class Sites : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,SDE=S,UBC=S"));
        reply(QStringLiteral("THospital.getSedes"),
              Reply().table("result", kSedeCols,
                            {{7, "S02", "SUR", "CL 1", "IPS2", 11001, "BOGOTA", "", 0, "", "", 0, ""},
                             {4, "S01", "NORTE", "CL 2", "IPS1", 11001, "BOGOTA", "", 0, "", "", 0, ""}}));
        reply(QStringLiteral("THospital.getSede"),
              Reply()
                  .table("result", kSedeCols, {{7, "S02", "SUR", "CL 1", "IPS2", 11001, "BOGOTA", "", 0, "", "B03", 3, "FARMACIA"}})
                  .table("Reps", kRepsCols, {{"101", "MEDICINA GENERAL"}}));
        reply(QStringLiteral("THospital.ActualizarSede"),
              Reply().table("result", kSedeCols, {{7, "S02", "SUR", "CL 1", "IPS2", 11001, "BOGOTA", "", 0, "", "", 0, ""}}));
        reply(QStringLiteral("TInventar.getBodegasNOConsigna"),
              Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"},
                            {{1, "B01", "CENTRAL"}, {3, "B03", "FARMACIA"}, {4, "B04", "URGENCIAS"}, {14, "B14", "PISO 2"}}));
    }

    CatalogEditorForm* siteEditor(const QStringList& lines)
    {
        return catalog->openEditor(QStringLiteral("TfrmHealthSettingsSeEd"), lines);
    }

    void waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i) {
            fd::processEvents();
            QThread::msleep(10);
        }
    }
};

TEST_F(Sites, TheLogoComesOnASecondConnectionAndGoesUpAfterTheSite)
{
    StandInReply logo = StandInReply::object(R"({"files":1})");
    logo.files["Foto"] = bmp(Qt::red);
    server.on(QStringLiteral("THospital.getLogoSede"), logo);
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    ASSERT_TRUE(f);
    auto* image = find<ImageBox>(f, "imLogo");
    waitFor([&] { return !image->imageData().isEmpty(); });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getSede")), QStringList{"SedeId=7"});
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getLogoSede")), QStringList{"SedeId=7"});
    EXPECT_EQ(image->imageData(), bmp(Qt::red));
    EXPECT_EQ(find<QGroupBox>(f, "gbLogo")->title(), QStringLiteral("Logo"));

    // A logo chosen by the user goes up after the site, under the saved site's id; a
    // failure is told and the editor still closes with the site.
    reply(QStringLiteral("THospital.ActualizarSede"),
          Reply().table("result", kSedeCols, {{9, "S02", "SUR", "CL 1", "IPS2", 11001, "BOGOTA", "", 0, "", "", 0, ""}}));
    StandInReply upload = StandInReply::exception("sin espacio");
    server.on(QStringLiteral("THospital.ActualizarLogoSede"), upload);
    const QString path = folder.path() + QStringLiteral("/logo.bmp");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bmp(Qt::blue));
    }
    messages.answerFile(path);
    fd::clickButton(f, QStringLiteral("btCargarLogo"));
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarSede")).last();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Reps", "Operacion"}));
    EXPECT_EQ(fd::tableRows(save.param(QStringLiteral("Reps"))).size(), 1);
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarLogoSede")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("THospital.ActualizarLogoSede")).first();
    EXPECT_EQ(sent.paramNames().first(), QStringLiteral("SedeId"));
    EXPECT_EQ(sent.param(QStringLiteral("SedeId")), QStringLiteral("9"));
    const QStringList shown = messages.messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("Los datos de la Sede fueron actualizados correctamente pero\r"
                                                        "no fue posible actualizar el Logo de la Sede.\r")))
        << s(shown.last());
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsSeEd")), (QStringList{"Sede", "Operacion=1"}));
}

TEST_F(Sites, AnUnchangedLogoIsNotSentAndANewSiteAsksForNone)
{
    StandInReply logo = StandInReply::object(R"({"files":1})");
    logo.files["Foto"] = bmp(Qt::red);
    server.on(QStringLiteral("THospital.getLogoSede"), logo);
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    auto* image = find<ImageBox>(f, "imLogo");
    waitFor([&] { return !image->imageData().isEmpty(); });
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarLogoSede")).isEmpty());

    reply(QStringLiteral("THospital.getSede"),
          Reply().table("result", kSedeCols, {}).table("Reps", kRepsCols, {}));
    const int asked = int(calls(QStringLiteral("THospital.getLogoSede")).size());
    f = siteEditor({"Operacion=0"});
    ASSERT_TRUE(f);
    fd::processEvents();
    EXPECT_EQ(int(calls(QStringLiteral("THospital.getLogoSede")).size()), asked);
    catalog->close(f);
}

TEST_F(Sites, AnEditorClosedBeforeItsLogoArrivesRunsNothingOfIt)
{
    StandInReply logo = StandInReply::object(R"({"files":1})");
    logo.files["Foto"] = bmp(Qt::red);
    logo.delayMs = 300;
    server.on(QStringLiteral("THospital.getLogoSede"), logo);
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    QPointer<TfrmBase> guard(f);
    f->Close(mrCancel);
    waitFor([&] { return false; });
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(dm->transferCount(), 0);
}

TEST_F(Sites, SiteLookUpsRefuseWhatTheyMay)
{
    server.on(QStringLiteral("THospital.getLogoSede"), StandInReply::object(R"({"files":0})"));
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    ASSERT_TRUE(f);
    const QStringList motCols{"MotivoId:I", "CodigoMot:S10", "NombreMot", "GrupoMovito:I"};
    struct Case {
        int grupo;
        const char* refusal;
    };
    const Case cases[] = {
        {30, ""},
        {40, ""},
        {35, "Transacción de Inventario no permitida. Solo se permiten transacciones de Inventario de Ajuste de Entrada o de Saluda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grupo);
        reply(QStringLiteral("TInventar.getMotivoXCod"), Reply().table("result", motCols, {{21, "AJ", "AJUSTE", c.grupo}}));
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoMot"), QStringLiteral("AJ")), QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("MotivoCns"))->AsInteger(), 21);

    // The city is a number: a text that is none is refused without a call.
    const int ciudades = int(calls(QStringLiteral("TContable.getCiudad")).size());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCiudadId"), QStringLiteral("BOG")),
              QStringLiteral("La Ciudad especificada no es una ciudad válida"));
    EXPECT_EQ(int(calls(QStringLiteral("TContable.getCiudad")).size()), ciudades);
    reply(QStringLiteral("TContable.getCiudad"), Reply().table("result", {"CiudadId:I", "NombreCiudad"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCiudadId"), QStringLiteral("5001")),
              QStringLiteral("La Ciudad especificada no es una ciudad válida"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getCiudad")).last().param(QStringLiteral("CiudadId")), QStringLiteral("5001"));

    reply(QStringLiteral("TContable.getCiudad"), Reply().table("result", {"CiudadId:I", "NombreCiudad"}, {{5001, "MEDELLIN"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCiudadId"), QStringLiteral("5001")), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("NombreCiudad"))->AsString(), QStringLiteral("MEDELLIN"));

    // A warehouse not found leaves no id of the one before.
    reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table("result", {"BodegaId:I", "NombreBod"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoBod"), QStringLiteral("B99")),
              QStringLiteral("El código de bodega especificado no es una bodega válida"));
    EXPECT_TRUE(f->tbRegistro()->FieldByName(QStringLiteral("BodegaId"))->IsNull());
    catalog->close(f);
}

TEST_F(Sites, ACodeTakenAwayTakesItsIdAndNameWithIt)
{
    server.on(QStringLiteral("THospital.getLogoSede"), StandInReply::object(R"({"files":0})"));
    const QStringList cols{"SedeId:I",     "CodigoSede:S10", "NombreSede",     "CodigoIPS:S20", "CodigoSuc:S10",
                           "SucursalId:I", "NombreSuc",      "CodigoMot:S10",  "MotivoCns:I",   "NombreMot",
                           "CodigoTra:S10", "TipoTraId:I",   "NombreTTra",     "CodigoTSol:S10", "TipoSolId:I",
                           "NombreTSol",    "CodigoBod:S10", "BodegaId:I",     "NombreBod"};
    reply(QStringLiteral("THospital.getSede"),
          Reply()
              .table("result", cols,
                     {{7, "S02", "SUR", "IPS2", "SU1", 5, "PRINCIPAL", "AJ", 21, "AJUSTE", "TR", 8, "DEVOLUCION", "SO", 9,
                       "PEDIDO", "B03", 3, "FARMACIA"}})
              .table("Reps", kRepsCols, {}));
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    ASSERT_TRUE(f);
    struct Case {
        const char* combo;
        const char* idField;
        const char* nameField;
    };
    // Emptying an optional code leaves the site without it, not with the id of the code it held.
    const Case cases[] = {{"dbCodigoSuc", "SucursalId", "NombreSuc"},
                          {"dbCodigoMot", "MotivoCns", "NombreMot"},
                          {"dbCodigoTra", "TipoTraId", "NombreTTra"},
                          {"dbCodigoTSol", "TipoSolId", "NombreTSol"},
                          {"dbCodigoBod", "BodegaId", "NombreBod"}};
    TClientDataSet* rec = f->tbRegistro();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        ASSERT_NE(rec->FieldByName(QString::fromLatin1(c.idField))->AsInteger(), 0);
        // The user selects the code and deletes it, then leaves the box.
        auto* box = fd::find<QWidget>(f, QString::fromLatin1(c.combo));
        fd::focus(box);
        fd::pressKey(box, Qt::Key_A, Qt::ControlModifier);
        fd::pressKey(box, Qt::Key_Delete);
        QString error;
        EXPECT_TRUE(DataEditor::of(box)->validateEdit(&error)) << error.toStdString();
        EXPECT_EQ(rec->FieldByName(QString::fromLatin1(c.idField))->AsInteger(), 0);
        EXPECT_EQ(rec->FieldByName(QString::fromLatin1(c.nameField))->AsString(), QString());
    }
    catalog->close(f);
}

TEST_F(Sites, EnabledServicesAreAddedOnce)
{
    server.on(QStringLiteral("THospital.getLogoSede"), StandInReply::object(R"({"files":0})"));
    CatalogEditorForm* f = siteEditor({"Operacion=1", "SedeId=7"});
    ASSERT_TRUE(f);
    TClientDataSet* reps = f->dataset(QStringLiteral("tbReps"));
    fd::clickButton(f, QStringLiteral("btAgregar"));
    EXPECT_EQ(messages.messages().last(), QStringLiteral("No se ha especificado un Código de servicio"));
    EXPECT_EQ(catalog->column(reps, QStringLiteral("CodigoSvr")), QStringList{"101"});

    reply(QStringLiteral("TNomina.getRepsXNumero"), Reply().table("result", kRepsCols, {{"328", "MEDICINA INTERNA"}}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        catalog->type(*f, QStringLiteral("dbCodigoSvr"), QStringLiteral("328"));
        EXPECT_EQ(find<QLabel>(f, "lbNombreSvr")->text(), QStringLiteral("MEDICINA INTERNA"));
        fd::clickButton(f, QStringLiteral("btAgregar"));
    }
    EXPECT_EQ(calls(QStringLiteral("TNomina.getRepsXNumero")).last().param(QStringLiteral("CodigoSvr")), QStringLiteral("328"));
    EXPECT_EQ(catalog->column(reps, QStringLiteral("CodigoSvr")), (QStringList{"101", "328"}));

    reply(QStringLiteral("TNomina.getRepsXNumero"), Reply().table("result", kRepsCols, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoSvr"), QStringLiteral("999")),
              QStringLiteral("El Número de REPS especificado no fue encontrado"));
    catalog->close(f);
}

TEST_F(Sites, TheSiteListOpensRoomsAndAccountsOfTheFocusedSite)
{
    reply(QStringLiteral("THospital.getSalas"),
          Reply().table("result", {"SedeId:I", "SalaId:I", "CodigoSala:S10", "NombreSala"}, {})
              .table("Sede", {"SedeId:I", "CodigoSede:S10", "NombreSede"}, {{4, "S01", "NORTE"}}));
    reply(QStringLiteral("THospital.getCuentasSedexCencos"),
          Reply().table("result", kCtaCols, {}).table("Sede", {"SedeId:I", "CodigoSede:S10", "NombreSede"}, {{4, "S01", "NORTE"}}));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsSede"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoSede")), (QStringList{"S01", "S02"}));
    list->tbDatos()->First();
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acSalas")));
    const auto* salas = request(QStringLiteral("TfrmHealthSettingsSala"));
    ASSERT_TRUE(salas);
    EXPECT_EQ(salas->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(salas->library, QStringLiteral("HEALTHSETTINGSSDE"));
    EXPECT_EQ(salas->params, QStringList{"SedeId=4"});
    // Asked for "RUN" by the opening (the list's own right is asked on "HEALTHSETTINGS.BPL").
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHSETTINGSSDE")));

    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acCuentas")));
    const auto* cuentas = request(QStringLiteral("TfrmHealthSettingsCSed"));
    ASSERT_TRUE(cuentas);
    EXPECT_TRUE(cuentas->sameForm);
    EXPECT_EQ(cuentas->params, QStringList{"SedeId=4"});
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCuentasSedexCencos")), QStringList{"SedeId=4"});
}

// Each list asks its option on the module's library below "4.0" and "MOD" on its own
// program from "4.0"; without it the site list still edits, the other two only show.
TEST_F(Sites, EachListWithholdsItsActionsWithoutItsRight)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    reply(QStringLiteral("THospital.getUbicaciones"),
          Reply().table("result", {"UbicacionId:I", "CodigoUbc:S10", "NombreUbc", "NombreTSer", "CodigoSede:S10", "NombreSede"},
                        {{5, "U1", "URGENCIAS", "URGENCIAS", "S01", "NORTE"}}));
    reply(QStringLiteral("THospital.getCuentasSedexCencos"),
          Reply()
              .table("result", kCtaCols, {{4, 8, "1.01", "CC URG", "4101", "INGRESOS", "6101", "COSTOS"}})
              .table("Sede", {"SedeId:I", "CodigoSede:S10", "NombreSede"}, {{4, "S01", "NORTE"}}));
    const QStringList all{"acNuevo", "acEditar", "acEliminar"};
    const QStringList newDelete{"acNuevo", "acEliminar"};
    struct Case {
        const char* list;
        QStringList lines;
        const char* version;
        const char* rights;
        const char* program;
        QStringList withheld;
    };
    const Case cases[] = {
        {"TfrmHealthSettingsSede", {}, "3.0", "RUN=S,MOD=S,SDE=S", "HEALTHSETTINGS.BPL", {}},
        {"TfrmHealthSettingsSede", {}, "3.0", "RUN=S,MOD=S,UBC=S", "HEALTHSETTINGS.BPL", newDelete},
        {"TfrmHealthSettingsSede", {}, "4.0", "RUN=S,MOD=S", "HEALTHSETTINGSSDE", {}},
        {"TfrmHealthSettingsSede", {}, "4.0", "RUN=S,SDE=S", "HEALTHSETTINGSSDE", newDelete},
        {"TfrmHealthSettingsUbic", {}, "3.0", "RUN=S,MOD=S,UBC=S", "HEALTHSETTINGS.BPL", {}},
        {"TfrmHealthSettingsUbic", {}, "3.0", "RUN=S,MOD=S,SDE=S", "HEALTHSETTINGS.BPL", all},
        {"TfrmHealthSettingsUbic", {}, "4.0", "RUN=S,MOD=S", "HEALTHSETTINGSUBC", {}},
        {"TfrmHealthSettingsUbic", {}, "4.0", "RUN=S,UBC=S", "HEALTHSETTINGSUBC", all},
        {"TfrmHealthSettingsCSed", {"SedeId=4"}, "3.0", "RUN=S,MOD=S,SDE=S", "HEALTHSETTINGS.BPL", {}},
        {"TfrmHealthSettingsCSed", {"SedeId=4"}, "3.0", "RUN=S,MOD=S,UBC=S", "HEALTHSETTINGS.BPL", all},
        {"TfrmHealthSettingsCSed", {"SedeId=4"}, "4.0", "RUN=S,MOD=S", "HEALTHSETTINGSSDE", {}},
        {"TfrmHealthSettingsCSed", {"SedeId=4"}, "4.0", "RUN=S,SDE=S", "HEALTHSETTINGSSDE", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.version + " " + c.rights);
        // Past the cache of the rights asked before.
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        permisos(QString::fromLatin1(c.rights));
        const int asked = int(programsAsked().size());
        CatalogListForm* list = catalog->openList(QString::fromLatin1(c.list), c.lines);
        ASSERT_TRUE(list);
        ASSERT_GT(list->tbDatos()->RecordCount(), 0);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        for (const QString& action : all)
            EXPECT_EQ(catalog->enabled(*list, action), !c.withheld.contains(action)) << action.toStdString();
        catalog->close(list);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Sites, LocationsKeepTheirWarehousesAsIds)
{
    reply(QStringLiteral("THospital.getUbicacionParam"),
          Reply()
              .table("result", kUbcCols, {{5, "U1", "URGENCIAS", 4, 2, "1.01", 8, "CC URG", "3,14"}})
              .table("Servicios", {"TipoSerId:I", "NombreTSer"}, {{2, "URGENCIAS"}})
              .table("Sedes", {"SedeId:I", "NombreSede"}, {{4, "NORTE"}}));
    reply(QStringLiteral("THospital.ActualizarUbicacion"),
          Reply().table("result", kUbcCols, {{5, "U1", "URGENCIAS", 4, 2, "1.01", 8, "CC URG", ""}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsUbcE"), {"Operacion=1", "UbicacionId=5"});
    ASSERT_TRUE(f);
    auto* bodegas = find<CheckListBox>(f, "clBodegas");
    ASSERT_EQ(bodegas->count(), 4);
    QStringList checked;
    for (int i = 0; i < bodegas->count(); ++i)
        if (bodegas->Checked(i))
            checked << bodegas->item(i)->text();
    EXPECT_EQ(checked, (QStringList{"B03 - FARMACIA", "B14 - PISO 2"}));

    // A cost centre without a point is refused before any request.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("100")),
              QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura "
                             "de registros"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
    catalog->type(*f, QStringLiteral("dbCodigoProy"), QString());

    for (int i = 0; i < bodegas->count(); ++i)
        bodegas->setChecked(i, false);
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarUbicacion"));
    ASSERT_TRUE(sent.contains(QStringLiteral("Bodegas")));
    EXPECT_TRUE(sent.value(QStringLiteral("Bodegas")).isNull());

    // The four required values, in order.
    reply(QStringLiteral("THospital.getUbicacionParam"),
          Reply().table("result", kUbcCols, {}).table("Servicios", {"TipoSerId:I", "NombreTSer"}, {{2, "URGENCIAS"}})
              .table("Sedes", {"SedeId:I", "NombreSede"}, {{4, "NORTE"}}));
    f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsUbcE"), {"Operacion=0"});
    ASSERT_TRUE(f);
    find<CheckListBox>(f, "clBodegas")->setChecked(1, true);
    QStringList refused;
    refused << catalog->accept(*f);
    catalog->type(*f, QStringLiteral("dbCodigoUbc"), QStringLiteral("U2"));
    refused << catalog->accept(*f);
    catalog->choose(*f, QStringLiteral("dbTipoSerId"), QStringLiteral("2"));
    refused << catalog->accept(*f);
    catalog->type(*f, QStringLiteral("dbNombreUbc"), QStringLiteral("PISO"));
    refused << catalog->accept(*f);
    EXPECT_EQ(refused, (QStringList{"No se ha especificado un Código para Ubicación", "No se ha especificado el tipo de Servicio",
                                    "No se ha especificado un Nombre para Ubicación",
                                    "No se ha especificado una sede para el registro de la Ubicación"}));
    catalog->choose(*f, QStringLiteral("dbSedeId"), QStringLiteral("4"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarUbicacion")).value(QStringLiteral("Bodegas")).toString(),
              QStringLiteral("3"));
}

TEST_F(Sites, CostCentreAccountsRefuseUnknownCodes)
{
    reply(QStringLiteral("THospital.getCtaSedexCentro"), Reply().table("result", kCtaCols, {}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsECxS"), {"Operacion=0", "SedeId=4"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("SedeId"))->AsInteger(), 4);
    reply(QStringLiteral("TContable.getProyectoFind"), Reply().table("result", {"ProyectoId:I", "NombreProy"}, {}));
    reply(QStringLiteral("TContable.getCuentaFind"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
    struct Case {
        const char* control;
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {"dbCodigoProy", "1.01", "El Código de Proyecto especificado no es válido"},
        {"dbCuentaIdIng", "4105.01", "La cuenta especificada no es una cuenta válida"},
        {"dbCuentaIdSvr", "8105.01", "La cuenta especificada no es una cuenta válida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.control), QString::fromLatin1(c.text)), QString::fromUtf8(c.refusal));
        // A refused box keeps the focus until it is emptied.
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.control), QString()), QString());
    }
    reply(QStringLiteral("TContable.getCuentaFind"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"4105.01", "INGRESOS"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaIdIng"), QStringLiteral("4105.01")), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("CtaIngreso"))->AsString(), QStringLiteral("INGRESOS"));
    catalog->close(f);
}

} // namespace
} // namespace hs
