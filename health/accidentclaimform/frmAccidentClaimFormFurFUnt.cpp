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

namespace {

// The box's name label is emptied before each check (the check then fills it).
void clearLabelFirst(LookupComboBox* ABox, QLabel* ALabel)
{
    const auto check = ABox->OnValidate;
    ABox->OnValidate = [ALabel, check](QVariant& AValue, QString& AErrorText, bool& AError) {
        ALabel->clear();
        check(AValue, AErrorText, AError);
    };
}

} // namespace

TfrmAccidentClaimFormFurF::TfrmAccidentClaimFormFurF(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormFurF"));
    setCaption(QStringLiteral("Buscar  Furtran"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    v->addWidget(pages, 1);
    QWidget* tab = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar FURTRAN "));
    auto* grid = new QGridLayout(tab);
    const auto label = [&](const char* text, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(QString::fromUtf8(text), tab);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
    };
    const auto nombre = [tab](const char* name) {
        auto* l = new QLabel(tab);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto codigo = [tab](const char* name) {
        auto* c = new LookupComboBox(tab, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->Properties().DropDownRows = 12;
        return c;
    };
    edFechaIni = new DateEdit(tab, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(tab, QStringLiteral("edFechaFin"));
    label("Fecha &Inicial :", edFechaIni, 0, 0);
    grid->addWidget(edFechaIni, 0, 1);
    label("Fecha &Final :", edFechaFin, 0, 2);
    grid->addWidget(edFechaFin, 0, 3);
    edConductorId = codigo("edConductorId");
    label("Conductor :", edConductorId, 1, 0);
    grid->addWidget(edConductorId, 1, 1);
    lbConductorId = nombre("lbConductorId");
    grid->addWidget(lbConductorId, 1, 2, 1, 3);
    edHistoriaId = codigo("edHistoriaId");
    label("Trasladado :", edHistoriaId, 2, 0);
    grid->addWidget(edHistoriaId, 2, 1);
    lbNombreBen = nombre("lbNombreBen");
    grid->addWidget(lbNombreBen, 2, 2, 1, 3);
    edPlacaVeh = new TextEdit(tab, QStringLiteral("edPlacaVeh"));
    label("Placa Nro. :", edPlacaVeh, 3, 0);
    grid->addWidget(edPlacaVeh, 3, 1);
    edRegistros = new SpinEdit(tab, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setValue(0);
    label("Registros :", edRegistros, 4, 0);
    grid->addWidget(edRegistros, 4, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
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
    // Yesterday and today, set once: the dialog keeps what was typed afterwards.
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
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
    clearLabelFirst(edConductorId, lbConductorId);
    bindSearchCheck(*this, *edHistoriaId, *dmLocal,
                    ClaimChecks::victimCheck(QStringLiteral("edHistoriaId"), ClaimChecks::kAccidentadoNoEncontrado,
                                             edHistoriaId, QStringLiteral("lbNombreBen")));
    clearLabelFirst(edHistoriaId, lbNombreBen);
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
