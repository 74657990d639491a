#include "health/insurerauthorizations/frmInsurerAuthorizationsFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInsurerAuthorizationsFind::TfrmInsurerAuthorizationsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsFind"));
    setCaption(QStringLiteral("Buscar Autorizaciones"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    cbTipoAutId = new ImageComboBox(this, QStringLiteral("cbTipoAutId"));
    cbTipoAutId->Items().Add(QStringLiteral("Todas las Autorizaciones"), 0);
    cbTipoAutId->Items().Add(QStringLiteral("Autorización Ingreso Urgencias"), 1);
    cbTipoAutId->Items().Add(QStringLiteral("Autorización Procedimientos"), 2);
    cbTipoAutId->setEditorReadOnly(true);
    rows.add("Tipo Autorización :", cbTipoAutId);
    edAutorizaId = new LargeIntSpinEdit(this, QStringLiteral("edAutorizaId"));
    edAutorizaId->setValue(0);
    rows.add("Autorización Nro :", edAutorizaId);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    auto* al = new QLabel(QStringLiteral("al :"), this);
    al->setBuddy(edFechaFin);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(al);
    periodo->addWidget(edFechaFin);
    rows.add("Autorizaciones del :", edFechaIni, periodo);
    edHistoriaId = new LookupComboBox(this, QStringLiteral("edHistoriaId"));
    lbNombreBen = rows.name("lbNombreBen");
    rows.add("Paciente :", edHistoriaId, lbNombreBen);
    edEntidadId = new LookupComboBox(this, QStringLiteral("edEntidadId"));
    edEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("Aseguradora :", edEntidadId, lbNombreFdo);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todas las Autorizaciones"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Autorizaciones Activas"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Autorizaciones Anuladas"), QStringLiteral("AN"));
    rows.add("Estado :", cbEstado);
    grid->setColumnStretch(2, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edAutorizaId);
    resize(560, 300);
}

void TfrmInsurerAuthorizationsFind::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmInsurerAuthorizations(this);
    lbNombreBen->clear();
    lbNombreFdo->clear();
    bool ok = false;
    const int tipo = AParams.values(QStringLiteral("TipoAutId")).trimmed().toInt(&ok);
    FTipoAutId = ok ? tipo : 1;
    FormHelpers::selectValue(cbTipoAutId, FTipoAutId);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-7));
    edFechaFin->setDate(hoy);
    cbEstado->setItemIndex(1);
    TdmBase* dm = dmData();
    if (!dm)
        return;
    dmLocal->setConexion(*dm, true);
    // Any patient found by the number typed; the document type is not asked here.
    CodeCheck paciente = patientCheck(QStringLiteral("edHistoriaId"), QStringLiteral("lbNombreBen"), {});
    paciente.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    bindSearchCheck(*this, *edHistoriaId, *dmLocal, paciente);
    FFindHosp = bindSearchInsurer(*this, *edEntidadId, *dmLocal);
    FFindHosp->setActive(false);
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    // A name stands only beside the code it belongs to.
    clearNameBeforeCheck(*edHistoriaId, lbNombreBen);
    clearNameBeforeCheck(*edEntidadId, lbNombreFdo);
    FFindHosp->setActive(true);
}

void TfrmInsurerAuthorizationsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edAutorizaId->setFocus();
}

void TfrmInsurerAuthorizationsFind::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused stays in the box when the user goes on: it is checked again,
    // and refused, instead of searching without it.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"TipoAutId", cbTipoAutId, SearchCriterion::Choice, SearchCriterion::Always},
                              {"AutorizaId", edAutorizaId, SearchCriterion::Number},
                              {"FechaIni", edFechaIni, SearchCriterion::Date},
                              {"FechaFin", edFechaFin, SearchCriterion::Date},
                              {"HistoriaId", edHistoriaId, SearchCriterion::Code, SearchCriterion::Always},
                              {"EntidadId", edEntidadId, SearchCriterion::Code, SearchCriterion::Always},
                              {"Estado", cbEstado, SearchCriterion::Choice, SearchCriterion::Always}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsFind);
