// "Gestión Solicitudes", the board: the period's requests grouped by a concept (type,
// product, person responsible, distributor, customer or state) into an indicator
// (cases, commitments met, executed against planned time) as a bar chart and a grid;
// a bar or a row drills into that value, grouped again by a second concept. The
// requests themselves are listed on their own page, each opening its request.
// The board works on copies of the tables its parameter form loaded, so it outlives it.
#include "admin/programadmin/RequestIndicators.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using requestindicators::Indicator;

struct Concept {
    const char* caption;
    const char* field;
};
const Concept kConcepts[] = {{"Tipo de Solicitud", "NombreTSol"}, {"Producto", "Producto"},
                             {"Responsable", "CodigoUsr"},        {"Distribuidor", "NombreEmprEj"},
                             {"Cliente", "NombreEmpr"},           {"Estado", "NombreEst"}};

struct IndicatorKind {
    const char* caption;
    Indicator indicator;
    const char* valor;    // the value column's caption
    const char* valor2;   // the second value column's ("" = hidden)
};
const IndicatorKind kIndicators[] = {{"Número de Casos", Indicator::Cases, "Cantidad", ""},
                                     {"Cumplimiento Compromiso", Indicator::Commitment, "Cerradas", "Cumplido"},
                                     {"Cumplimiento x Tiempo", Indicator::Time, "Ejecutado", "Planeado"}};

struct ListColumn {
    const char* field;
    const char* caption;
    const char* format;
    bool hidden;
};
const ListColumn kRequestColumns[] = {
    {"CodigoUsr", "Responsable", "", false},       {"TicketId", "Ticket", "", false},
    {"NombreTSol", "Tipo Solicitud", "", false},   {"Producto", "Producto", "", false},
    {"FechaIng", "Fecha de Captura", "dd/mm/yyyy hh:nn", false},
    {"FechaAsg", "Fecha Asignación", "dd/mm/yyyy hh:nn", false},
    {"TiempoAsg", "Min Asig.", "#,##0;(#,##0);#", false},
    {"FechaCie", "Fecha Cierre", "dd/mm/yyyy hh:nn", false},
    {"TiempoCie", "Dias Cierre", "#,##0.00;(#,##0.00);#", false},
    {"FechaIni", "Fecha Inicio", "dd/mm/yyyy hh:nn", false},
    {"FechaFin", "Fecha Final", "dd/mm/yyyy hh:nn", false},
    {"TiempoEj", "Duración", "#,##0.00", false},   {"Tiempo", "Planeado", "#,##0.00", false},
    {"FechaCom", "Compromiso", "dd/mm/yyyy", false},
    {"NombreEmprEj", "Distribuidor", "", false},   {"NombreEmpr", "Cliente", "", false},
    {"Asunto", "Asunto", "", false},               {"Descripcion", "Descripción", "", false},
    {"Estado", "Estado", "", true},                {"NombreEst", "Estado", "", false},
    {"Cantidad", "Cantidad", "", true},            {"Cumplido", "Cumplido", "", true}};

// One breakdown: its chart, its grid and the table behind the grid.
struct Breakdown {
    ChartWidget* chart = nullptr;
    GridView* grid = nullptr;
    TClientDataSet* table = nullptr;
    TDataSource* source = nullptr;
};

class TfrmProgramAdminRGst : public TfrmBase {
public:
    explicit TfrmProgramAdminRGst(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("TfrmProgramAdminRGst"));
        setFormClassName(QStringLiteral("TfrmProgramAdminRGst"));
        setCaption(QStringLiteral("Gestión Solicitudes"));
        build();
    }

    ToolBar* tbMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsIndicadores = nullptr;
    TabSheet* tsSolicitudes = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QComboBox* cbIndicador = nullptr;
    QComboBox* cbConcepto = nullptr;
    QComboBox* cbDetalle = nullptr;
    Breakdown FMain;
    Breakdown FDetail;
    GridView* tvSolicitudes = nullptr;
    TDataSource* dsInforme = nullptr;
    // The tables handed over, copied: the summary, the parameters, the work log, the planning.
    TClientDataSet* tbInforme = nullptr;
    TClientDataSet* tbParams = nullptr;
    TClientDataSet* tbBitacora = nullptr;
    TClientDataSet* tbPlaneacion = nullptr;
    QString FDetalleValor;   // the value last drilled into
    bool FHasDetail = false;

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        const auto copy = [&](const char* ALine, TClientDataSet* ATarget) {
            for (int i = 0; i < AParams.count(); ++i)
                if (auto* ds = qobject_cast<TClientDataSet*>(AParams.objects(i));
                    ds && AParams[i].compare(QLatin1String(ALine), Qt::CaseInsensitive) == 0 && ds->Active()) {
                    ds->First();
                    CopyClientDataSet(ds, ATarget, true);
                    ds->First();
                }
        };
        copy("Informe", tbInforme);
        copy("Params", tbParams);
        copy("Bitacora", tbBitacora);
        copy("Planeacion", tbPlaneacion);
        if (tbParams->Active() && !tbParams->IsEmpty()) {
            edFechaIni->setDate(tbParams->FieldByName(QStringLiteral("FechaIni"))->AsDateTime());
            edFechaFin->setDate(tbParams->FieldByName(QStringLiteral("FechaFin"))->AsDateTime());
        }
        AddMenu(tbMenu);
        if (TdmBase* dm = dmData()) {
            tbMenu->setImages(dm->ilImages);
            FormHelpers::setActionImages(dm, *acManager);
        }
        if (const QString skin = Skins::currentSkin() + QStringLiteral("Main"); Skins::isKnown(skin))
            Skins::applyTo(pcDatos, skin);
        setGridParams(tvSolicitudes);
        bindRequests();
        showDetail(false);
        FMain.chart->setTitle(QString());
        FDetail.chart->setTitle(QString());
        cbConcepto->setCurrentIndex(0);
        CalcularIndicadores();
    }

    // --- Indicators

    Indicator indicator() const { return kIndicators[qMax(0, cbIndicador->currentIndex())].indicator; }
    QString conceptField(const QComboBox* ABox) const
    {
        return QString::fromLatin1(kConcepts[qMax(0, ABox->currentIndex())].field);
    }

    void CalcularIndicadores()
    {
        showDetail(false);
        fill(FMain, requestindicators::group(*tbInforme, {.field = conceptField(cbConcepto), .indicator = indicator()}));
    }

    // The requests of one value of the concept, grouped by the detail's concept.
    void CalcularDetalle(const QString& AValor)
    {
        FDetalleValor = AValor;
        FHasDetail = true;
        fill(FDetail, requestindicators::group(*tbInforme, {.field = conceptField(cbDetalle),
                                                            .indicator = indicator(),
                                                            .closedTimeOnly = true,
                                                            .filterField = conceptField(cbConcepto),
                                                            .filterValue = AValor}));
        showDetail(true);
    }

    // The value of the main grid's focused row.
    void tvIndicadorDblClick()
    {
        const int row = FMain.grid->focusedSourceRow();
        if (row >= 0)
            CalcularDetalle(GridRecord(FMain.grid, row).Values(QStringLiteral("Variable")).toString());
    }

    // The bar under a point of the main chart (-1 when none).
    int barAt(const QPoint& APos) const
    {
        for (int i = 0; i < barLabels.size(); ++i) {
            const QPoint left = FMain.chart->mapToPosition(QPointF(i - 0.4, 0));
            const QPoint right = FMain.chart->mapToPosition(QPointF(i + 0.4, 0));
            if (APos.x() >= left.x() && APos.x() <= right.x())
                return i;
        }
        return -1;
    }

    QStringList barLabels;

protected:
    // A click on the main chart (or the view inside it) drills into the bar under it.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        auto* widget = qobject_cast<QWidget*>(AWatched);
        if (widget && AEvent->type() == QEvent::MouseButtonPress &&
            (widget == FMain.chart || FMain.chart->isAncestorOf(widget))) {
            const QPoint at = widget->mapTo(FMain.chart, static_cast<QMouseEvent*>(AEvent)->position().toPoint());
            if (const int bar = barAt(at); bar >= 0)
                guarded([&] { CalcularDetalle(barLabels.at(bar)); });
        }
        return TfrmBase::eventFilter(AWatched, AEvent);
    }

private:
    void build()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Gestión Solicitudes"));
        acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                         QStringLiteral("excel"));
        acExcel->setProperty("category", QStringLiteral("Herramientas"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvSolicitudes, QStringLiteral("Gestión_Solicitudes")); });
        acExcel->setUpdateHandler([this](Action& self) { self.setEnabled(pcDatos->currentWidget() == tsSolicitudes); });
        if (QToolButton* bt = tbMenu->addActionButton(acExcel))
            bt->setObjectName(QStringLiteral("btExcel"));
        layout->addWidget(tbMenu);

        pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
        layout->addWidget(pcDatos, 1);
        tsIndicadores = pcDatos->addSheet(QStringLiteral("tsIndicadores"), QStringLiteral(" Indicadores "));
        tsSolicitudes = pcDatos->addSheet(QStringLiteral("tsSolicitudes"), QStringLiteral(" Solicitudes "));
        connect(pcDatos, &QTabWidget::currentChanged, this, [this](int) { acManager->updateNow(); });

        auto* grid = new QGridLayout(tsIndicadores);
        const auto label = [&](const char* ACaption, int ARow, int AColumn) {
            grid->addWidget(new QLabel(QString::fromUtf8(ACaption), tsIndicadores), ARow, AColumn);
        };
        label("Fecha Inicial :", 0, 0);
        edFechaIni = new DateEdit(tsIndicadores, QStringLiteral("edFechaIni"));
        grid->addWidget(edFechaIni, 0, 1);
        label("Fecha Final :", 0, 2);
        edFechaFin = new DateEdit(tsIndicadores, QStringLiteral("edFechaFin"));
        grid->addWidget(edFechaFin, 0, 3);
        for (DateEdit* e : {edFechaIni, edFechaFin})
            setControlReadOnly(e, true);
        label("Indicador :", 1, 0);
        cbIndicador = combo(QStringLiteral("cbIndicador"));
        for (const IndicatorKind& k : kIndicators)
            cbIndicador->addItem(QString::fromUtf8(k.caption));
        grid->addWidget(cbIndicador, 1, 1);
        label("Concepto :", 1, 2);
        cbConcepto = combo(QStringLiteral("cbConcepto"));
        grid->addWidget(cbConcepto, 1, 3);
        FMain = breakdown(QStringLiteral("Main"));
        grid->addWidget(FMain.chart, 2, 0, 1, 4);
        grid->addWidget(FMain.grid, 2, 4, 1, 2);
        label("Detallado por :", 3, 0);
        cbDetalle = combo(QStringLiteral("cbDetalle"));
        grid->addWidget(cbDetalle, 3, 1);
        for (const Concept& c : kConcepts)
            for (QComboBox* box : {cbConcepto, cbDetalle})
                box->addItem(QString::fromLatin1(c.caption));
        FDetail = breakdown(QStringLiteral("Detalle"));
        grid->addWidget(FDetail.chart, 4, 0, 1, 4);
        grid->addWidget(FDetail.grid, 4, 4, 1, 2);
        grid->setColumnStretch(3, 1);
        grid->setColumnStretch(5, 1);
        grid->setRowStretch(2, 1);
        grid->setRowStretch(4, 1);

        const auto recompute = [this](int) { guarded([this] { CalcularIndicadores(); }); };
        connect(cbIndicador, &QComboBox::currentIndexChanged, this, recompute);
        connect(cbConcepto, &QComboBox::currentIndexChanged, this, recompute);
        connect(cbDetalle, &QComboBox::currentIndexChanged, this, [this](int) {
            if (FHasDetail)
                guarded([this] { CalcularDetalle(FDetalleValor); });
        });
        FMain.grid->OnCellDblClick = [this](GridColumn*) { tvIndicadorDblClick(); };
        FMain.chart->installEventFilter(this);
        for (QWidget* inner : FMain.chart->findChildren<QWidget*>())
            inner->installEventFilter(this);

        auto* requests = new QVBoxLayout(tsSolicitudes);
        requests->setContentsMargins(0, 0, 0, 0);
        tvSolicitudes = new GridView(tsSolicitudes, QStringLiteral("tvSolicitudes"));
        requests->addWidget(tvSolicitudes);
        for (const ListColumn& c : kRequestColumns) {
            GridColumn* col = tvSolicitudes->addColumn(QStringLiteral("tvSolicitudes") + QString::fromLatin1(c.field),
                                                       QString::fromLatin1(c.field), QString::fromUtf8(c.caption));
            col->DisplayFormat = QString::fromLatin1(c.format);
            if (c.hidden)
                col->setVisible(false);
        }
        dsInforme = new TDataSource(QStringLiteral("dsInforme"), this);
        tbInforme = new TClientDataSet(QStringLiteral("tbInforme"), this);
        tbParams = new TClientDataSet(QStringLiteral("tbParams"), this);
        tbBitacora = new TClientDataSet(QStringLiteral("tbBitacora"), this);
        tbPlaneacion = new TClientDataSet(QStringLiteral("tbPlaneacion"), this);
    }

    QComboBox* combo(const QString& AName)
    {
        auto* box = new QComboBox(tsIndicadores);
        box->setObjectName(AName);
        return box;
    }

    Breakdown breakdown(const QString& ASuffix)
    {
        Breakdown b;
        b.chart = new ChartWidget(tsIndicadores, QStringLiteral("chGrafica") + ASuffix);
        b.chart->setLegendVisible(false);
        b.grid = new GridView(tsIndicadores, QStringLiteral("tvIndicador") + ASuffix);
        b.table = new TClientDataSet(QStringLiteral("tbIndicador") + ASuffix, this);
        b.source = new TDataSource(QStringLiteral("dsIndicador") + ASuffix, this);
        const struct {
            const char* field;
            const char* format;
        } columns[] = {{"Variable", ""}, {"Valor", "#,##0"}, {"Valor2", "#,##0"}, {"ValorPorc", "#,##0.00 %"}};
        for (const auto& c : columns) {
            GridColumn* col = b.grid->addColumn(b.grid->objectName() + QString::fromLatin1(c.field),
                                                QString::fromLatin1(c.field), QString::fromLatin1(c.field));
            col->DisplayFormat = QString::fromLatin1(c.format);
            col->Options.Sorting = false;
        }
        b.grid->columnByField(QStringLiteral("Variable"))->setCaption(QStringLiteral("Concepto"));
        b.grid->columnByField(QStringLiteral("ValorPorc"))->setCaption(QStringLiteral("%"));
        b.grid->columnByField(QStringLiteral("Valor"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0")};
        b.grid->setFooterVisible(true);
        return b;
    }

    void bindRequests()
    {
        dsInforme->SetDataSet(tbInforme);
        tvSolicitudes->setDataSource(dsInforme);
        tvSolicitudes->OnGetContentStyle = [this](const GridRecord&, GridColumn* AColumn) -> CellStyle* {
            TdmBase* dm = dmData();
            return dm && AColumn && AColumn->FieldName() == QLatin1String("TicketId") ? dm->getStyle(QStringLiteral("LinkStyle"))
                                                                                      : nullptr;
        };
        tvSolicitudes->OnCellDblClick = [this](GridColumn*) {
            const int row = tvSolicitudes->focusedSourceRow();
            if (row < 0)
                return;
            StringList lines;
            lines.add(QStringLiteral("TicketId=") + GridRecord(tvSolicitudes, row).Values(QStringLiteral("TicketId")).toString());
            lines.add(QStringLiteral("LicenciaId="));
            OpenNewForm(QStringLiteral("SUPPORTREQUESTS.BPL"), QStringLiteral("TfrmSupportRequestsSolc"), &lines, nullptr, true);
        };
    }

    void showDetail(bool AShown)
    {
        FDetail.chart->setVisible(AShown);
        FDetail.grid->setVisible(AShown);
    }

    // The indicator table anew from the groups, its captions and its chart.
    void fill(Breakdown& AOn, const QList<requestindicators::Row>& ARows)
    {
        AOn.grid->setDataSource(nullptr);
        AOn.source->SetDataSet(nullptr);
        TClientDataSet& t = *AOn.table;
        t.Close();
        t.FieldDefs().Clear();
        t.FieldDefs().Add(QStringLiteral("Variable"), ftString, 100);
        t.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        t.FieldDefs().Add(QStringLiteral("Valor2"), ftCurrency);
        t.FieldDefs().Add(QStringLiteral("ValorPorc"), ftCurrency);
        t.CreateDataSet();
        for (const requestindicators::Row& r : ARows) {
            t.Append();
            t.FieldByName(QStringLiteral("Variable"))->SetAsString(r.variable.left(100));
            t.FieldByName(QStringLiteral("Valor"))->SetAsCurrency(r.valor);
            t.FieldByName(QStringLiteral("Valor2"))->SetAsCurrency(r.valor2);
            if (r.porc)
                t.FieldByName(QStringLiteral("ValorPorc"))->SetAsCurrency(*r.porc);
            t.Post();
        }
        t.First();
        const IndicatorKind& kind = kIndicators[qMax(0, cbIndicador->currentIndex())];
        AOn.grid->columnByField(QStringLiteral("Valor"))->setCaption(QString::fromLatin1(kind.valor));
        GridColumn* valor2 = AOn.grid->columnByField(QStringLiteral("Valor2"));
        valor2->setCaption(QString::fromLatin1(kind.valor2));
        valor2->setVisible(*kind.valor2 != 0);
        AOn.source->SetDataSet(&t);
        AOn.grid->setDataSource(AOn.source);
        drawBars(AOn.chart, ARows, &AOn == &FMain);
    }

    // A bar per group, marked with its label and value.
    void drawBars(ChartWidget* AChart, const QList<requestindicators::Row>& ARows, bool AMain)
    {
        AChart->clear();
        if (AMain)
            barLabels.clear();
        if (ARows.isEmpty())
            return;
        double top = 0;
        for (const requestindicators::Row& r : ARows)
            top = qMax(top, r.valor.toDouble());
        AChart->setAxisX(QString(), -0.5, ARows.size() - 0.5);
        AChart->setAxisY(QString(), 0, top > 0 ? top * 1.15 : 1);
        static const QColor colors[] = {QColor(0x4f, 0x81, 0xbd), QColor(0xc0, 0x50, 0x4d), QColor(0x9b, 0xbb, 0x59),
                                        QColor(0x80, 0x64, 0xa2), QColor(0x4b, 0xac, 0xc6), QColor(0xf7, 0x96, 0x46)};
        for (int i = 0; i < ARows.size(); ++i) {
            const double v = ARows.at(i).valor.toDouble();
            AChart->addBand(ARows.at(i).variable, {QPointF(i - 0.4, 0), QPointF(i + 0.4, 0)},
                            {QPointF(i - 0.4, v), QPointF(i + 0.4, v)}, colors[i % std::size(colors)]);
            AChart->addLabel(ARows.at(i).variable + QStringLiteral(": ") + QLocale().toString(qlonglong(ARows.at(i).valor.truncated())),
                             QPointF(i, v), Qt::black);
            if (AMain)
                barLabels << ARows.at(i).variable;
        }
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminRGst);
