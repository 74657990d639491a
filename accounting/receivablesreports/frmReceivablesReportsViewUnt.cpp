// The open items of receivables and payables at a cut-off date (TfrmReceivablesReportsView),
// in the six variants the menu entry's "Informe" names: collection and payment projections,
// balances of receivables and payables, and both by age. The server lists the items; each
// row takes here its document number, days overdue and value, payments and balance by its
// account's nature, and the company row the titles of its age buckets.
#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/receivablesreports/dmReceivablesReportsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>

namespace {

using namespace ReceivablesFields;

// One variant of the report, by the entry's "Informe".
struct Variante {
    const char* informe;
    const char* caption;
    const char* alcance;
    const char* tercero;     // the third party's caption
    const char* fechas;      // the dates' caption
    bool vendedor;           // the seller row is shown
    const char* tipoCuenta;  // the accounts offered
    bool proyeccion;         // from-date disabled, to-date a week ahead
    bool clasificaciones;    // the company's classifications offered
};

constexpr Variante kVariantes[] = {
    {"CC", "Proyección Recaudo", "CC", "Cliente :", "Vencimiento :", true, "3", true, true},
    {"CP", "Proyección Pagos", "CP", "Proveedor :", "Vencimiento :", false, "4", true, false},
    {"SC", "Saldos de Cartera", "CC", "Cliente :", "Fecha Desde :", true, "3", false, true},
    {"SP", "Saldos de CxP", "CP", "Proveedor :", "Fecha Desde :", false, "4", false, false},
    {"EC", "Cartera por Edades", "CC", "Cliente :", "Fecha Desde :", true, "3", false, false},
    {"EP", "CxP por Edades", "CP", "Proveedor :", "Fecha Desde :", false, "4", false, false},
};

const Variante* variante(const QString& AInforme)
{
    for (const Variante& v : kVariantes)
        if (AInforme == QLatin1String(v.informe))
            return &v;
    return nullptr;
}

const char* const kCorte = "FechaInforme";

ImageComboBox& choice(ReportLauncherForm& AForm, const char* AName)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QLatin1String(AName)));
    if (!box)
        throw AppError(QStringLiteral("El informe no tiene el control %1.").arg(QLatin1String(AName)));
    return *box;
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmReceivablesReports& dm = TdmReceivablesReports::of(AForm);
    const Variante* v = variante(AForm.FInforme);
    // Without the fiscal id in use, its row is not offered (the seller's takes its place).
    TdmBase* session = AForm.dmData();
    const bool nitFiscal = session && session->sessionFlag(QStringLiteral("IndNumNit"));
    showRow(AForm, QStringLiteral("dbNitTercero"), nitFiscal);

    if (QWidget* ciudad = AForm.control(QStringLiteral("edCiudadId")))
        ciudad->setToolTip(QStringLiteral("Ciudad del Tercero"));
    // The captions the variants retitle or hide, by their own names.
    for (const auto& [editor, caption] : {std::pair{"edFechaIni", "gbFecha"}, {"dbTerceroId", "ttTerceroId"},
                                          {"dbAgenteId", "ttAgenteId"}, {"dbNitTercero", "lbNitTer"}})
        if (QLabel* l = captionOf(AForm, QLatin1String(editor)))
            l->setObjectName(QLatin1String(caption));

    auto* totalTerc = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbTotalTerc")));
    QWidget* totalCta = AForm.control(QStringLiteral("cbTotalCta"));
    totalCta->setEnabled(totalTerc->isChecked());
    QObject::connect(totalTerc, &QCheckBox::toggled, totalCta, &QWidget::setEnabled);

    dm.getPrefijosTiposDocXUsu();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEmpCuentasTipoCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoCuenta"), QString::fromLatin1(v ? v->tipoCuenta : "4"));
        call->getDataSet(dm.tbCuentas);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosCartera"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPeriodo);
    }

    ImageComboBox& cuentas = choice(AForm, "cbCuentaId");
    cuentas.Items().Clear();
    cuentas.Items().Add(QStringLiteral("Todas las Cuentas"), QString());
    for (dm.tbCuentas->First(); dm.tbCuentas->Active() && !dm.tbCuentas->Eof(); dm.tbCuentas->Next())
        cuentas.Items().Add(text(*dm.tbCuentas, "CuentaId") + QStringLiteral(" - ") + text(*dm.tbCuentas, "NombreCuenta"),
                            text(*dm.tbCuentas, "CuentaId"));
    cuentas.setItemIndex(0);

    ImageComboBox& periodos = choice(AForm, "edPeriodoId");
    periodos.Items().Clear();
    periodos.Items().Add(QStringLiteral("Informe al día de hoy"), QString());
    for (dm.tbPeriodo->First(); dm.tbPeriodo->Active() && !dm.tbPeriodo->Eof(); dm.tbPeriodo->Next()) {
        const TField* mod = dm.tbPeriodo->FindField(QStringLiteral("FechaMod"));
        const QString foto = mod && !mod->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), mod->AsDateTime()) : QString();
        periodos.Items().Add(text(*dm.tbPeriodo, "NombrePer") + QStringLiteral(" - (Foto tomada el: ") + foto + QLatin1Char(')'),
                             dm.tbPeriodo->FieldByName(QStringLiteral("PeriodoId"))->AsInteger());
    }
    periodos.setItemIndex(0);

    // The company's classifications, for the variants that offer them.
    QString clase1, clase2;
    if (v && v->clasificaciones) {
        clase1 = text(*dm.tbEmpresa, "CodClasif1");
        clase2 = text(*dm.tbEmpresa, "CodClasif2");
    }
    placeClassifications(AForm, clase1, clase2);

    if (!v)
        return;
    showVariantTexts(AForm, v->caption, v->tercero, v->fechas);
    showRow(AForm, QStringLiteral("dbAgenteId"), v->vendedor);
    if (v->proyeccion) {
        AForm.edFechaIni->setEditValue(QVariant());
        AForm.edFechaIni->setEnabled(false);
        AForm.edFechaFin->setEditValue(naive::dateTime(naive::today().date().addDays(7)));
    }
}

void fillOpenItemParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    TdmReceivablesReports& dm = TdmReceivablesReports::of(AForm);
    const Variante* v = variante(AForm.FInforme);
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme);
    AParams.FieldByName(QStringLiteral("Alcance"))->SetAsString(v ? QString::fromLatin1(v->alcance) : QString());
    AParams.FieldByName(QStringLiteral("NomInforme"))->SetAsString(AForm.Caption());

    ImageComboBox& cuentas = choice(AForm, "cbCuentaId");
    const int cuenta = cuentas.ItemIndex();
    const bool elegida = cuenta >= 0 && cuenta < cuentas.Items().Count();
    AParams.FieldByName(QStringLiteral("CuentaId"))->SetAsString(elegida ? cuentas.Items()[cuenta].Value : QString());
    AParams.FieldByName(QStringLiteral("NombreCuenta"))->SetAsString(elegida ? cuentas.Items()[cuenta].Description : QString());

    // The cut-off: today, or the day the chosen snapshot was taken.
    QDate corte = naive::today().date();
    ImageComboBox& periodos = choice(AForm, "edPeriodoId");
    const int periodo = periodos.ItemIndex();
    if (periodo > 0 && periodo < periodos.Items().Count()) {
        const int id = periodos.Items()[periodo].Value.toInt();
        AParams.FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(id);
        AParams.FieldByName(QStringLiteral("NombrePeriodo"))->SetAsString(periodos.Items()[periodo].Description);
        if (dm.tbPeriodo->Active() && dm.tbPeriodo->Locate(QStringLiteral("PeriodoId"), id))
            if (const TField* f = dm.tbPeriodo->FindField(QStringLiteral("FechaPer")); f && !f->IsNull())
                corte = f->AsDateTime().date();
    } else {
        AParams.FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(0);
        AParams.FieldByName(QStringLiteral("NombrePeriodo"))->SetAsString(QString());
    }
    AForm.setProperty(kCorte, corte);
}

void orderOpenItems(ReportLauncherForm& AForm)
{
    TClientDataSet* rows = AForm.tbInforme();
    if (!rows->Active())
        return;
    const TClientDataSet* params = AForm.tbParams();
    const bool porTercero = text(*params, "TotalTerc") == QLatin1String("S");
    const bool porCuenta = text(*params, "ResumenCta") == QLatin1String("S");
    rows->SetIndexFieldNames(porTercero ? (porCuenta ? QStringLiteral("NombreTerc;NumeroNit;CuentaId") : QStringLiteral("NombreTerc;NumeroNit"))
                                        : QStringLiteral("NombreTerc;NumeroNit;FechaDoc;DocumentoNro"));
}

QString openItemsCode(ReportLauncherForm& AForm)
{
    QString code = QStringLiteral("RECEIVABLESREPORTSCR");
    if (AForm.FInforme.startsWith(QLatin1Char('E')))
        code += QLatin1Char('E');
    if (auto* total = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbTotalTerc"))); total && total->isChecked())
        code += QLatin1Char('T');
    return code;
}

SpecList<ReportField> panel()
{
    const QString noValido = QStringLiteral("El número de Identificación especificado no es válido");
    QList<ReportField> f{
        thirdParty("dbTerceroId", "Tercero :", "TerceroId", "NumeroNit", "NombreTerc", "", noValido),
        thirdParty("dbAgenteId", "Vendedor :", "AgenteId", "NitAgente", "NombreAgen", "V", noValido),
        fiscalId(),
        city(),
        {.objectName = "cbCuentaId", .kind = ReportFieldKind::Choice, .label = "Cuen&ta :"},
        prefixes("edPrefijos", "&Prefijos(s) :", "Prefijos", "NomPrefijos", "Todas los Prefijos", "tbPrefijos"),
        documentTypes("cbTipoDoc", "Ti&po Documento :", "TiposDoc", "", "Todos los Tipos de Documento", "tbTrabajo"),
        {.objectName = "edPeriodoId", .kind = ReportFieldKind::Choice, .label = "Informe a Fecha :"},
        {.objectName = "cbTotalTerc", .kind = ReportFieldKind::Check, .label = "Mostrar resumido por Tercero", .field = "TotalTerc"},
        {.objectName = "cbTotalCta", .kind = ReportFieldKind::Check, .label = "Mostrar resumido por Cuenta", .field = "ResumenCta"}};
    for (const ReportField& c : classifications())
        f << c;
    return f;
}

const ReportSpec kCartera{
    .formClass = "TfrmReceivablesReportsView",
    .caption = "Proyección de Pagos",
    .title = "Proyección de Pagos",
    .module = "RECEIVABLESREPORTS",
    .program = ReportProgram::Variant,
    .dataModule = [](QObject* o) { return new TdmReceivablesReports(o); },
    .dates = {.after = "dbNitTercero",
              .fromLabel = "Fecha Desde :",
              .toLabel = "Hasta :",
              .preset = DatePreset::None,
              .send = DateSend::WhenSet,
              .fromMissing = "",
              .toMissing = ""},
    .fields = panel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getDetalleCarteraImpr",
              .serverClass = "TContableInf",
              .fieldsTemplate = "tbDatosFld",
              .companyFields = "tbEmpresaFld"},
    .print = {.code = "RECEIVABLESREPORTSCR"},
    .result = {.formClass = "TfrmReceivablesReportsData",
               .underProgram = true,
               .objects = {{"Informe", "tbInforme"}, {"Params", "tbParams"}, {"Empresa", "tbEmpresa"}}},
    .mainButton = MainButton::Preview,
    .focus = "edPrefijos",
    .afterCreate = createPanel,
    .fillParams = fillOpenItemParams,
    .computeRow = [](ReportLauncherForm& f, TClientDataSet& row) { ReceivableRowMath::apply(row, f.property(kCorte).toDate()); },
    .afterLoad = orderOpenItems,
    .printCode = openItemsCode};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kCartera);
