#pragma once
// What every test of the ProductCatalog module starts from: the module fixture over
// "PRODUCTCATALOG.BPL", a product list reply, the generic doubles of the forms later
// issues build (editor, stock, bar codes...), and helpers to open the list and read it.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/rtl/ProgramFolder.h"
#include "framework/formfoundation/FormRegistry.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace pc {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PRODUCTCATALOG.BPL";

inline const QStringList kProductoCols{
    "ProductoId:I", "CodigoProd:S15", "NombreProd",    "Referencia:S20", "Cantidad:C",     "UnidadInv:S5",
    "CodigoTar:S10", "NombreGrp",     "TipoRegId:S1",  "Concepto:S10",   "CodigoAlt:S20",  "NombreFam",
    "PrecioVta:C",   "PrecioIva:C",   "Estado:S2",     "CostoProm:C",    "CodigoAlt1:S10", "CodigoAlt2:S10",
    "CodigoAlt3:S10", "CodigoAlt4:S10", "CodigoAlt5:S10", "NumeroNit:S15", "NombreTerc",    "Descripcion:M",
    "DetalleInv:S1"};
inline const QStringList kEmpresaCols{"PreciosIVA:S1", "CodClasif1", "CodClasif2", "CodClasif3",
                                      "CodClasif4",    "CodClasif5", "IndCosteo:S1"};
inline const QStringList kConceptoCols{"CodigoConc:S10", "NombreConc"};

inline QVariantList producto(int id, const char* code, const char* name, const char* estado = "AC",
                             const char* detalle = "N")
{
    return {id,  code, name, "REF", 12.5, "UND", "IVA19", "GRUPO", "M", "C01", "770", "FAMILIA", 1000.0, 1190.0,
            estado, 800.0, "A1", "A2", "A3", "A4", "A5", "900123", "PROVEEDOR", "", detalle};
}

inline QVariantList empresa(const char* preciosIva = "N", const char* clasif2 = "LINEA", const char* costeo = "P")
{
    return {preciosIva, "MARCA", clasif2, "", "", "", costeo};
}

inline QByteArray listReply(const QList<QVariantList>& rows, const QVariantList& company = empresa())
{
    return Reply()
        .table("result", kProductoCols, rows)
        .table("Conceptos", kConceptoCols, {{"C01", "CONSULTAS"}, {"C02", "MEDICAMENTOS"}})
        .table("Empresa", kEmpresaCols, {company});
}

// One product record as getProductoParam gives it (the fields the editor touches).
inline const QStringList kRegistroCols{
    "ProductoId:I",   "CodigoProd:S15", "NombreProd",       "NombreCorto:S30", "UnidadInv:S5",   "UnidadAlt1:S5",
    "UnidadAlt2:S5",  "FactorAlt1:F",   "FactorAlt2:F",     "CodigoFam:S10",   "FamiliaId:I",    "NombreFam",
    "CodigoGrp:S10",  "GrupoId:I",      "NombreGrp",        "CodigoTar:S10",   "TarifaIva:I",    "NombreTarf",
    "CodigoTarCon:S10", "TarifaConId:I", "NombreTarfCon",   "ValorICO:C",      "CodigoTarBua:S10", "TarifaBuaId:I",
    "NombreTarfBua",  "CodigoTarCui:S10", "TarifaCuiId:I",  "NombreTarfCui",   "CodigoAlt:S20",  "CodigoAlt1:S20",
    "CodigoAlt2:S20", "Referencia:S20", "Minimo:F",         "Maximo:F",        "CodigoCAlt1:S10", "CodigoCAlt2:S10",
    "CodigoCAlt3:S10", "CodigoCAlt4:S10", "CodigoCAlt5:S10", "NombreClas1",    "NombreClas2",    "NombreClas3",
    "NombreClas4",    "NombreClas5",    "Utilidad:F",       "Comision:F",      "UtilidadMinVen:F", "CostoStd:C",
    "CostoProm:C",    "PrecioCpra:C",   "NumeroNit:S15",    "NombreTerc",      "Descripcion:M",  "DescripWeb:M",
    "FotoId:I",       "OrigenId:S1",    "Estado:S2",        "NivelComp:I",     "IndAgenda:S1",   "IndDosis:S1",
    "CodigoClas1:S10", "CodigoClas2:S10", "CodigoClas3:S10", "CodigoClas4:S10", "CodigoClas5:S10",
    // The health and medicine data.
    "TipoRegId:S1",   "Concepto:S2",    "SiglaProd:S10",    "GrupoSerId:I",    "FormId:I",       "TiempoAtn:F",
    "IndCtlCons:S1",  "UnidadAdm:S10",  "SexoMF:S1",        "EdadIni:F",       "EdadFin:F",      "RegimenCont:S1",
    "RegimenSubs:S1", "CopagoCont:S1",  "CopagoSubs:S1",    "CodigoSvr:S10",   "ServicioId:I",   "NombreSvr",
    "CodigoMed:S20",  "CodigoCUM:S20",  "Concentra:S20",    "FormaProd:S5",    "Principio",      "CodigoATC:S10",
    "Invima:S20",     "CodigoIUM:S20",  "PrefijoBar:S5",    "Etiquetas:I",     "MuestraInd:S1",  "SeccionLab:I",
    "CodigoLab:S10",  "TipoMuestra:S1", "CodigoLabOt:S30"};

inline QVariantMap registro(int id = 57, const char* alt1 = "", double factor1 = 0)
{
    return {{"ProductoId", id},      {"CodigoProd", QStringLiteral("P%1").arg(id)}, {"NombreProd", "JABON"},
            {"UnidadInv", "UND"},    {"UnidadAlt1", alt1},  {"FactorAlt1", factor1},   {"CodigoFam", "F01"},
            {"FamiliaId", 3},        {"NombreFam", "ASEO"}, {"CodigoGrp", "G01"},      {"GrupoId", 4},
            {"NombreGrp", "JABONES"}, {"CodigoTar", "IVA19"}, {"TarifaIva", 2},       {"NombreTarf", "IVA 19 %"},
            {"CodigoAlt", "7701"},   {"FotoId", 9},         {"OrigenId", "I"},         {"Estado", "AC"},
            {"NivelComp", 1},        {"CostoProm", 800},    {"PrecioCpra", 850}};
}

inline const QStringList kPrecioCols{"PrecioId:I", "PadreId:I",    "CodigoLst:S20", "NombreLst",    "Vigencia:D",
                                     "Precio:C",   "PrecioIVA:C",  "Precio1:C",     "PrecioIVA1:C", "Precio2:C",
                                     "PrecioIVA2:C", "Descuento:C", "DescLista:C",  "Redondeo:C"};

// A list's prices (all six at `precio`); padre < 0 leaves PadreId empty.
inline QVariantList precio(int id, int padre, double precio, double descLista = 0, double redondeo = 1)
{
    return {id, padre < 0 ? QVariant() : QVariant(padre), QStringLiteral("L%1").arg(id), QStringLiteral("LISTA %1").arg(id),
            QVariant(), precio, precio, precio, precio, precio, precio, 5.0, descLista, redondeo};
}

inline QByteArray productoParam(const QVariantMap& record, const QList<QVariantList>& precios =
                                                               {precio(1, -1, 1000), precio(2, 1, 0, 10, 100), precio(3, 0, 700)},
                                const QVariantList& company = empresa())
{
    return Reply()
        .table("result", kRegistroCols, {fd::rowOf(kRegistroCols, record)})
        .table("Precios", kPrecioCols, precios)
        .table("Costos", {"CodigoLst:S20", "Precio:C", "PrecioIVA:C", "ValorIVA:C", "ValorUtilidad:C", "Utilidad:C"},
               {{"L1", 1000, 1190, 190, 200, 20}})
        .table("Empresa", kEmpresaCols, {company});
}

// The forms of other issues the list opens, as doubles that close at once.
inline const QStringList kDoubles{"TfrmStockInquirySald"};

// The lists of the health page's and the medicines page's image combos.
inline QByteArray paramSalud()
{
    return Reply()
        .table("Concepto", {"CodigoConc:S2", "NombreConc"}, {{"03", "CONSULTA"}, {"12", "MEDICAMENTOS"}, {"20", "OTROS"}})
        .table("Formulario", {"FormId:I", "NombreFrm"}, {{4, "HISTORIA GENERAL"}})
        .table("Grupos", {"GrupoId:I", "NombreGrp"}, {{10, "FARMACIA"}, {11, "LABORATORIO"}})
        .table("FormasMed", {"CodigoFrm:S5", "NombreFrm"}, {{"TAB", "TABLETA"}, {"JBE", "JARABE"}})
        .table("SeccionLab", {"SeccionId:I", "NombreSec"}, {{2, "QUIMICA"}});
}

// A product's suppliers or customers: one invoice line each.
inline const QStringList kTercCols{"NumeroNit:S15", "NombreTerc", "Cantidad:F", "Unidad:S5", "TipoDocId:S5",
                                   "Documento:L",   "FechaDoc:D", "AnexosId:I"};

class ProductCatalogFixture : public moduletest::ModuleFixture {
protected:
    ProductCatalogFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        // Once per program: a class registered again is reported as a conflict.
        for (const QString& cls : kDoubles)
            if (!FormRegistry::isRegistered(cls))
                picklists::installDouble(cls);
        picklists::reset();
        reply("TInventar.getProductosParam",
              listReply({producto(55, "P55", "ACETAMINOFEN"), producto(57, "P57", "JABON", "AC", "S"),
                         producto(58, "P58", "GUANTES", "SU")}));
        reply("TInventar.getProductoParam", productoParam(registro()));
        reply("TInventar.getProductoParamSalud", paramSalud());
        // The editor's look-ups find the record's own family, group and rate.
        reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "NombreFam"}, {{3, "ASEO"}}));
        reply("TInventar.getGrupoProdXCod",
              Reply().table("result", {"GrupoId:I", "NombreGrp", "NivelGrupo:S1"}, {{4, "JABONES", "D"}}));
        reply("TInventar.getTarifaImptoXCod", Reply().table("result", {"TarifaId:I", "NombreTarf"}, {{2, "IVA 19 %"}}));
        // No stored photo.
        server.on(QStringLiteral("TInventar.getFotoProducto"), StandInReply::object("{}"));
        reply("TInventar.getProveedoresProducto", Reply().table("result", kTercCols, {}));
        reply("TInventar.getClientesProducto", Reply().table("result", kTercCols, {}));
        // The stock cards: one inventory month, no movement.
        reply("TInventar.getPeriodosInv", Reply().table("result", {"PeriodoId:I", "NombrePer"}, {{202403, "MARZO 2024"}}));
        reply("TInventar.getMovimientoKardexImpr", Reply().table("result", {"FechaMov:D", "CantidadInv:C"}, {}));
        reply("TInventar.getMovimientoKdxImpr", Reply().table("result", {"FechaMov:D", "Entrada:C"}, {}));
        // A product without bar codes of its own.
        reply("TInventar.getProductosCodBarras",
              Reply()
                  .table("result", {"ProductoId:I", "ItemBarId:I", "CodigoAlt:S20", "UnidadAlt:I", "LoteNro:S30"}, {})
                  .table("Producto", {"ProductoId:I", "CodigoProd:S15", "NombreProd", "DetalleInv:S1"},
                         {{55, "P55", "ACETAMINOFEN", "N"}}));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }

    // A session of its own (a fresh cache of rights) on that server generation.
    void freshSession(const QString& AName, const QString& AVersion = QStringLiteral("4.0"))
    {
        catalog.reset();
        shell.reset();
        dm.reset();
        dm = moduletest::openSession(server, sessionId + AName);
        dm->svrParams().setValue(QStringLiteral("VERSION"), AVersion);
        shell = std::make_unique<fd::TestShell>(dm.get(), [](const QString& lib, const QString& cls) {
            ModuleLoader::ensureClass(lib, cls, ProgramFolder::path(),
                                      [](const QString& c) { return FormRegistry::isRegistered(c); });
        });
        catalog = std::make_unique<fd::CatalogDriver>(*shell, library);
    }

    // Types the text into the box as the user does (its old text selected and replaced)
    // and leaves it: the message its check refused with, "" when accepted.
    static QString enter(QObject* f, const QString& control, const QString& text)
    {
        auto* e = fd::find<QLineEdit>(f, control);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        try {
            DataEditor::of(e)->postEditValue();
        } catch (const AppError& x) {
            return x.message();
        }
        return QString();
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogView"), lines));
    }
    static void focusProduct(CatalogListForm& list, int id)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QStringLiteral("ProductoId"), id));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }
    static Action* action(CatalogListForm& list, const char* name)
    {
        return list.acManager->find(QLatin1String(name));
    }
    static bool enabled(CatalogListForm& list, const char* name)
    {
        list.updateActions();
        Action* a = action(list, name);
        return a && a->isEnabled();
    }
    static bool shown(CatalogListForm& list, const char* field)
    {
        GridColumn* c = list.tvDatos->columnByField(QLatin1String(field));
        return c && c->Visible();
    }
    static QStringList shownFields(CatalogListForm& list)
    {
        QStringList out;
        for (GridColumn* c : list.tvDatos->visibleColumns())
            out << c->FieldName();
        return out;
    }
    // The "Params" row of the latest list call, as field -> value.
    QVariantMap lastFilter() const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TInventar.getProductosParam"));
        if (all.isEmpty())
            return {};
        const QList<QVariantMap> rows = fd::tableRows(all.last().param(QStringLiteral("Params")));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }
    QStringList column(CatalogListForm& list, const char* field) const
    {
        return catalog->column(list.tbDatos(), QLatin1String(field));
    }
};

} // namespace pc
