#include "health/clinicalrecordforms/UltrasoundForm.h"

#include "health/clinicalrecordforms/ClinicalConsultation.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QByteArray>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <deque>
#include <tuple>
#include <vector>

namespace {

using K = LayoutKind;

const LayoutRow kPelvica[] = {
    {K::Page, "tsPelvica", " Informe Ecográfia Pélvica "},
    {K::Memo, "Vejiga", "Vejiga :", nullptr, 1},
    {K::Memo, "Utero", "Útero :", nullptr, 1},
    {K::Number, "DiametroLongitudinal", "Diámetro Longitudinal (mm.) :", nullptr, 1, 80},
    {K::Number, "DiametroAnteroposterior", "Diámetro Anteroposterior (mm.) :", nullptr, 1, 80},
    {K::Number, "DiametroTransverso", "Diámetro Transverso (mm.) :", nullptr, 1, 80},
    {K::Number, "Cervicometria", "Cervicometria (cm.) :", nullptr, 1, 80},
    {K::Text, "OvarioDerecho", "Ovario Derecho (mm.) :", nullptr, 1},
    {K::Number, "VolOvarioDerecho", "Vol. (ml.) :", nullptr, 1, 80},
    {K::Text, "OvarioIzquierdo", "Ovario Izquierdo (mm.) :", nullptr, 1},
    {K::Number, "VolOvarioIzquierdo", "Vol. (ml.) :", nullptr, 1, 80},
};

// The pelvic report alone adds the myometrium, the endometrium and the pouch, and
// names the uterus' volume VolUtero; with the obstetric one it has the ovaries'
// observation and names it VolumenUtero.
const LayoutChange kPelvicaSola[] = {
    {LayoutOp::Insert, "Utero", {K::Memo, "Miometrio", "Miometrio :", nullptr, 1}},
    {LayoutOp::Insert, "Utero", {K::Memo, "Endometrio", "Endometrio :", nullptr, 1}},
    {LayoutOp::Insert, "Utero", {K::Memo, "FondoSaco", "Fondo de Saco :", nullptr, 1}},
    {LayoutOp::Insert, "DiametroTransverso", {K::Number, "VolUtero", "Volumen del Utero (ml.) :", nullptr, 1, 80}},
};
const LayoutChange kPelvicaConObstetrica[] = {
    {LayoutOp::Change, "DiametroLongitudinal", {K::Number, nullptr, "Diametro Longitudinal (mm) :"}},
    {LayoutOp::Change, "DiametroAnteroposterior", {K::Number, nullptr, "Diametro Anteroposterior (mm) :"}},
    {LayoutOp::Change, "DiametroTransverso", {K::Number, nullptr, "Diametro Transverso (mm) :"}},
    {LayoutOp::Insert, "DiametroTransverso", {K::Number, "VolumenUtero", "Volumen del útero (ml) :", nullptr, 1, 80}},
    {LayoutOp::Change, "Cervicometria", {K::Number, nullptr, "Cervicometría (cm) :"}},
    {LayoutOp::Change, "OvarioDerecho", {K::Number, nullptr, "Ovario Derecho (mm) :"}},
    {LayoutOp::Change, "VolOvarioDerecho", {K::Number, nullptr, "Vol. (ml) :"}},
    {LayoutOp::Change, "OvarioIzquierdo", {K::Number, nullptr, "Ovario Izquierdo (mm) :"}},
    {LayoutOp::Change, "VolOvarioIzquierdo", {K::Number, nullptr, "(ml) :"}},
    {LayoutOp::Insert, nullptr, {K::Memo, "ObservacionOvarios", "Observación :", nullptr, 1}},
};

const char* const kMovimientos = "(+) Positivo=SI|(-) Negativo=NO";
const char* const kProducto = "Único=U|Múltiple=M";
const char* const kProductoNro = "2|3|4";

// The placenta and the amniotic fluid, of the pregnancy or of one product.
struct PlacentaNames {
    const char* posicion;
    const char* posicion2;
    const char* grado;
};

// Builds the rows of products 1 to 4; the names of products 2 to 4 take their number
// (the observation memo is ObservacionP1 to ObservacionP4) and live as long as the rows.
class ProductRows {
public:
    explicit ProductRows(UltrasoundParts AParts)
    {
        const bool propia = AParts == UltrasoundParts::Obstetric; // each product its own placenta
        for (int n = 1; n <= 4; ++n) {
            const QByteArray suffix = n == 1 ? QByteArray() : QByteArray::number(n);
            const auto name = [&](const char* base) { return keep(QByteArray(base) + suffix); };
            add({K::Page, keep("tsProducto" + suffix), n == 1 ? " Producto" : keep(" Producto " + suffix + ' ')});
            if (n > 1 && propia)
                add({K::Group, keep("gbCopiar" + suffix), nullptr});
            add({K::Group, keep("gbFeto" + suffix), nullptr});
            if (propia)
                add({K::Choice, name("movimientofetal"), "Movimientos Fetales Y Cardiacos Activos :", kMovimientos, 1});
            add({K::Choice, name("Presentacion"), "Presentación", "Cefálica=CE|Podálica=PO", 1});
            add({K::Choice, name("Dorso"), "Dorso",
                propia ? "Superior=SU|A la Izquierda=IZ|Anterior=AN|A la derecha=DE|Inferior=IN|Posterior=AP"
                       : "Superior=SU|A la Izquierda=IZ|Anterior=AN|A la derecha=DE|Inferior=IN|Anteroposterior=AP",
                1, 0, nullptr, 3});
            add({K::Choice, name("Situacion"), "Situación", "Longitudinal=LO|Oblicua=OB|Transversa=TR", 1});
            add({K::Choice, name("PoloCefalico"), "Polo Cefálico", "Izquierdo=IZ|Derecho=DE", 1});
            add({K::Group, keep("gbMedidas" + suffix), nullptr});
            for (const auto& [medida, caption, edad] :
                {std::tuple{"DBP", "D.B.P. DE (mm) :", "EDADGESDBP"}, std::tuple{"CC", "C.C. DE (mm) :", "EDADGESCC"},
                    std::tuple{"CABD", "C.ABD. DE (mm) :", "EDADGESCABD"},
                    std::tuple{"LF", "L.F. DE (mm) :", "EDADGESLF"}}) {
                add({K::Number, name(medida), caption, nullptr, 1, 80});
                add({K::Number, name(edad), "Edad Gest. De ±  (semanas) :", nullptr, 1, 80});
            }
            add({K::List, name("Sexo"), "Sexo :", propia ? "Femenino|Masculino|Indeterminado" : "Femenino|Masculino",
                1});
            add({K::Number, name("Peso"), "Peso (gr) :", nullptr, 1, 80});
            add({K::Number, name("LH"), "L.H :", nullptr, 1, 80});
            add({K::Number, name("EdadGestLH"), "Edad Gest. De ±  (semanas) :", nullptr, 1, 80});
            add({K::Number, name("CrecimientoP"), "Crecimiento Percentil :", nullptr, 1, 80});
            add({K::Number, name("FCF"), "F.C.F (lpm) :", nullptr, 1, 80});
            add({K::Number, name("MedidaSaco"), "Medida del saco (mm) :", nullptr, 1, 80});
            add({K::Number, name("SemanaSaco"), "Edad Gest. De ±  (semanas) :", nullptr, 1, 80});
            add({K::Number, name("CRL"), "CRL (mm) :", nullptr, 1, 80});
            add({K::Number, name("EdadGes"), "Edad Gest. De ±  (semanas) :", nullptr, 1, 80});
            add({K::Number, name("TNPT"), "TN (mm) :", nullptr, 1, 80});
            add({K::Number, name("HN"), "HN (mm) :", nullptr, 1, 80});
            add({K::Number, name("DV"), "DV (mm) :", nullptr, 1, 80});
            add({K::Number, name("ILAPT"), "ILA (cm) :", nullptr, 1, 80});
            add({K::Memo, keep("ObservacionP" + QByteArray::number(n)), "Observaciones :", nullptr, 1});
            if (propia)
                placenta(n == 1 ? PlacentaNames{"PlacentaPosicion", "PlacentaPosicion2", "Grado"}
                                : PlacentaNames{keep("PlacentaPosicion1" + suffix), keep("PlacentaPosicion2" + suffix),
                                    keep("Grado" + suffix)},
                    suffix, 1, 3);
        }
    }
    // The placenta of the whole pregnancy (the report of both studies): one panel under the products.
    void placenta(const PlacentaNames& ANames, const QByteArray& ASuffix, int ATag, int AFppTag)
    {
        const auto name = [&](const char* base) { return keep(QByteArray(base) + ASuffix); };
        add({K::Group, keep("gbPlacenta" + ASuffix), " Placenta "});
        add({K::Choice, ANames.posicion, "Placenta :", "Anterior=AN|Posterior=PO", ATag});
        add({K::Choice, ANames.posicion2, nullptr, "Izquierda=IZ|Derecha=DE", ATag});
        add({K::Choice, name("OclusionPlacenta"), nullptr, "Oclusión Total=OT|Oclusión Parcial=OP", ATag});
        add({K::Check, name("PlacentaInserccionBaja"), "Inserción  Baja", nullptr, ATag});
        add({K::Check, name("PlacentaCorporal"), "Corporal ", nullptr, ATag});
        add({K::Check, name("PlacentaFundica"), "Fúndica", nullptr, ATag});
        add({K::Choice, ANames.grado, "Grado :", "I|II|III|IV", ATag, 0, nullptr, 4});
        add({K::Number, name("Grosor"), "Grosor (mm) :", nullptr, ATag, 80});
        add({K::Date, name("FPP"), "F.P.P :", nullptr, AFppTag});
        add({K::Memo, name("PlacentaObs"), "Observaciones :", nullptr, ATag});
        add({K::Choice, name("LiquidoAmniotico"), "Líquido Amniótico :", "Normal=NO|Oligoamnia=OL|Polihidramnios=PO",
            ATag});
        add({K::Number, name("ILA"), "ILA :", nullptr, ATag, 80});
    }
    std::vector<LayoutRow> rows;

private:
    void add(const LayoutRow& ARow) { rows.push_back(ARow); }
    const char* keep(const QByteArray& AText)
    {
        m_texts.push_back(AText);
        return m_texts.back().constData();
    }
    std::deque<QByteArray> m_texts;
};

const ProductRows& productRows(UltrasoundParts AParts)
{
    static const ProductRows propias(UltrasoundParts::Obstetric);
    static const ProductRows compartidas(UltrasoundParts::Both);
    return AParts == UltrasoundParts::Obstetric ? propias : compartidas;
}

// The page of the obstetric study above its products (and, with the pelvic study, the
// pregnancy's placenta below them).
const std::vector<LayoutRow>& obstetricRows(UltrasoundParts AParts)
{
    static const auto build = [](UltrasoundParts parts) {
        std::vector<LayoutRow> out{
            {K::Page, "tsObstetrica", " Ecografia Obstétrica "},
            {K::Group, "gbUtero", nullptr},
            {K::Text, "UteroGravido", "ÚTERO GRÁVIDO :", nullptr, 1},
        };
        if (parts == UltrasoundParts::Both)
            out.push_back({K::Choice, "CheckGroup1", "Movimientos Fetales Y Cardiacos Activos :", kMovimientos, 1});
        out.push_back({K::List, "Producto", "Producto :", kProducto, 1, 0,
            parts == UltrasoundParts::Obstetric ? "Unico" : nullptr});
        out.push_back({K::List, "ProductoNro", "Cuantos :", kProductoNro, 1, 60});
        if (parts == UltrasoundParts::Both) {
            out.push_back({K::Group, "gbPlacenta", " Placenta "});
            out.push_back({K::Choice, "PlacentaPosicion", "Placenta :", "Anterior=AN|Posterior=PO", 1});
            out.push_back({K::Choice, "PlacentaPosicion2", nullptr, "Izquierda=IZ|Derecha=DE", 1});
            out.push_back({K::Choice, "OclusionPlacenta", nullptr, "Oclusión Total=OT|Oclusión Parcial=OP", 1});
            out.push_back({K::Check, "PlacentaInserccionBaja", "Inserción  Baja", nullptr, 1});
            out.push_back({K::Check, "PlacentaCorporal", "Corporal ", nullptr, 1});
            out.push_back({K::Check, "PlacentaFundica", "Fúndica", nullptr, 1});
            out.push_back({K::Choice, "CheckGroup2", "Grado :", "I|II|III|IV", 1, 0, nullptr, 4});
            out.push_back({K::Number, "Grosor", "Grosor (mm) :", nullptr, 1, 80});
            out.push_back({K::Date, "FPP", "F.P.P :", nullptr, 1});
            out.push_back({K::Memo, "PlacentaObs", "Observaciones :", nullptr, 1});
            out.push_back(
                {K::Choice, "LiquidoAmniotico", "Líquido Amniótico :", "Normal=NO|Oligoamnia=OL|Polihidramnios=PO", 1});
            out.push_back({K::Number, "ILA", "ILA :", nullptr, 1, 80});
        }
        return out;
    };
    static const std::vector<LayoutRow> propias = build(UltrasoundParts::Obstetric);
    static const std::vector<LayoutRow> ambas = build(UltrasoundParts::Both);
    return AParts == UltrasoundParts::Obstetric ? propias : ambas;
}

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

// What the copy link of products 2 to 4 takes from the product before.
const char* const kPlacentaCopiada[] = {"OclusionPlacenta", "PlacentaInserccionBaja", "PlacentaCorporal",
    "PlacentaFundica", "Grosor", "FPP", "PlacentaObs", "LiquidoAmniotico", "ILA"};

QString productName(const char* ABase, int AProducto)
{
    return QString::fromLatin1(ABase) + (AProducto > 1 ? QString::number(AProducto) : QString());
}

QString placentaPosition(int AGroup, int AProducto)
{
    if (AProducto == 1)
        return AGroup == 1 ? QStringLiteral("PlacentaPosicion") : QStringLiteral("PlacentaPosicion2");
    return QStringLiteral("PlacentaPosicion%1%2").arg(AGroup).arg(AProducto);
}

// The tables write a measure's unit in its caption ("Volumen del Utero (ml.) :"); the
// form shows the caption's words ("Volumen del Utero :") and the unit after the box
// (a label "lb" + name + "Unidad"). A caption that is only a unit leaves no caption.
void showUnits(QWidget* AForm)
{
    static const QRegularExpression kUnit(QStringLiteral("^(?:(.*) )?\\(([^()]+)\\) :$"));
    for (QLabel* label : AForm->findChildren<QLabel*>()) {
        QWidget* box = label->buddy();
        const QRegularExpressionMatch m = kUnit.match(label->text());
        if (!box || !box->parentWidget() || !m.hasMatch())
            continue;
        auto* unit = new QLabel(m.captured(2), box->parentWidget());
        unit->setObjectName(QStringLiteral("lb") + box->objectName() + QStringLiteral("Unidad"));
        if (!FormControls::putBeside(box, {unit})) {
            delete unit;
            continue;
        }
        label->setText(m.captured(1).isEmpty() ? QString() : m.captured(1) + QStringLiteral(" :"));
    }
}

} // namespace

CareEventSpec ultrasoundSpec(const UltrasoundTexts& ATexts)
{
    const bool locked = ATexts.lockNoun != nullptr;
    CareEventSpec s{
        .className = QString::fromLatin1(ATexts.className),
        .caption = QString::fromUtf8(ATexts.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
        .defaultFormId = ATexts.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormNovedad"),
        .openResults
        = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
            careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
            careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
            careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
        .reportCode = QString::fromLatin1(ATexts.reportCode),
        .reportDataSets = careRecordReportData(),
        .lockNoun = locked ? QString::fromUtf8(ATexts.lockNoun) : QString(),
        .ownershipMessage
        = locked ? QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional") : QString(),
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::Always,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .patientHeader = locked,
        .viewSkin = false,
        .focusControl
        = ATexts.parts == UltrasoundParts::Obstetric ? QStringLiteral("UteroGravido") : QStringLiteral("Vejiga"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
    if (locked)
        s.rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
            {.option = QStringLiteral("AYD"), .actions = {QStringLiteral("acEditar")}},
            {.option = QStringLiteral("ACT")}};
    s.checks = kChecks;
    s.diagnoses = careDiagnoses(3);
    // The single studies' drop-down runs print, preview and design on.
    s.designApart = false;
    return s;
}

UltrasoundForm::UltrasoundForm(const CareEventSpec& ASpec, const UltrasoundTexts& ATexts, QObject* AOwner)
        : CareEventForm(ASpec, AOwner), FTexts(ATexts)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    if (FTexts.parts == UltrasoundParts::Pelvic)
        buildPages(RecordLayout(kPelvica, kPelvicaSola));
    else if (FTexts.parts == UltrasoundParts::Both)
        buildPages(RecordLayout(kPelvica, kPelvicaConObstetrica));
    if (FTexts.parts != UltrasoundParts::Pelvic)
        buildObstetric();
    showUnits(this);
    buildPages(RecordLayout(consultationLayoutPart(ConsultationPart::Diagnosis)));
}

UltrasoundForm::~UltrasoundForm() = default;

void UltrasoundForm::buildObstetric()
{
    const std::vector<LayoutRow>& rows = obstetricRows(FTexts.parts);
    buildPages(RecordLayout(rows));
    QWidget* page = findChild<QWidget*>(QStringLiteral("tsObstetrica"));
    pcProductos = new PageControl(page, QStringLiteral("pcProductos"));
    RecordLayout(productRows(FTexts.parts).rows).build(pcProductos);
    // The products between the pregnancy's answers and its placenta.
    if (QVBoxLayout* content = RecordLayout::pageContent(page))
        content->insertWidget(1, pcProductos, 1);

    QWidget* producto = FormControls::control(this, QStringLiteral("Producto"));
    QWidget* cuantos = FormControls::control(this, QStringLiteral("ProductoNro"));
    FormControls::onChange(producto, this, [this] { ProductoPropertiesChange(); });
    FormControls::onChange(cuantos, this, [this] { ProductoNroPropertiesChange(); });

    if (FTexts.parts != UltrasoundParts::Obstetric)
        return;
    for (int n = 2; n <= 4; ++n) {
        auto* link = new LinkLabel(QStringLiteral("Copiar datos de Placenta Producto anterior"),
            findChild<QWidget*>(QStringLiteral("gbCopiar") + QString::number(n)),
            QStringLiteral("lbCopiarPlacenta") + QString::number(n));
        if (QLayout* l = link->parentWidget()->layout())
            l->addWidget(link);
        connect(link, &LinkLabel::clicked, this, [this, n] { guarded([this, n] { copiarPlacenta(n); }); });
    }
}

ClinicalDataModule* UltrasoundForm::createDataModule() { return new TdmClinicalRecordForms(this); }

void UltrasoundForm::setIniParams()
{
    CareEventForm::setIniParams();
    pcAtencion->setCurrentIndex(0);
    if (pcProductos)
        pcProductos->setCurrentIndex(0);
}

void UltrasoundForm::afterOpeningCall()
{
    if (pcProductos)
        ProductoPropertiesChange();
}

void UltrasoundForm::ModificarRegistro()
{
    if (FTexts.lockNoun) {
        CareEventForm::ModificarRegistro();
        return;
    }
    // The report of both studies is open to any professional at any time.
    if (QWidget* focus = findChild<QWidget*>(spec().focusControl))
        setFocusCtl(focus);
}

void UltrasoundForm::CargarDatosForm()
{
    CareEventForm::CargarDatosForm();
    if (pcProductos)
        ProductoPropertiesChange();
}

void UltrasoundForm::ProductoPropertiesChange()
{
    QWidget* cuantos = FormControls::control(this, QStringLiteral("ProductoNro"));
    const bool multiple
        = FormControls::valueText(FormControls::control(this, QStringLiteral("Producto"))) == QLatin1String("M");
    cuantos->setVisible(multiple);
    if (QLabel* label = FormControls::labelOf(cuantos))
        label->setVisible(multiple);
    if (!multiple)
        FormControls::setValue(cuantos, QVariant());
    ProductoNroPropertiesChange();
}

void UltrasoundForm::ProductoNroPropertiesChange()
{
    const QString chosen = FormControls::valueText(FormControls::control(this, QStringLiteral("ProductoNro")));
    const int n = chosen.isEmpty() ? 1 : chosen.toInt();
    for (int p = 2; p <= 4; ++p)
        if (auto* page = findChild<TabSheet*>(QStringLiteral("tsProducto") + QString::number(p)))
            page->setTabVisible(n >= p);
}

void UltrasoundForm::copiarPlacenta(int AProducto)
{
    if (FTexts.parts != UltrasoundParts::Obstetric || AProducto < 2 || AProducto > 4 || !pnAceptar->isVisible())
        return;
    const int from = AProducto - 1;
    const auto copy = [this](const QString& ASource, const QString& ATarget) {
        QWidget* source = FormControls::control(this, ASource);
        QWidget* target = FormControls::control(this, ATarget);
        if (qobject_cast<DateEdit*>(source)) {
            const QDateTime d = FormControls::dateValue(source);
            FormControls::setValue(target, d.isValid() ? QVariant(d) : QVariant());
            return;
        }
        const QString value = FormControls::valueText(source);
        FormControls::setValue(target, value.isEmpty() ? QVariant() : QVariant(value));
    };
    copy(placentaPosition(1, from), placentaPosition(1, AProducto));
    copy(placentaPosition(2, from), placentaPosition(2, AProducto));
    copy(productName("Grado", from), productName("Grado", AProducto));
    for (const char* name : kPlacentaCopiada)
        copy(productName(name, from), productName(name, AProducto));
}
