#include "health/specialtyrecordforms/EcoMapPage.h"

#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SubFormProtocol.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

#include <QTabBar>

namespace {
const QString kMemo = QStringLiteral("ecomapa");
} // namespace

EcoMapPage::EcoMapPage(TfrmBase& AForm, PageControl& APages) : FForm(AForm), FPages(APages) {}

EcoMapPage::~EcoMapPage() = default;

void EcoMapPage::dock(const QString& ACaption, const QString& ABeforePage)
{
    if (FEditor)
        return;
    StringList none;
    TfrmBase* editor =
        FForm.CreateNewForm(QStringLiteral("CAREROUTEFORMS.BPL"), QStringLiteral("TfrmCareRouteFormsEcom"), &none, {}, nullptr);
    if (!editor)
        return;
    editor->setCaption(ACaption);
    FDock = std::make_unique<FormDock>(&FPages, 0);
    FDock->dock(editor);
    FEditor = editor;
    const int from = FPages.indexOf(editor);
    const int to = FPages.indexOf(FForm.findChild<QWidget*>(ABeforePage));
    if (from >= 0 && to >= 0 && from != to)
        FPages.tabBar()->moveTab(from, from < to ? to - 1 : to);
    FPages.setCurrentIndex(0);
}

void EcoMapPage::setEnabled(bool AFlag)
{
    SubForm::send(FEditor, AFlag ? SubForm::Enable : SubForm::Disable);
}

void EcoMapPage::getValue()
{
    if (FEditor)
        FormControls::setValue(FormControls::control(&FForm, kMemo), SubForm::give(FEditor, QStringLiteral("EcoMapa")));
}

void EcoMapPage::setValue(const QString& ALine)
{
    const QString text = FormControls::valueText(FormControls::control(&FForm, kMemo));
    if (!text.isEmpty())
        SubForm::set(FEditor, ALine, text);
}

QImage EcoMapPage::picture() const
{
    return FEditor ? SubForm::render(FEditor, QSize(1000, 700)) : QImage();
}
