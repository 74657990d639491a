#include "assets/depreciation/frmDepreciationLiqEUnt.h"

#include "assets/common/DocTypeNumbering.h"
#include "assets/depreciation/dmDepreciationUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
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


TfrmDepreciationLiqE::TfrmDepreciationLiqE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDepreciationLiqE"));
    setCaption(QStringLiteral("Liquidación de Activos"));
    auto* v = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral(" Periodo de Liquidación "), this);
    page->setObjectName(QStringLiteral("tsCaptura"));
    auto* grid = new QGridLayout(page);
    v->addWidget(page, 1);

    edPeriodo = new TextEdit(page, QStringLiteral("edPeriodo"));
    edPeriodo->setRegExMask(QStringLiteral("\\d*"));
    edPeriodo->setMaxLength(6);
    auto* lbPeriodo = new QLabel(QStringLiteral("Periodo :"), page);
    lbPeriodo->setBuddy(edPeriodo);
    auto* lbFormato = new QLabel(QStringLiteral("AAAAMM"), page);
    lbFormato->setObjectName(QStringLiteral("lbFormato"));
    grid->addWidget(lbPeriodo, 0, 0);
    grid->addWidget(edPeriodo, 0, 1);
    grid->addWidget(lbFormato, 0, 2);

    dbTipoDocId = new LookupComboBox(page, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbTipoDocId->Properties().DropDownRows = 12;
    dbDocumento = new LargeIntSpinEdit(page, QStringLiteral("dbDocumento"));
    auto* lbNumero = new QLabel(QStringLiteral("Número :"), page);
    lbNumero->setBuddy(dbTipoDocId);
    grid->addWidget(lbNumero, 1, 0);
    grid->addWidget(dbTipoDocId, 1, 1);
    grid->addWidget(dbDocumento, 1, 2);
    grid->setColumnStretch(1, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCerrar, QStringLiteral("&Aceptar"));
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edPeriodo);
    resize(420, 170);
}

void TfrmDepreciationLiqE::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para crear el periodo."));
    dmLocal = new TdmDepreciation(this);
    FAlcance = AssetDocTypes::kAlcance;
    dmLocal->setConexion(*dm, true);
    {
        // The period the server proposes: the one after the last liquidated.
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUltPeriodoAct"), QStringLiteral("TActivoFijo"));
        edPeriodo->setText(call->getValueStr(QStringLiteral("PeriodoId")));
    }
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(dbTipoDocId, FAlcance);
    bindTipoDoc();
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbTipoDocId", .library = "DOCUMENTTYPES.BPL", .cls = "TfrmDocumentTypesView"}});
    FFindCont->setActive(true);
}

void TfrmDepreciationLiqE::bindTipoDoc()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
    env.form = this;
    CodeCheck tipo = AssetDocTypes::editorCheck(QStringLiteral("dbTipoDocId"), AssetDocTypes::TipoNoValido);
    // Manual numbering proposes the type's next number and lets it be changed; any other
    // leaves the number to the server.
    tipo.after = [this](TClientDataSet& reply, DataEditor&) {
        const AssetDocTypes::Numbering n = AssetDocTypes::numberingOf(reply);
        dbDocumento->setEnabled(n.manual);
        dbDocumento->setValue(n.documento);
    };
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
}

void TfrmDepreciationLiqE::btAceptarClick()
{
    VerificarOnExits();
    FormHelpers::verifyEdits({dbTipoDocId});
    if (edPeriodo->Text().size() != 6) {
        edPeriodo->setFocus();
        throw AppError(QStringLiteral("El Periodo debe tener formato AAAAMM"));
    }
    // The work table still holds the document type the type check brought: only the
    // period this reply brings goes back to the list.
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CrearPeriodoLiq"), QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("PeriodoId"), edPeriodo->Text());
        call->AddParam(QStringLiteral("TipoDocId"), dbTipoDocId->Text());
        call->AddParam(QStringLiteral("Documento"), int64_t(dbDocumento->Value()));
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Periodo"), trabajo, true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("0"));
    // The period is created: the editor closes even when the list fails to take it, so
    // that a second Aceptar never creates it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDepreciationLiqE);
