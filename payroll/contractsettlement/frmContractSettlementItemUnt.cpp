// "Concepto de Liquidación": one concept line of a settlement, added by hand, changed or
// removed ("Retirar ...?"), with the amounts its concept's nature takes; the server
// answers the line as stored and the settlement's totals computed again.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/PageControl.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char* const kMonto = "#,##0.00";

const CatalogEditorSpec kItem{
    .formClass = "TfrmContractSettlementItem",
    .caption = "Concepto de Liquidación",
    .page = " Concepto de Liquidación ",
    .dataModule = makeContractSettlementData,
    .keys = {"LiquidaId", "ItemId"},
    .load = {.method = "getItemLiquidacionCont", .params = {ctx("LiquidaId"), ctx("ItemId")},
             .sides = {{"Liquidacion", "tbLiquida"}}},
    .fields = {{.objectName = "dbConceptoId", .field = "CodigoConc", .label = "&Concepto :", .kind = EditorKind::Lookup,
                .lookup = "BuscarConcepto", .nameField = "NombreConc", .upperCase = true},
               {.objectName = "dbUnidad", .field = "Unidad", .kind = EditorKind::Display, .beside = true},
               {.field = "Cantidad", .label = "&Cantidad :", .kind = EditorKind::Calc, .format = kMonto},
               {.field = "Devengado", .label = "De&vengado :", .kind = EditorKind::Calc, .format = kMonto},
               {.field = "Descuento", .label = "De&scuento :", .kind = EditorKind::Calc, .format = kMonto},
               {.field = "ValorEmpr", .label = "Aporte &Empresa :", .kind = EditorKind::Calc, .format = kMonto},
               {.field = "ValorBase", .label = "&Base Liquidación :", .kind = EditorKind::Calc, .format = kMonto},
               {.objectName = "dbTerceroId", .field = "NumeroNit", .label = "&Tercero :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "LiquidaLog", .kind = EditorKind::Memo, .sheet = "tsLiquidacion"}},
    .sheets = {{.objectName = "tsLiquidacion", .caption = "Datos Liquidación"}},
    .newDefaults = {{"Cantidad", 0}, {"Devengado", 0}, {"Descuento", 0}, {"ValorEmpr", 0}, {"ValorBase", 0},
                    {"Estado", "AC"}},
    .lockedOnModify = {"dbConceptoId"},
    .required = {{.objectName = "dbConceptoId", .message = "No se ha especificado un Concepto de Liquidación"}},
    .checks = {{.objectName = "dbConceptoId", .cls = "TNomina", .method = "getConceptoXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoConc"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El número de Concepto especificado no es válido"}},
                .assign = {{"ConceptoId", "ConceptoId"}, {"NombreConc", "NombreConc"}, {"Unidad", "Unidad"},
                           {"IndCartera", "IndCartera"}, {"IndCantidad", "IndCantidad"}, {"IndValor", "IndValor"},
                           {"IndSaldo", "IndSaldo"}}},
               {.objectName = "dbTerceroId", .cls = "TContable", .method = "getTerceroXNit",
                .params = {{.src = CodeCheckParam::Text, .name = "NumeroNit"}},
                .preClear = {"EntidadId"}, .clearWhenEmpty = true, .clearToZero = true,
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El número de Identificación especificado no es válido"}},
                .assign = {{"EntidadId", "TerceroId"}, {"NombreTerc", "NombreTerc"}}}},
    .saveMethod = "ActualizarItemLiquida",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Op}, {.src = SaveParam::Key, .name = "LiquidaId"}},
    .resultName = "Novedad",
    .saveSides = {{"Liquidacion", "tbLiquida"}},
    .gate = fixedRule(kContractSettlementLibrary, "MOD"),
    .gateDisablesPage = true,
};

class TfrmContractSettlementItem : public CatalogEditorForm {
public:
    explicit TfrmContractSettlementItem(QObject* AOwner = nullptr) : CatalogEditorForm(kItem, AOwner) {}

protected:
    void afterBuild() override;
    void afterLoad() override;
    void EliminarRegistro() override;
    void extraChecks() override;
    void afterSave() override;

private:
    // Earnings (natures 1 and 2) take "Devengado"; every other nature "Descuento" and
    // "Aporte Empresa".
    void HabilitarCampos(int ANaturaleza);
    void habilitar(const QString& AField, bool AOn);
    bool habilitado(const QString& AField) const;
    Currency valor(const QString& AField);
};

void TfrmContractSettlementItem::afterBuild()
{
    // The liquidation log is read as the server lays it out: fixed width, lines unbroken.
    if (auto* log = qobject_cast<QPlainTextEdit*>(control(QStringLiteral("dbLiquidaLog")))) {
        QFont mono(QStringLiteral("Courier New"));
        mono.setStyleHint(QFont::Monospace);
        log->setFont(mono);
        log->setLineWrapMode(QPlainTextEdit::NoWrap);
        log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    if (DataEditor* concepto = editor(QStringLiteral("dbConceptoId"))) {
        auto check = concepto->OnValidate;
        concepto->OnValidate = [this, check](QVariant& AValue, QString& AErrorText, bool& AError) {
            if (check)
                check(AValue, AErrorText, AError);
            TClientDataSet* reply = tbTrabajo();
            if (!AError && !AValue.toString().trimmed().isEmpty() && reply->Active() && !reply->IsEmpty())
                HabilitarCampos(reply->FieldByName(QStringLiteral("Naturaleza"))->AsInteger());
        };
    }
}

void TfrmContractSettlementItem::habilitar(const QString& AField, bool AOn)
{
    for (const QString& name : {QStringLiteral("db") + AField, QStringLiteral("lb") + AField})
        if (QWidget* w = findChild<QWidget*>(name))
            w->setEnabled(AOn);
}

bool TfrmContractSettlementItem::habilitado(const QString& AField) const
{
    // Its own state: a removal shows the whole page off and still checks the amounts.
    QWidget* w = control(QStringLiteral("db") + AField);
    return w && w->isEnabledTo(tsCaptura());
}

void TfrmContractSettlementItem::HabilitarCampos(int ANaturaleza)
{
    const bool devengado = ANaturaleza == 1 || ANaturaleza == 2;
    habilitar(QStringLiteral("Devengado"), devengado);
    habilitar(QStringLiteral("Descuento"), !devengado);
    habilitar(QStringLiteral("ValorEmpr"), !devengado);
}

void TfrmContractSettlementItem::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* rec = tbRegistro();
    const TField* naturaleza = rec->Active() ? rec->FindField(QStringLiteral("Naturaleza")) : nullptr;
    HabilitarCampos(naturaleza && !rec->IsEmpty() ? naturaleza->AsInteger() : 0);
    // Lines change only while the settlement is open.
    TClientDataSet* header = dataset(QStringLiteral("tbLiquida"));
    const TField* estado = header->Active() ? header->FindField(QStringLiteral("Estado")) : nullptr;
    if (!estado || header->IsEmpty() || estado->AsString() != QLatin1String("AC")) {
        btAceptar()->setEnabled(false);
        tsCaptura()->setEnabled(false);
    }
}

void TfrmContractSettlementItem::EliminarRegistro()
{
    setCaption(QStringLiteral("Retirar ") + spec().caption + QStringLiteral("?"));
    tsCaptura()->setEnabled(false);
}

Currency TfrmContractSettlementItem::valor(const QString& AField)
{
    const TField* f = tbRegistro()->FindField(AField);
    return f ? f->AsCurrency() : Currency();
}

void TfrmContractSettlementItem::extraChecks()
{
    const Currency aporte = valor(QStringLiteral("ValorEmpr"));
    if (habilitado(QStringLiteral("Devengado")) && valor(QStringLiteral("Devengado")) + aporte <= Currency())
        RaiseException(control(QStringLiteral("dbDevengado")),
                       QStringLiteral("No se ha especificado el valor a pagar por el concepto especificado"));
    if (habilitado(QStringLiteral("Descuento")) && valor(QStringLiteral("Descuento")) + aporte <= Currency())
        RaiseException(control(QStringLiteral("dbDescuento")),
                       QStringLiteral("No se ha especificado el valor a descontar por el concepto especificado"));
}

void TfrmContractSettlementItem::afterSave()
{
    // The settlement's totals as the server computed them again.
    AddResultParam(QStringLiteral("Liquidacion"), dataset(QStringLiteral("tbLiquida")));
    CatalogEditorForm::afterSave();
}

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementItem);
