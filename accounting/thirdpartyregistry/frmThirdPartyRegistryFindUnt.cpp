#include "accounting/thirdpartyregistry/frmThirdPartyRegistryFindUnt.h"

#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmThirdPartyRegistryFind::TfrmThirdPartyRegistryFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmThirdPartyRegistryFind"));
    setCaption(QStringLiteral("Buscar Terceros"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Terceros "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(page);
    const auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, page);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
    };
    edNumeroNit = new TextEdit(page, QStringLiteral("edNumeroNit"));
    edNumeroNit->setMaxLength(15);   // the size of "NumeroNit" in the criteria
    label(QStringLiteral("&Identificación :"), edNumeroNit, 0);
    grid->addWidget(edNumeroNit, 0, 1);
    edNombre1 = new TextEdit(page, QStringLiteral("edNombre1"));
    edNombre1->setCharCase(TEditCharCase::ecUpperCase);
    edNombre1->setMaxLength(30);
    label(QStringLiteral("&Nombre  :"), edNombre1, 1);
    grid->addWidget(edNombre1, 1, 1, 1, 2);
    auto* roles = new QHBoxLayout;
    const auto rol = [&](CheckBox*& box, const QString& caption, const QString& name) {
        box = new CheckBox(caption, page, name);
        box->setChecked(false);
        roles->addWidget(box);
    };
    rol(cbCliente, QStringLiteral("Cliente"), QStringLiteral("cbCliente"));
    rol(cbProveedor, QStringLiteral("Proveedor"), QStringLiteral("cbProveedor"));
    rol(cbVendedor, QStringLiteral("Vendedor"), QStringLiteral("cbVendedor"));
    rol(cbEmpleado, QStringLiteral("Empleado"), QStringLiteral("cbEmpleado"));
    rol(cbTransportador, QStringLiteral("Transportador"), QStringLiteral("cbTransportador"));
    roles->addStretch(1);
    grid->addLayout(roles, 2, 1, 1, 2);
    edTerceroId = new LookupComboBox(page, QStringLiteral("edTerceroId"));
    edTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("&Vendedor :"), edTerceroId, 3);
    grid->addWidget(edTerceroId, 3, 1);
    lbTerceroId = new QLabel(QStringLiteral("Nombre Tercero"), page);
    lbTerceroId->setObjectName(QStringLiteral("lbTerceroId"));
    grid->addWidget(lbTerceroId, 3, 2);
    edRegistros = new SpinEdit(page, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setSingleStep(10);
    edRegistros->setValueByCode(0);
    label(QStringLiteral("&Registros :"), edRegistros, 4);
    grid->addWidget(edRegistros, 4, 1);
    cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todos los Terceros"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Terceros Bloqueados"), QStringLiteral("SU"));
    label(QStringLiteral("&Estado :"), cbEstado, 5);
    grid->addWidget(cbEstado, 5, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edNombre1);
    resize(520, 260);
}

void TfrmThirdPartyRegistryFind::doCreateForm(StringList& AParams)
{
    // A role list searches its role only.
    const QString tipo = AParams.values(QStringLiteral("TipoTerc")).trimmed().toUpper();
    const std::pair<const char*, CheckBox*> roles[] = {
        {"C", cbCliente}, {"P", cbProveedor}, {"V", cbVendedor}, {"E", cbEmpleado}};
    for (const auto& [code, box] : roles)
        if (tipo == QLatin1String(code)) {
            box->setChecked(true);
            box->setEnabled(false);
        }
    dmLocal = new TdmThirdPartyRegistry(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    cbEstado->setItemIndex(0);
    lbTerceroId->clear();
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(edTerceroId, QStringLiteral("V"));
    edTerceroId->OnValidate = [this](QVariant& v, QString& t, bool& e) { edTerceroIdPropertiesValidate(v, t, e); };
    markCodeBox(*edTerceroId);
    FFindCont->setActive(true);
}

void TfrmThirdPartyRegistryFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edNombre1->setFocus();
    // A letter typed in the list starts the name.
    const QString text = SearchDialogBinding::takeSeed(*this);
    if (!text.isEmpty()) {
        edNombre1->setText(text);
        edNombre1->setCursorPosition(int(edNombre1->text().size()));
    }
}

void TfrmThirdPartyRegistryFind::edTerceroIdPropertiesValidate(QVariant& ADisplayValue, QString& AErrorText, bool& AError)
{
    edTerceroId->setTag(0);
    lbTerceroId->clear();
    CodeCheck check = thirdPartyCheck(QStringLiteral("edTerceroId"));
    check.tagField = QStringLiteral("TerceroId");
    check.labelObject = QStringLiteral("lbTerceroId");
    check.labelField = QStringLiteral("NombreTerc");
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    const QString error = runCodeCheck(check, env, *edTerceroId, ADisplayValue.toString());
    if (!error.isEmpty()) {
        AError = true;
        AErrorText = error;
    }
}

void TfrmThirdPartyRegistryFind::btBuscarClick()
{
    VerificarOnExits();
    // A seller refused when its box was left is refused again: the search never runs
    // over every seller while the box still shows the code refused.
    recheckCodeBoxes(this);
    const auto sn = [](CheckBox* box) { return box->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Results().clear();
    AddResultParam(QStringLiteral("NUMERONIT"), edNumeroNit->text());
    AddResultParam(QStringLiteral("NOMBRE1"), edNombre1->text());
    AddResultParam(QStringLiteral("CLIENTE"), sn(cbCliente));
    AddResultParam(QStringLiteral("PROVEEDOR"), sn(cbProveedor));
    AddResultParam(QStringLiteral("VENDEDOR"), sn(cbVendedor));
    AddResultParam(QStringLiteral("EMPLEADO"), sn(cbEmpleado));
    AddResultParam(QStringLiteral("TRANSPORTADOR"), sn(cbTransportador));
    AddResultParam(QStringLiteral("VENDEDORID"), QString::number(edTerceroId->Tag()));
    AddResultParam(QStringLiteral("REGISTROS"), edRegistros->text());
    AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmThirdPartyRegistryFind);
