// Health services, exam lists with their services, and laboratory sections: lists and
// editors, rights, the product checks of an exam line, the services detail opened on
// the program of the right, and the section list as a pick list.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace hs {
namespace {


const QStringList kSvrCols{"ServicioId:I", "CodigoSvr:S10", "NombreSvr:S80"};
const QStringList kTipoCols{"TipoExamen:I", "NombreTipoEx:S80", "OrdenId:I"};
const QStringList kExaCols{"TipoExamen:I", "ExamenId:I", "ProductoId:I", "CodigoProd:S20",
                           "NombreProd",   "Cantidad:F", "OrdenId:I"};
const QStringList kSecCols{"SeccionId:I", "CodigoSec:S10", "NombreSec:S80", "CodigoArea:S10"};

class Services : public HealthSettingsFixture {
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
        reply(QStringLiteral("THospital.getServiciosSalud"),
              Reply().table(QStringLiteral("result"), kSvrCols, {{2, "URG", "URGENCIAS"}, {1, "CEX", "CONSULTA EXTERNA"}}));
        reply(QStringLiteral("THospital.getTiposExamenes"),
              Reply().table(QStringLiteral("result"), kTipoCols, {{5, "PERFIL LIPIDICO", 2}, {3, "PRENATAL", 1}}));
        reply(QStringLiteral("THospital.getTipoExamen"), Reply().table(QStringLiteral("result"), kTipoCols, {}));
        reply(QStringLiteral("THospital.getExamenesXTipo"), Reply().table(QStringLiteral("result"), kExaCols, {}));
        reply(QStringLiteral("THospital.getExamenXTipo"), Reply().table(QStringLiteral("result"), kExaCols, {}));
        reply(QStringLiteral("THospital.getSeccionesLab"),
              Reply().table(QStringLiteral("result"), kSecCols, {{1, "QUI", "QUIMICA", "LAB"}, {2, "HEM", "HEMATOLOGIA", "LAB"}}));
        reply(QStringLiteral("THospital.getSeccionLab"), Reply().table(QStringLiteral("result"), kSecCols, {}));
    }

};

// Each editor's saved row comes back under the name its list applies.
TEST_F(Services, NewRowsJoinTheirLists)
{
    struct Case {
        const char* list;
        const char* editor;
        const char* save;
        QStringList cols;
        QVariantList saved;
        QList<std::pair<const char*, const char*>> typed;
        const char* key;
        int id;
    };
    const Case cases[] = {
        {"TfrmHealthSettingsSvrV", "TfrmHealthSettingsSvrE", "ActualizarServicioSalud", kSvrCols,
         {7, "LAB", "LABORATORIO"}, {{"dbCodigoSvr", "LAB"}, {"dbNombreSvr", "LABORATORIO"}}, "ServicioId", 7},
        {"TfrmHealthSettingsLExa", "TfrmHealthSettingsTExE", "ActualizarTipoExamen", kTipoCols,
         {8, "TIROIDES", 3}, {{"dbNombreTipoEx", "TIROIDES"}}, "TipoExamen", 8},
        {"TfrmHealthSettingsSecV", "TfrmHealthSettingsSecE", "ActualizarSeccionLab", kSecCols,
         {9, "INM", "INMUNOLOGIA", "LAB"}, {{"dbCodigoSec", "INM"}, {"dbNombreSec", "INMUNOLOGIA"}}, "SeccionId", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        reply(QStringLiteral("THospital.") + QString::fromLatin1(c.save), Reply().table(QStringLiteral("result"), c.cols, {c.saved}));
        CatalogListForm* list = catalog->openList(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        const int before = list->tbDatos()->RecordCount();
        QString error = QStringLiteral("sin abrir");
        onModal(QString::fromLatin1(c.editor), [&](TfrmBase& form) {
            auto& f = dynamic_cast<CatalogEditorForm&>(form);
            for (const auto& [control, value] : c.typed)
                catalog->type(f, QString::fromLatin1(control), QString::fromUtf8(value));
            error = catalog->accept(f);
        });
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
        fd::processEvents();
        EXPECT_EQ(error, QString());
        ASSERT_EQ(calls(QStringLiteral("THospital.") + QString::fromLatin1(c.save)).size(), 1);
        EXPECT_EQ(calls(QStringLiteral("THospital.") + QString::fromLatin1(c.save)).first().paramNames(),
                  (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(list->tbDatos()->RecordCount(), before + 1);
        EXPECT_TRUE(list->tbDatos()->Locate(QString::fromLatin1(c.key), c.id));
        catalog->close(list);
    }
}

TEST_F(Services, ServiceEditorAsksTheServicesRightNotTheCoPaymentsOne)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    struct Case {
        const char* version;
        const char* rightsText;
        const char* program;
        bool granted;
    };
    const Case cases[] = {
        {"3.0", "RUN=S,CPO=S", "HEALTHSETTINGS.BPL", false},
        {"3.0", "RUN=S,SVR=S", "HEALTHSETTINGS.BPL", true},
        {"4.0", "RUN=S", "HEALTHSETTINGSSVR", false},
        {"4.0", "RUN=S,MOD=S", "HEALTHSETTINGSSVR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.rightsText);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        rights(QString::fromLatin1(c.rightsText));
        const int asked = int(programsAsked().size());
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsSvrE"), {"Operacion=1", "ServicioId=2"});
        ASSERT_TRUE(f);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        EXPECT_EQ(f->btAceptar()->isEnabled(), c.granted);
        EXPECT_EQ(f->tsCaptura()->isEnabled(), c.granted);
        catalog->close(f);
    }
}

TEST_F(Services, ServiceEditorLocksTheCodeOnModifyAndEveryControlOnDelete)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsSvrE"), {"Operacion=1", "ServicioId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getServiciosSalud")), QStringList{"ServicioId=2"});
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoSvr"))->isEnabled());
    EXPECT_TRUE(f->control(QStringLiteral("dbNombreSvr"))->isEnabled());
    catalog->close(f);

    f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsSvrE"), {"Operacion=2", "ServicioId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Servicio?"));
    EXPECT_TRUE(f->tsCaptura()->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoSvr"))->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbNombreSvr"))->isEnabled());
    EXPECT_TRUE(f->btAceptar()->isEnabled());
    catalog->close(f);
}

TEST_F(Services, ExamListOpensItsServicesOnTheProgramOfItsRight)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    struct Case {
        const char* version;
        const char* rightsText;
        const char* library;
    };
    const Case cases[] = {
        {"4.0", "RUN=S,MOD=S", "HEALTHSETTINGSEXA"},
        {"3.0", "RUN=S,EXA=S", "HEALTHSETTINGS.BPL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        rights(QString::fromLatin1(c.rightsText));
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsLExa"));
        ASSERT_TRUE(list);
        EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acNuevo")));
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("TipoExamen"), 5));
        Action* detalle = list->detailAction(QStringLiteral("acDetalle"));
        ASSERT_TRUE(detalle);
        EXPECT_EQ(detalle->text(), QStringLiteral("Detalle de Servicios"));
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
        fd::processEvents();
        const auto* opened = request(QStringLiteral("TfrmHealthSettingsExam"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
        EXPECT_EQ(opened->library, QString::fromLatin1(c.library));
        EXPECT_TRUE(opened->sameForm);
        EXPECT_EQ(opened->params, (QStringList{"TipoExamen=5", "NombreTipoEx=PERFIL LIPIDICO", "OrdenId=2"}));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getExamenesXTipo")), QStringList{"TipoExamen=5"});
        catalog->close(list);
    }

    // Without "RUN" on that program the services do not open.
    clock.advanceSecs(61);
    rights(QStringLiteral("RUN=N,MOD=S,EXA=S"));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsLExa"));
    ASSERT_TRUE(list);
    const int opened = int(shell->requests().size());
    QString refused;
    try {
        list->runDetail(list->spec().details.first());
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(refused, TfrmBase::refusedRunMessage());
    EXPECT_EQ(shell->requests().size(), opened);
}

TEST_F(Services, ExamListWithoutItsRightStillEditsButNeitherAddsNorDeletes)
{
    rights(QStringLiteral("RUN=S"));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsLExa"));
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"HEALTHSETTINGSEXA"});
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acNuevo")));
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEliminar")));
    EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acEditar")));
    bool acceptEnabled = true;
    onModal(QStringLiteral("TfrmHealthSettingsTExE"), [&](TfrmBase& form) {
        acceptEnabled = dynamic_cast<CatalogEditorForm&>(form).btAceptar()->isEnabled();
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_FALSE(acceptEnabled);
}

TEST_F(Services, ServicesOfAnExamListShowTheListAndHandItsKeysToTheEditor)
{
    CatalogListForm* list =
        catalog->openList(QStringLiteral("TfrmHealthSettingsExam"), {"TipoExamen=5", "NombreTipoEx=PERFIL LIPIDICO", "OrdenId=2"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Servicios por Lista de Exámenes"));
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("PERFIL LIPIDICO"));
    EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getExamenesXTipo")), QStringList{"TipoExamen=5"});
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEditar")));

    // An empty list: the new line's editor gets ExamenId 0.
    onModal(QStringLiteral("TfrmHealthSettingsExaE"), [](TfrmBase& form) { form.Close(mrCancel); });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsExaE")), (QStringList{"Operacion=0", "TipoExamen=5", "ExamenId=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getExamenXTipo")), (QStringList{"TipoExamen=5", "ExamenId=0"}));
    catalog->close(list);

    rights(QStringLiteral("RUN=S"));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("3.0"));   // another program: not cached
    list = catalog->openList(QStringLiteral("TfrmHealthSettingsExam"), {"TipoExamen=5", "NombreTipoEx=X", "OrdenId=1"});
    ASSERT_TRUE(list);
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acNuevo")));
}

// Leaving the service combo of an exam line checks the product by its code.
TEST_F(Services, ExamLineChecksTheProductCode)
{
    struct Case {
        const char* name;
        QList<QVariantList> rows;
        const char* error;   // "" = accepted
    };
    const Case cases[] = {
        {"not found", {}, "El código de Servicio especificado no fue encontrado"},
        {"suspended", {{601, "X1", "COLESTEROL", "SU"}}, "El servicio / producto especificado se encuentra bloqueado"},
        {"no state", {{601, "X1", "COLESTEROL", ""}}, "El servicio / producto especificado se encuentra bloqueado"},
        {"active", {{601, "X1", "COLESTEROL", "AC"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        rights(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("THospital.getProductoXCodigo"), Reply().table(QStringLiteral("result"), kProductoCols, c.rows));
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsExaE"), {"Operacion=0", "TipoExamen=5", "ExamenId=0"});
        ASSERT_TRUE(f);
        auto* combo = qobject_cast<LookupComboBox*>(f->control(QStringLiteral("dbCodigoProd")));
        ASSERT_TRUE(combo);
        fd::focus(combo);
        fd::typeText(combo, QStringLiteral("X1"));
        fd::pressKey(combo, Qt::Key_Tab);
        fd::processEvents();
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getProductoXCodigo")), QStringList{"CodigoProd=X1"});
        const bool accepted = !*c.error;
        if (accepted) {
            EXPECT_TRUE(messages.messages().isEmpty()) << s(messages.messages().join('\n'));
            EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 601);
            EXPECT_EQ(find<QLabel>(f, QStringLiteral("dbNombreProd"))->text(), QStringLiteral("COLESTEROL"));
        } else {
            EXPECT_EQ(messages.messages(), QStringList{QString::fromUtf8(c.error)});
            EXPECT_EQ(QApplication::focusWidget(), combo);
            EXPECT_NE(f->tbRegistro()->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 601);
        }
        catalog->close(f);
    }
}

// A new line starts with quantity 1 and the list's TipoExamen even when they are never touched.
TEST_F(Services, NewExamLineCarriesTheListAndQuantityOne)
{
    reply(QStringLiteral("THospital.getProductoXCodigo"),
          Reply().table(QStringLiteral("result"), kProductoCols, {{601, "X1", "COLESTEROL", "AC"}}));
    reply(QStringLiteral("THospital.ActualizarExamenXTipo"),
          Reply().table(QStringLiteral("result"), kExaCols, {{5, 4, 601, "X1", "COLESTEROL", 1.0, 0}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsExaE"), {"Operacion=0", "TipoExamen=5", "ExamenId=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Exámen"));
    catalog->type(*f, QStringLiteral("dbCodigoProd"), QStringLiteral("X1"));
    EXPECT_EQ(catalog->accept(*f), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarExamenXTipo")).size(), 1);
    const QVariantMap sent = fd::tableRows(calls(QStringLiteral("THospital.ActualizarExamenXTipo")).first().param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("TipoExamen")).toInt(), 5);
    EXPECT_EQ(sent.value(QStringLiteral("Cantidad")).toDouble(), 1.0);
    EXPECT_EQ(sent.value(QStringLiteral("ProductoId")).toInt(), 601);
}

TEST_F(Services, SectionListAsksItsFixedRightOnEveryServer)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const char* version : {"3.0", "4.0"}) {
        SCOPED_TRACE(version);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(version));
        rights(QStringLiteral("RUN=S,SEL=S"));
        const int asked = int(programsAsked().size());
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsSecV"));
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{"HEALTHSETTINGSSEL"});
        EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acNuevo")));
        EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEliminar")));
        EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acEditar")));
        catalog->close(list);
    }
}

// As a pick list the sections offer no selection: Esc closes them, returning nothing.
TEST_F(Services, SectionPickListClosesOnlyWithEscape)
{
    for (bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "RETURN=SI" : "plain");
        bool finished = false;
        QPointer<TfrmBase> form = shell->open(QStringLiteral("TfrmHealthSettingsSecV"),
                                              pick ? QStringList{"RETURN=SI"} : QStringList{},
                                              QString::fromLatin1(kLibrary),
                                              [&](QObject*, StringList&) { finished = true; });
        auto* list = dynamic_cast<CatalogListForm*>(form.data());
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->acAceptar && list->acAceptar->isVisible());
        fd::focus(list->tvDatos);
        fd::pressKey(list->tvDatos, Qt::Key_Escape);
        fd::processEvents();
        EXPECT_EQ(!form || !form->isVisible(), pick);
        EXPECT_FALSE(finished);
        EXPECT_TRUE(results(QStringLiteral("TfrmHealthSettingsSecV")).isEmpty());
        catalog->close(form);
    }
}

// A value typed into the focused editor is taken before the required checks.
TEST_F(Services, SectionEditorPostsTheFocusedEditorBeforeItsChecks)
{
    reply(QStringLiteral("THospital.ActualizarSeccionLab"),
          Reply().table(QStringLiteral("result"), kSecCols, {{9, "INM", "INMUNOLOGIA", "LAB"}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsSecE"), {"Operacion=0", "SeccionId=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->btAceptar()->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Codigo para la Sección"));
    catalog->type(*f, QStringLiteral("dbCodigoSec"), QStringLiteral("INM"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre para la Sección"));

    auto* nombre = f->control(QStringLiteral("dbNombreSec"));
    fd::focus(nombre);
    fd::typeText(nombre, QStringLiteral("INMUNOLOGIA"));
    ASSERT_TRUE(f->editor(QStringLiteral("dbNombreSec"))->Modified());
    EXPECT_EQ(catalog->accept(*f), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarSeccionLab")).size(), 1);
    const QVariantMap sent =
        fd::tableRows(calls(QStringLiteral("THospital.ActualizarSeccionLab")).first().param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("NombreSec")).toString(), QStringLiteral("INMUNOLOGIA"));
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsSecE")).first().section('=', 0, 0), QStringLiteral("Seccion"));
}

TEST_F(Services, SectionEditorIsReadOnlyWithoutTheSectionRight)
{
    rights(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsSecE"), {"Operacion=1", "SeccionId=1"});
    ASSERT_TRUE(f);
    EXPECT_EQ(programsAsked(), QStringList{"HEALTHSETTINGSSEL"});
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
}

} // namespace
} // namespace hs
