// A programme's services and a service's age ranges: the lists with their headers and
// care-route captions, the service editor's product and concept rule, and the age-range
// editor's required ages.
#include "health/preventionprograms/tests/PreventionProgramsFixture.h"

#include <QPushButton>

namespace pyp {
namespace {

class ServicesTest : public PreventionProgramsTest {
protected:
    void SetUp() override
    {
        PreventionProgramsTest::SetUp();
        reply("THospital.getServicioProgPyPForm",
              registroServicio({{5, 7, "890201", 40, "CONSULTA MEDICINA GENERAL", "01", "1", "", 4, 1, "06", "15", "", "", "1", 0}}));
        reply("THospital.getServicioProgPyPEdad", Reply().table("result", kEdadCols, {{3, 5, 7, 0.0, 5.0, "A"}}));
        reply("THospital.ActualizarServicioPyPEdad", Reply().table("result", kEdadCols, {{4, 5, 7, 0.0, 28.0, "D"}}));
        reply("THospital.ActualizarServicioPyP",
              Reply().table("result", kServicioCols, {{8, "890301", "CONSULTA CONTROL", "", "", "", 2}}));
    }

    CatalogListForm* openServ(const QStringList& lines)
    {
        return dynamic_cast<CatalogListForm*>(open("TfrmPreventionProgramsServ", lines));
    }
    CatalogListForm* openEdades(const QStringList& lines)
    {
        return dynamic_cast<CatalogListForm*>(open("TfrmPreventionProgramsSEdv", lines));
    }
    static QString headerCaption(CatalogListForm* list, int i)
    {
        // Captions and values alternate in the header, a caption first.
        QStringList texts;
        for (QLabel* l : list->pnHeader->findChildren<QLabel*>())
            if (!l->objectName().startsWith(QStringLiteral("lbHeader")))
                texts << l->text();
        return texts.value(i);
    }
    void setProduct(const QVariantList& row)
    {
        reply("THospital.getProductoXCodigo", Reply().table("result", kProductoCols, row.isEmpty() ? QList<QVariantList>{}
                                                                                                    : QList<QVariantList>{row}));
    }
};

TEST_F(ServicesTest, TheListsNameTheCareRouteOnlyInItsMode)
{
    struct Case {
        const char* alcance;
        const char* servicios;
        const char* edades;
        const char* header;
    };
    const QList<Case> cases{{"R", "Servicios x  Ruta Integral (RIAS)", "Edades x Servicios x Ruta Integral", "Ruta Int.:"},
                            {"", "Servicios x Programa", "Edades x Servicios x Programa", "Programa :"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alcance);
        CatalogListForm* serv = openServ({"ProgPyPId=5", QStringLiteral("Alcance=") + c.alcance});
        ASSERT_TRUE(serv);
        EXPECT_EQ(lastParams("THospital.getServiciosProgPyP"), QStringList{"ProgPyPId=5"});
        EXPECT_EQ(serv->Caption(), QString::fromUtf8(c.servicios));
        EXPECT_EQ(headerCaption(serv, 0), QString::fromUtf8(c.header));
        EXPECT_EQ(serv->headerValue(0)->text(), QStringLiteral("P01"));
        EXPECT_EQ(serv->headerValue(1)->text(), QStringLiteral("CONTROL PRENATAL"));

        ASSERT_TRUE(run(serv, "acEdades"));
        const fd::TestShell::Request* edades = request("TfrmPreventionProgramsSEdv");
        ASSERT_TRUE(edades);
        EXPECT_EQ(edades->library, QStringLiteral("PreventionPrograms.BPL"));
        EXPECT_EQ(edades->params, (QStringList{"ProgPyPId=5", "RegistroId=7", QStringLiteral("Alcance=") + c.alcance}));
        EXPECT_TRUE(edades->sameForm);
        auto* list = dynamic_cast<CatalogListForm*>(edades->form.data());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.edades));
        EXPECT_EQ(lastParams("THospital.getServiciosProgPyPEdad"), (QStringList{"ProgPyPId=5", "RegistroId=7"}));
        EXPECT_EQ(headerCaption(list, 0), QString::fromUtf8(c.header));
        EXPECT_EQ(list->headerValue(2)->text(), QStringLiteral("890201"));
        list->Free();
        serv->Free();
    }
}

TEST_F(ServicesTest, EdadesOnAnEmptyListOpensTheRangesOfServiceZero)
{
    reply("THospital.getServiciosProgPyP",
          Reply().table("result", kServicioCols, {}).table("Programa", kHeaderCols, {{"P01", "CONTROL PRENATAL", "", ""}}));
    CatalogListForm* serv = openServ({"ProgPyPId=5"});
    ASSERT_TRUE(serv);
    EXPECT_FALSE(action(serv, "acEditar")->isEnabled());
    ASSERT_TRUE(run(serv, "acEdades"));
    EXPECT_EQ(lastParams("THospital.getServiciosProgPyPEdad"), (QStringList{"ProgPyPId=5", "RegistroId=0"}));
}

TEST_F(ServicesTest, WithoutTheRightServicesAndRangesAreOnlyShown)
{
    permisos("RUN=S");
    CatalogListForm* serv = openServ({"ProgPyPId=5"});
    ASSERT_TRUE(serv);
    for (const char* name : {"acNuevo", "acEditar", "acEliminar", "acEdades"})
        EXPECT_FALSE(action(serv, name)->isEnabled()) << name;
    CatalogListForm* edades = openEdades({"ProgPyPId=5", "RegistroId=7"});
    ASSERT_TRUE(edades);
    for (const char* name : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(action(edades, name)->isEnabled()) << name;
}

TEST_F(ServicesTest, TheProductsConceptDecidesWhichDefaultsApply)
{
    struct Case {
        const char* name;
        QVariantList product;   // empty: no product of that code
        const char* error;
        bool consulta;
        bool finalidad;
    };
    const QList<Case> cases{
        {"consultation", {41, "890301", "CONSULTA CONTROL", "AC", "01"}, "", true, false},
        {"procedure", {42, "993510", "VACUNA", "AC", "03"}, "", false, true},
        {"no concept", {43, "MED01", "ACETAMINOFEN", "AC", ""}, "", false, false},
        {"suspended", {44, "890302", "CONSULTA VIEJA", "SU", "01"}, "El código de servicio especificado no se encuentra Disponible",
         false, false},
        {"unknown", {}, "El código de Medicamento/Procedimiento especificado no fue encontrado", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProduct(c.product);
        CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsSvrE", {"Operacion=0", "ProgPyPId=5", "RegistroId=7"});
        ASSERT_TRUE(ed);
        // A new service starts with no concept: both groups off.
        EXPECT_FALSE(ed->control("dbTipoConsId")->isEnabled());
        EXPECT_FALSE(ed->control("dbFinalidad")->isEnabled());
        EXPECT_EQ(ed->tbRegistro()->FieldByName("ProgPyPId")->AsInteger(), 5);
        EXPECT_EQ(typeAndLeave(ed, "dbCodigoProd", "890301"), QString::fromUtf8(c.error));
        EXPECT_EQ(lastParams("THospital.getProductoXCodigo"), QStringList{"CodigoProd=890301"});
        for (const char* name : {"dbTipoConsId", "dbFinalidCons", "dbCausaExt", "dbDiagnostico", "dbTipoDiagId", "lbTipoConsId"})
            EXPECT_EQ(fd::find<QWidget>(ed, name)->isEnabled(), c.consulta) << name;
        for (const char* name : {"dbFinalidad", "lbFinalidad"})
            EXPECT_EQ(fd::find<QWidget>(ed, name)->isEnabled(), c.finalidad) << name;
        if (!c.product.isEmpty() && !*c.error) {
            EXPECT_EQ(ed->tbRegistro()->FieldByName("ProductoId")->AsInteger(), c.product.at(0).toInt());
            EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreProd")->AsString(), c.product.at(2).toString());
        }
        catalog->close(ed);
    }
}

TEST_F(ServicesTest, TheServiceEditorOffersNoCareFormFirstAndNeedsTheService)
{
    reply("THospital.getServicioProgPyPForm", registroServicio({}));
    CatalogListForm* serv = openServ({"ProgPyPId=5"});
    ASSERT_TRUE(serv);
    bool ran = false;
    catalog->onEditor("TfrmPreventionProgramsSvrE", [&](CatalogEditorForm& ed) {
        ran = true;
        EXPECT_EQ(catalog->items(ed, "dbFormId").value(0), QStringLiteral("0=-- No Tiene Formulario de Atención --"));
        EXPECT_EQ(catalog->items(ed, "dbFormId").value(1), QStringLiteral("4=CONSULTA PRENATAL"));
        EXPECT_EQ(catalog->items(ed, "dbCausaExt").value(0), QStringLiteral("=-- No Asignado --"));
        EXPECT_EQ(catalog->items(ed, "dbFinalidCons").value(0), QStringLiteral("=-- No Asignado --"));
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado el servicio de salud"));
        EXPECT_TRUE(calls("THospital.ActualizarServicioPyP").isEmpty());
        setProduct({41, "890301", "CONSULTA CONTROL", "AC", "01"});
        EXPECT_EQ(typeAndLeave(&ed, "dbCodigoProd", "890301"), QString());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*serv, "acNuevo"));
    ASSERT_TRUE(ran);
    EXPECT_EQ(params("TfrmPreventionProgramsSvrE"), (QStringList{"Operacion=0", "ProgPyPId=5", "RegistroId=7"}));
    EXPECT_EQ(request("TfrmPreventionProgramsSvrE")->library, QStringLiteral("PREVENTIONPROGRAMS.BPL"));
    EXPECT_EQ(lastParams("THospital.getServicioProgPyPForm"), (QStringList{"ProgPyPId=5", "RegistroId=7"}));
    const QVariantMap sent = savedRecord("THospital.ActualizarServicioPyP");
    EXPECT_EQ(sent.value("CodigoProd").toString(), QStringLiteral("890301"));
    EXPECT_EQ(sent.value("ProductoId").toInt(), 41);
    EXPECT_EQ(serv->tbDatos()->RecordCount(), 2);
}

TEST_F(ServicesTest, ModifyingKeepsTheProductAndFollowsTheRecordsConcept)
{
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsSvrE", {"Operacion=1", "ProgPyPId=5", "RegistroId=7"});
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->control("dbCodigoProd")->isEnabled());
    EXPECT_TRUE(ed->control("dbTipoConsId")->isEnabled());
    EXPECT_FALSE(ed->control("dbFinalidad")->isEnabled());
    EXPECT_EQ(typeAndLeave(ed, "dbDiagnostico", "Z999"), QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
}

TEST_F(ServicesTest, ANewAgeRangeCarriesTheFocusedItemAndMayStartAtZero)
{
    CatalogListForm* edades = openEdades({"ProgPyPId=5", "RegistroId=7"});
    ASSERT_TRUE(edades);
    bool ran = false;
    catalog->onEditor("TfrmPreventionProgramsSEdE", [&](CatalogEditorForm& ed) {
        ran = true;
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("TipoEdad")->AsString(), QStringLiteral("A"));
        EXPECT_EQ(rec->FieldByName("ItemId")->AsInteger(), 3);
        EXPECT_EQ(rec->FieldByName("ProgPyPId")->AsInteger(), 5);
        EXPECT_EQ(rec->FieldByName("RegistroId")->AsInteger(), 7);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Edad Inicial"));
        catalog->type(ed, "dbEdadIni", 0);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Edad Final"));
        catalog->type(ed, "dbEdadFin", 0);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Edad Final"));
        catalog->choose(ed, "dbTipoEdad", "D");
        // An age below nothing is no age: refused like an empty one, the start first.
        catalog->type(ed, "dbEdadIni", -1);
        catalog->type(ed, "dbEdadFin", -28);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Edad Inicial"));
        catalog->type(ed, "dbEdadIni", 0);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Edad Final"));
        catalog->type(ed, "dbEdadFin", 28);
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*edades, "acNuevo"));
    ASSERT_TRUE(ran);
    EXPECT_EQ(params("TfrmPreventionProgramsSEdE"), (QStringList{"Operacion=0", "ProgPyPId=5", "RegistroId=7", "ItemId=3"}));
    EXPECT_EQ(lastParams("THospital.getServicioProgPyPEdad"), (QStringList{"ProgPyPId=5", "RegistroId=7", "ItemId=3"}));
    const QVariantMap sent = savedRecord("THospital.ActualizarServicioPyPEdad");
    EXPECT_EQ(sent.value("EdadIni").toDouble(), 0.0);
    EXPECT_FALSE(sent.value("EdadIni").isNull());
    EXPECT_EQ(sent.value("EdadFin").toDouble(), 28.0);
    EXPECT_EQ(sent.value("TipoEdad").toString(), QStringLiteral("D"));
    EXPECT_EQ(edades->tbDatos()->RecordCount(), 2);
}

// An age is counted in whole years, months or days: one typed with decimals is refused on
// Aceptar, its box keeping what was typed, instead of being sent as a fraction the box
// shows rounded (2.5 years shown as 3).
TEST_F(ServicesTest, AnAgeTypedWithDecimalsIsRefusedAsTyped)
{
    const struct {
        double ini;
        double fin;
        const char* box;
        const char* message;
    } cases[] = {
        {2.5, 28, "dbEdadIni", "La Edad Inicial debe ser un número entero"},
        {0, 27.4, "dbEdadFin", "La Edad Final debe ser un número entero"},
        {0.5, 0.5, "dbEdadIni", "La Edad Inicial debe ser un número entero"},
    };
    CatalogListForm* edades = openEdades({"ProgPyPId=5", "RegistroId=7"});
    ASSERT_TRUE(edades);
    for (const auto& c : cases) {
        bool ran = false;
        catalog->onEditor("TfrmPreventionProgramsSEdE", [&](CatalogEditorForm& ed) {
            ran = true;
            catalog->type(ed, "dbEdadIni", c.ini);
            catalog->type(ed, "dbEdadFin", c.fin);
            EXPECT_EQ(catalog->accept(ed), QString::fromUtf8(c.message)) << c.ini << " " << c.fin;
            auto* box = qobject_cast<CalcEdit*>(ed.control(QString::fromLatin1(c.box)));
            ASSERT_TRUE(box);
            EXPECT_EQ(ed.focusWidget(), box) << c.box;
            EXPECT_EQ(box->editValue().toDouble(), QString::fromLatin1(c.box) == QLatin1String("dbEdadIni") ? c.ini : c.fin);
        });
        catalog->run(*edades, "acNuevo");
        ASSERT_TRUE(ran);
        EXPECT_TRUE(calls("THospital.ActualizarServicioPyPEdad").isEmpty()) << c.ini << " " << c.fin;
    }
    // Whole ages are saved as typed.
    catalog->onEditor("TfrmPreventionProgramsSEdE", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbEdadIni", 2);
        catalog->type(ed, "dbEdadFin", 28);
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*edades, "acNuevo"));
    const QVariantMap sent = savedRecord("THospital.ActualizarServicioPyPEdad");
    EXPECT_EQ(sent.value("EdadIni").toDouble(), 2.0);
    EXPECT_EQ(sent.value("EdadFin").toDouble(), 28.0);
}

TEST_F(ServicesTest, ANewAgeRangeOnAnEmptyListCarriesItemZero)
{
    reply("THospital.getServiciosProgPyPEdad",
          Reply().table("result", kEdadCols, {}).table("Programa", kHeaderCols, {{"P01", "CONTROL PRENATAL", "890201", "CONSULTA"}}));
    reply("THospital.getServicioProgPyPEdad", Reply().table("result", kEdadCols, {}));
    CatalogListForm* edades = openEdades({"ProgPyPId=5", "RegistroId=7"});
    ASSERT_TRUE(edades);
    int item = -1;
    catalog->onEditor("TfrmPreventionProgramsSEdE", [&](CatalogEditorForm& ed) {
        item = ed.tbRegistro()->FieldByName("ItemId")->AsInteger();
    });
    ASSERT_TRUE(catalog->run(*edades, "acNuevo"));
    EXPECT_EQ(params("TfrmPreventionProgramsSEdE").value(3), QStringLiteral("ItemId="));
    EXPECT_EQ(lastParams("THospital.getServicioProgPyPEdad"), (QStringList{"ProgPyPId=5", "RegistroId=7", "ItemId=0"}));
    EXPECT_EQ(item, 0);
}

} // namespace
} // namespace pyp
