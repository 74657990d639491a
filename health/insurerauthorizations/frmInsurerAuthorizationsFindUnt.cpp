#include "health/insurerauthorizations/frmInsurerAuthorizationsFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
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
    int fila = 0;
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        grid->addWidget(l, fila, 0);
        grid->addWidget(buddy, fila, 1);
    };
    const auto nombre = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    cbTipoAutId = new ImageComboBox(this, QStringLiteral("cbTipoAutId"));
    cbTipoAutId->Items().Add(QStringLiteral("Todas las Autorizaciones"), 0);
    cbTipoAutId->Items().Add(QStringLiteral("Autorización Ingreso Urgencias"), 1);
    cbTipoAutId->Items().Add(QStringLiteral("Autorización Procedimientos"), 2);
    cbTipoAutId->setEditorReadOnly(true);
    label("Tipo Autorización :", cbTipoAutId);
    ++fila;
    edAutorizaId = new LargeIntSpinEdit(this, QStringLiteral("edAutorizaId"));
    edAutorizaId->setValue(0);
    label("Autorización Nro :", edAutorizaId);
    ++fila;
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    label("Autorizaciones del :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    auto* al = new QLabel(QStringLiteral("al :"), this);
    al->setBuddy(edFechaFin);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(al);
    periodo->addWidget(edFechaFin);
    grid->addLayout(periodo, fila++, 2);
    edHistoriaId = new LookupComboBox(this, QStringLiteral("edHistoriaId"));
    label("Paciente :", edHistoriaId);
    lbNombreBen = nombre("lbNombreBen");
    grid->addWidget(lbNombreBen, fila++, 2);
    edEntidadId = new LookupComboBox(this, QStringLiteral("edEntidadId"));
    edEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label("Aseguradora :", edEntidadId);
    lbNombreFdo = nombre("lbNombreFdo");
    grid->addWidget(lbNombreFdo, fila++, 2);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todas las Autorizaciones"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Autorizaciones Activas"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Autorizaciones Anuladas"), QStringLiteral("AN"));
    label("Estado :", cbEstado);
    ++fila;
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
