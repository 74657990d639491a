// The concept line editor of a treasury document.
#include "accounting/treasurydocuments/frmTreasuryDocumentsMovtUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/LineAmounts.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "accounting/vouchercommon/RateList.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ChangeDetached.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kMovtAmountFormat = QStringLiteral(",0.00;-,0.00;#");

Currency movtAmount(const CalcEdit* ed)
{
    return ed->currencyValue();
}

void putMovtAmount(CalcEdit* ed, Currency value)
{
    ed->setCurrencyValue(value);
}

void showPair(QWidget* label, QWidget* editor, bool shown)
{
    label->setVisible(shown);
    editor->setVisible(shown);
}

} // namespace

TfrmTreasuryDocumentsMovt::TfrmTreasuryDocumentsMovt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsMovt"));
    setCaption(QStringLiteral("Concepto"));
    buildComponents();
}

TfrmTreasuryDocumentsMovt::~TfrmTreasuryDocumentsMovt() = default;

void TfrmTreasuryDocumentsMovt::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    pnPagina = new QGroupBox(QStringLiteral(" Concepto "), this);
    pnPagina->setObjectName(QStringLiteral("tsConcepto"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto caption = [&](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(pnPagina, name, text, buddy);
    };
    const auto code = [&](const char* name, const char* labelName, const char* text, LookupComboBox*& box, Label*& shown) {
        box = new LookupComboBox(pnPagina, QLatin1String(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        shown = new Label(QString(), pnPagina, QString(QLatin1String(name)).replace(0, 2, QStringLiteral("lb")));
        QLabel* l = caption(labelName, text, box);
        g->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(box);
        h->addWidget(shown, 1);
        g->addLayout(h, row++, 1, 1, 3);
        return l;
    };
    const auto amount = [&](const char* name) {
        auto* ed = new CalcEdit(pnPagina, QLatin1String(name));
        ed->setDisplayFormat(kMovtAmountFormat);
        return ed;
    };

    code("dbConcepto", "lbConcepto", "&Concepto :", dbConcepto, lbConceptoId);
    lbConceptoId->setObjectName(QStringLiteral("lbConceptoId"));
    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    g->addWidget(caption("lbDescripcion", "Descri&pción :", dbDescripcion), row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);
    code("dbTerceroId", "lbTercero", "&Tercero :", dbTerceroId, lbTerceroId);
    lbProyecto = code("dbProyectoId", "lbProyecto", "C. Co&sto :", dbProyectoId, lbProyectoId);
    lbAlterno = code("dbTerceroAlt", "lbAlterno", "Alterno :", dbTerceroAlt, lbTerceroAlt);

    dbDebitoMon = amount("dbDebitoMon");
    lbDebitoMon = caption("lbDebitoMon", "&Monto :", dbDebitoMon);
    cbNaturaleza = new QComboBox(pnPagina);
    cbNaturaleza->setObjectName(QStringLiteral("cbNaturaleza"));
    cbNaturaleza->addItems({QStringLiteral("Cargo"), QStringLiteral("Descuento")});
    g->addWidget(lbDebitoMon, row, 0);
    g->addWidget(dbDebitoMon, row, 1);
    g->addWidget(cbNaturaleza, row++, 2);
    dbDebito = amount("dbDebito");
    lbDebito = caption("lbDebito", "&Monto :", dbDebito);
    g->addWidget(lbDebito, row, 0);
    g->addWidget(dbDebito, row++, 1);

    dbValorBase = amount("dbValorBase");
    lbValorBase = caption("lbValorBase", "Valor Base :", dbValorBase);
    g->addWidget(lbValorBase, row, 0);
    g->addWidget(dbValorBase, row, 1);
    // The VAT inside an expense takes the base's row.
    dbIvaGasto = amount("dbIvaGasto");
    lbIvaGasto = caption("lbIvaGasto", "&I.V.A del Gasto :", dbIvaGasto);
    g->addWidget(lbIvaGasto, row, 0);
    g->addWidget(dbIvaGasto, row, 1);
    dbBase = amount("dbBase");
    dbBase->setEnabled(false);
    lbBase = caption("lbBase", "&Base Gasto :", dbBase);
    g->addWidget(lbBase, row, 2);
    g->addWidget(dbBase, row++, 3);
    dbPorIVA = amount("dbPorIVA");
    dbPorIVA->setEnabled(false);
    lbPorIVA = caption("lbPorIVA", "&Porcentaje I.V.A. :", dbPorIVA);
    g->addWidget(lbPorIVA, row, 2);
    g->addWidget(dbPorIVA, row++, 3);

    edTasaImpto = new QComboBox(pnPagina);
    edTasaImpto->setObjectName(QStringLiteral("edTasaImpto"));
    lbTasaImpto = caption("lbTasaImpto", "% Impuesto :", edTasaImpto);
    g->addWidget(lbTasaImpto, row, 0);
    g->addWidget(edTasaImpto, row, 1);
    // The crossed document takes the rate's row.
    auto* cruce = TreasuryEditor::addCrossDocumentBox(pnPagina, dbNumeroDoc, sbNumeroDoc);
    lbNumeroDoc = caption("lbNumeroDoc", "&Documento :", dbNumeroDoc);
    g->addWidget(lbNumeroDoc, row, 2);
    g->addLayout(cruce, row++, 3);
    dbNumeroDocOP = new TextEdit(pnPagina, QStringLiteral("dbNumeroDocOP"));
    dbNumeroDocOP->setCharCase(TEditCharCase::ecUpperCase);
    lbNumeroDocOP = caption("lbNumeroDocOP", "Orden Prod. :", dbNumeroDocOP);
    g->addWidget(lbNumeroDocOP, row, 0);
    g->addWidget(dbNumeroDocOP, row++, 1);
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(sbNumeroDoc, &QToolButton::clicked, this, guardedSlot([this](bool) { sbNumeroDocClick(); }));
    // A rate chosen works the amounts out again; what they cannot hold is told, as for a figure typed.
    connect(edTasaImpto, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) {
        if (FAttached)
            edTasaImptoPropertiesChange();
    }));
    dbDebitoMon->OnChange = [this] { dbDebitoMonPropertiesChange(); };
}

// ---------------------------------------------------------------- creation

void TfrmTreasuryDocumentsMovt::doCreateForm(StringList& AParams)
{
    dmLocal = TreasuryEditor::openData(*this, QStringLiteral("No hay una sesión activa para abrir el concepto."));
    TdmBase* dm = dmData();
    const TreasuryEditor::Key key = TreasuryEditor::read(AParams);
    FAlcance = key.alcance;
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarProyecto(dbProyectoId);
    FFindCont->BuscarTercero(dbTerceroAlt, QString());

    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, FFindCont);
    TreasuryEditor::applyModRight(*dm, FAlcance, btAceptar, pnPagina);
    FOperacion = key.operacion;
    FTipoDocId = key.tipoDocId;
    FDocumento = key.documento;
    FRegistroId = key.registroId;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegistroDocmTes"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("RegistroId"), int64_t(FRegistroId));
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
        call->getDataSet(dmLocal->tbCuenta, nullptr, QStringLiteral("Cuenta"), false);
        call->getDataSet(dmLocal->tbImpuesto, nullptr, QStringLiteral("Impuesto"), false);
    }
    TreasuryEditor::requireLine(*dmLocal, FOperacion);
    if (const QString alcance = header(QStringLiteral("Alcance")); !alcance.isEmpty())
        FAlcance = alcance;
    // Receipts take receivables' concepts, payments payables'.
    FTipoCart = TreasuryEditor::openItemScope(FAlcance);
    FFindCont->BuscarConceptoTes(dbConcepto, VoucherRules::searchEscaped(FTipoCart));
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbConcepto",
                 .library = "GeneralSettings.BPL",
                 .cls = "TfrmGeneralSettingsConc",
                 .extra = {QStringLiteral("Alcance=") + FTipoCart}},
                {.objectName = "dbTerceroId", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                {.objectName = "dbTerceroAlt", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                {.objectName = "dbProyectoId", .library = "CostCentres.BPL", .cls = "TfrmCostCentresView"}});
    if (dmLocal->tbCuenta->Active() && !dmLocal->tbCuenta->IsEmpty())
        ConfigurarCuentaContable();
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcDel)
        EliminarRegistro();
    CargarDatosForma();
    bindChecks();
    dbValorBase->OnChange = [this] { dbValorBasePropertiesChange(); };
    dbIvaGasto->OnChange = [this] { dbIvaGastoPropertiesChange(); };
    FAttached = true;
}

void TfrmTreasuryDocumentsMovt::bindChecks()
{
    dbConcepto->setDataBinding(dsRegistro, QStringLiteral("CodigoConc"));
    lbConceptoId->setDataBinding(dsRegistro, QStringLiteral("NombreConc"));
    dbDescripcion->setDataBinding(dsRegistro, QStringLiteral("Descripcion"));
    dbTerceroId->setDataBinding(dsRegistro, QStringLiteral("NumeroNit"));
    lbTerceroId->setDataBinding(dsRegistro, QStringLiteral("NombreTerc"));
    dbProyectoId->setDataBinding(dsRegistro, QStringLiteral("CodigoProy"));
    lbProyectoId->setDataBinding(dsRegistro, QStringLiteral("NombreProy"));
    dbTerceroAlt->setDataBinding(dsRegistro, QStringLiteral("NitAlterno"));
    lbTerceroAlt->setDataBinding(dsRegistro, QStringLiteral("NombreAlt"));
    dbDebito->setDataBinding(dsRegistro, QStringLiteral("ValorCon"));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbRegistro, this);
    CodeCheck concepto = conceptCheck(
        QStringLiteral("dbConcepto"),
        {.scopes = {FTipoCart},
         .wrongScope = QStringLiteral("El concepto especificado no es permito. Verifique que el concepto sea un concepto que "
                                      "corresponda con el tipo de Documento")});
    concepto.assign.append({QStringLiteral("Alcance"), QStringLiteral("Alcance")});
    concepto.assign.append({QStringLiteral("CuentaId"), QStringLiteral("CuentaId")});
    concepto.assign.append({QStringLiteral("TipoCtaId"), QStringLiteral("TipoCtaId")});
    concepto.after = afterCheck(this, &TfrmTreasuryDocumentsMovt::conceptoValido);
    bindCodeCheck(*dbConcepto, std::move(concepto), env);
    bindCodeCheck(*dbTerceroId, recordThirdPartyCheck(QStringLiteral("dbTerceroId")), env);
    CodeCheck alterno = thirdPartyCheck(QStringLiteral("dbTerceroAlt"));
    alterno.assign = {{"TerceroAlt", "TerceroId"}, {"NombreAlt", "NombreTerc"}};
    bindCodeCheck(*dbTerceroAlt, std::move(alterno), env);
    CodeCheck proyecto =
        costCentreCheck(QStringLiteral("dbProyectoId"), QString(), {.notAuxiliary = TreasuryEditor::kProyectoNoAuxiliar});
    proyecto.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    bindCodeCheck(*dbProyectoId, std::move(proyecto), env);
    dbNumeroDoc->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocValidate(v, t, e); };
    dbNumeroDocOP->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocOPValidate(v, t, e); };
    // Neither box is the line's field: both are taken again on accept when typed since
    // they were checked, or refused then.
    markCodeBox(*dbNumeroDoc);
    markCodeBox(*dbNumeroDocOP);
}

void TfrmTreasuryDocumentsMovt::CrearRegistroNuevo()
{
    // The window's current line is the template; without one, the document's header.
    TreasuryEditor::appendLineFromTemplate(*dmLocal);
    TClientDataSet* reg = dmLocal->tbRegistro;
    TreasuryRecord::setIf(reg, "TipoDocAf", QString());
    TreasuryRecord::setIf(reg, "DocumentoAf", 0);
    for (const char* name : {"OrdenProId", "TipoDocOp", "DocumentoOp"})
        TreasuryRecord::setIf(reg, name, QVariant());
    reg->Post();
    dbNumeroDocOP->setEditValue(QString());
    setFocusCtl(dbConcepto);
}

void TfrmTreasuryDocumentsMovt::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(pnPagina, false);
}

void TfrmTreasuryDocumentsMovt::CargarDatosForma()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    FTipoCtaId = FormHelpers::fieldInt(reg, QStringLiteral("TipoCtaId"));
    const QString cruce = line(QStringLiteral("TipoDocAf"));
    if (!cruce.isEmpty())
        dbNumeroDoc->setEditValue(cruce + QLatin1Char('-') + line(QStringLiteral("DocumentoAf")));
    lbDebitoMon->setText(QStringLiteral("&Monto (") + line(QStringLiteral("MonedaId")) + QStringLiteral(") :"));
    lbDebito->setText(QStringLiteral("&Monto (") + header(QStringLiteral("MonedaEmp")) + QStringLiteral(") :"));
    const Currency descuento = FormHelpers::fieldMoney(reg, QStringLiteral("ValorDesMon"));
    putMovtAmount(dbDebitoMon, FormHelpers::fieldMoney(reg, QStringLiteral("ValorConMon")) + descuento);
    cbNaturaleza->setCurrentIndex(descuento > Currency() ? 1 : 0);
    showPair(lbDebito, dbDebito, line(QStringLiteral("MonedaId")) != header(QStringLiteral("MonedaEmp")));
    FTasaImpto = FormHelpers::fieldMoney(reg, QStringLiteral("TasaImpto"));
    // A line opened to change or delete shows its stored tax base, so that saving it keeps it.
    if (FOperacion != rcAdd)
        putMovtAmount(dbValorBase, FormHelpers::fieldMoney(reg, QStringLiteral("ValorBaseMon")));
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
    if (FTipoCtaId == 5)
        CargarImpuestos(true);
    const bool gasto = line(QStringLiteral("IVACosto")) == QLatin1String("S");
    if (gasto) {
        const Currency iva = FormHelpers::fieldMoney(reg, QStringLiteral("IVAGasto"));
        putMovtAmount(dbIvaGasto, iva);
        showExpenseVat(FormHelpers::fieldMoney(reg, QStringLiteral("ValorCon")), iva);
    }
    for (auto [label, editor] : {std::pair<QWidget*, QWidget*>{lbIvaGasto, dbIvaGasto}, {lbBase, dbBase}, {lbPorIVA, dbPorIVA}})
        showPair(label, editor, gasto);
    showPair(lbNumeroDocOP, dbNumeroDocOP, line(QStringLiteral("CostoProd")) == QLatin1String("S"));
    if (FormHelpers::fieldInt(reg, QStringLiteral("OrdenProId")) > 0)
        dbNumeroDocOP->setEditValue(line(QStringLiteral("TipoDocOp")) + QLatin1Char('-') + line(QStringLiteral("DocumentoOp")));
    if (!dmLocal->tbCuenta->Active() || dmLocal->tbCuenta->IsEmpty())
        ConfigurarCuentaContable();
}

void TfrmTreasuryDocumentsMovt::ConfigurarCuentaContable()
{
    TClientDataSet* cuenta = dmLocal->tbCuenta;
    const bool hasAccount = cuenta->Active() && !cuenta->IsEmpty();
    const auto flag = [&](const char* name) {
        return hasAccount && FormHelpers::fieldText(cuenta, QLatin1String(name)) == QLatin1String("S");
    };
    FTipoCtaId = hasAccount ? FormHelpers::fieldInt(cuenta, QStringLiteral("TipoCtaId"))
                            : FormHelpers::fieldInt(dmLocal->tbRegistro, QStringLiteral("TipoCtaId"));
    showPair(lbProyecto, dbProyectoId, flag("Proyecto"));
    lbProyectoId->setVisible(flag("Proyecto"));
    showPair(lbAlterno, dbTerceroAlt, flag("TerceroAlt"));
    lbTerceroAlt->setVisible(flag("TerceroAlt"));
    const bool cruce =
        PaymentFormRules::conceptCrossDocumentShown(FTipoCtaId, FTipoCart, header(QStringLiteral("Naturaleza")));
    showPair(lbNumeroDoc, dbNumeroDoc, cruce);
    sbNumeroDoc->setVisible(cruce);
    const bool impuesto = FTipoCtaId == 5;
    showPair(lbValorBase, dbValorBase, impuesto);
    showPair(lbTasaImpto, edTasaImpto, impuesto);
    if (impuesto && FOperacion == rcAdd && FAttached) {
        // A new tax line starts from the document's value as its base.
        putMovtAmount(dbValorBase, FormHelpers::fieldMoney(dmLocal->tbDocumento, QStringLiteral("ValorDocMon")));
        edTasaImptoPropertiesChange();
    }
    for (auto [label, editor] : {std::pair<QWidget*, QWidget*>{lbIvaGasto, dbIvaGasto}, {lbBase, dbBase}, {lbPorIVA, dbPorIVA}})
        showPair(label, editor, flag("IVACosto"));
}

void TfrmTreasuryDocumentsMovt::CargarImpuestos(bool ASelectStored)
{
    const RateList::Entries entries = RateList::build(
        RateList::rowsOf(dmLocal->tbImpuesto),
        {.fechaDoc = dmLocal->tbDocumento->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime().date(),
         .conceptos = FormHelpers::fieldText(dmLocal->tbCuenta, QStringLiteral("Conceptos")),
         .rate = FTasaImpto,
         .match = ASelectStored,
         .newLine = FOperacion == rcAdd});
    const QSignalBlocker quiet(edTasaImpto);
    edTasaImpto->clear();
    edTasaImpto->addItems(entries.entries);
    edTasaImpto->setCurrentIndex(entries.selected);
}

void TfrmTreasuryDocumentsMovt::conceptoValido(TClientDataSet& AConcepto)
{
    showPair(lbNumeroDocOP, dbNumeroDocOP, FormHelpers::fieldText(&AConcepto, QStringLiteral("CostoProd")) == QLatin1String("S"));
    cbNaturaleza->setCurrentIndex(FormHelpers::fieldText(&AConcepto, QStringLiteral("TipoConc")) == QLatin1String("D") ? 1 : 0);
    CargarCuentaContable(line(QStringLiteral("CuentaId")));
}

void TfrmTreasuryDocumentsMovt::CargarCuentaContable(const QString& ACuentaId)
{
    if (ACuentaId.isEmpty())
        return;
    TClientDataSet* cuenta = dmLocal->tbCuenta;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCuentaContableImpt"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), ACuentaId);
        takeReplyTable(call.client(), cuenta, nullptr, QStringLiteral("result"), true);
        takeReplyTable(call.client(), dmLocal->tbImpuesto, nullptr, QStringLiteral("Impuesto"), false);
    }
    if (!cuenta->Active() || cuenta->IsEmpty())
        throw AppError(AccountingTexts::CuentaNoValida);
    if (FormHelpers::fieldInt(cuenta, QStringLiteral("TipoCtaId")) == 5) {
        CargarImpuestos(false);
        dbDebitoMonPropertiesChange();
    }
    if (FormHelpers::fieldText(cuenta, QStringLiteral("Estado")) != QLatin1String("AC"))
        throw AppError(QStringLiteral("La cuenta especificada no se encuentra disponible para realizar movimientos contables. "
                                      "Verifique que la cuenta no se encuentre bloqueada para movimientos contables"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    TreasuryRecord::edit(reg);
    TreasuryRecord::setIf(reg, "NombreCuenta", FormHelpers::fieldText(cuenta, QStringLiteral("NombreCuenta")));
    ConfigurarCuentaContable();
}

// ---------------------------------------------------------------- amounts

void TfrmTreasuryDocumentsMovt::dbDebitoMonPropertiesChange()
{
    if (!dmLocal || !dmLocal->tbRegistro->Active())
        return;
    const ChangeDetached base(*dbValorBase);
    const ChangeDetached gasto(*dbIvaGasto);
    const Currency monto = movtAmount(dbDebitoMon);
    const Currency company = LineAmounts::companyAmount(monto, tasaCambio());
    putMovtAmount(dbDebito, company);
    if (FTasaImpto > Currency() && monto > Currency())
        if (const auto b = LineAmounts::baseFromAmount(monto, FTasaImpto))
            putMovtAmount(dbValorBase, *b);
    showExpenseVat(company, movtAmount(dbIvaGasto));
}

void TfrmTreasuryDocumentsMovt::dbValorBasePropertiesChange(bool AForce)
{
    if (!AForce && !dbValorBase->modifiedSinceEnter())
        return;
    const ChangeDetached monto(*dbDebitoMon);
    if (const auto m = LineAmounts::amountFromBase(movtAmount(dbValorBase), FTasaImpto)) {
        putMovtAmount(dbDebitoMon, *m);
        putMovtAmount(dbDebito, LineAmounts::companyAmount(*m, tasaCambio()));
    }
}

void TfrmTreasuryDocumentsMovt::edTasaImptoPropertiesChange()
{
    try {
        FTasaImpto = RateList::entryRate(edTasaImpto->currentText());
    } catch (const AppError&) {
        FTasaImpto = Currency();
    }
    // A base given decides the amount; otherwise the amount decides the base.
    if (movtAmount(dbValorBase) > Currency())
        dbValorBasePropertiesChange(true);
    else
        dbDebitoMonPropertiesChange();
}

void TfrmTreasuryDocumentsMovt::dbIvaGastoPropertiesChange()
{
    if (!dbIvaGasto->modifiedSinceEnter())
        return;
    showExpenseVat(movtAmount(dbDebito), movtAmount(dbIvaGasto));
}

void TfrmTreasuryDocumentsMovt::showExpenseVat(Currency ACompany, Currency AVat)
{
    const LineAmounts::ExpenseVat e = LineAmounts::expenseVat(ACompany, AVat);
    putMovtAmount(dbBase, e.base);
    if (e.percent)
        putMovtAmount(dbPorIVA, *e.percent);
}

Currency TfrmTreasuryDocumentsMovt::tasaCambio() const
{
    return FormHelpers::fieldMoney(dmLocal->tbDocumento, QStringLiteral("TasaCambio"));
}

// ---------------------------------------------------------------- documents

void TfrmTreasuryDocumentsMovt::dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    // Typed "TT-N": no server check here; cleared, the line settles nothing any more. A
    // number that is none is refused and stays typed (checked again on accepting), and
    // the line holds no document meanwhile, never document 0 of the type.
    const QString text = AValue.toString().trimmed();
    AErrorText = VoucherRules::typedDocumentError(text, false);
    AError = !AErrorText.isEmpty();
    const DocKey key = text.isEmpty() || AError ? DocKey{} : DocKey::parseTypeAndNumber(text);
    TClientDataSet* reg = dmLocal->tbRegistro;
    TreasuryRecord::edit(reg);
    TreasuryRecord::setIf(reg, "TipoDocAf", key.tipoDocId);
    TreasuryRecord::setIf(reg, "DocumentoAf", key.documento);
}

void TfrmTreasuryDocumentsMovt::dbNumeroDocOPValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    EditorPage::refuseOnError(AError, AErrorText, [&] {
        TreasuryRecord::edit(reg);
        for (const char* name : {"OrdenProId", "TipoDocOp", "DocumentoOp"})
            TreasuryRecord::setIf(reg, name, QVariant());
        const QString text = AValue.toString().trimmed();
        if (text.isEmpty())
            return;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOrdenXTipoDoc"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), DocKey::typePart(text));
            call->AddParam(QStringLiteral("Documento"), text.section(QLatin1Char('-'), 1));
            takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
        }
        if (!trabajo->Active() || trabajo->IsEmpty())
            throw AppError(QStringLiteral("La Orden de producción especificada no es una orden válida"));
        TreasuryRecord::edit(reg);
        TreasuryRecord::setIf(reg, "OrdenProId", FormHelpers::fieldInt(trabajo, QStringLiteral("OrdenProId")));
        TreasuryRecord::setIf(reg, "TipoDocOp", FormHelpers::fieldText(trabajo, QStringLiteral("TipoDocId")));
        TreasuryRecord::setIf(reg, "DocumentoOp", FormHelpers::fieldLargeInt(trabajo, QStringLiteral("Documento")));
    });
}

void TfrmTreasuryDocumentsMovt::sbNumeroDocClick()
{
    if (!dmLocal || !dbNumeroDoc->isEnabled())
        return;
    CarteraPick::Request request;
    request.terceroId = FormHelpers::fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("TerceroId"));
    request.tipoCtaId = FTipoCtaId;
    request.cuentaId = line(QStringLiteral("CuentaId"));
    TreasuryEditor::pickCrossDocument(*this, dmLocal->tbRegistro, dbNumeroDoc, request);
}

QString TfrmTreasuryDocumentsMovt::line(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, AField);
}

QString TfrmTreasuryDocumentsMovt::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

// ---------------------------------------------------------------- accept

void TfrmTreasuryDocumentsMovt::btAceptarClick()
{
    VerificarOnExits();
    recheckCodeBoxes(this);
    // A line being deleted is only shown (nothing of it can be typed), so none of its values
    // is asked for: a line stored without one can still be deleted.
    const bool asks = FOperacion != rcDel;
    if (asks) {
        VerificarRequerido(dbConcepto, QStringLiteral("No se ha especificado el Concepto a Aplicar"));
        VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado la descripción del movimiento"));
        VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un \"tercero\" para el movimiento"));
        if (movtAmount(dbDebitoMon) <= Currency())
            RaiseException(dbDebitoMon, QStringLiteral("No se ha especificado un valor válido para el monto del Concepto"));
    }
    TClientDataSet* reg = dmLocal->tbRegistro;
    TreasuryRecord::edit(reg);
    if (dbTerceroAlt->isHidden())
        TreasuryRecord::setIf(reg, "TerceroAlt", QVariant());
    else if (asks)
        VerificarRequerido(dbTerceroAlt, QStringLiteral("No se ha especificado un tercero Alterno para el Movimiento"));
    if (dbProyectoId->isHidden())
        TreasuryRecord::setIf(reg, "ProyectoId", QVariant());
    else if (asks)
        VerificarRequerido(dbProyectoId, QStringLiteral("No se ha especificado un centro de costo (Proyecto) para el movimiento"));
    VerificarValorConcepto();
    TreasuryEditor::acceptLine(*this, *dmLocal, FOperacion);
}

void TfrmTreasuryDocumentsMovt::VerificarValorConcepto()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    const Currency monto = movtAmount(dbDebitoMon);
    const bool descuento = cbNaturaleza->currentIndex() == 1;
    reg->FieldByName(QStringLiteral("ValorConMon"))->SetAsCurrency(descuento ? Currency() : monto);
    reg->FieldByName(QStringLiteral("ValorDesMon"))->SetAsCurrency(descuento ? monto : Currency());
    // The company-currency amount the box shows (worked out from the amount, or typed
    // over); in the company's own currency the box is hidden and the amount is that.
    if (TField* valor = reg->FindField(QStringLiteral("ValorCon")))
        valor->SetAsCurrency(dbDebito->isHidden() ? monto : movtAmount(dbDebito));
    if (TField* base = reg->FindField(QStringLiteral("ValorBaseMon")))
        base->SetAsCurrency(dbValorBase->isHidden() ? Currency() : movtAmount(dbValorBase));
    if (TField* tasa = reg->FindField(QStringLiteral("TasaImpto")))
        tasa->SetAsCurrency(FTasaImpto);
    if (!dbIvaGasto->isHidden())
        if (TField* iva = reg->FindField(QStringLiteral("IVAGasto")))
            iva->SetAsCurrency(movtAmount(dbIvaGasto));
    reg->Post();
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsMovt);
