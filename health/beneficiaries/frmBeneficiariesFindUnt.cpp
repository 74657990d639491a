#include "health/beneficiaries/frmBeneficiariesFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBeneficiariesFind::TfrmBeneficiariesFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesFind"));
    setCaption(QStringLiteral("Buscar Usuarios"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    edNumeroNit = new TextEdit(this, QStringLiteral("edNumeroNit"));
    edNumeroNit->setMaxLength(15);   // the size of "NumeroNit" in the search parameters
    rows.add("&Identificación :", edNumeroNit);
    edNombre = new TextEdit(this, QStringLiteral("edNombre"));
    edNombre->setCharCase(TEditCharCase::ecUpperCase);
    edNombre->setMaxLength(60);
    // The name takes the width of the box and of what stands beside the others.
    auto* nombre = new QLabel(QStringLiteral("&Nombre :"), this);
    nombre->setBuddy(edNombre);
    grid->addWidget(nombre, rows.row, 0);
    grid->addWidget(edNombre, rows.row++, 1, 1, 2);
    dbEntidadId = new LookupComboBox(this, QStringLiteral("dbEntidadId"));
    dbEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("&Entidad :", dbEntidadId, lbNombreFdo);
    edRegistros = new SpinEdit(this, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setValueByCode(0);
    rows.add("Registros :", edRegistros);
    grid->setColumnStretch(2, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edNombre);
    resize(480, 170);
}

void TfrmBeneficiariesFind::doCreateForm(StringList&)
{
    dmLocal = new TdmBeneficiaries(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    // Any insurer may be searched by, active or not.
    FFindHosp = bindSearchInsurer(*this, *dbEntidadId, *dmLocal);
}

void TfrmBeneficiariesFind::btAceptarClick()
{
    VerificarOnExits();
    // An insurer refused when its box was left is not searched by as "any insurer".
    FormHelpers::verifyEdits({dbEntidadId});
    putSearchCriteria(*this, {{"NUMERONIT", edNumeroNit, SearchCriterion::Text, SearchCriterion::Always},
                              {"NOMBRE", edNombre, SearchCriterion::Text, SearchCriterion::Always},
                              {"ENTIDADID", dbEntidadId, SearchCriterion::Code, SearchCriterion::Always},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesFind);
