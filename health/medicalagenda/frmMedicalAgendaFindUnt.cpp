#include "health/medicalagenda/frmMedicalAgendaFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/medicalagenda/AgendaSearchBoxes.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmMedicalAgendaFind::TfrmMedicalAgendaFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaFind"));
    setCaption(QStringLiteral("Buscar Agenda"));
    AgendaSearch::Sheet hoja(*this, QStringLiteral(" Buscar Agenda "));
    edFechaIni = hoja.date("Fecha &Inicial :", "edFechaIni");
    edFechaFin = hoja.date("Fecha &Final :", "edFechaFin");
    edSedeId = hoja.lookup("&Sede :", "edSedeId", lbNombreSede, "lbNombreSede");
    edPersonalId = hoja.lookup("&Profesional :", "edPersonalId", lbNombreUsr, "lbNombreUsr");
    edProductoId = hoja.lookup("S&ervicio :", "edProductoId", lbNombreProd, "lbNombreProd");
    hoja.finish(btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(520, 260);
}

void TfrmMedicalAgendaFind::doCreateForm(StringList&)
{
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    dmLocal = new TdmMedicalAgenda(this);
    FormHelpers::ScopeExit activar([this] {
        if (FFindHosp)
            FFindHosp->setActive(true);
    });
    TdmBase* dm = dmData();
    if (!dm)
        return;
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->BuscarSede(edSedeId);
    FFindHosp->BuscarPersonal(edPersonalId);
    FFindHosp->BuscarProcedimiento(edProductoId, 0);
    AgendaSearch::bind(*this, dmLocal, edSedeId, lbNombreSede, AgendaSearch::site(QStringLiteral("edSedeId"), QStringLiteral("lbNombreSede")));
    AgendaSearch::bind(*this, dmLocal, edPersonalId, lbNombreUsr,
                       AgendaSearch::professional(QStringLiteral("edPersonalId"), QStringLiteral("lbNombreUsr")));
    AgendaSearch::bind(*this, dmLocal, edProductoId, lbNombreProd,
                       AgendaSearch::product(QStringLiteral("edProductoId"), QStringLiteral("lbNombreProd")));
    AgendaSearch::showSessionSite(*this, edSedeId, lbNombreSede);
}

void TfrmMedicalAgendaFind::showEvent(QShowEvent* AEvent)
{
    TfrmBase::showEvent(AEvent);
    edFechaIni->setFocus();
}

void TfrmMedicalAgendaFind::btAceptarClick()
{
    VerificarOnExits(this);
    // A code its box refused stays in the box when the user goes on: it is checked again,
    // and refused, instead of searching without it.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"SEDEID", edSedeId, SearchCriterion::Code},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"PersonalId", edPersonalId, SearchCriterion::Code},
                              {"PRODUCTOID", edProductoId, SearchCriterion::Code}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaFind);
