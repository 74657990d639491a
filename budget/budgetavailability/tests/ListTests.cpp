// The list of availability certificates: the first query and its empty criteria, the
// balance column and the row order and styles, the adjustment list, the kept search
// dialog and the criteria row it makes, and every action by right and state: close and
// reopen on one button, delete after its question, revive, duplicate and verification.
#include "budget/budgetavailability/tests/BudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace budgetavailability {
namespace {

class BudgetListTest : public BudgetFixture {
protected:
    void SetUp() override
    {
        BudgetFixture::SetUp();
        reply("TPresupto.getDisponibilidades",
              Reply().table("result", kDocCols, {doc(13, 5, "CE"), doc(12, 1, "AC"), doc(11, 5, "AN"), doc(9, 1, "CE")}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "900123"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{55, "PROVEEDOR SAS"}}));
    }

    BudgetDocListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetAvailabilityView", lines));
    }

    static int focusDoc(BudgetDocListForm* list, int disponId)
    {
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row);
            if (list->documentos()->FieldByName("DisponId")->AsInteger() == disponId) {
                list->acManager->updateNow();
                return row;
            }
        }
        ADD_FAILURE() << "no row for certificate " << disponId;
        return -1;
    }

    static QList<int> shownOrder(BudgetDocListForm* list)
    {
        QList<int> ids;
        for (int row = 0; row < list->tvDatos->recordCount(); ++row)
            ids << GridRecord(list->tvDatos, row).Values("DisponId").toInt();
        return ids;
    }
};

TEST_F(BudgetListTest, TheFirstListAsksTheSessionsYearWithEmptyCriteriaAndShowsBalancesInDateOrder)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Disponibilidad Presupuestal"));
    ASSERT_EQ(calls("TPresupto.getDisponibilidades").size(), 1);
    const StandInRequest first = calls("TPresupto.getDisponibilidades").first();
    EXPECT_EQ(first.paramNames(), (QStringList{"Vigencia", "TipoDspId", "Params"}));
    EXPECT_EQ(first.param("Vigencia"), QStringLiteral("2024"));
    EXPECT_EQ(first.param("TipoDspId"), QStringLiteral("D"));
    EXPECT_EQ(first.param("Params"),
              QStringLiteral(R"({"table":[["FechaIni",11,0],["FechaFin",11,0],["TipoDocId",1,4],["Documento",3,0],)"
                             R"(["Concepto",1,250],["DocFinal",3,0],["SolicitaId",3,0],["Registros",3,0],)"
                             R"(["Estado",1,2],["TipoDsp",1,1]],"data":[]})"));
    EXPECT_EQ(shownOrder(list), (QList<int>{9, 12, 11, 13}));
    focusDoc(list, 12);
    EXPECT_EQ(list->documentos()->FieldByName("SaldoDSP")->AsCurrency(), Currency::fromInt(500));
    const auto style = [list](int row) { return list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, row), nullptr); };
    EXPECT_EQ(style(0), nullptr);                       // 9, closed
    EXPECT_EQ(style(1), dm->getStyle("StateSU"));       // 12, open
    EXPECT_EQ(style(2), dm->getStyle("StateAN"));       // 11, voided
    for (const char* c : {"tvDatosValorREG", "tvDatosValorAJS", "tvDatosSaldoDSP"})
        EXPECT_TRUE(list->tvDatos->columnByName(c)->Visible()) << c;
    EXPECT_FALSE(list->tvDatos->columnByName("tvDatosDisponOt")->Visible());
    EXPECT_FALSE(list->tvDatos->columnByName("tvDatosCausaAnul")->Visible());
    EXPECT_EQ(list->tvDatos->columnByName("tvDatosSaldoDSP")->DisplayFormat, QStringLiteral(",0.00;-,0.00"));
    EXPECT_FALSE(list->tvDatos->columnByName("tvDatosSaldoDSP")->Options.Sorting);
    EXPECT_FALSE(list->tvDatos->columnByName("tvDatosValorDSP")->Options.Filtering);
}

TEST_F(BudgetListTest, TheAdjustmentListShowsTheAdjustedCertificateAndHidesTheBalances)
{
    BudgetDocListForm* list = openList({"TipoDspId=A"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ajustes a Disponibilidades"));
    EXPECT_EQ(calls("TPresupto.getDisponibilidades").last().param("TipoDspId"), QStringLiteral("A"));
    EXPECT_TRUE(list->tvDatos->columnByName("tvDatosDisponOt")->Visible());
    for (const char* c : {"tvDatosValorREG", "tvDatosValorAJS", "tvDatosSaldoDSP"})
        EXPECT_FALSE(list->tvDatos->columnByName(c)->Visible()) << c;
}

TEST_F(BudgetListTest, TheKeptSearchDialogBecomesOneCriteriaRowOfTheNextList)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    TfrmBase* dialog = nullptr;
    onModal("TfrmBudgetAvailabilityFind", [&](TfrmBase& f) {
        dialog = &f;
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Disponibilidades"));
        EXPECT_EQ(find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(QDate(2024, 3, 14)));
        EXPECT_EQ(find<DateEdit>(&f, "edFechaFin")->Date(), naive::dateTime(QDate(2024, 3, 15)));
        EXPECT_EQ(typeAndLeave(&f, "edSolicitaId", "900123"), QString());
        EXPECT_EQ(find<QLabel>(&f, "lbSolicitaId")->text(), QStringLiteral("PROVEEDOR SAS"));
        find<ImageComboBox>(&f, "cbEstado")->setItemIndex(2);
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().toStringList(),
                  (QStringList{"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "SOLICITAID=55", "CONCEPTO=", "ESTADO=CE"}));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    ASSERT_EQ(calls("TPresupto.getDisponibilidades").size(), 2);
    const QList<QVariantMap> rows = fd::tableRows(calls("TPresupto.getDisponibilidades").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("SolicitaId").toInt(), 55);
    EXPECT_EQ(rows.first().value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_FALSE(rows.first().value("FechaIni").isNull());
    EXPECT_TRUE(rows.first().value("Documento").isNull());
    EXPECT_EQ(calls("TPresupto.getDisponibilidades").last().param("Vigencia"), QStringLiteral("2024"));

    // The same dialog comes back with what was typed; an unknown applicant is refused.
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_EQ(f, dialog);
        EXPECT_EQ(find<ImageComboBox>(f, "cbEstado")->ItemIndex(), 2);
        EXPECT_EQ(typeAndLeave(f, "edSolicitaId", "111"), QStringLiteral("El Número de Identificación especificado no es válido"));
        fd::clickButton(f, "btCancelar");
    });
    run(list, "acBuscar");
    EXPECT_EQ(calls("TPresupto.getDisponibilidades").size(), 2);
}


struct RightsCase {
    const char* rights;
    int disponId;         // 12 open, 13 closed, 11 voided
    const char* toggle;   // the close/reopen button's caption
    bool toggleOn, anular, eliminar, desAnular, imprimir, nuevo;
};

// The rights are asked once per session: one session per case.
class BudgetRightsTest : public BudgetListTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(BudgetRightsTest, EachActionFollowsItsRightAndTheRowsState)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusDoc(list, c.disponId);
    EXPECT_EQ(list->acContabilizar->text(), QString::fromLatin1(c.toggle));
    EXPECT_EQ(list->acContabilizar->shortcut(),
              QKeySequence(QLatin1String(c.toggle) == QLatin1String("Abrir Documento") ? Qt::Key_F3 : Qt::Key_F2));
    EXPECT_EQ(list->acContabilizar->isEnabled(), c.toggleOn);
    EXPECT_EQ(list->acAnular->isEnabled(), c.anular);
    EXPECT_EQ(list->acEliminar->isEnabled(), c.eliminar);
    EXPECT_EQ(list->acDesAnular->isEnabled(), c.desAnular);
    EXPECT_EQ(list->acDesAnular->isVisible(), c.desAnular);
    EXPECT_EQ(list->acImprimir->isEnabled(), c.imprimir);
    EXPECT_EQ(list->acImpSol->isEnabled(), c.imprimir);
    EXPECT_EQ(list->acCopiar->isEnabled(), c.nuevo);
    EXPECT_EQ(list->acNuevo->isEnabled(), c.nuevo);
    EXPECT_TRUE(list->acVerificar->isEnabled());
    EXPECT_TRUE(list->acEditar->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    RightsAndStates, BudgetRightsTest,
    ::testing::Values(RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 12, "Cerrar Documento", true, true, true, false, false, true},
                      RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 13, "Abrir Documento", true, false, false, false, true, true},
                      RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 11, "Cerrar Documento", false, false, false, true, false, true},
                      RightsCase{"RUN=S", 12, "Cerrar Documento", false, false, false, false, false, false},
                      RightsCase{"RUN=S,CON=S", 13, "Abrir Documento", false, false, false, false, true, false},
                      RightsCase{"RUN=S,DES=S", 13, "Abrir Documento", true, false, false, false, true, false},
                      RightsCase{"RUN=S,MOD=S", 11, "Cerrar Documento", false, false, false, false, false, true}));

TEST_F(BudgetListTest, CloseAndReopenSendTheRowsYearAndTheReplyReplacesTheRowOfItsKey)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    QVariantList closed = doc(12, 1, "CE");
    reply("TPresupto.AsentarDisponibilidad", Reply().table("result", kDocCols, {closed}));
    focusDoc(list, 12);
    ASSERT_TRUE(run(list, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.AsentarDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
    focusDoc(list, 12);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(list->acContabilizar->text(), QStringLiteral("Abrir Documento"));

    reply("TPresupto.DesAsentarDisponibilidad", Reply().table("result", kDocCols, {doc(12, 1, "AC")}));
    ASSERT_TRUE(run(list, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.DesAsentarDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
    focusDoc(list, 12);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(list->documentos()->RecordCount(), 4);
}

TEST_F(BudgetListTest, DeleteAsksWithNoPreselectedAndRemovesTheRowOnlyOnYes)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.EliminarDisponibilidad", Reply().value("result", "OK"));
    const QString question = QStringLiteral("La Disponibilidad Presupuestal 12 será ELIMINADA definitivamente. "
                                            "Confirma Eliminar la Disponiblidad Presupuestal 12?");
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        focusDoc(list, 12);
        messages.answerDialog(answer);
        ASSERT_TRUE(run(list, "acEliminar"));
        ASSERT_FALSE(messages.entries().empty());
        EXPECT_EQ(messages.entries().back().text, question);
        EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
        EXPECT_EQ(messages.entries().back().type, mtWarning);
    }
    ASSERT_EQ(calls("TPresupto.EliminarDisponibilidad").size(), 1);
    EXPECT_EQ(lastParams("TPresupto.EliminarDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
    EXPECT_EQ(shownOrder(list), (QList<int>{9, 11, 13}));
}

TEST_F(BudgetListTest, ReviveAsksThenTheReplyReplacesTheVoidedRow)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.DesAnularDisponibilidad", Reply().table("result", kDocCols, {doc(11, 5, "AC")}));
    focusDoc(list, 11);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acDesAnular"));
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("La Disponibilidad Presupuestal 11 será \"Revivida\". "
                             "Confirma reversar la anulación de la Disponibilidad Presupuestal 11?"));
    EXPECT_EQ(lastParams("TPresupto.DesAnularDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=11"}));
    focusDoc(list, 11);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_FALSE(list->acDesAnular->isVisible());
}

TEST_F(BudgetListTest, DuplicateAppendsTheReplyRowAndVerificationAsksTheListsYear)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.DuplicarDisponibilidad", Reply().table("result", kDocCols, {doc(14, 15, "AC", 700, 0, 0)}));
    focusDoc(list, 9);
    ASSERT_TRUE(run(list, "acCopiar"));
    EXPECT_EQ(lastParams("TPresupto.DuplicarDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=9"}));
    ASSERT_EQ(list->documentos()->RecordCount(), 5);
    focusDoc(list, 14);
    EXPECT_EQ(list->documentos()->FieldByName("SaldoDSP")->AsCurrency(), Currency::fromInt(700));

    reply("TPresupto.VerificarPresuptoEgr", Reply());
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoEgr"), (QStringList{"Vigencia=2024", "Documentos=DSP"}));
}

TEST_F(BudgetListTest, AServerErrorLeavesTheListAsItWas)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    server.on("TPresupto.AsentarDisponibilidad", StandInReply::exception("Documento sin registros"));
    focusDoc(list, 12);
    run(list, "acContabilizar");
    EXPECT_TRUE(messages.texts().join("|").contains("Documento sin registros")) << messages.texts().join("|").toStdString();
    focusDoc(list, 12);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(list->documentos()->RecordCount(), 4);
}

} // namespace
} // namespace budgetavailability
