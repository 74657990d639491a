#include "health/carerouteforms/common/ChildhoodRecord.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/CareEventSpec.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/grids/ValeGrids.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace childhood {

using K = LayoutKind;
using I = GrowthIndicator;

// One indicator of the anthropometric page: its group, the copies of the measures it
// shows, the labels of the child's age and sex, and its link.
struct Indicator {
    I indicator;
    const char* group;
    const char* caption;
    const char* boxes[2];
    const char* boxCaptions[2];
    const char* edad;
    const char* sexo;
    int grafica;
    const char* classGroup = nullptr;   // the classes' own group ("Clasificación Antropométrica"); nullptr: the same
};

const Indicator kIndicadores[] = {
    {I::WeightForHeight, "gbPesoTalla", "Peso para la Talla", {"PesoPT", "TallaPT"}, {"Peso (Kg) :", "Talla (cm) :"},
     "lbEdadPT", "lbSexoPT", 0},
    {I::HeightForAge, "gbTallaEdad", "Talla para la Edad", {"TallaTE", nullptr}, {"Talla (cm) :", nullptr}, "lbEdadTE",
     "lbSexoTE", 1},
    {I::BmiForAge, "gbIMCEdad", "IMC para la Edad", {"IMCE", nullptr}, {"IMC :", nullptr}, "lbEdadIMC", "lbSexoIMC", 3},
    {I::WeightForAge, "gbPesoEdad", "Peso para la Edad", {"PesoPE", nullptr}, {"Peso (Kg) :", nullptr}, "lbEdadPE",
     "lbSexoPE", 4},
    {I::HeadForAge, "gbCefalicoEdad", "Perímetro Cefálico para la Edad", {"PerimetroCef", nullptr},
     {"Perímetro Cefálico (cm) :", nullptr}, "lbEdadPCE", "lbSexoPCE", 2},
};

// The childhood record's four, without the head circumference.
const Indicator kIndicadoresInfancia[] = {
    {I::WeightForHeight, "gbPesoTalla", "Peso para la Talla(P/T)", {"PesoPT", "TallaPT"}, {"Peso (Kg) :", "Talla (cm) :"},
     "lbEdad", "lbSexo", 0},
    {I::HeightForAge, "gbTallaEdad", "Talla para la Edad(T/E)", {"TallaTE", nullptr}, {"Talla (cm) :", nullptr}, "lbEdadTE",
     "lbSexoTE", 1},
    {I::BmiForAge, "gbIMCEdad", "IMC para la Edad(IMC/E)", {"IMCE", nullptr}, {"IMC :", nullptr}, "lbEdadIMCE",
     "lbSexoIMCE", 3},
    {I::WeightForAge, "gbPesoEdad", "Peso para la Edad P/E", {"PesoPE", nullptr}, {"Peso (Kg) :", nullptr}, "lbEdadPE",
     "lbSexoPE", 4},
};

// The adolescent record's two, each with its classes in a group of their own.
const Indicator kIndicadoresAdolescencia[] = {
    {I::BmiForAge, "gbIMCE", "Indice de Masa Corporal IMC(Kg/m²)", {"IMCE", nullptr}, {"IMC :", nullptr}, "lbEdadIMCE",
     "lbSexoIMCE", 3, "gbClasIMCE"},
    {I::HeightForAge, "gbTallaTE", "Talla para la Edad(T/E)", {"TallaTE", nullptr}, {"Talla (cm) :", nullptr}, "lbEdadTE",
     "lbSexoTE", 1, "gbClasTE"},
};

std::span<const Indicator> indicators(GrowthRecord record)
{
    if (record == GrowthRecord::Childhood)
        return kIndicadoresInfancia;
    if (record == GrowthRecord::Adolescent)
        return kIndicadoresAdolescencia;
    return kIndicadores;
}

bool hasHead(GrowthRecord record)
{
    for (const Indicator& ind : indicators(record))
        if (ind.indicator == I::HeadForAge)
            return true;
    return false;
}

// The measures a new record hands to a chart: the chart's field, the record's control.
const struct {
    const char* field;
    const char* control;
} kMedidasGrafica[] = {{"Peso", "Peso"}, {"Talla", "Talla"}, {"Perimetrocefalico", "PerimetroCefalico"}, {"IMC", "IMC"}};

const char* const kParentescos[] = {"PA", "MA", "HE", "TI", "AM"};

const struct {
    const char* text;
    const char* code;
} kParentescosLibres[] = {{"MADRE", "MA"}, {"PADRE", "PA"}, {"HERMANA", "HE"}, {"HERMANO", "HE"}, {"TIO", "TI"},
                          {"TIA", "TI"}};

QWidget* ctl(QWidget* form, const char* name)
{
    return FormControls::control(form, FormControls::tableText(name));
}

double number(QWidget* form, const char* name)
{
    double v = 0;
    FormControls::numberValue(ctl(form, name), v);
    return v;
}

void addRow(QWidget* group, QWidget* w)
{
    if (auto* form = qobject_cast<QFormLayout*>(group->layout()))
        form->addRow(w);
}

QString fieldText(TClientDataSet* ds, const char* name)
{
    return ds && ds->Active() && !ds->IsEmpty() ? FormHelpers::fieldText(ds, QString::fromLatin1(name)) : QString();
}

// The Tanner stages: each cell's lines, for boys' genitals, girls' breasts and the hair
// of each.
struct Etapa {
    const char* grado;
    std::vector<const char*> genitales, mamas, velloNino, velloNina;
};

const std::vector<Etapa>& etapas()
{
    static const std::vector<Etapa> rows = {
        {"I",
         {"Pene, escroto y testículos infantiles, más o menos del mismo", " tamaño y forma que en la infancia"},
         {"Mamas infantiles. Solo el pezón está ligeramente sobreelevado"},
         {"Ligera vellosidad infantil        "},
         {"Ligera vellosidad infantil        "}},
        {"II",
         {"Agrandamiento del escroto y testículos. La piel del escroto", "se vuelve mas roja, delgada y arrugada. El pene no tiene ",
          "agrandamiento o es insignificante."},
         {"Brote mamario. Las areolas y pezones sobresalen como un cono.",
          "Esto indica la existencia de tejido glandular subyacente. Aumento", "del diámetro de la areola."},
         {"Vello escaso, lacio y ligeramente pigmentado, usualmente a lo", "largo de los labios.       "},
         {"Vello escaso, lacio y ligeramente pigmentado, usualmente a lo", "largo de los labios.       "}},
        {"III",
         {"Agrandamiento del pene, principalmente en longitud.", "Continúa el desarrollo testicular y escrotal"},
         {"Continuación del crecimiento con elevación de mama y areola", "en un mismo plano"},
         {"Vello rizado, aun escaso desarrollado, pero oscuro, claramente pigmentado     ", "sobre los labios"},
         {"Vello rizado, aun escaso desarrollado, pero oscuro, claramente pigmentado     ", "sobre los labios"}},
        {"IV",
         {"Aumento del tamaño del pene, con crecimiento del diámetro", "y desarrollo del glande. ",
          "Continúa el crecimiento testicular y escrotal.", "La piel del escroto se oscurece."},
         {"La areola y el pezón pueden distinguirse como una segunda", " elevación, por encima del contorno de la mama"},
         {"Vello rubiano de tipo oculto pero no con respecto a la distribución",
          "(crecimiento del vello hacia los pliegues inguinales, pero no en la cara ", "interna de los músculos)"},
         {"Vello rubiano de tipo oculto pero no con respecto a la distribución",
          "(crecimiento del vello hacia los pliegues inguinales, pero no en la cara ", "interna de los mùsculos)"}},
        {"V",
         {"Genitales del tipo y tamaño adultos"},
         {"Desarrollo mamario total, la areola se encuentra a nivel de", "la piel y solo sobresale el pezón"},
         {"Desarrollo de la vellosidad adulta con respecto a tipo y cantidad; el vello se",
          "extiende en forma de patrón horizontal, el llamado femenino, (también en la ",
          "cara interna de los músculos) en el 10% se extiende por fuera del triángulo "},
         {"Desarrollo de la vellosidad adulta con respecto a tipo y cantidad; el vello se",
          "extiende en forma de patrón horizontal, el llamado femenino, (también en la ",
          "cara interna de los músculos) en el 10% se extiende por fuera del triángulo ", "pubiano"}},
    };
    return rows;
}

} // namespace childhood

namespace ChildhoodRecord {

using namespace childhood;

const std::vector<LayoutRow>& patternRows(GrowthRecord record)
{
    auto build = [](GrowthRecord r) {
        std::vector<LayoutRow> out;
        for (const Indicator& ind : indicators(r)) {
            out.push_back({K::Group, ind.group, ind.caption});
            for (int i = 0; i < 2; ++i)
                if (ind.boxes[i])
                    out.push_back({K::Number, ind.boxes[i], ind.boxCaptions[i], nullptr, 6, 80, nullptr, 0, true});
            out.push_back({K::Label, ind.edad, "Edad :"});
            out.push_back({K::Label, ind.sexo, "Sexo :"});
            const GrowthTable* table = GrowthClassifier::table(r, ind.indicator);
            for (const GrowthBand& b : table->bands)
                out.push_back({K::Flag, b.flag, b.caption, nullptr, 1, 0, nullptr, 0, true});
            if (ind.classGroup)
                out.push_back({K::Group, ind.classGroup, "Clasificación Antropométrica"});
            for (const GrowthBand& b : table->bands)
                out.push_back({K::Flag, b.classFlag, b.text, nullptr, 1, 0, nullptr, 0, true});
        }
        return out;
    };
    static const std::vector<LayoutRow> primera = build(GrowthRecord::EarlyChildhood);
    static const std::vector<LayoutRow> infancia = build(GrowthRecord::Childhood);
    static const std::vector<LayoutRow> adolescencia = build(GrowthRecord::Adolescent);
    if (record == GrowthRecord::Adolescent)
        return adolescencia;
    return record == GrowthRecord::Childhood ? infancia : primera;
}

QString adolescentCurveCode(GrowthIndicator indicator)
{
    switch (indicator) {
    case I::BmiForAge: return QStringLiteral("I18");
    case I::HeightForAge: return QStringLiteral("T18");
    default: return QString();
    }
}

QString childhoodCurveCode(GrowthIndicator indicator, int months)
{
    if (months < 60)
        return GrowthClassifier::curveCode(indicator, months);
    switch (indicator) {
    case I::WeightForHeight: return QStringLiteral("C25");
    case I::HeightForAge: return QStringLiteral("T18");
    case I::WeightForAge: return QStringLiteral(".");
    case I::BmiForAge: return QStringLiteral("I18");
    default: return GrowthClassifier::curveCode(indicator, months);
    }
}

PageControl* buildQuestionnairePages(QWidget* form, const char* group, const char* name,
                                     std::span<const QuestionnairePage, 2> pages)
{
    QWidget* grupo = ctl(form, group);
    auto* control = new PageControl(grupo, QString::fromLatin1(name));
    control->setTabsVisible(false);
    childhood::addRow(grupo, control);
    for (const QuestionnairePage& p : pages) {
        TabSheet* sheet = control->addSheet(QString::fromLatin1(p.sheet), FormControls::tableText(p.caption));
        auto* box = new QVBoxLayout(sheet);
        box->setContentsMargins(0, 0, 0, 0);
        QWidget* contenido = ctl(form, p.group);
        if (QLayout* old = contenido->parentWidget() ? contenido->parentWidget()->layout() : nullptr)
            old->removeWidget(contenido);
        box->addWidget(contenido);
    }
    QWidget* test = ctl(form, pages[1].group);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), test);
    aceptar->setObjectName(QStringLiteral("btAceptarRQC"));
    childhood::addRow(test, aceptar);
    QObject::connect(aceptar, &QPushButton::clicked, control, [control] { control->setCurrentIndex(0); });

    auto* link = qobject_cast<QLabel*>(ctl(form, "lbInstrumentoRQC"));
    link->setText(QStringLiteral("Diligenciar Cuestionario De Autoreportaje De Síntomas Psiquiatricos  Para  Niños (RQC)"));
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QLabel:enabled { color: blue; text-decoration: underline; }"));
    FormHelpers::onLeftClick(link, [link, control] {
        if (link->isEnabled())
            control->setCurrentIndex(1);
    });
    return control;
}

QString companionCode(const QString& stored, QString* other)
{
    for (const char* code : kParentescos)
        if (stored == QLatin1String(code))
            return stored;
    const QString text = stored.trimmed().toUpper();
    for (const auto& p : kParentescosLibres)
        if (text == QLatin1String(p.text))
            return QString::fromLatin1(p.code);
    if (other)
        *other = stored;
    return QStringLiteral("OT");
}

void restoreCompanion(QWidget* form, TClientDataSet& datosForm)
{
    QString stored;
    TField* nombre = datosForm.Active() ? datosForm.FindField(QStringLiteral("NombreVar")) : nullptr;
    TField* valor = datosForm.Active() ? datosForm.FindField(QStringLiteral("ValorStr")) : nullptr;
    if (nombre && valor)
        for (datosForm.First(); !datosForm.Eof(); datosForm.Next())
            if (nombre->AsString().compare(QLatin1String("ParentescoAcompanante"), Qt::CaseInsensitive) == 0) {
                stored = valor->AsString();
                break;
            }
    QString otro;
    const QString code = companionCode(stored, &otro);
    if (code == QLatin1String("OT") && stored != QLatin1String("OT"))
        FormControls::setValue(ctl(form, "CualAcompanante"), otro.isEmpty() ? QVariant() : QVariant(otro));
    FormControls::setValue(ctl(form, "ParentescoAcompanante"), code);
}

QString noneFlag(QWidget* form, std::span<const char* const> supplements)
{
    bool todosNo = true;
    for (const char* name : supplements) {
        const QString v = FormControls::valueText(ctl(form, name));
        if (v.isEmpty())
            return QString();
        todosNo = todosNo && v == QLatin1String("NO");
    }
    return todosNo ? QStringLiteral("SI") : QStringLiteral("NO");
}

QString tannerHint(const QString& sexoMF)
{
    const bool nina = sexoMF == QLatin1String("F");
    auto pad = [](QString s, int width) {
        while (s.size() < width)
            s += QLatin1Char(' ');
        return s + QStringLiteral("   ");
    };
    constexpr int kGrado = 8, kMedio = 80;
    QStringList lineas{pad(QStringLiteral("GRADO"), kGrado) + pad(nina ? QStringLiteral("MAMAS") : QStringLiteral("GENITALES"), kMedio)
                       + QStringLiteral("VELLO"),
                       QString()};
    for (const childhood::Etapa& e : childhood::etapas()) {
        const std::vector<const char*>& medio = nina ? e.mamas : e.genitales;
        const std::vector<const char*>& vello = nina ? e.velloNina : e.velloNino;
        for (size_t i = 0; i < std::max(medio.size(), vello.size()); ++i)
            lineas << pad(i == 0 ? QString::fromLatin1(e.grado) : QString(), kGrado)
                          + pad(i < medio.size() ? FormControls::tableText(medio[i]) : QString(), kMedio)
                          + (i < vello.size() ? FormControls::tableText(vello[i]) : QString());
        lineas << QString();
    }
    return lineas.join(QLatin1Char('\r'));
}

} // namespace ChildhoodRecord

// ---------------------------------------------------------------- VALE

namespace childhood {

const char* const kValeListas[] = {"tbPerinatal", "tbEstructural", "tbValoracion", "tbVestibular"};

} // namespace childhood

ChildhoodVale::ChildhoodVale(CareRouteRecordForm* form, QWidget* page) : QObject(form), m_form(form)
{
    auto* intro = new QLabel(
        QStringLiteral("El Instrumento de Valoración de la audición y lenguaje para niños de 0 a 12 años denominado - VALE,   "
                       "sirve para determinar el estado del oído, la audición y su relación con el desarrollo del lenguaje y "
                       "la comunicación. Finalizada la prueba se totalizán las respuestas negativas clasificadas por los "
                       "Aspectos: Comprensión (C), Expresión (E),   Interacción Comunicativa (I)  y  Vestibulares (V)  que se "
                       "encuentran en los items de valoración."),
        page);
    intro->setWordWrap(true);
    childhood::addRow(page, intro);
    auto* opciones = new TCheckGroup(QString(), page, QStringLiteral("ROpcionesVale"));
    opciones->setColumns(4);
    opciones->setItems({QStringLiteral("Riesgos Generales=0"), QStringLiteral("Condiciones Estructurales=1"),
                        QStringLiteral("Items de Valoración=2"), QStringLiteral("Items de Valoración Vestibular=3")});
    childhood::addRow(page, opciones);
    auto* listas = new PageControl(page, QStringLiteral("pcVale"));
    listas->setTabsVisible(false);
    childhood::addRow(page, listas);
    const struct {
        const char* grid;
        const char* caption;
    } kGrids[] = {{"tvRiesgosGral", "Riesgos Generales"}, {"tvEstructural", "Condición Estructural"},
                  {"tvValoracion", "Items Valoración"}, {"tvVestibular", "Valoración Vestibular"}};
    for (size_t i = 0; i < std::size(kGrids); ++i) {
        TabSheet* sheet = listas->addSheet(QStringLiteral("tsVale%1").arg(i), FormControls::tableText(kGrids[i].caption));
        auto* box = new QVBoxLayout(sheet);
        box->setContentsMargins(0, 0, 0, 0);
        grids[i] = new GridView(sheet, QString::fromLatin1(kGrids[i].grid));
        grids[i]->setMinimumHeight(320);
        box->addWidget(grids[i]);
        m_sources[i] = new TDataSource(QStringLiteral("dsVale%1").arg(i), this);
    }
    FormControls::setValue(opciones, QStringLiteral("0"));
    FormControls::onChange(opciones, this, [opciones, listas] {
        const int i = FormControls::valueText(opciones).toInt();
        if (i >= 0 && i < listas->count())
            listas->setCurrentIndex(i);
    });
    vale = new ValeGrids(grids);
    vale->OnCounted = [this](const ValeCount::Counters&, const QString* valoracion, const QString* vestibular) {
        showCounts(valoracion, vestibular);
    };
}

void ChildhoodVale::addDataSets(ClinicalDataModule& dm, bool codeFromItem)
{
    dm.addDataSets({{.name = QStringLiteral("tbValeFld"),
                     .fields = {{QStringLiteral("Indicador"), ftString, 4},
                                {QStringLiteral("Integridad"), ftString, 4},
                                {QStringLiteral("Cantidad"), ftString, 20},
                                {QStringLiteral("descripcion"), ftMemo}}}});
    for (const char* lista : childhood::kValeListas)
        dm.requireDataSet(QString::fromLatin1(lista)).OnNewRecord = [codeFromItem](TClientDataSet& ds) {
            ValeGrids::newRow(ds);
            TField* codigo = codeFromItem ? ds.FindField(QStringLiteral("Codigo")) : nullptr;
            TField* item = codigo ? ds.FindField(QStringLiteral("ItemId")) : nullptr;
            if (item)
                codigo->SetAsString(item->AsString());
        };
}

void ChildhoodVale::addToSpec(CareEventSpec& spec)
{
    const char* const abiertas[][2] = {{"Generales", "tbPerinatal"}, {"Estructurales", "tbEstructural"},
                                       {"Valoracion", "tbValoracion"}, {"Vestibular", "tbVestibular"}};
    for (const auto& [resultado, lista] : abiertas)
        spec.openResults.append(careTable(QString::fromLatin1(resultado), QString::fromLatin1(lista), QStringLiteral("tbValeFld")));
    const char* const guardadas[][2] = {{"Perinatal", "tbPerinatal"}, {"Estructural", "tbEstructural"},
                                        {"Valoracion", "tbValoracion"}, {"Vestibular", "tbVestibular"}};
    for (const auto& [resultado, lista] : guardadas)
        spec.loadMerges.append({QString::fromLatin1(resultado), QString::fromLatin1(lista), QStringLiteral("Codigo")});
    for (int i : {2, 3, 0, 1})
        spec.saveParams.append(careDataSet(QString::fromLatin1(guardadas[i][0]), QString::fromLatin1(guardadas[i][1])));
}

void ChildhoodVale::bind()
{
    std::array<TClientDataSet*, 4> listas{};
    for (size_t i = 0; i < listas.size(); ++i) {
        listas[i] = m_form->dataset(QString::fromLatin1(childhood::kValeListas[i]));
        m_sources[i]->SetDataSet(listas[i]);
        grids[i]->setDataSource(m_sources[i]);
    }
    vale->createColumns(m_form->dmData() ? m_form->dmData()->getStyle(QStringLiteral("EstiloEdad")) : nullptr);
    vale->setData(listas);
}

void ChildhoodVale::restoreCounters()
{
    auto number = [this](const char* name) { return int(childhood::number(m_form, name)); };
    vale->setCounters({number("PuntComprension"), number("PuntExpresion"), number("PuntInteraccion"),
                       number("PuntVestibular")});
}

void ChildhoodVale::showCounts(const QString* valoracion, const QString* vestibular)
{
    const ValeCount::Counters& c = vale->counters();
    // Records without the "valorado" marks keep the counts only.
    if (valoracion) {
        FormControls::setValue(childhood::ctl(m_form, "PuntComprension"), c.comprension);
        FormControls::setValue(childhood::ctl(m_form, "PuntExpresion"), c.expresion);
        FormControls::setValue(childhood::ctl(m_form, "PuntInteraccion"), c.interaccion);
        if (auto* marca = m_form->findChild<QWidget*>(QStringLiteral("Valevaloracion")))
            FormControls::setValue(marca, *valoracion);
    }
    if (vestibular) {
        FormControls::setValue(childhood::ctl(m_form, "PuntVestibular"), c.vestibular);
        if (auto* marca = m_form->findChild<QWidget*>(QStringLiteral("ValorVale")))
            FormControls::setValue(marca, *vestibular);
    }
    FormControls::setValue(childhood::ctl(m_form, "TotalValora"), c.total());
}

// ---------------------------------------------------------------- growth

ChildhoodGrowth::ChildhoodGrowth(CareRouteRecordForm* form, Options options)
    : QObject(form), m_form(form), m_options(options)
{
    for (const childhood::Indicator& ind : childhood::indicators(options.record)) {
        QWidget* host = childhood::ctl(form, ind.group);
        auto* link = new QLabel(QStringLiteral("(Ver Gráficas)"), host);
        link->setObjectName(QString::fromLatin1(ChildhoodRecord::kChartLinks[ind.grafica]));
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        if (auto* layout = qobject_cast<QFormLayout*>(host->layout()))
            layout->addRow(QString(), link);
        FormHelpers::onLeftClick(link, [this, g = ind.grafica] { LbVerGraficaClick(g); });
    }
    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(childhood::ctl(form, name), this, [this] {
            if (classifies())
                PesoPropertiesEditValueChanged();
        });
    if (childhood::hasHead(options.record))
        FormControls::onChange(childhood::ctl(form, "PerimetroCefalico"), this, [this] {
            if (classifies())
                PerimetroCefalicoPropertiesEditValueChanged();
        });
}

bool ChildhoodGrowth::classifies() const
{
    return m_form->typingOpen();
}

void ChildhoodGrowth::setPatient(int months, const QString& sexoMF, const QString& edadText, const QString& sexoCalc)
{
    if (sexoMF != m_sexo)
        m_loaded = false;
    m_months = months;
    m_sexo = sexoMF;
    const QString meses = QString::number(months) + QStringLiteral(" Meses");
    for (const childhood::Indicator& ind : childhood::indicators(m_options.record)) {
        FormControls::setValue(childhood::ctl(m_form, ind.edad), ind.indicator == GrowthIndicator::WeightForHeight ? edadText : meses);
        FormControls::setValue(childhood::ctl(m_form, ind.sexo), sexoCalc);
    }
}

void ChildhoodGrowth::setLinksVisible(bool visible)
{
    for (const childhood::Indicator& ind : childhood::indicators(m_options.record))
        childhood::ctl(m_form, ChildhoodRecord::kChartLinks[ind.grafica])->setVisible(visible);
    // The childhood record's weight for height is charted only below five years.
    if (m_options.record == GrowthRecord::Childhood && m_months >= 60)
        childhood::ctl(m_form, ChildhoodRecord::kChartLinks[0])->setVisible(false);
}

bool ChildhoodGrowth::loadCuts()
{
    if (m_loaded)
        return true;
    // The curves of one sex: nothing to ask while the child's sex is not known.
    if (m_sexo.isEmpty())
        return false;
    TdmCareRouteForms* dm = m_form->dmCareRoute();
    TTCPClientCall call(*dm->svrCont, QStringLiteral("getParamsGrafCyDxSexoMF"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Sexo"), m_sexo);
    dm->tbParamsGrf->Close();
    call->getDataSet(dm->tbParamsGrf);
    m_loaded = true;
    return true;
}

void ChildhoodGrowth::Desviacion(GrowthIndicator indicator, double position, double value)
{
    const GrowthTable& table = *GrowthClassifier::table(m_options.record, indicator);
    const bool loaded = loadCuts();
    GrowthClassifier::showBand(m_form, table, -1);
    if (!loaded)
        return;
    if (const auto cuts = GrowthClassifier::cutsAt(*m_form->dmCareRoute()->tbParamsGrf, curveCode(indicator), position))
        GrowthClassifier::showBand(m_form, table, GrowthClassifier::classify(table, *cuts, value));
}

void ChildhoodGrowth::PesoPropertiesEditValueChanged()
{
    const double peso = childhood::number(m_form, "Peso");
    const double talla = childhood::number(m_form, "Talla");
    double imc = 0;
    if (m_options.record == GrowthRecord::Adolescent) {
        classifyAdolescent(peso, talla);
        return;
    }
    if (!(peso > 0 && talla > 0)) {
        // A measure taken back leaves no band of the measures that were there before.
        for (const childhood::Indicator& ind : childhood::indicators(m_options.record))
            if (ind.indicator != GrowthIndicator::HeadForAge)
                GrowthClassifier::showBand(m_form, *GrowthClassifier::table(m_options.record, ind.indicator), -1);
    } else {
        try {
            imc = Scales::bodyMassIndex(peso, talla);
            if (m_options.record == GrowthRecord::Childhood) {
                const std::pair<const char*, double> copias[] = {{"PesoValNutr", peso}, {"IMCValNutr", imc}, {"TallaValNutr", talla}};
                for (const auto& [name, v] : copias)
                    FormControls::setValue(childhood::ctl(m_form, name), v);
                Desviacion(GrowthIndicator::WeightForHeight, talla, peso);
                Desviacion(GrowthIndicator::HeightForAge, m_months, talla);
                Desviacion(GrowthIndicator::BmiForAge, m_months, imc);
                Desviacion(GrowthIndicator::WeightForAge, m_months, peso);
            } else if (m_months >= 60) {
                if (m_options.classifyFrom60) {
                    Desviacion(GrowthIndicator::HeightForAge, m_months, talla);
                    Desviacion(GrowthIndicator::BmiForAge, m_months, imc);
                    Desviacion(GrowthIndicator::WeightForAge, m_months, peso);
                }
            } else {
                Desviacion(GrowthIndicator::WeightForHeight, talla, peso);
                Desviacion(GrowthIndicator::HeightForAge, m_months, talla);
                Desviacion(GrowthIndicator::BmiForAge, m_months, imc);
                Desviacion(GrowthIndicator::WeightForAge, m_months, peso);
            }
        } catch (...) {
            // A failed classification (the curves' call included) is not shown: the
            // index goes back to 0 and the record stays as typed.
            imc = 0;
        }
    }
    FormControls::setValue(childhood::ctl(m_form, "IMC"), imc);
    const struct {
        const char* from;
        const char* to;
    } copias[] = {{"Peso", "PesoPT"}, {"Peso", "PesoPE"}, {"Talla", "TallaPT"}, {"Talla", "TallaTE"}, {"IMC", "IMCE"}};
    for (const auto& c : copias) {
        const QString v = FormControls::valueText(childhood::ctl(m_form, c.from));
        FormControls::setValue(childhood::ctl(m_form, c.to), v.isEmpty() ? QVariant() : QVariant(v));
    }
}

void ChildhoodGrowth::classifyAdolescent(double peso, double talla)
{
    // The index is worked out whatever the curves say; a missing measure leaves its
    // indicator unclassed (never "Delgadez" for an index of 0).
    const double imc = Scales::bodyMassIndex(peso, talla);
    FormControls::setValue(childhood::ctl(m_form, "IMC"), imc);
    const struct {
        const char* from;
        const char* to;
    } copias[] = {{"IMC", "IMCE"}, {"Talla", "TallaTE"}};
    for (const auto& c : copias) {
        const QString v = FormControls::valueText(childhood::ctl(m_form, c.from));
        FormControls::setValue(childhood::ctl(m_form, c.to), v.isEmpty() ? QVariant() : QVariant(v));
    }
    const std::pair<GrowthIndicator, double> medidas[] = {{GrowthIndicator::BmiForAge, imc},
                                                          {GrowthIndicator::HeightForAge, talla}};
    for (const auto& [indicator, value] : medidas) {
        if (!(value > 0)) {
            GrowthClassifier::showBand(m_form, *GrowthClassifier::table(m_options.record, indicator), -1);
            continue;
        }
        try {
            Desviacion(indicator, m_months, value);
        } catch (...) {
            // As the other records': the curves' failure is not shown, the index stays.
        }
    }
}

void ChildhoodGrowth::PerimetroCefalicoPropertiesEditValueChanged()
{
    const QString v = FormControls::valueText(childhood::ctl(m_form, "PerimetroCefalico"));
    FormControls::setValue(childhood::ctl(m_form, "PerimetroCef"), v.isEmpty() ? QVariant() : QVariant(v));
    const double perimetro = childhood::number(m_form, "PerimetroCefalico");
    if (!(perimetro > 0)) {
        GrowthClassifier::showBand(m_form, *GrowthClassifier::table(m_options.record, GrowthIndicator::HeadForAge), -1);
        return;
    }
    try {
        Desviacion(GrowthIndicator::HeadForAge, m_months, perimetro);
    } catch (...) {
        // As the weight's: the curves' failure is not shown.
    }
}

void ChildhoodGrowth::LbVerGraficaClick(int graficaId)
{
    TClientDataSet* datos = m_form->dataset(QStringLiteral("tbDatoGrf"));
    datos->EmptyDataSet();
    TClientDataSet* ingreso = m_form->dataset(QStringLiteral("tbIngreso"));
    if (m_form->FOperation == rcAdd) {
        datos->Append();
        TField* entrada = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
        if (entrada && !entrada->IsNull())
            datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(entrada->AsDateTime());
        const bool cabeza = childhood::hasHead(m_options.record);
        for (const auto& m : childhood::kMedidasGrafica) {
            const bool perimetro = qstrcmp(m.control, "PerimetroCefalico") == 0;
            // A record without the head circumference hands 0 (nothing to the weight-for-height chart).
            if (perimetro && !cabeza) {
                if (graficaId != 0)
                    datos->FieldByName(QString::fromLatin1(m.field))->SetAsFloat(0);
                continue;
            }
            datos->FieldByName(QString::fromLatin1(m.field))->SetAsFloat(childhood::number(m_form, m.control));
        }
        datos->FieldByName(QStringLiteral("ParamId"))->SetAsFloat(m_months);
        // The adolescent's index chart marks the point as the current one.
        if (TField* actual = datos->FindField(QStringLiteral("PuntoAct")); actual && graficaId == 3)
            actual->SetAsString(QStringLiteral("S"));
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + childhood::fieldText(ingreso, "HistoriaId"),
                      QStringLiteral("EdadMM=") + QString::number(m_months)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(graficaId));
    FormHelpers::showModalForm(*m_form, QStringLiteral("CLINICALHISTORYFORMS.BPL"),
                               QStringLiteral("TfrmCareRouteFormsPrimGrfc"), params);
}

void ChildhoodGrowth::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + childhood::fieldText(m_form->dataset(QStringLiteral("tbIngreso")), "HistoriaId"),
                      QStringLiteral("EdadMM=") + QString::number(m_months)};
    m_form->OpenNewForm(QStringLiteral("CAREROUTEFORMS.BPL"), QStringLiteral("TfrmCareRouteFormsPrimGrfs"), &params, {},
                        true);
}
