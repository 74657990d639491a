#include "health/patientreferrals/frmPatientReferralsFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPatientReferralsFind::TfrmPatientReferralsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientReferralsFind"));
    setCaption(QStringLiteral("Buscar Remisiones"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add("Fecha Inicial :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add("Fecha Final :", edFechaFin);
    edEntidadId = new LookupComboBox(this, QStringLiteral("edEntidadId"));
    edEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("Entidad :", edEntidadId, lbNombreFdo);
    edHistoriaId = new LookupComboBox(this, QStringLiteral("edHistoriaId"));
    lbNombreBen = rows.name("lbNombreBen");
    rows.add("Historia :", edHistoriaId, lbNombreBen);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    const std::pair<const char*, const char*> estados[] = {{"Todas las Remisiones", "TD"},
                                                           {"Remisiones Abiertas", "AC"},
                                                           {"Remisiones Cerradas", "CE"},
                                                           {"Remisiones Anuladas", "AN"}};
    for (const auto& [texto, codigo] : estados)
        cbEstado->Items().Add(QString::fromUtf8(texto), QLatin1String(codigo));
    cbEstado->setEditorReadOnly(true);
    rows.add("Estado :", cbEstado);
    grid->setColumnStretch(2, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 240);
}

void TfrmPatientReferralsFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar remisiones."));
    dmLocal = new TdmPatientReferrals(this);
    cbEstado->setItemIndex(0);
    lbNombreFdo->clear();
    lbNombreBen->clear();
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarEntidad(edEntidadId);
    FFindHosp->BuscarBeneficiario(edHistoriaId);

    CodeCheck entidad = insurerCheck(edEntidadId->objectName());
    entidad.labelObject = lbNombreFdo->objectName();
    entidad.labelField = QStringLiteral("NombreFdo");
    bindSearchCheck(*this, *edEntidadId, *dmLocal, std::move(entidad));
    // The document type of the drop-down's row the user chose, when its number is the one
    // typed (two patients may share a number under different types), else of the first row
    // of that number; none when no row has it.
    QPointer<LookupComboBox> historia(edHistoriaId);
    QPointer<TFindHosp> find(FFindHosp);
    CodeCheck paciente = patientCheck(edHistoriaId->objectName(), lbNombreBen->objectName(), [historia, find] {
        const QVariant tipo = historia && find ? find->highlightedValue(historia, 1) : QVariant();
        return tipo.isNull() ? QString() : tipo.toString();
    });
    paciente.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::IdentificacionNoEncontrada}};
    bindSearchCheck(*this, *edHistoriaId, *dmLocal, std::move(paciente));
    // A name stands only beside the code it belongs to.
    clearNameBeforeCheck(*edEntidadId, lbNombreFdo);
    clearNameBeforeCheck(*edHistoriaId, lbNombreBen);
    FFindHosp->setActive(true);
}

void TfrmPatientReferralsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmPatientReferralsFind::btAceptarClick()
{
    VerificarOnExits();
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                              {"HISTORIAID", edHistoriaId, SearchCriterion::Code},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsFind);
