// "Liquidación de Contrato" (detail): the concept lines of one settlement with the
// liquidation log of each line and the settlement's totals; lines are added, changed and
// removed through the line editor while the settlement is open, and each change brings
// the totals computed again, which the list takes when the detail closes.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kMontoLineas = "#,0;-#,0;#";

QString textoCabecera(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbLiquida"), QLatin1String(AField));
}

QString codigoYNombre(CatalogListForm& AForm, const char* ACode, const char* AName)
{
    return textoCabecera(AForm, ACode) + QStringLiteral(" - ") + textoCabecera(AForm, AName);
}

const CatalogListSpec kLiqd{
    .formClass = "TfrmContractSettlementLiqd",
    .caption = "Liquidación de Contrato",
    .library = kContractSettlementLibrary,
    .editorClass = "TfrmContractSettlementItem",
    .contextKeys = {"LiquidaId"},
    .list = {.method = "getDetalleLiquidacionCont", .params = {ctx("LiquidaId")}, .target = "tbDetalle",
             .sides = {{"Liquidacion", "tbLiquida"}}, .index = "ItemId"},
    .columns = {{.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Item", .align = Qt::AlignRight,
                 .sortable = false, .filtering = false},
                {.objectName = "tvDatosNombreConc", .field = "NombreConc", .caption = "Concepto de Liquidación"},
                {.objectName = "tvDatosCantidad", .field = "Cantidad", .caption = "Cantidad", .format = "#,0.00;-#,0.00;#"},
                {.objectName = "tvDatosDevengado", .field = "Devengado", .caption = "Devengado", .format = kMontoLineas},
                {.objectName = "tvDatosDescuento", .field = "Descuento", .caption = "Descuento", .format = kMontoLineas},
                {.objectName = "tvDatosValorBase", .field = "ValorBase", .caption = "Valor Base", .format = kMontoLineas},
                {.objectName = "tvDatosValorEmpr", .field = "ValorEmpr", .caption = "Aporte Empresa", .format = kMontoLineas},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "NumeroNit"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Tercero"}},
    .editorParams = {ctxLine("LiquidaId"), rowLine("ItemId", "", "0"), opLine()},
    .keyFields = {"ItemId"},
    .resultName = "Novedad",
    .gates = {{.rule = fixedRule(kContractSettlementLibrary, "MOD"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .excelName = "Detalle Liquidación",
    .dataModule = makeContractSettlementData,
    .hints = {"Nuevo Concepto", "Modificar Concepto", "Eliminar Concepto"},
    .header = {{.caption = "Empleado :", .value = [](CatalogListForm& f) { return codigoYNombre(f, "NumeroNit", "NombreTerc"); }},
               {.caption = "Causa Retiro :", .value = [](CatalogListForm& f) { return codigoYNombre(f, "CodigoRet", "NombreRet"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return textoCabecera(f, "Descripcion"); }},
               {.caption = "Liquidación :", .value = [](CatalogListForm& f) { return textoCabecera(f, "LiquidaId"); }},
               {.caption = "Fecha :", .value = [](CatalogListForm& f) { return textoCabecera(f, "FechaLiq"); }}},
};

class TfrmContractSettlementLiqd : public CatalogListForm {
public:
    explicit TfrmContractSettlementLiqd(QObject* AOwner = nullptr) : CatalogListForm(kLiqd, AOwner) {}

protected:
    void createActions() override;
    void afterLoad() override { MostrarDatosForma(); }
    void afterEdit(TRecOperation AOp, StringList& AResults) override;

private:
    bool abierta() const { return str(QStringLiteral("tbLiquida"), QStringLiteral("Estado")) == QLatin1String("AC"); }
    // The totals of the header and the log of the focused line.
    void MostrarDatosForma();
    void MostrarLog();

    Memo* edLiquidaLog = nullptr;
    QLabel* lbDevengados = nullptr;
    QLabel* lbDescuentos = nullptr;
    QLabel* lbNetoPagar = nullptr;
};

void TfrmContractSettlementLiqd::createActions()
{
    // The line actions' own bar, docked in the form.
    tbMenu->setWindowTitle(QStringLiteral("Concepto Liquidación"));
    // The line's number is shown, never the cell the cursor stands on.
    if (GridColumn* item = tvDatos->columnByName(QStringLiteral("tvDatosItemId")))
        item->Options.Focusing = false;
    // New lines and removals only while the settlement is open.
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && abierta()); });
    acEliminar->setUpdateHandler(
        [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && abierta()); });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnLiquidaLog"));
    auto* row = new QHBoxLayout(bottom);
    edLiquidaLog = new Memo(bottom, QStringLiteral("edLiquidaLog"));
    edLiquidaLog->setReadOnly(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    edLiquidaLog->setFont(mono);
    edLiquidaLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    edLiquidaLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    row->addWidget(edLiquidaLog, 1);
    auto* totals = new QGridLayout;
    int line = 0;
    for (auto [caption, label, name] : {std::tuple{"Devengados :", &lbDevengados, "lbDevengados"},
                                        std::tuple{"Descuentos :", &lbDescuentos, "lbDescuentos"},
                                        std::tuple{"Neto a Pagar :", &lbNetoPagar, "lbNetoPagar"}}) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), bottom), line, 0);
        *label = new QLabel(bottom);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(*label, line++, 1);
    }
    row->addLayout(totals);
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->addWidget(bottom);
    tvDatos->OnFocusedRecordChanged = [this] { MostrarLog(); };
}

void TfrmContractSettlementLiqd::MostrarDatosForma()
{
    TClientDataSet* header = dataset(QStringLiteral("tbLiquida"));
    const auto total = [header](const char* AField) {
        const TField* f = header->Active() && !header->IsEmpty() ? header->FindField(QLatin1String(AField)) : nullptr;
        return f ? f->DisplayText() : QString();
    };
    lbDevengados->setText(total("Devengados"));
    lbDescuentos->setText(total("Descuentos"));
    lbNetoPagar->setText(total("NetoPagar"));
    MostrarLog();
}

void TfrmContractSettlementLiqd::MostrarLog()
{
    edLiquidaLog->setPlainText(hasRow() ? rowValue(QStringLiteral("LiquidaLog")) : QString());
}

void TfrmContractSettlementLiqd::afterEdit(TRecOperation, StringList& AResults)
{
    TClientDataSet* header = dataset(QStringLiteral("tbLiquida"));
    UpdateRecordEdit(header, AResults, QStringLiteral("Liquidacion"), rcMod, QStringLiteral("LiquidaId"));
    // What the list takes into its row when the detail closes.
    AddResultParam(QStringLiteral("Liquidacion"), header, true);
    AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    for (int i = 0; i < kLiqd.header.size(); ++i)
        if (QLabel* value = headerValue(i))
            value->setText(kLiqd.header.at(i).value(*this));
    MostrarDatosForma();
}

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementLiqd);
