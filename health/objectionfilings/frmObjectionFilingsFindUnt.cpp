#include "health/objectionfilings/frmObjectionFilingsFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/objectionfilings/dmObjectionFilingsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmObjectionFilingsFind::TfrmObjectionFilingsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmObjectionFilingsFind"));
    setCaption(QStringLiteral("Buscar Radicado"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    edRadicado = new LargeIntSpinEdit(this, QStringLiteral("edRadicado"));
    edRadicado->setValue(0);
    rows.add("&Radicado :", edRadicado);
    edEntidadId = new LookupComboBox(this, QStringLiteral("edEntidadId"));
    edEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("&Entidad :", edEntidadId, lbNombreFdo);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add("&Fecha Radicado :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add("&Hasta :", edFechaFin);
    edRegistros = new LargeIntSpinEdit(this, QStringLiteral("edRegistros"));
    edRegistros->setValue(0);
    rows.add("Re&gistros :", edRegistros);
    edEstado = new ImageComboBox(this, QStringLiteral("edEstado"));
    rows.add("Es&tado :", edEstado);
    grid->setColumnStretch(2, 1);
    edEstado->Items().Add(QStringLiteral("Todos los Radicados"), QStringLiteral("TD"));
    edEstado->Items().Add(QStringLiteral("Radicados Abiertos"), QStringLiteral("AC"));
    edEstado->Items().Add(QStringLiteral("Radicados Cerrados"), QStringLiteral("CE"));
    edEstado->Items().Add(QStringLiteral("Pendientes de Confirmar"), QStringLiteral("SU"));
    edEstado->Items().Add(QStringLiteral("Radicados Anulados"), QStringLiteral("AN"));
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edEntidadId);
    resize(480, 260);
}

void TfrmObjectionFilingsFind::doCreateForm(StringList&)
{
    dmLocal = new TdmObjectionFilings(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    edEstado->setItemIndex(0);
    lbNombreFdo->clear();
    // The type-ahead on the "Find" connection; only an active insurer is filtered by.
    auto* find = new TFindHosp(this, dmLocal->svrFind);
    find->setProperty("deleteBeforeControls", true);
    find->BuscarEntidad(edEntidadId);
    CodeCheck check = insurerCheck(QStringLiteral("edEntidadId"));
    check.labelObject = QStringLiteral("lbNombreFdo");
    check.labelField = QStringLiteral("NombreFdo");
    bindSearchCheck(*this, *edEntidadId, *dmLocal, check);
    find->setActive(true);
}

void TfrmObjectionFilingsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edEntidadId->setFocus();
}

void TfrmObjectionFilingsFind::btBuscarClick()
{
    VerificarOnExits();
    // A code refused when its box was left is not filtered by as "any".
    FormHelpers::verifyEdits({edEntidadId});
    // "Todos los Radicados" is sent too ("TD"): the server reads it as every state.
    putSearchCriteria(*this, {{"RADICADO", edRadicado, SearchCriterion::Number},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                              {"REGISTROS", edRegistros, SearchCriterion::Number},
                              {"ESTADO", edEstado, SearchCriterion::Choice}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmObjectionFilingsFind);
