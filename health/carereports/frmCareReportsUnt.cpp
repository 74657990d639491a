// The seven care reports as tables on the report family: each a parameter form (role
// ending in V, or View / APen) and its data view (ending in D, or Data / APnD). The
// clinical ones: deaths (Mue), daily census (Cen), abortions (Abr), medicines
// administered (Med) and in-patients (Hos); the billing side: records without invoice
// (View / Data, two formats) and care versus billing (APen / APnD).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/carereports/dmCareReportsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>

namespace {

const QString kModule = QStringLiteral("CAREREPORTS");

ModuleData* careData(QObject* AOwner)
{
    return new TdmCareReports(AOwner);
}

TdmCareReports& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmCareReports*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ImageComboBox* serviceBox(const ReportLauncherForm& AForm)
{
    return qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbTipoSerId")));
}

ReportLauncherForm* launcherOf(QWidget* AWidget)
{
    for (QObject* o = AWidget; o; o = o->parent())
        if (auto* f = qobject_cast<ReportLauncherForm*>(o))
            return f;
    return nullptr;
}

// ---------------------------------------------------------------- the editors

const QString kSedeNoEncontrada = QStringLiteral("El código de sede especificado no fue encontrado");
const QString kUbicacionNoEncontrada = QStringLiteral("El código de ubicación especificado no fue encontrado");

ReportField siteField(bool ASessionSite, const QString& ALabel = QStringLiteral("Sede :"))
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = ALabel,
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), kSedeNoEncontrada, QStringLiteral("lbSedeId")),
            .sessionSite = ASessionSite};
}

ReportField insurerField(const QString& ALabelName)
{
    // Any insurer known by its code, active or not.
    CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"), InsurerCheckTexts{.inactive = QString()});
    check.labelObject = ALabelName;
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("dbEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .labelName = ALabelName};
}

CodeCheck locationCheck(const QString& AObjectName)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getUbicacionXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUbc")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = kUbicacionNoEncontrada}};
    c.tagField = QStringLiteral("UbicacionId");
    c.labelObject = QStringLiteral("lbNombreUbc");
    c.labelField = QStringLiteral("NombreUbc");
    return c;
}

// The census takes a location of any site; the in-patients one only a location of the
// service chosen and, when a site is typed, of that site. Refused, the box keeps its
// text with no id and no name.
CodeCheck inPatientLocationCheck()
{
    CodeCheck c = locationCheck(QStringLiteral("dbUbicacionId"));
    c.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        ReportLauncherForm* form = launcherOf(AEditor.widget());
        if (!form)
            return;
        const auto refuse = [&](const QString& AMessage) {
            AEditor.setTag(0);
            if (QLabel* name = form->nameLabel(QStringLiteral("dbUbicacionId")))
                name->clear();
            throw AppError(AMessage);
        };
        const auto replyText = [&](const char* AField) {
            TField* f = AReply.FindField(QLatin1String(AField));
            return f ? f->AsString() : QString();
        };
        ImageComboBox* service = serviceBox(*form);
        const QString chosen = service ? service->editValue().toString() : QString();
        if (replyText("TipoSerId") != chosen)
            refuse(QStringLiteral("La ubicación especificada no corresponde al Servicio ") +
                   (service ? service->currentText() : QString()));
        DataEditor* site = form->editor(QStringLiteral("dbSedeId"));
        if (!site->displayValue().toString().isEmpty() && replyText("SedeId") != QString::number(site->Tag())) {
            QLabel* siteName = form->nameLabel(QStringLiteral("dbSedeId"));
            refuse(QStringLiteral("La ubicación especificada no corresponde a la sede ") +
                   (siteName ? siteName->text() : QString()));
        }
    };
    return c;
}

ReportField locationField(const QString& AObjectName, CodeCheck ACheck)
{
    return {.objectName = AObjectName,
            .label = QStringLiteral("Ubicación :"),
            .field = QStringLiteral("UbicacionId"),
            .lookup = QStringLiteral("BuscarUbicacion"),
            .lookupParams = {{QStringLiteral("SedeId"), control(QStringLiteral("dbSedeId"))}},
            .check = std::move(ACheck),
            .labelName = QStringLiteral("lbNombreUbc")};
}

ReportField serviceField()
{
    return {.objectName = QStringLiteral("cbTipoSerId"),
            .kind = ReportFieldKind::Choice,
            .label = QStringLiteral("Ser&vicio :"),
            .field = QStringLiteral("TipoSerId")};
}

// The in-patient service types (THospital.getTiposServicio, "I") into the service box;
// with APreselect the session's service is chosen (none when it is not listed),
// otherwise the first one.
void loadServices(ReportLauncherForm& AForm, bool APreselect)
{
    TClientDataSet* rows = AForm.tbTrabajo();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getTiposServicio"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoIngId"), QStringLiteral("I"));
        call->getDataSet(rows);
    }
    AForm.fillItems(QStringLiteral("cbTipoSerId"), *rows,
                    ReportItems{.descFields = {QStringLiteral("NombreTSer")}, .valueField = QStringLiteral("TipoSerId")});
    if (!APreselect)
        return;
    ImageComboBox* box = serviceBox(AForm);
    box->setItemIndex(-1);
    const QString session = AForm.dmData()->workPlaceValue(QStringLiteral("TipoSerId")).toString();
    if (!session.isEmpty())
        setIndexImageComboBox(box, session);
}

// The company row, read when the form opens (TInventar.getParamsEmpresa).
void loadCompany(ReportLauncherForm& AForm)
{
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
    call->getDataSet(AForm.tbEmpresa());
}

// These reports take what was typed last as it stands, but a code its box refused stays
// in the box with no id: it is checked again, and refused, before a run that would
// otherwise cover every site, location or insurer under the code typed.
void recheckRefusedCodes(ReportLauncherForm& AForm)
{
    recheckCodeBoxes(AForm.pnForma);
}

// The deaths and abortions forms keep their name labels as designed: a label reads
// "Nombre" until its box's entry is found (the session's site fills its own).
void keepDesignedNames(ReportLauncherForm& AForm)
{
    for (const ReportField& f : AForm.spec().fields)
        if (QLabel* name = AForm.nameLabel(f.objectName); name && name->text().isEmpty())
            name->setText(QStringLiteral("Nombre"));
}

const ReportDates kNoDateChecks{.fromLabel = QStringLiteral("Fecha Inicial :"),
                                .toLabel = QStringLiteral("Fecha Final :"),
                                .preset = DatePreset::LastWeek,
                                .send = DateSend::WhenSet,
                                .fromMissing = QString(),
                                .toMissing = QString()};

// ---------------------------------------------------------------- deaths

const ReportSpec kMuertes{
    .formClass = "TfrmCareReportsMueV",
    .caption = "Pacientes Fallecidos",
    .title = " Pacientes Fallecidos ",
    .module = kModule,
    .dataModule = careData,
    // No date is checked: one emptied keeps the last run's value.
    .dates = kNoDateChecks,
    .fields = {siteField(true)},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getSalidasSinVida", .index = "IngresoId"},
    .print = {.code = "CAREREPORTSMUER"},
    .result = {.formClass = "TfrmCareReportsMueD"},
    .verifyOnExits = false,
    .afterCreate = keepDesignedNames,
    .validate = recheckRefusedCodes,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& row) { TdmCareReports::tbInformeFldBeforePost(row); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMuertes);

const ReportGridSpec kMuertesData{
    .formClass = "TfrmCareReportsMueD",
    .caption = "Pacientes Fallecidos",
    .columns = {{.field = "TipoDoc", .caption = "T.D.", .width = 60},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                {.field = "NombreBen", .caption = "Nombre Beneficiario", .width = 280},
                {.field = "SexoMF", .caption = "Sexo", .width = 100},
                {.field = "EdadMin", .caption = "Edad", .width = 100},
                {.field = "NombreTSer", .caption = "Servicio", .width = 100},
                {.field = "HoraEnt", .caption = "Fecha Ingreso", .width = 130, .format = "dd/mm/yyyy hh:nn"},
                {.field = "Motivo", .caption = "Motivo Ingreso", .width = 320},
                {.field = "FechaDefuncion", .caption = "Fecha Defunción ", .width = 130, .format = "dd/mm/yyyy hh:nn"},
                {.field = "CausaMuerte", .caption = "Causa", .width = 70},
                {.field = "NombreDiag", .caption = "Descripción Causa Defunción", .width = 400},
                {.field = "TiempoPerm", .caption = "Min. Permanencia", .width = 123},
                {.field = "Permanencia", .caption = "Permanencia", .width = 120},
                {.field = "CodigoSede", .caption = "Sede", .width = 60},
                {.field = "NombreSede", .caption = "Nombre Sede", .width = 350}},
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kMuertesData);

// ---------------------------------------------------------------- daily census

const ReportSpec kCenso{
    .formClass = "TfrmCareReportsCenV",
    .caption = "Censo Diario",
    .title = " Censo Díario ",
    .module = kModule,
    .dataModule = careData,
    // One date, sent as it stands; FechaFin is not the census's.
    .dates = {.single = true,
              .after = QStringLiteral("edUbicacionId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .preset = DatePreset::Today,
              .toField = QString(),
              .fromMissing = QStringLiteral("No ha especificado una Fecha Inicial para el Informe"),
              .toMissing = QString()},
    .fields = {siteField(true), locationField(QStringLiteral("edUbicacionId"), locationCheck(QStringLiteral("edUbicacionId"))),
               insurerField(QStringLiteral("lbEntidad"))},
    .paramsRow = ParamsRow::Edited,
    // The counts per location come first in the reply: the row handler copies them.
    .query = {.method = "getCensoDiarioImpr",
              .fieldsTemplate = "tbCensoFld",
              .before = {{QStringLiteral("Existencia"), QStringLiteral("tbTrabajo")}},
              .index = "FechaSal"},
    .print = {.code = "CAREREPORTSCENC"},
    .result = {.formClass = "TfrmCareReportsCenD", .library = "CareReports.BPL"},
    .verifyOnExits = false,
    .validate = recheckRefusedCodes,
    // The scratch table still holds the last run's counts (or a code check's row): a reply
    // without counts must leave the rows' counts empty.
    .fillParams = [](ReportLauncherForm& f, TClientDataSet&) { dmOf(f).tbTrabajo->Close(); },
    .computeRow = [](ReportLauncherForm& f, TClientDataSet& row) { dmOf(f).tbInformeCensoBeforePost(row); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCenso);

const ReportGridSpec kCensoData{
    .formClass = "TfrmCareReportsCenD",
    .caption = "Censo Diario",
    .columns = {{.field = "NombreUbc", .caption = "Ubicación", .width = 180, .hidden = true, .groupIndex = 0},
                {.field = "CodigoHab", .caption = "Habitación", .width = 69},
                {.field = "CodigoCama", .caption = "Cama", .width = 70},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                {.field = "NombreBen", .caption = "Nombre Beneficiario", .width = 280},
                {.field = "FechaEnt", .caption = "Ingreso", .width = 130, .format = "dd/mm/yyyy hh:nn"},
                {.field = "FechaSal", .caption = "Egreso", .width = 130, .format = "dd/mm/yyyy hh:nn"},
                {.field = "PaseDe", .caption = "Pase De", .width = 280},
                {.field = "Vivo", .caption = "Salida Vivo", .width = 120},
                {.field = "Muerto", .caption = "Salida Muerto", .width = 120},
                {.field = "PaseA", .caption = "Pase A", .width = 280},
                {.field = "CodigoFdo", .caption = "Cód. Entidad", .width = 80},
                {.field = "NombreFdo", .caption = "Nombre de la Entidad", .width = 250}},
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kCensoData);

// ---------------------------------------------------------------- abortions

const ReportSpec kAbortos{
    .formClass = "TfrmCareReportsAbrV",
    .caption = "Informe de Abortos",
    .title = " Informe de Abortos ",
    .module = kModule,
    .dataModule = careData,
    .dates = kNoDateChecks,
    .fields = {siteField(true), insurerField(QStringLiteral("lbEntidadId"))},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeAbortos", .index = "IngresoId"},
    .print = {.code = "CAREREPORTSABOR"},
    .result = {.formClass = "TfrmCareReportsAbrD"},
    .verifyOnExits = false,
    .afterCreate = keepDesignedNames,
    .validate = recheckRefusedCodes,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& row) { TdmCareReports::putAge(row); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kAbortos);

const ReportGridSpec kAbortosData{
    .formClass = "TfrmCareReportsAbrD",
    .caption = "Informe de Abortos",
    .columns = {{.field = "NombreSede", .caption = "Nombre Sede", .width = 350},
                {.field = "NombreFdo", .caption = "Entidad", .width = 350},
                {.field = "TipoDoc", .caption = "T.D.", .width = 60},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                {.field = "NombreBen", .caption = "Nombre Beneficiario", .width = 280},
                {.field = "SexoMF", .caption = "Sexo", .width = 100},
                {.field = "EdadMin", .caption = "Edad", .width = 69},
                {.field = "GrupoEdad", .caption = "Grupo Edad", .width = 90},
                {.field = "FechaEnt", .caption = "Fecha Ingreso", .width = 115, .format = "dd/mm/yyyy"},
                {.field = "DiagnosticoSal", .caption = "Diagnostico", .width = 80},
                {.field = "NombreDiag", .caption = "Descripción", .width = 400}},
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kAbortosData);

// ---------------------------------------------------------------- medicines administered

const ReportSpec kMedicamentos{
    .formClass = "TfrmCareReportsMedV",
    .caption = " Medicamentos Administrados ",
    .title = " Medicamentos Administrados ",
    .module = kModule,
    .dataModule = careData,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = {serviceField(), siteField(false, QStringLiteral("Se&de :")), insurerField(QStringLiteral("lbEntidad"))},
    .query = {.method = "getMedicamentosAdmImpr", .index = "TipoDoc;NumeroNit;FechaAdm"},
    .print = {.code = "CAREREPORTSMED"},
    .result = {.formClass = "TfrmCareReportsMedD",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = "dbSedeId",
    .afterCreate =
        [](ReportLauncherForm& f) {
            loadCompany(f);
            loadServices(f, true);
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMedicamentos);

const ReportGridSpec kMedicamentosData{
    .formClass = "TfrmCareReportsMedD",
    .caption = "Medicamentos Administrados",
    .columns = {{.field = "TipoDoc", .caption = "Tipo", .width = 50},
                {.field = "NumeroNit", .caption = "Documento", .width = 100},
                {.field = "NombreBen", .caption = "Paciente", .width = 160},
                {.field = "NombreCama", .caption = "Cama", .width = 120},
                {.field = "NombreTSer", .caption = "Servicio", .width = 120},
                {.field = "HoraEnt", .caption = "Fecha Ingreso", .width = 150},
                {.field = "CodigoProd", .caption = "Medicamento", .width = 90},
                {.field = "NombreProd", .caption = "Nombre del Medicamento", .width = 250},
                {.field = "FechaAdm", .caption = "Administración", .width = 150},
                {.field = "CantidadAdm", .caption = "Cantidad", .width = 90, .format = ",0.00;-,0.00;#"},
                {.field = "NombreGrp", .caption = "Grupo", .width = 150},
                {.field = "CodigoSede", .caption = "Sede", .width = 80},
                {.field = "NombreSede", .caption = "Nombre Sede", .width = 250},
                {.field = "CodigoFdo", .caption = "Entidad", .width = 80},
                {.field = "NombreFdo", .caption = "Nombre Entidad", .width = 250}},
    .excelName = "Inf Medicamentos",
    .toolbarCaption = "Kardex",
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kMedicamentosData);

// ---------------------------------------------------------------- in-patients

const ReportSpec kHospitalizados{
    .formClass = "TfrmCareReportsHosV",
    .caption = " Pacientes Hospitalizados ",
    .title = " Pacientes Hospitalizados ",
    .module = kModule,
    .dataModule = careData,
    .dates = {.after = QStringLiteral("dbUbicacionId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :")},
    .fields = {[] {
                   ReportField f = siteField(false, QStringLiteral("Se&de :"));
                   f.codeField = QStringLiteral("CodigoSede");
                   f.nameField = QStringLiteral("NombreSede");
                   return f;
               }(),
               serviceField(),
               [] {
                   ReportField f = locationField(QStringLiteral("dbUbicacionId"), inPatientLocationCheck());
                   f.codeField = QStringLiteral("CodigoUbic");
                   f.nameField = QStringLiteral("NombreUbic");
                   return f;
               }()},
    .query = {.method = "getHospitalizadosCnta", .index = "SedeId;UbicacionId;CodigoFdo"},
    .print = {.code = "CAREREPORTSHSP"},
    .result = {.formClass = "TfrmCareReportsHosD",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = "dbSedeId",
    .afterCreate =
        [](ReportLauncherForm& f) {
            loadCompany(f);
            loadServices(f, true);
        },
    // The service's name goes with its code (both empty when none is chosen).
    .fillParams =
        [](ReportLauncherForm& f, TClientDataSet& params) {
            ImageComboBox* service = serviceBox(f);
            const bool chosen = service && service->ItemIndex() >= 0;
            params.FieldByName(QStringLiteral("NombreServicio"))->SetAsString(chosen ? service->currentText() : QString());
        },
    .computeRow =
        [](ReportLauncherForm&, TClientDataSet& row) {
            // Four-decimal amounts, added without rounding.
            TField* total = row.FindField(QStringLiteral("ValorTot"));
            TField* pending = row.FindField(QStringLiteral("ValorPF"));
            TField* invoiced = row.FindField(QStringLiteral("ValorFT"));
            if (total && pending && invoiced)
                total->SetAsCurrency(pending->AsCurrency() + invoiced->AsCurrency());
            TdmCareReports::putAge(row);
            TdmCareReports::putDifferentialFocus(row);
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kHospitalizados);

const ReportGridSpec kHospitalizadosData{
    .formClass = "TfrmCareReportsHosD",
    .caption = "Pacientes Hospitalizados",
    .columns = {{.field = "NombreSede", .caption = "Sede", .width = 180, .hidden = true, .groupIndex = 0},
                {.field = "NombreFdo", .caption = "Entidad", .width = 280, .groupIndex = 1},
                {.field = "IngresoId", .caption = "Ingreso", .width = 80},
                {.field = "FechaEnt", .caption = "F. Ingreso", .width = 80, .format = "dd/mm/yyyy"},
                {.field = "TipoDoc", .caption = "T.D", .width = 35},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                {.field = "NombreBen", .caption = "Nombre Beneficiario", .width = 280},
                {.field = "FechaNac", .caption = "F. Nacimiento", .width = 95, .format = "dd/mm/yyyy"},
                {.field = "EdadMin", .caption = "Edad", .width = 55},
                {.field = "Etnia",
                 .caption = "Etnia",
                 .width = 177,
                 .valueMap = {{"1", "Indigena"},
                              {"2", "ROM(gitano)"},
                              {"3", "Raizal(Archipielago de San Andres y Providencia)"},
                              {"4", "Palenquero de San Basilio"},
                              {"5", "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente"}}},
                {.field = "NombreCama", .caption = "Cama", .width = 160},
                {.field = "ValorPF", .caption = "Vlr. Pend. x Fact.", .width = 120, .format = "#,##0.00"},
                {.field = "ValorFT", .caption = "Valor Facturado", .width = 120, .format = "#,##0.00"},
                {.field = "ValorTot", .caption = "Valor Total", .width = 120, .format = "#,##0.00"},
                {.field = "DiagnosticoPpal", .caption = "Dx. Ingreso", .width = 76},
                {.field = "NombreDiagPpal", .caption = "Nombre Dx", .width = 192},
                {.field = "DiagnosticoSal", .caption = "Dx. Salida", .width = 67},
                {.field = "NombreDiagSal", .caption = "Nombre Dx Salida", .width = 200},
                {.field = "EnfoqueDif", .caption = "E. D.", .width = 40},
                {.field = "NombreReg", .caption = "Regimen", .width = 150}},
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kHospitalizadosData);

// ---------------------------------------------------------------- records without invoice

// The columns of the billing-side views: the admission and its activity, then the
// view's amounts, the insurer and contract, then the view's users.
QList<ReportColumn> billingColumns(const QList<ReportColumn>& AAmounts, const QList<ReportColumn>& AUsers)
{
    QList<ReportColumn> out{{.field = "CodigoSede", .caption = "Sede", .width = 50},
                            {.field = "IngresoId", .caption = "Ingreso", .width = 70},
                            {.field = "FechaEnt", .caption = "Fecha Ingreso", .width = 100},
                            {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                            {.field = "NombreBen", .caption = "Nombre Beneficiario", .width = 280},
                            {.field = "NombreTSer", .caption = "Tipo Ingreso", .width = 120},
                            {.field = "CodigoProd", .caption = "CUPS", .width = 90},
                            {.field = "NombreProd", .caption = "Nombre del Procedimiento", .width = 320},
                            {.field = "Cantidad", .caption = "Cantidad", .width = 90, .format = "#,##0"}};
    out << AAmounts;
    out << QList<ReportColumn>{{.field = "CodigoFdo", .caption = "Entidad", .width = 80},
                               {.field = "NombreFdo", .caption = "Nombre de la Entidad", .width = 300},
                               {.field = "ContratoNro", .caption = "Contrato Número", .width = 150}};
    out << AUsers;
    return out;
}

// The format chosen: 2 = admissions with activities pending invoicing, otherwise 1.
int formatOf(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("cbFormato"))->editValue().toInt() == 2 ? 2 : 1;
}

const ReportSpec kSinFactura{
    .formClass = "TfrmCareReportsView",
    .caption = "Registros sin Factura",
    .title = " Registros con Salida y sin Factura ",
    .module = kModule,
    .library = "CAREREPORTSPND",
    .dataModule = careData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek},
    .fields = {{.objectName = "cbFormato",
                .kind = ReportFieldKind::Choice,
                .label = "Formato :",
                .field = "Formato",
                .items = {{"1", "1. Ingresos con Salida y sin Factura"},
                          {"2", "2. Ingresos con Actividades Pendientes por Facturar"}},
                .initial = QStringLiteral("1")},
               siteField(true),
               {.objectName = "edTriage",
                .kind = ReportFieldKind::CheckList,
                .label = "Triage :",
                .field = "Triage",
                .items = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}},
                .emptyText = "Todos"}},
    .query = {.method = "getIngresoSinFactura", .fieldsTemplate = "", .index = "IngresoId"},
    .print = {.code = "CAREREPORTSNOFV"},
    .result = {.formClass = "TfrmCareReportsData"},
    .verifyOnExits = false,
    .validate = recheckRefusedCodes,
    .queryMethod =
        [](ReportLauncherForm& f) {
            return formatOf(f) == 2 ? QStringLiteral("getIngresoPendFacturar") : QStringLiteral("getIngresoSinFactura");
        },
    .printCode = [](ReportLauncherForm& f) {
        return formatOf(f) == 2 ? QStringLiteral("CAREREPORTSDTFV") : QStringLiteral("CAREREPORTSNOFV");
    },
    // The view keeps the format of the run that opened it.
    .resultLines =
        [](ReportLauncherForm& f, StringList& lines) {
            lines.add(QStringLiteral("TipoRepId=") + f.tbParams()->FieldByName(QStringLiteral("Formato"))->AsString());
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kSinFactura);

const ReportGridSpec kSinFacturaData{
    .formClass = "TfrmCareReportsData",
    .caption = "Cuadre de Caja",
    .columns = billingColumns({{.field = "ValorUNT", .caption = "Valor Unidad", .width = 120, .format = "#,##0.00"},
                               {.field = "ValorTOT", .caption = "SubTotal", .width = 120, .format = "#,##0.00"}},
                              {{.field = "CodigoUsrIng", .caption = "Cod. Facturador", .width = 140},
                               {.field = "NombreUsrIng", .caption = "Facturador", .width = 300},
                               {.field = "CodigoUsr", .caption = "Cod. Facturador", .width = 140},
                               {.field = "NombreUsr", .caption = "Facturador", .width = 300}}),
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
    // Format 2 shows the activities and who ordered them; a view opened without a
    // format (or with another) is format 1.
    .afterCreate =
        [](ReportResultGridForm& v) {
            bool isNumber = false;
            const int format = v.line(QStringLiteral("TipoRepId")).toInt(&isNumber);
            const bool activities = isNumber && format == 2;
            for (const char* field :
                 {"CodigoProd", "NombreProd", "Cantidad", "ValorUNT", "ValorTOT", "CodigoUsrIng", "NombreUsrIng"})
                if (GridColumn* c = v.column(QLatin1String(field)))
                    c->setVisible(activities);
            if (activities) {
                v.column(QStringLiteral("CodigoUsr"))->setCaption(QStringLiteral("Ordenado Por"));
                v.column(QStringLiteral("NombreUsr"))->setCaption(QStringLiteral("Nombre Ordenado Por"));
                v.setCaption(QStringLiteral("Actividades Pendientes por Facturar"));
            } else if (!isNumber || format == 1) {
                v.setCaption(QStringLiteral("Ingresos Sin Factura"));
            }
        },
};
QUORLA_REGISTER_REPORT_GRID(kSinFacturaData);

// ---------------------------------------------------------------- care versus billing

const ReportSpec kAtencionesFacturacion{
    .formClass = "TfrmCareReportsAPen",
    .caption = "Atenciones / Facturación ",
    .title = " Atenciones / Facturación  ",
    .module = kModule,
    .library = "CAREREPORTSEST",
    .dataModule = careData,
    // At most a month (31 days) of activities per query.
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek,
              .maxDays = 31,
              .maxMessage = QStringLiteral(
                  "Rango de fechas no permitido para la consulta. Intente con un periodo no mayor a un mes")},
    .fields = {siteField(true), serviceField()},
    .query = {.method = "getIngresoEstFactura", .fieldsTemplate = "", .index = "IngresoId;TipoRegId;CodigoProd"},
    .print = {.code = "CAREREPORTSAPEN"},
    .result = {.formClass = "TfrmCareReportsAPnD"},
    .verifyOnExits = false,
    .afterCreate = [](ReportLauncherForm& f) { loadServices(f, false); },
    .validate = recheckRefusedCodes,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kAtencionesFacturacion);

const ReportGridSpec kAtencionesFacturacionData{
    .formClass = "TfrmCareReportsAPnD",
    .caption = "Atenciones / Facturación",
    .columns = billingColumns({{.field = "Recibido", .caption = "Recibido", .width = 90, .format = "#,##0.00"},
                               {.field = "Consumo", .caption = "Consumo", .width = 90, .format = "#,##0.00"},
                               {.field = "Devuelto", .caption = "Devuelto", .width = 90, .format = "#,##0.00"},
                               {.field = "Facturado", .caption = "Facturado", .width = 90, .format = "#,##0.00"},
                               {.field = "ValorTOT", .caption = "SubTotal", .width = 120, .format = "#,##0.00", .hidden = true}},
                              {{.field = "CodigoUsr", .caption = "Cod. Facturador", .width = 140, .hidden = true},
                               {.field = "NombreUsr", .caption = "Facturador", .width = 300, .hidden = true}}),
    .excelName = "Registros",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kAtencionesFacturacionData);

} // namespace
