#include "health/medicalagenda/frmMedicalAgendaFindUnt.h"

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
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmMedicalAgendaFind::TfrmMedicalAgendaFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaFind"));
    setCaption(QStringLiteral("Buscar Agenda"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Buscar Agenda "));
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
    lookup("&Profesional :", edPersonalId, "edPersonalId", lbNombreUsr, "lbNombreUsr");
    lookup("S&ervicio :", edProductoId, "edProductoId", lbNombreProd, "lbNombreProd");
    g->setColumnStretch(2, 1);
    g->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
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
    putSearchCriteria(*this, {{"SEDEID", edSedeId, SearchCriterion::Code},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"PersonalId", edPersonalId, SearchCriterion::Code},
                              {"PRODUCTOID", edProductoId, SearchCriterion::Code}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaFind);
