// "Retenciones Venta": the withholding rates (income tax, VAT, industry-and-commerce tax,
// CREE) the client withholds on a sales or health invoice. Each code box takes a rate by
// its code; an emptied box withholds nothing of its kind (its rate id goes back to 0).
// The invoice row goes to the server, which works the withholdings out, and comes back
// as "Factura".
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One withholding: its caption, the invoice's code, name and rate id fields, the rate
// kind its look-up offers and the option its rate list opens with.
struct Withholding {
    const char* caption;
    const char* code;
    const char* name;
    const char* rateId;
    int kind;
    const char* option;
};

const Withholding kWithholdings[] = {
    {"Ret. Renta :", "CodTarRta", "NomTarRta", "TarifaRetRta", 2, "OpcionId=FTE"},
    {"Ret. IVA :", "CodTarIva", "NomTarIva", "TarifaRetIva", 5, "OpcionId=RIV"},
    {"Ret. ICA :", "CodTarIca", "NomTarIca", "TarifaRetIca", 3, "OpcionId=ICA"},
    {"Ret. CREE :", "CodTarCre", "NomTarCre", "TarifaRetCre", 4, "OpcionId=CRE"},
};

QString boxName(const Withholding& AWithholding) { return QStringLiteral("db") + QLatin1String(AWithholding.code); }

} // namespace

class TfrmSalesInvoicesRetn : public TfrmBase {
public:
    explicit TfrmSalesInvoicesRetn(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesRetn"));
        setCaption(QStringLiteral("Retenciones Venta"));
        auto* v = new QVBoxLayout(this);
        tsRetenciones = new QGroupBox(QStringLiteral(" Retenciones Venta "), this);
        tsRetenciones->setObjectName(QStringLiteral("tsRetenciones"));
        auto* g = new QGridLayout(tsRetenciones);
        int row = 0;
        for (const Withholding& w : kWithholdings) {
            auto* box = new LookupComboBox(tsRetenciones, boxName(w));
            box->Properties().CharCase = TEditCharCase::ecUpperCase;
            auto* name = new Label(QString(), tsRetenciones, QStringLiteral("db") + QLatin1String(w.name));
            name->setMinimumWidth(260);
            auto* l = new QLabel(QString::fromUtf8(w.caption), tsRetenciones);
            l->setBuddy(box);
            g->addWidget(l, row, 0);
            g->addWidget(box, row, 1);
            g->addWidget(name, row++, 2);
            FBoxes << box;
            FNames << name;
        }
        g->setColumnStretch(2, 1);
        v->addWidget(tsRetenciones);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this, true);
        salesdlg::grantModify(*this, *tsRetenciones, *btAceptar);
        FFindCont = new TFindCont3(this, dmLocal->svrFind);
        QList<PickBinding> lists;
        for (int i = 0; i < FBoxes.size(); ++i) {
            const Withholding& w = kWithholdings[i];
            FFindCont->BuscarTarifaImp(FBoxes[i], w.kind);
            lists.append({.objectName = boxName(w),
                          .library = QStringLiteral("INVENTORYSETTINGS.BPL"),
                          .cls = QStringLiteral("TfrmInventorySettingsTImp"),
                          .extra = {QString::fromLatin1(w.option)}});
        }
        FPickLists = new PickListOpener(*this, lists);
        FPickLists->beforeWrite = [this](const PickBinding&) {
            if (TClientDataSet* f = dmLocal->tbFactura; f->Active() && !f->IsEmpty() && f->State() == dsBrowse)
                f->Edit();
        };

        const FormHelpers::ScopeExit done([this] {
            dmLocal->svrCont->CloseConexion();
            FFindCont->setActive(true);
        });
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        TClientDataSet* factura = dmLocal->tbFactura;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVentaRet"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
            call->getDataSet(factura, nullptr, QStringLiteral("result"), true);
        }
        if (!factura->Active() || factura->IsEmpty())
            throw AppError(QStringLiteral("No fue posible leer las retenciones del documento %1-%2.")
                               .arg(key.tipoDocId)
                               .arg(key.documento));
        const CodeCheckEnv env{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .record = factura,
                               .form = this};
        for (int i = 0; i < FBoxes.size(); ++i) {
            const Withholding& w = kWithholdings[i];
            if (factura->FindField(QLatin1String(w.code)))
                FBoxes[i]->setDataBinding(dsFactura, QLatin1String(w.code));
            if (factura->FindField(QLatin1String(w.name)))
                FNames[i]->setDataBinding(dsFactura, QLatin1String(w.name));
            // The rate id goes back to 0 first: an emptied or unknown code withholds nothing.
            CodeCheck rate = taxRateCheck(boxName(w));
            rate.tagField.clear();
            rate.preClear = {QLatin1String(w.rateId)};
            rate.clearWhenEmpty = true;
            rate.clearToZero = true;
            rate.emptiedClears = {QLatin1String(w.name)};
            rate.assign = {{QLatin1String(w.rateId), QStringLiteral("TarifaId")}, {QLatin1String(w.name), QStringLiteral("NombreTarf")}};
            bindCodeCheck(*FBoxes[i], std::move(rate), env);
        }
        dsFactura->SetDataSet(factura);
        setFocusCtl(FBoxes.first());
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        recheckCodeBoxes(this);
        TClientDataSet* factura = dmLocal->tbFactura;
        if (factura->State() == dsEdit || factura->State() == dsInsert)
            factura->Post();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRetencionVenta"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Registro"), factura);
            // The saved document goes back, or none: never the rate the boxes looked up last.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    QGroupBox* tsRetenciones = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QList<LookupComboBox*> FBoxes;
    QList<Label*> FNames;
    TFindCont3* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesRetn);
