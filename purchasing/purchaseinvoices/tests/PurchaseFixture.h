#pragma once
// What the PurchaseInvoices tests start from: the module fixture over
// "PURCHASEINVOICES.BPL" (loaded first, so its built forms are real), the doubles of
// the forms not built yet and of other modules' forms, a memory clipboard, a recording desktop, a manual clock, and compact
// list rows whose values a test overrides by name.
//
//   replyList({doc({{"Estado", "CE"}})});
//   TfrmBase* list = openList("REMISIONENT");
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
#include <QMap>
#include <QVariantMap>

#include <string>

namespace pitest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PURCHASEINVOICES.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// Columns of the list's rows (getFacturasCompra, and the replies applied to them).
inline const QStringList kDocsCols{
    "TipoDocId:S4", "Documento:I",   "FechaDoc:D",    "NumeroNit:S20", "NombreTerc:S120", "Soporte:S30",
    "SubTotalMon:C", "TotalIvaMon:C", "TotalConMon:C", "TotalFacMon:C", "MonedaId:S3",     "Estado:S2",
    "Response:S10", "Descripcion:S250", "TotalBuaMon:C", "TotalCuiMon:C", "AnexosId:I",     "Alcance:S2",
    "TipoFactId:I"};

inline QVariantMap docsDefaults()
{
    return {{"TipoDocId", "FC1"},  {"Documento", 15},       {"FechaDoc", naive::dateTime(2024, 3, 1)},
            {"NumeroNit", "800200300"}, {"NombreTerc", "DROGUERIA CENTRAL"}, {"Soporte", "A-99"},
            {"SubTotalMon", 1000.0}, {"TotalIvaMon", 190.0}, {"TotalConMon", 80.0},
            {"TotalFacMon", 1270.0}, {"MonedaId", "COP"},    {"Estado", "AC"},
            {"Response", ""},       {"Descripcion", "COMPRA"}, {"TotalBuaMon", 0.0},
            {"TotalCuiMon", 0.0},   {"AnexosId", 0},         {"Alcance", "FC"},
            {"TipoFactId", 1}};
}

inline QVariantList doc(const QVariantMap& values = {})
{
    const QVariantMap defaults = docsDefaults();
    QVariantList out;
    for (const QString& col : kDocsCols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

// Columns of a header as getFacturaCompraParams and the saves return it.
inline const QStringList kHeaderCols{
    "TipoDocId:S4",  "Documento:I",  "NombreTDoc:S60", "FechaDoc:D",     "TerceroId:I",   "NumeroNit:S20",
    "NombreTerc:S120", "BodegaId:I", "CodigoBod:S10",  "NombreBod:S60",  "SucursalId:I",  "MonedaId:S3",
    "MonedaTDoc:S3", "TasaCambio:C", "ProyectoId:I",   "CodigoProy:S20", "NombreProy:S120", "NivelProy:I",
    "Soporte:S30",   "IndSoporte:S1", "NacionalId:I",  "TipoFactId:I",   "ConceptoDIAN:S1", "Descripcion:S250",
    "FechaRec:D",    "Estado:S2",    "Alcance:S2",     "AnexosId:I"};

inline QVariantMap headerDefaults()
{
    return {{"TipoDocId", "FC1"},   {"Documento", 15},          {"NombreTDoc", "FACTURA DE COMPRA"},
            {"FechaDoc", naive::dateTime(2024, 3, 1)}, {"TerceroId", 7}, {"NumeroNit", "800200300"},
            {"NombreTerc", "DROGUERIA CENTRAL"}, {"BodegaId", 3}, {"CodigoBod", "B01"},
            {"NombreBod", "BODEGA PRINCIPAL"}, {"SucursalId", 1}, {"MonedaId", "COP"},
            {"MonedaTDoc", ""},     {"TasaCambio", 1.0},        {"ProyectoId", 0},
            {"CodigoProy", ""},     {"NombreProy", ""},         {"NivelProy", 0},
            {"Soporte", ""},        {"IndSoporte", "N"},        {"NacionalId", 0},
            {"TipoFactId", 1},      {"ConceptoDIAN", ""},       {"Descripcion", "COMPRA"},
            {"FechaRec", QVariant()}, {"Estado", "AC"},         {"Alcance", "FC"},
            {"AnexosId", 0}};
}

inline QVariantList header(const QVariantMap& values = {})
{
    const QVariantMap defaults = headerDefaults();
    QVariantList out;
    for (const QString& col : kHeaderCols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

// Columns of a document's header as getFacturaCompraDet returns it under "Factura".
inline const QStringList kDocumentCols{
    "TipoDocId:S4", "Documento:I", "FechaDoc:D", "NumeroNit:S20", "NombreTerc:S120", "TipoRegimen:S1", "Soporte:S30",
    "Estado:S2", "Alcance:S2", "NivelRetId:I", "NivelProy:I", "TasaRetRta:C", "TasaRetIva:C", "TasaRetIca:C",
    "TotalCon:C", "Decimales:F", "SubTotalMon:C", "TotalIvaMon:C", "TotalConMon:C", "TotalPagMon:C",
    "VlrRetRtaMon:C", "VlrRetIvaMon:C", "VlrRetIcaMon:C", "MonedaId:S3"};

inline QVariantList document(const QVariantMap& values = {})
{
    const QVariantMap defaults{{"TipoDocId", "FC1"}, {"Documento", 15}, {"FechaDoc", naive::dateTime(2024, 3, 1)},
                               {"NumeroNit", "800200300"}, {"NombreTerc", "DROGUERIA CENTRAL"}, {"TipoRegimen", "C"},
                               {"Soporte", "A-1520"}, {"Estado", "AC"}, {"Alcance", "FC"}, {"NivelRetId", 2},
                               {"NivelProy", 0}, {"TasaRetRta", 0.0}, {"TasaRetIva", 0.0}, {"TasaRetIca", 0.0},
                               {"TotalCon", 0.0}, {"Decimales", 2.0}, {"SubTotalMon", 1000.0}, {"TotalIvaMon", 190.0},
                               {"TotalConMon", 0.0}, {"TotalPagMon", 1190.0}, {"VlrRetRtaMon", 0.0},
                               {"VlrRetIvaMon", 0.0}, {"VlrRetIcaMon", 0.0}, {"MonedaId", "COP"}};
    QVariantList out;
    for (const QString& col : kDocumentCols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

// Columns of a document's lines.
inline const QStringList kLineCols{"ItemId:I", "CodigoProd:S20", "NombreProd:S120", "LoteNro:S30", "Cantidad:F",
                                   "UnidadCpra:S10", "PrecioCpra:C", "CodigoTar:S4", "Descuento:F", "TarifaIVA:F",
                                   "TarifaCon:F", "TotalIvaMon:C", "TotalConMon:C", "SubTotalMon:C", "CodigoProy:S20",
                                   "NombreProy:S120", "Descripcion:S250", "Vencimiento:D"};

inline QVariantList line(int item, const QString& codigo, double cantidad = 1)
{
    return {item, codigo, "PRODUCTO " + codigo, "", cantidad, "UND", 100.0, "19", 0.0, 19.0, 0.0, 19.0, 0.0, 100.0 * cantidad,
            "", "", "", QVariant()};
}

// Columns of a line record as getItemCompra returns it.
inline const QStringList kItemCols{
    "TipoDocId:S4", "Documento:I", "ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "DetalleInv:S1",
    "TipoRegId:S1", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10", "UnidadCPra:S10", "Cantidad:C", "PrecioCpra:C",
    "Descuento:C", "ValorDes:C", "TarifaIvaId:I", "CodigoTar:S4", "TarifaIVA:C", "TarifaConId:I", "CodigoTarCon:S4",
    "TarifaCon:C", "ValorIco:C", "TarifaBuaId:I", "CodigoTarBua:S4", "TarifaBua:C", "TarifaCuiId:I", "CodigoTarCui:S4",
    "TarifaCui:C", "ProyectoId:I", "CodigoProy:S20", "NombreProy:S120", "Descripcion:S250", "LoteNro:S30",
    "Vencimiento:D", "Talla:S10", "Color:S10", "ProduceId:I", "NitProduce:S20", "NomProduce:S120", "CodigoCUM:S20",
    "Invima:S30", "CodigoIUM:S30", "PrecioRef:C", "CostoProd:S1", "OrdenProId:I", "TipoDocOp:S4", "DocumentoOp:I",
    "TipoDocAf:S4", "DocumentoAf:I", "ItemRe:I"};

inline QVariantList item(const QVariantMap& values = {})
{
    const QVariantMap defaults{{"TipoDocId", "FC1"}, {"Documento", 15}, {"ItemId", 4}, {"ProductoId", 70},
                               {"CodigoProd", "7701"}, {"NombreProd", "ACETAMINOFEN"}, {"DetalleInv", "S"},
                               {"TipoRegId", ""}, {"UnidadInv", "UND"}, {"UnidadAlt1", ""}, {"UnidadAlt2", ""},
                               {"UnidadCPra", "UND"}, {"Cantidad", 2.0}, {"PrecioCpra", 100.0}, {"Descuento", 0.0},
                               {"ValorDes", 0.0}, {"TarifaIvaId", 1}, {"CodigoTar", "19"}, {"TarifaIVA", 19.0},
                               {"TarifaConId", 0}, {"CodigoTarCon", ""}, {"TarifaCon", 0.0}, {"ValorIco", 0.0},
                               {"TarifaBuaId", 0}, {"CodigoTarBua", ""}, {"TarifaBua", 0.0}, {"TarifaCuiId", 0},
                               {"CodigoTarCui", ""}, {"TarifaCui", 0.0}, {"ProyectoId", 0}, {"CodigoProy", ""},
                               {"NombreProy", ""}, {"Descripcion", ""}, {"LoteNro", "L1"}, {"Vencimiento", QVariant()},
                               {"Talla", "M"}, {"Color", "AZ"}, {"ProduceId", 0}, {"NitProduce", ""},
                               {"NomProduce", ""}, {"CodigoCUM", ""}, {"Invima", ""}, {"CodigoIUM", ""},
                               {"PrecioRef", 0.0}, {"CostoProd", "N"}, {"OrdenProId", 0}, {"TipoDocOp", ""},
                               {"DocumentoOp", 0}, {"TipoDocAf", ""}, {"DocumentoAf", 0}, {"ItemRe", 0}};
    QVariantList out;
    for (const QString& col : kItemCols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

inline TClientDataSet* dataset(QObject* form, const QString& name)
{
    return form ? form->findChild<TClientDataSet*>(name) : nullptr;
}
inline QString text(QObject* form, const QString& ds, const QString& field)
{
    TClientDataSet* d = dataset(form, ds);
    return d && d->Active() && !d->IsEmpty() ? d->FieldByName(field)->AsString() : QString();
}

class PurchaseFixture : public moduletest::ModuleFixture {
protected:
    PurchaseFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DNL=S,DEL=S,CON=S,DES=S,NRO=S,DTO=S"));
        // The module first: its own forms are real in every test, whichever test of the
        // process loads it (the first class registered under a name wins for the process).
        ModuleLoader::ensureClass(QString::fromLatin1(kLibrary), QStringLiteral("TfrmPurchaseInvoicesView"),
                                  ProgramFolder::path(), [](const QString& c) { return FormRegistry::isRegistered(c); });
        beforeDoubles();
        picklists::install();
        for (const char* cls : {"TfrmPurchaseInvoicesProR", "TfrmPurchaseInvoicesDpre", "TfrmPurchaseInvoicesRetn",
                                "TfrmPurchaseInvoicesRemE", "TfrmPurchaseInvoicesCarg", "TfrmPurchaseInvoicesPago",
                                "TfrmPurchaseInvoicesDPrc", "TfrmAccountingVouchersCNum", "TfrmStockMovementsEdit",
                                "TfrmSupportRequestsArch"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        delete opener;
        opener = nullptr;
        if (dm->svrParams().indexOf(QStringLiteral("Modulos")) >= 0)
            dm->svrParams().removeAt(dm->svrParams().indexOf(QStringLiteral("Modulos")));
        ModuleFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
    }

    // Runs before the module's doubles are registered (further doubles of a fixture).
    virtual void beforeDoubles() {}

    // The company works with the support documents (module "13").
    void withModule13()
    {
        modules.list.add(QStringLiteral("13=AC"));
        dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
    }

    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TInventar.getFacturasCompra"), Reply().table(QStringLiteral("result"), kDocsCols, rows));
    }
    TfrmBase* openList(const QString& origen = QString())
    {
        return open(QStringLiteral("TfrmPurchaseInvoicesView"),
                    origen.isNull() ? QStringList{} : QStringList{QStringLiteral("OrigenId=") + origen});
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, QStringLiteral("tvDatos")); }
    static TClientDataSet* docs(TfrmBase* list) { return dataset(list, QStringLiteral("tbFacturas")); }
    static void select(TfrmBase* list, std::initializer_list<int> rows)
    {
        GridView* g = grid(list);
        focusCell(g, *rows.begin());
        for (int r : rows)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList column(TfrmBase* list, const QString& field)
    {
        QStringList out;
        TClientDataSet* d = docs(list);
        for (int r = 0; r < d->displayRowCount(); ++r)
            out << d->cellValue(r, d->FieldByName(field)->Index()).toString();
        return out;
    }

    // getFacturaCompraParams: the header (none for a new one), the company in pesos, one
    // branch, two currencies and the scope's types.
    void replyParams(const QList<QVariantList>& headers)
    {
        reply(QStringLiteral("TInventar.getFacturaCompraParams"),
              Reply()
                  .table(QStringLiteral("result"), kHeaderCols, headers)
                  .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{1, "NORTE"}})
                  .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}, {"USD", "DOLARES"}})
                  .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc"}, {{"FC1", "FACTURA DE COMPRA"}}));
    }
    // getTipoDocumento's reply: one type of the scope `alcance`.
    void replyTipo(const QString& tipo, const QString& alcance, const QVariantMap& extra = {})
    {
        const QStringList cols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2", "Numeracion:S1", "MonedaId:S3", "TipoFactId:I",
                               "NivelProy:I", "IndSoporte:S1", "BodegaId:I", "CodigoBod:S10", "NombreBod"};
        QVariantMap v{{"TipoDocId", tipo}, {"NombreTDoc", "TIPO " + tipo}, {"Alcance", alcance}, {"Numeracion", "A"},
                      {"MonedaId", ""}, {"TipoFactId", 1}, {"NivelProy", 0}, {"IndSoporte", "N"}, {"BodegaId", 0},
                      {"CodigoBod", ""}, {"NombreBod", ""}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        QVariantList row;
        for (const QString& c : cols)
            row << v.value(c.section(QLatin1Char(':'), 0, 0));
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table(QStringLiteral("result"), cols, {row}));
    }
    // getFacturaCompraDet: the lines, the header, its payment methods and the company.
    void replyDocument(const QVariantMap& values, const QList<QVariantList>& lines = {},
                       const QList<QVariantList>& pagos = {})
    {
        reply(QStringLiteral("TInventar.getFacturaCompraDet"),
              Reply()
                  .table(QStringLiteral("result"), kLineCols, lines)
                  .table(QStringLiteral("Factura"), kDocumentCols, {document(values)})
                  .table(QStringLiteral("FormaPago"), {"NombrePago", "ValorPagMon:C"}, pagos)
                  .table(QStringLiteral("Empresa"), {"MonedaId:S3", "Decimales:F"}, {{"COP", 0.0}}));
    }
    // getItemCompra: the line, the header (warehouse 3), the company and the rate lists.
    void replyItem(const QList<QVariantList>& items, const QString& estado = QStringLiteral("AC"),
                   const QVariantMap& empresa = {})
    {
        reply(QStringLiteral("TInventar.getItemCompra"),
              Reply()
                  .table(QStringLiteral("result"), kItemCols, items)
                  .table(QStringLiteral("Factura"), {"Alcance:S2", "Estado:S2", "BodegaId:I", "NivelProy:I", "Decimales:F"},
                         {{"FC", estado, 3, 3, 2.0}})
                  .table(QStringLiteral("Empresa"), {"IndPrecioVta:S1", "PreciosIVA:S1", "IVACosto:S1", "Decimales:F"},
                         {{empresa.value("IndPrecioVta", "S"), "N", "N", 0.0}})
                  .table(QStringLiteral("Tarifas"), {"TarifaIvaId:I", "TasaImpto:C", "CodigoTar:S4"}, {{1, 19.0, "19"}, {2, 5.0, "5"}})
                  .table(QStringLiteral("TarifasCon"), {"TarifaIvaId:I", "TasaImpto:C", "CodigoTar:S4"}, {{8, 8.0, "C8"}})
                  .table(QStringLiteral("TarifasBua"), {"TarifaId:I", "TasaImpto:C", "CodigoTar:S4"}, {})
                  .table(QStringLiteral("TarifasCui"), {"TarifaId:I", "TasaImpto:C", "CodigoTar:S4"}, {}));
    }
    // Creates a form of the module (CreateNewForm) with those lines and shows it modally;
    // the script drives it. Returns the result lines (none when cancelled); the first row
    // of each object line goes to `returned`.
    QStringList runModal(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script)
    {
        bool ran = false;
        onModal(cls, [&ran, script = std::move(script)](TfrmBase& f) {
            ran = true;
            script(f);
        });
        if (!opener) {
            opener = new TfrmBase();
            opener->setObjectName(QStringLiteral("frmOpener"));
            shell->adopt(opener);
        }
        StringList params(lines);
        QStringList got;
        returned.clear();
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), cls, &params, [&](QObject*, StringList& r) {
            for (int i = 0; i < r.count(); ++i) {
                got << r[i];
                auto* ds = qobject_cast<TClientDataSet*>(r.objects(i));
                if (!ds || !ds->Active() || ds->IsEmpty())
                    continue;
                QVariantMap first;
                ds->First();
                for (int f = 0; f < ds->FieldCount(); ++f)
                    first.insert(ds->Fields(f)->FieldName(), ds->Fields(f)->Value());
                returned.insert(r[i], first);
            }
        });
        if (form)
            form->showModal();
        fd::processEvents();
        EXPECT_TRUE(ran) << "the modal form " << s(cls) << " was not shown";
        return got;
    }
    // Types a value into an editor as a user does and leaves it: the editor's check runs.
    // Returns the error shown ("" = accepted).
    static QString enter(QWidget* editor, const QVariant& value)
    {
        DataEditor* ed = DataEditor::of(editor);
        if (!ed)
            return QStringLiteral("no editor");
        ed->setEditValue(value);
        ed->setEditModified(true);
        try {
            ed->postEditValue();
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    // Clicks the dialog's accept button; returns the message it raised ("" = none).
    QString accept(TfrmBase& f)
    {
        const size_t before = messages.entries().size();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        return messages.entries().size() > before ? messages.lastText() : QString();
    }

    QMap<QString, QVariantMap> returned;
    TfrmBase* opener = nullptr;
    ManualClock clock{naive::dateTime(2024, 3, 1, 8, 0)};
    ScopedClock scopedClock{clock};
    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    StringListHolder modules;
};

} // namespace pitest
