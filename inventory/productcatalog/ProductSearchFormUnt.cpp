#include "inventory/productcatalog/ProductSearchFormUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProductSearchForm::ProductSearchForm(QObject* AOwner, const QString& AName) : TfrmBase(AOwner)
{
    setObjectName(AName);
    setCaption(QStringLiteral("Buscar Productos / Servicios"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    m_page = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Productos "));
    m_grid = new QGridLayout(m_page);
    m_grid->setColumnStretch(2, 1);
    row->addWidget(pages, 1);

    auto* buttons = new QVBoxLayout;
    btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btAceptar->setDefault(true);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    buttons->addStretch(1);
    row->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    resize(520, 250);
}

TextEdit* ProductSearchForm::addText(const QString& ALabel, const QString& AName, int AMaxLength, int ARow)
{
    auto* box = new TextEdit(m_page, AName);
    box->setCharCase(TEditCharCase::ecUpperCase);
    box->setMaxLength(AMaxLength);
    auto* label = new QLabel(ALabel, m_page);
    label->setBuddy(box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(label, ARow, 0);
    m_grid->addWidget(box, ARow, 1, 1, 2);
    return box;
}

LookupComboBox* ProductSearchForm::addLookup(const QString& ALabel, const QString& AName, QLabel*& ANameLabel,
                                             const QString& ANameLabelName, int ARow)
{
    auto* box = new LookupComboBox(m_page, AName);
    box->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* label = new QLabel(ALabel, m_page);
    label->setBuddy(box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ANameLabel = new QLabel(m_page);
    ANameLabel->setObjectName(ANameLabelName);
    ANameLabel->setWordWrap(true);
    m_grid->addWidget(label, ARow, 0);
    m_grid->addWidget(box, ARow, 1);
    m_grid->addWidget(ANameLabel, ARow, 2);
    return box;
}

void ProductSearchForm::addRegistros(int ARow)
{
    edRegistros = new CalcEdit(m_page, QStringLiteral("edRegistros"));
    edRegistros->setDecimals(0);
    edRegistros->setDisplayFormat(QStringLiteral("0"));
    edRegistros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edRegistros->setValue(0);
    auto* label = new QLabel(QStringLiteral("Registros :"), m_page);
    label->setBuddy(edRegistros);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(label, ARow, 0);
    m_grid->addWidget(edRegistros, ARow, 1);
    m_grid->setRowStretch(ARow + 1, 1);
}

void ProductSearchForm::createDataModule()
{
    dmLocal = new TdmProductCatalog(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    // Freed before the boxes it serves.
    FFindCont->setProperty("deleteBeforeControls", true);
}

void ProductSearchForm::activate()
{
    FFindCont->setActive(true);
}

void ProductSearchForm::bindCheck(LookupComboBox* ABox, CodeCheck ACheck, QLabel* ANameLabel, bool AClearLabel)
{
    ABox->OnValidate = [this, ABox, check = std::move(ACheck), ANameLabel, AClearLabel](QVariant& value,
                                                                                        QString& errorText, bool& error) {
        // An emptied box no longer filters, whatever it found before.
        ABox->setTag(0);
        if (AClearLabel && ANameLabel)
            ANameLabel->clear();
        if (!dmLocal)
            return;
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
        env.form = this;
        const QString refusal = runCodeCheck(check, env, *ABox, value.toString().trimmed());
        if (!refusal.isEmpty()) {
            error = true;
            errorText = refusal;
        }
    };
}

void ProductSearchForm::showEvent(QShowEvent* AEvent)
{
    TfrmBase::showEvent(AEvent);
    TextEdit* box = nameBox();
    box->setFocus();
    const QString seed = SearchDialogBinding::takeSeed(*this);
    if (!seed.isEmpty()) {
        box->setText(seed);
        box->setCursorPosition(int(seed.size()));
    }
    formShow();
}

void ProductSearchForm::btBuscarClick()
{
    Results().clear();
    // A code typed in the focused box, or refused when it was left, is checked before
    // it could be searched by as "any".
    VerificarOnExits(focusWidget());
    for (LookupComboBox* box : lookupBoxes())
        FormHelpers::verifyEdits({box});
    addCriteria();
    Close(mrOk);
}
