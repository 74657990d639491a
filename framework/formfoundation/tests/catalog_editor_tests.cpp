// The table-driven catalogue editor against the stand-in server: loading by the
// operation, defaults of a new row, locks, the delete presentation, required checks,
// the save call's parameter order, a failed save, a refused permission, the pending
// value of the focused editor, the look-up code checks of combos, and editors placed on
// further sheets or editing another dataset of the form.
#include "framework/clientruntime/TCPClientUnt.h"
#include "testing/moduletest/EditorDriving.h"
#include "testing/moduletest/ModuleFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/LookupBinder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/picklists/PickListDoubles.h"
#include "testing/standin/StandInServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a user's typing followed by leaving the editor does: the value is validated and
// written into the record.
void enter(TextEdit* e, const QString& value)
{
    e->setText(value);
    e->setEditModified(true);
    e->postEditValue();
}

const QString kSave = QStringLiteral("THospital.ActualizarSala");
const QString kLoad = QStringLiteral("THospital.getSala");

CatalogEditorSpec roomSpec()
{
    return CatalogEditorSpec{
        .formClass = QStringLiteral("TfrmTestSalaE"),
        .caption = QStringLiteral("Sala de Cirugía"),
        .page = QStringLiteral(" Sala de Cirugía "),
        .keys = {"SedeId", "SalaId", {"PerAno", -1}},
        .load = {.method = QStringLiteral("getSala"), .params = {ctx("SedeId"), ctx("SalaId")}},
        .fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
                   {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Upper},
                   {.objectName = "", .field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Calc},
                   {.objectName = "", .field = "IndCoPago", .label = "No cobra copago", .kind = EditorKind::CheckInverted}},
        .newDefaults = {{"SedeId", NewDefault::Key}, {"Cantidad", 1}, {"PerAno", NewDefault::CurrentYear}},
        .lockedOnModify = {QStringLiteral("dbCodigoSala")},
        .required = {{.objectName = QStringLiteral("dbCodigoSala"), .message = QStringLiteral("No se ha especificado un Código para la Sala de Cirugía")},
                     {.objectName = QStringLiteral("dbNombreSala"), .message = QStringLiteral("No se ha especificado un Nombre para la Sala de Cirugía")}},
        .saveMethod = QStringLiteral("ActualizarSala"),
        .resultName = QStringLiteral("Sala"),
    };
}

// A one-row room reply (or the field definitions only).
QByteArray roomReply(bool withRow, const QString& codigo = QStringLiteral("S01"))
{
    QByteArray json = R"({"result":{"table":[["SedeId",3,0],["SalaId",3,0],["CodigoSala",1,10],)"
                      R"(["NombreSala",1,40],["Cantidad",6,0],["PerAno",3,0],["IndCoPago",1,1]],"data":[)";
    if (withRow)
        json += R"([4,7,")" + codigo.toUtf8() + R"(","NORTE",2,2020,"S"])";
    return json + "]}}";
}

class CatalogEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, QStringLiteral("S-ED"));
        dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.1"));
        server.on(kLoad, roomReply(true));
    }
    void TearDown() override
    {
        form.reset();
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    CatalogEditorForm& open(const CatalogEditorSpec& spec, const QStringList& lines)
    {
        form = std::make_unique<CatalogEditorForm>(spec);
        form->setFreeOnClose(false);
        form->setDataModuleBase(dm.get());
        StringList params(lines);
        form->doCreateForm(params);
        return *form;
    }

    QList<StandInRequest> requestsFor(const QString& classMethod) const { return server.requests(classMethod); }

    // The first data row of a table object sent as a parameter, by field name.
    static QVariantMap sentRow(const StandInRequest& r, const QString& param)
    {
        const QJsonObject table = QJsonDocument::fromJson(r.param(param).toUtf8()).object();
        const QJsonArray defs = table.value(QStringLiteral("table")).toArray();
        const QJsonArray rows = table.value(QStringLiteral("data")).toArray();
        QVariantMap out;
        if (rows.isEmpty())
            return out;
        const QJsonArray row = rows.first().toArray();
        for (int i = 0; i < defs.size(); ++i)
            out.insert(defs[i].toArray().first().toString(), row.at(i).toVariant());
        return out;
    }

    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    std::unique_ptr<CatalogEditorForm> form;
};

TEST_F(CatalogEditorTest, NewRecordIsBlankWithContextKeysAndDefaults)
{
    ManualClock clock(QDateTime(QDate(2031, 6, 2), QTime(9, 0)));
    ScopedClock scoped(clock);
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=0", "SedeId=4", "SalaId=7"});

    const StandInRequest load = server.lastRequest();
    EXPECT_EQ(load.classMethod(), kLoad);
    EXPECT_EQ(load.paramNames(), (QStringList{"SedeId", "SalaId"}));
    EXPECT_EQ(load.param(QStringLiteral("SedeId")), QStringLiteral("4"));
    EXPECT_EQ(load.param(QStringLiteral("SalaId")), QStringLiteral("7"));

    TClientDataSet* rec = f.tbRegistro();
    ASSERT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(rec->State(), dsBrowse);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("SedeId"))->AsInteger(), 4);
    EXPECT_TRUE(rec->FieldByName(QStringLiteral("SalaId"))->IsNull());   // the focused row's key is not used
    EXPECT_TRUE(rec->FieldByName(QStringLiteral("CodigoSala"))->IsNull());
    EXPECT_EQ(rec->FieldByName(QStringLiteral("Cantidad"))->AsInteger(), 1);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("PerAno"))->AsInteger(), 2031);
    EXPECT_EQ(f.Caption(), QStringLiteral("Sala de Cirugía"));
    EXPECT_EQ(f.tsCaptura()->Caption(), QStringLiteral(" Sala de Cirugía "));
    EXPECT_TRUE(f.control(QStringLiteral("dbCodigoSala"))->isEnabled());
    EXPECT_EQ(f.btAceptar()->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(f.btCerrar()->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(formdriver::find<QLabel>(&f, QStringLiteral("lbCodigoSala"))->text(), QStringLiteral("Código :"));
}

TEST_F(CatalogEditorTest, KeysFallBackToTheirDefaultsAndModifyLocksTheKeyEditors)
{
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=1", "SedeId=x"});
    EXPECT_EQ(f.FOperacion(), rcMod);
    EXPECT_EQ(f.keyInt(QStringLiteral("SedeId")), 0);
    EXPECT_EQ(f.keyInt(QStringLiteral("SalaId")), 0);
    EXPECT_EQ(f.keyInt(QStringLiteral("PerAno")), -1);

    EXPECT_FALSE(f.control(QStringLiteral("dbCodigoSala"))->isEnabled());
    EXPECT_TRUE(f.control(QStringLiteral("dbNombreSala"))->isEnabled());
    EXPECT_EQ(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"))->text(), QStringLiteral("S01"));
    // The inverted check stores "N" when ticked: "S" shows unticked.
    auto* check = formdriver::find<CheckBox>(&f, QStringLiteral("dbIndCoPago"));
    EXPECT_FALSE(check->isChecked());
}

TEST_F(CatalogEditorTest, DeletePresentationsAndTheDeleteSent)
{
    struct Case {
        CatalogEditorSpec::Delete del;
        bool pageEnabled;
        bool controlsEnabled;
        const char* suffix;   // "" keeps the table's default
        const char* caption;
    };
    const Case cases[] = {
        {CatalogEditorSpec::Delete::PageDisabled, false, true, "", "Eliminar Sala de Cirugía?"},
        {CatalogEditorSpec::Delete::ControlsDisabled, true, false, "", "Eliminar Sala de Cirugía?"},
        {CatalogEditorSpec::Delete::Shown, true, true, " ?", "Eliminar Sala de Cirugía ?"},
    };
    for (const Case& c : cases) {
        CatalogEditorSpec spec = roomSpec();
        spec.del = c.del;
        if (*c.suffix)
            spec.deleteSuffix = QLatin1String(c.suffix);
        CatalogEditorForm& f = open(spec, {"Operacion=2", "SedeId=4", "SalaId=7"});
        EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.tsCaptura()->isEnabled(), c.pageEnabled);
        EXPECT_EQ(f.control(QStringLiteral("dbNombreSala"))->isEnabledTo(f.tsCaptura()), c.controlsEnabled);
    }
    server.on(kSave, roomReply(true));
    form->btAceptarClick();
    const StandInRequest save = server.lastRequest();
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("2"));
    EXPECT_EQ(sentRow(save, QStringLiteral("Registro")).value(QStringLiteral("SalaId")).toInt(), 7);
}

TEST_F(CatalogEditorTest, RequiredValuesAreCheckedInOrderAndNothingIsSent)
{
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=0", "SedeId=4"});
    formdriver::show(&f);
    struct Case {
        QString codigo, nombre, message, focused;
    };
    const Case cases[] = {
        {"", "", "No se ha especificado un Código para la Sala de Cirugía", "dbCodigoSala"},
        {"", "NORTE", "No se ha especificado un Código para la Sala de Cirugía", "dbCodigoSala"},
        {"S9", "", "No se ha especificado un Nombre para la Sala de Cirugía", "dbNombreSala"},
    };
    for (const Case& c : cases) {
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala")), c.codigo);
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala")), c.nombre);
        try {
            f.btAceptarClick();
            ADD_FAILURE() << "a required value was expected to stop the save";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        formdriver::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.control(c.focused)) << c.focused.toStdString();
    }
    EXPECT_TRUE(requestsFor(kSave).isEmpty());
    EXPECT_TRUE(f.Results().isEmpty());

    // The further checks of an editor run after the required ones and stop the save too.
    CatalogEditorSpec spec = roomSpec();
    spec.extraChecks = [](CatalogEditorForm& e) {
        if (e.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString().startsWith(QLatin1Char('X')))
            throw AppError(QStringLiteral("El código no puede empezar por X"));
    };
    CatalogEditorForm& g = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    enter(formdriver::find<TextEdit>(&g, QStringLiteral("dbCodigoSala")), QStringLiteral("X1"));
    EXPECT_THROW(g.btAceptarClick(), AppError);
    EXPECT_TRUE(requestsFor(kSave).isEmpty());
}

TEST_F(CatalogEditorTest, SaveSendsItsParametersInTheTableOrderAndReturnsTheRow)
{
    struct Case {
        SpecList<SaveParam> params;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, {"Registro", "Operacion"}},
        {{{.src = SaveParam::Registro}, {.src = SaveParam::Key, .name = "SedeId"}, {.src = SaveParam::Op}},
         {"Registro", "SedeId", "Operacion"}},
        {{{.src = SaveParam::Key, .name = "SedeId"}, {.src = SaveParam::Key, .name = "SalaId"},
          {.src = SaveParam::Registro}, {.src = SaveParam::Op}},
         {"SedeId", "SalaId", "Registro", "Operacion"}},
        {{{.src = SaveParam::Registro}, {.src = SaveParam::Op},
          {.src = SaveParam::Dataset, .name = "Contable", .dataset = "tbContable", .onlyIfLoaded = true}},
         {"Registro", "Operacion"}},
    };
    server.on(kSave, roomReply(true, QStringLiteral("S02")));
    for (const Case& c : cases) {
        CatalogEditorSpec spec = roomSpec();
        spec.saveParams = c.params;
        CatalogEditorForm& f = open(spec, {"Operacion=0", "SedeId=4", "SalaId=9"});
        int finished = 0;
        f.doCloseForm = [&finished](QObject*, StringList&) { ++finished; };
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala")), QStringLiteral("S02"));
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala")), QStringLiteral("SUR"));
        f.btAceptarClick();

        const StandInRequest save = server.lastRequest();
        ASSERT_EQ(save.classMethod(), kSave);
        EXPECT_EQ(save.paramNames(), c.expected);
        EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
        const QVariantMap row = sentRow(save, QStringLiteral("Registro"));
        EXPECT_EQ(row.value(QStringLiteral("SedeId")).toInt(), 4);
        EXPECT_EQ(row.value(QStringLiteral("CodigoSala")).toString(), QStringLiteral("S02"));

        EXPECT_EQ(finished, 1);   // closed with OK: the list's finish callback ran
        TClientDataSet* saved = TfrmBase::getClientDataSet(f.Results(), QStringLiteral("Sala"));
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->FieldByName(QStringLiteral("CodigoSala"))->AsString(), QStringLiteral("S02"));
        EXPECT_EQ(f.Results().count(), 2);
        EXPECT_EQ(f.Results()[1], QStringLiteral("Operacion=0"));
    }
}

// A record stored is never saved twice: an opener that fails to take it (its list read
// again, a print) has its error shown, and the editor closes all the same; in series the
// editor moves on to the next new record.
TEST_F(CatalogEditorTest, ARecordSavedWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    server.on(kSave, roomReply(true, QStringLiteral("S02")));
    for (const bool series : {false, true}) {
        SCOPED_TRACE(series ? "in series" : "one record");
        CatalogEditorSpec spec = roomSpec();
        if (series)
            spec.seriesFocus = QStringLiteral("dbCodigoSala");
        CatalogEditorForm& f = open(spec, {"Operacion=0", "SedeId=4"});
        formdriver::show(&f);
        int finished = 0;
        f.doCloseForm = [&finished](QObject*, StringList&) {
            ++finished;
            throw ServerError(QStringLiteral("sin conexión"));
        };
        formdriver::MessageRecorder messages;
        const int saves = requestsFor(kSave).size();
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala")), QStringLiteral("S02"));
        enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala")), QStringLiteral("SUR"));
        EXPECT_NO_THROW(f.btAceptarClick());
        formdriver::processEvents();
        EXPECT_EQ(requestsFor(kSave).size(), saves + 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages.service.messages(), QStringList{QStringLiteral("Server Error: sin conexión")});
        if (series) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(f.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->IsNull());
        } else {
            EXPECT_FALSE(f.isVisible());
        }
    }
}

TEST_F(CatalogEditorTest, EscCancelsWithoutSavingOrReturning)
{
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=1", "SedeId=4", "SalaId=7"});
    int finished = 0;
    f.doCloseForm = [&finished](QObject*, StringList&) { ++finished; };
    formdriver::show(&f);
    auto* nombre = formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala"));
    formdriver::focus(nombre);
    formdriver::pressKey(nombre, Qt::Key_Return);   // Enter saves nothing by surprise
    EXPECT_TRUE(f.isVisible());
    formdriver::pressKey(nombre, Qt::Key_Escape);
    formdriver::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(requestsFor(kSave).isEmpty());
}

TEST_F(CatalogEditorTest, AServerErrorKeepsTheEditorOpenWithWhatWasTyped)
{
    server.on(kSave, StandInReply::exception(QStringLiteral("Código duplicado")));
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=0", "SedeId=4"});
    formdriver::show(&f);
    enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala")), QStringLiteral("S01"));
    enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala")), QStringLiteral("NORTE"));
    EXPECT_THROW(f.btAceptarClick(), ServerError);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_TRUE(f.Results().isEmpty());
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString(), QStringLiteral("S01"));
    EXPECT_EQ(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala"))->text(), QStringLiteral("NORTE"));
}

TEST_F(CatalogEditorTest, ARefusedGateLeavesTheEditorReadOnly)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,MOD=N")));
    CatalogEditorSpec spec = roomSpec();
    spec.gate = byOption(QStringLiteral("SDE"));
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});

    const StandInRequest asked = requestsFor(QStringLiteral("TConsole.getPermisosPrg")).value(0);
    EXPECT_EQ(asked.param(QStringLiteral("CodigoProg")), QStringLiteral("HEALTHSETTINGSSDE"));
    EXPECT_TRUE(f.refused());
    EXPECT_FALSE(f.btAceptar()->isEnabled());
    EXPECT_TRUE(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala"))->isReadOnly());
    EXPECT_TRUE(f.tsCaptura()->isEnabled());
    f.btAceptarClick();
    EXPECT_TRUE(requestsFor(kSave).isEmpty());

    // Where the editor says so, the page goes too; a granted right leaves all as it was.
    spec.gateDisablesPage = true;
    EXPECT_FALSE(open(spec, {"Operacion=1"}).tsCaptura()->isEnabled());
    server.clearReplies();
    server.on(kLoad, roomReply(true));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("3.0"));
    spec.gate = byOption(QStringLiteral("SEL"));
    server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,SEL=S")));
    CatalogEditorForm& granted = open(spec, {"Operacion=1"});
    EXPECT_FALSE(granted.refused());
    EXPECT_TRUE(granted.btAceptar()->isEnabled());
    EXPECT_TRUE(granted.tsCaptura()->isEnabled());
}

TEST_F(CatalogEditorTest, AcceptPostsTheValueTypedInTheFocusedEditorFirst)
{
    server.on(kSave, roomReply(true));
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=1", "SedeId=4", "SalaId=7"});
    formdriver::show(&f);
    auto* nombre = formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala"));
    formdriver::focus(nombre);
    nombre->selectAll();
    formdriver::typeText(nombre, QStringLiteral("centro"));
    ASSERT_EQ(QApplication::focusWidget(), nombre);
    f.btAceptarClick();
    EXPECT_EQ(sentRow(server.lastRequest(), QStringLiteral("Registro")).value(QStringLiteral("NombreSala")).toString(),
              QStringLiteral("CENTRO"));
}

// ---------------------------------------------------------------- code checks

const QString kProducto = QStringLiteral("THospital.getProductoXCodigo");

QByteArray productReply(const QList<QStringList>& rows)
{
    QByteArray json = R"({"result":{"table":[["ProductoId",3,0],["CodigoProd",1,20],["NombreProd",1,60],)"
                      R"(["Estado",1,2]],"data":[)";
    for (int i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + QByteArray("[") + rows[i][0].toUtf8() + ",\"" + rows[i][1].toUtf8() + "\",\"" +
                rows[i][2].toUtf8() + "\",\"" + rows[i][3].toUtf8() + "\"]";
    return json + "]}}";
}

// A code check's side table is this reply's: one the reply leaves out has no rows, never
// the invoice of the check before, and keeps its fields for what reads it.
TEST_F(CatalogEditorTest, ACodeChecksSideTableTheReplyLeavesOutHasNoRowsOfTheCheckBefore)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    check.sides = {{QStringLiteral("Factura"), QStringLiteral("tbFactura")}};
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* box = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    const QByteArray product = productReply({{"5", "P-1", "GASA", "AC"}});
    server.on(kProducto, product.left(product.size() - 1) + R"(,"Factura":{"table":[["FacturaId",3,0]],"data":[[81]]}})");
    ASSERT_EQ(runCodeCheck(check, f.codeCheckEnv(), *box, QStringLiteral("P-1")), QString());
    TClientDataSet* factura = f.dataset(QStringLiteral("tbFactura"));
    ASSERT_EQ(factura->RecordCount(), 1);
    server.on(kProducto, product);
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *box, QStringLiteral("P-1")), QString());
    EXPECT_TRUE(factura->Active());
    EXPECT_TRUE(factura->IsEmpty()) << "the invoice of the check before stood for this one's";
    EXPECT_NE(factura->FindField(QStringLiteral("FacturaId")), nullptr);
}

TEST_F(CatalogEditorTest, CodeChecksRefuseInOrderOrCopyTheReply)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}, 
                    {.src = CodeCheckParam::RecordField, .name = QStringLiteral("SedeId"), .field = QStringLiteral("SedeId")}, 
                    {.src = CodeCheckParam::Const, .name = QStringLiteral("Alcance"), .value = QStringLiteral("CC")}};
    check.preClear = {QStringLiteral("NombreSala")};
    check.mustContain = QStringLiteral("-");
    check.mustContainMessage = QStringLiteral("El código debe llevar guión");
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("No encontrado")},
                      {.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("Estado"), .values = {QStringLiteral("AC")}, .message = QStringLiteral("Bloqueado")}};
    check.assign = {{QStringLiteral("NombreSala"), QStringLiteral("NombreProd")}};
    check.tagField = QStringLiteral("ProductoId");
    check.labelObject = QStringLiteral("lbNombreSala");
    check.labelField = QStringLiteral("CodigoProd");
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* combo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));

    struct Case {
        const char* name;
        QString text;
        StandInReply reply;
        QString error;          // "" = accepted
        bool called;
        QString nombre;         // the record's NombreSala afterwards ("" = cleared)
        qint64 tag;
    };
    const Case cases[] = {
        {"no row", "P-1", StandInReply::object(productReply({})), "No encontrado", true, "", 0},
        {"suspended", "P-1", StandInReply::object(productReply({{"5", "P-1", "GASA", "SU"}})), "Bloqueado", true, "", 0},
        {"no state", "P-1", StandInReply::object(productReply({{"5", "P-1", "GASA", ""}})), "Bloqueado", true, "", 0},
        {"active", "P-1", StandInReply::object(productReply({{"5", "P-1", "GASA", "AC"}})), "", true, "GASA", 5},
        // A reply without the table finds nothing: not the product the check before found.
        {"no table", "P-1", StandInReply::object(QByteArray("{}")), "No encontrado", true, "", 0},
        {"no dash", "P1", StandInReply::object(productReply({})), "El código debe llevar guión", false, "", 0},
        {"server error", "P-1", StandInReply::exception(QStringLiteral("Caído")), "Server Error: Caído", true, "", 0},
    };
    for (const Case& c : cases) {
        server.on(kProducto, c.reply);
        const int before = requestsFor(kProducto).size();
        combo->setTag(99);
        const QString error = runCodeCheck(check, f.codeCheckEnv(), *combo, c.text);
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(requestsFor(kProducto).size() > before, c.called) << c.name;
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"))->AsString(), c.nombre) << c.name;
        EXPECT_EQ(combo->Tag(), c.tag) << c.name;
        server.clearReplies();
        server.on(kLoad, roomReply(true));
    }
    const StandInRequest last = requestsFor(kProducto).constLast();
    EXPECT_EQ(last.paramNames(), (QStringList{"CodigoProd", "SedeId", "Alcance"}));
    EXPECT_EQ(last.param(QStringLiteral("SedeId")), QStringLiteral("4"));
    EXPECT_EQ(formdriver::find<QLabel>(&f, QStringLiteral("lbNombreSala"))->text(), QStringLiteral("P-1"));

    // Empty text: nothing asked unless the check runs when empty.
    const int before = requestsFor(kProducto).size();
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QString()), QString());
    EXPECT_EQ(requestsFor(kProducto).size(), before);
}

TEST_F(CatalogEditorTest, ACodeCheckCopiesAnAmountToTheLastDecimal)
{
    // Past 900 thousand million an amount no longer survives a floating-point number.
    server.on(kLoad, QByteArray(R"({"result":{"table":[["SedeId",3,0],["SalaId",3,0],["CodigoSala",1,10],)"
                                R"(["NombreSala",1,40],["Tarifa",7,0]],"data":[[4,7,"S01","NORTE",0]]}})"));
    server.on(kProducto, QByteArray(R"({"result":{"table":[["ProductoId",3,0],["Precio",7,0]],)"
                                    R"("data":[[5,922337203685.4775]]}})"));
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    check.assign = {{QStringLiteral("Tarifa"), QStringLiteral("Precio")}};
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* combo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QStringLiteral("P-1")), QString());
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("Tarifa"))->AsCurrency().toString(),
              QStringLiteral("922337203685.4775"));
}

TEST_F(CatalogEditorTest, ASaveWhoseReplyNamesNoRecordHandsBackNoRowACheckLeft)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    server.on(kProducto, productReply({{"5", "P-1", "GASA", "AC"}}));
    server.on(kSave, QByteArray("{}"));
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* combo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    ASSERT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QStringLiteral("P-1")), QString());
    f.btAceptarClick();
    ASSERT_EQ(server.lastRequest().classMethod(), kSave);
    TClientDataSet* saved = TfrmBase::getClientDataSet(f.Results(), QStringLiteral("Sala"));
    EXPECT_TRUE(!saved || !saved->Active() || saved->IsEmpty())
        << "the product the check found came back as the saved room";
}

// The tests' own driver: a box emptied and left is posted empty, as the user's is.
TEST_F(CatalogEditorTest, ABoxEmptiedAndLeftByTheTestDriverPostsItsEmptyValue)
{
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=1", "SedeId=4", "SalaId=7"});
    ASSERT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"))->AsString(), QStringLiteral("NORTE"));
    EXPECT_EQ(moduletest::typeAndLeave(&f, QStringLiteral("dbNombreSala"), QString()), QString());
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"))->AsString(), QString());
}

TEST_F(CatalogEditorTest, CodeChecksSendNumbersAndTagsAndMayClearForAnEmptiedBox)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Integer, .name = QStringLiteral("ProductoId")},
                    {.src = CodeCheckParam::Tag, .name = QStringLiteral("Clase")}};
    check.preClear = {QStringLiteral("NombreSala")};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("No encontrado")}};
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* combo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    TField* nombre = f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"));

    // A text that is no whole number is refused as the conversion refuses it, unasked.
    server.on(kProducto, StandInReply::object(productReply({{"5", "P-1", "GASA", "AC"}})));
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QStringLiteral("AB")),
              QStringLiteral("'AB' no es un valor entero válido"));
    EXPECT_TRUE(requestsFor(kProducto).isEmpty());
    combo->setTag(12);
    check.preClear.clear();
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QStringLiteral(" 42 ")), QString());
    ASSERT_EQ(requestsFor(kProducto).size(), 1);
    EXPECT_EQ(requestsFor(kProducto).constFirst().paramLines(), (QStringList{"ProductoId=42", "Clase=12"}));

    // An emptied box keeps its old id unless the check clears it for an empty text too.
    check.preClear = {QStringLiteral("NombreSala")};
    f.tbRegistro()->Edit();
    nombre->SetAsString(QStringLiteral("GASA"));
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QString()), QString());
    EXPECT_EQ(nombre->AsString(), QStringLiteral("GASA"));
    check.clearWhenEmpty = true;
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QString()), QString());
    EXPECT_TRUE(nombre->IsNull());
    EXPECT_EQ(combo->Tag(), 0);
    EXPECT_EQ(requestsFor(kProducto).size(), 1);

}

// An optional code taken away takes its id (0) and its name ("", not null) with it; a
// code refused leaves both as they were.
TEST_F(CatalogEditorTest, AnEmptiedBoxResetsItsIdAndNameAndARefusedCodeKeepsThem)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("No encontrado")}};
    check.emptiedClears = {QStringLiteral("SalaId"), QStringLiteral("NombreSala")};
    CatalogEditorForm& f = open(roomSpec(), {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* combo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    TField* id = f.tbRegistro()->FieldByName(QStringLiteral("SalaId"));
    TField* nombre = f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"));
    const auto keep = [&] {
        f.tbRegistro()->Edit();
        id->SetAsInteger(7);
        nombre->SetAsString(QStringLiteral("GASA"));
        combo->setTag(7);
    };

    keep();
    server.on(kProducto, productReply({}));
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QStringLiteral("ZZ")), QStringLiteral("No encontrado"));
    EXPECT_EQ(id->AsInteger(), 7);
    EXPECT_EQ(nombre->AsString(), QStringLiteral("GASA"));

    const int asked = requestsFor(kProducto).size();
    EXPECT_EQ(runCodeCheck(check, f.codeCheckEnv(), *combo, QString()), QString());
    EXPECT_EQ(requestsFor(kProducto).size(), asked);
    EXPECT_FALSE(id->IsNull());
    EXPECT_EQ(id->AsInteger(), 0);
    EXPECT_FALSE(nombre->IsNull());
    EXPECT_EQ(nombre->AsString(), QString());
    EXPECT_EQ(combo->Tag(), 0);
}

TEST_F(CatalogEditorTest, ARefusedCodeStopsAcceptWithItsMessage)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("No encontrado")}};
    server.on(kProducto, productReply({}));
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    CatalogEditorForm& f = open(spec, {"Operacion=0", "SedeId=4"});
    formdriver::show(&f);
    enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala")), QStringLiteral("NORTE"));
    auto* codigo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    formdriver::focus(codigo);
    formdriver::typeText(codigo, QStringLiteral("zz"));
    try {
        f.btAceptarClick();
        ADD_FAILURE() << "the code check was expected to refuse";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No encontrado"));
    }
    EXPECT_TRUE(requestsFor(kSave).isEmpty());
    EXPECT_EQ(codigo->text(), QStringLiteral("ZZ"));
}

TEST_F(CatalogEditorTest, ACodeRefusedWhenItsBoxWasLeftStopsAccept)
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbCodigoSala");
    check.method = QStringLiteral("getProductoXCodigo");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("No encontrado")}};
    CatalogEditorSpec spec = roomSpec();
    spec.checks = {check};
    formdriver::MessageRecorder messages;
    server.on(kSave, roomReply(true));
    CatalogEditorForm& f = open(spec, {"Operacion=0", "SedeId=4"});
    formdriver::show(&f);
    auto* codigo = formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala"));
    auto* nombre = formdriver::find<TextEdit>(&f, QStringLiteral("dbNombreSala"));
    enter(nombre, QStringLiteral("NORTE"));

    // Typed, refused on leaving it (the record holds what was typed), then left again
    // for a box the record reloads: a click on Aceptar checks it again and saves nothing.
    server.on(kProducto, productReply({}));
    formdriver::focus(codigo);
    formdriver::typeText(codigo, QStringLiteral("zz"));
    formdriver::focus(nombre);
    formdriver::processEvents();
    ASSERT_EQ(messages.service.messages().size(), 1);
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString(), QStringLiteral("ZZ"));
    f.tbRegistro()->Post();   // the record posted by another step: the box shows the field again
    formdriver::focus(nombre);
    formdriver::clickButton(&f, QStringLiteral("btAceptar"));
    EXPECT_TRUE(requestsFor(kSave).isEmpty());
    ASSERT_FALSE(messages.service.messages().isEmpty());
    EXPECT_EQ(messages.service.messages().last(), QStringLiteral("No encontrado"));
    EXPECT_EQ(QApplication::focusWidget(), codigo);

    // Corrected: checked once more on Accept only when it changed since, then saved.
    server.on(kProducto, productReply({{"5", "S-1", "GASA", "AC"}}));
    codigo->selectAll();
    formdriver::typeText(codigo, QStringLiteral("s-1"));
    formdriver::focus(nombre);
    formdriver::processEvents();
    const int checks = requestsFor(kProducto).size();
    formdriver::clickButton(&f, QStringLiteral("btAceptar"));
    EXPECT_EQ(requestsFor(kProducto).size(), checks);
    ASSERT_EQ(requestsFor(kSave).size(), 1);
    EXPECT_EQ(sentRow(requestsFor(kSave).first(), QStringLiteral("Registro")).value(QStringLiteral("CodigoSala")).toString(),
              QStringLiteral("S-1"));
}

// ---------------------------------------------------------------- pick lists

TEST_F(CatalogEditorTest, PickListsFillTheirComboAndLeaveItToItsCheck)
{
    picklists::install();
    picklists::reset();
    CatalogEditorSpec spec = roomSpec();
    spec.picks = {{.objectName = "dbCodigoSala",
                   .library = "PRODUCTCATALOG.BPL",
                   .cls = "TfrmProductCatalogView",
                   .extra = {"MODULO=SALUD"}}};
    form = std::make_unique<CatalogEditorForm>(spec);
    form->setFreeOnClose(false);
    form->setDataModuleBase(dm.get());
    form->doCreateFrmbase = [](const QString&, const QString& cls, StringList* p, TProcFrmBase cb, QObject* owner) {
        TfrmBase* f = FormRegistry::create(cls, owner);
        f->doCloseForm = std::move(cb);
        StringList none;
        f->doCreateForm(p ? *p : none);
        return f;
    };
    StringList params{QStringLiteral("Operacion=1"), QStringLiteral("SedeId=4"), QStringLiteral("SalaId=7")};
    form->doCreateForm(params);
    formdriver::show(form.get());
    auto* codigo = formdriver::find<TextEdit>(form.get(), QStringLiteral("dbCodigoSala"));
    codigo->setEnabled(true);   // unlocked for the test: modify locks the code
    auto* nombre = formdriver::find<TextEdit>(form.get(), QStringLiteral("dbNombreSala"));
    const QString product = QStringLiteral("TfrmProductCatalogView");
    // The shared action reads as the forms that use it name it.
    EXPECT_EQ(form->pickLists()->acBuscar()->text(), QStringLiteral("Búsqueda ..."));
    EXPECT_EQ(form->pickLists()->acBuscar()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));

    // A control outside the table opens nothing; a cancelled pick changes nothing.
    EXPECT_FALSE(form->pickLists()->open(nombre));
    picklists::script(product, {});
    EXPECT_TRUE(form->pickLists()->open(codigo));
    EXPECT_EQ(codigo->text(), QStringLiteral("S01"));
    EXPECT_FALSE(codigo->Modified());

    struct Case {
        const char* how;
        std::function<void()> run;
        QString result;
    };
    const Case cases[] = {
        {"open", [&] { form->pickLists()->open(codigo); }, QStringLiteral("P-1")},
        {"Ctrl+B", [&] { formdriver::pressKey(codigo, Qt::Key_B, Qt::ControlModifier); }, QStringLiteral("P-2")},
        {"leading space", [&] { codigo->setCursorPosition(0); formdriver::pressKey(codigo, Qt::Key_Space); },
         QStringLiteral("P-3")},
    };
    // The combo's check sees the picked code by the time the focus has left the combo.
    QStringList validated;
    codigo->OnValidate = [&validated](QVariant& value, QString&, bool&) { validated << value.toString(); };
    for (const Case& c : cases) {
        picklists::script(product, {QStringLiteral("result=") + c.result});
        formdriver::focus(codigo);
        c.run();
        formdriver::processEvents();
        EXPECT_EQ(form->tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString(), c.result) << c.how;
        EXPECT_EQ(codigo->text(), c.result) << c.how;
        formdriver::focus(nombre);
        formdriver::processEvents();
        EXPECT_EQ(validated.value(validated.size() - 1), c.result) << c.how;
    }
    const QList<QStringList> opened = picklists::openings(product);
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened.last(), (QStringList{"RETURN=SI", "MODULO=SALUD"}));
}

// ---------------------------------------------------------------- field builder

TEST_F(CatalogEditorTest, LookupsAreBoundAndCombosFilledFromSideResults)
{
    const QString kLoadAct = QStringLiteral("THospital.getGrupoQXTipo");
    server.on(kLoadAct,
              QByteArray(R"({"result":{"table":[["GrupoQxId",3,0],["ItemId",3,0],["CodigoProd",1,20],["NombreProd",1,60],)"
                         R"(["PrecioId",3,0],["CodigoTar",1,20]],"data":[[3,1,"890201","CONSULTA",2,"T1"]]},)"
                         R"("Precios":{"table":[["PrecioId",3,0],["CodigoLst",1,10],["NombreLst",1,40],["Vigencia",11,0]],)"
                         R"("data":[[2,"L02","OTRA",1714521600],[1,"L01","LISTA",1709251200]]}})"));
    const CatalogEditorSpec spec{
        .formClass = QStringLiteral("TfrmTestActoE"),
        .caption = QStringLiteral("Acto Quirúrgico"),
        .keys = {"GrupoQxId", "ItemId"},
        .load = {.method = QStringLiteral("getGrupoQXTipo"), .params = {ctx("GrupoQxId"), ctx("ItemId")}, .sides = {{QStringLiteral("Precios"), QStringLiteral("tbPrecio")}}},
        .fields = {FieldSpec{.objectName = QStringLiteral("dbCodigoProc"), .field = QStringLiteral("CodigoProd"),
                             .label = QStringLiteral("Servicio :"), .kind = EditorKind::Lookup,
                             .lookup = QStringLiteral("BuscarProcedimiento"), .lookupParams = {{"ProgPyPId", constant("0")}},
                             .nameField = QStringLiteral("NombreProd"), .upperCase = true},
                   FieldSpec{.field = QStringLiteral("PrecioId"), .label = QStringLiteral("Lista Precios :"),
                             .kind = EditorKind::ImageCombo,
                             .source = {.dataset = "tbPrecio",
                                        .descFields = {"CodigoLst", "NombreLst", "Vigencia"},
                                        .descFormat = "%1 - %2  (VIGENCIA : %3)",
                                        .valueField = "PrecioId",
                                        .order = "CodigoLst"}},
                   FieldSpec{.field = QStringLiteral("CodigoTar"), .label = QStringLiteral("Código Tarifa :"),
                             .kind = EditorKind::ImageCombo,
                             .items = {{QStringLiteral("T1"), QStringLiteral("T1 - Tarifa uno")}}}},
        .saveMethod = QStringLiteral("ActualizarActoQXTipo"),
        .resultName = QStringLiteral("Param"),
    };
    CatalogEditorForm& f = open(spec, {"Operacion=1", "GrupoQxId=3", "ItemId=1"});

    auto* combo = formdriver::find<LookupComboBox>(&f, QStringLiteral("dbCodigoProc"));
    LookupBinder* binder = f.binderOf(combo);
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder, &f.lookupBinder(QStringLiteral("TFindHosp2")));
    EXPECT_NE(binder->listDataSet(combo), nullptr);
    EXPECT_EQ(binder->params(combo)->values(QStringLiteral("ProgPyPId")), QStringLiteral("0"));
    EXPECT_TRUE(binder->Active());
    EXPECT_EQ(combo->Properties().CharCase, TEditCharCase::ecUpperCase);
    EXPECT_EQ(combo->text(), QStringLiteral("890201"));
    EXPECT_EQ(formdriver::find<QLabel>(&f, QStringLiteral("dbNombreProd"))->text(), QStringLiteral("CONSULTA"));

    auto* precios = formdriver::find<ImageComboBox>(&f, QStringLiteral("dbPrecioId"));
    ASSERT_EQ(precios->Items().Count(), 2);
    EXPECT_EQ(precios->Items()[0].Description, QStringLiteral("L01 - LISTA  (VIGENCIA : 01/03/2024)"));
    EXPECT_EQ(precios->Items()[0].Value, QStringLiteral("1"));
    EXPECT_EQ(precios->currentText(), QStringLiteral("L02 - OTRA  (VIGENCIA : 01/05/2024)"));
    EXPECT_EQ(formdriver::find<ImageComboBox>(&f, QStringLiteral("dbCodigoTar"))->currentText(),
              QStringLiteral("T1 - Tarifa uno"));
}

// An editor without behaviour: nothing is loaded or saved, Accept does nothing and
// Cancel closes; an explanation is shown as a fixed text.
TEST_F(CatalogEditorTest, AnEditableComboOffersTheSideRowsAndStoresTypedTextInUpperCase)
{
    QByteArray reply = roomReply(true);
    reply.chop(1);
    server.on(kLoad, reply + R"(,"Tipos":{"table":[["NombreParm",1,30]],"data":[["NORTE"],["sur"],["CENTRO"]]}})");
    CatalogEditorSpec spec = roomSpec();
    spec.load.sides = {{"Tipos", "tbTipos"}};
    spec.fields = {{.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Combo,
                    .source = {.dataset = "tbTipos", .descFields = {"NombreParm"}, .valueField = "NombreParm"},
                    .upperCase = true}};
    spec.required = {};
    spec.lockedOnModify = {};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* box = qobject_cast<ComboBox*>(f.control(QStringLiteral("dbNombreSala")));
    ASSERT_NE(box, nullptr);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, (QStringList{"NORTE", "sur", "CENTRO"}));   // as the server sent them
    EXPECT_EQ(box->currentText(), "NORTE");                      // the record's value
    formdriver::show(&f);
    formdriver::focus(box);
    box->lineEdit()->selectAll();
    formdriver::typeText(box->lineEdit(), QStringLiteral("quirofano 2"));
    EXPECT_EQ(box->currentText(), "QUIROFANO 2");
    server.on(kSave, roomReply(true));
    f.btAceptarClick();
    ASSERT_EQ(requestsFor(kSave).size(), 1);
    EXPECT_EQ(sentRow(requestsFor(kSave).first(), QStringLiteral("Registro")).value("NombreSala").toString(), "QUIROFANO 2");
}

TEST_F(CatalogEditorTest, EditorsSitOnTheSheetsTheTableNames)
{
    CatalogEditorSpec spec = roomSpec();
    spec.sheets = {{.objectName = "tsDetalle", .caption = " Detalle ", .parent = "tsCaptura", .pageControl = "pcDetalle"},
                   {.objectName = "tsCuentas", .caption = " Cuentas "},
                   {.objectName = "tsOtros", .caption = " Otros ", .parent = "tsCaptura", .pageControl = "pcDetalle"}};
    spec.fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
                   {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .sheet = "tsCuentas"},
                   {.objectName = "dbCantidad", .field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Calc,
                    .sheet = "tsDetalle"},
                   {.objectName = "dbIndCoPago", .field = "IndCoPago", .label = "No cobra copago",
                    .kind = EditorKind::CheckInverted, .sheet = "tsOtros"}};
    ASSERT_TRUE(validateSpec(spec).isEmpty()) << validateSpec(spec).join('\n').toStdString();
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});

    // The outer pages: tsCaptura, then the further sheet; the inner ones below tsCaptura's editors.
    ASSERT_EQ(f.pcCaptura()->PageCount(), 2);
    EXPECT_EQ(f.pcCaptura()->Pages(1), f.sheet("tsCuentas"));
    auto* inner = formdriver::find<PageControl>(&f, QStringLiteral("pcDetalle"));
    EXPECT_TRUE(f.tsCaptura()->isAncestorOf(inner));
    ASSERT_EQ(inner->PageCount(), 2);
    EXPECT_EQ(static_cast<TabSheet*>(inner->Pages(1))->Caption(), QStringLiteral(" Otros "));
    EXPECT_TRUE(f.sheet("tsCuentas")->isAncestorOf(f.control("dbNombreSala")));
    EXPECT_TRUE(f.sheet("tsDetalle")->isAncestorOf(f.control("dbCantidad")));
    EXPECT_TRUE(f.sheet("tsOtros")->isAncestorOf(f.control("dbIndCoPago")));
    EXPECT_TRUE(f.tsCaptura()->isAncestorOf(f.control("dbCodigoSala")));
    // Bound like any other editor: the loaded record shows on every sheet.
    EXPECT_EQ(f.editor("dbNombreSala")->displayValue().toString(), QStringLiteral("NORTE"));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(f.control("dbIndCoPago"))->isChecked());
}

// Editors of another dataset than the record (a side record the form fills when it
// likes): they show and edit that dataset's row, never the record's field of that name.
TEST_F(CatalogEditorTest, EditorsOfAnotherDatasetEditItOnceItIsFilled)
{
    CatalogEditorSpec spec = roomSpec();
    spec.sheets = {{.objectName = "tsCuentas", .caption = " Cuentas "}};
    spec.fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
                   {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Upper},
                   {.objectName = "dbCuentaSala", .field = "NombreSala", .label = "Cuenta :", .kind = EditorKind::Upper,
                    .sheet = "tsCuentas", .dataset = "tbCuenta"}};
    ASSERT_TRUE(validateSpec(spec).isEmpty()) << validateSpec(spec).join('\n').toStdString();
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* cuenta = formdriver::find<TextEdit>(&f, QStringLiteral("dbCuentaSala"));
    // Not filled yet: nothing shows, although the record has a field of that name.
    EXPECT_EQ(f.editor("dbCuentaSala")->displayValue().toString(), QString());
    EXPECT_EQ(f.dataSourceOf(QStringLiteral("TBCUENTA"))->DataSet(), f.dataset(QStringLiteral("tbCuenta")));

    TClientDataSet* side = f.dataset(QStringLiteral("tbCuenta"));
    side->FieldDefs().Add(QStringLiteral("NombreSala"), ftString, 20);
    side->CreateDataSet();
    side->AppendRecord({QStringLiteral("13050501")});
    EXPECT_EQ(f.editor("dbCuentaSala")->displayValue().toString(), QStringLiteral("13050501"));

    side->Edit();
    enter(cuenta, QStringLiteral("22050501"));
    side->Post();
    EXPECT_EQ(side->FieldByName(QStringLiteral("NombreSala"))->AsString(), QStringLiteral("22050501"));
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"))->AsString(), QStringLiteral("NORTE"));
    EXPECT_EQ(f.editor("dbNombreSala")->displayValue().toString(), QStringLiteral("NORTE"));
}

TEST_F(CatalogEditorTest, AnInertEditorShowsItsPageAndOnlyCloses)
{
    const CatalogEditorSpec spec{
        .formClass = QStringLiteral("TfrmTestInertE"),
        .caption = QStringLiteral("Editar"),
        .page = QStringLiteral(" Moneda "),
        .fields = {{.objectName = "dbMonedaId", .field = "MonedaId", .label = "Código :", .kind = EditorKind::Upper},
                   {.objectName = "lbRedondeo", .label = "Redondear :", .kind = EditorKind::Display,
                    .text = "0.01 - Dos Decimales"}},
        .inert = true,
    };
    EXPECT_TRUE(validateSpec(spec).isEmpty()) << validateSpec(spec).join('\n').toStdString();
    const int before = server.requestCount();
    CatalogEditorForm& f = open(spec, {"Operacion=1", "NumeroNit=800"});
    formdriver::show(&f);
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(formdriver::find<QLabel>(&f, QStringLiteral("lbRedondeo"))->text(), QStringLiteral("0.01 - Dos Decimales"));
    int finished = 0;
    f.doCloseForm = [&finished](QObject*, StringList&) { ++finished; };
    formdriver::click(f.btAceptar());
    formdriver::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(server.requestCount(), before);
    formdriver::click(f.btCerrar());
    formdriver::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(finished, 0);

    // A table that calls itself inert and still loads or requires something is refused.
    CatalogEditorSpec loads = spec;
    loads.load.method = QStringLiteral("getMoneda");
    EXPECT_FALSE(validateSpec(loads).isEmpty());
}

// Fields placed beside the one before them share its row, after its label, editor and
// name; a field of its own row starts at the first column again.
TEST_F(CatalogEditorTest, FieldsBesideTheOneBeforeShareItsRow)
{
    CatalogEditorSpec spec = roomSpec();
    spec.fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
                   {.objectName = "dbCantidad", .field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Calc,
                    .beside = true},
                   {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Upper,
                    .unit = "(Norte o Sur)"},
                   {.objectName = "dbIndCoPago", .field = "IndCoPago", .label = "No cobra copago",
                    .kind = EditorKind::CheckInverted, .beside = true},
                   {.objectName = "dbPerAno", .field = "PerAno", .label = "Año :", .kind = EditorKind::Calc}};
    CatalogEditorForm& f = open(spec, {"Operacion=1", "SedeId=4", "SalaId=7"});
    auto* grid = static_cast<QGridLayout*>(f.tsCaptura()->layout());
    const auto cell = [&](const QString& name) {
        QWidget* w = f.findChild<QWidget*>(name);
        int row = -1, column = -1, rows = 0, columns = 0;
        if (w)
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return QPoint(column, row);
    };
    EXPECT_EQ(cell("lbCodigoSala"), QPoint(0, 0));
    EXPECT_EQ(cell("dbCodigoSala"), QPoint(1, 0));
    EXPECT_EQ(cell("lbCantidad"), QPoint(3, 0));
    EXPECT_EQ(cell("dbCantidad"), QPoint(4, 0));
    EXPECT_EQ(cell("dbNombreSala"), QPoint(1, 1));
    EXPECT_EQ(cell("lbNombreSalaUnidad"), QPoint(2, 1));
    EXPECT_EQ(cell("dbIndCoPago"), QPoint(3, 1));
    EXPECT_EQ(cell("lbPerAno"), QPoint(0, 2));
    EXPECT_EQ(cell("dbPerAno"), QPoint(1, 2));
    // Beside or not, each is bound to its field.
    EXPECT_EQ(f.editor("dbCantidad")->displayValue().toString(), QStringLiteral("2"));
}

// Operacion 7: the stored record comes back as a new one without its code, saved with
// Operacion 0 under the key 0; the record it was copied from is untouched.
TEST_F(CatalogEditorTest, ACopyIsSavedAsANewRecordWithItsCodeAskedAgain)
{
    CatalogEditorSpec spec = roomSpec();
    spec.keys = {"SedeId", "SalaId"};
    spec.copy = CopySpec{.key = "SalaId", .emptied = {"CodigoSala"}};
    ASSERT_TRUE(validateSpec(spec).isEmpty()) << validateSpec(spec).join('\n').toStdString();
    CatalogEditorForm& f = open(spec, {"Operacion=7", "SedeId=4", "SalaId=7"});
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("SalaId")), QStringLiteral("7"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Copiar Sala de Cirugía como..."));
    EXPECT_EQ(f.FOperacion(), rcAdd);
    EXPECT_EQ(f.keyInt(QStringLiteral("SalaId")), 0);
    EXPECT_TRUE(f.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString().isEmpty());
    EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreSala"))->AsString(), QStringLiteral("NORTE"));
    EXPECT_THROW(f.btAceptarClick(), AppError);   // the code is required again
    EXPECT_TRUE(requestsFor(kSave).isEmpty());

    server.on(kSave, roomReply(true, QStringLiteral("S08")));
    enter(formdriver::find<TextEdit>(&f, QStringLiteral("dbCodigoSala")), QStringLiteral("S08"));
    f.btAceptarClick();
    const StandInRequest save = server.lastRequest();
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(sentRow(save, QStringLiteral("Registro")).value(QStringLiteral("CodigoSala")).toString(), QStringLiteral("S08"));
    EXPECT_EQ(f.Results()[1], QStringLiteral("Operacion=0"));

    // Without a copy in its table an editor opened with 7 shows the record as it is.
    CatalogEditorForm& g = open(roomSpec(), {"Operacion=7", "SedeId=4", "SalaId=7"});
    EXPECT_EQ(g.Caption(), QStringLiteral("Sala de Cirugía"));
    EXPECT_EQ(g.tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString(), QStringLiteral("S01"));

    // The key a copy empties must be one of the table's.
    spec.copy = CopySpec{.key = "PromoId"};
    EXPECT_FALSE(validateSpec(spec).isEmpty());
}

// A load whose side results are read first: the record's before-post rule, run for the
// row as it arrives, sees the header they bring; fields of the template are added.
TEST_F(CatalogEditorTest, SideResultsReadFirstAreThereWhenTheRecordArrives)
{
    server.on(kLoad, QByteArray(R"({"Sede":{"table":[["NombreSede",1,20]],"data":[["NORTE"]]},)") +
                         roomReply(true).mid(1));
    CatalogEditorSpec spec = roomSpec();
    spec.load.sides = {{"Sede", "tbSede"}};
    spec.load.sidesFirst = true;
    spec.load.fieldsTemplate = "tbSalaFld";
    // The datasets a plain data module lacks live on the form.
    form = std::make_unique<CatalogEditorForm>(spec);
    form->setFreeOnClose(false);
    form->setDataModuleBase(dm.get());
    TClientDataSet* plantilla = form->dataset(QStringLiteral("tbSalaFld"));
    plantilla->FieldDefs().Add(QStringLiteral("Calculado"), ftString, 20);
    plantilla->CreateDataSet();
    QString seen;
    form->tbRegistro()->BeforePost = [&](TClientDataSet& row) {
        TClientDataSet* sede = form->dataset(QStringLiteral("tbSede"));
        seen = sede->Active() && !sede->IsEmpty() ? sede->FieldByName(QStringLiteral("NombreSede"))->AsString() : QString();
        if (TField* c = row.FindField(QStringLiteral("Calculado")))
            c->SetAsString(QStringLiteral("SALA ") + seen);
    };
    StringList params(QStringList{"Operacion=1", "SedeId=4", "SalaId=7"});
    form->doCreateForm(params);
    EXPECT_EQ(seen, QStringLiteral("NORTE"));
    EXPECT_EQ(form->tbRegistro()->FieldByName(QStringLiteral("Calculado"))->AsString(), QStringLiteral("SALA NORTE"));
    EXPECT_EQ(form->tbRegistro()->FieldByName(QStringLiteral("CodigoSala"))->AsString(), QStringLiteral("S01"));
}

} // namespace
