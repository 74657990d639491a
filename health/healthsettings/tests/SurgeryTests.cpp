// Operating rooms, surgical groups and the services a group bills: lists, editors,
// permission keys by server generation, the read-only editors without the right, and
// the tariff choices of the service editor.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace hs {
namespace {


const QStringList kSalaCols{"SedeId:I", "SalaId:I", "CodigoSala:S10", "NombreSala:S60"};
const QStringList kGrupoCols{"GrupoQxId:I", "CodigoQx:S10", "NombreQx:S80"};
const QStringList kDetCols{"GrupoQxId:I", "ItemId:I",   "ProductoId:I", "CodigoProd:S20",
                           "NombreProd",  "PrecioId:I", "NombreLst",    "CodigoTar:S20"};
const QStringList kPrecioCols{"PrecioId:I", "CodigoLst:S10", "NombreLst", "Vigencia:D"};
const QStringList kTarifaCols{"CodigoTar:S20", "Descripcion"};

class Surgery : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        rights(QStringLiteral("RUN=S,MOD=S"));
    }

    // Every reply scripted again (a scripted reply is kept until a later one is used).
    void rights(const QString& permisosText)
    {
        server.clearReplies();
        permisos(permisosText);
        reply(QStringLiteral("THospital.getSalas"),
              Reply()
                  .table(QStringLiteral("result"), kSalaCols, {{4, 7, "Q2", "SALA DOS"}, {4, 5, "Q1", "SALA UNO"}})
                  .table(QStringLiteral("Sede"), {"SedeId:I", "CodigoSede:S10", "NombreSede"}, {{4, "S01", "NORTE"}}));
        reply(QStringLiteral("THospital.getSala"), Reply().table(QStringLiteral("result"), kSalaCols, {}));
        reply(QStringLiteral("THospital.getActoQuirurjico"),
              Reply().table(QStringLiteral("result"), kGrupoCols,
                            {{2, "GQ02", "ORTOPEDIA"}, {1, "GQ01", "CIRUGIA GENERAL"}}));
        reply(QStringLiteral("THospital.getTipoAQx"),
              Reply().table(QStringLiteral("result"), kGrupoCols, {{1, "GQ01", "CIRUGIA GENERAL"}}));
        reply(QStringLiteral("THospital.getDetGruposQx"),
              Reply().table(QStringLiteral("result"), kDetCols,
                            {{1, 2, 502, "SV02", "ANESTESIOLOGO", 1, "LISTA", "T2"},
                             {1, 1, 501, "SV01", "CIRUJANO", 1, "LISTA", "T1"}}));
        reply(QStringLiteral("THospital.getGrupoQXTipo"),
              Reply()
                  .table(QStringLiteral("result"), kDetCols, {})
                  .table(QStringLiteral("Precios"), kPrecioCols,
                         {{1, "L01", "LISTA", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                          {2, "L02", "OTRA", QDateTime(QDate(2023, 12, 31), QTime(0, 0))}})
                  .table(QStringLiteral("Tarifas"), kTarifaCols, {}));
        reply(QStringLiteral("THospital.getTarifasProducto"),
              Reply().table(QStringLiteral("result"), kTarifaCols, {{"T1", "CIRUJANO GRUPO 1"}, {"T2", "AYUDANTE"}}));
    }

};

// The program and option asked follow the server generation; the refused option
// withholds only new and delete, silently.
TEST_F(Surgery, RoomListAsksItsRightByServerVersion)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    struct Case {
        const char* version;
        const char* program;
        const char* option;   // the option read from the answer
        const char* other;    // an option that must not count
    };
    const Case cases[] = {
        {"3.0", "HEALTHSETTINGS.BPL", "SDE", "MOD"}, {"", "HEALTHSETTINGS.BPL", "SDE", "MOD"},
        {"4.0", "HEALTHSETTINGSSDE", "MOD", "SDE"},  {"4.1", "HEALTHSETTINGSSDE", "MOD", "SDE"},
        {"10.0", "HEALTHSETTINGSSDE", "MOD", "SDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        for (bool granted : {false, true}) {
            clock.advanceSecs(61);   // past the permission cache
            rights(QStringLiteral("RUN=S,") + QString::fromLatin1(granted ? c.option : c.other) + QStringLiteral("=S"));
            const int asked = int(calls(QStringLiteral("TConsole.getPermisosPrg")).size());
            CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsSala"), {"SedeId=4"});
            ASSERT_TRUE(list);
            const QList<StandInRequest> permisosCalls = calls(QStringLiteral("TConsole.getPermisosPrg"));
            ASSERT_EQ(permisosCalls.size(), asked + 1);
            EXPECT_EQ(permisosCalls.last().param(QStringLiteral("CodigoProg")), QString::fromLatin1(c.program));
            EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acNuevo")), granted);
            EXPECT_EQ(catalog->enabled(*list, QStringLiteral("acEliminar")), granted);
            EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acEditar")));
            list->Close();
            fd::processEvents();
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Surgery, RoomsRoundTripOnTheSiteTheListWasOpenedFor)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsSala"), {"SedeId=4"});
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getSalas")), QStringList{"SedeId=4"});
    EXPECT_EQ(list->Caption(), QStringLiteral("Salas de Cirugía Sede S01 - NORTE"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoSala")), (QStringList{"Q1", "Q2"}));
    list->tbDatos()->First();   // SalaId 5

    // New: an empty code is refused before anything is sent; then the filled room is saved.
    reply(QStringLiteral("THospital.ActualizarSala"),
          Reply().table(QStringLiteral("result"), kSalaCols, {{4, 9, "Q0", "SALA CERO"}}));
    QStringList shown;
    int savesBeforeFill = -1;
    onModal(QStringLiteral("TfrmHealthSettingsSalE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
        shown = messages.messages();
        savesBeforeFill = int(calls(QStringLiteral("THospital.ActualizarSala")).size());
        catalog->type(f, QStringLiteral("dbCodigoSala"), QStringLiteral("Q0"));
        catalog->type(f, QStringLiteral("dbNombreSala"), QStringLiteral("SALA CERO"));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(shown, QStringList{"No se ha especificado un Código para la Sala de Cirugía"});
    EXPECT_EQ(savesBeforeFill, 0);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsSalE")), (QStringList{"Operacion=0", "SedeId=4", "SalaId=5"}));
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarSala")).size(), 1);
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarSala")).first();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QList<QVariantMap> sent = fd::tableRows(save.param(QStringLiteral("Registro")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("SedeId")).toInt(), 4);
    EXPECT_EQ(sent.first().value(QStringLiteral("CodigoSala")).toString(), QStringLiteral("Q0"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoSala")), (QStringList{"Q0", "Q1", "Q2"}));

    // Delete the room SalaId 7, even when the list moved meanwhile.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("SalaId"), 7));
    reply(QStringLiteral("THospital.getSala"), Reply().table(QStringLiteral("result"), kSalaCols, {{4, 7, "Q2", "SALA DOS"}}));
    reply(QStringLiteral("THospital.ActualizarSala"),
          Reply().table(QStringLiteral("result"), kSalaCols, {{4, 7, "Q2", "SALA DOS"}}));
    QString caption;
    onModal(QStringLiteral("TfrmHealthSettingsSalE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        caption = f.Caption();
        list->tbDatos()->First();
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEliminar")));
    fd::processEvents();
    EXPECT_EQ(caption, QStringLiteral("Eliminar Sala de Cirugía?"));
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsSalE")), (QStringList{"Operacion=2", "SedeId=4", "SalaId=7"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarSala")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoSala")), (QStringList{"Q0", "Q1"}));

    // Cancel sends nothing and changes nothing.
    onModal(QStringLiteral("TfrmHealthSettingsSalE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        catalog->type(f, QStringLiteral("dbNombreSala"), QStringLiteral("OTRO NOMBRE"));
        fd::click(find<QPushButton>(&f, QStringLiteral("btCerrar")));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarSala")).size(), 2);
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("NombreSala")), (QStringList{"SALA CERO", "SALA UNO"}));
    EXPECT_TRUE(results(QStringLiteral("TfrmHealthSettingsSalE")).isEmpty());
}

// Without the right the lists still open the editor of a row, but it saves nothing.
TEST_F(Surgery, EditorsOpenReadOnlyWithoutTheListsRight)
{
    rights(QStringLiteral("RUN=S"));
    struct Case {
        const char* list;
        QStringList lines;
        const char* editor;
        const char* control;
    };
    const Case cases[] = {
        {"TfrmHealthSettingsSala", {"SedeId=4"}, "TfrmHealthSettingsSalE", "dbCodigoSala"},
        {"TfrmHealthSettingsLiQx", {}, "TfrmHealthSettingsAtQx", "dbNombreQx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = catalog->openList(QString::fromLatin1(c.list), c.lines);
        ASSERT_TRUE(list);
        EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acNuevo")));
        ASSERT_TRUE(catalog->enabled(*list, QStringLiteral("acEditar")));
        bool acceptEnabled = true;
        bool readOnly = false;
        onModal(QString::fromLatin1(c.editor), [&](TfrmBase& form) {
            auto& f = dynamic_cast<CatalogEditorForm&>(form);
            acceptEnabled = f.btAceptar()->isEnabled();
            EXPECT_EQ(f.btAceptar()->text(), QStringLiteral("&Aceptar"));
            readOnly = f.editor(QString::fromLatin1(c.control))->editorReadOnly();
            f.btAceptarClick();   // does nothing
        });
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
        fd::processEvents();
        EXPECT_FALSE(acceptEnabled);
        EXPECT_TRUE(readOnly);
        list->Close();
        fd::processEvents();
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarSala")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarTipoGrupoQx")).isEmpty());
}

TEST_F(Surgery, GroupListHandsTheGroupToItsEditorAndItsServices)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsLiQx"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Grupos Quirúrgicos"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoQx")), (QStringList{"GQ01", "GQ02"}));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("GrupoQxId"), 2));

    // The editor takes the group before the operation.
    onModal(QStringLiteral("TfrmHealthSettingsAtQx"), [](TfrmBase& form) { form.Close(mrCancel); });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsAtQx")), (QStringList{"GrupoQxId=2", "Operacion=1"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTipoAQx")), QStringList{"GrupoQxId=2"});

    // Enter opens the group's services, docked; Ctrl+Enter edits.
    Action* detalle = list->detailAction(QStringLiteral("acGrupoQx"));
    ASSERT_TRUE(detalle);
    EXPECT_EQ(detalle->text(), QStringLiteral("Detalle Grupo Qx"));
    EXPECT_EQ(detalle->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acGrupoQx")));
    fd::processEvents();
    const auto* opened = request(QStringLiteral("TfrmHealthSettingsDAQx"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(opened->library, QStringLiteral("HEALTHSETTINGS.BPL"));
    EXPECT_EQ(opened->params, (QStringList{"GrupoQxId=2", "NombreQx=ORTOPEDIA", "CodigoQx=GQ02"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDetGruposQx")), QStringList{"GrupoQxId=2"});
}

TEST_F(Surgery, AGroupIsSavedWithoutACodeButNotWithoutAName)
{
    reply(QStringLiteral("THospital.ActualizarTipoGrupoQx"),
          Reply().table(QStringLiteral("result"), kGrupoCols, {{3, "", "PLASTICA"}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsAtQx"), {"GrupoQxId=0", "Operacion=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre del Grupo Qx"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarTipoGrupoQx")).isEmpty());
    catalog->type(*f, QStringLiteral("dbNombreQx"), QStringLiteral("PLASTICA"));
    EXPECT_EQ(catalog->accept(*f), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarTipoGrupoQx")).size(), 1);
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsAtQx")).last(), QStringLiteral("Operacion=0"));
}

TEST_F(Surgery, ServicesOfAGroupShowTheGroupAndFollowTheServerOrder)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsDAQx"),
                                     {"GrupoQxId=1", "NombreQx=CIRUGIA GENERAL", "CodigoQx=GQ01"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Grupo Quirúrgico"));
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("CIRUGIA GENERAL"));
    EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("GQ01"));
    QStringList headerTexts;
    for (QLabel* l : list->pnHeader->findChildren<QLabel*>())
        headerTexts << l->text();
    EXPECT_TRUE(headerTexts.contains(QStringLiteral("Nombre Grupo :")));
    EXPECT_TRUE(headerTexts.contains(QStringLiteral("Código Qx :")));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDetGruposQx")), QStringList{"GrupoQxId=1"});
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoProd")), (QStringList{"SV02", "SV01"}));

    list->tbDatos()->Last();
    onModal(QStringLiteral("TfrmHealthSettingsDQxE"), [](TfrmBase& form) { form.Close(mrCancel); });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsDQxE")), (QStringList{"Operacion=1", "GrupoQxId=1", "ItemId=1"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getGrupoQXTipo")), (QStringList{"GrupoQxId=1", "ItemId=1"}));
}

TEST_F(Surgery, ServicesOfAGroupAreReadOnlyWithoutTheExamRight)
{
    rights(QStringLiteral("RUN=S"));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsDAQx"),
                                     {"GrupoQxId=1", "NombreQx=CIRUGIA GENERAL", "CodigoQx=GQ01"});
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"HEALTHSETTINGSEXA"});
    for (const char* action : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(catalog->enabled(*list, QString::fromLatin1(action))) << action;
}

// Another price list the server answers without tariffs offers none, never the tariffs of
// the list chosen before.
TEST_F(Surgery, APriceListAnsweredWithoutTariffsOffersNoneOfTheListBefore)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsDQxE"), {"Operacion=0", "GrupoQxId=3", "ItemId=2"});
    ASSERT_TRUE(f);
    auto* tarifas = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbCodigoTar")));
    ASSERT_TRUE(tarifas);
    ASSERT_EQ(tarifas->Items().Count(), 2);
    reply(QStringLiteral("THospital.getTarifasProducto"), Reply().value("Total", 0));
    catalog->choose(*f, "dbPrecioId", "2");
    ASSERT_EQ(calls(QStringLiteral("THospital.getTarifasProducto")).size(), 2);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=2", "ProductoId=0"}));
    EXPECT_EQ(tarifas->Items().Count(), 0);
}

TEST_F(Surgery, NewServiceOfAGroupFillsPriceListsAndTariffsAndSavesWithTheGroup)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsDQxE"), {"Operacion=0", "GrupoQxId=3", "ItemId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Acto Quirúrgico"));
    ASSERT_EQ(calls(QStringLiteral("THospital.getTarifasProducto")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=0", "ProductoId=0"}));
    auto* precios = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbPrecioId")));
    ASSERT_TRUE(precios);
    ASSERT_EQ(precios->Items().Count(), 2);
    EXPECT_EQ(precios->Items()[0].Description, QStringLiteral("L01 - LISTA  (VIGENCIA : 01/03/2024)"));
    EXPECT_EQ(precios->Items()[0].Value, QStringLiteral("1"));
    EXPECT_EQ(precios->Items()[1].Description, QStringLiteral("L02 - OTRA  (VIGENCIA : 31/12/2023)"));
    auto* tarifas = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbCodigoTar")));
    ASSERT_TRUE(tarifas);
    ASSERT_EQ(tarifas->Items().Count(), 2);
    EXPECT_EQ(tarifas->Items()[0].Description, QStringLiteral("T1 - CIRUJANO GRUPO 1"));
    EXPECT_EQ(tarifas->Items()[0].Value, QStringLiteral("T1"));

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Servicio"));

    reply(QStringLiteral("THospital.getProductoPrecioXCod"),
          Reply().table(QStringLiteral("result"), kProductoCols, {{501, "SV01", "CIRUJANO", "AC"}}));
    catalog->type(*f, QStringLiteral("dbCodigoProc"), QStringLiteral("SV01"));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 501);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("dbNombreProd"))->text(), QStringLiteral("CIRUJANO"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getProductoPrecioXCod")), QStringList{"CodigoProd=SV01"});
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=0", "ProductoId=501"}));

    catalog->type(*f, QStringLiteral("dbPrecioId"), QStringLiteral("2"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=2", "ProductoId=501"}));
    catalog->type(*f, QStringLiteral("dbCodigoTar"), QStringLiteral("T2"));

    reply(QStringLiteral("THospital.ActualizarActoQXTipo"),
          Reply().table(QStringLiteral("result"), kDetCols, {{3, 4, 501, "SV01", "CIRUJANO", 2, "OTRA", "T2"}}));
    EXPECT_EQ(catalog->accept(*f), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarActoQXTipo")).size(), 1);
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarActoQXTipo")).first();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "GrupoQxId", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("GrupoQxId")), QStringLiteral("3"));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QVariantMap sent = fd::tableRows(save.param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("ProductoId")).toInt(), 501);
    EXPECT_EQ(sent.value(QStringLiteral("PrecioId")).toInt(), 2);
    EXPECT_EQ(sent.value(QStringLiteral("CodigoTar")).toString(), QStringLiteral("T2"));
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsDQxE")).last(), QStringLiteral("Operacion=0"));
}

TEST_F(Surgery, ServiceEditorKeepsItsChoicesWhenACodeIsNotFoundOrATariffIsMissing)
{
    reply(QStringLiteral("THospital.getGrupoQXTipo"),
          Reply()
              .table(QStringLiteral("result"), kDetCols, {{3, 2, 501, "SV01", "CIRUJANO", 1, "LISTA", "T1"}})
              .table(QStringLiteral("Precios"), kPrecioCols,
                     {{1, "L01", "LISTA", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                      {2, "L02", "OTRA", QDateTime(QDate(2023, 12, 31), QTime(0, 0))}})
              .table(QStringLiteral("Tarifas"), kTarifaCols, {}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsDQxE"), {"Operacion=1", "GrupoQxId=3", "ItemId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=1", "ProductoId=501"}));
    auto* tarifas = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbCodigoTar")));
    ASSERT_TRUE(tarifas);
    EXPECT_EQ(tarifas->currentText(), QStringLiteral("T1 - CIRUJANO GRUPO 1"));
    const int tariffCalls = int(calls(QStringLiteral("THospital.getTarifasProducto")).size());

    // A code not found: refused, the product and the tariff choices stay.
    reply(QStringLiteral("THospital.getProductoPrecioXCod"), Reply().table(QStringLiteral("result"), kProductoCols, {}));
    QString refused;
    try {
        catalog->type(*f, QStringLiteral("dbCodigoProc"), QStringLiteral("ZZ9"));
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(refused, QStringLiteral("El código de Servicio especificado no fue encontrado"));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 501);
    EXPECT_EQ(calls(QStringLiteral("THospital.getTarifasProducto")).size(), tariffCalls);
    EXPECT_EQ(tarifas->Items().Count(), 2);

    // Another price list without the tariff chosen: the record keeps it.
    reply(QStringLiteral("THospital.getTarifasProducto"),
          Reply().table(QStringLiteral("result"), kTarifaCols, {{"T9", "OTRA TARIFA"}}));
    catalog->type(*f, QStringLiteral("dbPrecioId"), QStringLiteral("2"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasProducto")), (QStringList{"PrecioId=2", "ProductoId=501"}));
    ASSERT_EQ(tarifas->Items().Count(), 1);
    EXPECT_EQ(tarifas->Items()[0].Description, QStringLiteral("T9 - OTRA TARIFA"));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("CodigoTar"))->AsString(), QStringLiteral("T1"));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("PrecioId"))->AsInteger(), 2);
}

} // namespace
} // namespace hs
