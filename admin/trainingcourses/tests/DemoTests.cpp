// What a newcomer sees with scripts/run --standin: the courses opened from the ribbon
// against the demo replies, the chapters of a course and the topics of a chapter docked
// in the same tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(TrainingCoursesDemo, TheCoursesOpenFromTheRibbonWithTheirChaptersAndTopics)
{
    moduletest::DemoProgram demo({QStringLiteral("TrainingCourses.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9501);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Cursos"));
    fd::click(item);
    fd::processEvents();
    auto* courses = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(courses, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(courses->Caption(), QStringLiteral("Cursos"));
    ASSERT_EQ(courses->tbDatos()->RecordCount(), 3);

    ASSERT_TRUE(courses->tbDatos()->Locate(QStringLiteral("CursoId"), 2));
    courses->tvDatos->focusRecNo(courses->tbDatos()->RecNo());
    courses->updateActions();
    courses->detailAction(QStringLiteral("acCapitulos"))->trigger();
    fd::processEvents();
    auto* chapters = fd::find<CatalogListForm>(demo.main.get(), QStringLiteral("TfrmTrainingCoursesCaps"));
    ASSERT_NE(chapters, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(chapters->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(chapters->headerValue(0)->text(), QStringLiteral("FACTURACION"));

    chapters->tvDatos->focusRecNo(2);
    chapters->updateActions();
    chapters->detailAction(QStringLiteral("acTemas"))->trigger();
    fd::processEvents();
    auto* topics = fd::find<CatalogListForm>(demo.main.get(), QStringLiteral("TfrmTrainingCoursesTems"));
    ASSERT_NE(topics, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(topics->tbDatos()->RecordCount(), 1);
    EXPECT_EQ(topics->headerValue(1)->text(), QStringLiteral("RADICACION"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
