#include "assets/depreciation/frmDepreciationFindUnt.h"

#include "assets/common/AssetSearchPage.h"
#include "assets/common/DocTypeNumbering.h"
#include "assets/depreciation/dmDepreciationUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

TfrmDepreciationFind::TfrmDepreciationFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDepreciationFind"));
    setCaption(QStringLiteral("Buscar Depreciaciones de Activos Fijos"));
    AssetSearchPage p(*this, QStringLiteral(" Buscar Depreciaciones"));
    edTipoDocId = p.edTipoDocId;
    lbTipoDocId = p.lbTipoDocId;
    edDocumento = p.edDocumento;
    edDocFinal = p.edDocFinal;
    cbPeriodoIni = new ImageComboBox(p.page, QStringLiteral("cbPeriodoIni"));
    p.add("Periodo &Inicial :", cbPeriodoIni);
    cbPeriodoFin = new ImageComboBox(p.page, QStringLiteral("cbPeriodoFin"));
    p.add("Periodo &Final :", cbPeriodoFin);
    p.finish(cbEstado, btBuscar, btCerrar, [this] { btBuscarClick(); });
}

void TfrmDepreciationFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar depreciaciones."));
    AssetDocTypes::fillSearchStates(cbEstado);
    lbTipoDocId->clear();
    FAlcance = AssetDocTypes::kAlcance;
    dmLocal = new TdmDepreciation(this);
    dmLocal->setConexion(*dm, true);
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodosLiq"), QStringLiteral("TActivoFijo"));
        call->getDataSet(periodos, dmLocal->tbPeriodoFld);
    }
    // The newest period first.
    if (periodos->Active()) {
        periodos->AddIndex(QStringLiteral("Periodo"), QStringLiteral("PeriodoId"), ixDescending);
        periodos->SetIndexName(QStringLiteral("Periodo"));
    }
    for (ImageComboBox* combo : {cbPeriodoIni, cbPeriodoFin}) {
        FormHelpers::fillImageCombo(combo, periodos, QStringLiteral("NombrePer"), QStringLiteral("PeriodoId"));
        if (combo->Items().Count() > 0)
            combo->setItemIndex(0);
    }
    FFindCont = AssetDocTypes::bindSearchType(*this, *dmLocal, edTipoDocId, QStringLiteral("lbTipoDocId"));
}

void TfrmDepreciationFind::btBuscarClick()
{
    Results().clear();
    VerificarOnExits();
    FormHelpers::verifyEdits({edTipoDocId});
    // A period chooser left empty (no period liquidated yet) adds no line.
    putSearchCriteria(*this, {{"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                              {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                              {"DOCFINAL", edDocFinal, SearchCriterion::Number},
                              {"PERIODO", cbPeriodoIni, SearchCriterion::Choice},
                              {"PERIODOFIN", cbPeriodoFin, SearchCriterion::Choice},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDepreciationFind);
