#include "assets/depreciation/frmDepreciationFindUnt.h"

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
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDepreciationFind::TfrmDepreciationFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDepreciationFind"));
    setCaption(QStringLiteral("Buscar Depreciaciones de Activos Fijos"));
    setKeyPreview(true);
    auto* v = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral(" Buscar Depreciaciones"), this);
    page->setObjectName(QStringLiteral("tsBuscar"));
    auto* grid = new QGridLayout(page);
    v->addWidget(page, 1);
    int row = 0;
    const auto add = [&](const char* caption, QWidget* box, QWidget* beside = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(caption), page);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    edTipoDocId = new LookupComboBox(page, QStringLiteral("edTipoDocId"));
    edTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edTipoDocId->Properties().DropDownRows = 12;
    lbTipoDocId = new QLabel(page);
    lbTipoDocId->setObjectName(QStringLiteral("lbTipoDocId"));
    add("Ti&po Documento :", edTipoDocId, lbTipoDocId);
    edDocumento = new LargeIntSpinEdit(page, QStringLiteral("edDocumento"));
    add("&Documento :", edDocumento);
    edDocFinal = new LargeIntSpinEdit(page, QStringLiteral("edDocFinal"));
    add("Hasta el :", edDocFinal);
    cbPeriodoIni = new ImageComboBox(page, QStringLiteral("cbPeriodoIni"));
    add("Periodo &Inicial :", cbPeriodoIni);
    cbPeriodoFin = new ImageComboBox(page, QStringLiteral("cbPeriodoFin"));
    add("Periodo &Final :", cbPeriodoFin);
    cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    add("&Estado :", cbEstado);
    grid->setColumnStretch(2, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCerrar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edTipoDocId);
    resize(520, 300);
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
