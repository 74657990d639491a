#pragma once
// What every test of the PriceLists module starts from: the module fixture over
// "PRICELISTS.BPL", the replies for a list of price lists (an independent list, a list
// that depends on it and a voided one), the header and items of a list, and the generic
// doubles of the forms later issues build (item editor and search, void, import, print).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace pl {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PRICELISTS.BPL";

inline const QStringList kListaCols{"PrecioId:I", "CodigoLst:S20", "Vigencia:D",   "NombreLst",  "CodigoEPS:S12",
                                    "CodigoIPS:S12", "Estado:S2",  "Descripcion:M", "CodigoPdr:S20", "Descuento:C",
                                    "MonedaId:S5", "CausaAnul",    "PadreId:I"};

inline QVariantList fila(int id, const char* code, const char* name, const char* estado = "AC", int padre = 0,
                         double descuento = 0, const char* causa = "")
{
    return {id, code, naive::dateTime(2026, 1, 1), name, "EPS001", "IPS002", estado, "", padre ? "L01" : "",
            descuento, "COP", causa, padre};
}

inline QByteArray listas(const QList<QVariantList>& rows)
{
    return Reply().table("result", kListaCols, rows);
}

// The header of a list as getListaPrecioMon and getDetallePrecio give it.
inline const QStringList kHeaderCols{
    "PrecioId:I",    "CodigoLst:S20", "NombreLst",     "Descripcion:M", "Vigencia:D",   "MonedaId:S5", "NombreMon",
    "TipoLista:S5",  "PadreId:I",     "CodigoPdr:S20", "Descuento:C",   "TipoDescId:S1", "Redondeo:C", "TarifaISS:S1",
    "BaseFactor:S1", "CodigoFdo:S12", "NombreFdo",     "EntidadId:I",   "CodigoIps:S12", "NombreIps",  "EntidadOt:I",
    "PreciosIVA:S1", "Estado:S2",     "CausaAnul"};

inline QVariantMap cabecera(int id, const char* code, const char* name, int padre = 0, double descuento = 0,
                            const char* estado = "AC", const char* preciosIva = "N", const char* iss = "N")
{
    return {{"PrecioId", id},           {"CodigoLst", code},    {"NombreLst", name},
            {"Descripcion", "LISTA"},   {"Vigencia", naive::dateTime(2026, 1, 1)},
            {"MonedaId", "COP"},        {"NombreMon", "PESOS"}, {"TipoLista", ""},
            {"PadreId", padre},         {"CodigoPdr", padre ? "L01" : ""},
            {"Descuento", descuento},   {"TipoDescId", padre ? "P" : ""},
            {"Redondeo", 1},            {"TarifaISS", iss},     {"PreciosIVA", preciosIva},
            {"Estado", estado}};
}

inline QList<QVariantList> rowsOf(const QStringList& cols, const QList<QVariantMap>& maps)
{
    QList<QVariantList> rows;
    for (const QVariantMap& m : maps)
        rows << fd::rowOf(cols, m);
    return rows;
}

// getListaPrecioMon: the header (none for an empty list), the currencies, the parents offered.
inline QByteArray cabeceraMon(const QList<QVariantMap>& header)
{
    return Reply()
        .table("result", kHeaderCols, rowsOf(kHeaderCols, header))
        .table("Monedas", {"MonedaId:S5", "NombreMon"}, {{"COP", "PESOS"}, {"USD", "DOLARES"}})
        .table("Listas", {"PrecioId:I", "NombreLst"}, {{12, "GENERAL"}, {14, "MAYORISTAS"}});
}

inline const QStringList kItemCols{
    "ItemId:I",   "CodigoProd:S20", "NombreProd",   "CodigoTar:S20", "Precio:C",      "PrecioIVA:C",  "UnidadInv:S5",
    "Precio1:C",  "PrecioIVA1:C",   "UnidadAlt1:S5", "Precio2:C",    "PrecioIVA2:C",  "UnidadAlt2:S5", "CostoProm:C",
    "FactorSM:F", "Descripcion",    "RegimenSubs:S1", "CodigoQx:S5", "FactorUVR:F",   "UVRInicial:F", "UVRFinal:F",
    "PrecioCpra:C", "Utilidad:C",   "UtilidadMinVen:C", "Descuento:C", "PrecioMin:C"};

inline QVariantList item(int id, const char* code, double precio)
{
    QVariantList row{id, code, QStringLiteral("PRODUCTO %1").arg(id), "T" + QString::number(id), precio, precio * 1.19, "UN",
                     precio, precio, "CAJ", precio, precio, "PAQ", 500.0};
    while (row.size() < kItemCols.size())
        row << QVariant();
    return row;
}

// getDetallePrecio: the header under "Lista", the items as the result.
inline QByteArray detalle(const QVariantMap& header, const QList<QVariantList>& items)
{
    return Reply().table("Lista", kHeaderCols, rowsOf(kHeaderCols, {header})).table("result", kItemCols, items);
}

// The record of one item as getItemPrecio gives it (after the header under "Precio").
inline const QStringList kItemRecCols{
    "PrecioId:I",   "ItemId:I",     "ProductoId:I", "CodigoProd:S20", "NombreProd",   "Descripcion",  "UnidadInv:S5",
    "UnidadAlt1:S5", "UnidadAlt2:S5", "CodigoTar:S20", "TipoRegId:S1", "GrupoQxId:I",  "Precio:C",     "Precio1:C",
    "Precio2:C",    "PrecioIVA:C",  "PrecioIVA1:C", "PrecioIVA2:C",   "FactorSM:C",   "UVRInicial:C", "UVRFinal:C",
    "FactorUVR:C",  "IndTarifa:S1", "Descuento:C",  "PrecioMin:C"};

inline QVariantMap itemRec(int id, const char* code, double precio, const QVariantMap& more = {})
{
    QVariantMap m{{"PrecioId", 12},       {"ItemId", id},          {"ProductoId", 100 + id}, {"CodigoProd", code},
                  {"NombreProd", QStringLiteral("PRODUCTO %1").arg(id)}, {"Descripcion", "PRECIO"},
                  {"UnidadInv", "UN"},    {"UnidadAlt1", "CAJ"},   {"UnidadAlt2", ""},       {"CodigoTar", "T1"},
                  {"TipoRegId", "M"},     {"GrupoQxId", 0},        {"Precio", precio},       {"Precio1", precio * 10},
                  {"Precio2", 0},         {"PrecioIVA", precio * 1.19}, {"PrecioIVA1", precio * 11.9},
                  {"PrecioIVA2", 0},      {"FactorSM", 0},         {"IndTarifa", "N"},       {"Descuento", 0},
                  {"PrecioMin", 0}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// getItemPrecio: the list's header, then the item (none for a new one).
inline QByteArray itemPrecio(const QVariantMap& header, const QList<QVariantMap>& item)
{
    return Reply()
        .table("Precio", kHeaderCols, rowsOf(kHeaderCols, {header}))
        .table("result", kItemRecCols, rowsOf(kItemRecCols, item));
}


class PriceListsFixture : public moduletest::ModuleFixture {
protected:
    PriceListsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        permisos(QStringLiteral("RUN=S,MOD=S,COP=S"));
        reply("TInventar.getListasPrecio",
              listas({fila(12, "L01", "GENERAL"), fila(13, "L02", "HIJA", "AC", 12, 10),
                      fila(14, "L03", "VIEJA", "AN", 0, 0, "FUERA DE USO")}));
        reply("TInventar.getListaPrecioMon", cabeceraMon({cabecera(12, "L01", "GENERAL")}));
        reply("TInventar.getDetallePrecio",
              detalle(cabecera(12, "L01", "GENERAL"), {item(2, "P02", 2000), item(1, "P01", 1235)}));
        reply("TInventar.getItemPrecio", itemPrecio(cabecera(12, "L01", "GENERAL"), {itemRec(2, "P02", 2000)}));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        ClipboardService::setInstance(nullptr);
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmPriceListsView"), lines));
    }
    CatalogListForm* openDetail(const QStringList& lines = {"PrecioId=12"})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmPriceListsLsta"), lines));
    }
    CatalogEditorForm* openEditor(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmPriceListsEdit"), lines));
    }
    CatalogEditorForm* openItem(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmPriceListsItem"), lines));
    }
    // The next modal window, or the form of that objectName inside it (a kept dialog
    // shown again is no new form for onModal): fn drives it.
    static void onShown(const QString& objectName, std::function<void(TfrmBase& form)> fn)
    {
        fd::whenModal([objectName, fn](QWidget* modal) {
            auto* form = qobject_cast<TfrmBase*>(modal);
            if (!form && modal)
                form = modal->findChild<TfrmBase*>(objectName);
            ASSERT_TRUE(form);
            fn(*form);
        });
    }
    static void focusRow(CatalogListForm& list, const char* key, int id)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QLatin1String(key), id));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }
    static bool enabled(CatalogListForm& list, const char* name)
    {
        list.updateActions();
        Action* a = list.acManager->find(QLatin1String(name));
        return a && a->isEnabled();
    }
    static bool shown(CatalogListForm& list, const char* field)
    {
        GridColumn* c = list.tvDatos->columnByField(QLatin1String(field));
        return c && c->Visible();
    }
    QStringList column(CatalogListForm& list, const char* field) const
    {
        return catalog->column(list.tbDatos(), QLatin1String(field));
    }
    // The texts shown since `from` (a count of the recorder's entries).
    QStringList shownSince(int from) const
    {
        QStringList out;
        for (int i = from; i < int(messages.entries().size()); ++i)
            out << messages.entries()[size_t(i)].text;
        return out;
    }
    int shownCount() const { return int(messages.entries().size()); }

    MemoryClipboardService clipboard;
};

} // namespace pl
