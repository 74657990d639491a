// The referral desk: the list as the server returns it with its states, the actions each
// state allows, the kept search dialog with its criteria and look-ups, and the closing of
// a referral.
#include "health/patientreferrals/tests/ReferralsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QLabel>

namespace referrals {
namespace {

class ListTest : public ReferralsFixture {
protected:
    // Focuses the row of that referral.
    static void at(TfrmBase* list, int id)
    {
        TClientDataSet* rows = datos(list);
        for (int i = 0; i < rows->RecordCount(); ++i) {
            focusCell(grid(list), i);
            if (rows->FieldByName("RemisionId")->AsInteger() == id)
                return;
        }
        ADD_FAILURE() << "no row " << id;
    }
    // The search dialog, made once and kept: each showing runs fn on it.
    QString search(TfrmBase* list, std::function<void(TfrmBase&)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* f = qobject_cast<TfrmBase*>(modal);
            if (!f)
                f = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(f);
            fn(*f);
        });
        EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
        return calls("THospital.getRemisionesSal").last().param("Params");
    }
    static void accept(TfrmBase& f)
    {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        if (f.isVisible()) {
            ADD_FAILURE() << "the search dialog stayed open";
            f.Close(mrCancel);
        }
    }
};

TEST_F(ListTest, TheListOpensWithNoCriteriaAndShowsEachStateAsItAllows)
{
    TfrmBase* list = openList({fila(9, "AC", ""), fila(10, "CE", "S"), fila(11, "AN", "N")});
    EXPECT_EQ(list->Caption(), QStringLiteral("Remisiones"));
    ASSERT_EQ(calls("THospital.getRemisionesSal").size(), 1);
    EXPECT_EQ(calls("THospital.getRemisionesSal").first().paramLines(),
              QStringList{R"(Params={"table":[["FechaIni",9,0],["FechaFin",9,0],["EntidadId",3,0],["HistoriaId",3,0],)"
                          R"(["Estado",1,2],["IpsRemitido",3,0],["TipoSerId",1,20],["SedeId",3,0],["CodigoSede",1,20],)"
                          R"(["NombreSede",1,20],["CodigoFdo",1,20],["NombreFdo",1,20]],"data":[]})"});
    // The list itself asks for no right.
    EXPECT_TRUE(programsAsked().isEmpty());

    GridView* g = grid(list);
    GridColumn* nombre = g->columnByField("NombreBen");
    EXPECT_EQ(g->formatSummary(nombre, SummaryKind::Count, nombre->FooterSummary.Format, g->footerValue(nombre)),
              QStringLiteral("3 Paciente(s)"));
    GridColumn* remitido = g->columnByField("IndRemite");
    EXPECT_EQ(remitido->Caption(), QStringLiteral("Remitido"));
    EXPECT_EQ(g->cellText(1, remitido), QStringLiteral("Si"));
    EXPECT_EQ(g->cellText(2, remitido), QStringLiteral("No"));
    EXPECT_FALSE(g->columnByField("Estado")->Visible());
    const auto style = [&](int row) { return g->OnGetContentStyle(GridRecord(g, row), nombre); };
    EXPECT_EQ(style(0), nullptr);
    EXPECT_EQ(style(1), dm->getStyle("StateCE"));
    EXPECT_EQ(style(2), dm->getStyle("StateAN"));

    struct Case {
        int id;
        bool cerrar, imprimir;
    };
    for (const Case& c : {Case{9, true, true}, Case{10, false, true}, Case{11, false, false}}) {
        SCOPED_TRACE(c.id);
        at(list, c.id);
        EXPECT_TRUE(enabled(list, "acEditar"));
        EXPECT_TRUE(enabled(list, "acDetalle"));
        EXPECT_EQ(enabled(list, "acCerrarRem"), c.cerrar);
        EXPECT_EQ(enabled(list, "acImprimir"), c.imprimir);
        EXPECT_FALSE(enabled(list, "acAnular"));
    }
    EXPECT_TRUE(enabled(list, "acBuscar"));
    EXPECT_TRUE(enabled(list, "acExcel"));
}

// A search whose reply brings no list shows none: not the rows of the search before, as
// if they answered the new criteria.
TEST_F(ListTest, ASearchAnsweredWithoutAListShowsNoRowsOfTheOneBefore)
{
    TfrmBase* list = openList({fila(8), fila(9)});
    ASSERT_EQ(datos(list)->RecordCount(), 2);
    reply("THospital.getRemisionesSal", Reply().value("Mensaje", "OK").json());
    search(list, [](TfrmBase& f) { accept(f); });
    ASSERT_EQ(calls("THospital.getRemisionesSal").size(), 2);
    TClientDataSet* rows = datos(list);
    EXPECT_TRUE(!rows || !rows->Active() || rows->IsEmpty());
    EXPECT_FALSE(enabled(list, "acEditar"));
}

TEST_F(ListTest, AnEmptyListOffersOnlyTheSearch)
{
    TfrmBase* list = openList({});
    for (const char* a : {"acEditar", "acDetalle", "acCerrarRem", "acImprimir", "acExcel", "acAnular"})
        EXPECT_FALSE(enabled(list, a)) << a;
    EXPECT_TRUE(enabled(list, "acBuscar"));
}

TEST_F(ListTest, TheNotesOpenInTheListsTabOnlyWithTheRightToRunTheModule)
{
    TfrmBase* list = openList({fila(9)});
    permisos(QStringLiteral("MOD=S"));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la "
                             "aplicación por la autorización."));
    EXPECT_TRUE(calls("THospital.getNovedadesRemisionSal").isEmpty());
}

TEST_F(ListTest, TheSearchSendsWhatIsGivenAndIsKeptForTheNextOne)
{
    TfrmBase* list = openList();
    // Opened the first time: yesterday to today, every state.
    QString params = search(list, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Remisiones"));
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(2024, 3, 30));
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaFin")->Date(), naive::dateTime(2024, 3, 31));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Todas las Remisiones"));
        accept(f);
    });
    EXPECT_EQ(results("TfrmPatientReferralsFind"), (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024"}));
    EXPECT_TRUE(params.contains(QStringLiteral(R"("data":[[1711756800,1711843200,null,null,null,)")))
        << params.toStdString();

    // The voided ones of an insurer typed and then erased: no insurer goes.
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"Estado:S2", "FondoId:I", "NombreFdo"},
                                                       {{"AC", 31, "SALUD TOTAL"}}));
    search(list, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(2024, 3, 30));
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "eps01"), QString());
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edEntidadId")->Tag(), 31);
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreFdo")->text(), QStringLiteral("SALUD TOTAL"));
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", ""), QString());
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edEntidadId")->Tag(), 0);
        // No name is left beside an emptied box.
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreFdo")->text(), QString());
        fd::find<ImageComboBox>(&f, "cbEstado")->setItemIndex(3);
        accept(f);
    });
    EXPECT_EQ(results("TfrmPatientReferralsFind"),
              (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "ESTADO=AN"}));

    // Everything cleared: no line at all, and the list asks with no criteria again.
    params = search(list, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Remisiones Anuladas"));
        fd::find<DateEdit>(&f, "edFechaIni")->clear();
        fd::find<DateEdit>(&f, "edFechaFin")->clear();
        fd::find<ImageComboBox>(&f, "cbEstado")->setItemIndex(0);
        accept(f);
    });
    EXPECT_TRUE(results("TfrmPatientReferralsFind").isEmpty());
    EXPECT_TRUE(params.endsWith(QStringLiteral(R"("data":[]})"))) << params.toStdString();
    EXPECT_EQ(calls("THospital.getRemisionesSal").size(), 4);
}

// A code refused when its box was left stays in the box; the search checks it again and
// stops, instead of searching every insurer's or patient's referrals under it.
TEST_F(ListTest, ASearchCodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnSearching)
{
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        QString message;
    } cases[] = {
        {"edEntidadId", "THospital.getEntidadXCodigo", Reply().table("result", {"Estado:S2", "FondoId:I", "NombreFdo"}, {}),
         QStringLiteral("El código de Aseguradora especificado no fue encontrado")},
        {"edHistoriaId", "THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}),
         QStringLiteral("El número de Identificación especificado no fue encontrado.")},
    };
    TfrmBase* list = openList();
    const int antes = int(calls("THospital.getRemisionesSal").size());
    for (const auto& c : cases) {
        reply(QString::fromLatin1(c.method), c.reply);
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* f = qobject_cast<TfrmBase*>(modal);
            if (!f)
                f = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(f);
            EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QStringLiteral("ZZ9")), c.message) << c.box;
            fd::focus(fd::find<QWidget>(f, "edFechaFin"));   // the user goes on to another box
            messages.clear();
            fd::clickButton(f, QStringLiteral("btAceptar"));
            EXPECT_FALSE(messages.texts().isEmpty()) << c.box;
            EXPECT_EQ(messages.lastText(), c.message) << c.box;
            EXPECT_TRUE(f->isVisible()) << c.box;
            if (f->isVisible()) {
                fd::find<LookupComboBox>(f, QString::fromLatin1(c.box))->setText(QString());
                f->Close(mrCancel);
            }
        });
        run(list, QStringLiteral("acBuscar"));
    }
    EXPECT_EQ(int(calls("THospital.getRemisionesSal").size()), antes);
}

TEST_F(ListTest, TheSearchRefusesUnknownOrInactiveInsurersAndPatients)
{
    TfrmBase* list = openList();
    search(list, [&](TfrmBase& f) {
        struct Case {
            QByteArray reply;
            const char* message;
        };
        const QStringList cols{"Estado:S2", "FondoId:I", "NombreFdo"};
        const Case cases[] = {
            {Reply().table("result", cols, {}), "El código de Aseguradora especificado no fue encontrado"},
            {Reply().table("result", cols, {{"IN", 31, "SALUD TOTAL"}}),
             "La entidad Aseguradora especificada no se encuentra Activa"},
        };
        for (const Case& c : cases) {
            reply("THospital.getEntidadXCodigo", c.reply);
            EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "EPS01"), QString::fromUtf8(c.message));
            EXPECT_EQ(fd::find<LookupComboBox>(&f, "edEntidadId")->Tag(), 0);
        }
        EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS01"});
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", ""), QString());

        // A number typed without choosing a row of the drop-down goes without a document type.
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}));
        EXPECT_EQ(typeAndLeave(&f, "edHistoriaId", "123"),
                  QStringLiteral("El número de Identificación especificado no fue encontrado."));
        EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {{40, "ANA ROJAS"}}));
        EXPECT_EQ(typeAndLeave(&f, "edHistoriaId", "123"), QString());
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edHistoriaId")->Tag(), 40);
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreBen")->text(), QStringLiteral("ANA ROJAS"));
        // A number refused afterwards takes the name of the one before away with its id.
        const QByteArray ana = Reply().table("result", {"HistoriaId:I", "NombreBen"}, {{40, "ANA ROJAS"}});
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}));
        EXPECT_FALSE(typeAndLeave(&f, "edHistoriaId", "999").isEmpty());
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edHistoriaId")->Tag(), 0);
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreBen")->text(), QString());
        reply("THospital.getBeneficiXNit", ana);
        EXPECT_EQ(typeAndLeave(&f, "edHistoriaId", "123"), QString());
        accept(f);
    });
    EXPECT_EQ(results("TfrmPatientReferralsFind"),
              (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "HISTORIAID=40"}));
}

// Two patients may share a number under different document types: the one the user chose
// in the drop-down is the one looked up.
TEST_F(ListTest, TheSearchLooksThePatientUpWithTheDocumentTypeOfTheChosenRow)
{
    TfrmBase* list = openList();
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {{40, "ANA ROJAS"}}));
    search(list, [&](TfrmBase& f) {
        auto* box = fd::find<LookupComboBox>(&f, "edHistoriaId");
        TFindHosp* find = f.findChild<TFindHosp*>();
        ASSERT_TRUE(find);
        find->setActive(false);   // the tests fill the drop-down themselves
        TClientDataSet* lista = find->listDataSet(box);
        ASSERT_TRUE(lista);
        lista->AppendRecord({"123", "CC", "ANA ROJAS"});
        lista->AppendRecord({"123", "TI", "ANA ROJAS MENOR"});
        lista->First();
        const struct {
            int chosenRow;   // -1: the number typed without moving in the list
            const char* tipo;
        } cases[] = {{-1, "CC"}, {1, "TI"}, {0, "CC"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.chosenRow);
            box->setDroppedDown(true);
            if (c.chosenRow >= 0)
                box->setListCurrentRow(c.chosenRow);
            box->setDroppedDown(false);
            EXPECT_EQ(typeAndLeave(&f, "edHistoriaId", "123"), QString());
            EXPECT_EQ(lastParams("THospital.getBeneficiXNit"),
                      (QStringList{QStringLiteral("TipoDoc=") + QLatin1String(c.tipo), "NumeroNit=123"}));
        }
        f.Close(mrCancel);
    });
}

TEST_F(ListTest, ClosingWithoutAChoiceSendsNothingAndAnAnswerReplacesTheRow)
{
    TfrmBase* list = openList({fila(8), fila(9)});
    at(list, 9);
    onModal(QStringLiteral("TfrmPatientReferralsCerr"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Cerrar Remisión"));
        auto* group = fd::find<TCheckGroup>(&f, "cgIndRemite");
        EXPECT_EQ(group->title(), QStringLiteral("El Paciente fue remitido ?"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado si el Paciente fue Remitido"));
        EXPECT_TRUE(group->hasFocus() || group->isAncestorOf(QApplication::focusWidget()));
        EXPECT_TRUE(calls("THospital.CerrarRemisionSal").isEmpty());
        EXPECT_TRUE(f.isVisible());
        reply("THospital.CerrarRemisionSal", Reply().table("result", kListaCols, {fila(9, "CE", "N")}));
        group->setItemIndex(1);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acCerrarRem")));
    EXPECT_EQ(lastParams("THospital.CerrarRemisionSal"), (QStringList{"RemisionId=9", "IndRemite=N"}));
    TClientDataSet* rows = datos(list);
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName("RemisionId")->AsInteger(), 9);
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    GridView* g = grid(list);
    const int row = g->focusedSourceRow();
    EXPECT_EQ(g->cellText(row, g->columnByField("IndRemite")), QStringLiteral("No"));
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, row), g->columnByField("NombreBen")), dm->getStyle("StateCE"));
    EXPECT_FALSE(enabled(list, "acCerrarRem"));
    EXPECT_TRUE(enabled(list, "acImprimir"));
}

TEST_F(ListTest, ACancelledDialogLeavesTheRowAsItWas)
{
    TfrmBase* list = openList({fila(9)});
    onModal(QStringLiteral("TfrmPatientReferralsCerr"), [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acCerrarRem")));
    EXPECT_TRUE(calls("THospital.CerrarRemisionSal").isEmpty());
    EXPECT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

} // namespace
} // namespace referrals
