#include "health/medicalagenda/frmMedicalAgendaLstFUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/medicalagenda/AgendaSearchBoxes.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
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
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Buscar Lista de Espera "));
    auto* g = new QGridLayout(sheet);
    int row = 0;
    const auto line = [&](const char* caption, QWidget* box, Label* name = nullptr) {
        auto* l = new Label(QString::fromUtf8(caption), sheet);
        l->setBuddy(box);
        g->addWidget(l, row, 0);
        g->addWidget(box, row, 1);
        if (name)
            g->addWidget(name, row, 2);
        ++row;
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    line("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    line("Fecha &Final :", edFechaFin);
    const auto lookup = [&](const char* caption, LookupComboBox*& box, const char* name, Label*& label, const char* labelName) {
        box = new LookupComboBox(sheet, QString::fromLatin1(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        label = new Label({}, sheet, QString::fromLatin1(labelName));
        line(caption, box, label);
    };
    lookup("&Sede :", edSedeId, "edSedeId", lbNombreSede, "lbNombreSede");
    lookup("&Paciente :", edHistoriaId, "edHistoriaId", lbNombreBen, "lbNombreBen");
    lookup("S&ervicio :", edProductoId, "edProductoId", lbNombreProd, "lbNombreProd");
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todas"), QString());
    cbEstado->Items().Add(QStringLiteral("Sin Asignar"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Asignadas"), QStringLiteral("CE"));
    line("Es&tado :", cbEstado);
    g->setColumnStretch(2, 1);
    g->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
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
    putSearchCriteria(*this, {{"SEDEID", edSedeId, SearchCriterion::Code},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edHistoriaId, SearchCriterion::Code},
                              {"PRODUCTOID", edProductoId, SearchCriterion::Code},
                              {"ESTADO", cbEstado, SearchCriterion::Choice, SearchCriterion::Always}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaLstF);
