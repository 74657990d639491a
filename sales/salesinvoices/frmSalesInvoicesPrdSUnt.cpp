// "Productos (Serial/Lote)": lines of a sales document captured by their lot or serial
// number. The number typed or scanned names the products that hold it in the line's
// warehouse; the line takes the product, its price and its VAT and, when the number
// points to one product (and, on consignment, to one open remission), it is stored at
// once and the dialog waits for the next number.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/LineTaxLists.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <array>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

class TfrmSalesInvoicesPrdS : public TfrmBase {
public:
    explicit TfrmSalesInvoicesPrdS(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesPrdS"));
        setCaption(QStringLiteral("Productos (Serial/Lote)"));
        buildComponents();
    }

    ~TfrmSalesInvoicesPrdS() override
    {
        if (tmBalanza)
            tmBalanza->stop();
    }

    void doCreateForm(StringList& AParams) override;

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QGroupBox* tsProducto = nullptr;
    TextEdit* edLoteNro = nullptr;
    ImageComboBox* cbProducto = nullptr;
    Label* dbNombreProd = nullptr;
    QLabel* lbRemision = nullptr;
    ImageComboBox* cbRemision = nullptr;
    CalcEdit* dbCantidad = nullptr;
    ImageComboBox* dbUnidadVta = nullptr;
    QLabel* lbSaldoTit = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbPrecioId = nullptr;
    ImageComboBox* cbPrecioId = nullptr;
    CalcEdit* dbPrecioVta = nullptr;
    QLabel* lbIva = nullptr;
    ImageComboBox* cbtipoivaId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    ClockTimer* tmBalanza = nullptr;

private:
    void buildComponents();
    std::array<LineTaxList, 1> taxLists() const
    {
        return {{{cbtipoivaId, dmLocal->tbTarifas, "TarifaIvaId", "TarifaIVA", "CodigoTar", "TarifaIvaId", "0.00 %"}}};
    }
    // The line's field, the line put into edit; nothing without a line or such a field.
    TField* lineField(const char* AField);
    void setLine(const char* AField, const QVariant& AValue);
    QString line(const char* AField) const { return fieldText(dmLocal->tbRegistro, QLatin1String(AField)); }
    QString header(const char* AField) const { return fieldText(dmLocal->tbFactura, QLatin1String(AField)); }
    void CargarDatosForma();
    void HabilitarOpciones();
    // Locked: the lists emptied and the line's editors read only, until a number is found.
    void Bloquear(bool ALocked);
    void bindEditors(bool ABind);
    // The number's products; the first one taken. With one product (and on consignment
    // one remission) the line is stored at once.
    void validarLote(const QString& AText);
    void validarProducto();
    void CalcularPrecio();
    void tmBalanzaTimer();
    void btAceptarClick();

    salesdlg::LineKey FKey;
    QString FOrigenId;
    QString FAlcance;
    bool FConsigna = false;
    bool FAutorizaIVA = false;
    bool FAutorizaPRC = false;
    // The page takes input: the user may modify and the document is open. Its editors are
    // switched off one by one, so no rule may switch one of them on again, nor the scale
    // change the quantity, while this is false.
    bool FPaginaActiva = true;
    bool FLoading = false;
    bool FBuscando = false;   // a number being looked up (its save posts the field again)
    QString FLoteTomado;      // the number the line holds
    TFindCont3* FFindCont = nullptr;
};

void TfrmSalesInvoicesPrdS::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    tsProducto = new QGroupBox(QStringLiteral(" Producto "), this);
    tsProducto->setObjectName(QStringLiteral("tsProducto"));
    auto* g = new QGridLayout(tsProducto);
    int row = 0;
    const auto add = [&](const char* caption, QWidget* editor, std::initializer_list<QWidget*> more = {}) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsProducto);
        l->setBuddy(editor);
        g->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(editor);
        for (QWidget* w : more)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, row++, 1);
        return l;
    };
    edLoteNro = new TextEdit(tsProducto, QStringLiteral("edLoteNro"));
    edLoteNro->setCharCase(TEditCharCase::ecUpperCase);
    edLoteNro->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\w*")), edLoteNro));
    add("&Lote/ Serial:", edLoteNro);
    cbProducto = new ImageComboBox(tsProducto, QStringLiteral("cbProducto"));
    dbNombreProd = new Label(QString(), tsProducto, QStringLiteral("dbNombreProd"));
    add("&Producto :", cbProducto, {dbNombreProd});
    cbRemision = new ImageComboBox(tsProducto, QStringLiteral("cbRemision"));
    cbRemision->setMinimumWidth(320);
    lbRemision = add("&Remisión :", cbRemision);
    dbCantidad = new CalcEdit(tsProducto, QStringLiteral("dbCantidad"));
    dbUnidadVta = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadVta"));
    lbSaldoTit = new QLabel(QStringLiteral("Saldo Bodega :"), tsProducto);
    lbSaldo = new QLabel(tsProducto);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    add("Can&tidad :", dbCantidad, {dbUnidadVta, lbSaldoTit, lbSaldo});
    cbPrecioId = new ImageComboBox(tsProducto, QStringLiteral("cbPrecioId"));
    cbPrecioId->setMinimumWidth(320);
    lbPrecioId = add("Lista Precios :", cbPrecioId);
    dbPrecioVta = new CalcEdit(tsProducto, QStringLiteral("dbPrecioVta"));
    dbPrecioVta->setDisplayFormat(QStringLiteral("#,##0.00"));
    add("P&recio Unidad :", dbPrecioVta);
    cbtipoivaId = new ImageComboBox(tsProducto, QStringLiteral("cbtipoivaId"));
    lbIva = add("I.V.A. (%) :", cbtipoivaId);
    v->addWidget(tsProducto);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));

    // Enter looks the number up at once; a failure then waits for the field to be left.
    connect(edLoteNro, &QLineEdit::returnPressed, this, [this] {
        try {
            validarLote(edLoteNro->Text().trimmed());
        } catch (const std::exception&) {
        }
    });
    edLoteNro->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
        try {
            validarLote(AValue.toString().trimmed());
        } catch (const AppError& e) {
            AError = true;
            AErrorText = e.message();
        }
    };
    cbProducto->OnChange = [this] { guarded([this] { validarProducto(); }); };
    cbRemision->OnChange = [this] { guarded([this] { salesdlg::takeRemission(*dmLocal, *cbRemision); }); };
    cbtipoivaId->OnChange = [this] {
        guarded([this] {
            if (!FLoading && dmLocal->tbTarifas->Active())
                applyLineTaxChoice(taxLists(), cbtipoivaId, [this](const QString& f, const QVariant& v) { setLine(f.toLatin1().constData(), v); });
        });
    };
    const auto reprice = [this] {
        guarded([this] {
            if (dbUnidadVta->editValue().isValid())
                setLine("UnidadVta", dbUnidadVta->editValue());
            if (cbPrecioId->editValue().isValid())
                setLine("PrecioId", cbPrecioId->editValue().toInt());
            CalcularPrecio();
        });
    };
    dbUnidadVta->OnChange = reprice;
    cbPrecioId->OnChange = reprice;
    tmBalanza = Clock::createTimer(this, 50);
    connect(tmBalanza, &ClockTimer::timeout, this, [this] { tmBalanzaTimer(); });
}

TField* TfrmSalesInvoicesPrdS::lineField(const char* AField)
{
    TClientDataSet* r = dmLocal->tbRegistro;
    TField* f = r->Active() && !r->IsEmpty() ? r->FindField(QLatin1String(AField)) : nullptr;
    if (f && r->State() == dsBrowse)
        r->Edit();
    return f;
}

void TfrmSalesInvoicesPrdS::setLine(const char* AField, const QVariant& AValue)
{
    if (TField* f = lineField(AField))
        AValue.isValid() && !AValue.isNull() ? f->SetValue(AValue) : f->Clear();
}

// ---------------------------------------------------------------- opening

void TfrmSalesInvoicesPrdS::doCreateForm(StringList& AParams)
{
    dmLocal = salesdlg::ownData(*this, true);
    TdmBase* dm = dmData();
    for (ImageComboBox* c : {dbUnidadVta, cbPrecioId, cbtipoivaId, cbRemision})
        c->setImages(dm->ilImages);
    FOrigenId = AParams.values(QStringLiteral("OrigenId")).trimmed();
    const QString program = FOrigenId == QLatin1String("POS") ? salesdlg::kPuntoVenta : salesLibrary();
    const bool permitido = dm->getPermiso(program, QStringLiteral("MOD"));
    FPaginaActiva = permitido;
    btAceptar->setEnabled(permitido);
    setControlEnabled(tsProducto, permitido);
    FAutorizaIVA = dm->getPermiso(program, QStringLiteral("IVA"));
    FAutorizaPRC = dm->getPermiso(program, QStringLiteral("PRC"));
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FLoading = true;
    const FormHelpers::ScopeExit done([this] {
        dmLocal->svrCont->CloseConexion();
        FFindCont->setActive(true);
        FLoading = false;
    });
    FKey = salesdlg::readLineKey(AParams);
    TClientDataSet* r = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getItemFactura"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FKey.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FKey.documento));
        call->AddParam(QStringLiteral("ItemId"), int64_t(FKey.itemId));
        call->getDataSet(r, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
        call->getDataSet(dmLocal->tbPrecio, nullptr, QStringLiteral("Precios"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(dmLocal->tbTarifas, nullptr, QStringLiteral("Tarifas"), false);
        call->getDataSet(dmLocal->tbImpCons, nullptr, QStringLiteral("TarifasCon"), false);
    }
    if (!r->Active())
        throw AppError(QStringLiteral("No fue posible leer la línea del documento %1-%2.").arg(FKey.tipoDocId).arg(FKey.documento));
    fillLineTaxLists(taxLists());
    FAlcance = header("Alcance");
    salesdlg::newLine(*this, *dmLocal, FKey, {{"LoteNro", QString()}, {"Descripcion", QString()}});
    CargarDatosForma();
    HabilitarOpciones();
    salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, false);
    bindEditors(true);
    tmBalanza->start();
    setFocusCtl(edLoteNro);
}

void TfrmSalesInvoicesPrdS::CargarDatosForma()
{
    lbSaldoTit->setVisible(false);
    lbSaldo->setVisible(false);
    // A return keeps the price list of the invoice it returns.
    lbPrecioId->setEnabled(FPaginaActiva && FAlcance != QLatin1String("DV"));
    cbPrecioId->setEnabled(FPaginaActiva && FAlcance != QLatin1String("DV"));
    FConsigna = header("IndConsigna") == QLatin1String("S");
    cbProducto->setTag(line("ProductoId").toLongLong());
    Bloquear(true);
    salesdlg::fillUnits(*dbUnidadVta, line("UnidadInv"), line("UnidadAlt1"), line("UnidadAlt2"), line("UnidadVta"));
    if (dmLocal->tbFactura->FindField(QStringLiteral("Decimales")))
        dbPrecioVta->setDisplayFormat(TdmSalesInvoices::getDecimalFormat(dmLocal->tbFactura->FindField(QStringLiteral("Decimales"))));
    if (FConsigna)
        salesdlg::fillRemissions(*dmLocal, *cbRemision,
                                 FKey.operacion == rcAdd || FKey.operacion == rcMod ? 0 : line("TrasladoOt").toLongLong());
    const bool iva = FPaginaActiva && header("TipoFactId").toInt() != 3;
    cbtipoivaId->setEnabled(iva);
    lbIva->setEnabled(iva);
}

void TfrmSalesInvoicesPrdS::HabilitarOpciones()
{
    lbRemision->setVisible(FConsigna);
    cbRemision->setVisible(FConsigna);
    if (FAlcance == QLatin1String("FV")) {
        if (!FAutorizaIVA)
            cbtipoivaId->setEnabled(false);
        if (!FAutorizaPRC)
            dbPrecioVta->setEnabled(false);
    }
    if (header("Estado") != QLatin1String("AC")) {
        FPaginaActiva = false;
        btAceptar->setEnabled(false);
        setControlEnabled(tsProducto, false);
    }
}

void TfrmSalesInvoicesPrdS::Bloquear(bool ALocked)
{
    for (ImageComboBox* c : {cbProducto, dbUnidadVta}) {
        auto change = std::move(c->OnChange);
        c->OnChange = nullptr;
        c->Items().Clear();
        c->OnChange = std::move(change);
    }
    for (DataEditor* e : std::initializer_list<DataEditor*>{cbProducto, dbCantidad, dbUnidadVta, dbPrecioVta, cbRemision, cbPrecioId,
                                                           cbtipoivaId})
        e->setEditorReadOnly(ALocked);
    if (ALocked)
        lbSaldo->setText(QStringLiteral("0.00"));
}

void TfrmSalesInvoicesPrdS::bindEditors(bool ABind)
{
    if (!ABind) {
        dsRegistro->SetDataSet(nullptr);
        return;
    }
    const std::pair<DataEditor*, const char*> bindings[] = {{dbNombreProd, "NombreProd"},
                                                            {dbCantidad, "Cantidad"},     {dbUnidadVta, "UnidadVta"},
                                                            {cbPrecioId, "PrecioId"},     {dbPrecioVta, "PrecioVta"},
                                                            {cbtipoivaId, "TarifaIvaId"}};
    for (const auto& [editor, field] : bindings)
        if (dmLocal->tbRegistro->FindField(QLatin1String(field)))
            editor->setDataBinding(dsRegistro, QLatin1String(field));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
}

// ---------------------------------------------------------------- the number and the product

void TfrmSalesInvoicesPrdS::validarLote(const QString& AText)
{
    // A number found already (Enter, then leaving the field) is not looked up again.
    if (AText.isEmpty() || FLoading || FBuscando || AText == FLoteTomado)
        return;
    FBuscando = true;
    const FormHelpers::ScopeExit done([this] { FBuscando = false; });
    TClientDataSet* productos = dmLocal->tbTrabajo;
    // The scratch rows of an earlier call (a product) are no products of this number.
    productos->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProdXLote"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("BodegaId"), int64_t(line("BodegaId").toLongLong()));
        call->AddParam(QStringLiteral("LoteNro"), AText);
        call->getDataSet(productos, nullptr, QStringLiteral("result"), true);
    }
    if (!productos->Active() || productos->IsEmpty())
        throw AppError(QStringLiteral("El Lote especificado no es válido"));
    Bloquear(false);
    auto change = std::move(cbProducto->OnChange);
    cbProducto->OnChange = nullptr;
    FormHelpers::forEachRow(*productos, [this, productos] {
        cbProducto->Items().Add(fieldText(productos, QStringLiteral("CodigoProd")), fieldText(productos, QStringLiteral("ProductoId")));
    });
    cbProducto->OnChange = std::move(change);
    const int productCount = cbProducto->Items().Count();
    if (productCount == 0)
        return;
    setLine("LoteNro", AText);
    FLoteTomado = AText;
    {
        auto keep = std::move(cbProducto->OnChange);
        cbProducto->OnChange = nullptr;
        cbProducto->setItemIndex(0);
        cbProducto->OnChange = std::move(keep);
    }
    validarProducto();
    const bool remisiones = FConsigna && cbRemision->isVisibleTo(tsProducto) && cbRemision->Items().Count() > 0;
    if (remisiones) {
        cbRemision->setItemIndex(0);
        salesdlg::takeRemission(*dmLocal, *cbRemision);
    }
    if (productCount == 1 && (!remisiones || cbRemision->Items().Count() == 1))
        btAceptarClick();
}

void TfrmSalesInvoicesPrdS::validarProducto()
{
    const QString codigo = cbProducto->currentText();
    if (codigo.isEmpty())
        return;
    auto unitsChange = std::move(dbUnidadVta->OnChange);
    dbUnidadVta->OnChange = nullptr;
    const FormHelpers::ScopeExit rehook([this, &unitsChange] { dbUnidadVta->OnChange = std::move(unitsChange); });
    TClientDataSet* prod = dmLocal->tbTrabajo;
    // A product without price rows is priced by none: never by the product before.
    if (dmLocal->tbPrecio->Active())
        dmLocal->tbPrecio->EmptyDataSet();
    prod->Close(); // the number's rows are no product row
    salesdlg::loadProductPrices(*dmLocal, codigo, prod);
    salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, false);
    if (!prod->Active() || prod->IsEmpty())
        throw AppError(QStringLiteral("El producto especificado no es un producto válido"));
    setLine("NombreProd", fieldText(prod, QStringLiteral("NombreProd")));
    const Currency saldo = fieldMoney(prod, QStringLiteral("SaldoBod"));
    lbSaldo->setText(FormatCurr(QStringLiteral("#,##0.00"), saldo));
    lbSaldo->setVisible(saldo > Currency());
    lbSaldoTit->setVisible(saldo > Currency());
    setLine("ProductoId", prod->FieldByName(QStringLiteral("ProductoId"))->Value());
    cbProducto->setTag(fieldLargeInt(prod, QStringLiteral("ProductoId")));
    setLine("UnidadVta", fieldText(prod, QStringLiteral("UnidadBar")));
    for (const char* f : {"UnidadInv", "UnidadAlt1", "UnidadAlt2", "TarifaIVA", "CodigoTar", "TarifaIvaId", "TarifaCon", "CodigoTarCon",
                          "TarifaConId"})
        if (TField* source = prod->FindField(QLatin1String(f)))
            if (TField* target = lineField(f))
                setFieldValue(source, target);   // as stored: an amount never through a double
    salesdlg::fillUnits(*dbUnidadVta, fieldText(prod, QStringLiteral("UnidadInv")), fieldText(prod, QStringLiteral("UnidadAlt1")),
                        fieldText(prod, QStringLiteral("UnidadAlt2")));
    FormHelpers::selectValue(dbUnidadVta, line("UnidadVta"));
    CalcularPrecio();
    if (FConsigna)
        salesdlg::fillRemissions(*dmLocal, *cbRemision, 0);
}

void TfrmSalesInvoicesPrdS::CalcularPrecio()
{
    if (FLoading)
        return;
    Currency precio, descuento, minimo;
    dmLocal->CalcularPrecioDescuento(precio, descuento, minimo);
    TClientDataSet* r = dmLocal->tbRegistro;
    if (r->State() == dsBrowse)
        r->Edit();
    for (const auto& [field, value] : {std::pair{"PrecioVta", precio}, std::pair{"Descuento", descuento}})
        if (TField* f = r->FindField(QLatin1String(field)))
            f->SetAsCurrency(value);
}

// While the scale reports a weight, the quantity follows it, whatever the unit; a page
// that is off changes no quantity.
void TfrmSalesInvoicesPrdS::tmBalanzaTimer()
{
    if (!FPaginaActiva)
        return;
    try {
        TdmBase* dm = dmData();
        if (!dm || !dmLocal || !dmLocal->tbRegistro->Active() || dmLocal->tbRegistro->IsEmpty())
            return;
        const Currency lectura = Currency::fromText(dm->svrParams().values(QStringLiteral("LECTURA")).trimmed().toStdString());
        if (lectura > Currency() && fieldMoney(dmLocal->tbRegistro, QStringLiteral("Cantidad")) != lectura) {
            TClientDataSet* r = dmLocal->tbRegistro;
            if (r->State() == dsBrowse)
                r->Edit();
            r->FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(lectura);
        }
    } catch (...) {
    }
}

// ---------------------------------------------------------------- saving

void TfrmSalesInvoicesPrdS::btAceptarClick()
{
    VerificarOnExits();
    if (line("ProductoId").toLongLong() <= 0 && cbProducto->currentText().isEmpty())
        RaiseException(cbProducto, QStringLiteral("No se ha especificado el producto a Facturar"));
    if (fieldMoney(dmLocal->tbRegistro, QStringLiteral("PrecioVta")) < Currency())
        RaiseException(dbPrecioVta, QStringLiteral("El valor especificado para el precio de venta no es un valor válido"));
    if (line("LoteNro").isEmpty())
        RaiseException(edLoteNro, QStringLiteral("No se ha especificado un número de Lote"));
    const Currency cantidad = fieldMoney(dmLocal->tbRegistro, QStringLiteral("Cantidad"));
    if (cantidad == Currency())
        RaiseException(dbCantidad, QStringLiteral("No se ha especificado la Cantidad del producto"));
    if (cantidad < Currency())
        RaiseException(dbCantidad, QStringLiteral("El valor especificado para Cantidad no es un valor válido"));
    if (cbtipoivaId->ItemIndex() < 0)
        RaiseException(cbtipoivaId, QStringLiteral("No se ha especificado el Tipo de I.V.A"));
    salesdlg::saveItem(*this, *dmLocal, FKey.operacion, dmLocal->tbDetalle, dmLocal->tbTrabajo);
    if (FKey.operacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // The line reaches the opener now; the dialog waits for the next number. The line is
    // stored: a sale that fails to take it has its error shown, and the dialog still
    // moves on, never left on a line a second Aceptar would store twice.
    bindEditors(false);
    if (doCloseForm) {
        TProcFrmBase callback = doCloseForm;
        guarded([&] { callback(this, Results()); });
    }
    FLoading = true;
    {
        const FormHelpers::ScopeExit loaded([this] { FLoading = false; });
        salesdlg::newLine(*this, *dmLocal, FKey, {{"LoteNro", QString()}, {"Descripcion", QString()}});
        bindEditors(true);
        Bloquear(true);
        FLoteTomado.clear();
        edLoteNro->setText(QString());
    }
    SetFocusControl(edLoteNro);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPrdS);
