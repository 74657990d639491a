#include "health/carerouteforms/common/ChildhoodRecord.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <QFormLayout>
#include <QLabel>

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

std::span<const Indicator> indicators(GrowthRecord record)
{
    if (record == GrowthRecord::Childhood)
        return kIndicadoresInfancia;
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

QString fieldText(TClientDataSet* ds, const char* name)
{
    return ds && ds->Active() && !ds->IsEmpty() ? FormHelpers::fieldText(ds, QString::fromLatin1(name)) : QString();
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
            for (const GrowthBand& b : table->bands)
                out.push_back({K::Flag, b.classFlag, b.text, nullptr, 1, 0, nullptr, 0, true});
        }
        return out;
    };
    static const std::vector<LayoutRow> primera = build(GrowthRecord::EarlyChildhood);
    static const std::vector<LayoutRow> infancia = build(GrowthRecord::Childhood);
    return record == GrowthRecord::Childhood ? infancia : primera;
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

} // namespace ChildhoodRecord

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
    if (peso > 0 && talla > 0) {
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

void ChildhoodGrowth::PerimetroCefalicoPropertiesEditValueChanged()
{
    const QString v = FormControls::valueText(childhood::ctl(m_form, "PerimetroCefalico"));
    FormControls::setValue(childhood::ctl(m_form, "PerimetroCef"), v.isEmpty() ? QVariant() : QVariant(v));
    const double perimetro = childhood::number(m_form, "PerimetroCefalico");
    if (!(perimetro > 0))
        return;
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
