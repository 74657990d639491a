#include "health/accidentclaimform/frmAccidentClaimFormFurFUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


TfrmAccidentClaimFormFurF::TfrmAccidentClaimFormFurF(QObject* AOwner) : TfrmBase(AOwner)
{
    using namespace ClaimWidgets;
    QVBoxLayout* v = nullptr;
    QWidget* tab = paginaBusqueda(*this, "frmAccidentClaimFormFurF", "Buscar  Furtran", " Buscar FURTRAN ", v);
    Rejilla r(tab);
    edFechaIni = new DateEdit(tab, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(tab, QStringLiteral("edFechaFin"));
    // The period is typed: the two date editors go without their date buttons.
    for (DateEdit* ed : {edFechaIni, edFechaFin}) {
        ed->setCalendarPopup(false);
        ed->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    r.fila("Fecha &Inicial :", edFechaIni, 0);
    r.label("Fecha &Final :", edFechaFin, 0, 2);
    r.put(edFechaFin, 0, 3);
    edConductorId = codigo(tab, QStringLiteral("edConductorId"));
    lbConductorId = etiqueta(tab, "lbConductorId");
    r.fila("Conductor :", edConductorId, 1, lbConductorId);
    edHistoriaId = codigo(tab, QStringLiteral("edHistoriaId"));
    lbNombreBen = etiqueta(tab, "lbNombreBen");
    r.fila("Trasladado :", edHistoriaId, 2, lbNombreBen);
    edPlacaVeh = new TextEdit(tab, QStringLiteral("edPlacaVeh"));
    r.fila("Placa Nro. :", edPlacaVeh, 3);
    edRegistros = new SpinEdit(tab, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setValue(0);
    r.fila("Registros :", edRegistros, 4);
    r.grid()->setColumnStretch(4, 1);
    r.grid()->setRowStretch(5, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 240);
}

void TfrmAccidentClaimFormFurF::doCreateForm(StringList&)
{
    dmLocal = new TdmAccidentClaimForm(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    ClaimWidgets::periodoInicial(edFechaIni, edFechaFin);
    lbConductorId->clear();
    lbNombreBen->clear();

    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(edConductorId, QString());
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edHistoriaId);

    CodeCheck conductor = thirdPartyCheck(QStringLiteral("edConductorId"));
    conductor.tagField = QStringLiteral("TerceroId");
    conductor.labelObject = QStringLiteral("lbConductorId");
    conductor.labelField = QStringLiteral("NombreTerc");
    bindSearchCheck(*this, *edConductorId, *dmLocal, conductor);
    ClaimWidgets::vaciarAntes(edConductorId, lbConductorId);
    bindSearchCheck(*this, *edHistoriaId, *dmLocal,
                    ClaimChecks::victimCheck(QStringLiteral("edHistoriaId"), ClaimChecks::kAccidentadoNoEncontrado,
                                             edHistoriaId, QStringLiteral("lbNombreBen")));
    ClaimWidgets::vaciarAntes(edHistoriaId, lbNombreBen);
    FFindCont->setActive(true);
    FFindHosp->setActive(true);
}

void TfrmAccidentClaimFormFurF::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmAccidentClaimFormFurF::btBuscarClick()
{
    VerificarOnExits();
    // "REGISTROS" has no criterion of the register's to go to: the server is not told a
    // limit.
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"CONDUCTORID", edConductorId, SearchCriterion::Code},
                              {"HISTORIAID", edHistoriaId, SearchCriterion::Code},
                              {"PLACAVEH", edPlacaVeh, SearchCriterion::Text},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFurF);
