#include "assets/assetdisposals/frmAssetDisposalsFindUnt.h"

#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "assets/common/DocTypeNumbering.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAssetDisposalsFind::TfrmAssetDisposalsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAssetDisposalsFind"));
    setCaption(QStringLiteral("Buscar Salidas de Activos Fijos"));
    setKeyPreview(true);
    auto* v = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral(" Buscar Salidas"), this);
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
    edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
    add("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
    add("Fecha &Final :", edFechaFin);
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
