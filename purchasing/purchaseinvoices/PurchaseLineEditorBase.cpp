#include "purchasing/purchaseinvoices/PurchaseLineEditorBase.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>

PurchaseLineEditorBase::PurchaseLineEditorBase(QObject* AOwner) : TfrmBase(AOwner) {}

PurchaseLineEditorBase::~PurchaseLineEditorBase() = default;

void PurchaseLineEditorBase::CrearFilaProducto(QWidget* AParent, QGridLayout* AGrid, int& row,
                                               const QString& ASaldoCaption)
{
    dbProductoId = new LookupComboBox(AParent, QStringLiteral("dbProductoId"));
    dbProductoId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreProd = new Label(QString(), AParent, QStringLiteral("dbNombreProd"));
    auto* caption = new QLabel(QStringLiteral("&Producto :"), AParent);
    caption->setBuddy(dbProductoId);
    AGrid->addWidget(caption, row, 0);
    AGrid->addWidget(dbProductoId, row, 1);
    AGrid->addWidget(dbNombreProd, row++, 2, 1, 2);
    lbSaldoTit = new QLabel(ASaldoCaption, AParent);
    lbSaldoTit->setObjectName(QStringLiteral("lbSaldoTit"));
    lbSaldo = new QLabel(AParent);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    AGrid->addWidget(lbSaldoTit, row, 2);
    AGrid->addWidget(lbSaldo, row++, 3);
}

void PurchaseLineEditorBase::NuevoRegistro(const QList<std::pair<const char*, QVariant>>& AExtra)
{
    TClientDataSet* r = dmLocal->tbRegistro;
    if (!r->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura de la línea de compra."));
    r->EmptyDataSet();
    r->Append();
    const auto set = [r](const char* name, const QVariant& v) {
        if (TField* f = r->FindField(QLatin1String(name)))
            f->SetValue(v);
    };
    set("TipoDocId", FTipoDocId);
    set("Documento", FDocumento);
    set("Cantidad", 1);
    set("PrecioCpra", 0);
    set("CostoProd", QStringLiteral("N"));
    for (const char* name : {"OrdenProId", "TipoDocOp", "DocumentoOp"})
        set(name, QVariant());
    for (const auto& [name, value] : AExtra)
        set(name, value);
    r->Post();
}

void PurchaseLineEditorBase::EnviarRegistro()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    if (r->State() != dsBrowse)
        r->Post();
    // The saved line only from this reply: the scratch table may hold a remission line
    // or the last code checked.
    if (dmLocal->tbTrabajo->Active())
        dmLocal->tbTrabajo->EmptyDataSet();
    // The header goes back only when this reply names it: the one read when the editor
    // opened holds the totals before this line, and stays for the editor's next line.
    bool header = false;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCompraItem"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), r);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        header = replyHasTable(call.client(), QStringLiteral("Factura"));
        if (header)
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
    }
    AddResultParam(QStringLiteral("Producto"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    if (header)
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbFactura));
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
}

int PurchaseLineEditorBase::detailPage(const QString& ADetalleInv)
{
    const QChar k = ADetalleInv.isEmpty() ? QLatin1Char('S') : ADetalleInv.at(0).toUpper();
    return k == QLatin1Char('L') ? 1 : k == QLatin1Char('T') ? 2 : k == QLatin1Char('E') ? 3 : 0;
}

void PurchaseLineEditorBase::CargarUnidadesProducto(const QString& AInv, const QString& AAlt1, const QString& AAlt2)
{
    dbUnidadCPra->Items().Clear();
    for (const QString& u : {AInv, AAlt1, AAlt2})
        if (!u.isEmpty())
            dbUnidadCPra->Items().Add(u, u);
    const QString own = line(QStringLiteral("UnidadCPra"));
    if (!own.isEmpty() && dbUnidadCPra->Items().lastIndexOfValue(own) < 0)
        dbUnidadCPra->Items().Add(own, own);
    FormHelpers::selectValue(dbUnidadCPra, own);
}

TClientDataSet* PurchaseLineEditorBase::BuscarProducto(const QString& AText, const QString& ANotFound)
{
    TClientDataSet* prod = dmLocal->tbProducto;
    // Only what this reply names: never the product or price lists of the code before.
    for (TClientDataSet* ds : {prod, dmLocal->tbPrecio})
        if (ds->Active())
            ds->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoBalPrecio"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("CodigoProd"), AText);
        call->AddParam(QStringLiteral("BodegaId"), int64_t(headerText(QStringLiteral("BodegaId")).toLongLong()));
        call->getDataSet(prod, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbPrecio, nullptr, QStringLiteral("Precios"), false);
    }
    if (!prod->Active() || prod->IsEmpty())
        throw AppError(ANotFound);
    const Currency saldo = FormHelpers::fieldMoney(prod, QStringLiteral("SaldoBod"));
    lbSaldo->setText(FormatFloat(QStringLiteral("#,##0.00"), saldo.toDouble()) + QLatin1Char(' ') +
                     FormHelpers::fieldText(prod, QStringLiteral("UnidadInv")));
    lbSaldo->setVisible(saldo > Currency());
    lbSaldoTit->setVisible(saldo > Currency());
    return prod;
}

void PurchaseLineEditorBase::LeerParametros(StringList& AParams)
{
    FOperacion = getRecOperation(AParams);
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
    FItemId = AParams.values(QStringLiteral("ItemId")).trimmed().toLongLong();
}

void PurchaseLineEditorBase::CargarRegistro()
{
    TTCPClient& cn = *dmLocal->svrCont;
    cn.PrepareMethod(QStringLiteral("getItemCompra"), QStringLiteral("TInventar"));
    cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
    cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
    cn.AddParam(QStringLiteral("ItemId"), int64_t(FItemId));
    cn.getDataSet(dmLocal->tbRegistro, dmLocal->tbRegistroFld, QStringLiteral("result"), true);
    cn.getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
    // A line to change, remove or replicate comes only from this reply: without it the
    // editor would open empty and save a line other than the one asked for.
    const TClientDataSet* r = dmLocal->tbRegistro;
    if (FOperacion != rcAdd && (!r->Active() || r->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió la línea de compra."));
}

QString PurchaseLineEditorBase::line(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, AField);
}

QString PurchaseLineEditorBase::headerText(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbFactura, AField);
}

TField* PurchaseLineEditorBase::lineFieldToWrite(const QString& AField)
{
    TClientDataSet* r = dmLocal->tbRegistro;
    TField* f = r->FindField(AField);
    if (!f || !r->Active() || r->IsEmpty())
        return nullptr;
    if (r->State() == dsBrowse)
        r->Edit();
    return f;
}

void PurchaseLineEditorBase::setLine(const QString& AField, const QVariant& AValue)
{
    if (TField* f = lineFieldToWrite(AField))
        f->SetValue(AValue);
}

void PurchaseLineEditorBase::setLineMoney(const QString& AField, const Currency& AValue)
{
    if (TField* f = lineFieldToWrite(AField))
        f->SetAsCurrency(AValue);
}
