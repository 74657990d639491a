#pragma once
// What the PurchaseInvoices tests start from: the module fixture over
// "PURCHASEINVOICES.BPL", the doubles of the forms built with later work and of other
// modules' forms, a memory clipboard, a recording desktop, a manual clock, and compact
// list rows whose values a test overrides by name.
//
//   replyList({doc({{"Estado", "CE"}})});
//   TfrmBase* list = openList("REMISIONENT");
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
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
        picklists::install();
        for (const char* cls : {"TfrmPurchaseInvoicesFind", "TfrmPurchaseInvoicesEdit", "TfrmPurchaseInvoicesFact",
                                "TfrmPurchaseInvoicesPago", "TfrmPurchaseInvoicesDPrc", "TfrmPurchaseInvoicesIFac",
                                "TfrmPurchaseInvoicesIBar", "TfrmPurchaseInvoicesImFE", "TfrmAccountingVouchersCNum",
                                "TfrmStockMovementsEdit", "TfrmSupportRequestsArch"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        if (dm->svrParams().indexOf(QStringLiteral("Modulos")) >= 0)
            dm->svrParams().removeAt(dm->svrParams().indexOf(QStringLiteral("Modulos")));
        ModuleFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
    }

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

    ManualClock clock{naive::dateTime(2024, 3, 1, 8, 0)};
    ScopedClock scopedClock{clock};
    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    StringListHolder modules;
};

} // namespace pitest
