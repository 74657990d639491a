#include "inventory/pricelists/frmPriceListsILisUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QHBoxLayout>

namespace {

// The list's header, its priced products and the company, as the design names them.
const PrintBinding kListaPrecios{.code = "PRICELISTSLST",
                                 .datasets = {{.userName = "Lista", .dataset = "tbRegistro", .slot = "dbDatos1"},
                                              {.userName = "Detalle", .dataset = "tbDetalle"},
                                              {.userName = "Empresa", .dataset = "tbEmpresa"}}};

// The final bound of the range: the final group (or the initial one) followed by
// "ZZZZZZ", kept to the filter field's 10 characters.
QString grupoFinal(const QString& AIni, const QString& AFin)
{
    return ((AFin.isEmpty() ? AIni : AFin) + QStringLiteral("ZZZZZZ")).left(10);
}

} // namespace

TfrmPriceListsILis::TfrmPriceListsILis(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Lista de Precios "), QStringLiteral("Imprimir Factura"), AOwner)
{
    setObjectName(QStringLiteral("frmPriceListsILis"));
    setCaption(QStringLiteral("Imprimir Lista de Precios"));
    lbCodigoLst = addHeader(QStringLiteral("Lista :"), QStringLiteral("lbCodigoLst"));
    addRow(QStringLiteral("Grupo I&nicial :"), grupo("edGrupoIni", "lbNombreGrpIni", edGrupoIni, lbNombreGrpIni));
    addRow(QStringLiteral("Grupo &Final :"), grupo("edGrupoFin", "lbNombreGrpFin", edGrupoFin, lbNombreGrpFin));
    cbPreciosIva = new CheckBox(QStringLiteral("Generar lista de precios con IVA Incluido"), nullptr,
                                QStringLiteral("cbPreciosIva"));
    addRow(QString(), cbPreciosIva);
}

TfrmPriceListsILis::~TfrmPriceListsILis() = default;

QWidget* TfrmPriceListsILis::grupo(const char* AName, const char* ALabel, LookupComboBox*& ACombo, Label*& AShown)
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    ACombo = new LookupComboBox(row, QLatin1String(AName));
    ACombo->Properties().CharCase = TEditCharCase::ecUpperCase;
    AShown = new Label(QString(), row, QLatin1String(ALabel));
    h->addWidget(ACombo);
    h->addWidget(AShown, 1);
    return row;
}

void TfrmPriceListsILis::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPriceLists(this);
    dmPrint = new TdmPrint(this);
    bool ok = false;
    FPrecioId = AParams.values(QStringLiteral("PrecioId")).trimmed().toInt(&ok);
    if (!ok)
        FPrecioId = 0;
    lbCodigoLst->setText(AParams.values(QStringLiteral("CodigoLst")).toUpper());
    lbNombreGrpIni->clear();
    lbNombreGrpFin->clear();
    TdmBase* session = dmData();
    if (!session)
        return;
    dmLocal->setConexion(*session, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    struct Activate {
        TfrmPriceListsILis* form;
        ~Activate()
        {
            if (form->FFindCont)
                form->FFindCont->setActive(true);
        }
    } activate{this};
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(kPriceListsLibrary);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarGrupoProd(edGrupoIni);
    FFindCont->BuscarGrupoProd(edGrupoFin);

    // A group that does not exist is sent as typed, with no name beside it; only a
    // server error refuses the code.
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [dm = dmLocal](const QString& n) { return dm->dataset(n); },
                           .record = nullptr,
                           .form = this};
    for (auto [combo, shown] : {std::pair{edGrupoIni, lbNombreGrpIni}, std::pair{edGrupoFin, lbNombreGrpFin}}) {
        CodeCheck check = productGroupNameCheck(combo->objectName());
        check.labelObject = shown->objectName();
        check.labelField = QStringLiteral("NombreGrp");
        markCodeBox(*combo);
        combo->OnValidate = [combo, shown, check, env](QVariant& value, QString& errorText, bool& error) {
            shown->clear();
            const QString msg = runCodeCheck(check, env, *combo, value.toString().trimmed());
            if (!msg.isEmpty()) {
                error = true;
                errorText = msg;
            }
        };
    }

    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresaInv"), QStringLiteral("TInventar"));
        call->getDataSet(dmLocal->tbEmpresa);
    }
    cbPreciosIva->setChecked(FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("PreciosIVA")) ==
                             QLatin1String("S"));
    setFocusCtl(edGrupoIni);
}

void TfrmPriceListsILis::CargarDatosInforme()
{
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const QString ini = edGrupoIni->text().trimmed();
    const QString fin = edGrupoFin->text().trimmed();
    TClientDataSet* params = dmLocal->tbParams;
    params->EmptyDataSet();
    params->Append();
    params->FieldByName(QStringLiteral("GrupoIni"))->SetAsString(ini);
    params->FieldByName(QStringLiteral("GrupoFin"))->SetAsString(grupoFinal(ini, fin));
    params->FieldByName(QStringLiteral("PreciosIva"))
        ->SetAsString(cbPreciosIva->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
    params->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getListaPreciosImpr"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), FPrecioId);
        call->AddParam(QStringLiteral("Params"), params);
        // Only this print's items: a reply without them prints none, never those of the
        // print before with its groups or VAT choice.
        takeReplyRows(call.client(), dmLocal->tbDetalle);
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("Lista"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (detalle->Active() && detalle->FindField(QStringLiteral("GrupoId")) && detalle->FindField(QStringLiteral("NombreProd")))
        detalle->SetIndexFieldNames(QStringLiteral("GrupoId;NombreProd"));
    if (detalle->Active())
        detalle->First();
}

void TfrmPriceListsILis::imprimir(int ATag)
{
    // The groups and the VAT choice as they stand now, read again for every output.
    VerificarOnExits();
    CargarDatosInforme();
    runPrintBinding(*dmPrint, kListaPrecios, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kPriceListsLibrary));
}

QUORLA_REGISTER_FORM(TfrmPriceListsILis);
