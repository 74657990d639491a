#pragma once
// The purchase fixture for the module's dialogs: doubles of the pick lists they open,
// and the rows of a table the client sent.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"
#include "testing/formdriver/ReplyTables.h"

namespace pitest {

class DialogsFixture : public PurchaseFixture {
protected:
    void beforeDoubles() override
    {
        for (const char* cls : {"TfrmAccountingVouchersCart", "TfrmInventorySettingsTImp"})
            picklists::installDouble(QLatin1String(cls));
    }
    // The rows of a table the client sent as the parameter `name` of its latest call.
    QList<QVariantMap> sentRows(const QString& classMethod, const QString& name) const
    {
        return fd::tableRows(calls(classMethod).value(calls(classMethod).size() - 1).param(name));
    }
};

} // namespace pitest
