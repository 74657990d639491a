// The recognition list: no type line, the accounting document shown only when there is
// one, the row order, what this member does not offer (duplicate, reversal of voiding), the
// rights on voiding and deleting, the search criteria always sent, and the verification.
#include "budget/revenuerecognition/tests/RecognitionFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

namespace revenuerecognition {
namespace {

class RecognitionListTest : public RecognitionFixture {
protected:
    void SetUp() override
    {
        RecognitionFixture::SetUp();
        reply("TPresupto.getReconocimientos",
              Reply().table("result", kDocCols, {doc(4, 11, "AC", "", 0, 1250), doc(3, 4, "CE"), doc(2, 8, "AN", "FV", 7)}));
    }
    BudgetDocListForm* openList() { return dynamic_cast<BudgetDocListForm*>(open("TfrmRevenueRecognitionView")); }
    static QString cell(BudgetDocListForm* list, int row, const char* field)
    {
        return GridRecord(list->tvDatos, row).Values(QLatin1String(field)).toString();
    }
};

TEST_F(RecognitionListTest, TheListHasNoTypeAndShowsTheAccountingDocumentOnlyWhenThereIsOne)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Reconocimientos"));
    EXPECT_EQ(list->acNuevo->toolTip(), QStringLiteral("Nuevo Reconocimiento"));
    EXPECT_EQ(list->acDetalle->toolTip(), QStringLiteral("Ver detalle del Documento"));
    EXPECT_EQ(lastParamNames("TPresupto.getReconocimientos"), (QStringList{"Vigencia", "Params"}));
    EXPECT_EQ(calls("TPresupto.getReconocimientos").last().param("Vigencia"), QStringLiteral("2024"));
    // By date: 3 (4 March), 2 (8 March), 4 (11 March).
    EXPECT_EQ(cell(list, 0, "ReconocId"), QStringLiteral("3"));
    EXPECT_EQ(cell(list, 0, "NumeroDoc"), QStringLiteral("RC-15"));
    EXPECT_EQ(cell(list, 1, "NumeroDoc"), QStringLiteral("FV-7"));
    EXPECT_EQ(cell(list, 2, "NumeroDoc"), QString());
    GridColumn* numero = list->tvDatos->columnByName("tvDatosNumeroDoc");
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 0), numero), dm->getStyle("LinkStyle"));

    // A double click anywhere, the document cell too, opens the recognition.
    reply("TPresupto.getDetalleReconocimiento",
          Reply().table("result", kLineCols, {line(1, 4800)}).table("Documento", kDocCols, {doc(3, 4, "CE")}));
    focusCell(list->tvDatos, 0, "tvDatosNumeroDoc");
    list->tvDatos->OnDblClick();
    ASSERT_TRUE(request("TfrmRevenueRecognitionDocm"));
    EXPECT_EQ(request("TfrmRevenueRecognitionDocm")->params, (QStringList{"Vigencia=2024", "ReconocId=3"}));
}

struct RightsCase {
    const char* rights;
    int row;   // 0 closed, 1 voided, 2 open
    bool anular, eliminar;
};

class RecognitionRightsTest : public RecognitionListTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RecognitionRightsTest, VoidingAndDeletingNeedANLAndAnOpenRowAndThereIsNoDuplicateNorRevival)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, c.row);
    list->acManager->updateNow();
    EXPECT_EQ(list->acAnular->isEnabled(), c.anular);
    EXPECT_EQ(list->acEliminar->isEnabled(), c.eliminar);
    for (Action* a : {list->acCopiar, list->acDesAnular, list->acImpSol}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Rights, RecognitionRightsTest,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S,ANL=S", 2, true, true},
                                           RightsCase{"RUN=S,MOD=S,ANL=S", 1, false, false},
                                           RightsCase{"RUN=S,MOD=S,CON=S,DES=S", 2, false, false}));

TEST_F(RecognitionListTest, TheSearchAlwaysSendsTheDocumentCriteriaAsTheyStand)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmRevenueRecognitionFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Reconocimientos"));
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("edSolicitaId")), nullptr);
        auto* estado = find<ImageComboBox>(&f, "cbEstado");
        EXPECT_EQ(estado->Items().Count(), 4);
        EXPECT_EQ(estado->ItemIndex(), 0);
        EXPECT_EQ(estado->Items()[0].Description, QStringLiteral("Todos las Reconocimientos"));
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().toStringList(), (QStringList{"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "TIPODOCID=",
                                                           "DOCUMENTO=0", "DOCFINAL=0"}));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        find<LookupComboBox>(f, "edTipoDocId")->setText(QStringLiteral("RC"));
        find<SpinEdit>(f, "edDocumento")->setValue(10);
        find<SpinEdit>(f, "edDocFinal")->setValue(20);
        find<SpinEdit>(f, "edRegistros")->setValue(50);
        find<ImageComboBox>(f, "cbEstado")->setItemIndex(3);
        fd::clickButton(f, "btAceptar");
        EXPECT_EQ(f->Results().toStringList(), (QStringList{"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "TIPODOCID=RC",
                                                            "DOCUMENTO=10", "DOCFINAL=20", "REGISTROS=50", "ESTADO=AN"}));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    const QList<QVariantMap> rows = fd::tableRows(calls("TPresupto.getReconocimientos").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("TipoDocId").toString(), QStringLiteral("RC"));
    EXPECT_EQ(rows.first().value("Documento").toInt(), 10);
    // Voided rows asked: their cause is shown.
    EXPECT_TRUE(list->tvDatos->columnByName("tvDatosCausaAnul")->Visible());
}

TEST_F(RecognitionListTest, DeleteAsksTheMembersQuestionAndVerificationSendsRNC)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.EliminarReconocimiento", Reply().value("result", "OK"));
    focusCell(list->tvDatos, 2);
    list->acManager->updateNow();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("El Reconocimiento 4 será ELIMINADO definitivamente. Confirma Eliminar el Reconocimiento 4?"));
    EXPECT_EQ(lastParams("TPresupto.EliminarReconocimiento"), (QStringList{"Vigencia=2024", "ReconocId=4"}));
    EXPECT_EQ(list->documentos()->RecordCount(), 2);

    reply("TPresupto.VerificarPresuptoIng", Reply());
    EXPECT_EQ(list->acVerificar->text(), QStringLiteral("Verificar Reconocimentos"));
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoIng"), (QStringList{"Vigencia=2024", "Documentos=RNC"}));
}

} // namespace
} // namespace revenuerecognition
