#include "framework/formfoundation/FormDock.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/PageControl.h"

#include <QLayout>
#include <QVBoxLayout>

FormDock::FormDock(PageControl* pages, int homePage) : QObject(pages), FPages(pages), FHomePage(homePage) {}

FormDock::FormDock(QWidget* panel) : QObject(panel), FPanel(panel)
{
    if (FPanel && !FPanel->layout()) {
        auto* layout = new QVBoxLayout(FPanel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
}

FormDock::~FormDock()
{
    release();
}

PageControl* FormDock::pages() const
{
    return qobject_cast<PageControl*>(FPages.data());
}

TfrmBase* FormDock::takeOut()
{
    TfrmBase* previous = FForm.data();
    if (!previous)
        return nullptr;
    QObject::disconnect(FGone);
    FForm = nullptr;
    // Out of its page first, so the page control never shows a form being freed.
    if (PageControl* pc = pages()) {
        const int page = pc->indexOf(previous);
        if (page >= 0)
            pc->removeTab(page);
    }
    previous->hide();
    return previous;
}

void FormDock::release()
{
    TfrmBase* previous = takeOut();
    if (!previous)
        return;
    previous->setParent(nullptr);
    previous->Free();
    formGone();
}

void FormDock::forget()
{
    if (takeOut())
        formGone();
}

void FormDock::dock(TfrmBase* AForm)
{
    if (!AForm || AForm == FForm)
        return;
    release();
    FForm = AForm;
    // A form freed by anyone else leaves the dock empty and its page goes with it.
    // Cleared first: while `destroyed` runs the form is no longer a TfrmBase.
    FGone = connect(AForm, &QObject::destroyed, this, [this] {
        FForm.clear();
        formGone();
    });
    if (PageControl* pc = pages()) {
        AForm->setPageParent(pc);
        AForm->setTabParent(pc);
        pc->setCurrentIndex(pc->addPage(AForm, AForm->Caption()));
    } else if (FPanel) {
        AForm->setParent(FPanel, Qt::Widget);
        AForm->setPageParent(FPanel);
        FPanel->layout()->addWidget(AForm);
    }
    AForm->show();
}

void FormDock::formGone()
{
    // The page control drops the page of a deleted widget itself; only the current
    // page needs setting back.
    PageControl* pc = pages();
    if (pc && pc->count() > FHomePage && FHomePage >= 0 && !FForm)
        pc->setCurrentIndex(FHomePage);
}
