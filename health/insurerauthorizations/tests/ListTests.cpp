// The authorization list: the program its rights are asked of, its caption and actions
// by opening, the criteria of an admission and of the search dialog, the annulled rows
// and what the editors hand back.
#include "health/insurerauthorizations/tests/AuthorizationsFixture.h"

#include "platform/widgets/Editors.h"
#include <QPointer>
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace authorizations {
namespace {

class ListTest : public AuthorizationsFixture {};

TEST_F(ListTest, AnAdmissionsListAsksItsProgramFixesItsCriteriaAndDisablesTheSearch)
{
    TfrmBase* list = openList({"TipoAutId=2", "IngresoId=5"});
    EXPECT_EQ(programsAsked(), QStringList{"INSURERAUTHORIZATIONSAPR"});
    EXPECT_EQ(list->Caption(), QStringLiteral("Aut. Servicios Ingreso 5"));
    EXPECT_FALSE(enabled(list, "acBuscar"));
    EXPECT_TRUE(enabled(list, "acNuevo"));
    EXPECT_TRUE(enabled(list, "acAnular"));
    ASSERT_EQ(calls("THospital.getAutorizacionesParam").size(), 1);
    EXPECT_EQ(calls("THospital.getAutorizacionesParam").first().param("Params"),
              QStringLiteral(R"({"table":[["AutorizaId",3,0],["TipoAutId",3,0],["FechaIni",11,0],["FechaFin",11,0],)"
                             R"(["IngresoId",3,0],["HistoriaId",3,0],["EntidadId",3,0],["Estado",1,2]],)"
                             R"("data":[[null,2,null,null,5,null,null,null]]})"));
    EXPECT_EQ(datos(list)->RecordCount(), 1);
}

TEST_F(ListTest, TheProgramKeyFollowsTheServerGenerationAndTheType)
{
    struct Case {
        const char* version;
        const char* lines;
        const char* program;
        const char* caption;
        bool nuevo;
    };
    const Case cases[] = {
        {"3.0", "TipoAutId=2", "INSURERAUTHORIZATIONS.BPL", "Autorización Servicios", true},
        {"4.0", "TipoAutId=1", "INSURERAUTHORIZATIONSAIU", "Informe Atención Urgencias", false},
        {"4.0", "", "INSURERAUTHORIZATIONS.BPL", "Autorizaciones E.P.S.", false},
        {"4.0", "TipoAutId=X", "INSURERAUTHORIZATIONS.BPL", "Autorizaciones E.P.S.", false},
        {"10.0", "TipoAutId=2", "INSURERAUTHORIZATIONSAPR", "Autorización Servicios", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.lines);
        version(c.version);
        reply("THospital.getRegistrosAutorizacion", Reply().table("result", {"RegistroId:I"}, {}));
        const int before = int(programsAsked().size());
        TfrmBase* list = openList(QString::fromLatin1(c.lines).isEmpty() ? QStringList() : QStringList{QString::fromLatin1(c.lines)});
        (void)before;
        ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
        ASSERT_NE(request(QStringLiteral("TfrmInsurerAuthorizationsSolc")), nullptr);
        EXPECT_EQ(request(QStringLiteral("TfrmInsurerAuthorizationsSolc"))->library, QString::fromLatin1(c.program));
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(enabled(list, "acNuevo"), c.nuevo);
        EXPECT_TRUE(enabled(list, "acBuscar"));
        list->Close();
    }
}

TEST_F(ListTest, WithoutTheRightOrWithoutATypeNothingIsCreatedOrEdited)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = openList({"TipoAutId=2"});
    EXPECT_FALSE(enabled(list, "acNuevo"));
    list->Close();

    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* libre = openList({});
    ASSERT_TRUE(enabled(libre, "acEditar"));
    ASSERT_TRUE(run(libre, QStringLiteral("acEditar")));
    ASSERT_TRUE(run(libre, QStringLiteral("acAnular")));
    EXPECT_TRUE(calls("THospital.getAutorizacionProcParam").isEmpty());
    EXPECT_TRUE(calls("THospital.getAutorizacionIUrgParam").isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(ListTest, AnnulledRowsTakeTheirStyleAndCannotBeAnnulledAgain)
{
    TfrmBase* list = openList({"TipoAutId=2"}, {fila(12, 2), fila(13, 2, "AN")});
    GridView* g = grid(list);
    ASSERT_TRUE(g->OnGetContentStyle);
    const QColor annulled = dm->getStyle(QStringLiteral("StateAN"))->Color;
    focusCell(g, 1);
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 1), nullptr)->Color, annulled);
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 0), nullptr), nullptr);
    EXPECT_FALSE(enabled(list, "acAnular"));
    EXPECT_TRUE(enabled(list, "acEditar"));
    focusCell(g, 0);
    EXPECT_TRUE(enabled(list, "acAnular"));
}

// A search whose reply brings no list shows none: not the rows of the search before, as
// if they answered the new criteria.
TEST_F(ListTest, ASearchAnsweredWithoutAListShowsNoRowsOfTheOneBefore)
{
    TfrmBase* list = openList({"TipoAutId=2"}, {fila(12, 2), fila(13, 2)});
    ASSERT_EQ(datos(list)->RecordCount(), 2);
    reply("THospital.getAutorizacionesParam", Reply().value("Mensaje", "OK"));
    onModal(QStringLiteral("TfrmInsurerAuthorizationsFind"),
        [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_EQ(calls("THospital.getAutorizacionesParam").size(), 2);
    TClientDataSet* rows = datos(list);
    EXPECT_TRUE(!rows || !rows->Active() || rows->IsEmpty());
    EXPECT_FALSE(enabled(list, "acEditar"));
}

// An insurer refused when its box was left stays in the box; the search checks it again
// and stops, instead of searching every insurer's requests under it.
TEST_F(ListTest, AnInsurerRefusedWhenItsBoxWasLeftIsRefusedAgainOnSearching)
{
    const QString refused = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
    TfrmBase* list = openList({"TipoAutId=2"});
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    onModal(QStringLiteral("TfrmInsurerAuthorizationsFind"), [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edEntidadId"), QStringLiteral("XX9")), refused);
        fd::focus(fd::find<QWidget>(&f, "edAutorizaId"));   // the user goes on to another box
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.lastText(), refused);
        EXPECT_TRUE(f.isVisible());
        if (f.isVisible())
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    run(list, QStringLiteral("acBuscar"));
    EXPECT_EQ(calls("THospital.getAutorizacionesParam").size(), 1);
}

TEST_F(ListTest, TheSearchSendsItsCriteriaInOrderAndKeepsThemForTheNextOne)
{
    const QDateTime hoy = naive::today();
    const auto fecha = [](const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    TfrmBase* list = openList({"TipoAutId=2"});
    onModal(QStringLiteral("TfrmInsurerAuthorizationsFind"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Autorizaciones"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edEntidadId"), QStringLiteral("XX9")),
                  QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edEntidadId")->Tag(), 0);
        fd::find<LookupComboBox>(&f, "edEntidadId")->setText(QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const auto* r = request(QStringLiteral("TfrmInsurerAuthorizationsFind"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, QStringList{"TipoAutId=2"});
    EXPECT_EQ(r->results, (QStringList{"TipoAutId=2", "FechaIni=" + fecha(hoy.addDays(-7)), "FechaFin=" + fecha(hoy),
                                       "HistoriaId=0", "EntidadId=0", "Estado=AC"}));
    ASSERT_EQ(calls("THospital.getAutorizacionesParam").size(), 2);
    const QList<QVariantMap> criterios = fd::tableRows(calls("THospital.getAutorizacionesParam").last().param("Params"));
    ASSERT_EQ(criterios.size(), 1);
    EXPECT_EQ(criterios.first().value("TipoAutId").toInt(), 2);
    EXPECT_EQ(criterios.first().value("EntidadId").toInt(), 0);
    EXPECT_EQ(criterios.first().value("Estado").toString(), QStringLiteral("AC"));
    EXPECT_FALSE(criterios.first().value("FechaFin").isNull());

    QPointer<TfrmBase> kept;
    // The kept dialog shows what was chosen; a cleared end date sends no end.
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmInsurerAuthorizationsFind"));
        ASSERT_NE(dialog, nullptr);
        TfrmBase& f = *dialog;
        kept = dialog;
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaIni")->Date(), hoy.addDays(-7));
        fd::find<ImageComboBox>(&f, "cbEstado")->setItemIndex(2);
        fd::find<DateEdit>(&f, "edFechaFin")->clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->Results().text().contains(QStringLiteral("FechaFin="))) << kept->Results().text().toStdString();
    const QList<QVariantMap> segundo = fd::tableRows(calls("THospital.getAutorizacionesParam").last().param("Params"));
    ASSERT_EQ(segundo.size(), 1);
    EXPECT_TRUE(segundo.first().value("FechaFin").isNull());
    EXPECT_EQ(segundo.first().value("Estado").toString(), QStringLiteral("AN"));
    EXPECT_TRUE(kept->Results().text().contains(QStringLiteral("Estado=AN")));
}

// A name beside a search box belongs to the code in it: a refused or emptied code takes
// its name away, so no criterion seems to filter that the dialog sends as none.
TEST_F(ListTest, TheSearchNameLabelsGoWithTheirCodes)
{
    server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS01")}},
              Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{7, "SALUD TOTAL", "AC"}}));
    server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("XX9")}},
              Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("123")}},
              Reply().table("result", {"HistoriaId:I", "NombreBen"}, {{40, "ANA ROJAS"}}));
    server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("999")}},
              Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}));
    TfrmBase* list = openList({"TipoAutId=2"});
    struct Case {
        const char* box;
        const char* label;
        const char* good;
        const char* name;
        const char* bad;
    };
    const Case cases[] = {{"edEntidadId", "lbNombreFdo", "EPS01", "SALUD TOTAL", "XX9"},
                          {"edHistoriaId", "lbNombreBen", "123", "ANA ROJAS", "999"}};
    onModal(QStringLiteral("TfrmInsurerAuthorizationsFind"), [&](TfrmBase& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            const auto label = [&] { return fd::find<QLabel>(&f, QLatin1String(c.label))->text(); };
            auto* box = fd::find<LookupComboBox>(&f, QLatin1String(c.box));
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QLatin1String(c.good)), QString());
            EXPECT_EQ(label(), QLatin1String(c.name));
            EXPECT_FALSE(typeAndLeave(&f, QLatin1String(c.box), QLatin1String(c.bad)).isEmpty());
            EXPECT_EQ(box->Tag(), 0);
            EXPECT_EQ(label(), QString());
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QLatin1String(c.good)), QString());
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QString()), QString());
            EXPECT_EQ(box->Tag(), 0);
            EXPECT_EQ(label(), QString());
        }
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
}

TEST_F(ListTest, TheEditorsRecordIsAppliedAndAnAnnulledOneLeavesTheList)
{
    TfrmBase* list = openList({"TipoAutId=2", "IngresoId=5"}, {fila(12, 2), fila(13, 2)});
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({.id = 13})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.AnularAutorizacion", Reply().table("result", kListaCols, {fila(13, 2, "AN")}));
    focusCell(grid(list), 1);
    onModal(QStringLiteral("TfrmInsurerAuthorizationsProc"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Anular Autorización Procedimientos?"));
        // The request goes as stored: neither its diagnoses nor its lines can change.
        for (const char* control : {"dbCodigoFdo", "dbJustifica", "dbDiagnostPpal", "cbCausaExt"})
            EXPECT_FALSE(fd::find<QWidget>(&f, QLatin1String(control))->isEnabled()) << control;
        for (const char* linea : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_FALSE(action(&f, QLatin1String(linea))->isEnabled()) << linea;
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_TRUE(lastParams("THospital.getAutorizacionProcParam").contains("AutorizaId=13"));
    EXPECT_TRUE(lastParams("THospital.AnularAutorizacion").contains("Operacion=2"));
    ASSERT_EQ(datos(list)->RecordCount(), 1);
    EXPECT_EQ(datos(list)->FieldByName("AutorizaId")->AsInteger(), 12);
}

// A request the server saved or annulled closes its editor even when the list fails to
// take the row back: left open, a second "Aceptar" would store or annul it again.
TEST_F(ListTest, ASavedOrAnnulledRequestClosesItsEditorEvenWhenTheListFailsToTakeIt)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({.id = 13})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.ActualizarAutorizacion", Reply().table("result", kListaCols, {fila(13, 2)}));
    reply("THospital.AnularAutorizacion", Reply().table("result", kListaCols, {fila(13, 2, "AN")}));
    for (const char* method : {"THospital.ActualizarAutorizacion", "THospital.AnularAutorizacion"}) {
        SCOPED_TRACE(method);
        messages.clear();
        const bool anular = QLatin1String(method) == QLatin1String("THospital.AnularAutorizacion");
        const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmInsurerAuthorizationsProc"),
            {anular ? QStringLiteral("Operacion=2") : QStringLiteral("Operacion=1"), "AutorizaId=13", "IngresoId=5"},
            [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
        EXPECT_FALSE(open) << "the editor of a request the server stored stayed open";
        EXPECT_EQ(calls(QLatin1String(method)).size(), 1) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join('\n').toStdString();
    }
}

} // namespace
} // namespace authorizations
