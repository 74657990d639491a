#include "health/medicalagenda/frmMedicalAgendaLstFUnt.h"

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
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmMedicalAgendaLstF::TfrmMedicalAgendaLstF(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaLstF"));
    setCaption(QStringLiteral("Buscar Lista de Espera"));
    AgendaSearch::Sheet hoja(*this, QStringLiteral(" Buscar Lista de Espera "));
    edFechaIni = hoja.date("Fecha &Inicial :", "edFechaIni");
    edFechaFin = hoja.date("Fecha &Final :", "edFechaFin");
    edSedeId = hoja.lookup("&Sede :", "edSedeId", lbNombreSede, "lbNombreSede");
    edHistoriaId = hoja.lookup("&Paciente :", "edHistoriaId", lbNombreBen, "lbNombreBen");
    edProductoId = hoja.lookup("S&ervicio :", "edProductoId", lbNombreProd, "lbNombreProd");
    cbEstado = new ImageComboBox(hoja.sheet(), QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todas"), QString());
    cbEstado->Items().Add(QStringLiteral("Sin Asignar"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Asignadas"), QStringLiteral("CE"));
    hoja.line("Es&tado :", cbEstado);
    hoja.finish(btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(520, 290);
}

void TfrmMedicalAgendaLstF::doCreateForm(StringList&)
{
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    cbEstado->setItemIndex(0);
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
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    FFindHosp->BuscarProcedimiento(edProductoId, 0);
    AgendaSearch::bind(*this, dmLocal, edSedeId, lbNombreSede, AgendaSearch::site(QStringLiteral("edSedeId"), QStringLiteral("lbNombreSede")));
    QPointer<TfrmMedicalAgendaLstF> self(this);
    AgendaSearch::bind(*this, dmLocal, edHistoriaId, lbNombreBen,
                       AgendaSearch::patient(QStringLiteral("edHistoriaId"), QStringLiteral("lbNombreBen"), [self] {
                           // The document type of the drop-down's row of this very number.
                           const QVariant tipo = self && self->FFindHosp ? self->FFindHosp->highlightedValue(self->edHistoriaId, 1)
                                                                         : QVariant();
                           return tipo.isNull() ? QString() : tipo.toString();
                       }));
    AgendaSearch::bind(*this, dmLocal, edProductoId, lbNombreProd,
                       AgendaSearch::product(QStringLiteral("edProductoId"), QStringLiteral("lbNombreProd")));
    AgendaSearch::showSessionSite(*this, edSedeId, lbNombreSede);
}

void TfrmMedicalAgendaLstF::showEvent(QShowEvent* AEvent)
{
    TfrmBase::showEvent(AEvent);
    edFechaIni->setFocus();
}

void TfrmMedicalAgendaLstF::btAceptarClick()
{
    VerificarOnExits(this);
    // A code its box refused stays in the box when the user goes on: it is checked again,
    // and refused, instead of searching without it.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"SEDEID", edSedeId, SearchCriterion::Code},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edHistoriaId, SearchCriterion::Code},
                              {"PRODUCTOID", edProductoId, SearchCriterion::Code},
                              {"ESTADO", cbEstado, SearchCriterion::Choice, SearchCriterion::Always}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaLstF);
