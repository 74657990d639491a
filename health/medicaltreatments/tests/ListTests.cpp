// The treatments desk: the list as the server returns it with its states, the actions
// each state and right allow, the kept search dialog with its criteria and look-ups, the
// detail opened in a tab and the finishing of a treatment.
#include "health/medicaltreatments/tests/TreatmentsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include "platform/system/DesktopService.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

namespace treatments {
namespace {

class ListTest : public TreatmentsFixture {
protected:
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
        return calls("THospital.getTratamientos").last().param("Params");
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

TEST_F(ListTest, TheListOpensWithAnEmptyParameterTableAndShowsEachStateAsItAllows)
{
    TfrmBase* list = openList({fila(11, "AN"), fila(9, "AC"), fila(10, "CE", 0)});
    EXPECT_EQ(list->Caption(), QStringLiteral("Tratamientos"));
    ASSERT_EQ(calls("THospital.getTratamientos").size(), 1);
    const QString params = calls("THospital.getTratamientos").first().param("Params");
    EXPECT_TRUE(params.endsWith(QStringLiteral(R"("data":[]})"))) << params.toStdString();
    EXPECT_TRUE(params.contains(QStringLiteral(R"(["TipoTrtUd",3,0])"))) << params.toStdString();

    // In the order of their ids.
    TClientDataSet* rows = datos(list);
    EXPECT_EQ(moduletest::rowsOf(*rows, {"TratamId"}), (QStringList{"9", "10", "11"}));
    GridView* g = grid(list);
    GridColumn* tipo = g->columnByField("TipoTrtId");
    EXPECT_EQ(tipo->Caption(), QStringLiteral("Tipo Tratamiento"));
    EXPECT_EQ(g->cellText(0, tipo), QStringLiteral("Odontológico"));
    EXPECT_EQ(g->cellText(1, tipo), QString());
    // Only the finished one shows its end (its last change) and who finished it.
    GridColumn* fin = g->columnByField("FechaFin");
    GridColumn* quien = g->columnByField("NombreFin");
    EXPECT_EQ(g->cellText(0, fin), QString());
    EXPECT_EQ(g->cellText(0, quien), QString());
    EXPECT_EQ(g->cellText(1, fin), QStringLiteral("28/03/2024"));
    EXPECT_EQ(g->cellText(1, quien), QStringLiteral("DR. PAEZ"));
    EXPECT_EQ(g->cellText(2, fin), QString());
    EXPECT_FALSE(g->columnByField("Estado")->Visible());
    GridColumn* nombre = g->columnByField("NombreBen");
    const auto style = [&](int row) { return g->OnGetContentStyle(GridRecord(g, row), nombre); };
    EXPECT_EQ(style(0), nullptr);
    EXPECT_EQ(style(1), dm->getStyle("StateCE"));
    EXPECT_EQ(style(2), dm->getStyle("StateAN"));

    struct Case {
        int id;
        bool finalizar;
    };
    for (const Case& c : {Case{9, true}, Case{10, false}, Case{11, false}}) {
        SCOPED_TRACE(c.id);
        at(list, c.id);
        EXPECT_TRUE(enabled(list, "acDetalle"));
        EXPECT_EQ(enabled(list, "acFinalizar"), c.finalizar);
    }
    EXPECT_TRUE(enabled(list, "acBuscar"));
    EXPECT_EQ(action(list, QStringLiteral("acBuscar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(action(list, QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::Key_Return));
}

TEST_F(ListTest, WithoutTheRightToFinishTheActionStaysOff)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* list = openList({fila(9, "AC")});
    at(list, 9);
    EXPECT_TRUE(enabled(list, "acDetalle"));
    EXPECT_FALSE(enabled(list, "acFinalizar"));
    EXPECT_TRUE(programsAsked().contains(QString::fromLatin1(kLibrary)));
}

TEST_F(ListTest, AnEmptyListOffersOnlyTheSearch)
{
    TfrmBase* list = openList({});
    for (const char* a : {"acDetalle", "acFinalizar"})
        EXPECT_FALSE(enabled(list, a)) << a;
    EXPECT_TRUE(enabled(list, "acBuscar"));
}

TEST_F(ListTest, TheDetailOpensInATabOfItsOwnWithTheTreatmentsId)
{
    TfrmBase* list = openList({fila(9), fila(12)});
    reply("THospital.getDetalleTratamiento", Reply().table("result", {"ItemId:I", "Estado:S2"}, {}).json());
    at(list, 12);
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmMedicalTreatmentsTrat"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QString::fromLatin1(kLibrary));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalTreatmentsTrat")), QStringList{"TratamId=12"});
    EXPECT_EQ(lastParams("THospital.getDetalleTratamiento"), QStringList{"TratamId=12"});

    // A double click on a row opens it too.
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosNombreBen"));
    EXPECT_EQ(lastParams("THospital.getDetalleTratamiento"), QStringList{"TratamId=9"});
}

TEST_F(ListTest, TheListIsCopiedToASpreadsheetUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    TfrmBase* list = openList({fila(9), fila(10, "CE")});
    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    ASSERT_FALSE(desktop.opened.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(desktop.opened.last()).fileName().startsWith(QStringLiteral("Proyectos")))
        << desktop.opened.last().toStdString();
}

TEST_F(ListTest, TheSearchSendsEachCriterionOnlyWhenGivenAndTheRegimesAlways)
{
    TfrmBase* list = openList();
    // Opened the first time: yesterday to today, every state and type, the session's site.
    QString sent = search(list, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Tratamientos"));
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(2024, 3, 30));
        EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaFin")->Date(), naive::dateTime(2024, 3, 31));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Todos los Tratamientos"));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbTipoTrtId")->currentText(), QStringLiteral("Todos los Tratamientos"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edSedeId")->Tag(), 4);
        EXPECT_EQ(fd::find<QLabel>(&f, "lbSede")->text(), QStringLiteral("NORTE"));
        auto* regimen = fd::find<CheckComboBox>(&f, "cbRegimen");
        ASSERT_EQ(regimen->ItemCount(), 3);
        EXPECT_EQ(regimen->itemText(1), QStringLiteral("SUBSIDIADO"));
        EXPECT_EQ(regimen->ItemShortText(1), QStringLiteral("S"));
        EXPECT_EQ(f.FocusCtl(), fd::find<QWidget>(&f, "edSedeId"));
        accept(f);
    });
    EXPECT_EQ(results("TfrmMedicalTreatmentsFind"),
              (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "SEDEID=4", "REGIMEN="}));
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("data":[[1711756800,1711843200,)"))) << sent.toStdString();

    // Every criterion given: the ticked regimes quoted in list order.
    const QStringList personal{"UsuarioId:I", "NombreUsr"};
    reply("THospital.getPersonalXCodigo", Reply().table("result", personal, {{31, "DRA. LUZ MORA"}}).json());
    reply("THospital.getEntidadXCodigo",
          Reply().table("result", {"Estado:S2", "FondoId:I", "NombreFdo"}, {{"IN", 51, "SALUD TOTAL"}}).json());
    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"HistoriaId:I", "TipoDoc:S5", "NombreBen"}, {{40, "CC", "ANA ROJAS"}}).json());
    sent = search(list, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "edBenefici", "123"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbBeneficiId")->text(), QStringLiteral("CC - ANA ROJAS"));
        EXPECT_EQ(typeAndLeave(&f, "edMedicoId", "med1"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbMedico")->text(), QStringLiteral("DRA. LUZ MORA"));
        // An insurer not active is taken as well.
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "EPS01"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "LbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
        fd::find<SpinEdit>(&f, "edRegistros")->setValue(200);
        fd::find<ImageComboBox>(&f, "cbEstado")->setItemIndex(2);
        fd::find<ImageComboBox>(&f, "cbTipoTrtId")->setItemIndex(1);
        auto* regimen = fd::find<CheckComboBox>(&f, "cbRegimen");
        regimen->setChecked(2, true);
        regimen->setChecked(0, true);
        accept(f);
    });
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=MED1"});
    EXPECT_EQ(results("TfrmMedicalTreatmentsFind"),
              (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "HISTORIAID=40", "MEDICOID=31", "REGISTROS=200",
                           "ESTADO=CE", "TIPOTRATID=1", "SEDEID=4", "ENTIDADID=51", "REGIMEN='C','E'"}));
    // Each criterion reaches the server in the parameter row.
    const StandInRequest r = calls("THospital.getTratamientos").last();
    const QStringList expected{"HistoriaId=40", "MedicoId=31", "Registros=200", "Estado=CE",
                               "TipoTratId=1",  "SedeId=4",    "EntidadId=51",  "Regimen='C','E'"};
    for (const QString& e : expected) {
        const QString field = e.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(field + QLatin1Char('=') + moduletest::sentField(r, field).toString(), e);
    }

    // Cancelled: no reload, and the dialog keeps what was chosen for the next time.
    const auto before = calls("THospital.getTratamientos").size();
    fd::whenModal([](QWidget* modal) {
        auto* f = qobject_cast<TfrmBase*>(modal);
        if (!f)
            f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        EXPECT_EQ(fd::find<ImageComboBox>(f, "cbEstado")->currentText(), QStringLiteral("Tratamientos Finalizados"));
        fd::clickButton(f, QStringLiteral("btCerrar"));
    });
    EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls("THospital.getTratamientos").size(), before);
}

TEST_F(ListTest, ASearchWhoseReplyBringsNoRowsListsNoneOfTheSearchBefore)
{
    TfrmBase* list = openList({fila(8), fila(9)});
    ASSERT_EQ(datos(list)->RecordCount(), 2);
    reply("THospital.getTratamientos", Reply().json());
    search(list, [](TfrmBase& f) { accept(f); });
    EXPECT_TRUE(!datos(list)->Active() || datos(list)->IsEmpty());
    EXPECT_FALSE(enabled(list, "acDetalle"));
    EXPECT_FALSE(enabled(list, "acFinalizar"));
}

TEST_F(ListTest, UnknownCodesAreRefusedWithTheirTextsAndSearchByNothing)
{
    TfrmBase* list = openList();
    search(list, [&](TfrmBase& f) {
        struct Case {
            const char* method;
            const char* box;
            const char* label;
            bool labelEmptied;   // the name of the code before goes with the refusal
            const char* message;
        };
        const Case cases[] = {
            {"THospital.getBeneficiXNit", "edBenefici", "lbBeneficiId", false,
             "El Número de Identificación especificado no es válido"},
            {"THospital.getPersonalXCodigo", "edMedicoId", "lbMedico", false,
             "El número de Identificación especificado no fue encontrado."},
            {"THospital.getSedeXCodigo", "edSedeId", "lbSede", true,
             "El número de Identificación especificado no fue encontrado."},
            {"THospital.getEntidadXCodigo", "edEntidadId", "LbEntidadId", true,
             "El número de Identificación especificado no fue encontrado."},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            reply(QString::fromLatin1(c.method), Reply().table("result", {"Id:I"}, {}).json());
            fd::find<QLabel>(&f, QLatin1String(c.label))->setText(QStringLiteral("ANTES"));
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), "ZZ"), QString::fromUtf8(c.message));
            EXPECT_EQ(fd::find<LookupComboBox>(&f, QLatin1String(c.box))->Tag(), 0);
            EXPECT_EQ(fd::find<QLabel>(&f, QLatin1String(c.label))->text().isEmpty(), c.labelEmptied);
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), ""), QString());
        }
        accept(f);
    });
    EXPECT_EQ(results("TfrmMedicalTreatmentsFind"), (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "REGIMEN="}));
}

// A code whose check failed stays in its box without its id: the search checks it again
// instead of searching every patient's or professional's treatments.
TEST_F(ListTest, ACodeWhoseCheckFailedIsCheckedAgainOnSearching)
{
    const struct {
        const char* method;
        const char* box;
        QByteArray found;
        const char* criterion;
    } cases[] = {
        {"THospital.getBeneficiXNit", "edBenefici",
         Reply().table("result", {"HistoriaId:I", "TipoDoc:S5", "NombreBen"}, {{40, "CC", "ANA ROJAS"}}).json(),
         "HISTORIAID=40"},
        {"THospital.getPersonalXCodigo", "edMedicoId",
         Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{31, "DRA. LUZ MORA"}}).json(), "MEDICOID=31"},
    };
    TfrmBase* list = openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const auto before = calls("THospital.getTratamientos").size();
        search(list, [&](TfrmBase& f) {
            server.on(QString::fromLatin1(c.method), StandInReply::exception(QStringLiteral("caida")));
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), "123"), QStringLiteral("Server Error: caida"));
            fd::focus(fd::find<QWidget>(&f, "edRegistros"));   // the user goes on to another box
            messages.clear();
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("Server Error: caida"));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(calls("THospital.getTratamientos").size(), before);
            reply(QString::fromLatin1(c.method), c.found);
            accept(f);
        });
        EXPECT_TRUE(results("TfrmMedicalTreatmentsFind").contains(QLatin1String(c.criterion)));
        search(list, [&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), ""), QString());
            accept(f);
        });
    }
}

TEST_F(ListTest, FinishingNeedsAReasonAndTheFinishedRowReplacesTheListsRow)
{
    TfrmBase* list = openList({fila(8), fila(9)});
    reply("THospital.getCausaEstado",
          Reply().table("result", {"CausaEst:S2", "NombreEstd"}, {{"01", "ALTA"}, {"02", "ABANDONO"}}).json());
    at(list, 9);
    onModal(QStringLiteral("TfrmMedicalTreatmentsClos"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Finalizar Tratamiento"));
        EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=TR", "Estado=CE"}));
        auto* causa = fd::find<ImageComboBox>(&f, "cbCausaEst");
        ASSERT_EQ(causa->Items().Count(), 2);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha seleccionado el motivo de la finalización del tratamiento"));
        EXPECT_TRUE(calls("THospital.FinalizarTratamiento").isEmpty());
        EXPECT_TRUE(f.isVisible());

        // A server refusal keeps the dialog open with what was written.
        causa->setItemIndex(1);
        fd::find<Memo>(&f, "edObservacion")->setPlainText(QStringLiteral("No volvió a control"));
        reply("THospital.FinalizarTratamiento", Reply().value("exception", QStringLiteral("El tratamiento tiene servicios pendientes")).json());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("El tratamiento tiene servicios pendientes")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(fd::find<Memo>(&f, "edObservacion")->toPlainText(), QStringLiteral("No volvió a control"));

        reply("THospital.FinalizarTratamiento", lista({fila(9, "CE")}));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acFinalizar")));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalTreatmentsClos")), QStringList{"TratamId=9"});
    EXPECT_EQ(lastParams("THospital.FinalizarTratamiento"),
              (QStringList{"TratamId=9", "CausaEst=02", "Observacion=No volvió a control"}));
    TClientDataSet* rows = datos(list);
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName("TratamId")->AsInteger(), 9);
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    GridView* g = grid(list);
    const int row = g->focusedSourceRow();
    EXPECT_EQ(g->cellText(row, g->columnByField("FechaFin")), QStringLiteral("28/03/2024"));
    EXPECT_EQ(g->cellText(row, g->columnByField("NombreFin")), QStringLiteral("DR. PAEZ"));
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, row), g->columnByField("NombreBen")), dm->getStyle("StateCE"));
    EXPECT_FALSE(enabled(list, "acFinalizar"));
}

// A finish whose reply brings no treatment row changes nothing in the list: the finishing
// reasons read when the dialog opened are never taken for the treatment.
TEST_F(ListTest, AFinishWhoseReplyBringsNoRowNeverPutsAReasonOnTheListsRow)
{
    TfrmBase* list = openList({fila(9)});
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd"}, {{"01", "ALTA"}}).json());
    reply("THospital.FinalizarTratamiento", Reply().value("Mensaje", QStringLiteral("OK")).json());
    onModal(QStringLiteral("TfrmMedicalTreatmentsClos"), [&](TfrmBase& f) {
        fd::find<ImageComboBox>(&f, "cbCausaEst")->setItemIndex(0);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acFinalizar")));
    ASSERT_EQ(calls("THospital.FinalizarTratamiento").size(), 1);
    TClientDataSet* rows = datos(list);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("NombreEstd")->AsString(), QStringLiteral("ESTADO AC"));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

TEST_F(ListTest, ACancelledFinishLeavesTheRowAsItWas)
{
    TfrmBase* list = openList({fila(9)});
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd"}, {{"01", "ALTA"}}).json());
    onModal(QStringLiteral("TfrmMedicalTreatmentsClos"), [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acFinalizar")));
    EXPECT_TRUE(calls("THospital.FinalizarTratamiento").isEmpty());
    EXPECT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

// A treatment ended closes its dialog even when the list fails to take the row back: left
// open, a second "Aceptar" would end it again.
TEST_F(ListTest, AnEndedTreatmentClosesItsDialogEvenWhenTheListFailsToTakeIt)
{
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd"}, {{"01", "ALTA"}}).json());
    reply("THospital.FinalizarTratamiento", lista({fila(9, "CE")}));
    const bool open
        = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmMedicalTreatmentsClos"), {"TratamId=9"}, [](TfrmBase& f) {
              fd::find<ImageComboBox>(&f, "cbCausaEst")->setItemIndex(0);
              fd::clickButton(&f, QStringLiteral("btAceptar"));
          });
    EXPECT_FALSE(open) << "the dialog of a treatment the server ended stayed open";
    EXPECT_EQ(calls("THospital.FinalizarTratamiento").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace treatments
