// "Historia Promoción y Prevención": the history loaded for the patient, its outline of
// programmes, consultations and controls, and the recorded form of a node reopened read
// only beside the tree.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/clinicalrecordviewer/HistoryOutline.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include "testing/formdriver/TreeNodes.h"

namespace {

using namespace viewer;
using naive::dateTime;

const QString kHPyP = QStringLiteral("TfrmClinicalRecordViewerHPyP");

QByteArray historia(const QString& AClaseSegunda = kCtrl)
{
    const QStringList cols{"CodigoPyP:S10", "NombrePyP", "ProgPyPId:I", "ConsultaId:I", "NombreProd", "FechaAtn:D",
                           "IngresoId:I", "NovedadId:I", "bplFile", "ClassForm"};
    // Out of order on purpose: the form orders them by programme code and date.
    const QList<QVariantList> rows{
        {"P2", "PLANIFICACION FAMILIAR", 2, 30, "CONSULTA PF", dateTime(2020, 2, 1), 1600, 90, "OTRO.BPL", AClaseSegunda},
        {"P1", "CRECIMIENTO Y DESARROLLO", 1, 10, "PRIMERA VEZ CYD", dateTime(2019, 5, 3), 1520, 77, "PREVENTIONFORMS.BPL", kCons},
        {"P1", "CRECIMIENTO Y DESARROLLO", 1, 11, "CONTROL CYD", dateTime(2019, 9, 8), 1530, 78, "PREVENTIONFORMS.BPL", kCons},
    };
    const QStringList ctl{"ProgPyPId:I", "ConsultaId:I", "FechaAtn:D", "NombreProd", "IngresoId:I", "NovedadId:I"};
    const QList<QVariantList> controles{
        {1, 10, dateTime(2019, 7, 1), "CONTROL ENFERMERIA", 1540, 81},
        {1, 10, dateTime(2019, 6, 1), "CONTROL MEDICO", 1535, 80},
        {2, 99, dateTime(2020, 3, 1), "CONTROL HUERFANO", 1700, 95},
    };
    return Reply()
        .table("result", {"NumeroNit:S20", "NombreBen", "FechaNac:D", "SexoMF:S1"}, {{"123", "ANA PEREZ", dateTime(2015, 1, 1), "F"}})
        .table("HistoriaPyP", cols, rows)
        .table("HistoriaPyPCtl", ctl, controles);
}

// The tree as text: one line per node, indented by depth, "caption | date", "-" for separators.
QStringList outline(TreeList* tree)
{
    QStringList lines;
    const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        auto* n = static_cast<TreeListNode*>(item);
        const QString pad(depth * 2, QLatin1Char(' '));
        lines << (n->Caption().isEmpty() ? pad + QStringLiteral("-")
                                         : pad + n->Caption() + (n->Texts(1).isEmpty() ? QString() : QStringLiteral(" | ") + n->Texts(1)));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

TreeList* tree(QObject* form)
{
    return formdriver::find<TreeList>(form, QStringLiteral("tvHistoria"));
}

// The record form docked beside the tree; nullptr when none.
TfrmBase* docked(QObject* form)
{
    auto* pages = formdriver::find<PageControl>(form, QStringLiteral("pcFormas"));
    return pages ? pages->findChild<TfrmBase*>() : nullptr;
}

class HPyP : public ViewerFixture {
protected:
    TfrmBase* abrir(const QByteArray& reply_ = historia())
    {
        reply(QStringLiteral("THospital.getHistoriaPyP"), reply_);
        return open(kHPyP, {QStringLiteral("HistoriaId=12")});
    }
    void click(TfrmBase* form, const QString& caption)
    {
        TreeListNode* n = fd::treeNode(tree(form), caption);
        ASSERT_NE(n, nullptr) << caption.toStdString();
        tree(form)->setFocusedNode(n);
        emit tree(form)->itemClicked(n, 0);
    }
    int creados(const QString& cls) const
    {
        int n = 0;
        for (const auto& r : shell->requests())
            n += r.kind == fd::TestShell::Request::Created && r.className == cls;
        return n;
    }
};

TEST_F(HPyP, TheHistoryIsAskedForThePatientAndShownAsProgrammesConsultationsAndControls)
{
    TfrmBase* form = abrir();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getHistoriaPyP")),
              (QStringList{QStringLiteral("HistoriaId=12"), QStringLiteral("ProgPyPId=0")}));
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbPaciente"))->text(), QStringLiteral("123 - ANA PEREZ"));
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbSexo"))->text(), QStringLiteral("Femenino"));
    EXPECT_EQ(outline(tree(form)), (QStringList{
        "CRECIMIENTO Y DESARROLLO",
        "  PRIMERA VEZ CYD | 03/05/2019",
        "    CONTROL MEDICO | 01/06/2019",
        "    CONTROL ENFERMERIA | 01/07/2019",
        "  CONTROL CYD | 08/09/2019",
        "-",
        "PLANIFICACION FAMILIAR",
        "  CONSULTA PF | 01/02/2020",
        "-",
    }));
    EXPECT_TRUE(tree(form)->topNode(0)->isExpanded());
    EXPECT_TRUE(tree(form)->topNode(0)->child(0)->isExpanded());
    EXPECT_FALSE(tree(form)->topNode(2)->isExpanded());
    EXPECT_TRUE(tree(form)->topNode(1)->isSpacer());
    EXPECT_EQ(tree(form)->focusedNode(), nullptr);
    EXPECT_TRUE(tree(form)->selectedItems().isEmpty());
    EXPECT_EQ(docked(form), nullptr);
    EXPECT_FALSE(find<PageControl>(form, QStringLiteral("pcFormas"))->isVisible());
}

TEST_F(HPyP, AProgrammeIsAskedForAsGivenAndAnEmptyHistoryGivesAnEmptyTree)
{
    reply(QStringLiteral("THospital.getHistoriaPyP"), Reply().table("result", {"NumeroNit:S20", "NombreBen"}, {{"9", "X"}}));
    TfrmBase* form = open(kHPyP, {QStringLiteral("HistoriaId=12"), QStringLiteral("ProgPyPId=4")});
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getHistoriaPyP")),
              (QStringList{QStringLiteral("HistoriaId=12"), QStringLiteral("ProgPyPId=4")}));
    EXPECT_EQ(tree(form)->topLevelItemCount(), 0);
}

TEST_F(HPyP, AReloadWhoseReplyLacksATableShowsNoneOfTheLoadBefore)
{
    struct Case {
        const char* name;
        QByteArray second;
        QString paciente;
    };
    const QList<Case> cases{
        {"no tables at all", Reply().value("Ok", 1), QStringLiteral(" - ")},
        {"a header and no history", Reply().table("result", {"NumeroNit:S20", "NombreBen"}, {{"9", "LUIS GOMEZ"}}),
         QStringLiteral("9 - LUIS GOMEZ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* form = abrir();
        ASSERT_NE(form, nullptr);
        ASSERT_GT(tree(form)->topLevelItemCount(), 0);
        reply(QStringLiteral("THospital.getHistoriaPyP"), c.second);
        StringList none;
        form->doUpdateForm(none);
        EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbPaciente"))->text(), c.paciente);
        EXPECT_EQ(tree(form)->topLevelItemCount(), 0);
        form->close();
    }
}

TEST_F(HPyP, AConsultationReopensItsRecordReadOnlyBesideTheTreeOnce)
{
    TfrmBase* form = abrir();
    click(form, QStringLiteral("PRIMERA VEZ CYD"));
    const fd::TestShell::Request* r = request(kCons);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(r->params, (QStringList{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=77"),
                                      QStringLiteral("Operacion=6")}));
    EXPECT_FALSE(r->hasFinish);
    ASSERT_NE(docked(form), nullptr);
    EXPECT_TRUE(find<PageControl>(form, QStringLiteral("pcFormas"))->isVisible());

    // The same node again makes nothing; separators and programmes do nothing.
    click(form, QStringLiteral("PRIMERA VEZ CYD"));
    click(form, QStringLiteral("CRECIMIENTO Y DESARROLLO"));
    EXPECT_EQ(creados(kCons), 1);

    // Enter on another consultation acts as a click; the record before is freed.
    QPointer<TfrmBase> antes = docked(form);
    tree(form)->setFocusedNode(fd::treeNode(tree(form), QStringLiteral("CONTROL CYD")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(tree(form), &enter);
    EXPECT_EQ(creados(kCons), 2);
    EXPECT_EQ(request(kCons)->params.value(1), QStringLiteral("NovedadId=78"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(antes.isNull());
}

TEST_F(HPyP, AControlOpensWithItsOwnConsultationsForm)
{
    // After loading the consultations stand on the other programme's row (another class).
    TfrmBase* form = abrir();
    click(form, QStringLiteral("CONTROL ENFERMERIA"));
    const fd::TestShell::Request* r = request(kCons);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, (QStringList{QStringLiteral("IngresoId=1540"), QStringLiteral("NovedadId=81"),
                                      QStringLiteral("Operacion=6")}));
    EXPECT_EQ(creados(kCtrl), 0);
}

TEST_F(HPyP, AFormThatIsNoClinicalRecordIsNotOpenedAndTheNodeCanBeTriedAgain)
{
    TfrmBase* form = abrir(historia(kNoEvento));
    click(form, QStringLiteral("CONSULTA PF"));
    EXPECT_EQ(docked(form), nullptr);
    EXPECT_FALSE(find<PageControl>(form, QStringLiteral("pcFormas"))->isVisible());
    ASSERT_FALSE(messages.texts().isEmpty());
    const qsizetype shown = messages.texts().size();
    click(form, QStringLiteral("CONSULTA PF"));
    EXPECT_GT(messages.texts().size(), shown);
}

TEST(HPyPPanel, TheTreePanelTakesAQuarterOfTheWidthWithinItsBounds)
{
    const struct { int width, panel; } cases[] = {{800, 220}, {1002, 250}, {1006, 252}, {1200, 300}, {1600, 350}};
    for (const auto& c : cases)
        EXPECT_EQ(historyPanelWidth(c.width), c.panel) << c.width;
}

} // namespace
