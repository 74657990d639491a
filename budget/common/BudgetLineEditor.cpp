#include "budget/common/BudgetLineEditor.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void edit(TClientDataSet* ds)
{
    if (ds->Active() && ds->State() == dsBrowse && !ds->IsEmpty())
        ds->Edit();
}

QString money(const Currency& c)
{
    return FormatCurr(QStringLiteral("#,##0.00"), c);
}

} // namespace

BudgetLineEditor::BudgetLineEditor(const BudgetDocSpec& ASpec, const BudgetLineSpec& ALine, DataFactory AMakeData,
                                   QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec), FLine(ALine), FMakeData(AMakeData)
{
    setCaption(FLine.caption);
    buildComponents();
}

BudgetLineEditor::~BudgetLineEditor() = default;

void BudgetLineEditor::buildComponents()
{
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* v = new QVBoxLayout(this);
    // The capture page, under the editor's page caption.
    auto* pages = new PageControl(this, QStringLiteral("pcPagina"));
    pnPagina = pages->addSheet(QStringLiteral("pnPagina"), FLine.page);
    auto* g = new QGridLayout(pnPagina);
    FGrid = g;
    int& row = FRow;
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, pnPagina);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
    };
    dbCodigoSuc = new LookupComboBox(pnPagina, QStringLiteral("dbCodigoSuc"));
    dbCodigoSuc->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(FLine.branchCaption, dbCodigoSuc);
    g->addWidget(dbCodigoSuc, row, 1);
    dbNombreSuc = new Label(QString(), pnPagina, QStringLiteral("dbNombreSuc"));
    g->addWidget(dbNombreSuc, row++, 2);
    dbRubroId = new LookupComboBox(pnPagina, QStringLiteral("dbRubroId"));
    dbRubroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(FLine.itemCaption, dbRubroId);
    g->addWidget(dbRubroId, row, 1);
    dbNombreRubro = new Label(QString(), pnPagina, QStringLiteral("dbNombreRubro"));
    g->addWidget(dbNombreRubro, row++, 2);
    if (!FLine.valueField.isEmpty()) {
        dbValor = new CalcEdit(pnPagina, QStringLiteral("db") + FLine.valueField);
        dbValor->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
        label(QStringLiteral("Valor :"), dbValor);
        g->addWidget(dbValor, row++, 1);
    }
    const auto info = [&](const QString& caption, const QString& name, const QString& field) {
        auto* l = new QLabel(caption, pnPagina);
        g->addWidget(l, row, 0);
        auto* value = new Label(QString(), pnPagina, name);
        if (!field.isEmpty())
            value->setDataBinding(dsRegistro, field);
        g->addWidget(value, row++, 1);
        return value;
    };
    if (FLine.cpc) {
        dbCPCId = new ImageComboBox(pnPagina, QStringLiteral("dbCPCId"));
        label(QStringLiteral("CPC :"), dbCPCId);
        g->addWidget(dbCPCId, row++, 1, 1, 2);
    }
    if (FLine.balanceCaptions.size() == 3) {
        lbValorDEF = info(FLine.balanceCaptions[0], QStringLiteral("lbValorDEF"), QString());
        lbValorDSP = info(FLine.balanceCaptions[1], QStringLiteral("lbValorDSP"), QString());
        lbSaldo = info(FLine.balanceCaptions[2], QStringLiteral("lbSaldo"), QString());
    }
    for (const BudgetSourceAmount& a : FLine.sourceAmounts)
        if (!a.caption.isEmpty())
            info(a.caption, a.name, a.field);
    g->setColumnStretch(2, 1);
    v->addWidget(pages);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbRubroId);
    resize(560, 300);
}

TClientDataSet* BudgetLineEditor::table(const char* AName) const
{
    return dmLocal ? dmLocal->dataset(QLatin1String(AName)) : nullptr;
}

QString BudgetLineEditor::header(const QString& AField) const
{
    return FormHelpers::fieldText(table("tbDocumento"), AField);
}

void BudgetLineEditor::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la línea del documento."));
    dmLocal = FMakeData(this);
    dmLocal->setConexion(*dm, true);
    const bool permitido = dm->getPermiso(FSpec.library, QStringLiteral("MOD"));
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FFindCont = new TFindCont2(this, dmLocal->svrFind);
    FFindCont->BuscarSucursal(dbCodigoSuc);
    FFindPres = new TFindPres(this, dmLocal->svrFind);
    if (FLine.incomeItems)
        FFindPres->BuscarRubroIngreso(dbRubroId, FVigencia);
    else
        FFindPres->BuscarRubroEgreso(dbRubroId, FVigencia);
    const FormHelpers::ScopeExit finally([this] {
        FFindCont->setActive(true);
        FFindPres->setActive(true);
    });
    FOperacion = FMode.readOperation(AParams);
    FNumero = AParams.values(FSpec.keyField).trimmed().toInt();
    FRegistroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt();

    TClientDataSet* reg = table("tbRegistro");
    {
        TTCPClientCall call(*dmLocal->svrCont, FLine.readMethod, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, FNumero);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        if (!FLine.readType.isEmpty())
            call->AddParam(FSpec.typeParam, FLine.readType);
        call->getDataSet(reg, nullptr, QStringLiteral("result"), true);
        call->getDataSet(table("tbDocumento"), nullptr, QStringLiteral("Documento"), false);
        for (const StringPair& side : FLine.readSides)
            call->getDataSet(dmLocal->dataset(side.second), nullptr, side.first, false);
    }
    if (dbCPCId)
        LlenarCPC();
    switch (FOperacion) {
    case rcAdd: {
        if (!reg->Active())
            throw AppError(QStringLiteral("El servidor no devolvió la estructura de la línea."));
        reg->EmptyDataSet();
        if (lbSaldo && table("tbBalance")->Active())
            table("tbBalance")->EmptyDataSet();
        // The read brought the focused line's item: its CPC codes are not the new line's.
        if (dbCPCId)
            dbCPCId->Items().Clear();
        reg->Append();
        BudgetRules::setIfPresent(*reg, QStringLiteral("Vigencia"), FVigencia);
        BudgetRules::setIfPresent(*reg, FSpec.keyField, FNumero);
        if (FLine.sessionBranch)
            for (const char* f : {"SucursalId", "CodigoSuc", "NombreSuc"})
                BudgetRules::setIfPresent(*reg, QLatin1String(f), dm->sessionText(QLatin1String(f)));
        for (const StringPair& f : FLine.newFromHeader)
            if (TField* h = table("tbDocumento")->FindField(f.second))
                BudgetRules::setIfPresent(*reg, f.first, h->Value());
        reg->Post();
        break;
    }
    case rcDel:
        // Nothing to remove without the line: never an empty editor whose Aceptar fails.
        if (!reg->Active() || reg->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió la línea del documento."));
        FMode.applyMode(pnPagina, btAceptar);
        break;
    default:
        // A line to change is the one read: an editor without it has nothing to save.
        if (!FMode.viewing() && (!reg->Active() || reg->IsEmpty()))
            throw AppError(QStringLiteral("El servidor no devolvió la línea del documento."));
        dbCodigoSuc->setEnabled(false);
        dbRubroId->setEnabled(false);
        if (dbValor)
            setFocusCtl(dbValor);
        break;
    }
    // Only a multi-branch budget lets a line on the session's branch choose another.
    if (FLine.sessionBranch && !FLine.branchAlwaysEditable && dbCodigoSuc->isEnabled())
        dbCodigoSuc->setEnabled(dm->sessionFlag(QStringLiteral("PresuptoMs")));
    CargarDatosForma();
    if (header(QStringLiteral("Estado")) != QLatin1String("AC") || !permitido) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
    if (lbSaldo)
        MostrarBalance();
    bindChecks();
}

void BudgetLineEditor::MostrarBalance()
{
    TClientDataSet* balance = table("tbBalance");
    const Currency def = FormHelpers::fieldMoney(balance, QStringLiteral("ValorDEF"));
    const Currency dsp = FormHelpers::fieldMoney(balance, QStringLiteral("ValorDSP"));
    lbValorDEF->setText(money(def));
    lbValorDSP->setText(money(dsp));
    lbSaldo->setText(money(FLine.balanceThirdField.isEmpty() ? def - dsp : FormHelpers::fieldMoney(balance, FLine.balanceThirdField)));
}

void BudgetLineEditor::LlenarCPC()
{
    dbCPCId->Items().Clear();
    TClientDataSet* cpc = table("tbTrabajo");
    if (!cpc->Active())
        return;
    for (cpc->First(); !cpc->Eof(); cpc->Next())
        dbCPCId->Items().Add(FormHelpers::fieldText(cpc, QStringLiteral("CodigoCPC")) + QStringLiteral(" - ") +
                                 FormHelpers::fieldText(cpc, QStringLiteral("NombreCpc")),
                             cpc->FieldByName(QStringLiteral("CPCId"))->Value());
}

// The source document's line for the item: its absence refuses the item; its amounts are shown.
void BudgetLineEditor::tomarFuente()
{
    TClientDataSet* line = table("tbTrabajo");
    if (!line->Active() || line->IsEmpty())
        throw AppError(FLine.sourceMissingMessage);
    TClientDataSet* reg = table("tbRegistro");
    edit(reg);
    for (const BudgetSourceAmount& a : FLine.sourceAmounts)
        BudgetRules::setIfPresent(*reg, a.field, line->FieldByName(a.from)->Value());
}

void BudgetLineEditor::bindChecks()
{
    dbCodigoSuc->setDataBinding(dsRegistro, QStringLiteral("CodigoSuc"));
    dbNombreSuc->setDataBinding(dsRegistro, QStringLiteral("NombreSuc"));
    dbRubroId->setDataBinding(dsRegistro, QStringLiteral("RubroId"));
    dbNombreRubro->setDataBinding(dsRegistro, QStringLiteral("NombreRubro"));
    if (dbValor)
        dbValor->setDataBinding(dsRegistro, FLine.valueField);
    if (dbCPCId)
        dbCPCId->setDataBinding(dsRegistro, QStringLiteral("CPCId"));
    bindEditors();
    dsRegistro->SetDataSet(table("tbRegistro"));

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = table("tbRegistro"),
                           .form = this};
    // A branch found takes the item with it: it must be entered again for the new branch.
    // A branch refused leaves the line as it was.
    CodeCheck sucursal{.objectName = "dbCodigoSuc",
                       .cls = "TContable",
                       .method = "getSucursalXCod",
                       .params = {{.src = CodeCheckParam::Text, .name = "CodigoSuc"}},
                       .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de sucursal especificado no fue encontrado"}},
                       .assign = {{"SucursalId", "SucursalId"}, {"NombreSuc", "NombreSuc"}}};
    sucursal.after = [reg = table("tbRegistro")](TClientDataSet&, DataEditor&) {
        edit(reg);
        for (const char* f : {"RubroId", "NombreRubro"})
            if (TField* field = reg->FindField(QLatin1String(f)))
                field->Clear();
    };
    bindCodeCheck(*dbCodigoSuc, std::move(sucursal), env);
    CodeCheck rubro{.objectName = "dbRubroId",
                    .cls = FSpec.serverClass,
                    .method = FLine.itemMethod,
                    .target = "tbRubro",
                    .sides = FLine.itemSides,
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Rubro especificado no es un Rubro válido"},
                                 {.kind = CodeRefusal::FieldNotIn,
                                  .field = "NivelRubro",
                                  .values = {"D"},
                                  .message = FLine.notDetailMessage}},
                    .assign = {{"NombreRubro", "NombreRubro"}}};
    rubro.params.append({.src = CodeCheckParam::RecordField, .name = "Vigencia", .field = "Vigencia"});
    // The source document (the header's), sent after the year.
    if (!FLine.sourceParam.isEmpty() && FLine.sourceFromLine)
        rubro.params.append({.src = CodeCheckParam::RecordField, .name = FLine.sourceParam, .field = FLine.sourceField});
    else if (!FLine.sourceParam.isEmpty())
        rubro.params.append({.src = CodeCheckParam::Const, .name = FLine.sourceParam, .value = header(FLine.sourceField)});
    if (FLine.itemByBranch)
        rubro.params.append({.src = CodeCheckParam::RecordField, .name = "SucursalId", .field = "SucursalId"});
    rubro.params.append({.src = CodeCheckParam::Text, .name = "RubroId"});
    QPointer<BudgetLineEditor> self(this);
    rubro.after = [self](TClientDataSet&, DataEditor&) {
        if (!self)
            return;
        if (!self->FLine.sourceMissingMessage.isEmpty())
            self->tomarFuente();
        if (self->lbSaldo)
            self->MostrarBalance();
        if (self->dbCPCId) {
            self->LlenarCPC();
            TClientDataSet* cpc = self->table("tbTrabajo");
            TClientDataSet* reg = self->table("tbRegistro");
            edit(reg);
            BudgetRules::setIfPresent(*reg, QStringLiteral("CPCId"),
                                      cpc->Active() && cpc->RecordCount() == 1 ? cpc->FieldByName(QStringLiteral("CPCId"))->Value()
                                                                               : QVariant());
        }
    };
    bindCodeCheck(*dbRubroId, std::move(rubro), env);
}

void BudgetLineEditor::VerificarLinea()
{
    if (FMode.removing())
        return;
    VerificarRequerido(dbRubroId, QStringLiteral("No se ha especificado el Rubro Presupuestal"));
    const Currency valor = FormHelpers::fieldMoney(table("tbRegistro"), FLine.valueField);
    // A document sets amounts aside; an adjustment may also lower them.
    if (FLine.negativeAllowed ? valor == Currency() : valor <= Currency()) {
        SetFocusControl(dbValor);
        throw AppError(QStringLiteral("No se ha especificado un valor válido para el rubro"));
    }
}

void BudgetLineEditor::btAceptarClick()
{
    VerificarOnExits();
    // An item or branch refused when typed is still in the record: checked again, and
    // refused, before the line is saved with it.
    if (!FMode.removing())
        recheckCodeBoxes(this);
    TClientDataSet* reg = table("tbRegistro");
    if (reg->State() != dsBrowse)
        reg->Post();
    VerificarLinea();
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mLineSave, FSpec.serverClass);
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // The saved line handed back is this reply's or none, never the source document's
        // line or the CPC codes a code check left in the work table. A removal hands back
        // only that its line went.
        if (FMode.removing())
            call->getDataSet(table("tbTrabajo"), nullptr, QStringLiteral("result"), true);
        else
            takeReplyTable(call.client(), table("tbTrabajo"), nullptr, QStringLiteral("result"), true);
        call->getDataSet(table("tbDocumento"), nullptr, QStringLiteral("Documento"), false);
    }
    FMode.acceptSaved(*table("tbTrabajo"), table("tbDocumento"));
}
