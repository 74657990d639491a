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

// The forms of other issues the list opens, as doubles that close at once.
inline const QStringList kDoubles{"TfrmProductCatalogEdit", "TfrmProductCatalogIBar", "TfrmStockInquirySald",
                                  "TfrmProductCatalogKarx", "TfrmProductCatalogKdxr", "TfrmProductCatalogTerc",
                                  "TfrmProductCatalogVBar", "TfrmProductCatalogVCom", "TfrmProductCatalogVarb"};

class ProductCatalogFixture : public moduletest::ModuleFixture {
protected:
    ProductCatalogFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        for (const QString& cls : kDoubles)
            picklists::installDouble(cls);
        picklists::reset();
        reply("TInventar.getProductosParam",
              listReply({producto(55, "P55", "ACETAMINOFEN"), producto(57, "P57", "JABON", "AC", "S"),
                         producto(58, "P58", "GUANTES", "SU")}));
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
