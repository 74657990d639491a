// The social-security administrators: the list by entity type, the program asked for
// the module, locking, the services pasted, the pick list, and the editor with its
// health pages, accounts read when shown, checks, services and save.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kFondoCols{"FondoId:I", "CodigoFdo:S10", "NumeroNit:S15", "NombreFdo:S120", "TipoFondo:S3",
                             "CodigoHab:S20", "Direccion", "Telefono", "Estado:S2"};
const QStringList kRegCols{"FondoId:I",   "TipoFondo:S3",  "CodigoFdo:S10",  "NumeroNit:S15", "TerceroId:I",
                           "NombreFdo",   "Direccion",     "Telefono",       "Regimen:S2",    "EMail",
                           "CodigoHab",   "Latitud",       "Longitud",       "CuentaIdIng:S20", "CuentaIdSvr:S20",
                           "CuentaGlsDB:S20", "CodigoUsr:S20", "NombreUsr",  "AuditorId:I",   "CodigoRIPS:S3",
                           "CodigoAdm:S10", "Cobertura:S2", "CodigoConc:S10", "NombreConc",   "ConceptoId:I",
                           "IndDescAF:S1", "IndRepSede:S1", "IndDescInc:S1"};

QByteArray registro(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kRegCols, rows)
        .table("Regimen", {"Regimen:S2", "NombreReg"}, {{"1", "CONTRIBUTIVO"}, {"2", "SUBSIDIADO"}})
        .table("Reps", {"CodigoSvr:S20", "NombreSvr"}, {{"101", "MEDICINA GENERAL"}});
}

class FundAdminsTest : public moduletest::ModuleFixture {
protected:
    FundAdminsTest() : ModuleFixture(QStringLiteral("HEALTHFUNDADMINS.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,BLQ=S"));
        for (const char* cls : {"TfrmThirdPartyRegistryView", "TfrmChartOfAccountsView", "TfrmGeneralSettingsConc"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
        reply(QStringLiteral("TNomina.getFondos"),
              Reply().table("result", kFondoCols,
                            {{3, "EPS02", "900", "NUEVA EPS", "EPS", "", "CALLE 1", "601", "AC"},
                             {4, "AFP01", "800", "PROTECCION", "AFP", "", "CALLE 2", "602", "SU"},
                             {5, "CCF09", "890", "COMFAMA", "CCF", "", "CALLE 3", "603", "XX"}}));
        reply(QStringLiteral("TNomina.getFondoReg"), registro({}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        picklists::reset();
    }
    CatalogListForm* list(const QStringList& lines = {})
    {
        auto* l = catalog->openList(QStringLiteral("TfrmHealthFundAdminsView"), lines);
        if (l)
            l->updateActions();
        return l;
    }
    static void focus(CatalogListForm* l, const QString& codigo)
    {
        ASSERT_TRUE(l->tbDatos()->Locate(QStringLiteral("CodigoFdo"), codigo)) << s(codigo);
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    CatalogEditorForm* editor(int op, const QStringList& more = {})
    {
        return catalog->openEditor(QStringLiteral("TfrmHealthFundAdminsFond"),
                                   QStringList{QStringLiteral("Operacion=%1").arg(op), QStringLiteral("FondoId=3")} + more);
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
    static bool shown(CatalogEditorForm* f, const char* name)
    {
        QWidget* w = f->control(QLatin1String(name));
        return w && !w->isHidden();
    }
    static void page(CatalogEditorForm* f, const char* sheet)
    {
        f->pcCaptura()->setCurrentWidget(f->sheet(QLatin1String(sheet)));
        fd::processEvents();
    }

    // The server version of the session; a minute passes, so every right is asked again.
    void version(const QString& v)
    {
        clock->advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), v);
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(FundAdminsTest, TheEntityAskedNamesTheListAndItsColumns)
{
    const struct {
        const char* entidad;
        const char* caption;
        bool habilitacion;
    } cases[] = {{"", "Admon Seguridad Social", false}, {"AFP", "Fondo de Pensiones", false}, {"IPS", "Admon Seguridad Social", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entidad);
        CatalogListForm* l = list({QStringLiteral("Entidad=") + QLatin1String(c.entidad)});
        ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondos")), QStringList{QStringLiteral("TipoFdo=") + QLatin1String(c.entidad)});
        EXPECT_EQ(l->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(l->tvDatos->columnByField(QStringLiteral("CodigoHab"))->Visible(), c.habilitacion);
        EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("CodigoFdo")), (QStringList{"AFP01", "CCF09", "EPS02"}));
        focus(l, QStringLiteral("EPS02"));
        catalog->onEditor(QStringLiteral("TfrmHealthFundAdminsFond"), [](CatalogEditorForm&) {});
        ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEditar")));
        EXPECT_EQ(params(QStringLiteral("TfrmHealthFundAdminsFond")),
                  (QStringList{"Operacion=1", "FondoId=3", QStringLiteral("TipoFondo=") + QLatin1String(c.entidad), "MODULO="}));
        catalog->close(l);
    }
}

TEST_F(FundAdminsTest, FromVersionFourTheHealthMenuAsksItsOwnProgram)
{
    const struct {
        const char* version;
        QStringList lines;
        const char* program;
    } cases[] = {{"3.0", {"Modulo=SALUD"}, "HEALTHFUNDADMINS.BPL"},
                 {"4.0", {"Modulo=SALUD"}, "HEALTHFUNDADMINSHSP"},
                 {"4.0", {}, "HEALTHFUNDADMINS.BPL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + s(c.lines.join(' ')));
        version(QLatin1String(c.version));
        const int asked = int(programsAsked().size());
        CatalogListForm* l = list(c.lines);
        EXPECT_TRUE(programsAsked().mid(asked).contains(QLatin1String(c.program))) << s(programsAsked().mid(asked).join(','));
        focus(l, QStringLiteral("EPS02"));
        catalog->onEditor(QStringLiteral("TfrmHealthFundAdminsFond"), [](CatalogEditorForm&) {});
        ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEditar")));
        const QStringList lines = params(QStringLiteral("TfrmHealthFundAdminsFond"));
        catalog->close(l);
        // The editor asks the same program, and a health editor shows the health pages.
        const int before = int(programsAsked().size());
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthFundAdminsFond"), lines);
        EXPECT_TRUE(programsAsked().mid(before).contains(QLatin1String(c.program)) || programsAsked().mid(before).isEmpty());
        EXPECT_EQ(f->sheet(QStringLiteral("tsSalud"))->TabVisible(), lines.contains(QStringLiteral("MODULO=HSP")));
        catalog->close(f);
    }
}

TEST_F(FundAdminsTest, LockingCallsTheMethodOfTheRowsStateAndTakesTheStoredRow)
{
    CatalogListForm* l = list();
    auto* toggle = fd::find<StateToggleAction>(l, QStringLiteral("acBloqueo"));
    const struct {
        const char* codigo;
        const char* caption;
        const char* method;
    } cases[] = {{"EPS02", "Bloquear", "TNomina.BloquearFondo"},
                 {"AFP01", "DesBloquear", "TNomina.DesBloquearFondo"},
                 {"CCF09", "Bloquear", "TNomina.DesBloquearFondo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        reply(QLatin1String(c.method), Reply().table("result", kFondoCols, {{0, c.codigo, "", "GUARDADO", "EPS", "", "", "", "AC"}}));
        focus(l, QLatin1String(c.codigo));
        toggle->update();
        EXPECT_EQ(toggle->text(), QLatin1String(c.caption));
        const int id = l->tbDatos()->FieldByName(QStringLiteral("FondoId"))->AsInteger();
        ASSERT_TRUE(catalog->run(*l, QStringLiteral("acBloqueo")));
        EXPECT_EQ(lastParams(QLatin1String(c.method)), QStringList{QStringLiteral("FondoId=%1").arg(id)});
        focus(l, QLatin1String(c.codigo));
        EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("NombreFdo"))->AsString(), QStringLiteral("GUARDADO"));
    }
    catalog->close(l);
    permisos(QStringLiteral("RUN=S,MOD=S"));
    version(QStringLiteral("3.1"));
    l = list();
    focus(l, QStringLiteral("EPS02"));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acBloqueo")));
}

// A lock answered without the administrator's row leaves the row as the last load showed
// it, not as the lock before stored it.
TEST_F(FundAdminsTest, ALockAnsweredWithoutTheRowPutsBackNoneOfTheCallBefore)
{
    CatalogListForm* l = list();
    reply(QStringLiteral("TNomina.BloquearFondo"),
          Reply().table("result", kFondoCols, {{3, "EPS02", "900", "NUEVA EPS BLOQUEADA", "EPS", "", "CALLE 1", "601", "SU"}}));
    focus(l, QStringLiteral("EPS02"));
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acBloqueo")));
    focus(l, QStringLiteral("EPS02"));
    ASSERT_EQ(l->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("SU"));
    StringList none;
    l->doUpdateForm(none);
    focus(l, QStringLiteral("EPS02"));
    ASSERT_EQ(l->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    reply(QStringLiteral("TNomina.BloquearFondo"), Reply().value("Total", 0));
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acBloqueo")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.BloquearFondo")).size(), 2);
    focus(l, QStringLiteral("EPS02"));
    EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("NombreFdo"))->AsString(), QStringLiteral("NUEVA EPS"));
    EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
}

TEST_F(FundAdminsTest, PastedServicesGoUpAsWindowsLinesAndTheRefusedOnesAreKept)
{
    StandInReply conErrores = StandInReply::object(Reply().value("files", 1).json());
    conErrores.askUploads = QStringList{QStringLiteral("Archivo")};
    conErrores.files[QStringLiteral("Errores")] = QByteArray("101;NO EXISTE\r\n");
    server.on(QStringLiteral("TNomina.cargarRepsEntidad"), conErrores);
    QDir(GetTempDirectory()).remove(QStringLiteral("Cargue_Movimiento_1.txt"));
    clipboard.setText(QStringLiteral("A\tB\nC\tÑ"));
    CatalogListForm* l = list();
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acPegarReps")));
    const auto sent = calls(QStringLiteral("TNomina.cargarRepsEntidad"));
    ASSERT_EQ(sent.size(), 1);
    ASSERT_EQ(sent.last().uploads.size(), 1);
    EXPECT_EQ(sent.last().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.last().uploads.first().second, QByteArray("A\tB\r\nC\t\xD1\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    QFile errores(GetTempDirectory() + QStringLiteral("Cargue_Movimiento_1.txt"));
    ASSERT_TRUE(errores.open(QIODevice::ReadOnly));
    EXPECT_EQ(errores.readAll(), QByteArray("101;NO EXISTE\r\n"));
    EXPECT_EQ(errores.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // A refused load keeps what was copied.
    server.on(QStringLiteral("TNomina.cargarRepsEntidad"), StandInReply::exception(QStringLiteral("Archivo vacío")));
    clipboard.setText(QStringLiteral("X\tY"));
    catalog->run(*l, QStringLiteral("acPegarReps"));
    EXPECT_TRUE(clipboard.hasText());
    catalog->close(l);

    // Rewriting an entity's services takes the right to modify.
    permisos(QStringLiteral("RUN=S,BLQ=S"));
    version(QStringLiteral("3.2"));
    l = list();
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acPegarReps")));
}

TEST_F(FundAdminsTest, ThePickListReturnsTheCodeOfTheRow)
{
    bool finished = false;
    QStringList results;
    const int r = pickList(QStringLiteral("TfrmHealthFundAdminsView"), {QStringLiteral("ENTIDAD=EPS")}, [&](TfrmBase& f) {
        auto* l = dynamic_cast<CatalogListForm*>(&f);
        EXPECT_FALSE(l->tvDatos->columnByField(QStringLiteral("Direccion"))->Visible());
        EXPECT_FALSE(l->tvDatos->columnByField(QStringLiteral("Telefono"))->Visible());
        focus(l, QStringLiteral("EPS02"));
        fd::pressKey(l->tvDatos, Qt::Key_Tab);
    }, finished, results);
    EXPECT_EQ(r, int(mrOk));
    EXPECT_EQ(results, QStringList{"result=EPS02"});
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondos")), QStringList{"TipoFdo=EPS"});
}

TEST_F(FundAdminsTest, ANewAdministratorTakesTheListsTypeAndIsCheckedInOrder)
{
    CatalogEditorForm* f = editor(0, {QStringLiteral("TipoFondo=AFP")});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondoReg")), QStringList{"FondoId=3"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Fondo de Pensiones"));
    EXPECT_EQ(campo(f, "TipoFondo"), QStringLiteral("AFP"));
    EXPECT_EQ(campo(f, "Regimen"), QStringLiteral("1"));
    EXPECT_EQ(campo(f, "IndRepSede"), QStringLiteral("N"));
    EXPECT_FALSE(shown(f, "dbTipoFondo"));
    EXPECT_FALSE(f->sheet(QStringLiteral("tsSalud"))->TabVisible());
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el código asignado a la Administrador de Seguridad Social"));
    catalog->type(*f, QStringLiteral("dbCodigoFdo"), QStringLiteral("afp05"));
    // The type is asked only where it shows: here the identification follows.
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado la Identificación de la Administrador de Seguridad Social"));
    catalog->close(f);

    f = editor(0);
    EXPECT_EQ(campo(f, "TipoFondo"), QStringLiteral("EPS"));
    catalog->type(*f, QStringLiteral("dbCodigoFdo"), QStringLiteral("EPS09"));
    dynamic_cast<ImageComboBox*>(f->control(QStringLiteral("dbTipoFondo")))->setCurrentIndex(-1);
    f->tbRegistro()->Edit();
    f->tbRegistro()->FieldByName(QStringLiteral("TipoFondo"))->Clear();
    f->tbRegistro()->Post();
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el TIPO de Administrador de Seguridad Social"));
}

TEST_F(FundAdminsTest, TheHealthEditorReadsItsAccountsOnceAndSendsOnlyWhatWasRead)
{
    reply(QStringLiteral("TNomina.getFondoReg"),
          registro({fd::rowOf(kRegCols, {{"FondoId", 3}, {"TipoFondo", "EPS"}, {"CodigoFdo", "EPS02"}, {"NumeroNit", "900"},
                                         {"NombreFdo", "NUEVA EPS"}, {"Regimen", "2"}, {"Cobertura", "01"}})}));
    reply(QStringLiteral("TNomina.getCuentasFondo"),
          Reply().table("result", {"FondoId:I", "CuentaRadAct:S20", "CuentaGastoAct:S20"}, {{3, "130505.01", ""}}));
    reply(QStringLiteral("TNomina.ActualizarFondo"), Reply().table("result", kFondoCols, {{3, "EPS02", "900", "NUEVA EPS", "EPS", "", "", "", "AC"}}));
    CatalogEditorForm* f = editor(1, {QStringLiteral("MODULO=HSP")});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbRegimen")), (QStringList{"1=CONTRIBUTIVO", "2=SUBSIDIADO"}));
    for (const char* sheet : {"tsSalud", "tsServicios", "tsRips", "tsCobros"})
        EXPECT_TRUE(f->sheet(QLatin1String(sheet))->TabVisible()) << sheet;
    EXPECT_TRUE(calls(QStringLiteral("TNomina.getCuentasFondo")).isEmpty());
    page(f, "tsRips");
    page(f, "tsSalud");
    page(f, "tsRips");
    ASSERT_EQ(calls(QStringLiteral("TNomina.getCuentasFondo")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getCuentasFondo")), QStringList{"FondoId=3"});
    EXPECT_EQ(DataEditor::of(f->control(QStringLiteral("dbCuentaRadAct")))->displayValue().toString(), QStringLiteral("130505.01"));
    // ADRES is stored with one digit.
    catalog->choose(*f, QStringLiteral("dbCobertura"), QStringLiteral("6"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarFondo")), (QStringList{"Registro", "Reps", "Contable", "Operacion"}));
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarFondo")).value("Cobertura").toString(), QStringLiteral("6"));
    EXPECT_TRUE(request(QStringLiteral("TfrmHealthFundAdminsFond"))->results.contains(QStringLiteral("Operacion=1")));
}

// A new administrator is opened over the one focused in the list: its account pages ask
// for no administrator's accounts, so none of the focused one's are saved with the new one.
TEST_F(FundAdminsTest, ANewAdministratorReadsNoAccountsOfTheOneFocused)
{
    const struct {
        const char* sheet;
        const char* method;
    } cases[] = {{"tsRips", "TNomina.getCuentasFondo"}, {"tsCobros", "TNomina.getCuentasCobro"}};
    for (const auto& c : cases) {
        reply(QLatin1String(c.method), Reply().table("result", {"FondoId:I", "CuentaRadAct:S20"}, {}));
        CatalogEditorForm* f = editor(0, {QStringLiteral("MODULO=HSP")});
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        page(f, c.sheet);
        ASSERT_FALSE(calls(QLatin1String(c.method)).isEmpty()) << c.sheet;
        EXPECT_EQ(lastParams(QLatin1String(c.method)), QStringList{"FondoId=0"}) << c.sheet;
        catalog->close(f);
    }
}

// A reply without the administrator's accounts locks their page with a message instead of
// taking accounts typed there and saving none of them; a later visit reads them again.
TEST_F(FundAdminsTest, AccountsTheReplyLeavesOutLockTheirPageUntilTheyAreRead)
{
    reply(QStringLiteral("TNomina.getFondoReg"),
          registro({fd::rowOf(kRegCols, {{"FondoId", 3}, {"TipoFondo", "EPS"}, {"CodigoFdo", "EPS02"}, {"NumeroNit", "900"},
                                         {"NombreFdo", "NUEVA EPS"}, {"Regimen", "2"}, {"Cobertura", "01"}})}));
    reply(QStringLiteral("TNomina.getCuentasFondo"), Reply().value("Total", 0));
    reply(QStringLiteral("TNomina.ActualizarFondo"), Reply().table("result", kFondoCols, {{3, "EPS02", "900", "NUEVA EPS", "EPS", "", "", "", "AC"}}));
    CatalogEditorForm* f = editor(1, {QStringLiteral("MODULO=HSP")});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    page(f, "tsRips");
    EXPECT_EQ(messages.lastText(), QStringLiteral("El servidor no devolvió las cuentas del administrador: no se pueden ver ni "
                                                  "modificar ahora."));
    EXPECT_FALSE(f->control(QStringLiteral("dbCuentaRadAct"))->isEnabled());
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarFondo")), (QStringList{"Registro", "Reps", "Operacion"}));

    f = editor(1, {QStringLiteral("MODULO=HSP")});
    ASSERT_NE(f, nullptr);
    page(f, "tsRips");
    page(f, "tsSalud");
    reply(QStringLiteral("TNomina.getCuentasFondo"),
          Reply().table("result", {"FondoId:I", "CuentaRadAct:S20", "CuentaGastoAct:S20"}, {{3, "130505.01", ""}}));
    page(f, "tsRips");
    EXPECT_TRUE(f->control(QStringLiteral("dbCuentaRadAct"))->isEnabled());
    EXPECT_EQ(DataEditor::of(f->control(QStringLiteral("dbCuentaRadAct")))->displayValue().toString(), QStringLiteral("130505.01"));
}

TEST_F(FundAdminsTest, TheLookUpsRefuseWithTheirTexts)
{
    reply(QStringLiteral("TNomina.getCuentasFondo"), Reply().table("result", {"FondoId:I", "CuentaRadAct:S20"}, {}));
    CatalogEditorForm* f = editor(1, {QStringLiteral("MODULO=HSP")});
    const QStringList noRows{"X:S1"};
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", noRows, {}));
    reply(QStringLiteral("TNomina.getRepsXNumero"), Reply().table("result", noRows, {}));
    reply(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table("result", noRows, {}));
    reply(QStringLiteral("TContable.getConceptoXCod"),
          Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {{9, "ANTICIPOS", "CP"}}));
    page(f, "tsRips");
    const struct {
        const char* control;
        const char* text;
        const char* message;
    } cases[] = {
        {"dbCuentaRadAct", "1105", "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"},
        {"dbNumeroNit", "1", "El Número de Identificación especificado no es válido"},
        {"edCodigoSvr", "999", "El Número de REPS especificado no fue encontrado"},
        {"dbCodigoUsr", "X1", "El código del Auditor especificado no fue encontrado"},
        {"dbCodigoConc", "AN",
         "El concepto especificado no es permito. Verifique que el concepto sea un concepto que corresponda con el tipo Cartera"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.message)) << c.control;
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QString()), QString()) << c.control;
    }
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContable")).isEmpty());
    reply(QStringLiteral("TContable.getConceptoXCod"), Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoConc"), QStringLiteral("ZZ")), QStringLiteral("El concepto especificado no es un concepto válido"));
}

TEST_F(FundAdminsTest, ServicesAreAddedOnceAndTheConceptIsPickedFromItsList)
{
    CatalogEditorForm* f = editor(1, {QStringLiteral("MODULO=HSP")});
    page(f, "tsServicios");
    auto* agregar = fd::find<QPushButton>(f, QStringLiteral("btAgregar"));
    fd::click(agregar);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado un Código de servicio"));
    auto* reps = f->findChild<TClientDataSet*>(QStringLiteral("tbReps"));
    ASSERT_EQ(reps->RecordCount(), 1);
    const QStringList repsCols{"CodigoSvr:S20", "NombreSvr"};
    for (const auto& [codigo, nombre] : {std::pair{"203", "CIRUGIA GENERAL"}, std::pair{"101", "MEDICINA GENERAL"}}) {
        reply(QStringLiteral("TNomina.getRepsXNumero"), Reply().table("result", repsCols, {{codigo, nombre}}));
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCodigoSvr"), QLatin1String(codigo)), QString());
        fd::click(agregar);
        fd::processEvents();
    }
    EXPECT_EQ(catalog->column(reps, QStringLiteral("CodigoSvr")), (QStringList{"101", "203"}));

    picklists::script(QStringLiteral("TfrmGeneralSettingsConc"), {"result=RC01"});
    reply(QStringLiteral("TContable.getConceptoXCod"), Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {{4, "RECAUDO", "CC"}}));
    page(f, "tsSalud");
    EXPECT_TRUE(f->pickLists()->open(f->control(QStringLiteral("dbCodigoConc"))));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmGeneralSettingsConc")).value(0), (QStringList{"RETURN=SI", "Alcance=CC"}));
    DataEditor* concepto = DataEditor::of(f->control(QStringLiteral("dbCodigoConc")));
    if (concepto->Modified())
        concepto->postEditValue();
    EXPECT_EQ(campo(f, "ConceptoId"), QStringLiteral("4"));
    EXPECT_EQ(campo(f, "NombreConc"), QStringLiteral("RECAUDO"));
}

} // namespace
