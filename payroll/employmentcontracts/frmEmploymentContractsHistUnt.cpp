// "Historial del Empleado": what happened to a contract, read only, on four pages: its
// absences, its vacations, its liquidation events and the log of the changes made to it,
// each page with its own "Copiar a Excel".
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/employmentcontracts/ContractRecordList.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/ToolBar.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

const StringPairs kEstadoNovedad{{"AC", "Activa"}, {"CE", "Cerrada"}, {"AN", "Anulada"}};
const char* const kMontos = ",0.00;-,0.00;#";

const CatalogListSpec kHist{
    .formClass = "TfrmEmploymentContractsHist",
    .caption = "Historial del Empleado",
    .library = kEmploymentContractsLibrary,
    .contextKeys = {"ContratoId"},
    .list = {.method = "getHistorialEmpelado", .params = {ctx("ContratoId")}, .target = "tbAusencias",
             .reply = "Asuencias",
             .sides = {{"result", "tbContrato"},
                       {"Vacaciones", "tbVacaciones"},
                       {"Liquidaciones", "tbLiquidaciones"},
                       {"ContratoLog", "tbContratoLog"}}},
    .columns = {{.objectName = "tvDatosNovedadId", .field = "NovedadId", .caption = "Id"},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Empleado", .hidden = true},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado", .hidden = true},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "Fecha Inicial", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaFin", .field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosCodigoAus", .field = "CodigoAus", .caption = "Tipo"},
                {.objectName = "tvDatosNombreAus", .field = "NombreAus", .caption = "Tipo de Ausencia"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado", .valueMap = kEstadoNovedad}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Historial_Ausencias",
    .excelOnBar = true,
    .dataModule = makeEmploymentContractsData,
    .header = ContractRecords::header({{"AC", "ABIERTO"}, {"CE", "CERRADO"}, {"AN", "ANULADO"}}, true),
};

const SpecList<ColumnSpec> kVacaciones{
    {.field = "NovedadId", .caption = "Novedad"},
    {.field = "NumeroNit", .caption = "Empleado", .hidden = true},
    {.field = "NombreTerc", .caption = "Nombre del Empleado", .hidden = true},
    {.field = "FechaIni", .caption = "Vac. Desde", .format = "dd/mm/yyyy"},
    {.field = "FechaFin", .caption = "Vac. Hasta", .format = "dd/mm/yyyy"},
    {.field = "DiasVac", .caption = "Tomados"},
    {.field = "DiasPago", .caption = "Pagados"},
    {.field = "Descripcion", .caption = "Descripción"},
    {.field = "PeriodoIni", .caption = "Trab. Desde", .format = "dd/mm/yyyy"},
    {.field = "PeriodoFin", .caption = "Trab. Hasta", .format = "dd/mm/yyyy"},
    {.field = "Estado", .caption = "Estado", .valueMap = kEstadoNovedad},
};

const SpecList<ColumnSpec> kLiquidaciones{
    {.field = "NovedadId", .caption = "Id"},
    {.field = "FechaNov", .caption = "Fecha Nov.", .format = "dd/mm/yyyy"},
    {.field = "CodigoConc", .caption = "Concepto"},
    {.field = "NombreConc", .caption = "Nombre del Concepto"},
    {.field = "Cantidad", .caption = "Cantidad", .format = kMontos},
    {.field = "ValorCuota", .caption = "Valor Cuota", .format = kMontos},
    {.field = "ValorCredito", .caption = "Valor Inicial", .format = kMontos},
    {.field = "SaldoCredito", .caption = "Saldo Actual", .format = kMontos},
    {.field = "PerGraciaNom", .caption = "Liquidar"},
    {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
    {.field = "Descripcion", .caption = "Descripción"},
    {.field = "TipoDocId", .caption = "Tipo Doc"},
    {.field = "Documento", .caption = "Documento"},
};

const SpecList<ColumnSpec> kModificaciones{
    {.field = "FechaIng", .caption = "Fecha Modificación", .format = "dd/mm/yyyy hh:nn"},
    {.field = "NombreCiudad", .caption = "Ciudad Laboral"},
    {.field = "NombreCar", .caption = "Cargo"},
    {.field = "NombreProy", .caption = "Centro Costo"},
    {.field = "NombreTNom", .caption = "Tipo Nómina"},
    {.field = "TipoContrato", .caption = "Tipo Contrato",
     .valueMap = {{"1", "Contrato a Termino Fijo"},
                  {"2", "Contrato a Termino Indefinido"},
                  {"3", "Aprendiz SENA - Etapa Lectiva"},
                  {"4", "Aprendiz SENA - Etapa Productiva"},
                  {"5", "Por obra o Labor Contratada"},
                  {"6", "Libre Nombramiento y Remoción"},
                  {"7", "Carrera Administrativa"},
                  {"8", "Nombramiento Provisional"},
                  {"9", "Nombramiento Periodo Fijo"}}},
    {.field = "TipoSalario", .caption = "Tipo Salario", .valueMap = {{"1", "Salario Básico"}, {"2", "Salario Integral"}}},
    {.field = "Salario", .caption = "Salario", .format = kMontos},
    {.field = "FechaIngreso", .caption = "Fecha  Ingreso", .format = "dd/mm/yyyy"},
    {.field = "FechaPrueba", .caption = "Periodo Prueba", .format = "dd/mm/yyyy"},
    {.field = "FechaFinal", .caption = "Fecha Final", .format = "dd/mm/yyyy"},
    {.field = "FechaVacacion", .caption = "F. Vacaciones", .format = "dd/mm/yyyy"},
    {.field = "FechaCes", .caption = "F. Cesantias", .format = "dd/mm/yyyy"},
    {.field = "NombreUsr", .caption = "Actualizado Por"},
};

// One further page: its bar with "Copiar a Excel", its grid over one dataset of the reply.
struct Pagina {
    const char* name;      // "Vacaciones": tsVacaciones, tbVacaciones, tvVacaciones, acExcelVacaciones
    const char* caption;
    const char* bar;
    const char* excel;
    const SpecList<ColumnSpec>* columns;
};

const Pagina kPaginas[] = {
    {"Vacaciones", "Historial de Vacaciones", "Vacaciones", "Historial_Vacaciones", &kVacaciones},
    {"Liquidaciones", "Historial de Liquidación", "Liquidacion", "Historial_Liquidaciones", &kLiquidaciones},
    {"ContratoLog", "Historial Modificaciones", "Modificacion", "Historial_Modificaciones", &kModificaciones},
};

class TfrmEmploymentContractsHist : public CatalogListForm {
public:
    explicit TfrmEmploymentContractsHist(QObject* AOwner = nullptr) : CatalogListForm(kHist, AOwner) {}

    PageControl* pcHistorial = nullptr;

protected:
    void createActions() override
    {
        auto* form = qobject_cast<QBoxLayout*>(layout());
        pcHistorial = new PageControl(this, QStringLiteral("pcHistorial"));
        form->insertWidget(form->indexOf(tvDatos), pcHistorial, 1);
        TabSheet* primera = pcHistorial->addSheet(QStringLiteral("tsAusencias"), QStringLiteral("Historial de Ausencias"));
        auto* v = new QVBoxLayout(primera);
        v->setContentsMargins(0, 0, 0, 0);
        tbMenu->setWindowTitle(QStringLiteral("Ausencias"));
        v->addWidget(tbMenu);
        v->addWidget(tvDatos, 1);
        for (const Pagina& p : kPaginas) {
            const QString name = QString::fromLatin1(p.name);
            TabSheet* sheet = pcHistorial->addSheet(QStringLiteral("ts") + name, QString::fromUtf8(p.caption));
            auto* lay = new QVBoxLayout(sheet);
            lay->setContentsMargins(0, 0, 0, 0);
            auto* bar = new ToolBar(sheet, QStringLiteral("tb") + name);
            bar->setWindowTitle(QString::fromLatin1(p.bar));
            auto* grid = new GridView(sheet, QStringLiteral("tv") + name);
            addSpecColumns(*grid, *p.columns, QStringLiteral("tv") + name);
            auto* source = new TDataSource(QStringLiteral("ds") + name, this);
            Action* excel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel") + name,
                                                   QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
            const QString archivo = QString::fromLatin1(p.excel);
            excel->setExecuteHandler([this, grid, archivo](Action&) { ExportToExcel(grid, archivo); });
            excel->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
            bar->addActionButton(excel)->setObjectName(QStringLiteral("btExcel") + name);
            lay->addWidget(bar);
            lay->addWidget(grid, 1);
            FPaginas.append({grid, source, QStringLiteral("tb") + name});
        }
        pcHistorial->setActivePage(primera);
    }

    void afterCreate(StringList&) override
    {
        if (const QString skin = Skins::currentSkin() + QStringLiteral("Main"); Skins::isKnown(skin))
            Skins::applyTo(pcHistorial, skin);
        for (const auto& p : FPaginas)
            setGridParams(p.grid);
    }

    void afterLoad() override
    {
        for (const auto& p : FPaginas) {
            p.source->SetDataSet(dataset(p.dataset));
            p.grid->setDataSource(p.source);
        }
    }

private:
    struct Enlace {
        GridView* grid;
        TDataSource* source;
        QString dataset;
    };
    QList<Enlace> FPaginas;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsHist);
