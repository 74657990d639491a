#include "assets/assetdisposals/frmAssetDisposalsFindUnt.h"

#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "assets/common/AssetSearchPage.h"
#include "assets/common/DocTypeNumbering.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

TfrmAssetDisposalsFind::TfrmAssetDisposalsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAssetDisposalsFind"));
    setCaption(QStringLiteral("Buscar Salidas de Activos Fijos"));
    AssetSearchPage p(*this, QStringLiteral(" Buscar Salidas"));
    edTipoDocId = p.edTipoDocId;
    lbTipoDocId = p.lbTipoDocId;
    edDocumento = p.edDocumento;
    edDocFinal = p.edDocFinal;
    edFechaIni = new DateEdit(p.page, QStringLiteral("edFechaIni"));
    p.add("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(p.page, QStringLiteral("edFechaFin"));
    p.add("Fecha &Final :", edFechaFin);
    p.finish(cbEstado, btBuscar, btCerrar, [this] { btBuscarClick(); });
}

void TfrmAssetDisposalsFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar salidas de activos."));
    AssetDocTypes::fillSearchStates(cbEstado);
    lbTipoDocId->clear();
    FAlcance = AssetDocTypes::kAlcance;
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-30));
    edFechaFin->setDate(hoy);
    dmLocal = new TdmAssetDisposals(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = AssetDocTypes::bindSearchType(*this, *dmLocal, edTipoDocId, QStringLiteral("lbTipoDocId"));
}

void TfrmAssetDisposalsFind::btBuscarClick()
{
    Results().clear();
    VerificarOnExits();
    FormHelpers::verifyEdits({edTipoDocId});
    putSearchCriteria(*this, {{"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                              {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                              {"DOCFINAL", edDocFinal, SearchCriterion::Number},
                              {"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAssetDisposalsFind);
