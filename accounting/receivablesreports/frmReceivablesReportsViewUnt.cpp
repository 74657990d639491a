// The open items of receivables and payables at a cut-off date (TfrmReceivablesReportsView),
// in the six variants the menu entry's "Informe" names: collection and payment projections,
// balances of receivables and payables, and both by age. The server lists the items; each
// row takes here its document number, days overdue and value, payments and balance by its
// account's nature, and the company row the titles of its age buckets.
#include "accounting/receivablescommon/ReceivableRowMath.h"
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

TdmReceivablesReports& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmReceivablesReports*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

// The caption in front of a control of the panel.
QLabel* captionOf(ReportLauncherForm& AForm, const char* AName)
{
    QWidget* w = AForm.control(QLatin1String(AName));
    for (QLabel* l : AForm.findChildren<QLabel*>())
        if (w && l->buddy() == w)
            return l;
    return nullptr;
}

void setCaption(ReportLauncherForm& AForm, const char* AName, const QString& AText)
{
    if (QLabel* l = captionOf(AForm, AName))
        l->setText(AText);
}

// A control with its caption and name label shown or hidden.
void showRow(ReportLauncherForm& AForm, const char* AName, bool AShown)
{
    if (QWidget* w = AForm.control(QLatin1String(AName)))
        w->setVisible(AShown);
    if (QLabel* l = captionOf(AForm, AName))
        l->setVisible(AShown);
    if (QLabel* l = AForm.nameLabel(QLatin1String(AName)))
        l->setVisible(AShown);
}

ImageComboBox& choice(ReportLauncherForm& AForm, const char* AName)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QLatin1String(AName)));
    if (!box)
        throw AppError(QStringLiteral("El informe no tiene el control %1.").arg(QLatin1String(AName)));
    return *box;
}

QString texto(const TClientDataSet& ADs, const char* AField)
{
    const TField* f = ADs.Active() ? ADs.FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The two classification ranges go to a page of their own, "Otros Filtros".
void moveClassifications(ReportLauncherForm& AForm)
{
    TabSheet* filtro = AForm.pcInforme->addSheet(QStringLiteral("tsFiltro"), QStringLiteral("Otros Filtros"));
    auto* grid = new QGridLayout(filtro);
    int row = 0;
    for (const char* name : {"edClasiIni1", "edClasiFin1", "edClasiIni2", "edClasiFin2"}) {
        QWidget* box = AForm.control(QLatin1String(name));
        QLabel* caption = captionOf(AForm, name);
        QLabel* label = AForm.nameLabel(QLatin1String(name));
        for (QWidget* w : {static_cast<QWidget*>(caption), box, static_cast<QWidget*>(label)})
            if (w)
                w->setParent(filtro);
        if (caption)
            grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        if (label)
            grid->addWidget(label, row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmReceivablesReports& dm = dmOf(AForm);
    const Variante* v = variante(AForm.FInforme);
    moveClassifications(AForm);
    // Without the fiscal id in use, its row is not offered (the seller's takes its place).
    TdmBase* session = AForm.dmData();
    const bool nitFiscal = session && session->sessionFlag(QStringLiteral("IndNumNit"));
    showRow(AForm, "dbNitTercero", nitFiscal);

    auto* totalTerc = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbTotalTerc")));
    QWidget* totalCta = AForm.control(QStringLiteral("cbTotalCta"));
    totalCta->setEnabled(totalTerc->isChecked());
    QObject::connect(totalTerc, &QCheckBox::toggled, totalCta, &QWidget::setEnabled);

    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPrefijos);
        call->getDataSet(dm.tbTrabajo, nullptr, QStringLiteral("TiposDoc"), false);
    }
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
        cuentas.Items().Add(texto(*dm.tbCuentas, "CuentaId") + QStringLiteral(" - ") + texto(*dm.tbCuentas, "NombreCuenta"),
                            texto(*dm.tbCuentas, "CuentaId"));
    cuentas.setItemIndex(0);

    ImageComboBox& periodos = choice(AForm, "edPeriodoId");
    periodos.Items().Clear();
    periodos.Items().Add(QStringLiteral("Informe al día de hoy"), QString());
    for (dm.tbPeriodo->First(); dm.tbPeriodo->Active() && !dm.tbPeriodo->Eof(); dm.tbPeriodo->Next()) {
        const TField* mod = dm.tbPeriodo->FindField(QStringLiteral("FechaMod"));
        const QString foto = mod && !mod->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), mod->AsDateTime()) : QString();
        periodos.Items().Add(texto(*dm.tbPeriodo, "NombrePer") + QStringLiteral(" - (Foto tomada el: ") + foto + QLatin1Char(')'),
                             dm.tbPeriodo->FieldByName(QStringLiteral("PeriodoId"))->AsInteger());
    }
    periodos.setItemIndex(0);

    // The company's classifications, for the variants that offer them.
    QString clase1, clase2;
    if (v && v->clasificaciones) {
        clase1 = texto(*dm.tbEmpresa, "CodClasif1");
        clase2 = texto(*dm.tbEmpresa, "CodClasif2");
    }
    const std::pair<const char*, const char*> pares[] = {{"edClasiIni1", "edClasiFin1"}, {"edClasiIni2", "edClasiFin2"}};
    for (int i = 0; i < 2; ++i) {
        const QString nombre = i == 0 ? clase1 : clase2;
        setCaption(AForm, pares[i].first, nombre.isEmpty() ? QString() : nombre + QStringLiteral(" :"));
        setCaption(AForm, pares[i].second, nombre.isEmpty() ? QString() : QStringLiteral("Hasta :"));
        showRow(AForm, pares[i].first, !nombre.isEmpty());
        showRow(AForm, pares[i].second, !nombre.isEmpty());
    }

    if (!v)
        return;
    const QString caption = QString::fromUtf8(v->caption);
    AForm.setCaption(caption);
    AForm.tsInforme->setCaption(caption);
    setCaption(AForm, "dbTerceroId", QString::fromUtf8(v->tercero));
    setCaption(AForm, "edFechaIni", QString::fromUtf8(v->fechas));
    showRow(AForm, "dbAgenteId", v->vendedor);
    if (v->proyeccion) {
        AForm.edFechaIni->setEditValue(QVariant());
        AForm.edFechaIni->setEnabled(false);
        AForm.edFechaFin->setEditValue(naive::dateTime(naive::today().date().addDays(7)));
    }
}

void fillOpenItemParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    TdmReceivablesReports& dm = dmOf(AForm);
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
    const bool porTercero = texto(*params, "TotalTerc") == QLatin1String("S");
    const bool porCuenta = texto(*params, "ResumenCta") == QLatin1String("S");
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

CodeCheck fiscalIdCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbNitTercero");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getTerceroXNitFiscal");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NitFiscal")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Número de Identificación especificado no es válido")}};
    return c;
}

CodeCheck classificationCheck(const char* AName, int ACodClasif)
{
    CodeCheck c;
    c.objectName = QLatin1String(AName);
    c.cls = QStringLiteral("TInventar");
    c.method = QStringLiteral("getClasificaProdXCodigo");
    c.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("CodClasif"), .value = QString::number(ACodClasif)},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoAlt")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El valor especificado no es un valor válido")}};
    c.labelField = QStringLiteral("NombreClas");
    return c;
}

CodeCheck thirdPartyTagged(const char* AName)
{
    CodeCheck c = thirdPartyCheck(QLatin1String(AName), QStringLiteral("El número de Identificación especificado no es válido"));
    c.tagField = QStringLiteral("TerceroId");
    c.labelField = QStringLiteral("NombreTerc");
    return c;
}

// A classification combo: its Tag (1 to 4) tells which of the four it is.
ReportField classification(const char* AName, int ATag, const char* ALabel, int ACodClasif, const char* ACodeField,
                           const char* ANameField, const char* AFrom)
{
    ReportField f{.objectName = QLatin1String(AName),
                  .kind = ReportFieldKind::Lookup,
                  .label = AFrom ? QStringLiteral("Hasta :") : QStringLiteral("Clasificación :"),
                  .lookup = QStringLiteral("BuscarCodClasif"),
                  .lookupParams = {{QStringLiteral("CodClasif"), constant(QString::number(ACodClasif))}},
                  .check = classificationCheck(AName, ACodClasif),
                  .labelName = QLatin1String(ALabel),
                  .fixedTag = ATag};
    if (AFrom) {
        f.field = QLatin1String(ACodeField);
        f.rangeFrom = QLatin1String(AFrom);
    } else {
        f.codeField = QLatin1String(ACodeField);
        f.nameField = QLatin1String(ANameField);
    }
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
    .fields = {{.objectName = "dbTerceroId", .kind = ReportFieldKind::Lookup, .label = "Tercero :", .field = "TerceroId",
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("")}}, .check = thirdPartyTagged("dbTerceroId"),
                .codeField = "NumeroNit", .nameField = "NombreTerc"},
               {.objectName = "dbAgenteId", .kind = ReportFieldKind::Lookup, .label = "Vendedor :", .field = "AgenteId",
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("V")}}, .check = thirdPartyTagged("dbAgenteId"),
                .codeField = "NitAgente", .nameField = "NombreAgen"},
               {.objectName = "dbNitTercero", .kind = ReportFieldKind::Lookup, .label = "Identificación :",
                .lookup = "BuscarNitTercero", .check = fiscalIdCheck(), .codeField = "NitFiscal",
                // Nothing of the third party is kept: the number itself is sent.
                .fixedTag = 1},
               {.objectName = "edCiudadId", .kind = ReportFieldKind::Lookup, .label = "&Ciudad :", .field = "CiudadId",
                .lookup = "BuscarCiudad",
                .check = [] {
                    CodeCheck c = cityCheck(QStringLiteral("edCiudadId"), QStringLiteral("La Ciudad especificada no es una ciudad válida"));
                    c.tagField = QStringLiteral("CiudadId");
                    c.labelField = QStringLiteral("NombreCiudad");
                    return c;
                }(),
                .nameField = "NombreCiudad"},
               {.objectName = "cbCuentaId", .kind = ReportFieldKind::Choice, .label = "Cuen&ta :"},
               {.objectName = "edPrefijos", .kind = ReportFieldKind::CheckList, .label = "&Prefijos(s) :", .field = "Prefijos",
                .source = {.dataset = "tbPrefijos", .descFields = {"CodigoPre", "NombrePre"}, .valueField = "CodigoPre",
                           .tagField = "PrefijoId"},
                .listValue = ListValue::Tags, .namesField = "NomPrefijos", .emptyText = "Todas los Prefijos"},
               {.objectName = "cbTipoDoc", .kind = ReportFieldKind::CheckList, .label = "Ti&po Documento :", .field = "TiposDoc",
                .source = {.dataset = "tbTrabajo", .descFields = {"TipoDocId", "NombreTDoc"}, .valueField = "TipoDocId"},
                .shape = CodeListShape::Quoted, .emptyText = "Todos los Tipos de Documento"},
               {.objectName = "edPeriodoId", .kind = ReportFieldKind::Choice, .label = "Informe a Fecha :"},
               {.objectName = "cbTotalTerc", .kind = ReportFieldKind::Check, .label = "Mostrar resumido por Tercero",
                .field = "TotalTerc"},
               {.objectName = "cbTotalCta", .kind = ReportFieldKind::Check, .label = "Mostrar resumido por Cuenta",
                .field = "ResumenCta"},
               classification("edClasiIni1", 1, "lbCodigoClasI1", 11, "CodigoClasI1", "NombreClas1", nullptr),
               classification("edClasiFin1", 2, "lbCodigoClasF1", 11, "CodigoClasF1", nullptr, "edClasiIni1"),
               classification("edClasiIni2", 3, "lbCodigoClasI2", 12, "CodigoClasI2", "NombreClas2", nullptr),
               classification("edClasiFin2", 4, "lbCodigoClasF2", 12, "CodigoClasF2", nullptr, "edClasiIni2")},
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
