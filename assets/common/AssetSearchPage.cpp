#include "assets/common/AssetSearchPage.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AssetSearchPage::AssetSearchPage(TfrmBase& AForm, const QString& APageCaption) : form(AForm)
{
    form.setKeyPreview(true);
    layout = new QVBoxLayout(&form);
    page = new QGroupBox(APageCaption, &form);
    page->setObjectName(QStringLiteral("tsBuscar"));
    grid = new QGridLayout(page);
    layout->addWidget(page, 1);
    edTipoDocId = new LookupComboBox(page, QStringLiteral("edTipoDocId"));
    edTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edTipoDocId->Properties().DropDownRows = 12;
    lbTipoDocId = new QLabel(page);
    lbTipoDocId->setObjectName(QStringLiteral("lbTipoDocId"));
    add("Ti&po Documento :", edTipoDocId, lbTipoDocId);
    edDocumento = new LargeIntSpinEdit(page, QStringLiteral("edDocumento"));
    add("&Documento :", edDocumento);
    edDocFinal = new LargeIntSpinEdit(page, QStringLiteral("edDocFinal"));
    add("Hasta el :", edDocFinal);
    form.setFocusCtl(edTipoDocId);
}

void AssetSearchPage::add(const char* ACaption, QWidget* ABox, QWidget* ABeside)
{
    auto* l = new QLabel(QString::fromUtf8(ACaption), page);
    l->setBuddy(ABox);
    grid->addWidget(l, row, 0);
    grid->addWidget(ABox, row, 1);
    if (ABeside)
        grid->addWidget(ABeside, row, 2);
    ++row;
}

void AssetSearchPage::finish(ImageComboBox*& ACbEstado, QPushButton*& ABtBuscar, QPushButton*& ABtCerrar,
                             std::function<void()> AOnAccept)
{
    ACbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    add("&Estado :", ACbEstado);
    grid->setColumnStretch(2, 1);
    FormHelpers::addDialogButtons(&form, layout, ABtBuscar, ABtCerrar, QStringLiteral("&Aceptar"), true);
    ABtBuscar->setObjectName(QStringLiteral("btBuscar"));
    ABtCerrar->setObjectName(QStringLiteral("btCerrar"));
    ABtCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(ABtBuscar, &QPushButton::clicked, &form, [run = std::move(AOnAccept)] {
        guarded([&run] { run(); });
    });
    form.resize(520, 300);
}
