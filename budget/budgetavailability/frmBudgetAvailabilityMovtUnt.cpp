#include "budget/budgetavailability/frmBudgetAvailabilityMovtUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoDetalle = QStringLiteral(
    "El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. Verifique que el rubro este "
    "configurado como rubro de Detalle");

void edit(TClientDataSet* ds)
{
    if (ds->Active() && ds->State() == dsBrowse && !ds->IsEmpty())
        ds->Edit();
}

QString money(const Currency& c)
{
    return FormatFloat(QStringLiteral("#,##0.00"), c.toDouble());
}

} // namespace

BudgetAvailabilityLineEditor::BudgetAvailabilityLineEditor(bool AAjuste, QObject* AOwner)
    : TfrmBase(AOwner), FAjuste(AAjuste)
{
    setObjectName(AAjuste ? QStringLiteral("frmBudgetAvailabilityAjst") : QStringLiteral("frmBudgetAvailabilityMovt"));
    setCaption(AAjuste ? QStringLiteral("Ajuste Disponibilidad") : QStringLiteral("Registro Disponibilidad"));
    buildComponents();
}

BudgetAvailabilityLineEditor::~BudgetAvailabilityLineEditor() = default;

void BudgetAvailabilityLineEditor::buildComponents()
{
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* v = new QVBoxLayout(this);
    pnPagina = new QWidget(this);
    pnPagina->setObjectName(QStringLiteral("pnPagina"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, pnPagina);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
    };
    dbCodigoSuc = new LookupComboBox(pnPagina, QStringLiteral("dbCodigoSuc"));
    dbCodigoSuc->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Sucursal :"), dbCodigoSuc);
    g->addWidget(dbCodigoSuc, row, 1);
    dbNombreSuc = new Label(QString(), pnPagina, QStringLiteral("dbNombreSuc"));
    g->addWidget(dbNombreSuc, row++, 2);
    dbRubroId = new LookupComboBox(pnPagina, QStringLiteral("dbRubroId"));
    dbRubroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Rubro :"), dbRubroId);
    g->addWidget(dbRubroId, row, 1);
    dbNombreRubro = new Label(QString(), pnPagina, QStringLiteral("dbNombreRubro"));
    g->addWidget(dbNombreRubro, row++, 2);
    dbValorDsp = new CalcEdit(pnPagina, QStringLiteral("dbValorDsp"));
    dbValorDsp->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
    label(QStringLiteral("Valor :"), dbValorDsp);
    g->addWidget(dbValorDsp, row++, 1);
    const auto info = [&](const QString& caption, const QString& name, const QString& field) {
        auto* l = new QLabel(caption, pnPagina);
        g->addWidget(l, row, 0);
        auto* value = new Label(QString(), pnPagina, name);
        if (!field.isEmpty())
            value->setDataBinding(dsRegistro, field);
        g->addWidget(value, row++, 1);
        return value;
    };
    if (!FAjuste) {
        dbCPCId = new ImageComboBox(pnPagina, QStringLiteral("dbCPCId"));
        label(QStringLiteral("CPC :"), dbCPCId);
        g->addWidget(dbCPCId, row++, 1, 1, 2);
        lbValorDEF = info(QStringLiteral("Presupuesto Definitivo :"), QStringLiteral("lbValorDEF"), QString());
        lbValorDSP = info(QStringLiteral("Disponibilidad Presupuestal :"), QStringLiteral("lbValorDSP"), QString());
        lbSaldo = info(QStringLiteral("Saldo Presupuesto :"), QStringLiteral("lbSaldo"), QString());
    } else {
        info(QStringLiteral("Valor Disponibilidad :"), QStringLiteral("dbValorDSPOt"), QStringLiteral("ValorDSPOt"));
        info(QStringLiteral("Valor Registros :"), QStringLiteral("dbValorREGOt"), QStringLiteral("ValorREGOt"));
        info(QStringLiteral("Valor Ajustes :"), QStringLiteral("dbValorAJSOt"), QStringLiteral("ValorAJSOt"));
        info(QStringLiteral("Saldo Disponibilidad :"), QStringLiteral("dbSaldoDSPOt"), QStringLiteral("SaldoDSPOt"));
    }
    g->setColumnStretch(2, 1);
    v->addWidget(pnPagina);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbRubroId);
    resize(560, 300);
}

void BudgetAvailabilityLineEditor::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la línea de la disponibilidad."));
    dmLocal = new TdmBudgetAvailability(this);
    dmLocal->setConexion(*dm, true);
    const bool permitido = dm->getPermiso(kBudgetAvailabilityBpl, QStringLiteral("MOD"));
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FFindCont = new TFindCont2(this, dmLocal->svrFind);
    FFindCont->BuscarSucursal(dbCodigoSuc);
    FFindPres = new TFindPres(this, dmLocal->svrFind);
    FFindPres->BuscarRubroEgreso(dbRubroId, FVigencia);
    const FormHelpers::ScopeExit finally([this] {
        FFindCont->setActive(true);
        FFindPres->setActive(true);
    });
    FOperacion = getRecOperation(AParams);
    FDisponId = AParams.values(QStringLiteral("DisponId")).trimmed().toInt();
    FRegistroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt();

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FAjuste ? QStringLiteral("getAjusteDisponibilidad") : QStringLiteral("getRegistroDisponibilidad"),
                            QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(QStringLiteral("DisponId"), FDisponId);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(reg, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
        if (!FAjuste) {
            call->getDataSet(dmLocal->tbBalance, nullptr, QStringLiteral("Balance"), false);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("RubroCPC"), false);
        }
    }
    if (!FAjuste)
        LlenarCPC();
    switch (FOperacion) {
    case rcAdd: {
        if (!reg->Active())
            throw AppError(QStringLiteral("El servidor no devolvió la estructura de la línea."));
        reg->EmptyDataSet();
        if (!FAjuste && dmLocal->tbBalance->Active())
            dmLocal->tbBalance->EmptyDataSet();
        reg->Append();
        BudgetRules::setIfPresent(*reg, QStringLiteral("Vigencia"), FVigencia);
        BudgetRules::setIfPresent(*reg, QStringLiteral("DisponId"), FDisponId);
        if (!FAjuste)
            for (const char* f : {"SucursalId", "CodigoSuc", "NombreSuc"})
                BudgetRules::setIfPresent(*reg, QLatin1String(f), FormHelpers::fieldText(dm->tbSessionPrm, QLatin1String(f)));
        reg->Post();
        break;
    }
    case rcDel:
        setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
        setControlEnabled(pnPagina, false);
        break;
    default:
        dbCodigoSuc->setEnabled(false);
        dbRubroId->setEnabled(false);
        setFocusCtl(dbValorDsp);
        break;
    }
    // Only a multi-branch budget lets a certificate line choose its branch.
    if (!FAjuste && dbCodigoSuc->isEnabled())
        dbCodigoSuc->setEnabled(FormHelpers::fieldText(dm->tbSessionPrm, QStringLiteral("PresuptoMs")) == QLatin1String("S"));
    if (header(QStringLiteral("Estado")) != QLatin1String("AC") || !permitido) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
    if (!FAjuste)
        MostrarBalance();
    bindChecks();
}

QString BudgetAvailabilityLineEditor::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

void BudgetAvailabilityLineEditor::MostrarBalance()
{
    const Currency def = FormHelpers::fieldMoney(dmLocal->tbBalance, QStringLiteral("ValorDEF"));
    const Currency dsp = FormHelpers::fieldMoney(dmLocal->tbBalance, QStringLiteral("ValorDSP"));
    lbValorDEF->setText(money(def));
    lbValorDSP->setText(money(dsp));
    lbSaldo->setText(money(def - dsp));
}

void BudgetAvailabilityLineEditor::LlenarCPC()
{
    dbCPCId->Items().Clear();
    TClientDataSet* cpc = dmLocal->tbTrabajo;
    if (!cpc->Active())
        return;
    for (cpc->First(); !cpc->Eof(); cpc->Next())
        dbCPCId->Items().Add(FormHelpers::fieldText(cpc, QStringLiteral("CodigoCPC")) + QStringLiteral(" - ") +
                                 FormHelpers::fieldText(cpc, QStringLiteral("NombreCpc")),
                             cpc->FieldByName(QStringLiteral("CPCId"))->Value());
}

void BudgetAvailabilityLineEditor::bindChecks()
{
    dbCodigoSuc->setDataBinding(dsRegistro, QStringLiteral("CodigoSuc"));
    dbNombreSuc->setDataBinding(dsRegistro, QStringLiteral("NombreSuc"));
    dbRubroId->setDataBinding(dsRegistro, QStringLiteral("RubroId"));
    dbNombreRubro->setDataBinding(dsRegistro, QStringLiteral("NombreRubro"));
    dbValorDsp->setDataBinding(dsRegistro, QStringLiteral("ValorDsp"));
    if (dbCPCId)
        dbCPCId->setDataBinding(dsRegistro, QStringLiteral("CPCId"));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbRegistro,
                           .form = this};
    // A branch change takes the item with it: it must be entered again for the new branch.
    bindCodeCheck(*dbCodigoSuc,
                  CodeCheck{.objectName = "dbCodigoSuc",
                            .cls = "TContable",
                            .method = "getSucursalXCod",
                            .params = {{.src = CodeCheckParam::Text, .name = "CodigoSuc"}},
                            .preClear = {"RubroId", "NombreRubro"},
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = "El código de sucursal especificado no fue encontrado"}},
                            .assign = {{"SucursalId", "SucursalId"}, {"NombreSuc", "NombreSuc"}}},
                  env);
    QPointer<BudgetAvailabilityLineEditor> self(this);
    CodeCheck rubro{.objectName = "dbRubroId",
                    .cls = "TPresupto",
                    .params = {{.src = CodeCheckParam::RecordField, .name = "Vigencia", .field = "Vigencia"},
                               {.src = CodeCheckParam::RecordField, .name = "SucursalId", .field = "SucursalId"},
                               {.src = CodeCheckParam::Text, .name = "RubroId"}},
                    .target = "tbRubro",
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Rubro especificado no es un Rubro válido"},
                                 {.kind = CodeRefusal::FieldNotIn, .field = "NivelRubro", .values = {"D"}, .message = kNoDetalle}},
                    .assign = {{"NombreRubro", "NombreRubro"}}};
    if (FAjuste) {
        rubro.method = QStringLiteral("getRubroEgresoDispon");
        // The adjusted certificate: the header's DisponOt, sent after the year.
        rubro.params = {{.src = CodeCheckParam::RecordField, .name = "Vigencia", .field = "Vigencia"},
                        {.src = CodeCheckParam::Const, .name = "DisponId", .value = header(QStringLiteral("DisponOt"))},
                        {.src = CodeCheckParam::RecordField, .name = "SucursalId", .field = "SucursalId"},
                        {.src = CodeCheckParam::Text, .name = "RubroId"}};
        rubro.sides = {{"Disponibilidad", "tbTrabajo"}};
        rubro.after = [self](TClientDataSet&, DataEditor&) {
            if (!self)
                return;
            TClientDataSet* line = self->dmLocal->tbTrabajo;
            if (!line->Active() || line->IsEmpty())
                throw AppError(QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"));
            TClientDataSet* reg = self->dmLocal->tbRegistro;
            edit(reg);
            for (const char* f : {"ValorDSP", "ValorREG", "ValorAJS", "SaldoDSP"})
                BudgetRules::setIfPresent(*reg, QLatin1String(f) + QStringLiteral("Ot"),
                           line->FieldByName(QLatin1String(f))->Value());
        };
    } else {
        rubro.method = QStringLiteral("getRubroEgresoBalance");
        rubro.sides = {{"Balance", "tbBalance"}, {"RubroCPC", "tbTrabajo"}};
        rubro.after = [self](TClientDataSet&, DataEditor&) {
            if (!self)
                return;
            self->MostrarBalance();
            self->LlenarCPC();
            TClientDataSet* cpc = self->dmLocal->tbTrabajo;
            TClientDataSet* reg = self->dmLocal->tbRegistro;
            edit(reg);
            BudgetRules::setIfPresent(*reg, QStringLiteral("CPCId"), cpc->Active() && cpc->RecordCount() == 1 ? cpc->FieldByName(QStringLiteral("CPCId"))->Value()
                                                                                  : QVariant());
        };
    }
    bindCodeCheck(*dbRubroId, std::move(rubro), env);
}

void BudgetAvailabilityLineEditor::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    if (FOperacion != rcDel) {
        VerificarRequerido(dbRubroId, QStringLiteral("No se ha especificado el Rubro Presupuestal"));
        const Currency valor = FormHelpers::fieldMoney(reg, QStringLiteral("ValorDsp"));
        // A certificate sets amounts aside; an adjustment may also lower them.
        if (FAjuste ? valor == Currency() : valor <= Currency()) {
            SetFocusControl(dbValorDsp);
            throw AppError(QStringLiteral("No se ha especificado un valor válido para el rubro"));
        }
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRegistroDispn"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
    }
    AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbDocumento));
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    setModalResult(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityMovt);
QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityAjst);
