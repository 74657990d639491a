#pragma once
// The print dialog of a budget document as its list opens it, over a module's own fixture:
// the reports go to a recording interface instead of the screen or a printer.
#include "budget/common/BudgetDocListForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"

#include <gtest/gtest.h>

namespace budgettest {

template <class Base>
class BudgetPrintFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        Base::TearDown();
    }

    // The list's "acImpDispo" opens ADialog on the focused document: the dialog's button
    // previews and leaves it open for a print; its first item prints and closes it.
    void buttonPreviewsAndFirstItemPrints(const char* AList, const char* ADialog)
    {
        auto* list = dynamic_cast<BudgetDocListForm*>(this->open(QLatin1String(AList)));
        ASSERT_TRUE(list);
        this->focusCell(list->tvDatos, 0);
        list->acManager->updateNow();
        bool openAfterButton = false;
        bool openAfterItem = true;
        this->onModal(QLatin1String(ADialog), [&](TfrmBase& f) {
            formdriver::clickButton(&f, "btImprimir");
            openAfterButton = f.isVisible();
            ASSERT_EQ(ui.entries.size(), 1u);
            EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
            this->run(&f, QStringLiteral("acImprimirDoc"));
            openAfterItem = f.isVisible();
            if (openAfterItem)
                f.Close(mrCancel);
        });
        ASSERT_TRUE(this->run(list, QStringLiteral("acImpDispo")));
        EXPECT_TRUE(openAfterButton) << "the preview closed the dialog";
        ASSERT_EQ(ui.entries.size(), 2u);
        EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Print);
        EXPECT_FALSE(openAfterItem) << "the print left the dialog open";
    }

    report::RecordingReportUi ui;
};

} // namespace budgettest
