#include "health/accidentclaimform/frmAccidentClaimFormFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAccidentClaimFormFind::TfrmAccidentClaimFormFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormFind"));
    setCaption(QStringLiteral("Buscar FURIPS"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    v->addWidget(pages, 1);
    QWidget* tab = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar FURIPS "));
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
    label("Evento del :", edFechaIni, 0, 0);
    grid->addWidget(edFechaIni, 0, 1);
    label("al ", edFechaFin, 0, 2);
    grid->addWidget(edFechaFin, 0, 3);
    edBenefici = codigo("edBenefici");
    label("Paciente :", edBenefici, 1, 0);
    grid->addWidget(edBenefici, 1, 1);
    lbNombreBen = nombre("lbNombreBen");
    grid->addWidget(lbNombreBen, 1, 2, 1, 3);
    edEntidadId = codigo("edEntidadId");
    label("Aseguradora :", edEntidadId, 2, 0);
    grid->addWidget(edEntidadId, 2, 1);
    lbEntidadId = nombre("lbEntidadId");
    grid->addWidget(lbEntidadId, 2, 2, 1, 3);
    PolizaNro = new TextEdit(tab, QStringLiteral("PolizaNro"));
    label("Poliza Nro :", PolizaNro, 3, 0);
    grid->addWidget(PolizaNro, 3, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 220);
}

void TfrmAccidentClaimFormFind::doCreateForm(StringList&)
{
    dmLocal = new TdmAccidentClaimForm(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    // Yesterday and today, set once: the dialog keeps what was typed afterwards.
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    lbNombreBen->clear();
    lbEntidadId->clear();
    FFindEntidad = bindSearchInsurer(*this, *edEntidadId, *dmLocal, QStringLiteral("lbEntidadId"),
                                     QStringLiteral("El Número de Entidad especificado no es válido"));
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edBenefici);
    bindSearchCheck(*this, *edBenefici, *dmLocal,
                    ClaimChecks::victimCheck(QStringLiteral("edBenefici"), ClaimChecks::kPacienteNoValido, edBenefici,
                                             QStringLiteral("lbNombreBen")));
    // The name goes with the code: emptied before each check.
    const auto check = edBenefici->OnValidate;
    edBenefici->OnValidate = [this, check](QVariant& AValue, QString& AErrorText, bool& AError) {
        lbNombreBen->clear();
        check(AValue, AErrorText, AError);
    };
    FFindHosp->setActive(true);
}

void TfrmAccidentClaimFormFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmAccidentClaimFormFind::btBuscarClick()
{
    VerificarOnExits();
    // A box whose code was refused searches by 0, as its Tag stands after the check.
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edBenefici, SearchCriterion::Code},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                              {"POLIZANRO", PolizaNro, SearchCriterion::Text}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFind);
