// "Consumo Facturación ": the server creates one inventory note (scope "NI") that consumes
// from a warehouse the components of the combos and services invoiced between two dates,
// for the invoice types checked (every type when none is). After a run that went through,
// the range moves on to the day after it, ready for the next run. No right of its own is
// checked.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/comboconsumption/dmComboConsumptionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

void requireRange(ProcessPanel& p);
void addRun(ProcessPanel& p, TTCPClient& cn);
QString noteCreated(ProcessPanel& p, TClientDataSet& rows);

const ProcessSpec kConsumption{
    .formClass = "TfrmComboConsumptionView",
    .caption = "Consumo Facturación ",
    .page = " Consumo Facturación ",
    .library = kComboConsumptionBpl,
    .dataModule = [](QObject* o) { return new TdmComboConsumption(o); },
    .steps = {{.name = "acGenerar",
               .text = "Este proceso genera Nota de Inventario para consumir los componentes de servicios facturados entre Fechas.",
               .button = "Generar Nota de Consumo",
               .checks = requireRange,
               .cls = "TInventar",
               .method = "GenerarNICombosFact",
               .params = addRun,
               .done = noteCreated,
               .reload = false}},
    .lookups = true,
};

class TfrmComboConsumptionView : public ProcessPanel {
public:
    explicit TfrmComboConsumptionView(QObject* AOwner = nullptr) : ProcessPanel(kConsumption, AOwner) {}

    // In this order: the two dates, the note's type, and its number when it is typed by hand.
    void requireValues()
    {
        FormHelpers::requireValue(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial de Facturación"));
        FormHelpers::requireValue(edFechaDoc, QStringLiteral("No se ha especificado la Fecha para generar la Nota de Inventario"));
        FormHelpers::requireValue(edTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento para la Nota de Inventario"));
        if (edDocumento->isEnabled() && edDocumento->Value() == 0)
            RaiseException(edDocumento, QStringLiteral("No se ha especificado el número de Documento para la Nota de Inventario"));
    }

    // The checked invoice types, in list order: each code quoted (a quote inside doubled,
    // so a code the user gave the type reaches the server as data), joined by commas.
    QString tiposDoc() const
    {
        return quotedCodes(clTiposDoc->checkedCodes(), CodeListShape::Quoted);
    }

    void addParams(TTCPClient& ACall)
    {
        ACall.AddParam(QStringLiteral("FechaIni"), edFechaIni->Date());
        ACall.AddParam(QStringLiteral("FechaDoc"), edFechaDoc->Date());
        ACall.AddParam(QStringLiteral("TipoDocId"), edTipoDocId->text().trimmed());
        ACall.AddParam(QStringLiteral("Documento"), edDocumento->text().trimmed());
        ACall.AddParam(QStringLiteral("TiposDoc"), tiposDoc());
        ACall.AddParam(QStringLiteral("BodegaId"), int(edBodegaId->Tag()));
    }

    // The note created, when the server made one; the range moves on either way.
    QString afterRun(TClientDataSet& ARows)
    {
        const QString created = FormHelpers::fieldInt(&ARows, QStringLiteral("MovitoId")) > 0
                                    ? QStringLiteral("Se creó la Nota de Inventario ")
                                          + FormHelpers::fieldText(&ARows, QStringLiteral("TipoDocId")) + QStringLiteral(" - ")
                                          + FormHelpers::fieldText(&ARows, QStringLiteral("Documento"))
                                    : QString();
        const QDateTime next = edFechaDoc->Date().addDays(1);
        edFechaIni->setDate(next);
        edFechaDoc->setDate(next);
        edFechaIni->setFocus();
        return created;
    }

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        const auto named = [this](QWidget* ABox, const char* ALabel) {
            auto* row = new QHBoxLayout;
            auto* l = new QLabel(this);
            l->setObjectName(QLatin1String(ALabel));
            row->addWidget(ABox);
            row->addWidget(l, 1);
            return std::pair{row, l};
        };
        edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
        form.addRow(QStringLiteral("Fecha Inicial :"), edFechaIni);
        edFechaDoc = new DateEdit(this, QStringLiteral("edFechaDoc"));
        form.addRow(QStringLiteral("Fecha Final :"), edFechaDoc);
        edTipoDocId = new LookupComboBox(this, QStringLiteral("edTipoDocId"));
        edTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
        auto [tipo, lbTipo] = named(edTipoDocId, "lbTipoDocId");
        form.addRow(QStringLiteral("Tipo Documento :"), tipo);
        edDocumento = new CalcEdit(this, QStringLiteral("edDocumento"));
        edDocumento->setDisplayFormat(QStringLiteral("0"));
        edDocumento->setValue(0);
        edDocumento->setEnabled(false);
        form.addRow(QStringLiteral("&Número :"), edDocumento);
        clTiposDoc = new CheckListBox(this, QStringLiteral("clTiposDoc"));
        clTiposDoc->EmptyText = QStringLiteral("Todos los Tipos de Factura");
        clTiposDoc->setMaximumHeight(110);
        form.addRow(QStringLiteral("Tipos de &Factura :"), clTiposDoc);
        edBodegaId = new LookupComboBox(this, QStringLiteral("edBodegaId"));
        edBodegaId->Properties().CharCase = TEditCharCase::ecUpperCase;
        auto [bodega, lbBodega] = named(edBodegaId, "lbBodegaId");
        form.addRow(QStringLiteral("Bodega :"), bodega);

        const QDateTime today = naive::today();
        edFechaIni->setDate(today);
        edFechaDoc->setDate(today);

        FFindCont = new TFindCont(this, dmLocal()->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTipoDoc(edTipoDocId, QStringLiteral("'NI'"));
        FFindCont->BuscarBodega(edBodegaId);

        // A type numbered by hand ("M") has its number typed.
        CodeCheck tipoCheck = documentTypeCheck(QStringLiteral("edTipoDocId"));
        tipoCheck.labelObject = QStringLiteral("lbTipoDocId");
        tipoCheck.labelField = QStringLiteral("NombreTDoc");
        tipoCheck.after = [this](TClientDataSet& AReply, DataEditor&) {
            TField* numeracion = AReply.FindField(QStringLiteral("Numeracion"));
            edDocumento->setEnabled(numeracion && numeracion->AsString() == QLatin1String("M"));
        };
        bindLookupCheck(*edTipoDocId, lbTipo, tipoCheck);
        bindLookupCheck(*edBodegaId, lbBodega,
                        {.objectName = QStringLiteral("edBodegaId"),
                         .cls = QStringLiteral("TInventar"),
                         .method = QStringLiteral("getBodegaXCod"),
                         .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoBod")}},
                         .refusals = {{.kind = CodeRefusal::NoRow,
                                       .message = QStringLiteral("El código de bodega especificado no es una bodega válida")}},
                         .tagField = QStringLiteral("BodegaId"),
                         .labelObject = QStringLiteral("lbBodegaId"),
                         .labelField = QStringLiteral("NombreBod")});
        setFocusCtl(edTipoDocId);
    }

    // The sales invoices, their returns and debit notes the user may number, none checked.
    void load() override
    {
        TClientDataSet* tipos = static_cast<TdmComboConsumption*>(dmLocal())->tbTrabajo;
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
            call->getDataSet(tipos, nullptr, QStringLiteral("TiposDoc"), true);
        }
        clTiposDoc->clear();
        if (tipos->Active())
            FormHelpers::forEachRow(*tipos, [&] {
                const QString alcance = FormHelpers::fieldText(tipos, QStringLiteral("Alcance"));
                if (alcance != QLatin1String("FV") && alcance != QLatin1String("DV") && alcance != QLatin1String("ND"))
                    return;
                const QString code = FormHelpers::fieldText(tipos, QStringLiteral("TipoDocId"));
                const int i = clTiposDoc->addItem(code + QStringLiteral(" - ") + FormHelpers::fieldText(tipos, QStringLiteral("NombreTDoc")),
                                                  code);
                clTiposDoc->setItemShortText(i, code);
            });
        FFindCont->setActive(true);
    }

private:
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaDoc = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    CalcEdit* edDocumento = nullptr;
    CheckListBox* clTiposDoc = nullptr;
    LookupComboBox* edBodegaId = nullptr;
    TFindCont* FFindCont = nullptr;
};

void requireRange(ProcessPanel& p)
{
    static_cast<TfrmComboConsumptionView&>(p).requireValues();
}

void addRun(ProcessPanel& p, TTCPClient& cn)
{
    static_cast<TfrmComboConsumptionView&>(p).addParams(cn);
}

QString noteCreated(ProcessPanel& p, TClientDataSet& rows)
{
    return static_cast<TfrmComboConsumptionView&>(p).afterRun(rows);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmComboConsumptionView);
