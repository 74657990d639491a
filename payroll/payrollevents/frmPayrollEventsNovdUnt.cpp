// "Novedad de Liquidación": one liquidation event. What the editor shows follows the
// flags of the chosen concept (document, quantity, base, instalment, total and balance,
// third party), the repetition and the concept's electronic-payroll code (dated
// concepts); the frequencies offered follow the employee's pay frequency.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "payroll/common/PayrollVocabulary.h"
#include "payroll/payrollevents/dmPayrollEventsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const kMontoEd = ",0.00;-,0.00";

// Concepts whose events cover a period of their own (leaves, incapacities...).
const QStringList kConceptosConFechas{"NIE074", "NIE079", "NIE084", "NIE089", "NIE094", "NIE099", "NIE104"};

const QStringList kBanderas{"IndCartera", "IndCantidad", "IndBase", "IndValor", "IndSaldo", "IndTercero"};

const CatalogEditorSpec kNovd{
    .formClass = "TfrmPayrollEventsNovd",
    .caption = "Novedad de Liquidación",
    .page = " Novedad de Liquidación ",
    .dataModule = makePayrollEventsData,
    .keys = {{"NovedadId", EditorKey::Str}},
    .load = {.method = "getNovedadLiq", .params = {ctx("NovedadId")}},
    .fields = {{.field = "FechaNov", .label = "Fecha Novedad :", .kind = EditorKind::Date},
               {.field = "NumeroNit", .label = "&Empleado :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("E")}}, .nameField = "NombreTerc"},
               {.field = "CodigoConc", .label = "&Concepto :", .kind = EditorKind::Lookup, .lookup = "BuscarConcepto",
                .nameField = "NombreConc", .upperCase = true},
               {.objectName = "edDocumento", .label = "Documen&to :", .kind = EditorKind::Upper},
               {.field = "Cantidad", .label = "Ca&ntidad :", .kind = EditorKind::Calc, .format = ",0.00;-,0.00",
                .unit = " "},
               {.field = "ValorBase", .label = "Valor Base :", .kind = EditorKind::Calc, .format = kMontoEd},
               {.field = "ValorCuota", .label = "Valor C&uota :", .kind = EditorKind::Calc, .format = kMontoEd},
               {.field = "ValorCredito", .label = "Valor Tota&l :", .kind = EditorKind::Calc, .format = kMontoEd},
               {.field = "SaldoCredito", .label = "&Saldo Actual :", .kind = EditorKind::Calc, .format = kMontoEd},
               {.field = "NitEntidad", .label = "Tercero :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreEnti"},
               {.field = "IndAplica", .label = "Aplica&r :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Una sola vez"}, {"2", "Indefinidamente"}}},
               {.field = "Frecuencia", .label = "Fr&ecuencia :", .kind = EditorKind::ImageCombo},
               {.field = "PerGracia", .label = "Li&quida :", .kind = EditorKind::ImageCombo},
               {.field = "FechaIni", .label = "&Fecha Inicial :", .kind = EditorKind::Date},
               {.field = "FechaFin", .label = "&Fecha Final :", .kind = EditorKind::Date},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"NovedadId", 0}, {"PerGracia", 0}, {"IndAplica", 1}, {"Estado", "AC"}},
    .lockedOnModify = {"dbNumeroNit", "dbCodigoConc"},
    .saveMethod = "ActualizarNovedadLiq",
    .resultName = "Novedad",
    .gate = fixedRule(kPayrollEventsLibrary, "MOD"),
    .gateDisablesPage = true,
};

class TfrmPayrollEventsNovd : public CatalogEditorForm {
public:
    explicit TfrmPayrollEventsNovd(QObject* AOwner = nullptr) : CatalogEditorForm(kNovd, AOwner) {}

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;
    void showEvent(QShowEvent* e) override;

private:
    QString texto(const QString& AField) const;
    bool marcada(const QString& AField) const { return texto(AField) == QLatin1String("S"); }
    bool visible(const QString& AControl) const;
    void cargarFrecuencias(int AFrecuencia);
    void aplicarVisibilidad();
    void limpiarNoUsados();
    void leerDocumento(const QString& AText);
    CodeCheck contratoCheck();
    CodeCheck conceptoCheck();
    CodeCheck terceroCheck();
};

QString TfrmPayrollEventsNovd::texto(const QString& AField) const
{
    TClientDataSet* rec = const_cast<TfrmPayrollEventsNovd*>(this)->tbRegistro();
    const TField* f = rec && rec->Active() ? rec->FindField(AField) : nullptr;
    return f ? f->AsString() : QString();
}

bool TfrmPayrollEventsNovd::visible(const QString& AControl) const
{
    QWidget* w = control(AControl);
    return w && !w->isHidden();
}

CodeCheck TfrmPayrollEventsNovd::contratoCheck()
{
    CodeCheck c = eventEmployeeCheck();
    // The event repeats at the pay frequency of the contract.
    c.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}, {"FrecuenciaTN", "FrecuenciaTN"},
                {"Frecuencia", "FrecuenciaTN"}};
    c.after = [this](TClientDataSet& reply, DataEditor&) {
        cargarFrecuencias(reply.FieldByName(QStringLiteral("FrecuenciaTN"))->AsInteger());
    };
    return c;
}

CodeCheck TfrmPayrollEventsNovd::conceptoCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoConc");
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getConceptoXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoConc")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El número de Concepto especificado no es válido")}};
    QList<StringPair> assign{{"ConceptoId", "ConceptoId"}, {"NombreConc", "NombreConc"}, {"Unidad", "Unidad"},
                             {"CodigoNE", "CodigoNE"}};
    for (const QString& f : kBanderas)
        assign.append({f, f});
    c.assign = assign;
    c.after = [this](TClientDataSet&, DataEditor&) {
        limpiarNoUsados();
        aplicarVisibilidad();
    };
    return c;
}

CodeCheck TfrmPayrollEventsNovd::terceroCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbNitEntidad");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getTerceroXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El número de Identificación especificado no es válido")}};
    c.assign = {{"EntidadId", "TerceroId"}, {"NombreEnti", "NombreTerc"}};
    return c;
}

void TfrmPayrollEventsNovd::afterBuild()
{
    const CodeCheckEnv env = codeCheckEnv();
    for (const CodeCheck& c : {contratoCheck(), conceptoCheck(), terceroCheck()})
        if (DataEditor* ed = editor(c.objectName))
            bindCodeCheck(*ed, c, env);
    if (DataEditor* doc = editor(QStringLiteral("edDocumento")))
        doc->OnValidate = [this](QVariant& AValue, QString&, bool&) { leerDocumento(AValue.toString()); };
    if (DataEditor* aplica = editor(QStringLiteral("dbIndAplica")))
        aplica->OnChange = [this] { aplicarVisibilidad(); };
}

void TfrmPayrollEventsNovd::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    rec.FieldByName(QStringLiteral("FechaNov"))->SetAsDateTime(naive::today());
}

void TfrmPayrollEventsNovd::afterLoad()
{
    CatalogEditorForm::afterLoad();
    cargarFrecuencias(texto(QStringLiteral("FrecuenciaTN")).toInt());
    aplicarVisibilidad();
    const QString tipo = texto(QStringLiteral("TipoDocId"));
    if (!tipo.isEmpty())
        if (DataEditor* doc = editor(QStringLiteral("edDocumento")))
            doc->setEditValue(tipo + QLatin1Char('-') + texto(QStringLiteral("Documento")));
    applyEventOperation(*this, true);
}

void TfrmPayrollEventsNovd::cargarFrecuencias(int AFrecuencia)
{
    setFieldShown(QStringLiteral("PerGracia"), AFrecuencia > 0);
    if (auto* frecuencia = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbFrecuencia")))) {
        frecuencia->Items().Clear();
        for (int code = AFrecuencia; code <= 9; ++code)
            frecuencia->Items().Add(Payroll::nombreFrecuenciaNovedad(code), code);
        frecuencia->setEditValue(texto(QStringLiteral("Frecuencia")).toInt());
    }
    if (auto* gracia = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbPerGracia")))) {
        gracia->Items().Clear();
        for (int n = 0; n <= 12; ++n)
            gracia->Items().Add(Payroll::perGraciaNovedad(n, AFrecuencia), n);
        gracia->setEditValue(texto(QStringLiteral("PerGracia")).toInt());
    }
}

void TfrmPayrollEventsNovd::aplicarVisibilidad()
{
    const bool saldo = marcada(QStringLiteral("IndSaldo"));
    const bool cantidad = marcada(QStringLiteral("IndCantidad"));
    const bool valor = marcada(QStringLiteral("IndValor"));
    const bool tercero = marcada(QStringLiteral("IndTercero"));
    // "Aplicar" as chosen now, which may not be in the record yet.
    int aplica = texto(QStringLiteral("IndAplica")).toInt();
    if (DataEditor* ed = editor(QStringLiteral("dbIndAplica")); ed && ed->editValue().isValid())
        aplica = ed->editValue().toInt();
    setFieldShown(QStringLiteral("edDocumento"), marcada(QStringLiteral("IndCartera")));
    setFieldShown(QStringLiteral("Cantidad"), cantidad);
    setFieldShown(QStringLiteral("ValorBase"), marcada(QStringLiteral("IndBase")));
    setFieldShown(QStringLiteral("ValorCuota"), valor);
    setFieldShown(QStringLiteral("ValorCredito"), saldo);
    setFieldShown(QStringLiteral("SaldoCredito"), saldo);
    setFieldShown(QStringLiteral("NitEntidad"), tercero);
    setFieldShown(QStringLiteral("IndAplica"), !saldo && (cantidad || valor));
    setFieldShown(QStringLiteral("Frecuencia"), tercero || aplica == 2);
    const bool fechas = kConceptosConFechas.contains(texto(QStringLiteral("CodigoNE")));
    setFieldShown(QStringLiteral("FechaIni"), fechas);
    setFieldShown(QStringLiteral("FechaFin"), fechas);
    if (auto* unidad = findChild<QLabel*>(QStringLiteral("lbCantidadUnidad")))
        unidad->setText(texto(QStringLiteral("Unidad")));
}

// A concept chosen in place of another takes away what the new one does not use: a
// third party, document, quantity or amounts typed for the former would otherwise be
// saved unseen with the event.
void TfrmPayrollEventsNovd::limpiarNoUsados()
{
    TClientDataSet* rec = tbRegistro();
    if (!rec || !rec->Active() || rec->IsEmpty())
        return;
    QStringList campos;
    if (!marcada(QStringLiteral("IndCartera")))
        campos << QStringLiteral("TipoDocId") << QStringLiteral("Documento");
    if (!marcada(QStringLiteral("IndCantidad")))
        campos << QStringLiteral("Cantidad");
    if (!marcada(QStringLiteral("IndBase")))
        campos << QStringLiteral("ValorBase");
    if (!marcada(QStringLiteral("IndValor")))
        campos << QStringLiteral("ValorCuota");
    if (!marcada(QStringLiteral("IndSaldo")))
        campos << QStringLiteral("ValorCredito") << QStringLiteral("SaldoCredito");
    if (!marcada(QStringLiteral("IndTercero")))
        campos << QStringLiteral("EntidadId") << QStringLiteral("NitEntidad") << QStringLiteral("NombreEnti");
    if (!kConceptosConFechas.contains(texto(QStringLiteral("CodigoNE"))))
        campos << QStringLiteral("FechaIni") << QStringLiteral("FechaFin");
    if (rec->State() != dsEdit && rec->State() != dsInsert)
        rec->Edit();
    for (const QString& campo : campos)
        if (TField* f = rec->FindField(campo); f && !f->IsNull())
            f->Clear();
    if (!marcada(QStringLiteral("IndCartera")))
        if (DataEditor* doc = editor(QStringLiteral("edDocumento")))
            doc->setEditValue(QString());
}

void TfrmPayrollEventsNovd::leerDocumento(const QString& AText)
{
    TClientDataSet* rec = tbRegistro();
    if (!rec || !rec->Active() || rec->IsEmpty())
        return;
    const DocKey doc = DocKey::parseTypeAndNumber(AText.trimmed());
    if (rec->State() != dsEdit && rec->State() != dsInsert)
        rec->Edit();
    rec->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(doc.tipoDocId);
    rec->FieldByName(QStringLiteral("Documento"))->SetAsLargeInt(doc.documento);
}

void TfrmPayrollEventsNovd::extraChecks()
{
    VerificarRequerido(control(QStringLiteral("dbNumeroNit")),
                       QStringLiteral("No se ha especificado la Identificación del Empleado"));
    VerificarRequerido(control(QStringLiteral("dbCodigoConc")),
                       QStringLiteral("No se ha especificado un Concepto de Liquidación"));
    if (visible(QStringLiteral("edDocumento"))) {
        QWidget* doc = control(QStringLiteral("edDocumento"));
        VerificarRequerido(doc, QStringLiteral("No se ha especificado el documento de cartera para la Novedad"));
        // What is in the box is what is saved, also when it was never left. A number that
        // is not a whole number above 0 ("NM-12A", "NM-") would be saved as document 0.
        const QString typed = DataEditor::of(doc)->displayValue().toString();
        leerDocumento(typed);
        if (DocKey::parseTypeAndNumber(typed.trimmed()).isEmpty())
            RaiseException(doc, QStringLiteral("El número del documento de cartera especificado no es válido"));
    }
    const TClientDataSet* rec = tbRegistro();
    if (visible(QStringLiteral("dbCantidad"))) {
        const QString mensaje = QStringLiteral("No se ha especificado la cantidad de ") + texto(QStringLiteral("Unidad")) +
                                QStringLiteral(" para la Novedad");
        VerificarRequerido(control(QStringLiteral("dbCantidad")), mensaje);
        // A quantity below zero is no quantity: refused like none.
        if (rec->FieldByName(QStringLiteral("Cantidad"))->AsFloat() < 0)
            RaiseException(control(QStringLiteral("dbCantidad")), mensaje);
    }
    const bool total = visible(QStringLiteral("dbValorCredito"));
    if (total) {
        const QString mensaje = QStringLiteral("No se ha especificado el valor total de la Novedad");
        VerificarRequerido(control(QStringLiteral("dbValorCredito")), mensaje);
        // As stored: below the smallest amount of money (kept as 0) or below zero is none.
        if (rec->FieldByName(QStringLiteral("ValorCredito"))->AsCurrency() <= Currency())
            RaiseException(control(QStringLiteral("dbValorCredito")), mensaje);
    }
    // An instalment below zero would raise the balance it is meant to pay off.
    if (visible(QStringLiteral("dbValorCuota")) &&
        rec->FieldByName(QStringLiteral("ValorCuota"))->AsCurrency() < Currency())
        RaiseException(control(QStringLiteral("dbValorCuota")),
                       QStringLiteral("El valor de la Cuota no puede ser negativo"));
    if (total && visible(QStringLiteral("dbValorCuota"))) {
        if (rec->FieldByName(QStringLiteral("ValorCuota"))->AsCurrency() >
            rec->FieldByName(QStringLiteral("ValorCredito"))->AsCurrency())
            RaiseException(control(QStringLiteral("dbValorCredito")),
                           QStringLiteral("El valor de la Cuota no puede ser mayor al valor de la novedad"));
    }
    if (visible(QStringLiteral("dbNitEntidad")))
        VerificarRequerido(control(QStringLiteral("dbNitEntidad")),
                           QStringLiteral("No se ha especificado el Tercero para la Causación de la novedad"));
    // A dated event ending before it starts covers no day at all (the same day is one).
    if (visible(QStringLiteral("dbFechaFin"))) {
        const TField* inicio = rec->FieldByName(QStringLiteral("FechaIni"));
        const TField* fin = rec->FieldByName(QStringLiteral("FechaFin"));
        if (!inicio->IsNull() && !fin->IsNull() && fin->AsDateTime().date() < inicio->AsDateTime().date())
            RaiseException(control(QStringLiteral("dbFechaFin")),
                           QStringLiteral("La fecha final no puede ser menor a la fecha inicial de la Novedad"));
    }
}

void TfrmPayrollEventsNovd::showEvent(QShowEvent* e)
{
    CatalogEditorForm::showEvent(e);
    focusEmployeeOr(*this, QStringLiteral("dbDescripcion"));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollEventsNovd);
