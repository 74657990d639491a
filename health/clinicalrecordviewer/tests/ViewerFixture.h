#pragma once
// What the tests of the ClinicalRecordViewer module start from: the module fixture over
// "CLINICALRECORDVIEWER.BPL", the forms of other modules it opens as doubles (the
// laboratory history, and recorded clinical forms registered as event forms), every
// right granted unless a test says otherwise.
#include "framework/formfoundation/FormRegistry.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace viewer {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "CLINICALRECORDVIEWER.BPL";
inline const QString kHlab = QStringLiteral("TfrmClinicalHistoryFormsHlab");
// Recorded clinical forms the history reopens, and one class that is not an event form.
inline const QString kCons = QStringLiteral("TfrmViewerTestCons");
inline const QString kCtrl = QStringLiteral("TfrmViewerTestCtrl");
inline const QString kNoEvento = QStringLiteral("TfrmViewerTestList");

class ViewerFixture : public moduletest::ModuleFixture {
protected:
    ViewerFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        picklists::installDouble(kHlab);
        picklists::installDouble(kCons, FormRegistry::EventForm);
        picklists::installDouble(kCtrl, FormRegistry::EventForm);
        picklists::installDouble(kNoEvento);
        permisos(QStringLiteral("RUN=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }
};

} // namespace viewer
