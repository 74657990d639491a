// What loading the module registers: its ten form classes, in their fixed order.
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"

namespace {

using namespace viewer;

class Registry : public ViewerFixture {};

TEST_F(Registry, TheModuleRegistersItsTenClassesInOrder)
{
    // Loading the module happens with the first form it opens.
    ASSERT_TRUE(open(QStringLiteral("TfrmClinicalRecordViewerView")));
    QStringList own;
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QLatin1String("TfrmClinicalRecordViewer")))
            own << name;
    EXPECT_EQ(own, (QStringList{"TfrmClinicalRecordViewerHPyP", "TfrmClinicalRecordViewerView", "TfrmClinicalRecordViewerCerV",
                                "TfrmClinicalRecordViewerUniH", "TfrmClinicalRecordViewerDCyD", "TfrmClinicalRecordViewerVCyD",
                                "TfrmClinicalRecordViewerDLab", "TfrmClinicalRecordViewerVLab", "TfrmClinicalRecordViewerDLaE",
                                "TfrmClinicalRecordViewerImpr"}));
    for (const QString& name : own)
        EXPECT_FALSE(FormRegistry::isEventForm(name)) << name.toStdString();
}

} // namespace
