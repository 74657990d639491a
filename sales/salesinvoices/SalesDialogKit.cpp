#include "sales/salesinvoices/SalesDialogKit.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace salesdlg {

TdmSalesInvoices* ownData(TfrmBase& AForm, bool AWithFind)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir ") + AForm.Caption());
    auto* local = new TdmSalesInvoices(&AForm);
    local->setConexion(*dm, AWithFind);
    return local;
}

LineKey readLineKey(const StringList& AParams)
{
    LineKey key;
    key.operacion = TRecOperation(AParams.values(QStringLiteral("Operacion")).trimmed().toInt());
    key.tipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    key.documento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
    key.itemId = AParams.values(QStringLiteral("ItemId")).trimmed().toLongLong();
    return key;
}

void loadItem(TdmSalesInvoices& ADm, const LineKey& AKey, bool AWithRates)
{
    TTCPClientCall call(*ADm.svrCont, QStringLiteral("getItemFactura"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), AKey.tipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(AKey.documento));
    call->AddParam(QStringLiteral("ItemId"), int64_t(AKey.itemId));
    call->getDataSet(ADm.tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(ADm.tbFactura, nullptr, QStringLiteral("Factura"), false);
    call->getDataSet(ADm.tbPrecio, nullptr, QStringLiteral("Precios"), false);
    call->getDataSet(ADm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    if (AWithRates) {
        call->getDataSet(ADm.tbTarifas, nullptr, QStringLiteral("Tarifas"), false);
        call->getDataSet(ADm.tbImpCons, nullptr, QStringLiteral("TarifasCon"), false);
        call->getDataSet(ADm.tbImpBua, nullptr, QStringLiteral("TarifasBua"), false);
        call->getDataSet(ADm.tbImpCui, nullptr, QStringLiteral("TarifasCui"), false);
    }
    // A line to change or remove comes only from this reply: without it the dialog would
    // open empty and save another line, or none, in place of the one asked for.
    if (AKey.operacion != rcAdd && (!ADm.tbRegistro->Active() || ADm.tbRegistro->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió la línea del documento."));
}

void saveItem(TfrmBase& AForm, TdmSalesInvoices& ADm, TRecOperation AOperacion, TClientDataSet* AStored,
              TClientDataSet* AHeader, TClientDataSet* ADetalle)
{
    TClientDataSet* line = ADm.tbRegistro;
    if (line->Active() && (line->State() == dsEdit || line->State() == dsInsert))
        line->Post();
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("ActualizarFacturaItem"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), line);
        call->AddParam(QStringLiteral("Operacion"), int(AOperacion));
        if (ADetalle && ADetalle->Active() && !ADetalle->IsEmpty())
            call->AddParam(QStringLiteral("Detalle"), ADetalle);
        // Only this reply's line and header go back: a reply without them hands back no row
        // of an earlier line, look-up or balance left in the same datasets.
        takeReplyTable(call.client(), AStored);
        takeReplyTable(call.client(), AHeader, nullptr, QStringLiteral("Factura"), false);
    }
    AForm.AddResultParam(QStringLiteral("Producto"), static_cast<QObject*>(AStored), true);
    AForm.AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(AHeader));
    AForm.AddResultParam(QStringLiteral("Operacion"), int(AOperacion));
}

void saveHeader(TfrmBase& AForm, TdmSalesInvoices& ADm, const QString& AMethod,
                std::initializer_list<std::pair<const char*, TClientDataSet*>> ADatasets)
{
    for (const auto& [name, ds] : ADatasets)
        if (ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert))
            ds->Post();
    {
        TTCPClientCall call(*ADm.svrCont, AMethod, QStringLiteral("TInventar"));
        for (const auto& [name, ds] : ADatasets)
            call->AddParam(QLatin1String(name), ds);
        call->AddParam(QStringLiteral("Operacion"), 1);
        takeReplyTable(call.client(), ADm.tbTrabajo);
    }
    AForm.AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(ADm.tbTrabajo), true);
    AForm.AddResultParam(QStringLiteral("Operacion"), 1);
}

void fillUnits(ImageComboBox& ABox, const QString& AInv, const QString& AAlt1, const QString& AAlt2,
               const QString& AExtra)
{
    auto change = std::move(ABox.OnChange);
    ABox.OnChange = nullptr;
    ImageComboItems& items = ABox.Items();
    items.Clear();
    items.Add(AInv, AInv);
    for (const QString& u : {AAlt1, AAlt2})
        if (!u.isEmpty())
            items.Add(u, u);
    if (!AExtra.isEmpty() && items.indexOfValue(AExtra) < 0)
        items.Add(AExtra, AExtra);
    ABox.OnChange = std::move(change);
}

void fillPriceLists(ImageComboBox& ABox, TdmSalesInvoices& ADm, bool AOnlyPriced)
{
    auto change = std::move(ABox.OnChange);
    ABox.OnChange = nullptr;
    FormHelpers::ScopeExit rehook([&ABox, &change] { ABox.OnChange = std::move(change); });
    ABox.Items().Clear();
    TClientDataSet* prices = ADm.tbPrecio;
    if (!prices->Active())
        return;
    ADm.ActualizarPrecioDependiente(*prices);
    const bool conIva = FormHelpers::fieldText(ADm.tbEmpresa, QStringLiteral("PreciosIVA")) == QLatin1String("S");
    const QString basis = conIva ? QStringLiteral("PrecioIVA") : QStringLiteral("Precio");
    FormHelpers::forEachRow(*prices, [&] {
        if (AOnlyPriced && !(FormHelpers::fieldMoney(prices, basis) > Currency()))
            return;
        TField* vigencia = prices->FindField(QStringLiteral("Vigencia"));
        const QString date = vigencia && !vigencia->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), vigencia->AsDateTime())
                                                            : QString();
        ABox.Items().Add(FormHelpers::fieldText(prices, QStringLiteral("CodigoLst")) + QStringLiteral(" - ") +
                             FormHelpers::fieldText(prices, QStringLiteral("NombreLst")) + QStringLiteral("  (VIGENCIA : ") +
                             date + QLatin1Char(')'),
                         FormHelpers::fieldInt(prices, QStringLiteral("PrecioId")));
    });
}

void copyLines(TdmSalesInvoices& ADm, TClientDataSet* ADetalle, TRecOperation AOperacion)
{
    if (!ADetalle || !ADetalle->Active())
        return;
    const int recNo = ADetalle->RecNo();
    if (AOperacion == rcMod)
        ADm.FRecordEdit = recNo;
    ADetalle->DisableControls();
    FormHelpers::ScopeExit restore([ADetalle, recNo] {
        if (recNo > 0 && recNo <= ADetalle->RecordCount())
            ADetalle->SetRecNo(recNo);
        ADetalle->EnableControls();
    });
    // The copy runs from the current row on: every line, the ones before the edited one too.
    ADetalle->First();
    CopyClientDataSet(ADetalle, ADm.tbDetalle, true);
}

void loadProductPrices(TdmSalesInvoices& ADm)
{
    loadProductPrices(ADm, FormHelpers::fieldText(ADm.tbRegistro, QStringLiteral("CodigoProd")), ADm.tbTrabajo);
}

void loadProductPrices(TdmSalesInvoices& ADm, const QString& ACodigo, TClientDataSet* AProduct, QString* ALote)
{
    TTCPClientCall call(*ADm.svrCont, QStringLiteral("getProductoXCodigoBalPrecio"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
    call->AddParam(QStringLiteral("BodegaId"), int64_t(FormHelpers::fieldLargeInt(ADm.tbFactura, QStringLiteral("BodegaId"))));
    call->getDataSet(AProduct, nullptr, QStringLiteral("result"), true);
    call->getDataSet(ADm.tbPrecio, nullptr, QStringLiteral("Precios"), false);
    if (ALote)
        *ALote = call->getValueStr(QStringLiteral("LoteNro"), false);
}

void applyPriceList(TdmSalesInvoices& ADm, const QVariant& ALista, QLabel& ACaption, QLabel& AValue)
{
    TClientDataSet* line = ADm.tbRegistro;
    if (!ALista.isValid() || !line->Active() || line->IsEmpty())
        return;
    if (line->State() == dsBrowse)
        line->Edit();
    line->FieldByName(QStringLiteral("PrecioId"))->SetValue(ALista.toInt());
    Currency precio, descuento, minimo;
    ADm.CalcularPrecioDescuento(precio, descuento, minimo);
    line->FieldByName(QStringLiteral("PrecioVta"))->SetAsCurrency(precio);
    line->FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(descuento);
    const bool shown = minimo > Currency();
    ACaption.setVisible(shown);
    AValue.setVisible(shown);
    if (shown)
        AValue.setText(FormatCurr(QStringLiteral("#,##0.00"), precio.times(minimo, Currency::Rounding::HalfEven)));
}

QGroupBox* choicePage(TfrmBase& AForm, const QString& ATitle, const QString& APageName, const QString& ABoxName,
                      const char* ACaption, ImageComboBox*& ABox, QPushButton*& AOk, QPushButton*& ACancel,
                      std::function<void()> AAccept)
{
    auto* v = new QVBoxLayout(&AForm);
    auto* page = new QGroupBox(ATitle, &AForm);
    page->setObjectName(APageName);
    auto* g = new QGridLayout(page);
    ABox = new ImageComboBox(page, ABoxName);
    auto* l = new QLabel(QString::fromUtf8(ACaption), page);
    l->setBuddy(ABox);
    g->addWidget(l, 0, 0);
    g->addWidget(ABox, 0, 1);
    v->addWidget(page);
    FormHelpers::addDialogButtons(&AForm, v, AOk, ACancel);
    QObject::connect(AOk, &QPushButton::clicked, &AForm, guardedSlot([accept = std::move(AAccept)](bool) { accept(); }));
    return page;
}

void deleteFocusedLine(TdmSalesInvoices& ADm)
{
    TClientDataSet* lines = ADm.tbDetalle;
    TClientDataSet* reply = ADm.tbTrabajo;
    CopyRecordCDS(lines, ADm.tbRegistro, true);
    reply->Close();
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("ActualizarFacturaItem"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), ADm.tbRegistro);
        call->AddParam(QStringLiteral("Operacion"), int(rcDel));
        call->getDataSet(reply, nullptr, QStringLiteral("Factura"), true);
    }
    lines->Delete();
    if (reply->Active() && !reply->IsEmpty())
        UpdateRecordCDS(reply, ADm.tbFactura, rcMod);
}

void applyLineResults(TdmSalesInvoices& ADm, StringList& AResults)
{
    const TRecOperation op = TfrmBase::getRecOperation(AResults);
    TClientDataSet* lines = ADm.tbDetalle;
    TClientDataSet* producto = TfrmBase::getClientDataSet(AResults, QStringLiteral("Producto"));
    if (producto && producto->Active() && !lines->Active())
        CreateFromDataSet(producto, lines);
    if (!producto || !producto->Active() || producto->IsEmpty())
        return;
    TfrmBase::UpdateRecordEdit(lines, AResults, QStringLiteral("Producto"), op, op == rcAdd ? QString() : QStringLiteral("ItemId"));
    // A dialog may hand several new lines back at once.
    if (op == rcAdd) {
        const int first = producto->RecNo();
        for (producto->Next(); !producto->Eof(); producto->Next())
            AppendRecordCDS(producto, lines);
        producto->SetRecNo(first);
    }
}

void applyHeaderResults(TfrmBase& AForm, TdmSalesInvoices& ADm, StringList& AResults, QString& ATipoDocId,
                        qint64& ADocumento)
{
    TClientDataSet* header = ADm.tbFactura;
    TfrmBase::UpdateRecordEdit(header, AResults, QStringLiteral("Factura"), rcMod);
    ATipoDocId = FormHelpers::fieldText(header, QStringLiteral("TipoDocId"));
    ADocumento = FormHelpers::fieldLargeInt(header, QStringLiteral("Documento"));
    AForm.AddResultParam(QStringLiteral("Factura"), header, true);
    AForm.AddResultParam(QStringLiteral("Operacion"), 1);
}

bool payDocument(TfrmBase& AOpener, StringList AParams, std::function<void(StringList&)> AOnPaid, bool AOnlyOk)
{
    auto pagada = std::make_shared<bool>(false);
    QPointer<TfrmBase> self(&AOpener);
    TfrmBase* pago = AOpener.CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesPago"), &AParams,
                                           [self, pagada, AOnPaid](QObject*, StringList& r) {
                                               if (!self || r.count() == 0)
                                                   return;
                                               *pagada = true;
                                               AOnPaid(r);
                                           });
    if (!pago)
        return false;
    const int result = pago->showModal();
    return self && *pagada && (!AOnlyOk || result == mrOk);
}

Action* gridKeyAction(const QKeyEvent& AKey, TDataSource& ALines, Action* AEditar, Action* ANuevo, Action* AEliminar)
{
    const TDataSetState state = ALines.State();
    if (state == dsEdit || state == dsInsert || AKey.modifiers() != Qt::NoModifier)
        return nullptr;
    switch (AKey.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return AEditar;
    case Qt::Key_Insert: return ANuevo;
    case Qt::Key_Delete: return AEliminar;
    default: return nullptr;
    }
}

void printDocument(TfrmBase& AOpener, TdmSalesInvoices& ADm, const QStringList& ALines)
{
    TClientDataSet documentos(QStringLiteral("Documentos"));
    documentos.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    documentos.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    documentos.CreateDataSet();
    documentos.AppendRecord({FormHelpers::fieldText(ADm.tbFactura, QStringLiteral("TipoDocId")),
                             FormHelpers::fieldLargeInt(ADm.tbFactura, QStringLiteral("Documento"))});
    StringList params;
    params.addObject(QStringLiteral("Documentos"), &documentos);
    params.addObject(QStringLiteral("Documento"), ADm.tbFactura);
    for (const QString& line : ALines)
        params.add(line);
    TfrmBase* form = AOpener.CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesIFcs"), &params, {});
    if (!form)
        return;
    if (ALines.contains(QStringLiteral("IMPRIMIR=SI")))
        delete form;   // it printed while it was made
    else
        form->showModal();
}

bool authorize(TfrmBase& AOpener, const QString& AOpcion)
{
    StringList params{QStringLiteral("Opcion=") + AOpcion};
    return FormHelpers::showModalForm(AOpener, salesLibrary(), QStringLiteral("TfrmSalesInvoicesAutr"), params) == mrOk;
}

void offerRows(TClientDataSet& ARows, const QString& ANumberField, const std::function<QString(TClientDataSet&)>& ANumber)
{
    TFieldDefs extra;
    extra.Add(QStringLiteral("Selected"), ftString, 1);
    extra.Add(ANumberField, ftString, 20);
    TdmSalesInvoices::AgregarCampos(ARows, extra);
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        ARows.Edit();
        ARows.FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("N"));
        ARows.FieldByName(ANumberField)->SetAsString(ANumber(ARows));
        ARows.Post();
    }
    ARows.First();
}

void sendTickedRows(TfrmBase& AForm, TdmSalesInvoices& ADm, TClientDataSet& ARows, const QString& AMethod,
                    const QString& ATipoDocId, qint64 ADocumento, const QString& AParam)
{
    if (ARows.State() == dsEdit || ARows.State() == dsInsert)
        ARows.Post();
    // The ticked rows travel as a dataset of their own.
    TClientDataSet chosen;
    CreateFromDataSet(&ARows, &chosen);
    FormHelpers::forEachRow(ARows, [&] {
        if (ARows.FieldByName(QStringLiteral("Selected"))->AsString() == QLatin1String("S"))
            AppendRecordCDS(&ARows, &chosen);
    });
    sendRows(AForm, ADm, chosen, AMethod, ATipoDocId, ADocumento, AParam);
}

void sendRows(TfrmBase& AForm, TdmSalesInvoices& ADm, TClientDataSet& ARows, const QString& AMethod,
              const QString& ATipoDocId, qint64 ADocumento, const QString& AParam)
{
    if (ARows.State() == dsEdit || ARows.State() == dsInsert)
        ARows.Post();
    // A reply without refused rows refuses none: the scratch rows of an earlier call
    // (a remission's pending lines) are no refusals.
    ADm.tbTrabajo->Close();
    {
        TTCPClientCall call(*ADm.svrCont, AMethod, QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
        call->AddParam(AParam, &ARows);
        call->getDataSet(ADm.tbCargue, nullptr, QStringLiteral("result"), true);
        call->getDataSet(ADm.tbFactura, nullptr, QStringLiteral("Factura"), false);
        call->getDataSet(ADm.tbTrabajo, nullptr, QStringLiteral("Errados"), false);
    }
    AForm.AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(ADm.tbCargue), true);
    AForm.AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(ADm.tbFactura));
    AForm.AddResultParam(QStringLiteral("Errores"), static_cast<QObject*>(ADm.tbTrabajo));
}

void showRows(TDataSource& ASource, TClientDataSet& ARows, std::initializer_list<std::pair<Label*, const char*>> ALabels)
{
    for (const auto& [label, field] : ALabels)
        if (ARows.FindField(QLatin1String(field)))
            label->setDataBinding(&ASource, QLatin1String(field));
    ASource.SetDataSet(&ARows);
}

bool grantModify(TfrmBase& AForm, QWidget& APage, QPushButton& AOk)
{
    const bool permitido = AForm.dmData()->getPermiso(salesLibrary(), QStringLiteral("MOD"));
    AOk.setEnabled(permitido);
    AForm.setControlEnabled(&APage, permitido);
    return permitido;
}

void newLine(TfrmBase& AForm, TdmSalesInvoices& ADm, const LineKey& AKey,
             std::initializer_list<std::pair<const char*, QVariant>> AMore)
{
    TClientDataSet* r = ADm.tbRegistro;
    r->EmptyDataSet();
    r->Append();
    int precioId = 0;
    TClientDataSet* prm = AForm.dmData()->tbSessionPrm;
    if (FormHelpers::fieldInt(prm, QStringLiteral("PrecioId")) >= 1)
        precioId = FormHelpers::fieldInt(prm, QStringLiteral("PrecioId"));
    else if (ADm.tbPrecio->Active() && !ADm.tbPrecio->IsEmpty())
        precioId = FormHelpers::fieldInt(ADm.tbPrecio, QStringLiteral("PrecioId"));
    TClientDataSet* h = ADm.tbFactura;
    if (FormHelpers::fieldInt(h, QStringLiteral("PrecioId")) > 0)
        precioId = FormHelpers::fieldInt(h, QStringLiteral("PrecioId"));
    const QList<std::pair<const char*, QVariant>> values{
        {"TipoDocId", AKey.tipoDocId},
        {"Documento", AKey.documento},
        {"Cantidad", 1},
        {"PrecioVta", 0},
        {"FechaNov", h->Active() && h->FindField(QStringLiteral("FechaDoc")) ? h->FieldByName(QStringLiteral("FechaDoc"))->Value() : QVariant()},
        {"BodegaId", FormHelpers::fieldInt(h, QStringLiteral("BodegaId"))},
        {"CodigoBod", FormHelpers::fieldText(h, QStringLiteral("CodigoBod"))},
        {"NombreBod", FormHelpers::fieldText(h, QStringLiteral("NombreBod"))},
        {"PrecioId", precioId}};
    const auto put = [r](const char* field, const QVariant& value) {
        if (TField* f = r->FindField(QLatin1String(field)))
            value.isValid() ? f->SetValue(value) : f->Clear();
    };
    for (const auto& [field, value] : values)
        put(field, value);
    for (const auto& [field, value] : AMore)
        put(field, value);
    r->Post();
}

void fillRemissions(TdmSalesInvoices& ADm, ImageComboBox& ABox, qint64 ATrasladoId)
{
    TClientDataSet* rem = ADm.tbConsigna;
    TClientDataSet* line = ADm.tbRegistro;
    const auto lineText = [line](const char* f) { return FormHelpers::fieldText(line, QLatin1String(f)); };
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("getRemSalidas"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TrasladoId"), int64_t(ATrasladoId));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(lineText("ProductoId").toLongLong()));
        call->AddParam(QStringLiteral("TerceroId"), int64_t(FormHelpers::fieldLargeInt(ADm.tbFactura, QStringLiteral("TerceroId"))));
        call->AddParam(QStringLiteral("BodegaId"), int64_t(lineText("BodegaId").toLongLong()));
        // Only this product's remissions are offered: a reply without them offers none of
        // the product looked up before, whose remission would be taken into this line.
        takeReplyTable(call.client(), rem);
    }
    auto change = std::move(ABox.OnChange);
    ABox.OnChange = nullptr;
    ABox.Items().Clear();
    int chosen = -1;
    int position = 0;
    const auto dmy = [rem](const char* field) {
        TField* f = rem->FindField(QLatin1String(field));
        return f && !f->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime()) : QString();
    };
    FormHelpers::forEachRow(*rem, [&] {
        const Currency inv = FormHelpers::fieldMoney(rem, QStringLiteral("CantidadInv"));
        ABox.Items().Add(FormHelpers::fieldText(rem, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                             FormHelpers::fieldText(rem, QStringLiteral("Documento")) + QStringLiteral(" del ") + dmy("FechaMov") +
                             QStringLiteral("  Saldo : ") +
                             FormatCurr(QStringLiteral("#,##0.00"), inv - FormHelpers::fieldMoney(rem, QStringLiteral("Despacho"))) +
                             QStringLiteral(" de ") + FormatCurr(QStringLiteral("0.00"), Currency::fromInt(inv.truncated())),
                         position);
        if (FormHelpers::fieldLargeInt(rem, QStringLiteral("TrasladoId")) == lineText("TrasladoOt").toLongLong() &&
            FormHelpers::fieldLargeInt(rem, QStringLiteral("ItemId")) == lineText("ItemOt").toLongLong())
            chosen = position;
        ++position;
    });
    if (chosen >= 0)
        ABox.setItemIndex(chosen);
    ABox.OnChange = std::move(change);
}

void takeRemission(TdmSalesInvoices& ADm, const ImageComboBox& ABox)
{
    TClientDataSet* rem = ADm.tbConsigna;
    const QVariant position = ABox.editValue();
    if (!position.isValid() || !rem->Active() || rem->IsEmpty())
        return;
    const int recNo = position.toInt() + 1;
    if (recNo < 1 || recNo > rem->RecordCount())
        return;
    rem->SetRecNo(recNo);
    TClientDataSet* r = ADm.tbRegistro;
    if (!r->Active() || r->IsEmpty())
        return;
    if (r->State() == dsBrowse)
        r->Edit();
    const std::pair<const char*, const char*> copies[] = {
        {"PrecioVta", "PrecioUnd"}, {"Descuento", "Descuento"}, {"TrasladoOt", "TrasladoId"}, {"ItemOt", "ItemId"}};
    for (const auto& [to, from] : copies)
        if (TField* t = r->FindField(QLatin1String(to)))
            if (TField* f = rem->FindField(QLatin1String(from)))
                setFieldValue(f, t);   // as stored: an amount never through a double
}

} // namespace salesdlg

SalesLineDialog::SalesLineDialog(QObject* AOwner, const QString& AName, const QString& ACaption) : TfrmBase(AOwner)
{
    setObjectName(AName);
    setCaption(ACaption);
    auto* v = new QVBoxLayout(this);
    tsProducto = new QGroupBox(QStringLiteral(" Producto "), this);
    tsProducto->setObjectName(QStringLiteral("tsProducto"));
    FGrid = new QGridLayout(tsProducto);
    dbCodigoProd = new LookupComboBox(tsProducto, QStringLiteral("dbCodigoProd"));
    dbNombreProd = new Label(QString(), tsProducto, QStringLiteral("dbNombreProd"));
    FRow = 0;
    addCaption("&Producto :", dbCodigoProd);
    FGrid->addWidget(dbCodigoProd, 0, 1);
    FGrid->addWidget(dbNombreProd, 0, 2, 1, 2);
    FRow = 1;
    v->addWidget(tsProducto);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
}

void SalesLineDialog::addCaption(const char* ACaption, QWidget* AEditor)
{
    auto* l = new QLabel(QString::fromUtf8(ACaption), tsProducto);
    l->setBuddy(AEditor);
    FGrid->addWidget(l, FRow, 0);
}

void SalesLineDialog::addQuantityEditors()
{
    dbCantidad = new CalcEdit(tsProducto, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbUnidadVta = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadVta"));
    addCaption("Can&tidad :", dbCantidad);
    FGrid->addWidget(dbCantidad, FRow, 1);
    FGrid->addWidget(dbUnidadVta, FRow++, 2);
}

void SalesLineDialog::addPriceEditors()
{
    cbPrecioId = new ImageComboBox(tsProducto, QStringLiteral("cbPrecioId"));
    dbPrecioVta = new CalcEdit(tsProducto, QStringLiteral("dbPrecioVta"));
    dbPrecioVta->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbDescuento = new CalcEdit(tsProducto, QStringLiteral("dbDescuento"));
    dbDescuento->setDisplayFormat(QStringLiteral("#,##0.00 %"));
    lbPrecioMin = new QLabel(QStringLiteral("Precio Mínimo :"), tsProducto);
    lbPrecioMin->setObjectName(QStringLiteral("lbPrecioMin"));
    lbValorMin = new QLabel(tsProducto);
    lbValorMin->setObjectName(QStringLiteral("lbValorMin"));
    const auto caption = [this](const char* text, QWidget* editor) {
        auto* l = new QLabel(QString::fromUtf8(text), tsProducto);
        l->setBuddy(editor);
        FGrid->addWidget(l, FRow, 0);
        FPriceWidgets << l;
    };
    caption("Lista Precios :", cbPrecioId);
    FGrid->addWidget(cbPrecioId, FRow++, 1, 1, 3);
    caption("Precio Unidad :", dbPrecioVta);
    FGrid->addWidget(dbPrecioVta, FRow, 1);
    FGrid->addWidget(lbPrecioMin, FRow, 2);
    FGrid->addWidget(lbValorMin, FRow++, 3);
    caption("Descuento (%) :", dbDescuento);
    FGrid->addWidget(dbDescuento, FRow++, 1);
    FPriceWidgets << cbPrecioId << dbPrecioVta << dbDescuento;
    lbPrecioMin->setVisible(false);
    lbValorMin->setVisible(false);
}

void SalesLineDialog::hookPriceList()
{
    cbPrecioId->OnChange = [this] {
        guarded([this] { salesdlg::applyPriceList(*dmLocal, cbPrecioId->editValue(), *lbPrecioMin, *lbValorMin); });
    };
}

void SalesLineDialog::checkPrice()
{
    VerificarRequerido(dbPrecioVta, QStringLiteral("No se ha especificado el precio de Venta"));
    if (dbPrecioVta->Value() < 0)
        RaiseException(dbPrecioVta, QStringLiteral("El valor especificado para el precio de Venta no es un valor válido"));
}

void SalesLineDialog::openLine(const StringList& AParams, const QString& AProgram,
                               const std::function<void(TdmSalesInvoices&)>& ABeforeLoad)
{
    dmLocal = salesdlg::ownData(*this);
    FKey = salesdlg::readLineKey(AParams);
    const bool permitido = dmData()->getPermiso(AProgram, QStringLiteral("MOD"));
    btAceptar->setEnabled(permitido);
    setControlEnabled(tsProducto, permitido);
    dbCodigoProd->setEnabled(false);
    if (ABeforeLoad)
        ABeforeLoad(*dmLocal);
    salesdlg::loadItem(*dmLocal, FKey);
}

void SalesLineDialog::bindLine(std::initializer_list<std::pair<DataEditor*, const char*>> AEditors)
{
    TClientDataSet* line = dmLocal->tbRegistro;
    const auto bind = [this, line](DataEditor* editor, const char* field) {
        if (line->FindField(QLatin1String(field)))
            editor->setDataBinding(dsRegistro, QLatin1String(field));
    };
    bind(dbCodigoProd, "CodigoProd");
    bind(dbNombreProd, "NombreProd");
    for (const auto& [editor, field] : AEditors)
        bind(editor, field);
    dsRegistro->SetDataSet(line);
}

void SalesLineDialog::btAceptarClick()
{
    VerificarOnExits();
    checkLine();
    salesdlg::saveItem(*this, *dmLocal, FKey.operacion, dmLocal->tbTrabajo, dmLocal->tbFactura);
    CloseSaved(mrOk);
}
