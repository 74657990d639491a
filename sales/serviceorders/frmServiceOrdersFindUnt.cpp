#include "sales/serviceorders/frmServiceOrdersFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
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

TfrmServiceOrdersFind::TfrmServiceOrdersFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmServiceOrdersFind"));
    setCaption(QStringLiteral("Buscar Contratos"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Buscar Contratos "));
    auto* grid = new QGridLayout(sheet);
    const auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
        grid->addWidget(buddy, row, 1);
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    label(QStringLiteral("Fecha Inicial :"), edFechaIni, 0);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    label(QStringLiteral("Fecha Final :"), edFechaFin, 1);
    edTerceroId = new LookupComboBox(sheet, QStringLiteral("edTerceroId"));
    edTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Cliente :"), edTerceroId, 2);
    lbNombreTerc = new Label(QString(), sheet, QStringLiteral("lbNombreTerc"));
    grid->addWidget(lbNombreTerc, 2, 2);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todos los Contratos"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Contratos Vigentes"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Contratos Finalizados"), QStringLiteral("CE"));
    cbEstado->Items().Add(QStringLiteral("Contratos Anulados"), QStringLiteral("AN"));
    label(QStringLiteral("Estado :"), cbEstado, 3);
    edContratoNro = new TextEdit(sheet, QStringLiteral("edContratoNro"));
    edContratoNro->setCharCase(TEditCharCase::ecUpperCase);
    edContratoNro->setMaxLength(20);   // the size of ContratoNro in the filter
    label(QStringLiteral("Contrato :"), edContratoNro, 4);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    edTerceroId->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        edTerceroIdValidate(value, text, error);
    };
    // Checked again before the search when refused or not yet checked (recheckCodeBoxes).
    markCodeBox(*edTerceroId);
    setFocusCtl(edFechaIni);
    resize(480, 240);
}

void TfrmServiceOrdersFind::doCreateForm(StringList&)
{
    cbEstado->setItemIndex(1);
    edFechaIni->setDate(naive::today().addDays(-30));
    edFechaFin->setDate(naive::today());
    lbNombreTerc->clear();
    dmLocal = new TdmServiceOrders(this);
    TdmBase* dm = dmData();
    if (!dm)
        return;
    dmLocal->setConexion(*dm, true);
    cbEstado->setImages(dm->ilImages);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(edTerceroId, QStringLiteral("C"));
    FFindCont->setActive(true);
}

void TfrmServiceOrdersFind::edTerceroIdValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    edTerceroId->setTag(0);
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty() || !dmLocal)
        return;
    CodeCheck check = thirdPartyCheck(edTerceroId->objectName());
    check.tagField = QStringLiteral("TerceroId");
    check.labelObject = lbNombreTerc->objectName();
    check.labelField = QStringLiteral("NombreTerc");
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [dm = dmLocal](const QString& n) { return dm->dataset(n); },
                           .record = nullptr,
                           .form = this};
    // Judged by its own reply: one that names no client finds none, never the one before.
    dmLocal->tbTrabajo->Close();
    const QString refused = runCodeCheck(check, env, *edTerceroId, text);
    if (!refused.isEmpty()) {
        AError = true;
        AErrorText = refused;
    }
}

void TfrmServiceOrdersFind::btBuscarClick()
{
    VerificarOnExits();
    // A client refused when typed still shows in its box with no id behind it: checked
    // again, so the search never goes out for every client instead.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"CONTRATONRO", edContratoNro, SearchCriterion::Text},
                              {"TERCEROID", edTerceroId, SearchCriterion::Code},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmServiceOrdersFind);
