#include "assets/common/AssetSearchPage.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AssetSearchPage::AssetSearchPage(TfrmBase& AForm, const QString& APageCaption)
    : form(AForm), layout(new QVBoxLayout(&AForm)), rows(SearchRows::onPage(layout, APageCaption))
{
    form.setKeyPreview(true);
    page = rows.page;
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
    rows.add(ACaption, ABox, ABeside);
}

void AssetSearchPage::finish(ImageComboBox*& ACbEstado, QPushButton*& ABtBuscar, QPushButton*& ABtCerrar,
                             std::function<void()> AOnAccept)
{
    ACbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    add("&Estado :", ACbEstado);
    rows.finishPage(form, layout, ABtBuscar, ABtCerrar, std::move(AOnAccept));
    ABtBuscar->setObjectName(QStringLiteral("btBuscar"));
    form.resize(520, 300);
}
