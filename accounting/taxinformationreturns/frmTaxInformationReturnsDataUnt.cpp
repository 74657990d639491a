// The rows of an exogenous information format (TfrmTaxInformationReturnsData): one grid
// designed with every column the formats use, laid out for the run's format
// (ConfigurarGrilla: which columns show, their captions and the reply's fields they read),
// summed in the footer and in group footers, with a grouping box the user opens with
// "Filtros" and "Copiar a Excel" as "Medios_<format>".
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridGroupingBox.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

const QString kSums = QStringLiteral(",0.00;-,0.00");

ReportColumn text(const char* AName, const char* AField, const char* ACaption, bool AShown = true)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .objectName = QLatin1String(AName),
            .hidden = !AShown};
}

// An amount column: hidden until the format shows it; "" field: none until then.
ReportColumn amount(const char* AName, const char* AField = "", const char* ACaption = "")
{
    const QString field = QLatin1String(AField);
    return {.field = field, .empty = field.isEmpty(), .caption = QString::fromUtf8(ACaption),
            .objectName = QLatin1String(AName), .format = kSums, .hidden = true, .footer = ReportSummary::Sum,
            .groupFooter = ReportSummary::Sum};
}

SpecList<ReportColumn> columns()
{
    SpecList<ReportColumn> c{
        {.field = QStringLiteral("Entidad"), .caption = QStringLiteral("Entidad informante"),
         .objectName = QStringLiteral("tvDatosEntidad"), .hidden = true},
        {.field = QStringLiteral("ConcDIANId"), .caption = QStringLiteral("Concepto"),
         .objectName = QStringLiteral("tvDatosConcepto"), .footer = ReportSummary::Count,
         .groupFooter = ReportSummary::Count, .summaryFormat = QStringLiteral("0")},
        text("tvDatosTipoDoc", "TipoTer", "Tipo Doc."),
        text("tvDatosNumeroNit", "NumeroNit", "Identificación"),
        text("tvDatosChequeo", "DV", ""),
        text("tvDatosApellido1", "Apellido1", "Primer Apellido"),
        text("tvDatosApellido2", "Apellido2", "Segundo Apellido"),
        text("tvDatosNombre1", "Nombre1", "Primer Nombre"),
        text("tvDatosOtroNomb", "Nombre2", "Segundo Nombre"),
        text("tvDatosFechaIni", "FechaIni", "Fecha Inicial", false),
        text("tvDatosFechaFin", "FechaFin", "Fecha Final", false),
        text("tvDatosRazonSoc", "RazonSocial", "Razón Social"),
        text("tvDatosDireccion", "Direccion", "Dirección"),
        text("tvDatosDpto", "dpto", "Dpto"),
        text("tvDatosMunicipio", "mcp", "Mcp"),
        text("tvDatosPais", "pais", "País"),
        text("tvDatosEmail", "Email", "Correo Electrónico ", false),
        amount("tvDatosSaldoBase", "Baseret", "Base Retención"),
        amount("tvDatosSaldo", "Saldo", "Saldo "),
        amount("tvDatosSaldoDoc1", "SaldoDoc1")};
    for (int n = 2; n <= 6; ++n) {
        const QByteArray name = "tvDatosSaldoDoc" + QByteArray::number(n);
        const QByteArray field = "SaldoDoc" + QByteArray::number(n);
        const QByteArray caption = "Edad " + QByteArray::number(n);
        c.append(amount(name.constData(), field.constData(), caption.constData()));
    }
    for (const char* name : {"tvDatosSaldoDoc7", "tvDatosSaldoDoc8", "tvDatosSaldoDoc9", "tvDatosSaldoDoc10",
                             "tvDatosCesantiaspag", "tvDatosSaldoDoc11"})
        c.append(amount(name));
    c.append(amount("tvDatosTotIngresos", "TotIngresos", "Total ingresos brutos de rentas de trabajo y pensión"));
    for (const char* name : {"tvDatosSaldoDoc12", "tvDatosSaldoDoc13", "tvDatosSaldoDoc14"})
        c.append(amount(name));
    c.append(amount("tvDatosRIAS", "", "Aportes voluntarios al  régimen de ahorro  individual con solidaridad - RAIS"));
    for (const char* name : {"tvDatosSaldoDoc15", "tvDatosSaldoDoc16", "tvDatosSaldoDoc17"})
        c.append(amount(name));
    c.append(text("tvDatosCantMeses", "meses", "", false));
    c.append(text("tvDatosFechaantI", "FechaIniAnt", "", false));
    c.append(text("tvDatosFechaantf", "FechaFinAnt", "", false));
    return c;
}

// A column the format shows: its caption (nullptr: as designed) and the field it reads
// (nullptr: as designed; "": none, the column stays empty).
struct Shown {
    const char* column;
    const char* caption;
    const char* field;
};

struct FormatLayout {
    const char* formats;               // the format numbers, separated by ","
    std::initializer_list<const char*> hide;
    std::initializer_list<Shown> show;
};

const FormatLayout kLayouts[] = {
    {"1001",
     {"tvDatosChequeo"},
     {{"tvDatosSaldoBase", "Pago o abono en cuenta deducible ", "PagoDeducible"},
      {"tvDatosSaldo", " Pago o abono en cuenta NO deducible", "PagoNoDeducible"},
      {"tvDatosSaldoDoc1", "IVA mayor valor del costo o gasto deducible", "IVADeducible"},
      {"tvDatosSaldoDoc2", " IVA mayor valor del costo o gasto no deducible", "IVANoDeducible"},
      {"tvDatosSaldoDoc3", " Ret. Renta Practicada ", "RetFtePracticada"},
      {"tvDatosSaldoDoc4", " Ret. Renta Asumida ", "RetFteAsumida"},
      {"tvDatosSaldoDoc5", " Ret. IVA Practicada  Régimen común", "ReTIVAComun"},
      {"tvDatosSaldoDoc6", " Ret. IVA Practicada no domiciliados", "RetIVANoDom"}}},
    {"1003",
     {"tvDatosPais"},
     {{"tvDatosSaldoBase", "Valor Acum. Pago o Abono ", "Baseret"}, {"tvDatosSaldo", "Retención que le practicaron", "Saldo"}}},
    {"1005",
     {"tvDatosConcepto", "tvDatosDireccion", "tvDatosDpto", "tvDatosMunicipio", "tvDatosPais", "tvDatosSaldoBase"},
     {{"tvDatosSaldo", "Impuesto Descontable ", "Saldo"}, {"tvDatosSaldoDoc1", "Devoluciones ", "Dev"}}},
    {"1006",
     {"tvDatosConcepto", "tvDatosDireccion", "tvDatosDpto", "tvDatosMunicipio", "tvDatosPais", "tvDatosSaldoBase"},
     {{"tvDatosSaldo", "Impuesto Generado ", "Saldo"},
      {"tvDatosSaldoDoc1", "Devoluciones ", "Dev"},
      {"tvDatosSaldoDoc2", " Impuesto al consumo ", "Icon"}}},
    {"1007",
     {"tvDatosChequeo", "tvDatosDireccion", "tvDatosDpto", "tvDatosMunicipio"},
     {{"tvDatosSaldo", "Ingresos brutos recibidos ", "Saldo"},
      {"tvDatosSaldoDoc1", " Devoluciones, Rebajas y Descuentos ", "Dev"}}},
    {"1008", {}, {{"tvDatosSaldo", "Saldo C x C a 31 - 12", "Saldo"}}},
    {"1009", {}, {{"tvDatosSaldo", "Saldo C x P a 31 - 12", "Saldo"}}},
    {"1011",
     {"tvDatosTipoDoc", "tvDatosNumeroNit", "tvDatosChequeo", "tvDatosApellido1", "tvDatosApellido2", "tvDatosNombre1",
      "tvDatosOtroNomb", "tvDatosRazonSoc", "tvDatosDireccion", "tvDatosDpto", "tvDatosMunicipio", "tvDatosPais"},
     {{"tvDatosSaldoBase", "Saldos 31/12", "Baseret"}}},
    {"2275",
     {"tvDatosChequeo"},
     {{"tvDatosEmail", nullptr, nullptr},
      {"tvDatosSaldo", "Valor total del Ingreso", "Saldo"},
      {"tvDatosSaldoDoc1", "Valor no constituye de renta ni ganancia", "Dev"}}},
    {"2276",
     {"tvDatosConcepto", "tvDatosChequeo", "tvDatosRazonSoc"},
     {{"tvDatosEntidad", nullptr, nullptr},
      {"tvDatosSaldoBase", "Pagos por salarios", "Concepto36"},
      {"tvDatosSaldo", "Pagos por emolumentos eclesiásticos", ""},
      {"tvDatosSaldoDoc1", "Pagos por honorarios", "Concepto38"},
      {"tvDatosSaldoDoc2", "Pagos por servicios", "Concepto39"},
      {"tvDatosSaldoDoc3", "Pagos por comisiones", "Concepto40"},
      {"tvDatosSaldoDoc4", "Pagos por prestaciones sociales", "Concepto41"},
      {"tvDatosSaldoDoc5", "Pagos por viáticos", "Concepto42"},
      {"tvDatosSaldoDoc6", "Pagos por gastos de representación", "Concepto43"},
      {"tvDatosSaldoDoc7", "Pagos por compensaciones por el trabajo asociado cooperativo", "Concepto44"},
      {"tvDatosSaldoDoc8", "Otros pagos", "Concepto45"},
      {"tvDatosSaldoDoc9", "Pagos realizados con bonos electrónicos o de papel de servicio", "Concepto37"},
      {"tvDatosSaldoDoc10", "Cesantías e intereses de cesantías efectivamente pagadas al empleado", "Concepto46"},
      {"tvDatosCesantiaspag", "Cesantías consignadas al fondo de cesantías", "Concepto47"},
      {"tvDatosSaldoDoc11", "Pensiones de jubilación, vejez o invalidez ", "Concepto48"},
      {"tvDatosTotIngresos", "Total ingresos brutos de rentas de trabajo y pensión", "TotIngresos"},
      {"tvDatosSaldoDoc12", "Aportes obligatorios por salud a cargo del trabajador", "Concepto50"},
      {"tvDatosSaldoDoc13",
       "Aportes obligatorios a fondos de pensiones y solidaridad pensional a cargo del trabajador", "Concepto51"},
      {"tvDatosSaldoDoc14", "Aportes voluntarios a fondos de pensiones", "Concepto53"},
      {"tvDatosRIAS", "Cotizaciones voluntarias al régimen de ahorro individual con solidaridad - RAIS", "Concepto52"},
      {"tvDatosSaldoDoc15", "Aportes a cuentas AFC", "Concepto54"},
      {"tvDatosSaldoDoc16", "Valor de las Retenciones en la fuente por pagos de rentas de trabajo o pensiones",
       "Concepto55"},
      {"tvDatosSaldoDoc17", "Valor ingreso laboral promedio de los últimos seis meses", "Promedio"}}},
};

QString paramText(const ReportResultGridForm& AForm, const char* AField)
{
    TClientDataSet* params = AForm.object(QStringLiteral("Params"));
    TField* f = params && params->Active() && !params->IsEmpty() ? params->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

// The grid of the run's format; a format without a layout of its own keeps the design.
void ConfigurarGrilla(ReportResultGridForm& AForm, const QString& AFormato)
{
    for (const FormatLayout& layout : kLayouts) {
        if (!QString::fromLatin1(layout.formats).split(QLatin1Char(',')).contains(AFormato))
            continue;
        for (const char* name : layout.hide)
            if (GridColumn* c = AForm.column(QLatin1String(name)))
                c->setVisible(false);
        for (const Shown& s : layout.show) {
            GridColumn* c = AForm.column(QLatin1String(s.column));
            if (!c)
                continue;
            if (s.caption)
                c->setCaption(QString::fromUtf8(s.caption));
            if (s.field)
                c->setFieldName(QLatin1String(s.field));
            c->setVisible(true);
        }
        return;
    }
}

void setUpView(ReportResultGridForm& AForm)
{
    const QString formato = paramText(AForm, "Informe");
    const QString nombre = paramText(AForm, "NobreInf");
    AForm.setCaption(formato + QLatin1Char(' ') + nombre);
    GridView* grid = AForm.tvDatos;
    grid->setHeaderWordWrap(true);
    grid->setHeaderHeight(0);
    if (GridColumn* municipio = AForm.column(QStringLiteral("tvDatosMunicipio")))
        municipio->HeaderHint = QStringLiteral("Código del Municipio");
    if (GridColumn* saldo = AForm.column(QStringLiteral("tvDatosSaldo")))
        saldo->setCaption(nombre);
    ConfigurarGrilla(AForm, formato);

    // "Filtros": the grouping box above the grid, shown or hidden.
    auto* box = new GridGroupingBox(grid, &AForm, QStringLiteral("gbAgrupar"));
    box->setVisible(false);
    if (auto* layout = qobject_cast<QBoxLayout*>(AForm.layout()))
        layout->insertWidget(layout->indexOf(grid), box);
    Action* filtros = FormHelpers::addAction(*AForm.acManager, &AForm, QStringLiteral("acFiltros"), QStringLiteral("Filtros"),
                                             QStringLiteral("filter"));
    filtros->setCheckable(true);
    filtros->setExecuteHandler([box](Action& a) {
        box->setVisible(box->isHidden());
        a.setChecked(!box->isHidden());
    });
    if (QToolButton* bt = AForm.tbMenu->addActionButton(filtros))
        bt->setObjectName(QStringLiteral("btFiltros"));
    FormHelpers::setActionImages(AForm.dmData(), *AForm.acManager);
}

const ReportGridSpec kMediosData{
    .formClass = QStringLiteral("TfrmTaxInformationReturnsData"),
    .caption = QStringLiteral("Medios Magnéticos "),
    .columns = columns(),
    .excelName = QStringLiteral("Medios"),
    .excelNameOf = [](ReportResultGridForm& AForm) { return QStringLiteral("Medios_") + paramText(AForm, "Informe"); },
    .toolbarCaption = QStringLiteral("Cartera"),
    .sumFormat = kSums,
    .showFooter = true,
    .afterCreate = setUpView,
};
QUORLA_REGISTER_REPORT_GRID(kMediosData);

} // namespace
