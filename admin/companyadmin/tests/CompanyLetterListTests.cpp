// The companies by initial letter and the full company editor: the letter sent for each
// tab, the state switch after its question, the rights, the row look, and the editor's
// health services, required values, modules, rights and the ids of a new company.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kListCols{"EmpresaId:I", "NumeroNit", "NombreEmpr", "NombreCiudad", "ContratoId:I", "FechaCrea:D",
    "InicioOper:D", "Dominio", "Pagina", "Usuarios:I", "Estado:S2"};

// Three companies: 2 "BETA" (AC, contract 9), 3 "ALFA" (CE, contract 8), 5 "GAMA" (AC, no contract).
QByteArray companies(const QString& AEstadoBeta = QStringLiteral("AC"))
{
    return Reply().table("result", kListCols,
        {{2, "9002", "BETA", "CALI", 9, QVariant(), QVariant(), "beta", "", 5, AEstadoBeta},
            {3, "9003", "ALFA", "CALI", 8, QVariant(), QVariant(), "alfa", "", 5, "CE"},
            {5, "9005", "GAMA", "CALI", QVariant(), QVariant(), QVariant(), "gama", "", 5, "AC"}});
}

const QStringList kRecordCols{"EmpresaId:I", "NumeroNit", "TipoDoc:S1", "NombreEmpr", "Direccion", "CiudadId",
    "NombreCiudad", "EMail", "Dominio", "InicioOper:D", "Usuarios:I", "EmprBase:I", "Estado:S2", "Params:M", "CiuuId",
    "NombreAct"};
const QStringList kModuleCols{
    "ModuloId:I", "OrdenId:I", "OrdenDet:I", "NombreMod", "NombreGrp", "Aplica:S1", "Publico:S1"};

QByteArray record(const QString& AParams)
{
    return Reply()
        .table("result", kRecordCols,
            {{2, "9002", "N", "BETA", "CALLE 1", "11001", "BOGOTA", "a@beta.co", "beta",
                QDateTime(QDate(2024, 1, 1), QTime()), 5, 0, "AC", AParams, "8610", "HOSPITALES"}})
        // Out of order, and one row without its marks.
        .table("Modulos", kModuleCols,
            {{2, 1, 1, "SALUD", "Admisiones", "S", "N"}, {1, 1, 2, "CONTABILIDAD", "Terceros", QVariant(), QVariant()},
                {1, 1, 1, "CONTABILIDAD", "Comprobantes", "S", "S"}});
}

class CompanyLetterTest : public moduletest::ModuleFixture {
protected:
    CompanyLetterTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) { }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,EST=S"));
        reply(QStringLiteral("TConsole.getPlanEmpresas"), companies());
        reply(
            QStringLiteral("TConsole.getEmpresaModulos"), record(QStringLiteral("FacturaE=S\r\nServiciosHC='U'\r\n")));
        reply(QStringLiteral("TConsole.getCiudad"),
            Reply().table("result", {"CiudadId", "NombreCiudad"}, {{"76001", "CALI"}}));
        reply(QStringLiteral("TContable.getCiuuXCodigo"),
            Reply().table("result", {"CiuuId", "NombreAct"}, {{"8621", "MEDICOS"}}));
        reply(QStringLiteral("TConsole.ActualizarEmpresa"),
            Reply().table("result", {"EmpresaId:I", "NombreEmpr", "Estado:S2"}, {{2, "BETA S.A.S.", "AC"}}));
    }

    TfrmBase* openList() { return open(QStringLiteral("TfrmCompanyAdminAdmn")); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static void focusCompany(TfrmBase* f, int id)
    {
        TClientDataSet* rows = grid(f)->DataSet();
        ASSERT_TRUE(rows->Locate(QStringLiteral("EmpresaId"), id));
        grid(f)->focusRecNo(rows->RecNo());
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    }
    CatalogEditorForm* openEditor(int AOperacion, int AEmpresa = 2)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmCompanyAdminAdmE"),
            {QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("EmpresaId=%1").arg(AEmpresa)}));
    }
    // The basic data a new company needs, all but its base company.
    static void fillNew(TClientDataSet& ARec)
    {
        ARec.Edit();
        for (const auto& [field, value] :
            {std::pair{"NumeroNit", "9010"}, std::pair{"NombreEmpr", "NUEVA"}, std::pair{"Direccion", "CALLE 2"},
                std::pair{"CiudadId", "76001"}, std::pair{"EMail", "a@nueva.co"}, std::pair{"Dominio", "nueva"}})
            ARec.FieldByName(QLatin1String(field))->SetAsString(QLatin1String(value));
        ARec.FieldByName(QStringLiteral("InicioOper"))->SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime()));
        ARec.Post();
    }
    QString accept(CatalogEditorForm* e)
    {
        messages.clear();
        e->btAceptar()->click();
        fd::processEvents();
        return messages.texts().join('\n');
    }
};

// ---------------------------------------------------------------- the letter list

TEST_F(CompanyLetterTest, EachTabAsksForItsLetterAndTheLastForEveryCompany)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPlanEmpresas")), QStringList{"NombreEmpr=A"});
    auto* tabs = find<QTabBar>(f, QStringLiteral("tsFiltro"));
    ASSERT_EQ(tabs->count(), 27);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral(" &A"));
    EXPECT_EQ(tabs->tabText(26), QStringLiteral(" Todas "));
    // The rows come in name order.
    EXPECT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"NombreEmpr"}), (QStringList{"ALFA", "BETA", "GAMA"}));
    const struct {
        int tab;
        const char* sent;
    } cases[] = {{12, "NombreEmpr=M"}, {25, "NombreEmpr=Z"}, {26, "NombreEmpr="}, {0, "NombreEmpr=A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const int before = int(calls(QStringLiteral("TConsole.getPlanEmpresas")).size());
        tabs->setCurrentIndex(c.tab);
        fd::processEvents();
        EXPECT_EQ(int(calls(QStringLiteral("TConsole.getPlanEmpresas")).size()), before + 1);
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPlanEmpresas")), QStringList{QString::fromLatin1(c.sent)});
    }
    // The shell's refresh asks again for the tab shown.
    tabs->setCurrentIndex(7);
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPlanEmpresas")), QStringList{"NombreEmpr=H"});
}

// A letter whose reply brings no companies shows none: the companies of the letter shown
// before never stand under its tab.
TEST_F(CompanyLetterTest, ALetterAnsweredWithoutCompaniesShowsNoneOfTheLetterBefore)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(grid(f)->DataSet()->RecordCount(), 3);
    server.on(QStringLiteral("TConsole.getPlanEmpresas"), {{"NombreEmpr", "B"}}, Reply().value("Mensaje", "OK").json());
    find<QTabBar>(f, QStringLiteral("tsFiltro"))->setCurrentIndex(1);
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPlanEmpresas")), QStringList{"NombreEmpr=B"});
    EXPECT_EQ(grid(f)->DataSet()->RecordCount(), 0);
    find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    for (const char* a : {"acEditar", "acInactivar", "acActivar"})
        EXPECT_FALSE(action(f, QLatin1String(a))->isEnabled()) << a;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

struct StateCase {
    const char* rights;
    const char* estadoBeta;
    bool nuevo, inactivar, activar;
};

class CompanyLetterStateTest : public CompanyLetterTest, public ::testing::WithParamInterface<StateCase> { };

TEST_P(CompanyLetterStateTest, TheStateButtonsFollowTheRowAndTheRights)
{
    const StateCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    reply(QStringLiteral("TConsole.getPlanEmpresas"), companies(QString::fromLatin1(c.estadoBeta)));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    focusCompany(f, 2);
    EXPECT_EQ(action(f, QStringLiteral("acNuevo"))->isEnabled(), c.nuevo);
    EXPECT_EQ(action(f, QStringLiteral("acInactivar"))->isEnabled(), c.inactivar);
    EXPECT_EQ(action(f, QStringLiteral("acInactivar"))->isVisible(), c.inactivar);
    EXPECT_EQ(action(f, QStringLiteral("acActivar"))->isEnabled(), c.activar);
    EXPECT_EQ(action(f, QStringLiteral("acActivar"))->isVisible(), c.activar);
}

INSTANTIATE_TEST_SUITE_P(Rows, CompanyLetterStateTest,
    ::testing::Values(StateCase{"RUN=S,MOD=S,EST=S", "AC", true, true, false},
        StateCase{"RUN=S,MOD=S,EST=S", "CE", true, false, true},
        StateCase{"RUN=S,MOD=S,EST=S", "SU", true, false, false},
        StateCase{"RUN=S,MOD=N,EST=S", "AC", false, true, false},
        StateCase{"RUN=S,MOD=S,EST=N", "AC", true, false, false},
        StateCase{"RUN=S,MOD=S,EST=N", "CE", true, false, false}));

TEST_F(CompanyLetterTest, TheDeleteKeyInactivatesAfterTheQuestionAndNeverDeletes)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 2);
    EXPECT_TRUE(action(f, QStringLiteral("acInactivar"))->shortcuts().contains(QKeySequence(Qt::Key_Delete)));
    // No leaves everything as it was.
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acInactivar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma inactivar la empresa BETA?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.InactivarEmpresa")).isEmpty());

    reply(QStringLiteral("TConsole.InactivarEmpresa"),
        Reply().table("result", {"EmpresaId:I", "Estado:S2"}, {{2, "CE"}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acInactivar")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.InactivarEmpresa")), QStringList{"EmpresaId=2"});
    TClientDataSet* rows = grid(f)->DataSet();
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("EmpresaId"), 2));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    focusCompany(f, 2);
    EXPECT_FALSE(action(f, QStringLiteral("acInactivar"))->isVisible());
    EXPECT_TRUE(action(f, QStringLiteral("acActivar"))->isVisible());

    reply(
        QStringLiteral("TConsole.ActivarEmpresa"), Reply().table("result", {"EmpresaId:I", "Estado:S2"}, {{2, "AC"}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acActivar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma activar la empresa BETA?"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActivarEmpresa")), QStringList{"EmpresaId=2"});
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
}

TEST_F(CompanyLetterTest, InactiveCompaniesAndAboveAllThoseWithoutAContractStandOut)
{
    reply(QStringLiteral("TConsole.getPlanEmpresas"),
        Reply().table("result", kListCols,
            {{2, "9002", "BETA", "CALI", 9, QVariant(), QVariant(), "", "", 5, "AC"},
                {3, "9003", "ALFA", "CALI", 8, QVariant(), QVariant(), "", "", 5, "CE"},
                {5, "9005", "GAMA", "CALI", QVariant(), QVariant(), QVariant(), "", "", 5, "AC"},
                {6, "9006", "DELTA", "CALI", QVariant(), QVariant(), QVariant(), "", "", 5, "CE"}}));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    const struct {
        int id;
        const char* style;
    } cases[] = {{2, ""}, {3, "stateCE"}, {5, "stateSU"}, {6, "stateSU"}};
    GridView* g = grid(f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        focusCompany(f, c.id);
        CellStyle* expected = *c.style ? dm->getStyle(QString::fromLatin1(c.style)) : nullptr;
        if (*c.style)
            ASSERT_NE(expected, nullptr);
        EXPECT_EQ(
            g->OnGetContentStyle(GridRecord(g, g->focusedSourceRow()), g->columnByName("tvDatosNombreEmpr")), expected);
    }
}

TEST_F(CompanyLetterTest, NewAndEditOpenTheFullEditorOnTheFocusedCompanyAndTakeItsResult)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 3);
    onModal(QStringLiteral("TfrmCompanyAdminAdmE"), [](TfrmBase& e) {
        auto* editor = dynamic_cast<CatalogEditorForm*>(&e);
        ASSERT_NE(editor, nullptr);
        TClientDataSet* rec = editor->tbRegistro();
        fillNew(*rec);
        rec->Edit();
        rec->FieldByName(QStringLiteral("EmprBase"))->SetAsInteger(3);
        rec->Post();
        editor->btAceptar()->click();
    });
    reply(QStringLiteral("TConsole.ActualizarEmpresa"),
        Reply().table(
            "result", kListCols, {{9, "9009", "NUEVA", "CALI", 1, QVariant(), QVariant(), "nueva", "", 5, "AC"}}));
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_NE(request(QStringLiteral("TfrmCompanyAdminAdmE")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminAdmE"))->params, (QStringList{"Operacion=0", "EmpresaId=3"}));
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminAdmE"))->library, QStringLiteral("COMPANYADMIN.BPL"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaModulos")), QStringList{"EmpresaId=3"});
    TClientDataSet* rows = grid(f)->DataSet();
    EXPECT_EQ(rows->RecordCount(), 4) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(rows->Locate(QStringLiteral("EmpresaId"), 9));

    // A double click edits the focused company.
    focusCompany(f, 2);
    onModal(QStringLiteral("TfrmCompanyAdminAdmE"), [](TfrmBase&) {});
    dblClickCell(grid(f), grid(f)->focusedSourceRow(), QStringLiteral("tvDatosNombreEmpr"));
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminAdmE"))->params, (QStringList{"Operacion=1", "EmpresaId=2"}));
}

// ---------------------------------------------------------------- the full editor

TEST_F(CompanyLetterTest, TheHealthServicesAreTickedFromParamsAndWrittenBackInTheirOrder)
{
    const struct {
        const char* stored; // ServiciosHC as loaded
        QStringList ticked; // boxes the user leaves ticked
        const char* saved; // the Params sent
    } cases[] = {
        {"'U'", {"Externa", "UCI"}, "FacturaE=S\r\nServiciosHC='E','I'\r\nOtro=1\r\n"},
        {"'E','A','U','O','H','I'", {"UCI", "Hospitalizacion", "Observacion", "Urgencias", "Ambulatorio", "Externa"},
            "FacturaE=S\r\nServiciosHC='E','A','U','O','H','I'\r\nOtro=1\r\n"},
        {"'H'", {}, "FacturaE=S\r\nOtro=1\r\n"},
    };
    const QStringList all{"Externa", "Ambulatorio", "Urgencias", "Observacion", "Hospitalizacion", "UCI"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        reply(QStringLiteral("TConsole.getEmpresaModulos"),
            record(QStringLiteral("FacturaE=S\r\nServiciosHC=%1\r\nOtro=1\r\n").arg(QLatin1String(c.stored))));
        CatalogEditorForm* e = openEditor(1);
        ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
        // Loading ticks the boxes of the codes stored.
        for (const QString& s : all) {
            auto* box = qobject_cast<QCheckBox*>(e->control(s));
            ASSERT_NE(box, nullptr) << s.toStdString();
            EXPECT_EQ(box->isChecked(), QString::fromLatin1(c.stored).contains(QLatin1Char("EAUOHI"[all.indexOf(s)])))
                << s.toStdString();
            box->setChecked(c.ticked.contains(s));
        }
        EXPECT_EQ(accept(e), QString());
        EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarEmpresa")).value(QStringLiteral("Params")).toString(),
            QString::fromLatin1(c.saved));
    }
}

TEST_F(CompanyLetterTest, TheSaveSendsTheRecordTheOperationAndTheModules)
{
    CatalogEditorForm* e = openEditor(1);
    ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
    auto* modulos = find<GridView>(e, QStringLiteral("tvModulos"));
    ASSERT_NE(modulos, nullptr);
    // Ordered by module, then by its own order; a row without marks reads "N".
    EXPECT_EQ(moduletest::rowsOf(*modulos->DataSet(), {"NombreGrp", "Aplica", "Publico"}),
        (QStringList{"Comprobantes|S|S", "Terceros|N|N", "Admisiones|S|N"}));
    for (const char* column : {"tvModulosNombreMod", "tvModulosNombreGrp"})
        EXPECT_FALSE(modulos->columnByName(QLatin1String(column))->Options.Editing) << column;
    for (const char* column : {"tvModulosAplica", "tvModulosPublico"})
        EXPECT_TRUE(modulos->columnByName(QLatin1String(column))->Options.Editing) << column;
    // The domain stays once the company exists; the ids of a new company are not asked.
    EXPECT_FALSE(e->control(QStringLiteral("dbDominio"))->isEnabled());
    EXPECT_FALSE(e->control(QStringLiteral("dbEmpresaId"))->isVisible());
    EXPECT_FALSE(e->control(QStringLiteral("dbEmprBase"))->isVisible());

    EXPECT_EQ(accept(e), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TConsole.ActualizarEmpresa")),
        (QStringList{"Registro", "Operacion", "Modulos"}));
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarEmpresa")).last();
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("NombreEmpr"), QStringLiteral("Registro")).toString(),
        QStringLiteral("BETA"));
    EXPECT_TRUE(sent.param(QStringLiteral("Modulos")).contains(QStringLiteral("Terceros")));
    const auto* r = request(QStringLiteral("TfrmCompanyAdminAdmE"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->resultObjects.contains(QStringLiteral("Empresa")));
    EXPECT_TRUE(r->results.contains(QStringLiteral("Operacion=1")));
}

TEST_F(CompanyLetterTest, EachRequiredValueStopsTheSaveWithItsMessage)
{
    const struct {
        const char* control;
        const char* message;
    } cases[] = {{"dbNumeroNit", "No se ha especificado Número de Identificación"},
        {"dbNombreEmpr", "No se ha especificado el Nombre de la Empresa"},
        {"dbDireccion", "No se ha especificado la Dirección de la Empresa"},
        {"dbCiudadId", "No se ha especificado la Ciudad de la Empresa"},
        {"dbEMail", "No se ha especificado una dirección de correo electrónico"},
        {"dbInicioOper", "No se ha especificado la Fecha de Inicio de Operaciones de la Empresa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        CatalogEditorForm* e = openEditor(1);
        ASSERT_NE(e, nullptr);
        TClientDataSet* rec = e->tbRegistro();
        rec->Edit();
        rec->FieldByName(e->editor(QLatin1String(c.control))->Field()->FieldName())->Clear();
        rec->Post();
        const int before = int(calls(QStringLiteral("TConsole.ActualizarEmpresa")).size());
        EXPECT_EQ(accept(e), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls(QStringLiteral("TConsole.ActualizarEmpresa")).size()), before);
        e->Close();
        fd::processEvents();
    }
}

TEST_F(CompanyLetterTest, ANewCompanyNeedsItsBaseAndOnlyTheAdministratorChoosesItsId)
{
    for (const char* tipo : {"9", "3"}) {
        SCOPED_TRACE(tipo);
        sessionRow(QStringLiteral("TipoUsr"), QString::fromLatin1(tipo));
        CatalogEditorForm* e = openEditor(0);
        ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(e->control(QStringLiteral("dbEmpresaId"))->isVisible());
        EXPECT_TRUE(e->control(QStringLiteral("dbEmprBase"))->isVisible());
        EXPECT_EQ(e->control(QStringLiteral("dbEmpresaId"))->isEnabled(), QLatin1String(tipo) == QLatin1String("9"));
        TClientDataSet* rec = e->tbRegistro();
        EXPECT_EQ(rec->RecordCount(), 1);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoDoc"))->AsString(), QStringLiteral("N"));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Usuarios"))->AsInteger(), 5);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
        // The module rows stay those of the company the list was on.
        EXPECT_EQ(find<GridView>(e, QStringLiteral("tvModulos"))->DataSet()->RecordCount(), 3);
        fillNew(*rec);
        EXPECT_EQ(accept(e), QStringLiteral("No se ha especificado una empresa base para crear la nueva empresa"));
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarEmpresa")).isEmpty());
        e->Close();
        fd::processEvents();
    }
}

// Aceptar sends the module rows as loaded: a reply without them opens no editor that would
// store the company, or a new one made from it, with no module.
TEST_F(CompanyLetterTest, AReplyWithoutTheModulesOpensNoEditorThatWouldStoreNone)
{
    reply(QStringLiteral("TConsole.getEmpresaModulos"),
        Reply().table("result", kRecordCols,
            {{2, "9002", "N", "BETA", "CALLE 1", "11001", "BOGOTA", "a@beta.co", "beta",
                QDateTime(QDate(2024, 1, 1), QTime()), 5, 0, "AC", "", "8610", "HOSPITALES"}}));
    for (int operacion : {1, 0}) {
        SCOPED_TRACE(operacion);
        QString refusal;
        try {
            openEditor(operacion);
        } catch (const AppError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(refusal, QStringLiteral("El servidor no devolvió los módulos de la empresa."));
    }
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarEmpresa")).isEmpty());
}

TEST_F(CompanyLetterTest, ADeletionSkipsEveryCheck)
{
    reply(QStringLiteral("TConsole.getEmpresaModulos"),
        Reply()
            .table("result", kRecordCols, {{2, "", "N", "", "", "", "", "", "", QVariant(), 5, 0, "AC", "", "", ""}})
            .table("Modulos", kModuleCols, {}));
    CatalogEditorForm* e = openEditor(2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Caption(), QStringLiteral("Eliminar Empresa?"));
    EXPECT_FALSE(e->tsCaptura()->isEnabled());
    EXPECT_EQ(accept(e), QString());
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarEmpresa")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarEmpresa")).last().param(QStringLiteral("Operacion")),
        QStringLiteral("2"));
}

TEST_F(CompanyLetterTest, WithoutModTheCompanyIsOnlyRead)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogEditorForm* e = openEditor(1);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->btAceptar()->isEnabled());
    EXPECT_FALSE(e->tsCaptura()->isEnabled());
    for (const char* other : {"tsModulos", "tsOtros", "tsEmpresa"})
        EXPECT_TRUE(e->sheet(QLatin1String(other))->isEnabled()) << other;
}

TEST_F(CompanyLetterTest, TheCityAndTheActivityAreCheckedWhenLeftAndTheirNamesShown)
{
    CatalogEditorForm* e = openEditor(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbCiudadId"), QStringLiteral("76001")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getCiudad")), QStringList{"CiudadId=76001"});
    EXPECT_EQ(e->tbRegistro()->FieldByName(QStringLiteral("NombreCiudad"))->AsString(), QStringLiteral("CALI"));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbCiuuId"), QStringLiteral("8621")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCiuuXCodigo")), QStringList{"CiuuId=8621"});
    EXPECT_EQ(e->tbRegistro()->FieldByName(QStringLiteral("NombreAct"))->AsString(), QStringLiteral("MEDICOS"));

    reply(QStringLiteral("TContable.getCiuuXCodigo"), Reply().table("result", {"CiuuId", "NombreAct"}, {}));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbCiuuId"), QStringLiteral("0000")),
        QStringLiteral("El código CIUU especificado no es un código válido"));
    server.on(QStringLiteral("TContable.getCiuuXCodigo"), StandInReply::exception(QStringLiteral("sin conexión")));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbCiuuId"), QStringLiteral("0001")),
        QStringLiteral("Server Error: sin conexión"));

    CatalogEditorForm* other = openEditor(1);
    ASSERT_NE(other, nullptr);
    reply(QStringLiteral("TConsole.getCiudad"), Reply().table("result", {"CiudadId", "NombreCiudad"}, {}));
    EXPECT_EQ(typeAndLeave(other, QStringLiteral("dbCiudadId"), QStringLiteral("99999")),
        QStringLiteral("El código de ciudad especificado no es válido"));
}

} // namespace
