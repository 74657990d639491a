// "Saldo Documento": the account of a treasury document's unapplied balance.
#include "accounting/payablesreceivables/frmPayablesReceivablesSaldUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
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

namespace {

const QString kSinCuenta = QStringLiteral("No se ha especificado la cuenta para el saldo del documento");

} // namespace

TfrmPayablesReceivablesSald::TfrmPayablesReceivablesSald(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayablesReceivablesSald"));
    setCaption(QStringLiteral("Saldo Documento"));
    auto* v = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Saldo Documento"), this);
    box->setObjectName(QStringLiteral("tsSaldo"));
    v->addWidget(box);
    auto* g = new QGridLayout(box);
    const auto caption = [box](const char* name, const char* text) { return EditorPage::label(box, name, text); };
    dbCuentaId = new ImageComboBox(box, QStringLiteral("dbCuentaId"));
    g->addWidget(caption("lbCuenta", "Cuenta :"), 0, 0);
    g->addWidget(dbCuentaId, 0, 1, 1, 3);
    dbSaldo = new CalcEdit(box, QStringLiteral("dbSaldo"));
    dbSaldo->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
    dbSaldo->setAlignment(Qt::AlignRight);
    dbSaldo->setReadOnly(true);
    g->addWidget(caption("lbSaldo", "Saldo :"), 1, 0);
    g->addWidget(dbSaldo, 1, 1);
    cbNaturaleza = new ComboBox(box, QStringLiteral("cbNaturaleza"));
    cbNaturaleza->addItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
    cbNaturaleza->setEnabled(false);
    g->addWidget(caption("lbNaturaleza", "Naturaleza :"), 1, 2);
    g->addWidget(cbNaturaleza, 1, 3);
    const auto lookup = [box](const char* name) {
        auto* c = new LookupComboBox(box, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    lbProyecto = caption("lbProyecto", "C. Costo :");
    dbProyectoId = lookup("dbProyectoId");
    lbNombreProy = caption("lbNombreProy", "");
    g->addWidget(lbProyecto, 2, 0);
    g->addWidget(dbProyectoId, 2, 1);
    g->addWidget(lbNombreProy, 2, 2, 1, 2);
    lbVencimiento = caption("lbVencimiento", "Vencimiento :");
    dbVencimiento = new DateEdit(box, QStringLiteral("dbVencimiento"));
    lbPlazo = caption("lbPlazo", "");
    g->addWidget(lbVencimiento, 3, 0);
    g->addWidget(dbVencimiento, 3, 1);
    g->addWidget(lbPlazo, 3, 2, 1, 2);
    lbAgente = caption("lbAgente", "Vendedor :");
    dbAgenteId = lookup("dbAgenteId");
    lbNombreAgen = caption("lbNombreAgen", "");
    g->addWidget(lbAgente, 4, 0);
    g->addWidget(dbAgenteId, 4, 1);
    g->addWidget(lbNombreAgen, 4, 2, 1, 2);
    g->setColumnStretch(3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{lbProyecto, dbProyectoId, lbNombreProy, lbVencimiento, dbVencimiento,
                                                      lbPlazo, lbAgente, dbAgenteId, lbNombreAgen})
        w->setVisible(false);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(dbCuentaId, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) { dbCuentaIdPropertiesChange(); }));
    setFocusCtl(dbCuentaId);
}

void TfrmPayablesReceivablesSald::doCreateForm(StringList& AParams)
{
    TClientDataSet* documento = getClientDataSet(AParams, QStringLiteral("Documento"));
    if (!documento || !documento->Active() || documento->IsEmpty())
        throw AppError(QStringLiteral("No se recibió el documento de tesorería."));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el saldo del documento."));
    dmLocal = new TdmPayablesReceivables(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarProyecto(dbProyectoId);
    FFindCont->BuscarTercero(dbAgenteId, QStringLiteral("V"));
    const FormHelpers::ScopeExit activate([this] { FFindCont->setActive(true); });

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, nullptr, this);
    bindCodeCheck(*dbProyectoId, costCentreCheck(QStringLiteral("dbProyectoId"), QStringLiteral("lbNombreProy")), env);
    CodeCheck agente = thirdPartyCheck(QStringLiteral("dbAgenteId"));
    agente.tagField = QStringLiteral("TerceroId");
    agente.labelObject = QStringLiteral("lbNombreAgen");
    agente.labelField = QStringLiteral("NombreTerc");
    bindCodeCheck(*dbAgenteId, std::move(agente), env);
    // A code is judged by its own reply: one that names no row finds nothing, never the
    // cost centre or seller found before.
    for (LookupComboBox* box : {dbProyectoId, dbAgenteId}) {
        DataEditor::ValidateHandler own = box->OnValidate;
        box->OnValidate = [this, own](QVariant& value, QString& text, bool& error) {
            dmLocal->tbTrabajo->Close();
            own(value, text, error);
        };
    }

    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlantillaCartera"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FormHelpers::fieldText(documento, QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("PlantillaId"), FormHelpers::fieldInt(documento, QStringLiteral("PlantillaId")));
        call->getDataSet(dmLocal->tbBancos, nullptr, QStringLiteral("result"), true);
    }
    // The balance accounts come from the template: without it none can be offered.
    if (!dmLocal->tbBancos->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la plantilla de cartera del documento."));
    // The nature first: the account's rule reads it.
    if (FormHelpers::fieldText(documento, QStringLiteral("Alcance")) == QLatin1String("RC"))
        cbNaturaleza->setCurrentIndex(1);
    else
        cbNaturaleza->setCurrentIndex(0);
    const QSignalBlocker quiet(dbCuentaId);
    TClientDataSet& bancos = *dmLocal->tbBancos;
    for (bancos.First(); !bancos.Eof(); bancos.Next()) {
        if (bancos.FieldByName(QStringLiteral("TipoRegId"))->AsString() != QLatin1String("S"))
            continue;
        const QString cuenta = bancos.FieldByName(QStringLiteral("CuentaId"))->AsString();
        dbCuentaId->Items().Add(bancos.FieldByName(QStringLiteral("NombreCuenta"))->AsString() + QStringLiteral(" - (") +
                                    cuenta + QLatin1Char(')'),
                                cuenta);
    }
    dbSaldo->setCurrencyValue(FormHelpers::fieldMoney(documento, QStringLiteral("SaldoDoc")));
    const TField* fecha = documento->FindField(QStringLiteral("FechaDoc"));
    dbVencimiento->setDate(fecha && !fecha->IsNull() ? fecha->AsDateTime() : QDateTime());
    if (dbCuentaId->Items().Count() > 0)
        dbCuentaId->setItemIndex(0);
    dbCuentaIdPropertiesChange();
}

void TfrmPayablesReceivablesSald::dbCuentaIdPropertiesChange()
{
    if (!dmLocal)
        return;
    const QString cuenta = dbCuentaId->editValue().toString();
    TClientDataSet& bancos = *dmLocal->tbBancos;
    int tipo = 0;
    bool proyecto = false;
    if (!cuenta.isEmpty() && bancos.Active() &&
        bancos.Locate(QStringLiteral("TipoRegId;CuentaId"), QVariantList{QStringLiteral("S"), cuenta})) {
        tipo = bancos.FieldByName(QStringLiteral("TipoCtaId"))->AsInteger();
        proyecto = bancos.FieldByName(QStringLiteral("Proyecto"))->AsString() == QLatin1String("S");
    }
    const bool debito = cbNaturaleza->currentIndex() == 0;
    const bool vence = (tipo == 3 && debito) || (tipo == 4 && !debito);
    for (QWidget* w : std::initializer_list<QWidget*>{lbVencimiento, dbVencimiento, lbPlazo})
        w->setVisible(vence);
    for (QWidget* w : std::initializer_list<QWidget*>{lbAgente, dbAgenteId, lbNombreAgen})
        w->setVisible(vence && tipo == 3);
    for (QWidget* w : std::initializer_list<QWidget*>{lbProyecto, dbProyectoId, lbNombreProy})
        w->setVisible(proyecto);
}

void TfrmPayablesReceivablesSald::btAceptarClick()
{
    // A code typed and not yet left, or refused, is checked again: no id of a code found
    // before goes out under it.
    VerificarOnExits(this);
    for (LookupComboBox* box : {dbProyectoId, dbAgenteId})
        if (box->isVisibleTo(box->parentWidget()))
            recheckCodeBox(*box);
    const QString cuenta = dbCuentaId->editValue().toString();
    if (cuenta.isEmpty())
        throw AppError(kSinCuenta);
    // Shown boxes hold what the user chose; hidden ones give nothing.
    const auto shownTag = [](LookupComboBox* c) { return c->isVisibleTo(c->parentWidget()) ? c->Tag() : 0; };
    Results().clear();
    AddResultParam(QStringLiteral("CuentaId"), cuenta);
    AddResultParam(QStringLiteral("ProyectoId"), QString::number(shownTag(dbProyectoId)));
    AddResultParam(QStringLiteral("Vencimiento"), FormatDateTime(QStringLiteral("dd/mm/yyyy"), dbVencimiento->Date()));
    AddResultParam(QStringLiteral("AgenteId"), QString::number(shownTag(dbAgenteId)));
    setModalResult(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPayablesReceivablesSald);
