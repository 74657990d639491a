#include "health/formengine/charts/GrowthChartForm.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/formengine/scales/PrenatalScales.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/AgeMath.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/charts/ReferenceCurves.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace GrowthChartForm {

PrintBar addPrintBar(QWidget* form, const std::function<void(int tag)>& run)
{
    PrintBar b;
    b.list = new ActionList(form);
    b.list->setObjectName(QStringLiteral("acManager"));
    b.imprimir = FormHelpers::addAction(*b.list, form, QStringLiteral("acImprimir"), QStringLiteral("Imprimir Gráficas"),
                                        QStringLiteral("print"), 0);
    b.preliminar = FormHelpers::addAction(*b.list, form, QStringLiteral("acPreliminar"),
                                          QStringLiteral("Presentación Preliminar"), QStringLiteral("preview"), 1);
    b.diseno = FormHelpers::addAction(*b.list, form, QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"),
                                      QStringLiteral("design"), 2);
    for (Action* a : {b.imprimir, b.preliminar, b.diseno}) {
        a->setExecuteHandler([run](Action& act) { run(act.Tag()); });
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    }
    b.bar = new ToolBar(form, QStringLiteral("tbGraficas"));
    b.bar->setWindowTitle(QStringLiteral("Gráficas CyD"));
    b.button = FormHelpers::addMenuButton(b.bar, QStringLiteral("btImprimir"), QStringLiteral("Imprimir"),
                                          {b.imprimir, b.preliminar, nullptr, b.diseno}, QStringLiteral("print"));
    b.bar->hide();
    return b;
}

QGridLayout* addPatientHeader(QWidget* form, TDataSource* source)
{
    const struct {
        const char* caption;
        const char* field;
    } campos[] = {{"Identificación :", "NumeroNit"}, {"Nombre :", "NombreBen"}, {"Sexo :", "SexoCalc"}, {"Edad :", "Edad"}};
    auto* cabecera = new QGridLayout();
    int col = 0;
    for (const auto& c : campos) {
        const QString field = QString::fromLatin1(c.field);
        cabecera->addWidget(new Label(QString::fromUtf8(c.caption), form, QStringLiteral("lb") + field), 0, col++);
        auto* value = new Label(QString(), form, QStringLiteral("db") + field);
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
        value->setDataBinding(source, field);
        cabecera->addWidget(value, 0, col++);
    }
    cabecera->setColumnStretch(3, 1);
    return cabecera;
}

Body addBody(QWidget* form)
{
    Body b;
    form->resize(1000, 720);
    auto* root = new QVBoxLayout(form);
    root->setContentsMargins(4, 4, 4, 4);
    b.patient = new TDataSource(QStringLiteral("dsBenefi"), form);
    b.header = addPatientHeader(form, b.patient);
    root->addLayout(b.header);
    b.pages = new PageControl(form, QStringLiteral("pcContenido"));
    root->addWidget(b.pages, 1);
    return b;
}

void patientRow(TClientDataSet& row, const ClinicalDataModule& dm)
{
    TField* fNac = row.FindField(QStringLiteral("FechaNac"));
    const QDateTime nacimiento = fNac && !fNac->IsNull() ? fNac->AsDateTime() : QDateTime();
    if (nacimiento.isValid() && naive::toSerial(nacimiento) > 0 && dm.FFechaSys.isValid()) {
        if (TField* f = row.FindField(QStringLiteral("Edad")))
            f->SetAsString(dm.ageText(dm.FFechaSys, nacimiento));
        if (TField* f = row.FindField(QStringLiteral("EdadMin")))
            f->SetAsString(dm.shortAgeText(dm.FFechaSys, nacimiento));
    }
    if (TField* f = row.FindField(QStringLiteral("SexoCalc"))) {
        const QString sexo = FormHelpers::fieldText(&row, QStringLiteral("SexoMF"));
        f->SetAsString(sexo == QLatin1String("M")   ? QStringLiteral("Masculino")
                       : sexo == QLatin1String("F") ? QStringLiteral("Femenino")
                                                    : QString());
    }
}

} // namespace GrowthChartForm

namespace {
// The library's sources share one unit in a batch build: this file's names stay in `gcf`.
namespace gcf {

// A chart call's first results: the server's date ("FechaSys", through tbTrabajo) into
// FFechaSys and the patient ("Historia") into tbBenefi with the columns of tbIngresoFld.
void readDateAndPatient(TTCPClientCall& call, ClinicalDataModule& dm, TClientDataSet& trabajo, TClientDataSet& benefi)
{
    trabajo.Close();
    call->getDataSet(&trabajo, nullptr, QStringLiteral("FechaSys"), true, true);
    TField* sys = trabajo.Active() && !trabajo.IsEmpty() ? trabajo.FindField(QStringLiteral("FechaSys")) : nullptr;
    const QDateTime fecha = sys && !sys->IsNull() ? sys->AsDateTime() : QDateTime();
    dm.FFechaSys = fecha.isValid() && naive::toSerial(fecha) > 0 ? fecha : QDateTime();
    call->getDataSet(&benefi, dm.dataset(QStringLiteral("tbIngresoFld")), QStringLiteral("Historia"), false, true);
}

} // namespace gcf
} // namespace

namespace GrowthChartForm {

void loadHistory(ClinicalDataModule& dm, int historiaId)
{
    if (!dm.dataset(QStringLiteral("tbPercentil"))) {
        QList<TFieldDef> percentil{{QStringLiteral("ParamId"), ftFloat}};
        for (int i = 1; i <= 7; ++i)
            percentil.append({QStringLiteral("ValorPrm%1").arg(i), ftFloat});
        dm.addDataSet({.name = QStringLiteral("tbPercentil"), .fields = percentil});
    }
    TClientDataSet& benefi = dm.requireDataSet(QStringLiteral("tbBenefi"));
    TClientDataSet& detalle = dm.requireDataSet(QStringLiteral("tbDetalle"));
    TClientDataSet& trabajo = dm.requireDataSet(QStringLiteral("tbTrabajo"));
    // The patient comes before the measurements, whose ages need the birth date.
    benefi.BeforePost = [&dm](TClientDataSet& ds) { patientRow(ds, dm); };
    detalle.BeforePost = [&benefi](TClientDataSet& row) {
        TField* mes = row.FindField(QStringLiteral("ParamId"));
        TField* nac = benefi.Active() && !benefi.IsEmpty() ? benefi.FindField(QStringLiteral("FechaNac")) : nullptr;
        TField* reg = row.FindField(QStringLiteral("FechaReg"));
        if (mes && nac && reg && !nac->IsNull() && !reg->IsNull())
            mes->SetAsFloat(AgeMath::chartAgeMonths(nac->AsDateTime(), reg->AsDateTime()));
    };
    const FormHelpers::ScopeExit unhook([&] {
        benefi.BeforePost = {};
        detalle.BeforePost = {};
        if (dm.svrCont)
            dm.svrCont->CloseConexion();
    });
    TTCPClientCall call(*dm.svrCont, QStringLiteral("getParamsGraphMen5"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("HistoriaId"), historiaId);
    gcf::readDateAndPatient(call, dm, trabajo, benefi);
    detalle.SetIndexFieldNames(QString());
    call->getDataSet(&detalle, dm.dataset(QStringLiteral("tbPercentil")), QString(), false, true);
    call->getDataSet(&dm.requireDataSet(QStringLiteral("tbParams")), nullptr, QStringLiteral("Params"), false, true);
}

double paramNumber(const StringList& params, const QString& name)
{
    bool ok = false;
    QString text = params.values(name).trimmed();
    double v = text.toDouble(&ok);
    if (!ok)
        v = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

TClientDataSet* paramDataSet(const StringList& params, const QString& name)
{
    for (int i = 0; i < params.count(); ++i)
        if (params.strings(i).compare(name, Qt::CaseInsensitive) == 0)
            return qobject_cast<TClientDataSet*>(params.objects(i));
    return nullptr;
}

void insertPoints(ClinicalDataModule& dm, TClientDataSet& datos)
{
    TClientDataSet& detalle = dm.requireDataSet(QStringLiteral("tbDetalle"));
    if (!datos.Active() || datos.IsEmpty() || !detalle.Active())
        return;
    static const char* const kCampos[] = {"FechaReg", "Peso", "Talla", "ParamId", "PerimetroCefalico", "IMC"};
    const int hold = datos.RecNo();
    for (datos.First(); !datos.Eof(); datos.Next()) {
        detalle.Append();
        for (const char* c : kCampos) {
            const QString name = QString::fromLatin1(c);
            TField* from = datos.FindField(name);
            TField* to = detalle.FindField(name);
            if (from && to && !from->IsNull())
                copyFieldValue(from, to);
        }
        detalle.Post();
    }
    if (hold > 0)
        datos.SetRecNo(hold);
}

} // namespace GrowthChartForm

namespace {
namespace gcf {

struct Drawing {
    ReferenceCurveTable curves;
    QString sex;
    QString legend;
};

// What every chart of the loaded history is drawn with.
Drawing drawingOf(ClinicalDataModule& dm)
{
    Drawing d;
    TClientDataSet& params = dm.requireDataSet(QStringLiteral("tbParams"));
    if (params.Active())
        d.curves.load(params);
    TClientDataSet* benefi = &dm.requireDataSet(QStringLiteral("tbBenefi"));
    d.sex = FormHelpers::fieldText(benefi, QStringLiteral("SexoMF"));
    d.legend = (FormHelpers::fieldText(benefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
                + FormHelpers::fieldText(benefi, QStringLiteral("Nombre2")))
                   .trimmed();
    return d;
}

} // namespace gcf
} // namespace

namespace GrowthChartForm {

void showOne(ClinicalDataModule& dm, GrowthChartPages& pages, PageControl& control, int i, double months)
{
    TClientDataSet& detalle = dm.requireDataSet(QStringLiteral("tbDetalle"));
    if (i < 0 || size_t(i) >= pages.size() || !detalle.Active())
        return;
    const gcf::Drawing d = gcf::drawingOf(dm);
    pages.prepareOne(size_t(i), d.curves, detalle, months, d.sex, d.legend);
    pages.page(size_t(i))->setTabVisible(true);
    control.setActivePage(pages.page(size_t(i)));
}

void showAll(ClinicalDataModule& dm, GrowthChartPages& pages, PageControl& control, double months)
{
    TClientDataSet& detalle = dm.requireDataSet(QStringLiteral("tbDetalle"));
    const gcf::Drawing d = gcf::drawingOf(dm);
    if (detalle.Active())
        pages.prepare(d.curves, detalle, months, d.sex, d.legend);
    // Each chart shows its page as it is drawn: the last one stays.
    if (pages.size())
        control.setActivePage(pages.page(pages.size() - 1));
}

void loadPregnancy(ClinicalDataModule& dm, const QString& method, const QList<std::pair<QString, int>>& params)
{
    if (!dm.dataset(QStringLiteral("tbGraficaFld")))
        dm.addDataSet({.name = QStringLiteral("tbGraficaFld"),
                       .fields = {{QStringLiteral("PorcentPT"), ftFloat}, {QStringLiteral("Pam"), ftFloat}}});
    TClientDataSet& benefi = dm.requireDataSet(QStringLiteral("tbBenefi"));
    TClientDataSet& detalle = dm.requireDataSet(QStringLiteral("tbDetalle"));
    TClientDataSet& trabajo = dm.requireDataSet(QStringLiteral("tbTrabajo"));
    benefi.BeforePost = [&dm](TClientDataSet& ds) { patientRow(ds, dm); };
    detalle.BeforePost = [](TClientDataSet& row) { pregnancyControlRow(row); };
    const FormHelpers::ScopeExit unhook([&] {
        benefi.BeforePost = {};
        detalle.BeforePost = {};
        if (dm.svrCont)
            dm.svrCont->CloseConexion();
    });
    TTCPClientCall call(*dm.svrCont, method, QStringLiteral("THospital"));
    for (const auto& [name, value] : params)
        call->AddParam(name, value);
    gcf::readDateAndPatient(call, dm, trabajo, benefi);
    detalle.SetIndexFieldNames(QString());
    call->getDataSet(&detalle, dm.dataset(QStringLiteral("tbGraficaFld")), QString(), false, true);
    call->getDataSet(&dm.requireDataSet(QStringLiteral("tbParams")), nullptr, QStringLiteral("Params"), false, true);
}

void pregnancyControlRow(TClientDataSet& row)
{
    auto number = [&row](const char* name) {
        TField* f = row.FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    if (TField* pam = row.FindField(QStringLiteral("Pam")))
        pam->SetAsFloat(PrenatalScales::meanArterialPressure(number("PresionArts"), number("PresionArtD")));
}

bool designRight(TdmBase* session, Action& diseno)
{
    const bool granted = session && fixedRule(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("DSG")).granted(*session);
    if (!granted)
        diseno.setExecuteHandler({});
    return granted;
}

void print(QObject* owner, int empresaId, ClinicalDataModule& dm, const GrowthChartPages& pages, const QString& code,
           int tag, const std::function<bool()>& canDesign)
{
    print(owner, empresaId, dm, [&pages](report::Report& informe) { pages.renderPictures(informe); }, code, tag, canDesign);
}

void print(QObject* owner, int empresaId, ClinicalDataModule& dm, const std::function<void(report::Report&)>& pictures,
           const QString& code, int tag, const std::function<bool()>& canDesign)
{
    TdmPrint print(owner);
    const FormHelpers::ScopeExit close([&dm] {
        if (dm.svrCont)
            dm.svrCont->CloseConexion();
    });
    print.setServerConn(dm.svrCont, empresaId);
    {
        TTCPClientCall call(*dm.svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospitalInf"));
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), true, true);
    }
    // Each design loaded gets the charts drawn into its pictures.
    report::Report* informe = print.frInforme;
    const QMetaObject::Connection drawn = QObject::connect(informe, &report::Report::designChanged, informe,
                                                           [&pictures, informe] { pictures(*informe); });
    const FormHelpers::ScopeExit unhook([drawn] { QObject::disconnect(drawn); });
    const PrintBinding binding{.code = code,
                               .datasets = {{.userName = QStringLiteral("Usuario"), .dataset = QStringLiteral("tbBenefi")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
    PrintActionOptions options;
    options.canDesign = canDesign;
    runPrintBinding(print, binding, [&dm](const QString& name) { return dm.dataset(name); }, tag, options);
}

} // namespace GrowthChartForm
