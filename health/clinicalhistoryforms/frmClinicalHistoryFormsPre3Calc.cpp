// The prenatal control's calculators and its checks before the save: the weeks and the
// probable delivery date, the body-mass index with its class for the week and the
// pre-pregnancy weight boxes, the mean arterial pressure, the obstetric formula, the
// biopsychosocial scale, the Zung scale and the thromboembolism class. The reckonings
// are the clinical form engine's; this file binds them to the record's controls.
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPre3Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/scales/PrenatalScales.h"
#include "health/formengine/scales/Scales.h"
#include "health/formengine/scales/ThromboembolismRisk.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QScopedValueRollback>

#include <cmath>
#include <iterator>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `p3c`.
namespace p3c {

QString name(const char* stem, int n)
{
    return QString::fromLatin1(stem) + QString::number(n);
}

// The items of the biopsychosocial scale with one list per column.
const char* const kCondiciones[] = {"cxPrevioCA",     "RenalCronicaCA", "DiabetisGestCA", "DiabetisMellCA",
                                    "EnfCardiacaCA",  "EnfInfeciosaCA", "EnfAutoInmuneCA", "AnemiaCA"};
const char* const kEmbarazo[] = {"HemorragiaEA",      "VaginalEA", "HTAEA",        "RPMEA",
                                 "PolihidraminiosEA", "AcidoEA",   "EmbMultiple",  "MalaPresentacionEA",
                                 "IsoInmunizacionEA"};
const char* const kHistoria[] = {"EdadHR",           "ParidadHR",     "AbortoHabitualHR", "RetencionPlacentaHR",
                                 "RecienNacido4000HC", "RecienNacido2000HR", "HTAEmbarazoHC", "GemelarCesariaHR",
                                 "MotinatoHR",       "TRPartoDificilHR"};
// The psychosocial symptoms ("AUSENTE", "INTENSO") and the family support aspects
// ("CASI SIEMPRE", "A VECES", "NUNCA"): the boxes of one row exclude each other.
const char* const kSintomas[] = {"RiesgoPS1", "RiesgoPS2", "RiesgoPS3"};
const char* const kFamilia[] = {"FamiliarTiempo1", "FamiliarEspacio1", "FamiliarDinero1"};

// The thromboembolism page's boxes by class; "SepsisPuerperal" is in none.
const char* const kEvtMuyAlto[] = {"TromboaltoR", "TromboAdq", "EvtRecurrente"};
const char* const kEvtAlto[] = {"ObesidadMor", "TRomboSindrome", "EvtPrevio", "HiperEstOvarica",
                                "Obito",       "EnfColageno",    "GestHosp3d"};
const char* const kEvtModerado[] = {"Obspregest",     "VaricesEmb", "Diabetestipo", "EnfRenalPre",   "ReprodAsistida",
                                    "EmbMultiple",    "Hemopostp",  "preeclampsia", "HiperGravidica", "PartoPre",
                                    "CesareaAct",     "GestHosp",   "TransfusMult", "EnfInflaIntes", "SepsisEmb",
                                    "ProcedQxEmb"};
const char* const kEvtBajo[] = {"EdadmayorEmb",    "SobrePesoEmb", "Tabaquismo",      "HiperTenArt", "HemorragiaAntParto",
                                "IndTrabajoParto", "Partosmulti",  "Corioamnionitis", "viajehoras"};

// A number in general format ("20.5", "93").
QString general(double v)
{
    return QString::number(v, 'g', 15);
}

// A day as a number to compare: an empty date is earlier than any.
qint64 dayNumber(const QDate& d)
{
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

QDate fieldDate(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
}

} // namespace p3c
} // namespace

double TfrmClinicalHistoryFormsPre3::number(const char* AName) const
{
    double v = 0;
    FormControls::numberValue(ctl(AName), v);
    return v;
}

QDate TfrmClinicalHistoryFormsPre3::dateValue(const char* AName) const
{
    DataEditor* e = DataEditor::of(ctl(AName));
    const QVariant v = e ? e->editValue() : QVariant();
    return v.isValid() ? v.toDateTime().date() : QDate();
}

void TfrmClinicalHistoryFormsPre3::bindCalculators()
{
    auto on = [this](const char* control, std::function<void()> fn) {
        FormControls::onChange(ctl(control), this, [this, fn = std::move(fn)] {
            if (calculating())
                fn();
        });
    };
    // The last period gives the weeks and the delivery date when it is accepted (the
    // earliest generation types them).
    if (DataEditor* fum = primera() ? nullptr : DataEditor::of(ctl("FUM")))
        fum->OnValidate = [this](QVariant&, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            error = CalcularSemanas();
            refused = !error.isEmpty();
        };
    if (!primera())
        on("SemanaGestacion", [this] { SemanaGestacionChange(); });
    for (const char* name : {"Peso", "Talla", "ControlNro"})
        on(name, [this] { PesoChange(); });
    on("IMC", [this] { IMCChange(); });
    // The earlier generation has no mean arterial pressure; its body-mass index also
    // follows the uterine height and the index's copy.
    if (tercera()) {
        for (const char* name : {"PresionArtS", "PresionArtD"})
            on(name, [this] { PresionArtChange(); });
    } else if (!primera()) {
        // The index's copy changes with the index itself: once round is enough.
        for (const char* name : {"AlturaUterina", "PrmIMCGE"})
            on(name, [this] {
                if (FRecalculandoIMC)
                    return;
                const QScopedValueRollback guard(FRecalculandoIMC, true);
                PesoChange();
            });
    }
    for (const char* name : {"PartosNormales", "Cesareas", "Abortos", "Ectopicos", "Mortinatos", "PartosMuertos"})
        on(name, [this] { PartosChange(); });

    // The biopsychosocial scale.
    for (int c = 1; c <= 3; ++c) {
        for (const char* stem : p3c::kCondiciones)
            on(p3c::name(stem, c).toLatin1().constData(), [this, c] { SubtotalColumna(c); });
        for (const char* stem : p3c::kEmbarazo)
            on(p3c::name(stem, c).toLatin1().constData(), [this, c] { SubtotalColumna(c); });
    }
    on("EmbPrologadoEA", [this] { SubtotalColumna(3); });
    for (const char* item : p3c::kHistoria)
        on(item, [this] { TotalHistoriaRep(); });
    // Ticking one box of a row clears the others of its row, then the row's score.
    auto exclusive = [this, on](const char* stem, int boxes, bool psicosocial) {
        for (int b = 1; b <= boxes; ++b) {
            const QByteArray box = p3c::name(stem, b).toLatin1();
            on(box.constData(), [this, stem, boxes, b, box, psicosocial] {
                if (value(box.constData()) == QLatin1String("SI"))
                    for (int o = 1; o <= boxes; ++o)
                        if (o != b)
                            FormControls::setValue(ctl(p3c::name(stem, o).toLatin1().constData()), QStringLiteral("NO"));
                PuntajePeriodo(psicosocial);
            });
        }
    };
    for (const char* stem : p3c::kSintomas)
        exclusive(stem, 2, true);
    for (const char* stem : p3c::kFamilia)
        exclusive(stem, 3, false);

    // The thromboembolism class follows every class box.
    for (const auto& group : {std::span<const char* const>(p3c::kEvtMuyAlto), std::span<const char* const>(p3c::kEvtAlto),
                              std::span<const char* const>(p3c::kEvtModerado), std::span<const char* const>(p3c::kEvtBajo)})
        for (const char* box : group)
            on(box, [this] { CalculaRiesgoEVT(); });
}

// ---------------------------------------------------------------- weeks and the body-mass index

QString TfrmClinicalHistoryFormsPre3::CalcularSemanas()
{
    const QDate fum = dateValue("FUM");
    if (!fum.isValid())
        return {};
    // The earlier generation reckons on the control's date, taken when the header shows.
    const QDate consulta = tercera() ? FFechaIni.date() : FechaEnt.date();
    if (!(fum < consulta) && !tercera())
        return QStringLiteral("La Fecha De la Última Menstruación no puede ser mayor a la fecha de la consulta");
    if (!(fum < consulta))
        return QStringLiteral("La Fecha De la Última Menstruación %1 no puede ser mayor a la fecha de la consulta %2")
            .arg(fum.toString(QStringLiteral("dd/MM/yyyy")), consulta.toString(QStringLiteral("dd/MM/yyyy")));
    FormControls::setValue(ctl(fppName()), QDateTime(PrenatalScales::probableDeliveryDate(fum), QTime(0, 0)));
    FormControls::setValue(ctl("SemanaGestacion"), PrenatalScales::gestationalWeeks(fum, consulta));
    return {};
}

void TfrmClinicalHistoryFormsPre3::SemanaGestacionChange()
{
    QWidget* semana = ctl("SemanaGestacion");
    if (FormControls::valueText(semana).trimmed().isEmpty()) {
        FormControls::setValue(semana, 0);
        return;
    }
    const double semanas = number("SemanaGestacion");
    if (semanas == 0)
        return;
    FormControls::setValue(ctl("PrmIMCGE"), value("IMC"));
    for (const char* label : {"lbSemanas", "lbSemanas1", "lbSemanas2", "lbSemanas3"})
        if (tercera() || qstrcmp(label, "lbSemanas") == 0)
            FormControls::setValue(ctl(label), p3c::general(semanas));
    CargarEscalaIMC();
    ParametrosBiopsicosocial();
    ClasificarIMCGE();
}

void TfrmClinicalHistoryFormsPre3::CargarEscalaIMC()
{
    // The earliest generation has no class for the gestational age.
    if (primera())
        return;
    const double semanas = number("SemanaGestacion");
    if (!(semanas > 0) || !dmLocal)
        return;
    TClientDataSet* escala = dataset(QStringLiteral("tbEscala"));
    {
        const FormHelpers::ScopeExit close([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamGrafCPN"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ParamId"), QString::number(int(std::floor(semanas))));
        call->AddParam(QStringLiteral("GraficaId"), QStringLiteral("IMCGE"));
        call->AddParam(QStringLiteral("Sexo"), QStringLiteral("A"));
        escala->Close();
        call->getDataSet(escala);
    }
    if (!escala->Active() || !escala->FindField(QStringLiteral("ValorPrm1")) || !escala->FindField(QStringLiteral("ValorPrm3")))
        return;
    for (escala->First(); !escala->Eof(); escala->Next()) {
        auto cut = [escala](const char* f) { return escala->FieldByName(QString::fromLatin1(f))->AsFloat(); };
        const auto labels = PrenatalScales::cutPointLabels(cut("ValorPrm1"), cut("ValorPrm2"), cut("ValorPrm3"));
        for (int i = 0; i < 4; ++i)
            FormControls::setValue(ctl(p3c::name("LbIMCGE", i + 1).toLatin1().constData()), labels[size_t(i)]);
    }
    escala->First();
}

void TfrmClinicalHistoryFormsPre3::ClasificarIMCGE()
{
    // The earliest generation has no class for the gestational age.
    if (primera())
        return;
    if (value("SinSignos") == QLatin1String("SI"))
        return;
    FormControls::setValue(ctl("PrmIMCGE"), value("IMC"));
    const double imc = number("IMC");
    TClientDataSet* escala = dmLocal ? dmLocal->dataset(QStringLiteral("tbEscala")) : nullptr;
    if (imc == 0 || number("SemanaGestacion") == 0 || !escala || !escala->Active() || !escala->FindField(QStringLiteral("ValorPrm3")))
        return;
    for (escala->First(); !escala->Eof(); escala->Next()) {
        auto cut = [escala](const char* f) { return escala->FieldByName(QString::fromLatin1(f))->AsFloat(); };
        const int clase = PrenatalScales::bmiClassForWeek(imc, cut("ValorPrm1"), cut("ValorPrm2"), cut("ValorPrm3"));
        for (int i = 1; i <= 4; ++i) {
            const QString marca = i == clase ? QStringLiteral("S") : QStringLiteral("N");
            FormControls::setValue(ctl(p3c::name("IMCGE", i).toLatin1().constData()), marca);
            FormControls::setValue(ctl(p3c::name("ClasIMCGE", i).toLatin1().constData()), marca);
        }
    }
    escala->First();
}

void TfrmClinicalHistoryFormsPre3::PesoChange()
{
    FormControls::setValue(ctl("IMC"), Scales::bodyMassIndex(number("Peso"), number("Talla")));
}

void TfrmClinicalHistoryFormsPre3::IMCChange()
{
    using PrenatalScales::PrePregnancyBox;
    const PrePregnancyBox box = PrenatalScales::prePregnancyBox(number("IMC"));
    const struct {
        const char* name;
        PrePregnancyBox box;
    } boxes[] = {{"SobrePesoEmb", PrePregnancyBox::Sobrepeso},
                 {"Obspregest", PrePregnancyBox::Obesidad},
                 {"ObesidadMor", PrePregnancyBox::ObesidadMorbida}};
    for (const auto& b : boxes)
        FormControls::setValue(ctl(b.name), b.box == box ? QStringLiteral("SI") : QStringLiteral("NO"));
    ClasificarIMCGE();
}

void TfrmClinicalHistoryFormsPre3::PresionArtChange()
{
    const double s = number("PresionArtS");
    const double d = number("PresionArtD");
    const double pam = s > 0 && d > 0 ? PrenatalScales::meanArterialPressure(s, d) : 0;
    FormControls::setValue(ctl("Pam"), pam);
    FormControls::setValue(ctl("edPam"), pam);
}

void TfrmClinicalHistoryFormsPre3::PartosChange()
{
    auto count = [this](const char* name) -> std::optional<int> {
        double v = 0;
        if (!FormControls::numberValue(ctl(name), v))
            return std::nullopt;
        return int(v);
    };
    if (const auto f = PrenatalScales::obstetricFormula(count("PartosNormales"), count("Cesareas"), count("Abortos"),
                                                        count("Ectopicos"), count("Mortinatos"), count("PartosMuertos"))) {
        FormControls::setValue(ctl("Gestaciones"), f->gestaciones);
        FormControls::setValue(ctl("PartosVivos"), f->vivos);
    }
}

// ---------------------------------------------------------------- the biopsychosocial scale

void TfrmClinicalHistoryFormsPre3::SubtotalColumna(int AColumna)
{
    // A list without a number leaves the subtotals as they were.
    auto sum = [this, AColumna](std::span<const char* const> stems, const char* extra, double& out) {
        out = 0;
        for (const char* stem : stems) {
            double v = 0;
            if (!FormControls::numberValue(ctl(p3c::name(stem, AColumna).toLatin1().constData()), v))
                return false;
            out += v;
        }
        double v = 0;
        if (extra && !FormControls::numberValue(ctl(extra), v))
            return false;
        out += extra ? v : 0;
        return true;
    };
    double condiciones = 0;
    double embarazo = 0;
    // The prolonged pregnancy, only in the third column, counts in its subtotal.
    if (!sum(p3c::kCondiciones, nullptr, condiciones) || !sum(p3c::kEmbarazo, AColumna == 3 ? "EmbPrologadoEA" : nullptr, embarazo))
        return;
    FormControls::setValue(ctl(p3c::name("TotalCA", AColumna).toLatin1().constData()), condiciones);
    FormControls::setValue(ctl(p3c::name("TotalEA", AColumna).toLatin1().constData()), embarazo);
    ResultadosTotales();
}

void TfrmClinicalHistoryFormsPre3::TotalHistoriaRep()
{
    if (value("EdadHR").isEmpty() || value("ParidadHR").isEmpty())
        return;
    double total = 0;
    for (const char* item : p3c::kHistoria) {
        double v = 0;
        if (!FormControls::numberValue(ctl(item), v))
            return;
        total += v;
    }
    FormControls::setValue(ctl("TotalHistoriaRep"), total);
    ResultadosTotales();
}

void TfrmClinicalHistoryFormsPre3::PuntajePeriodo(bool APsicosocial)
{
    const int periodo = PrenatalScales::periodOfControlWeek(number("SemanaGestacion"));
    if (periodo == 0)
        return;
    int marcados = 0;
    if (APsicosocial) {
        for (const char* stem : p3c::kSintomas)
            marcados += value(p3c::name(stem, 2).toLatin1().constData()) == QLatin1String("SI");
    } else {
        for (const char* stem : p3c::kFamilia)
            marcados += value(p3c::name(stem, 3).toLatin1().constData()) == QLatin1String("SI");
    }
    FormControls::setValue(ctl(p3c::name(APsicosocial ? "RiesgoPS" : "TotalFam", periodo).toLatin1().constData()),
                           PrenatalScales::markedRowsScore(marcados));
    ResultadosTotales();
}

void TfrmClinicalHistoryFormsPre3::ResultadosTotales()
{
    const int p = PrenatalScales::periodOfControlWeek(number("SemanaGestacion"));
    if (p == 0)
        return;
    auto of = [this, p](const char* stem) { return number(p3c::name(stem, p).toLatin1().constData()); };
    const double total = number("TotalHistoriaRep") + of("TotalCA") + of("TotalEA") + of("RiesgoPS") + of("TotalFam");
    FormControls::setValue(ctl(p3c::name("TotalPS", p).toLatin1().constData()), total);
    QWidget* riesgo = ctl(p3c::name("Riesgo", p).toLatin1().constData());
    const QString resultado = PrenatalScales::riskResult(total);
    FormControls::setValue(riesgo, resultado);
    riesgo->setStyleSheet(resultado == QLatin1String("ALTO") ? QStringLiteral("font-weight: bold; color: red;")
                                                             : QStringLiteral("font-weight: bold;"));
}

// ---------------------------------------------------------------- Zung and thromboembolism

void TfrmClinicalHistoryFormsPre3::ZungResumen()
{
    TClientDataSet* zung = dataset(QStringLiteral("tbZung"));
    QWidget* etiqueta = ctl("LbZung");
    FormControls::setValue(etiqueta, QString());
    // The grid's footer sum of the scores: none while no item has one.
    TField* indicador = zung->Active() ? zung->FindField(QStringLiteral("Indicador")) : nullptr;
    if (!indicador)
        return;
    double suma = 0;
    bool alguno = false;
    const int keep = zung->RecNo();
    zung->DisableControls();
    for (zung->First(); !zung->Eof(); zung->Next())
        if (!indicador->IsNull()) {
            suma += indicador->AsFloat();
            alguno = true;
        }
    if (keep > 0)
        zung->SetRecNo(keep);
    zung->EnableControls();
    if (!alguno)
        return;
    const int indice = PrenatalScales::zungIndex(suma);
    FormControls::setValue(ctl("SumZung"), suma);
    FormControls::setValue(ctl("IndiceEAA"), indice);
    FormControls::setValue(etiqueta, PrenatalScales::zungClass(indice));
}

namespace {
namespace p3c {

bool anyTicked(std::span<const char* const> boxes, const std::function<QString(const char*)>& value)
{
    for (const char* box : boxes)
        if (value(box) == QLatin1String("SI"))
            return true;
    return false;
}

void paint(QWidget* label, ThromboembolismRisk::Level level)
{
    const std::optional<QRgb> colour = ThromboembolismRisk::colour(level);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour ? QColor(*colour) : QPalette().color(QPalette::Window));
    label->setAutoFillBackground(true);
    label->setPalette(pal);
}

} // namespace p3c
} // namespace

void TfrmClinicalHistoryFormsPre3::CalculaRiesgoEVT()
{
    QWidget* etiqueta = ctl("ValoracionEvt");
    FormControls::setValue(etiqueta, QString());
    const auto read = [this](const char* box) { return value(box); };
    const ThromboembolismRisk::Level level = ThromboembolismRisk::level(
        p3c::anyTicked(p3c::kEvtMuyAlto, read), p3c::anyTicked(p3c::kEvtAlto, read),
        p3c::anyTicked(p3c::kEvtModerado, read), p3c::anyTicked(p3c::kEvtBajo, read));
    FormControls::setValue(etiqueta, ThromboembolismRisk::text(level));
    p3c::paint(etiqueta, level);
}

void TfrmClinicalHistoryFormsPre3::MostarRiesgoEVT()
{
    QWidget* etiqueta = ctl("ValoracionEvt");
    const ThromboembolismRisk::Level level = ThromboembolismRisk::fromText(FormControls::valueText(etiqueta));
    // Another text keeps the label's colour.
    if (level != ThromboembolismRisk::Level::None)
        p3c::paint(etiqueta, level);
}

// ---------------------------------------------------------------- the checks before the save

void TfrmClinicalHistoryFormsPre3::ValidarDatosEntrada()
{
    // An editor whose value was refused keeps it shown for the user to correct: the save
    // asks its check again (the last period and the weeks; the occupation and the city, code
    // boxes, are looked up again with the form's other code boxes), with the focus on it.
    for (const char* name : {"FUM", "SemanaGestacion"})
        if (DataEditor* editor = DataEditor::of(ctl(name)))
            recheckCodeBox(*editor);
    CareEventForm::ValidarDatosEntrada();
}

void TfrmClinicalHistoryFormsPre3::saveCheckConditions(SaveChecks& AChecks)
{
    auto day = [this](const char* name) { return p3c::dayNumber(dateValue(name)); };
    const QDate consulta = FFechaIni.date();
    const char* const fechaControl = fechaControlName();
    const char* const fpp = fppName();
    const char* const lactancia = lactanciaName();
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    AChecks.when("quince", FEdadAA > 14)
        .rule("fupMes", [day, consulta] { return day("FUP") > consulta.addDays(-30).toJulianDay(); })
        .rule("fupFum", [this, day] { return dateValue("FUM").isValid() && day("FUM") <= day("FUP"); })
        .rule("fumControl", [day, fechaControl] { return day(fechaControl) < day("FUM"); })
        .rule("fppControl", [day, fechaControl, fpp] { return day(fechaControl) > day(fpp); })
        .rule("fppFum", [day, fpp] { return day(fpp) < day("FUM"); })
        .rule("semanaAnterior",
              [this] {
                  // A new control against the pregnancy's last one (its highest number).
                  TClientDataSet* control = dataset(QStringLiteral("tbControl"));
                  TField* nro = control->Active() ? control->FindField(QStringLiteral("controlnro")) : nullptr;
                  TField* semana = control->Active() ? control->FindField(QStringLiteral("semanagestacion")) : nullptr;
                  if (FOperation != rcAdd || !nro || !semana || control->IsEmpty())
                      return false;
                  double ultima = 0;
                  int mayor = std::numeric_limits<int>::min();
                  for (control->First(); !control->Eof(); control->Next())
                      if (nro->AsInteger() > mayor) {
                          mayor = nro->AsInteger();
                          ultima = semana->AsFloat();
                      }
                  control->First();
                  return number("SemanaGestacion") < ultima;
              })
        .rule("lactanciaNacimiento",
              [this, ingreso, lactancia] {
                  const QDate consejeria = dateValue(lactancia);
                  return consejeria.isValid() && consejeria < p3c::fieldDate(ingreso, "FechaNac");
              })
        .rule("lactanciaActual",
              [this, ingreso, lactancia] {
                  const QDate consejeria = dateValue(lactancia);
                  const QDate entrada = p3c::fieldDate(ingreso, "FechaEnt");
                  return consejeria.isValid() && entrada.isValid() && consejeria > entrada;
              })
        .rule("cantidades",
              [this] {
                  return number("CantidadEmbProl") + number("CantidadPartPrem") + number("CantidadPartTermino")
                         > number("PartosNormales") + number("Cesareas");
              })
        .ruleText("productos", [this] { return ValidarProductos(); })
        .fieldRules(dataset(QStringLiteral("tbCampos")));
}

QString TfrmClinicalHistoryFormsPre3::ValidarProductos()
{
    // The earliest generation asks the heart rate above 18 whole weeks only.
    if (primera()) {
        const int semanas = int(std::floor(number("SemanaGestacion")));
        return PrenatalChecks::productsGap(this, *dataset(QStringLiteral("tbHijos")), semanas > 18 ? semanas : 0);
    }
    return PrenatalChecks::productsGap(this, *dataset(QStringLiteral("tbHijos")), number("SemanaGestacion"));
}
