#include "health/healthcontracts/frmHealthContractsFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/HealthChecks.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHealthContractsFind::TfrmHealthContractsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmHealthContractsFind"));
    setCaption(QStringLiteral("Buscar Contratos"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add("&Desde :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add("&Hasta :", edFechaFin);
    dbEntidadId = new LookupComboBox(this, QStringLiteral("dbEntidadId"));
    dbEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("&Entidad :", dbEntidadId, lbNombreFdo);
    dbContrato = new TextEdit(this, QStringLiteral("dbContrato"));
    dbContrato->setCharCase(TEditCharCase::ecUpperCase);
    dbContrato->setMaxLength(20);   // the size of "ContratoNro" in the search criteria
    rows.add("&Contrato Nro :", dbContrato);
    grid->setColumnStretch(2, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(460, 180);
}

void TfrmHealthContractsFind::doCreateForm(StringList&)
{
    dmLocal = new TdmHealthContracts(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    lbNombreFdo->clear();
    // Any insurer may be searched by, active or not.
    FFindHosp = bindSearchInsurer(*this, *dbEntidadId, *dmLocal);
}

void TfrmHealthContractsFind::btAceptarClick()
{
    VerificarOnExits();
    // An insurer refused when its box was left is not searched by as "any insurer".
    FormHelpers::verifyEdits({dbEntidadId});
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ENTIDADID", dbEntidadId, SearchCriterion::Code, SearchCriterion::Always},
                              {"CONTRATONRO", dbContrato, SearchCriterion::Text, SearchCriterion::Always}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmHealthContractsFind);
