#include "health/diagnosticresults/frmDiagnosticResultsFindUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/diagnosticresults/DiagnosticChecks.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kIdentificacion = QStringLiteral("El número de Identificación especificado no fue encontrado");

} // namespace

TfrmDiagnosticResultsFind::TfrmDiagnosticResultsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsFind"));
    setCaption(QStringLiteral("Buscar Ayudas Diagnósticas"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    const auto numero = [this](const char* name) {
        auto* e = new LargeIntSpinEdit(this, QLatin1String(name));
        e->setValue(0);
        return e;
    };
    const auto lookup = [this](const char* name) {
        auto* c = new LookupComboBox(this, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    dbSedeId = lookup("dbSedeId");
    lbSedeId = rows.name("lbSedeId");
    rows.add("Sede :", dbSedeId, lbSedeId);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    auto* al = new QLabel(QStringLiteral("al"), this);
    al->setBuddy(edFechaFin);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(al);
    periodo->addWidget(edFechaFin);
    rows.add("Fecha del :", edFechaIni, periodo);
    edMuestra = numero("edMuestra");
    rows.add("Muestra :", edMuestra);
    edIngresoId = numero("edIngresoId");
    rows.add("Ingreso :", edIngresoId);
    edHistoriaId = lookup("edHistoriaId");
    lbNombreBen = rows.name("lbNombreBen");
    rows.add("Paciente :", edHistoriaId, lbNombreBen);
    edMedicoId = lookup("edMedicoId");
    lbMedicoId = rows.name("lbMedicoId");
    rows.add("Profesional :", edMedicoId, lbMedicoId);
    edRegistros = numero("edRegistros");
    rows.add("Registros :", edRegistros);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    rows.add("Estado :", cbEstado);
    grid->setColumnStretch(2, 1);
    cbEstado->Items().Add(QStringLiteral("Todos los Registros"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Pendientes de Captura"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Resultados en Revisión"), QStringLiteral("SU"));
    cbEstado->Items().Add(QStringLiteral("Resultados Capturados"), QStringLiteral("CE"));
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edHistoriaId);
    resize(560, 380);
}

void TfrmDiagnosticResultsFind::doCreateForm(StringList&)
{
    dmLocal = new TdmDiagnosticResults(this);
    TdmBase* dm = dmData();
    if (dm)
        dmLocal->setConexion(*dm, true);
    cbEstado->setItemIndex(1);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy);
    edFechaFin->setDate(hoy.addDays(1));
    lbSedeId->clear();
    lbNombreBen->clear();
    lbMedicoId->clear();
    // The workstation's site.
    if (dm && dm->tbSessionPrm && dm->tbSessionPrm->Active() && !dm->tbSessionPrm->IsEmpty()) {
        TClientDataSet* prm = dm->tbSessionPrm;
        const bool valor = prm->FindField(QStringLiteral("ValorCod")) != nullptr;
        const int sede = FormHelpers::fieldInt(prm, QStringLiteral("SedeId"));
        if (sede > 0) {
            dbSedeId->setTag(sede);
            dbSedeId->setText(FormHelpers::fieldText(prm, valor ? QStringLiteral("ValorCod") : QStringLiteral("CodigoSede")));
            lbSedeId->setText(FormHelpers::fieldText(prm, valor ? QStringLiteral("ValorNom") : QStringLiteral("NombreSede")));
        }
    }
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    for (auto [box, check] :
         {std::pair{dbSedeId, DiagnosticChecks::sede(QStringLiteral("dbSedeId"), QStringLiteral("lbSedeId"))},
          std::pair{edMedicoId, searchProfessionalCheck(QStringLiteral("edMedicoId"), QStringLiteral("lbMedicoId"))}}) {
        LookupComboBox* b = box;
        bindCodeCheck(*b, check, env);
        const auto validate = b->OnValidate;
        b->OnValidate = [b, validate](QVariant& v, QString& t, bool& e) {
            b->setTag(0);
            validate(v, t, e);
        };
    }
    edHistoriaId->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
        AErrorText = edHistoriaIdValidate(AValue.toString());
        AError = !AErrorText.isEmpty();
    };
    markCodeBox(*edHistoriaId);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSedeId);
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    FFindHosp->BuscarPersonal(edMedicoId);
    FFindHosp->setActive(true);
}

void TfrmDiagnosticResultsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edHistoriaId->setFocus();
}

QString TfrmDiagnosticResultsFind::edHistoriaIdValidate(const QString& AText)
{
    edHistoriaId->setTag(0);
    if (AText.isEmpty())
        return QString();
    try {
        // The document type is the second column of the patient's row in the drop-down.
        const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(edHistoriaId, 1) : QVariant();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiXNitUrg"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDoc"), tipo.isNull() ? QString() : tipo.toString());
            call->AddParam(QStringLiteral("NumeroNit"), AText);
            // A reply without the patient finds nobody, never the patient found before.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        if (!dmLocal->tbTrabajo->Active() || dmLocal->tbTrabajo->IsEmpty())
            return kIdentificacion;
        edHistoriaId->setTag(FormHelpers::fieldInt(dmLocal->tbTrabajo, QStringLiteral("HistoriaId")));
        lbNombreBen->setText(FormHelpers::fieldText(dmLocal->tbTrabajo, QStringLiteral("NombreBen")));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

void TfrmDiagnosticResultsFind::btBuscarClick()
{
    VerificarOnExits();
    // A patient, site or professional refused, or whose check failed, when its box was
    // left is not searched by as "any": it is checked again first.
    recheckCodeBoxes(this);
    // The first state ("Todos los Registros") is no filter: "TD" is never sent.
    putSearchCriteria(*this, {{"SEDEID", dbSedeId, SearchCriterion::Code, SearchCriterion::Always},
                              {"INGRESOID", edIngresoId, SearchCriterion::Text, SearchCriterion::Always},
                              {"MUESTRAID", edMuestra, SearchCriterion::Text, SearchCriterion::Always},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edHistoriaId, SearchCriterion::Code, SearchCriterion::Always},
                              {"MEDICOID", edMedicoId, SearchCriterion::Code, SearchCriterion::Always},
                              {"REGISTROS", edRegistros, SearchCriterion::Text, SearchCriterion::Always},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsFind);
