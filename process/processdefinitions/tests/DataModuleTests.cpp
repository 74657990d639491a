// The module's data module: the process controls registered when the module loads, the
// control class of each type code, element ids from their names and where a connector's
// label goes.
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "platform/widgets/diagram/DiagramModel.h"
#include "process/processcontrols/BPMControls.h"
#include "process/processcontrols/ProcessControlsUnt.h"

namespace processdefinitions {
namespace {

class DataModuleTest : public ProcessDefinitionsFixture {};

TEST_F(DataModuleTest, LoadingTheModuleRegistersTheControlsAndEachTypeCodeNamesItsClass)
{
    // The fixture loaded the module; the test itself registers nothing.
    EXPECT_EQ(ProcessControls::registeredClasses(),
              (QStringList{"TBPMLabel", "TBPMTextEdit", "TBPMCalcEdit", "TBPMDateEdit", "TBPMMemo", "TBPMCheckBox",
                           "TBPMButton"}));
    const std::pair<int, const QMetaObject*> cases[] = {
        {1, &TBPMLabel::staticMetaObject},    {3, &TBPMTextEdit::staticMetaObject}, {4, &TBPMMemo::staticMetaObject},
        {5, &TBPMCalcEdit::staticMetaObject}, {7, &TBPMDateEdit::staticMetaObject}, {12, &TBPMCheckBox::staticMetaObject},
        {14, &TBPMButton::staticMetaObject},  {2, nullptr},                         {9, nullptr},
        {18, nullptr},                        {0, nullptr}};
    for (const auto& [code, cls] : cases)
        EXPECT_EQ(TdmProcessDefinitions::getControlClass(code), cls) << code;
}

TEST(ProcessDefinitionsData, ElementIdsComeFromTheirNames)
{
    const std::pair<const char*, int> cases[] = {{"A12", 12}, {"L7", 7}, {"A", 0}, {"", 0}, {"Ax1", 0}, {"L-3", -3}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(TdmProcessDefinitions::getObjetoIdFromName(QString::fromLatin1(name)), id) << name;
}

TEST(ProcessDefinitionsData, AConnectorsLabelGoesOnItsFirstLongDropOrItsLongestRun)
{
    struct Case {
        const char* what;
        std::vector<QPointF> points;
        int segment;
    };
    const Case cases[] = {
        {"a first drop of 40 keeps it", {{0, 0}, {0, 40}, {300, 40}}, 0},
        {"a first drop of 39 competes", {{0, 0}, {0, 39.9}, {300, 39.9}}, 1},
        {"the longest run across", {{0, 0}, {50, 0}, {50, 10}, {200, 10}}, 2},
        {"a drop needs more than 1.2 times the best run", {{0, 0}, {100, 0}, {100, 120}}, 0},
        {"a drop beyond 1.2 times takes it", {{0, 0}, {100, 0}, {100, 121}}, 1},
        {"one point", {{5, 5}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TdmProcessDefinitions::segmentoTextoRelacion(c.points), c.segment);
        diagram::Connector r;
        r.Text = QStringLiteral("Sí");
        r.Cells = {{QStringLiteral("viejo"), true}};
        TdmProcessDefinitions::AsignarTextoRelacion(r, c.points);
        ASSERT_GE(r.Cells.size(), std::max<size_t>(1, c.points.size() - 1));
        for (size_t i = 0; i < r.Cells.size(); ++i) {
            EXPECT_EQ(r.Cells[i].Text, int(i) == c.segment ? QStringLiteral("Sí") : QString()) << i;
            EXPECT_EQ(r.Cells[i].Frame, int(i) == c.segment) << i;
        }
    }
    // No label: every cell empty and unframed.
    diagram::Connector r;
    r.Cells = {{QStringLiteral("viejo"), true}, {QStringLiteral("otro"), true}};
    TdmProcessDefinitions::AsignarTextoRelacion(r, {{0, 0}, {0, 50}, {20, 50}});
    for (const auto& cell : r.Cells)
        EXPECT_TRUE(cell.Text.isEmpty() && !cell.Frame);
}

} // namespace
} // namespace processdefinitions
