// The patient list: its one call and the parameters it sends, the server-side filter
// row and the search dialog, the derivations of its rows, the unblocking and the insurer
// verification, the rights and the pick-list mode.
#include "health/beneficiaries/tests/BeneficiariesFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"

#include <QLineEdit>

namespace benef {
namespace {

class ListTest : public BeneficiariesFixture {
protected:
    QList<QVariantMap> paramsRows(int call) const
    {
        const QList<StandInRequest> all = calls("THospital.getBeneficiarios");
        return call < all.size() ? fd::tableRows(all[call].param("Params")) : QList<QVariantMap>();
    }
};

TEST_F(ListTest, TheFirstLoadSendsTheEmptySearchParameters)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Usuarios / Beneficiarios"));
    ASSERT_EQ(calls("THospital.getBeneficiarios").size(), 1);
    EXPECT_EQ(calls("THospital.getBeneficiarios").first().param("Params"),
              QStringLiteral(R"({"table":[["NumeroNit",1,15],["Nombre",1,60],["FiltroStr",1,250],["Registros",3,0],)"
                             R"(["HistoriaId",3,0],["FechaIni",11,0],["FechaFin",11,0],["EntidadId",3,0]],"data":[]})"));
    EXPECT_EQ(calls("THospital.getBeneficiarios").first().paramNames(), QStringList{"Params"});
}

TEST_F(ListTest, TypingInTheFilterRowAsksTheServerOnceTheTypingPauses)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ"), filaLista(13, "80111222", "RODRIGO DIAZ")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    GridColumn* nombre = list->tvDatos->columnByField("NombreBen");
    list->tvDatos->showFilterRow(nombre);
    list->tvDatos->setFilterText(nombre, "R");
    list->tvDatos->setFilterText(nombre, "RO");
    list->tvDatos->setFilterText(nombre, "ROD");
    EXPECT_EQ(calls("THospital.getBeneficiarios").size(), 1);
    clock.advanceMs(999);
    EXPECT_EQ(calls("THospital.getBeneficiarios").size(), 1);
    clock.advanceMs(1);
    ASSERT_EQ(calls("THospital.getBeneficiarios").size(), 2);
    const QList<QVariantMap> rows = paramsRows(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("FiltroStr").toString(), QStringLiteral("ROD"));
    EXPECT_FALSE(list->tvDatos->isFilterRowVisible());
    EXPECT_TRUE(list->tvDatos->filterText(nombre).isEmpty());
    // The reload's own clearing of the filter asks nothing more.
    clock.advanceMs(5000);
    EXPECT_EQ(calls("THospital.getBeneficiarios").size(), 2);

    // The filter cells hold no more than the server's field does.
    list->tvDatos->showFilterRow(nombre);
    list->tvDatos->setFilterText(nombre, "A");
    ASSERT_TRUE(list->tvDatos->filterEditor(nombre));
    EXPECT_EQ(list->tvDatos->filterEditor(nombre)->maxLength(), 250);
}

TEST_F(ListTest, ASearchReplacesTheParametersAndTheDialogIsKept)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    QPointer<TfrmBase> first;
    onModal("TfrmBeneficiariesFind", [&](TfrmBase& f) {
        first = &f;
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Usuarios"));
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edNumeroNit")->maxLength(), 15);
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edNombre")->maxLength(), 60);
        fd::typeText(fd::find<QWidget>(&f, "edNombre"), "ana");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    EXPECT_EQ(results("TfrmBeneficiariesFind"), (QStringList{"NUMERONIT=", "NOMBRE=ANA", "ENTIDADID=0"}));
    ASSERT_EQ(calls("THospital.getBeneficiarios").size(), 2);
    const QList<QVariantMap> rows = paramsRows(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("Nombre").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(rows.first().value("EntidadId").toInt(), 0);
    EXPECT_TRUE(rows.first().value("FiltroStr").isNull());
    EXPECT_TRUE(rows.first().value("Registros").isNull());

    // The same dialog again, with what was typed; an insurer and a count this time.
    reply("THospital.getEntidadXCodigo",
          Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Estado:S2", "Regimen:S2"},
                        {{3, "EPS001", "SALUD TOTAL", "SU", "C"}}));
    // The kept dialog is shown again without being asked for: it is driven as the modal window it is.
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* dialog = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(dialog);
        TfrmBase& f = *dialog;
        EXPECT_EQ(&f, first.data());
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edNombre")->text(), QStringLiteral("ANA"));
        fd::typeText(fd::find<QWidget>(&f, "dbEntidadId"), "EPS001");
        fd::find<SpinEdit>(&f, "edRegistros")->setValue(50);
        fd::clickButton(&f, "btAceptar");
        // A suspended insurer may still be searched by; its name shows.
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreFdo")->text(), QStringLiteral("SALUD TOTAL"));
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    EXPECT_EQ(results("TfrmBeneficiariesFind"), (QStringList{"NUMERONIT=", "NOMBRE=ANA", "ENTIDADID=3", "REGISTROS=50"}));
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS001"});
    EXPECT_EQ(paramsRows(2).value(0).value("Registros").toInt(), 50);
}

TEST_F(ListTest, AnUnknownInsurerKeepsTheSearchOpen)
{
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesFind", [&](TfrmBase& f) {
        fd::typeText(fd::find<QWidget>(&f, "dbEntidadId"), "XX9");
        fd::clickButton(&f, "btAceptar");
        EXPECT_TRUE(f.isVisible());
        fd::clickButton(&f, "btCancelar");
    });
    fd::trigger(list, "acBuscar");
    EXPECT_TRUE(messages.texts().contains("El código de Aseguradora especificado no fue encontrado")) << s(messages.texts().join('|'));
    EXPECT_EQ(calls("THospital.getBeneficiarios").size(), 1);
}

TEST_F(ListTest, RowsAreDerivedAndBlockedNamesStyled)
{
    reply("THospital.getBeneficiarios", lista({filaLista(1, "1", "UNO", "S", "S", 2),
                                               filaLista(2, "2", "DOS", "S", "N", 0),
                                               filaLista(3, "3", "TRES", "N", "N", 0, "S")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    TClientDataSet* rows = list->tbDatos();
    const struct {
        int indAnexo;
        const char* enfoque;
    } expected[] = {{1, "9S"}, {0, "VCA"}, {0, ""}};
    rows->First();
    for (const auto& e : expected) {
        EXPECT_EQ(rows->FieldByName("IndAnexo")->AsInteger(), e.indAnexo) << rows->RecNo();
        EXPECT_EQ(rows->FieldByName("EnfoqueDif")->AsString(), QString::fromLatin1(e.enfoque)) << rows->RecNo();
        rows->Next();
    }
    CellStyle* su = dm->getStyle("StateSU");
    ASSERT_TRUE(su);
    GridView* grid = list->tvDatos;
    ASSERT_TRUE(grid->OnGetContentStyle);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), grid->columnByField("NombreBen")), su);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), grid->columnByField("NumeroNit")), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), grid->columnByField("NombreBen")), nullptr);
    // Flags show "S" only when set; the blocking flag is not shown.
    EXPECT_EQ(grid->cellText(1, grid->columnByField("VictimaConf")), QStringLiteral("S"));
    EXPECT_EQ(grid->cellText(2, grid->columnByField("VictimaConf")), QString());
    EXPECT_FALSE(grid->columnByField("BloqueoCta")->Visible());
}

TEST_F(ListTest, AnEditedPatientShowsTheApproachOfItsNewFlags)
{
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ", "S", "S")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    TClientDataSet* rows = list->tbDatos();
    ASSERT_EQ(rows->FieldByName("EnfoqueDif")->AsString(), QStringLiteral("9S"));
    // The editor hands back the patient as saved: the flags changed, the row follows.
    struct Case {
        const char* victima;
        const char* cid9;
        const char* enfoque;
    };
    for (const Case& c : {Case{"S", "N", "VCA"}, Case{"N", "N", ""}, Case{"N", "S", "9S"}}) {
        reply("THospital.ActualizarBeneficiario", lista({filaLista(12, "52123456", "ANA PEREZ", c.victima, c.cid9)}));
        onModal("TfrmBeneficiariesEdit", [&](TfrmBase& f) { fd::clickButton(&f, "btAceptar"); });
        fd::trigger(list, "acEditar");
        EXPECT_EQ(rows->RecordCount(), 1);
        EXPECT_EQ(rows->FieldByName("EnfoqueDif")->AsString(), QString::fromLatin1(c.enfoque)) << c.victima << c.cid9;
    }
}

TEST_F(ListTest, UnblockingAsksFirstAndReplacesTheRow)
{
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ", "N", "N", 0, "S")}));
    reply("THospital.DesBloquearUsuarioXCita", lista({filaLista(12, "52123456", "ANA PEREZ", "N", "N", 0, "N")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(enabled(list, "acDesBloquear"));
    messages.answerDialog(mrNo);
    fd::trigger(list, "acDesBloquear");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma DesBloquear el usuario ANA PEREZ para asignación de nuevas Citas?"));
    EXPECT_TRUE(calls("THospital.DesBloquearUsuarioXCita").isEmpty());

    messages.answerDialog(mrYes);
    fd::trigger(list, "acDesBloquear");
    ASSERT_EQ(calls("THospital.DesBloquearUsuarioXCita").size(), 1);
    EXPECT_EQ(calls("THospital.DesBloquearUsuarioXCita").first().json.contains(R"("HistoriaId":"12")"), true);
    EXPECT_EQ(list->tbDatos()->FieldByName("BloqueoCta")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
    EXPECT_FALSE(enabled(list, "acDesBloquear"));
}

TEST_F(ListTest, F2VerifiesTheFocusedPatientWithTheInsurer)
{
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ")}));
    reply("TIntegracion.verificarUsuarioSanitas", lista({filaLista(12, "52123456", "ANA MARIA PEREZ")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    fd::pressKey(list->tvDatos, Qt::Key_F2);
    ASSERT_EQ(calls("TIntegracion.verificarUsuarioSanitas").size(), 1);
    EXPECT_EQ(lastParams("TIntegracion.verificarUsuarioSanitas"),
              (QStringList{"HistoriaId=12", "NumeroNit=52123456", "TipoDoc=CC", "Operacion=1"}));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA MARIA PEREZ"));
}

TEST_F(ListTest, RightsWithholdTheirActions)
{
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ", "N", "N", 0, "S")}));
    struct Case {
        const char* rights;
        QStringList on, off;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,BLQ=S", {"acNuevo", "acEditar", "acEliminar", "acSanitas", "acDesBloquear", "acVerLog"}, {}},
        {"RUN=S,BLQ=S", {"acEditar", "acDesBloquear", "acVerLog", "acBuscar", "acExcel"}, {"acNuevo", "acEliminar", "acSanitas"}},
        {"RUN=S,MOD=S", {"acNuevo", "acSanitas"}, {"acDesBloquear"}},
    };
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // the rights cached for the last list are asked again
        CatalogListForm* list = openList();
        ASSERT_TRUE(list) << c.rights;
        for (const QString& a : c.on)
            EXPECT_TRUE(enabled(list, a)) << c.rights << " " << s(a);
        for (const QString& a : c.off)
            EXPECT_FALSE(enabled(list, a)) << c.rights << " " << s(a);
        EXPECT_FALSE(list->acAceptar->isVisible());
        list->Free();
    }
}

TEST_F(ListTest, APickListReturnsTheIdentityNumberOnly)
{
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ")}));
    CatalogListForm* list = openList({"RETURN=SI"});
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->acAceptar->isVisible());
    EXPECT_EQ(list->acAceptar->text(), QStringLiteral("Seleccionar Usuario"));
    fd::pressKey(list->tvDatos, Qt::Key_Tab);
    EXPECT_EQ(results("TfrmBeneficiariesView"), QStringList{"result=52123456"});
}

TEST_F(ListTest, NewOnAnEmptyListPassesHistoryZeroAndTheSavedRowJoinsTheList)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesEdit", [&](TfrmBase& f) { fd::clickButton(&f, "btCancelar"); });
    fd::trigger(list, "acNuevo");
    EXPECT_EQ(params("TfrmBeneficiariesEdit"), (QStringList{"Operacion=0", "HistoriaId=0"}));
    EXPECT_EQ(lastParams("THospital.GetBeneficiarioTipoDoc"), QStringList{"HistoriaId=0"});

    // Edit saves and hands the row back to the list.
    reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA")}));
    StringList none;
    list->doUpdateForm(none);
    onModal("TfrmBeneficiariesEdit", [&](TfrmBase& f) { fd::clickButton(&f, "btAceptar"); });
    fd::trigger(list, "acEditar");
    EXPECT_EQ(params("TfrmBeneficiariesEdit"), (QStringList{"Operacion=1", "HistoriaId=12"}));
    EXPECT_EQ(results("TfrmBeneficiariesEdit"), (QStringList{"Beneficiario", "Operacion=1", "result=52123456"}));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA PEREZ"));
}

// Unblocking and checking with the insurer answer with the patient's row; a reply without
// it leaves the focused row as it was, never the row the call before brought back.
TEST_F(ListTest, AReplyWithoutThePatientsRowLeavesTheRowAsItWas)
{
    struct Case {
        const char* method;
        const char* action;
    };
    for (const Case& c : {Case{"THospital.DesBloquearUsuarioXCita", "acDesBloquear"},
                          Case{"TIntegracion.verificarUsuarioSanitas", "acSanitas"}}) {
        reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ", "N", "N", 0, "S"),
                                                   filaLista(13, "80111222", "LUIS ROJAS", "N", "N", 0, "S")}));
        CatalogListForm* list = openList();
        ASSERT_TRUE(list) << c.action;
        TClientDataSet* rows = list->tbDatos();
        messages.answerDialog(mrYes);
        reply(c.method, lista({filaLista(12, "52123456", "ANA MARIA PEREZ", "N", "N", 0, "N")}));
        fd::trigger(list, c.action);
        ASSERT_EQ(rows->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA MARIA PEREZ")) << c.action;

        rows->Next();
        ASSERT_EQ(rows->FieldByName("HistoriaId")->AsInteger(), 13) << c.action;
        messages.answerDialog(mrYes);
        reply(c.method, Reply().value("Total", 0));
        fd::trigger(list, c.action);
        EXPECT_EQ(rows->FieldByName("HistoriaId")->AsInteger(), 13) << c.action;
        EXPECT_EQ(rows->FieldByName("NombreBen")->AsString(), QStringLiteral("LUIS ROJAS")) << c.action;
        EXPECT_EQ(rows->FieldByName("BloqueoCta")->AsString(), QStringLiteral("S")) << c.action;
        EXPECT_EQ(rows->RecordCount(), 2) << c.action;
        list->close();
    }
}

} // namespace
} // namespace benef
