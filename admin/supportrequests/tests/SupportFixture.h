#pragma once
// What the SupportRequests tests start from: the module fixture over
// "SUPPORTREQUESTS.BPL" with every right granted, and an opener form that creates the
// attached-file dialog as the attachment lists of other modules do.
#include "testing/moduletest/ModuleFixture.h"

#include <string>

namespace srtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "SUPPORTREQUESTS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

class SupportFixture : public moduletest::ModuleFixture {
protected:
    SupportFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        opener = new TfrmBase();
        opener->setObjectName(QStringLiteral("frmOpener"));
        shell->adopt(opener);
    }
    void TearDown() override
    {
        delete opener;
        opener = nullptr;
        ModuleFixture::TearDown();
    }

    TfrmBase* opener = nullptr;
};

} // namespace srtest
