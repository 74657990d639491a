#include "sales/salesinvoices/PosProductEntry.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QKeyEvent>
#include <QPointer>

#include <memory>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace posentry {
namespace {

constexpr auto kHalfEven = Currency::Rounding::HalfEven;

bool oneOf(const QString& AValue, std::initializer_list<const char*> ASet)
{
    for (const char* s : ASet)
        if (AValue == QLatin1String(s))
            return true;
    return false;
}

// The fields a line sent from here carries, whatever the document's lines held.
const TFieldDefs& lineFields()
{
    static const TFieldDefs defs = [] {
        TFieldDefs d;
        d.Add(QStringLiteral("TipoDocId"), ftString, 4);
        d.Add(QStringLiteral("Documento"), ftLargeint);
        d.Add(QStringLiteral("ItemId"), ftInteger);
        d.Add(QStringLiteral("FechaNov"), ftDateTime);
        d.Add(QStringLiteral("BodegaId"), ftInteger);
        d.Add(QStringLiteral("ProductoId"), ftLargeint);
        d.Add(QStringLiteral("CodigoProd"), ftString, 30);
        d.Add(QStringLiteral("Descripcion"), ftString, 250);
        for (const char* unit : {"UnidadVta", "UnidadInv", "UnidadAlt1", "UnidadAlt2"})
            d.Add(QString::fromLatin1(unit), ftString, 10);
        d.Add(QStringLiteral("Cantidad"), ftCurrency);
        d.Add(QStringLiteral("PrecioId"), ftInteger);
        d.Add(QStringLiteral("TarifaIvaId"), ftInteger);
        d.Add(QStringLiteral("TarifaIVA"), ftFloat);
        d.Add(QStringLiteral("TarifaConId"), ftInteger);
        d.Add(QStringLiteral("TarifaCon"), ftFloat);
        d.Add(QStringLiteral("ValorIco"), ftCurrency);
        d.Add(QStringLiteral("LoteNro"), ftString, 30);
        d.Add(QStringLiteral("DatoTec1"), ftString, 20);
        d.Add(QStringLiteral("DatoTec3"), ftString, 20);
        d.Add(QStringLiteral("PrecioVta"), ftCurrency);
        d.Add(QStringLiteral("Descuento"), ftCurrency);
        return d;
    }();
    return defs;
}

// tbRegistro rebuilt with the lines' layout: a copy of the focused line, or an empty
// record when there is none; left being edited.
void newRecord(TdmSalesInvoices& ADm, bool AFromFocused)
{
    TClientDataSet* lines = ADm.tbDetalle;
    TClientDataSet* record = ADm.tbRegistro;
    const bool copy = AFromFocused && lines->Active() && !lines->IsEmpty();
    if (copy) {
        CopyRecordCDS(lines, record, true);
    } else {
        if (lines->Active())
            CreateFromDataSet(lines, record);
        else
            record->Close();
    }
    ensureFields(*record, lineFields());
    if (!record->Active())
        record->CreateDataSet();
    if (copy)
        record->Edit();
    else
        record->Append();
}

void set(TClientDataSet* ARecord, const char* AField, const QVariant& AValue)
{
    ARecord->FieldByName(QString::fromLatin1(AField))->SetValue(AValue);
}

// Copies a field of the product into the line (null when the product lacks it).
void take(TClientDataSet* AProduct, TClientDataSet* ARecord, const char* AField)
{
    TField* target = ARecord->FieldByName(QString::fromLatin1(AField));
    if (TField* source = AProduct->FindField(QString::fromLatin1(AField)))
        setFieldValue(source, target);
    else
        target->Clear();
}

void markLine(TdmSalesInvoices& ADm)
{
    TClientDataSet* record = ADm.tbRegistro;
    const QString tipo = fieldText(ADm.tbFactura, QStringLiteral("TipoDocId"));
    set(record, "TipoDocId", tipo);
    set(record, "Documento", fieldLargeInt(ADm.tbFactura, QStringLiteral("Documento")));
    record->FieldByName(QStringLiteral("DatoTec1"))->Clear();
    set(record, "DatoTec3", QStringLiteral("CMD"));
}

// The posted line stored by the server; its answer joins the document's lines and
// header.
void store(TdmSalesInvoices& ADm)
{
    TClientDataSet* lines = ADm.tbDetalle;
    TClientDataSet stored(QStringLiteral("tbStored"));
    TClientDataSet factura(QStringLiteral("tbFacturaItem"));
    lines->DisableControls();
    FormHelpers::ScopeExit enable([lines] { lines->EnableControls(); });
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("ActualizarFacturaItem"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), ADm.tbRegistro);
        call->AddParam(QStringLiteral("Operacion"), int(rcAdd));
        call->getDataSet(&stored, nullptr, QStringLiteral("result"), true);
        call->getDataSet(&factura, nullptr, QStringLiteral("Factura"), false);
    }
    if (stored.Active() && !stored.IsEmpty()) {
        if (!lines->Active())
            CreateFromDataSet(&stored, lines);
        AppendRecordCDS(&stored, lines);
    }
    if (factura.Active() && !factura.IsEmpty())
        UpdateRecordCDS(&factura, ADm.tbFactura, rcMod);
}

} // namespace

TypedCode parseTypedCode(const QString& AText)
{
    const QString text = AText.trimmed();
    TypedCode typed;
    const int star = text.indexOf(QLatin1Char('*'));
    if (star >= 0) {
        Currency quantity;
        if (!TryStrToCurr(text.left(star).trimmed(), quantity) || quantity <= Currency())
            throw AppError(QStringLiteral("No es posible determinar la cantidad a Facturar"));
        typed.quantity = quantity;
        typed.code = text.mid(star + 1).trimmed();
    } else if (text.startsWith(QLatin1String("25")) && text.size() >= 12) {
        typed.code = text.mid(3, 4);
        Currency quantity;
        if (!TryStrToCurr(text.mid(7, 5), quantity))
            quantity = Currency();
        typed.quantity = quantity;
    } else {
        typed.code = text;
        typed.plain = true;
    }
    if (typed.quantity <= Currency())
        typed.quantity = Currency::fromInt(1);
    return typed;
}

bool weighedUnit(const QString& AUnidadInv, Currency AWeight, Currency& AQuantity)
{
    const QString unit = AUnidadInv.trimmed().toUpper();
    if (oneOf(unit, {"KG", "KGS", "KILO", "KILOS"})) {
        AQuantity = AWeight;
        return true;
    }
    if (oneOf(unit, {"GR", "GRS", "GRAMO", "GRAMOS"})) {
        AQuantity = AWeight.times(Currency::fromInt(1000), kHalfEven);
        return true;
    }
    return false;
}

bool addByCode(TfrmBase& AForm, TdmSalesInvoices& ADm, const TypedCode& ATyped, Currency AWeight)
{
    TClientDataSet* product = ADm.tbTrabajo;
    TClientDataSet* prices = ADm.tbPrecio;
    TClientDataSet* header = ADm.tbFactura;
    // The focused line's price list is remembered before the record is rebuilt.
    const int focusedList = fieldInt(ADm.tbDetalle, QStringLiteral("PrecioId"));
    QString lote;
    product->Close(); // the product added before is no answer for this code
    // A product without price rows is priced by none: never by the product added before.
    if (prices->Active()) {
        prices->SetIndexFieldNames(QString());
        prices->EmptyDataSet();
    }
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("getProductoXPosBalPrecio"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("CodigoProd"), ATyped.code);
        call->AddParam(QStringLiteral("BodegaId"), int64_t(fieldLargeInt(header, QStringLiteral("BodegaId"))));
        call->getDataSet(product, nullptr, QStringLiteral("result"), true);
        call->getDataSet(prices, nullptr, QStringLiteral("Precios"), false);
        lote = call->getValueStr(QStringLiteral("LoteNro"), false);
    }
    if (!product->Active() || product->IsEmpty())
        throw AppError(QStringLiteral("El servicio / producto especificado no existe"));
    if (prices->Active()) {
        ADm.ActualizarPrecioDependiente(*prices);
        if (prices->FindField(QStringLiteral("CodigoLst")))
            prices->SetIndexFieldNames(QStringLiteral("CodigoLst"));
    }
    const auto prod = [product](const char* f) { return fieldText(product, QString::fromLatin1(f)); };
    if (product->FindField(QStringLiteral("Estado")) && prod("Estado") != QLatin1String("AC"))
        throw AppError(QStringLiteral("El servicio / producto especificado se encuentra bloqueado"));

    Currency quantity = ATyped.quantity;
    if (ATyped.plain)
        weighedUnit(prod("UnidadInv"), AWeight, quantity);

    if (oneOf(prod("DetalleInv"), {"L", "T", "E"}) && lote.trimmed().isEmpty()) {
        StringList params{QStringLiteral("DetalleInv=") + prod("DetalleInv"),
                          QStringLiteral("ProductoId=%1").arg(fieldLargeInt(product, QStringLiteral("ProductoId"))),
                          QStringLiteral("BodegaId=%1").arg(fieldLargeInt(header, QStringLiteral("BodegaId")))};
        auto chosen = std::make_shared<QString>();
        TfrmBase* dialog = AForm.CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesLote"), &params,
                                               [chosen](QObject*, StringList& r) { *chosen = r.values(QStringLiteral("LoteNro")); },
                                               &AForm);
        if (!dialog || dialog->showModal() != mrOk)
            return false;
        lote = *chosen;
    }

    newRecord(ADm, true);
    TClientDataSet* record = ADm.tbRegistro;
    markLine(ADm);
    set(record, "ItemId", 0);
    TField* fecha = header->FindField(QStringLiteral("FechaDoc"));
    setFieldValue(fecha, record->FieldByName(QStringLiteral("FechaNov")));
    set(record, "BodegaId", fieldLargeInt(header, QStringLiteral("BodegaId")));
    for (const char* f : {"ProductoId", "CodigoProd", "UnidadInv", "UnidadAlt1", "UnidadAlt2", "TarifaIvaId", "TarifaIVA",
                          "TarifaConId", "TarifaCon"})
        take(product, record, f);
    set(record, "Descripcion", QString());
    const QString unidadVta = prod("UnidadBar").trimmed().isEmpty() ? prod("UnidadInv") : prod("UnidadBar");
    set(record, "UnidadVta", unidadVta);
    record->FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(quantity);
    set(record, "LoteNro", lote);

    // The header's price list, else the focused line's when the product has it, else its first.
    int lista = fieldInt(header, QStringLiteral("PrecioId"));
    if (lista == 0 && prices->Active() && !prices->IsEmpty()) {
        lista = focusedList != 0 && prices->Locate(QStringLiteral("PrecioId"), focusedList) ? focusedList : 0;
        if (lista == 0) {
            prices->First();
            lista = fieldInt(prices, QStringLiteral("PrecioId"));
        }
    }
    set(record, "PrecioId", lista);

    Currency factor = Currency::fromInt(1);
    if (unidadVta == prod("UnidadAlt1"))
        factor = fieldMoney(product, QStringLiteral("FactorAlt1"));
    if (unidadVta == prod("UnidadAlt2"))
        factor = fieldMoney(product, QStringLiteral("FactorAlt2"));
    record->FieldByName(QStringLiteral("ValorIco"))
        ->SetAsCurrency(fieldMoney(product, QStringLiteral("ValorIco")).times(factor, kHalfEven));

    Currency precio, descuento, minimo;
    ADm.CalcularPrecioDescuento(precio, descuento, minimo);
    record->FieldByName(QStringLiteral("PrecioVta"))->SetAsCurrency(precio);
    record->FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(descuento);
    record->Post();

    if (prod("ClaseProd") == QLatin1String("A") && quantity > fieldMoney(product, QStringLiteral("SaldoBod")))
        MessageService::instance().messageDlg(QStringLiteral("El producto NO tiene Saldo suficiente para la cantidad requerida"),
                                              mtWarning, TMsgDlgButtons(mbOK));
    store(ADm);
    return true;
}

void addButton(TdmSalesInvoices& ADm, const Button& AButton)
{
    newRecord(ADm, false);
    TClientDataSet* record = ADm.tbRegistro;
    markLine(ADm);
    set(record, "ProductoId", AButton.productoId);
    record->FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(Currency::fromInt(1));
    set(record, "UnidadVta", AButton.unidad);
    record->FieldByName(QStringLiteral("PrecioVta"))->SetAsCurrency(AButton.precio);
    set(record, "PrecioId", AButton.precioId);
    record->Post();
    store(ADm);
}

namespace {

class BoxKeys : public QObject {
public:
    BoxKeys(TextEdit& ABox, std::function<void()> AAdd, std::function<void()> AList)
        : QObject(&ABox), m_add(std::move(AAdd)), m_list(std::move(AList))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded(m_add);
            return true;
        }
        if (key == Qt::Key_Space) {
            guarded(m_list);
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_add;
    std::function<void()> m_list;
};

} // namespace

void bindBoxKeys(TextEdit& ABox, std::function<void()> AAdd, std::function<void()> AList)
{
    ABox.installEventFilter(new BoxKeys(ABox, std::move(AAdd), std::move(AList)));
    ABox.setProperty("enterKeepsMeaning", true);
}

bool pickIntoBox(TfrmBase& AForm, TextEdit& ABox)
{
    StringList params{QStringLiteral("RETURN=SI")};
    QPointer<TextEdit> box(&ABox);
    QPointer<TfrmBase> form(&AForm);
    TfrmBase* list = AForm.CreateNewForm(QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("TfrmProductCatalogView"),
                                         &params, [box](QObject*, StringList& r) {
                                             if (!box || r.count() == 0)
                                                 return;
                                             // The quantity typed before the code stays.
                                             const QString typed = box->Text();
                                             const int star = int(typed.indexOf(QLatin1Char('*')));
                                             box->setText((star >= 0 ? typed.left(star + 1) : QString())
                                                          + r.values(QStringLiteral("result")));
                                         });
    return list && list->showModal() == mrOk && form && box && !box->Text().trimmed().isEmpty();
}

bool typeIntoBox(QKeyEvent& AKey, TextEdit& ABox)
{
    const QString typed = AKey.text();
    if (typed.size() != 1 || AKey.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar c = typed.front();
    const bool taken = c == QLatin1Char('*') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                       || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!taken)
        return false;
    AKey.accept();
    ABox.setText(ABox.Text() + c);
    ABox.setFocus();
    ABox.setCursorPosition(int(ABox.text().size()));
    return true;
}

Currency scaleReading(const TfrmBase& AForm)
{
    Currency lectura;
    if (TdmBase* session = AForm.dmData())
        TryStrToCurr(session->svrParams().values(QStringLiteral("LECTURA")).trimmed(), lectura);
    return lectura;
}

} // namespace posentry
