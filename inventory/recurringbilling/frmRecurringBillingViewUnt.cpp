// "Facturación Periódica": the server issues in one run the sales invoices due under the
// recurring-billing contracts, from a billing template, of one contract or of all. The form
// checks the template, the invoice type, the payment form and the contract as they are
// typed, requires what the run needs, and writes what was issued, with the errors, as the
// text file "Facturas_<n>.txt" of Temp, which it opens. It checks no right of its own.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/recurringbilling/dmRecurringBillingUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QString rowText(const TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

// One line of the report: the invoice, its customer, its contract and its error.
QString invoiceLine(const TClientDataSet& ARow)
{
    QString line = rowText(ARow, "TipoDocId") + QLatin1Char('-') + rowText(ARow, "Documento") + QStringLiteral("  CLIENTE: ")
                   + rowText(ARow, "NumeroNit") + QLatin1Char(' ') + rowText(ARow, "NombreTerc");
    TField* contrato = ARow.FindField(QStringLiteral("ContratoId"));
    if (contrato && contrato->AsInteger() > 0)
        line += QStringLiteral("  CONTRATO: ") + rowText(ARow, "ContratoNro");
    if (const QString error = rowText(ARow, "msgError"); !error.isEmpty())
        line += QStringLiteral("  ERROR: ") + error;
    return line;
}

// The form's own steps, defined after it.
void requireValues(ProcessPanel& p);
void addParams(ProcessPanel& p, TTCPClient& cn);

const ProcessSpec kBilling{
    .formClass = "TfrmRecurringBillingView",
    .caption = "Facturación Periódica",
    .page = " Facturación Periódica ",
    .library = kRecurringBillingBpl,
    .dataModule = [](QObject* o) { return new TdmRecurringBilling(o); },
    .steps = {{.name = "acGenerar",
               .button = "Generar Facturas",
               .checks = requireValues,
               .cls = "TInventar",
               .method = "FacturarContratos",
               .params = addParams,
               .done =
                   [](ProcessPanel&, TClientDataSet& rows) {
                       return rows.Active() && !rows.IsEmpty()
                                  ? QString()
                                  : QStringLiteral("No se encontró facturas pendientes de generar para el periodo especificado");
                   },
               .rowLine = invoiceLine,
               .rowsFile = "Facturas",
               .reload = false}},
    .lookups = true,
};

class TfrmRecurringBillingView : public ProcessPanel {
public:
    explicit TfrmRecurringBillingView(QObject* AOwner = nullptr) : ProcessPanel(kBilling, AOwner) {}

    TdmRecurringBilling& data() { return *static_cast<TdmRecurringBilling*>(dmLocal()); }

    // In this order: template, invoice type, invoice date, payment form, description.
    void requireValues()
    {
        FormHelpers::requireValue(edPlantillaId, QStringLiteral("No se ha especificado la plantilla de Facturación"));
        if (edTipoDoc->text().trimmed().isEmpty())
            RaiseException(cbTipoDocId, QStringLiteral("No se ha especificado el tipo de Factura a Generar"));
        FormHelpers::requireValue(edFechaDoc, QStringLiteral("No se ha especificado la fecha de la Factura"));
        FormHelpers::requireValue(edFormaPagId, QStringLiteral("No se ha especificado la forma de pago"));
        FormHelpers::requireValue(edDescripcion, QStringLiteral("No se ha especificado la descripción para las facturas"));
    }

    // The parameter record from the editors (the due date whether shown or not), sent whole.
    // The template box has the focus again once the run ends, however it ends.
    void addParams(TTCPClient& ACall)
    {
        postDeferred([this] { edPlantillaId->setFocus(); });
        TClientDataSet* params = data().tbParams;
        if (params->IsEmpty())
            params->Append();
        else
            params->Edit();
        const auto put = [params](const char* AField, const QVariant& AValue) {
            TField* f = params->FieldByName(QLatin1String(AField));
            if (!AValue.isValid() || AValue.isNull())
                f->Clear();
            else if (AValue.typeId() == QMetaType::QDateTime)
                f->SetAsDateTime(AValue.toDateTime());
            else if (AValue.typeId() == QMetaType::LongLong || AValue.typeId() == QMetaType::Int)
                f->SetAsInteger(AValue.toInt());
            else
                f->SetAsString(AValue.toString());
        };
        put("PlantillaId", int(edPlantillaId->Tag()));
        put("FormaPagId", int(edFormaPagId->Tag()));
        put("ContratoId", int(edContratoId->Tag()));
        put("TipoDocId", edTipoDoc->text().trimmed());
        put("FechaDoc", edFechaDoc->isNull() ? QVariant() : QVariant(edFechaDoc->Date()));
        put("Vencimiento", edVencimiento->isNull() ? QVariant() : QVariant(edVencimiento->Date()));
        put("Descripcion", edDescripcion->Text());
        params->Post();
        ACall.AddParam(QStringLiteral("Params"), params);
    }

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        const auto lookup = [this](const char* AName) {
            auto* c = new LookupComboBox(this, QLatin1String(AName));
            c->Properties().CharCase = TEditCharCase::ecUpperCase;
            return c;
        };
        const auto named = [this](QWidget* ABox, const char* ALabel) {
            auto* row = new QHBoxLayout;
            auto* l = new QLabel(this);
            l->setObjectName(QLatin1String(ALabel));
            row->addWidget(ABox);
            row->addWidget(l, 1);
            return std::pair{row, l};
        };
        edPlantillaId = lookup("edPlantillaId");
        auto [plantilla, lbPlantilla] = named(edPlantillaId, "lbPlantillaId");
        form.addRow(QStringLiteral("Plantilla :"), plantilla);
        cbTipoDocId = new ImageComboBox(this, QStringLiteral("cbTipoDocId"));
        cbTipoDocId->setMinimumWidth(110);
        auto [tipo, lbTipo] = named(cbTipoDocId, "lbTipoDocId");
        lbTipoDocId = lbTipo;
        form.addRow(QStringLiteral("Tipo Factura :"), tipo);
        // The type chosen, as the payment form's look-up and the required check read it.
        edTipoDoc = new LookupComboBox(this, QStringLiteral("edTipoDoc"));
        edTipoDoc->hide();
        edFormaPagId = lookup("edFormaPagId");
        auto [pago, lbPago] = named(edFormaPagId, "lbFormaPagId");
        form.addRow(QStringLiteral("Forma Pago :"), pago);
        edContratoId = lookup("edContratoId");
        auto [contrato, lbContrato] = named(edContratoId, "lbContratoId");
        form.addRow(QStringLiteral("Contrato :"), contrato);
        edFechaDoc = new DateEdit(this, QStringLiteral("edFechaDoc"));
        form.addRow(QStringLiteral("Fecha Factura :"), edFechaDoc);
        edVencimiento = new DateEdit(this, QStringLiteral("edVencimiento"));
        lbVencimiento = new QLabel(QStringLiteral("Vencimiento :"), this);
        lbVencimiento->setObjectName(QStringLiteral("lbVencimiento"));
        lbVencimiento->setBuddy(edVencimiento);
        form.addRow(lbVencimiento, edVencimiento);
        edDescripcion = new Memo(this, QStringLiteral("edDescripcion"));
        edDescripcion->setMaximumHeight(90);
        form.addRow(QStringLiteral("Descripción :"), edDescripcion);

        const QDateTime today = naive::today();
        edFechaDoc->setDate(today);
        edVencimiento->setDate(today.addDays(7));

        FFindCont = new TFindCont4(this, dmLocal()->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarPlantillaFact(edPlantillaId);
        FFindCont->BuscarFormaPagoTDoc(edFormaPagId, QStringLiteral("FV"), edTipoDoc);

        bindLookupCheck(*edPlantillaId, lbPlantilla,
                        {.objectName = QStringLiteral("edPlantillaId"),
                         .cls = QStringLiteral("TInventar"),
                         .method = QStringLiteral("getPlantillaXCodigo"),
                         .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPlan")}},
                         .refusals = {{.kind = CodeRefusal::NoRow,
                                       .message = QStringLiteral("El código de Plantilla de Facturación especificado no es válido")}},
                         .tagField = QStringLiteral("PlantillaId"),
                         .labelObject = QStringLiteral("lbPlantillaId"),
                         .labelField = QStringLiteral("NombrePlan")});
        // The due date counts only for a credit payment form (TipoCtaId 3).
        bindLookupCheck(*edFormaPagId, lbPago,
                        {.objectName = QStringLiteral("edFormaPagId"),
                         .cls = QStringLiteral("TInventar"),
                         .method = QStringLiteral("getFormaPagoXCod"),
                         .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPago")}},
                         .refusals = {{.kind = CodeRefusal::NoRow,
                                       .message = QStringLiteral("La forma de pago especificada no es una forma de pago válida")}},
                         .tagField = QStringLiteral("FormaPagId"),
                         .labelObject = QStringLiteral("lbFormaPagId"),
                         .labelField = QStringLiteral("NombrePago"),
                         .after = [this](TClientDataSet& AReply, DataEditor&) {
                             TField* tipo = AReply.FindField(QStringLiteral("TipoCtaId"));
                             const bool credito = tipo && tipo->AsInteger() == 3;
                             edVencimiento->setVisible(credito);
                             lbVencimiento->setVisible(credito);
                         }});
        bindLookupCheck(*edContratoId, lbContrato,
                        {.objectName = QStringLiteral("edContratoId"),
                         .cls = QStringLiteral("TInventar"),
                         .method = QStringLiteral("getContratoXNro"),
                         .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("ContratoNro")}},
                         .refusals = {{.kind = CodeRefusal::NoRow,
                                       .message = QStringLiteral("El número de contrato especificado no es válido")}},
                         .tagField = QStringLiteral("ContratoId"),
                         .labelObject = QStringLiteral("lbContratoId"),
                         .labelField = QStringLiteral("NombreTerc")});
        connect(cbTipoDocId, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { tipoChanged(); }); });
        setFocusCtl(edPlantillaId);
    }

    // The sales-invoice types, once; the binders answer from then on.
    void load() override
    {
        TdmRecurringBilling& dm = data();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("Alcance"), QStringLiteral("FV"));
            call->getDataSet(dm.tbTiposDoc, nullptr, QStringLiteral("result"), true);
        }
        {
            const QSignalBlocker block(cbTipoDocId);
            cbTipoDocId->Items().Clear();
            if (dm.tbTiposDoc->Active())
                FormHelpers::forEachRow(*dm.tbTiposDoc, [&] {
                    const QString code = FormHelpers::fieldText(dm.tbTiposDoc, QStringLiteral("TipoDocId"));
                    cbTipoDocId->Items().Add(code, code);
                });
            cbTipoDocId->setItemIndex(-1);
        }
        tipoChanged();
        FFindCont->setActive(true);
    }

private:
    void tipoChanged()
    {
        const QString code = cbTipoDocId->ItemIndex() >= 0 ? cbTipoDocId->editValue().toString() : QString();
        TClientDataSet* tipos = data().tbTiposDoc;
        const bool found = !code.isEmpty() && tipos->Active() && tipos->Locate(QStringLiteral("TipoDocId"), code);
        lbTipoDocId->setText(found ? FormHelpers::fieldText(tipos, QStringLiteral("NombreTDoc")) : QString());
        edTipoDoc->setText(code);
    }

    LookupComboBox* edPlantillaId = nullptr;
    ImageComboBox* cbTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LookupComboBox* edTipoDoc = nullptr;
    LookupComboBox* edFormaPagId = nullptr;
    LookupComboBox* edContratoId = nullptr;
    DateEdit* edFechaDoc = nullptr;
    DateEdit* edVencimiento = nullptr;
    QLabel* lbVencimiento = nullptr;
    Memo* edDescripcion = nullptr;
    TFindCont4* FFindCont = nullptr;
};

void requireValues(ProcessPanel& p)
{
    static_cast<TfrmRecurringBillingView&>(p).requireValues();
}

void addParams(ProcessPanel& p, TTCPClient& cn)
{
    static_cast<TfrmRecurringBillingView&>(p).addParams(cn);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmRecurringBillingView);
