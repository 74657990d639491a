#include "payroll/contributionsheet/frmContributionSheetDataUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "payroll/contributionsheet/PilaSheet.h"
#include "payroll/contributionsheet/dmContributionSheetUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

const QString kPilaMoney = QStringLiteral("#,##0");
const QString kPilaSaveFilter = QStringLiteral("Archivos de Texto (*.txt)|*.txt|Todos los Archivos (*.*)|*.*");
const QString kPilaOpenFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de texto (*.txt)|*.txt");

enum PilaBand { bnAfiliado, bnNovedades, bnIbc, bnTipo, bnAportes, bnParafiscales, bnNomina };
const char* const kPilaBands[] = {"DATOS DEL AFILIADO", "NOVEDADES", "VALOR IBC", "TIPO",
                                  "LIQUIDACION DE APORTES", "PARAFISCALES", "LIQUIDACIÓN NÓMINA"};

struct PilaColumn {
    PilaBand band;
    const char* field;     // "" for the captionless columns of "TIPO"
    const char* caption;
    const char* hint;
    bool footer;           // the footer sums it
};

// The grid's columns, left to right; money columns show "#,##0".
const PilaColumn kPilaColumns[] = {
    {bnAfiliado, "Campo2", "No", "", false},
    {bnAfiliado, "Campo3", "TD", "", false},
    {bnAfiliado, "Campo4", "Número", "", false},
    {bnAfiliado, "Campo11", "Apellidos y Nombres", "", false},
    {bnAfiliado, "Campo33", "EPS", "", false},
    {bnAfiliado, "Campo31", "AFP", "", false},
    {bnAfiliado, "Campo35", "CCF", "", false},
    {bnAfiliado, "Campo37", "Dias", "", false},
    {bnAfiliado, "Campo38", "ARL", "", false},
    {bnNovedades, "Campo15", "ING", "Ingreso", false},
    {bnNovedades, "Campo16", "RET", "Retiro", false},
    {bnNovedades, "Campo17", "TDE", "Traslado Desde otra EPS", false},
    {bnNovedades, "Campo18", "TAE", "Traslado a otra EPS", false},
    {bnNovedades, "Campo19", "TDP", "Llega desde otro fondo pensiones", false},
    {bnNovedades, "Campo20", "TAP", "Se va para otro fondo pensiones", false},
    {bnNovedades, "Campo21", "VSP", "Variacion de salario", false},
    {bnNovedades, "Campo22", "VTE", "Correcciones", false},
    {bnNovedades, "Campo23", "VST", "Variacion temporal de salario", false},
    {bnNovedades, "Campo24", "SLN", "Suspencion del contrato (Temporal)", false},
    {bnNovedades, "Campo25", "IGE", "Incapacidad enfermedad general", false},
    {bnNovedades, "Campo26", "LMA", "Licencia Maternidad", false},
    {bnNovedades, "Campo27", "VAC", "Vacaciones", false},
    {bnNovedades, "Campo28", "AVP", "Aporte Voluntario", false},
    {bnNovedades, "Campo29", "VCT", "Variacion centro trabajo", false},
    {bnNovedades, "Campo30", "IRP", "Accidente de trabajo", false},
    {bnNovedades, "Campo34", "Nueva EPS", "", false},
    {bnNovedades, "Campo32", "Nueva AFP", "", false},
    {bnIbc, "Campo43", "Salud", "", true},
    {bnIbc, "Campo42", "Pension", "", true},
    {bnIbc, "Campo45", "Cajas", "", true},
    {bnIbc, "Campo44", "Riesgos", "", true},
    {bnTipo, "", "", "", false},
    {bnTipo, "", "", "", false},
    {bnTipo, "", "", "", false},
    {bnAportes, "Campo47", "Pensión", "", true},
    {bnAportes, "Campo51", "Fondo SOL", "", true},
    {bnAportes, "Campo48", "Aporte VOL", "", true},
    {bnAportes, "Campo55", "Salud", "", true},
    {bnAportes, "Campo56", "UPC Adicional", "", true},
    {bnAportes, "Campo63", "A.R.L.", "", true},
    {bnParafiscales, "Campo65", "C.C.F.", "", true},
    {bnParafiscales, "Campo67", "SENA", "", true},
    {bnParafiscales, "Campo69", "ICBF", "", true},
    {bnNomina, "Concepto164", "Pensión", "", false},
    {bnNomina, "Concepto161", "Salud", "", false},
    {bnNomina, "Concepto167", "Fondo SOL", "", false},
    {bnNomina, "ConceptoARL", "ARL", "", false},
    {bnNomina, "ConceptoCCF", "C.C.F.", "", false},
    {bnNomina, "ConceptoICBF", "ICBF", "", false},
    {bnNomina, "ConceptoSENA", "SENA", "", false},
    {bnNomina, "Total164", "Total Pensión", "", false},
    {bnNomina, "Total161", "Total161", "", false},
    {bnNomina, "Total167", "Total167", "", false},
    {bnNomina, "TotalARL", "TotalARL", "", false},
    {bnNomina, "TotalCCF", "TotalCCF", "", false},
    {bnNomina, "TotalICBF", "TotalICBF", "", false},
    {bnNomina, "TotalSENA", "TotalSENA", "", false},
};

QString pilaMonthName(int AMes)
{
    const QStringList meses = ReportParams::monthNames();
    return AMes >= 1 && AMes <= meses.size() ? meses[AMes - 1] : QString::number(AMes);
}

} // namespace

TfrmContributionSheetData::TfrmContributionSheetData(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmContributionSheetData"));
    setCaption(QStringLiteral("Planilla PILA"));
    buildComponents();
}

TfrmContributionSheetData::~TfrmContributionSheetData()
{
    // The grid lets go of the rows before the data module frees them.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmContributionSheetData::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    using FormHelpers::addAction;
    acArchivo = addAction(*acManager, this, QStringLiteral("acArchivo"), QStringLiteral("Descargar Archivo PILA"),
                          QStringLiteral("save"));
    acArchivo->setExecuteHandler([this](Action&) { acArchivoExecute(); });
    acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    acImportar = addAction(*acManager, this, QStringLiteral("acImportar"), QStringLiteral("Importar Archivo"));
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acVerificar = addAction(*acManager, this, QStringLiteral("acVerificar"), QStringLiteral("Actualizar Liquidación"));
    acVerificar->setExecuteHandler([this](Action&) { acVerificarExecute(); });
    // A sheet read only in part is never pushed into the liquidation.
    acVerificar->setUpdateHandler([this](Action& self) { self.setEnabled(FCompleta); });

    barPlanilla = new ToolBar(this, QStringLiteral("barPlanilla"));
    barPlanilla->setWindowTitle(QStringLiteral("Planilla"));
    barPlanilla->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(barPlanilla);
    btDescargar = FormHelpers::addMenuButton(barPlanilla, QStringLiteral("btDescargar"), QStringLiteral("Descargar Archivo"),
                                             {acArchivo}, QStringLiteral("save"));
    barPlanilla->addSeparator();
    btHerramientas = FormHelpers::addMenuButton(barPlanilla, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                                                {acExcel, nullptr, acImportar, acVerificar}, QStringLiteral("tools"));

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsPlanilla = new TDataSource(QStringLiteral("dsPlanilla"), this);
    int bands[std::size(kPilaBands)];
    for (size_t b = 0; b < std::size(kPilaBands); ++b)
        bands[b] = tvDatos->addBand(QString::fromUtf8(kPilaBands[b]));
    int tipo = 0;
    for (const PilaColumn& c : kPilaColumns) {
        const QString field = QLatin1String(c.field);
        const QString name = field.isEmpty() ? QStringLiteral("tvDatosTipo%1").arg(++tipo) : QStringLiteral("tvDatos") + field;
        GridColumn* col = tvDatos->addColumn(name, field, QString::fromUtf8(c.caption), field.isEmpty() ? 20 : 0);
        col->Band = bands[c.band];
        col->HeaderHint = QString::fromUtf8(c.hint);
        const int f = Pila::fieldOf(field);
        if (f >= 0 && Pila::fieldDef(f).kind == Pila::Kind::Money) {
            col->Kind = GridCellKind::Currency;
            col->DisplayFormat = kPilaMoney;
        }
        if (c.footer)
            col->FooterSummary = {SummaryKind::Sum, kPilaMoney};
        if (const int i = Pila::comparisonOf(f); f >= 0 && i >= 0)
            FComparadas.insert(col, i);
    }
    // No accident-at-work days: the cell stays blank.
    tvDatos->columnByField(QStringLiteral("Campo30"))->OnGetDisplayText = [](const GridRecord& r, QString& text) {
        const QVariant v = r.Values(QStringLiteral("Campo30"));
        if (v.isValid() && v.toInt() == 0)
            text.clear();
    };
    tvDatos->setFooterVisible(true);
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) { return tvDatosStylesGetContentStyle(r, c); };
}

void TfrmContributionSheetData::setIniParams()
{
    setGridParams(tvDatos);
    TdmBase* session = dmData();
    FormHelpers::setActionImages(session, *acManager, {btDescargar->defaultAction(), btHerramientas->defaultAction()});
    if (session)
        barPlanilla->setImages(session->ilImages);
    setFocusCtl(tvDatos);
}

void TfrmContributionSheetData::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Planilla PILA\"."));
    setIniParams();
    dmLocal = new TdmContributionSheet(this);
    FPlanilla.clear();
    FPlanillaStream.setBuffer(&FPlanilla);
    dmLocal->setConexion(*session);
    dmLocal->CrearTablaPlanilla();
    const auto number = [&](const char* name) { return AParams.values(QLatin1String(name)).trimmed().toInt(); };
    FPerAno = number("PerAno");
    FPerMes = number("PerMes");
    FTipoNomId = number("TipoNomId");
    FTipoEmpl = number("TipoEmpl");
    FSucursalId = number("SucursalId");
    FTipoRes = number("TipoRes");
    FTipoPlanilla = AParams.values(QStringLiteral("TipoPlanilla"));
    doUpdateForm(AParams);
}

void TfrmContributionSheetData::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* personal = dmLocal->tbPersonal;
    const QString error = cargar([&] {
        if (personal->Active())
            personal->SetIndexFieldNames(QString());
        // A reload refused or cut off keeps the file of the sheet still shown: the one
        // downloaded after it is never empty or half read.
        const QByteArray antes = FPlanilla;
        FPlanillaStream.close();
        FPlanilla.clear();
        auto restore = qScopeGuard([&] {
            FPlanillaStream.close();
            FPlanilla = antes;
            if (personal->Active())
                personal->SetIndexFieldNames(QStringLiteral("NumeroNit;CodigoNE"));
        });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlanillaPILA"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("PerAno"), FPerAno);
            call->AddParam(QStringLiteral("PerMes"), FPerMes);
            call->AddParam(QStringLiteral("TipoNomId"), FTipoNomId);
            call->AddParam(QStringLiteral("TipoEmpl"), FTipoEmpl);
            call->AddParam(QStringLiteral("SucursalId"), FSucursalId);
            call->AddParam(QStringLiteral("TipoPlanilla"), FTipoPlanilla);
            call->AddParam(QStringLiteral("TipoRes"), FTipoRes);
            FPlanillaStream.open(QIODevice::WriteOnly);
            {
                FormHelpers::ScopeExit closeStream([this] { FPlanillaStream.close(); });
                call->getStream(FPlanillaStream, QStringLiteral("Planilla"), true);
            }
            // This load's liquidation only: without it the sheet is compared with none.
            takeReplyTable(call.client(), personal, nullptr, QStringLiteral("Liquidacion"), false);
        }
        restore.dismiss();
        if (personal->Active())
            personal->SetIndexFieldNames(QStringLiteral("NumeroNit;CodigoNE"));
        return CargarDatosPlanilla();
    });
    if (!FNumeroPE.isEmpty())
        MessageDlg(QStringLiteral("El Empleado con identificación ") + FNumeroPE + QStringLiteral(" el tipo de documento es PE. ")
                       + QStringLiteral("Favor revisar los datos del tercero, ya que este tipo de documento no es permitido ")
                       + QStringLiteral("para realizar aportes a seguridad social y parafiscales. "),
                   mtWarning, mbOK, mbOK);
    mostrarError(error);
}

void TfrmContributionSheetData::doDestroyFrm(StringList& AParams)
{
    FPlanillaStream.close();
    FPlanilla.clear();
    TfrmBase::doDestroyFrm(AParams);
}

QString TfrmContributionSheetData::cargar(const std::function<QString()>& ALectura)
{
    tvDatos->setDataSource(nullptr);
    dsPlanilla->SetDataSet(nullptr);
    struct Rebind {
        TfrmContributionSheetData* f;
        ~Rebind()
        {
            f->dsPlanilla->SetDataSet(f->dmLocal->tbPlanilla);
            f->tvDatos->setDataSource(f->dsPlanilla);
            f->acManager->updateNow();
        }
    } rebind{this};
    return ALectura();
}

void TfrmContributionSheetData::mostrarError(const QString& AError) const
{
    if (!AError.isEmpty())
        MessageDlg(AError, mtError, mbOK, mbOK);
}

QString TfrmContributionSheetData::CargarDatosPlanilla()
{
    const Pila::Sheet sheet = Pila::readFixed(AnsiText::linesFromStoredText(FPlanilla));
    TClientDataSet* personal = dmLocal->tbPersonal;
    std::vector<Pila::Group> groups;
    FLiquidacion = Pila::LiquidationIndex();
    // Without the liquidation there is nothing to compare: no group takes values.
    if (personal->Active()) {
        FLiquidacion = PilaSheet::liquidationIndex(*personal);
        groups = Pila::groupLines(sheet.lines, FLiquidacion);
    }
    FDiferencias = PilaSheet::fill(*dmLocal->tbPlanilla, sheet.lines, groups);
    FNumeroPE = sheet.numeroPE;
    FCompleta = !sheet.error;
    FImportado.clear();
    return sheet.error ? sheet.error->message() : QString();
}

QString TfrmContributionSheetData::CargarDatosPlanilla2()
{
    const Pila::Sheet sheet = Pila::readDelimited(AnsiText::linesFromStoredText(FPlanilla));
    FDiferencias = PilaSheet::fill(*dmLocal->tbPlanilla, sheet.lines, {});
    FNumeroPE.clear();
    FCompleta = !sheet.error;
    return sheet.error ? sheet.error->message() : QString();
}

Currency TfrmContributionSheetData::getTotalConcepto(const QString& AIdentificacion, const QString& ACodigoNE) const
{
    return FLiquidacion.value(AIdentificacion, ACodigoNE);
}

CellStyle* TfrmContributionSheetData::tvDatosStylesGetContentStyle(const GridRecord& ARecord, GridColumn* AColumn) const
{
    const auto it = FComparadas.constFind(AColumn);
    if (it == FComparadas.cend() || !(FDiferencias.value(ARecord.RecNo()) & (1u << it.value())))
        return nullptr;
    return dmData() ? dmData()->getStyle(QStringLiteral("StateSU")) : nullptr;
}

// ---------------------------------------------------------------- actions

void TfrmContributionSheetData::acArchivoExecute()
{
    QString path = MessageService::instance().getSaveFileName(QStringLiteral("Descargar Archivo PILA"), QString(),
                                                               kPilaSaveFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The operator takes the file exactly as the server built it.
    PrivateFile::write(path, FPlanilla);
}

void TfrmContributionSheetData::acExcelExecute()
{
    ExportToExcel(tvDatos, QStringLiteral("Planilla PILA"));
}

void TfrmContributionSheetData::acImportarExecute()
{
    QString path = MessageService::instance().getOpenFileName(QStringLiteral("Importar Archivo"), QString(), kPilaOpenFilter);
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().isEmpty() && QFileInfo::exists(path + QStringLiteral(".txt")))
        path += QStringLiteral(".txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No fue posible leer el archivo %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("No fue posible leer el archivo %1: %2").arg(path, file.errorString()));
    const QString error = cargar([&] {
        FPlanilla = std::move(bytes);
        FImportado = QFileInfo(path).fileName();
        return CargarDatosPlanilla2();
    });
    mostrarError(error);
}

void TfrmContributionSheetData::acVerificarExecute()
{
    if (MessageDlg(QStringLiteral("Este proceso actualiza los conceptos de seguridad social (Salud y pensión) y los conceptos "
                                  "de parafiscales (ARL, CCF, Sena e ICBF) con los valores generados para la PILA. Confirma "
                                  "actualizar la liquidación de la nómina con los valores liquidados en la PILA?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // Imported rows carry no check against the period: the user confirms where they go.
    if (!FImportado.isEmpty()
        && MessageDlg(QStringLiteral("Los datos provienen del archivo importado %1. Se actualizará la liquidación de %2 de %3. "
                                     "¿Desea continuar?")
                          .arg(FImportado, pilaMonthName(FPerMes), QString::number(FPerAno)),
                      mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarPlanillaPILA"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("Planilla"), dmLocal->tbPlanilla);
        call->AddParam(QStringLiteral("PerAno"), FPerAno);
        call->AddParam(QStringLiteral("PerMes"), FPerMes);
        call->ExecuteUpdate();
    }
    ShowMessage(QStringLiteral("Se finalizo el proceso de actualizar planilla de nómina con valores liquidados en la PILA"));
}

QUORLA_REGISTER_FORM(TfrmContributionSheetData);
