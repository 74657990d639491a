#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrenGrfsUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalHistoryFormsPrenGrfs(QObject* AOwner) { return new TfrmClinicalHistoryFormsPrenGrfs(AOwner); }

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `pgr`.
namespace pgr {

const QSize kAbierta(700, 500);
const QSize kPlegada(160, 40);

double decimal(const StringList& AParams, const char* AName)
{
    double v = 0;
    return TryStrToFloat(AParams.values(QString::fromLatin1(AName)).trimmed(), v) ? v : 0;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(28, 28);
    return b;
}

} // namespace pgr
} // namespace

TfrmClinicalHistoryFormsPrenGrfs::TfrmClinicalHistoryFormsPrenGrfs(QObject* AOwner)
    : ClinicalHistoryPrenatalCharts(AOwner, QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs"), PrenatalCharts::firstControl(),
                                    false, QString())
{
    setCaption(QStringLiteral("Gráficas de control prenatal"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(Qt::darkBlue));
    setPalette(fondo);
    resize(pgr::kAbierta);

    // The top bar: close, and the size button of the state the window is not in.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* barra = new QHBoxLayout(Panel1);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addStretch(1);
    pnMinimizar = new QWidget(Panel1);
    pnMinimizar->setObjectName(QStringLiteral("pnMinimizar"));
    (new QHBoxLayout(pnMinimizar))->setContentsMargins(0, 0, 0, 0);
    btMinimizar = pgr::button(pnMinimizar, "btMinimizar", QStringLiteral("_"));
    pnMinimizar->layout()->addWidget(btMinimizar);
    pnMaximizar = new QWidget(Panel1);
    pnMaximizar->setObjectName(QStringLiteral("pnMaximizar"));
    (new QHBoxLayout(pnMaximizar))->setContentsMargins(0, 0, 0, 0);
    btMaximizar = pgr::button(pnMaximizar, "btMaximizar", QStringLiteral("□"));
    pnMaximizar->layout()->addWidget(btMaximizar);
    pnMaximizar->hide();
    btClose = pgr::button(Panel1, "btClose", QStringLiteral("X"));
    for (QWidget* w : {static_cast<QWidget*>(pnMinimizar), static_cast<QWidget*>(pnMaximizar), static_cast<QWidget*>(btClose)})
        barra->addWidget(w);
    if (auto* root = qobject_cast<QVBoxLayout*>(layout())) {
        root->insertWidget(0, Panel1);
        // Folded, the window is the strip of its bar.
        root->setSizeConstraint(QLayout::SetNoConstraint);
        root->setContentsMargins(0, 0, 0, 0);
    }
    for (QPushButton* b : {btMinimizar, btMaximizar})
        connect(b, &QPushButton::clicked, this, [this] { btMinimizarClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });

    // These charts are looked at, not printed: the print actions are not offered.
    for (Action* a : {acImprimir, acPreliminar, acDiseno})
        a->setExecuteHandler({});
    tbMenu->hide();
}

void TfrmClinicalHistoryFormsPrenGrfs::doCreateForm(StringList& AParams)
{
    prepareSession();
    tbMenu->hide();
    FHistoriaId = intParam(AParams, "HistoriaId");
    FIngresoId = intParam(AParams, "IngresoId");
    FNovedadId = intParam(AParams, "NovedadId");
    FPesoTalla = pgr::decimal(AParams, "PesoTalla");
    FSemanas = pgr::decimal(AParams, "Semanas");
    FPeso = pgr::decimal(AParams, "Peso");
    FTalla = pgr::decimal(AParams, "Talla");
    FPresionS = pgr::decimal(AParams, "PresionS");
    FPresionD = pgr::decimal(AParams, "PresionD");
    FAlturaU = pgr::decimal(AParams, "AlturaU");
    QDateTime fecha;
    FFechaControl = TryStrToDate(AParams.values(QStringLiteral("FechaCons")).trimmed(), fecha) ? fecha : QDateTime();
    FOperation = getRecOperation(AParams);
    // The rows of the current consultation are marked.
    dmLocal->addDataSet({.name = QStringLiteral("tbGraficaFld"),
                         .fields = {{QStringLiteral("PorcentPT"), ftFloat},
                                    {QStringLiteral("Pam"), ftFloat},
                                    {QStringLiteral("PuntoAct"), ftString, 2}}});
    GrowthChartForm::loadPregnancy(*dmLocal, QStringLiteral("getParamsGraphPreN"),
                                   {{QStringLiteral("HistoriaId"), FHistoriaId},
                                    {QStringLiteral("IngresoId"), FIngresoId},
                                    {QStringLiteral("NovedadId"), FNovedadId}});
    for (size_t i = 0; i < FGraficas->size(); ++i) {
        if (FOperation == rcAdd)
            InsertarPuntoActual(i);
        FGraficas->prepareChart(i, *dmLocal->tbParams, *dmLocal->tbDetalle, patientLegend());
        MarcarPuntoActual(i);
    }
    pcContenido->setCurrentIndex(0);
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}

void TfrmClinicalHistoryFormsPrenGrfs::InsertarPuntoActual(size_t AGrafica)
{
    TClientDataSet& detalle = *dmLocal->tbDetalle;
    if (!detalle.Active() || !(FSemanas > 0))
        return;
    struct Valor {
        const char* field;
        double value;
    };
    std::vector<Valor> valores;
    switch (AGrafica) {
    case 0:
        if (FPesoTalla > 0)
            valores = {{"PesoTalla", FPesoTalla}, {"Peso", FPeso}, {"Talla", FTalla}};
        break;
    case 1:
        if (FAlturaU > 0)
            valores = {{"alturauterina", FAlturaU}};
        break;
    default:
        if (FPresionS > 0 && FPresionD > 0)
            valores = {{"PresionArts", FPresionS}, {"PresionArtD", FPresionD}};
        break;
    }
    if (valores.empty())
        return;
    detalle.SetFiltered(false);
    detalle.Append();
    for (const Valor& v : valores)
        if (TField* f = detalle.FindField(QString::fromLatin1(v.field)))
            f->SetAsFloat(v.value);
    if (TField* f = detalle.FindField(QStringLiteral("semanagestacion")))
        f->SetAsFloat(FSemanas);
    if (TField* f = detalle.FindField(QStringLiteral("FechaReg")); f && FFechaControl.isValid())
        f->SetAsDateTime(FFechaControl);
    detalle.FieldByName(QStringLiteral("PuntoAct"))->SetAsString(QStringLiteral("S"));
    // Only the pressure's row takes its mean pressure.
    if (AGrafica == 2)
        GrowthChartForm::pregnancyControlRow(detalle);
    detalle.Post();
}

void TfrmClinicalHistoryFormsPrenGrfs::MarcarPuntoActual(size_t AGrafica)
{
    ChartWidget* chart = FGraficas->chart(AGrafica);
    TClientDataSet* puntos = FGraficas->data(AGrafica);
    const int paciente = FGraficas->patientSeries(AGrafica);
    if (!chart || !puntos || !puntos->Active() || paciente < 0)
        return;
    // The values are not written by the points; the current consultation's say so.
    chart->setPointLabelsVisible(paciente, false);
    TField* actual = puntos->FindField(QStringLiteral("PuntoAct"));
    TField* x = puntos->FindField(QStringLiteral("semanagestacion"));
    TField* y = puntos->FindField(QString::fromLatin1(PrenatalCharts::firstControl()[AGrafica].yField));
    if (!actual || !x || !y)
        return;
    for (puntos->First(); !puntos->Eof(); puntos->Next())
        if (actual->AsString() == QLatin1String("S"))
            chart->addLabel(QStringLiteral("Consulta Actual"), QPointF(x->AsFloat(), y->AsFloat()), QColor(Qt::blue), 4);
    puntos->First();
}

void TfrmClinicalHistoryFormsPrenGrfs::btMinimizarClick()
{
    const bool abierta = height() >= 50;
    resize(abierta ? pgr::kPlegada : pgr::kAbierta);
    pcContenido->setVisible(!abierta);
    pnMinimizar->setVisible(!abierta);
    pnMaximizar->setVisible(abierta);
}

void TfrmClinicalHistoryFormsPrenGrfs::btCloseClick()
{
    Close(mrCancel);
}
