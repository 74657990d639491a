#include "health/claimobjections/frmClaimObjectionsFindUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTerceroNoEncontrado = QStringLiteral("El Numero de Identificación especificado no fue encontrado");

// The chosen item's value; "" when none is chosen.
QString valor(ImageComboBox* ABox)
{
    const int i = ABox->ItemIndex();
    return i >= 0 && i < ABox->Items().Count() ? ABox->Items()[i].Value : QString();
}

} // namespace

TfrmClaimObjectionsFind::TfrmClaimObjectionsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsFind"));
    setCaption(QStringLiteral("Buscar Glosas"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    const auto numero = [this](const char* name) {
        auto* e = new LargeIntSpinEdit(this, QLatin1String(name));
        e->setValue(0);
        return e;
    };
    edGlosaId = numero("edGlosaId");
    rows.add("Glosa Número :", edGlosaId);
    edRadicaId = numero("edRadicaId");
    rows.add("Radicado :", edRadicaId);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add("Fecha Glosa :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add("Hasta la Fecha :", edFechaFin);
    dbTercero = new LookupComboBox(this, QStringLiteral("dbTercero"));
    dbTercero->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreTerc = rows.name("lbNombreTerc");
    rows.add("Tercero :", dbTercero, lbNombreTerc);
    edEntidadId = new LookupComboBox(this, QStringLiteral("edEntidadId"));
    edEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("Entidad :", edEntidadId, lbNombreFdo);
    edTipoDocId = new LookupComboBox(this, QStringLiteral("edTipoDocId"));
    edTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edDocumento = numero("edDocumento");
    rows.add("Factura :", edTipoDocId, edDocumento);
    edEstadoNov = new ImageComboBox(this, QStringLiteral("edEstadoNov"));
    rows.add("Estado Nov. :", edEstadoNov);
    edCausaEstNov = new ImageComboBox(this, QStringLiteral("edCausaEstNov"));
    rows.add("Causa Nov. :", edCausaEstNov);
    edRegistros = numero("edRegistros");
    rows.add("Registros :", edRegistros);
    edEstado = new ImageComboBox(this, QStringLiteral("edEstado"));
    rows.add("Estado Glosa :", edEstado);
    grid->setColumnStretch(2, 1);
    edEstado->Items().Add(QStringLiteral("Todas las Glosas"), QStringLiteral("TD"));
    edEstado->Items().Add(QStringLiteral("Glosas Abiertas"), QStringLiteral("AC"));
    edEstado->Items().Add(QStringLiteral("Glosas Cerradas"), QStringLiteral("CE"));
    edEstadoNov->Items().Add(QStringLiteral("Glosas Pendientes"), QStringLiteral("AC"));
    edEstadoNov->Items().Add(QStringLiteral("Glosas Cerradas"), QStringLiteral("CE"));
    edEstadoNov->Items().Add(QStringLiteral("Glosas Anuladas"), QStringLiteral("AN"));
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edGlosaId);
    resize(520, 380);
}

void TfrmClaimObjectionsFind::doCreateForm(StringList&)
{
    dmLocal = new TdmClaimObjections(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    edEstado->setItemIndex(0);
    edEstadoNov->setItemIndex(-1);
    lbNombreFdo->clear();
    lbNombreTerc->clear();
    // Any insurer may be filtered by, active or not; its name shows beside the box.
    FFindHosp = bindSearchInsurer(*this, *edEntidadId, *dmLocal);
    const auto insurer = edEntidadId->OnValidate;
    edEntidadId->OnValidate = [this, insurer](QVariant& AValue, QString& AErrorText, bool& AError) {
        lbNombreFdo->clear();
        insurer(AValue, AErrorText, AError);
    };
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(dbTercero, QString());
    FFindCont->BuscarTipoDoc(edTipoDocId, QStringLiteral("'FV'"));
    dbTercero->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbTerceroPropertiesValidate(v, t, e); };
    edEstadoNov->OnChange = [this] { guarded([this] { edEstadoNovPropertiesValidate(); }); };
    FFindCont->setActive(true);
}

void TfrmClaimObjectionsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edGlosaId->setFocus();
}

void TfrmClaimObjectionsFind::dbTerceroPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    dbTercero->setTag(0);
    lbNombreTerc->clear();
    CodeCheck check = thirdPartyCheck(QStringLiteral("dbTercero"), kTerceroNoEncontrado);
    check.tagField = QStringLiteral("TerceroId");
    check.labelObject = QStringLiteral("lbNombreTerc");
    check.labelField = QStringLiteral("NombreTerc");
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    AErrorText = runCodeCheck(check, env, *dbTercero, AValue.toString());
    AError = !AErrorText.isEmpty();
}

void TfrmClaimObjectionsFind::edEstadoNovPropertiesValidate()
{
    const QString estado = valor(edEstadoNov);
    edCausaEstNov->Items().Clear();
    if (estado.isEmpty() || !dmLocal)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCausaEstado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("GD"));
        call->AddParam(QStringLiteral("Estado"), estado);
        // A reply without causes offers none, not the rows of the call before.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    if (!dmLocal->tbTrabajo->Active())
        return;
    FillImageComboBox(edCausaEstNov->Items(), dmLocal->tbTrabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
    edCausaEstNov->setItemIndex(-1);
}

void TfrmClaimObjectionsFind::btBuscarClick()
{
    VerificarOnExits();
    // A code refused when its box was left is not filtered by as "any".
    FormHelpers::verifyEdits({edEntidadId, dbTercero});
    // The first state ("Todas las Glosas") is no filter: "TD" is never sent.
    putSearchCriteria(*this, {{"GLOSAID", edGlosaId, SearchCriterion::Number},
                              {"RADICAID", edRadicaId, SearchCriterion::Number},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                              {"TERCEROID", dbTercero, SearchCriterion::Code},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ESTADO", edEstado, SearchCriterion::ChoiceOrAll},
                              {"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                              {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                              {"REGISTROS", edRegistros, SearchCriterion::Number},
                              {"ESTADONOV", edEstadoNov, SearchCriterion::Choice},
                              {"CAUSAESTNOV", edCausaEstNov, SearchCriterion::Choice}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsFind);
