#include "health/beneficiaries/frmBeneficiariesVLogUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFontMetrics>
#include <QMenu>

namespace {

// The pairs of old and new values, by the column showing them.
struct LogPair {
    const char* column;
    const char* oldField;
    const char* newField;
    const char* format;   // dates; "" = the text
};
constexpr LogPair kLogPairs[] = {
    {"tvRegistroTipoDoc", "TipoDoc", "TipoDocN", ""},
    {"tvRegistroNumeroNit", "NumeroNit", "NumeroNitN", ""},
    {"tvRegistroNombreBen", "NombreBen", "NombreBenN", ""},
    {"tvRegistroFechaNac", "FechaNac", "FechaNacN", "dd/mm/yyyy"},
    {"tvRegistroSexoMF", "SexoMF", "SexoMFN", ""},
};

const LogPair* pairOf(const GridColumn* AColumn)
{
    if (!AColumn)
        return nullptr;
    for (const LogPair& p : kLogPairs)
        if (AColumn->objectName() == QLatin1String(p.column))
            return &p;
    return nullptr;
}

QString logValue(const GridRecord& ARecord, const char* AField, const char* AFormat)
{
    const QVariant v = ARecord.Values(QString::fromLatin1(AField));
    if (!v.isValid() || v.isNull())
        return QString();
    if (*AFormat && v.typeId() == QMetaType::QDateTime)
        return FormatDateTime(QString::fromLatin1(AFormat), v.toDateTime());
    const QString text = v.toString();
    if (qstrcmp(AField, "SexoMF") == 0 || qstrcmp(AField, "SexoMFN") == 0)
        return text == QLatin1String("M") ? QStringLiteral("Masculino")
               : text == QLatin1String("F") ? QStringLiteral("Femenino")
                                            : text;
    return text;
}

bool pairDiffers(const GridRecord& ARecord, const LogPair& APair)
{
    return logValue(ARecord, APair.oldField, APair.format) != logValue(ARecord, APair.newField, APair.format);
}

CellStyle* estiloCambio(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn)
{
    const LogPair* pair = pairOf(AColumn);
    if (!pair || !pairDiffers(ARecord, *pair))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

const CatalogListSpec kVLog{
    .formClass = "TfrmBeneficiariesVLog",
    .caption = "Modificaciones",
    .library = kBeneficiariesLibrary,
    .contextKeys = {"HistoriaId"},
    .list = {.method = "getLogBeneficiario", .params = {ctx("HistoriaId")}},
    .columns = {{.objectName = "tvRegistroFechaIng", .field = "FechaIng", .caption = "Fecha - Hora",
                 .format = "dd/mm/yyyy hh:nn"},
                {.objectName = "tvRegistroTipoDoc", .field = "TipoDoc", .caption = "Tipo"},
                {.objectName = "tvRegistroNumeroNit", .field = "NumeroNit", .caption = "Número"},
                {.objectName = "tvRegistroNombreBen", .field = "NombreBen", .caption = "Nombres y Apellidos"},
                {.objectName = "tvRegistroFechaNac", .field = "FechaNac", .caption = "Nacim"},
                {.objectName = "tvRegistroSexoMF", .field = "SexoMF", .caption = "Sexo"},
                {.objectName = "tvRegistroNombreUsr", .field = "NombreUsr", .caption = "Actualizado Por"}},
    .keyFields = {"RegistroId"},
    .dblClick = CatalogListSpec::Dbl::None,
    .style = estiloCambio,
    .dataModule = makeBeneficiariesData,
};

} // namespace

TfrmBeneficiariesVLog::TfrmBeneficiariesVLog(QObject* AOwner) : CatalogListForm(kVLog, AOwner) {}

void TfrmBeneficiariesVLog::createActions()
{
    const auto make = [this](const QString& name, const QString& caption, const QString& image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, name, caption, image);
        a->setTag(tag);
        return a;
    };
    const auto hasRows = [this] { return GridHaveRecords(tvDatos); };
    acImprimir = make(QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), QStringLiteral("print"), 0);
    acImprimirItem = make(QStringLiteral("acImprimirItem"), QStringLiteral("Imprimir"), QStringLiteral("print"), 0);
    acPreliminar = make(QStringLiteral("acPreliminar"), QStringLiteral("Presentación Preliminar"),
                        QStringLiteral("preview"), 1);
    acDiseno = make(QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"), QStringLiteral("design"), 2);
    for (Action* a : {acImprimir, acImprimirItem, acPreliminar, acDiseno}) {
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });
        a->setUpdateHandler([hasRows](Action& act) { act.setEnabled(act.hasExecuteHandler() && hasRows()); });
    }
    // Designing needs no rows, only the right to design.
    acDiseno->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    acVistaDatos = make(QStringLiteral("acVistaDatos"), QStringLiteral("Vista de Datos"), QStringLiteral("detail"), 0);
    acVistaDatos->setExecuteHandler([this](Action&) { acVistaDatosExecute(); });
    acVistaDatos->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });

    mnImprimir = new QMenu(QStringLiteral("Imprimir"), this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    mnImprimir->addAction(acImprimirItem);
    mnImprimir->addAction(acPreliminar);
    mnImprimir->addAction(acVistaDatos);
    mnImprimir->addSeparator();
    mnImprimir->addAction(acDiseno);
    acImprimir->setMenu(mnImprimir);
    addBarButton(acImprimir, QStringLiteral("btImprimir"), false);
}

void TfrmBeneficiariesVLog::afterCreate(StringList&)
{
    // Each update on two lines: the old values over the new ones, in bands.
    const int fecha = tvDatos->addBand(QString());
    const int identificacion = tvDatos->addBand(QStringLiteral("Identificación"));
    const int nombres = tvDatos->addBand(QStringLiteral("Nombres y Apellidos"));
    const int nacim = tvDatos->addBand(QStringLiteral("Nacim"));
    const int sexo = tvDatos->addBand(QStringLiteral("Sexo"));
    const int usuario = tvDatos->addBand(QStringLiteral("Actualizado Por"));
    const struct {
        const char* column;
        int band;
    } bands[] = {{"tvRegistroFechaIng", fecha},     {"tvRegistroTipoDoc", identificacion},
                 {"tvRegistroNumeroNit", identificacion}, {"tvRegistroNombreBen", nombres},
                 {"tvRegistroFechaNac", nacim},     {"tvRegistroSexoMF", sexo},
                 {"tvRegistroNombreUsr", usuario}};
    for (const auto& b : bands)
        if (GridColumn* c = tvDatos->columnByName(QString::fromLatin1(b.column)))
            c->Band = b.band;
    for (const LogPair& p : kLogPairs) {
        GridColumn* c = tvDatos->columnByName(QString::fromLatin1(p.column));
        if (!c)
            continue;
        c->Kind = GridCellKind::MultiLineText;
        c->OnGetDisplayText = [pair = &p](const GridRecord& record, QString& text) {
            text = logValue(record, pair->oldField, pair->format) + QLatin1Char('\n') +
                   logValue(record, pair->newField, pair->format);
        };
    }
    tvDatos->setHeaderHeight(0);
    tvDatos->RowHeight = 2 * QFontMetrics(tvDatos->font()).height() + tvDatos->CellHeightExtra;
    // Designing the report needs its own right.
    TdmBase* dm = dmData();
    if (!dm || !fixedRule(kBeneficiariesLibrary, QStringLiteral("DSG")).granted(*dm))
        acDiseno->setExecuteHandler({});
}

void TfrmBeneficiariesVLog::acImprimirExecute(int ATag)
{
    TClientDataSet* empresa = dataset(QStringLiteral("tbTrabajo"));
    if (!FPrint)
        FPrint = new TdmPrint(this);
    FPrint->setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        call->getDataSet(empresa);
    }
    const PrintBinding informe{.code = QStringLiteral("BENEFICIARIESVLOG"),
                               .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbDatos")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbTrabajo")}}};
    const FormHelpers::ScopeExit close([this] {
        if (dmLocal && dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    runPrintBinding(*FPrint, informe, [this](const QString& name) { return dataset(name); }, ATag,
                    sessionDesignOptions(*this, kBeneficiariesLibrary));
}

void TfrmBeneficiariesVLog::acVistaDatosExecute()
{
    VerificarOnExits();
    TClientDataSet* informe = dataset(QStringLiteral("tbInforme"));
    const QString historia = QString::number(ctx(QStringLiteral("HistoriaId")));
    const QString registro = hasRow() ? QString::number(rowValue(QStringLiteral("RegistroId")).toLongLong()) : QStringLiteral("0");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutBeneficiario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(historia.toLongLong()));
        call->AddParam(QStringLiteral("RegistroId"), int64_t(registro.toLongLong()));
        // This update's data alone: a reply without it shows and files none of the one before.
        takeReplyRows(call.client(), informe);
    }
    StringList params;
    params.addObject(QStringLiteral("Informe"), informe);
    params.add(QStringLiteral("HistoriaId=") + historia);
    params.add(QStringLiteral("RegistroId=") + registro);
    TfrmBase* datos = CreateNewForm(QStringLiteral("BENEFICIARIES"), QStringLiteral("TfrmBeneficiariesAutD"), &params, {});
    if (datos)
        datos->showModal();
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesVLog);
