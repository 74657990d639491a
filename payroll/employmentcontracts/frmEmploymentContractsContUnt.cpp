#include "payroll/employmentcontracts/frmEmploymentContractsContUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSinDetalle = QStringLiteral(
    "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos.");
const QString kFondoNoValido =
    QStringLiteral("El Código especificado no corresponde a una Administradora de Seguridad Social registrada");
const QString kCiudadNoValida = QStringLiteral("La Ciudad especificada no es una ciudad válida");
// The reply of a third party fills the contract by name, but never its own key, state or files.
const QStringList kNoCopiar{QStringLiteral("ContratoId"), QStringLiteral("Estado"), QStringLiteral("AnexosId")};

FieldSpec lookup(const char* AObject, const char* AField, const char* ALabel, const char* ABinding,
                 const char* AName, const char* ASheet, CallParams AParams = {})
{
    return {.objectName = AObject, .field = AField, .label = ALabel, .kind = EditorKind::Lookup, .lookup = ABinding,
            .lookupParams = std::move(AParams), .nameField = AName, .upperCase = true, .sheet = ASheet};
}

FieldSpec fondo(const char* AObject, const char* AField, const char* ALabel, const char* AName, const char* ATipo)
{
    return lookup(AObject, AField, ALabel, "BuscarFondo", AName, "tsSeguridad", {{"TipoFondo", constant(ATipo)}});
}

CodeCheck fondoCheck(const char* AObject, const char* AKey, const char* AName, const char* ATipo)
{
    return {.objectName = AObject, .cls = "TNomina", .method = "getFondoXCodigo",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoFdo"},
                       {.src = CodeCheckParam::Const, .name = "TipoFondo", .value = ATipo}},
            .preClear = {AKey}, .clearWhenEmpty = true,
            .refusals = {{.kind = CodeRefusal::NoRow, .message = kFondoNoValido}},
            .assign = {{AKey, "FondoId"}, {AName, "NombreFdo"}}};
}

void editar(TClientDataSet& ARec)
{
    if (ARec.State() == dsBrowse)
        ARec.Edit();
}

const ValueList kCotizante{{"01", "01 - Dependientes"},
                           {"12", "12 - Aprendices Sena etapa lectiva"},
                           {"19", "19 - Aprendices Sena etapa productiva"},
                           {"23", "23 - Estudiantes Aportes solo riesgos laborales "},
                           {"31", "31 - Cooperados o pre cooperativas de trabajo asociado"},
                           {"51", "51 - Trabajador de Tiempo Parcial"},
                           {"53", "53 - Afiliado partícipe "},
                           {"54", "54 - Pre pensionado de entidad en liquidación"},
                           {"56", "56 - Pre pensionado con aporte voluntario a salud"}};

const ValueList kSubTipo{{"00", "00 - Dependiente"},
                         {"01", "01 - Dependiente pensionado por vejez, jubilación o invalidez activo"},
                         {"03", "03 - Cotizante no obligado a cotización a pensiones por edad"},
                         {"04", "04 - Cotizante con requisitos cumplidos para pensión"},
                         {"05", "05 - Cotizante a quien se le ha reconocido indemnización sustitutiva o devolución"}};

const char* const kValores = "#,##0.00;-#,##0.00;#";

const CatalogEditorSpec kCont{
    .formClass = "TfrmEmploymentContractsCont",
    .caption = "Contrato de Trabajo",
    .page = " Datos del Contrato ",
    .dataModule = makeEmploymentContractsData,
    .keys = {"ContratoId"},
    .load = {.method = "getContratoCCos", .params = {ctx("ContratoId")}, .target = "tbContrato",
             .sides = {{"CenCos", "tbCenCos"}}},
    .fields =
        {lookup("dbNumeroNit", "NumeroNit", "Identificación :", "BuscarTercero", "NombreTerc", "",
                {{"TipoTerc", constant("E")}}),
         {.objectName = "dbDireccion", .field = "Direccion", .label = "Dirección :", .kind = EditorKind::Display},
         {.objectName = "dbTelefono", .field = "Telefono", .label = "Teléfono :", .kind = EditorKind::Display},
         {.objectName = "dbCelular", .field = "Celular", .label = "Teléfono móvil :", .kind = EditorKind::Display},
         // " Información Laboral "
         {.objectName = "dbSucursalId", .field = "SucursalId", .label = "Sucursal :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbSucursal", .descFields = {"NombreSuc"}, .valueField = "SucursalId"},
          .sheet = "tsLaboral"},
         lookup("dbCiudadId", "CiudadId", "Ciudad Laboral:", "BuscarCiudad", "NombreCiudad", "tsLaboral"),
         lookup("dbCodigoArea", "CodigoArea", "Dependencia :", "BuscarCarpetaFull", "NombreArea", "tsLaboral",
                {{"ArbolId", constant("3")}}),
         lookup("dbCodigoCar", "CodigoCar", "Cargo :", "BuscarCargo", "NombreCar", "tsLaboral"),
         lookup("dbCodigoProy", "CodigoProy", "Centro Costo :", "BuscarProyecto", "NombreProy", "tsLaboral"),
         {.objectName = "dbTipoNomId", .field = "TipoNomId", .label = "Tipo Nómina :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbTiposNomina", .descFields = {"NombreTNom"}, .valueField = "TipoNomId"},
          .sheet = "tsLaboral"},
         {.objectName = "dbTipoContrato", .field = "TipoContrato", .label = "Tipo Contrato :",
          .kind = EditorKind::ImageCombo, .sheet = "tsLaboral"},
         {.objectName = "dbTipoSalario", .field = "TipoSalario", .label = "Tipo Salario :",
          .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbTipoSal", .descFields = {"NombreTipo"}, .valueField = "TipoSal"},
          .sheet = "tsLaboral"},
         {.objectName = "dbSalario", .field = "Salario", .label = "Sueldo :", .kind = EditorKind::Calc,
          .format = "#,##0;-#,##0;#", .sheet = "tsLaboral"},
         {.objectName = "dbFechaIngreso", .field = "FechaIngreso", .label = "Fecha  Ingreso :", .kind = EditorKind::Date,
          .sheet = "tsLaboral"},
         {.objectName = "dbFechaPrueba", .field = "FechaPrueba", .label = "Periodo Prueba :", .kind = EditorKind::Date,
          .sheet = "tsLaboral"},
         {.objectName = "dbFechaFinal", .field = "FechaFinal", .label = "Fecha Final :", .kind = EditorKind::Date,
          .sheet = "tsLaboral"},
         {.objectName = "dbFechaVacacion", .field = "FechaVacacion", .label = "F. Vacaciones :",
          .kind = EditorKind::Date, .sheet = "tsLaboral"},
         {.objectName = "dbFechaCes", .field = "FechaCes", .label = "F. Cesantias :", .kind = EditorKind::Date,
          .sheet = "tsLaboral"},
         // " Seguridad Social "
         fondo("dbCodigoEPS", "CodigoEPS", "Salud (E.P.S.) :", "NombreEPS", "EPS"),
         fondo("dbCodigoEFP", "CodigoEFP", "Fondo de Pensión :", "NombreEFP", "AFP"),
         fondo("dbCodigoCES", "CodigoCES", "Fondo de Cesantias :", "NombreCES", "CES"),
         fondo("dbCodigoCCF", "CodigoCCF", "Caja Compensación :", "NombreCCF", "CCF"),
         {.objectName = "dbTarifaRiesgo", .field = "TarifaRiesgo", .label = "Clase Riesgo (ARL) :",
          .kind = EditorKind::ImageCombo,
          .items = {{"1", "Mínimo"}, {"2", "Bajo"}, {"3", "Medio"}, {"4", "Alto"}, {"5", "Máximo"}},
          .sheet = "tsSeguridad"},
         {.objectName = "dbClaseRiesgo", .field = "ClaseRiesgo", .label = "Clase Riesgo Pensión :",
          .kind = EditorKind::ImageCombo, .items = {{"0", "Riesgo Normal"}, {"2", "Riesgo Alto"}},
          .sheet = "tsSeguridad"},
         lookup("dbCodigoCen", "CodigoCen", "Centro de Trabajo :", "BuscarCentroTra", "NombreCen", "tsSeguridad"),
         // "Otros Valores"
         {.objectName = "dbContratoNro", .field = "ContratoNro", .label = "Nro. Contrato :", .kind = EditorKind::Upper,
          .sheet = "tsOtros"},
         {.objectName = "dbIndSueldoVar", .field = "IndSueldoVar", .label = "Contrato con Salario Variable",
          .kind = EditorKind::Check, .sheet = "tsOtros"},
         {.objectName = "dbIndPension", .field = "IndPension", .label = "Contrato Personal Jubilado",
          .kind = EditorKind::Check, .sheet = "tsOtros"},
         {.objectName = "dbIndSubTrans", .field = "IndSubTrans", .label = "No Aplica para Subsidio de Transporte",
          .kind = EditorKind::Check, .sheet = "tsOtros"},
         {.objectName = "dbIndAltRiesgo", .field = "IndAltRiesgo", .label = "Personal de Alto Riesgo",
          .kind = EditorKind::Check, .sheet = "tsOtros"},
         {.objectName = "dbBancoId", .field = "BancoId", .label = "Banco :", .kind = EditorKind::ImageCombo,
          .sheet = "tsOtros"},
         {.objectName = "dbTipoCta", .field = "TipoCta", .label = "Tipo Cuenta :", .kind = EditorKind::ImageCombo,
          .items = {{"A", "Cuenta de Ahorros"}, {"C", "Cuenta Corriente"}}, .sheet = "tsOtros"},
         {.objectName = "dbCuentaNro", .field = "CuentaNro", .label = "Cuenta Nro :", .sheet = "tsOtros"},
         {.objectName = "dbTipoCtz", .field = "TipoCtz", .label = "Tipo de Cotizante:", .kind = EditorKind::ImageCombo,
          .items = kCotizante, .sheet = "tsOtros"},
         {.objectName = "dbSubTipo", .field = "SubTipo", .label = "Subtipo de Cotizante:",
          .kind = EditorKind::ImageCombo, .items = kSubTipo, .sheet = "tsOtros"},
         // " Personalizados ": labelled by the company
         {.objectName = "dbValorCont1", .field = "ValorCont1", .label = "Valor 1 :", .kind = EditorKind::Calc,
          .format = kValores, .sheet = "tsPersonal"},
         {.objectName = "dbValorCont2", .field = "ValorCont2", .label = "Valor 2 :", .kind = EditorKind::Calc,
          .format = kValores, .sheet = "tsPersonal"},
         {.objectName = "dbValorCont3", .field = "ValorCont3", .label = "Valor 3 :", .kind = EditorKind::Calc,
          .format = kValores, .sheet = "tsPersonal"},
         {.objectName = "dbValorCont4", .field = "ValorCont4", .label = "Valor 4 :", .kind = EditorKind::Calc,
          .format = kValores, .sheet = "tsPersonal"},
         {.objectName = "dbValorCont5", .field = "ValorCont5", .label = "Valor 5 :", .kind = EditorKind::Calc,
          .format = kValores, .sheet = "tsPersonal"},
         {.objectName = "dbDatoCont1", .field = "DatoCont1", .label = "Dato 1 :", .sheet = "tsPersonal"},
         {.objectName = "dbDatoCont2", .field = "DatoCont2", .label = "Dato 2 :", .sheet = "tsPersonal"},
         {.objectName = "dbDatoCont3", .field = "DatoCont3", .label = "Dato 3 :", .sheet = "tsPersonal"},
         {.objectName = "dbDatoCont4", .field = "DatoCont4", .label = "Dato 4 :", .sheet = "tsPersonal"},
         {.objectName = "dbDatoCont5", .field = "DatoCont5", .label = "Dato 5 :", .sheet = "tsPersonal"},
         // " Nombramiento "
         {.objectName = "lbAmbito", .kind = EditorKind::Display,
          .text = "Ámbito de aplicación :  Sistema de nomenclatura, clasificación de empleos, de funciones y de "
                  "requisitos generales de los cargos de las entidades territoriales. Ley 785 de 2005.",
          .sheet = "tsNombramiento"},
         lookup("dbCodigoEmp", "CodigoEmp", "C&ódigo Empleo :", "BuscarTipoEmpleo", "NombreEmp", "tsNombramiento"),
         {.objectName = "dbNivelEmp", .field = "NivelEmp", .label = "Nivel :", .kind = EditorKind::ImageCombo,
          .items = {{"0", "Directivo"}, {"1", "Asesor"}, {"2", "Profesional"}, {"3", "Técnico"}, {"4", "Asistencial"}},
          .sheet = "tsNombramiento"},
         {.objectName = "dbGradoEmpl", .field = "GradoEmpl", .label = "Grado Salarial :", .sheet = "tsNombramiento"},
         {.objectName = "dbActaPoses", .field = "ActaPoses", .label = "Acta Posesión :", .sheet = "tsNombramiento"},
         {.objectName = "dbResNombram", .field = "ResNombram", .label = "Resolución de Nombramiento :",
          .sheet = "tsNombramiento"}},
    .sheets = {{.objectName = "tsLaboral", .caption = " Información Laboral ", .parent = "tsCaptura",
                .pageControl = "pcDatos"},
               {.objectName = "tsSeguridad", .caption = " Seguridad Social ", .parent = "tsCaptura",
                .pageControl = "pcDatos"},
               {.objectName = "tsCentros", .caption = " Centros de Costo ", .parent = "tsCaptura",
                .pageControl = "pcDatos"},
               {.objectName = "tsOtros", .caption = "Otros Valores", .parent = "tsCaptura", .pageControl = "pcDatos"},
               {.objectName = "tsPersonal", .caption = " Personalizados ", .parent = "tsCaptura",
                .pageControl = "pcDatos"},
               {.objectName = "tsNombramiento", .caption = " Nombramiento ", .parent = "tsCaptura",
                .pageControl = "pcDatos"}},
    .lockedOnModify = {"dbNumeroNit"},
    .del = CatalogEditorSpec::Delete::Shown,
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado la Identificación del Contratado"},
                 {.objectName = "dbCodigoCar", .message = "No se ha especificado el Cargo asignado al Contratado"},
                 {.objectName = "dbCodigoProy", .message = "No se ha especificado el Centro de Costo (Proyecto)"},
                 {.objectName = "dbTipoNomId", .message = "No se ha especificado el Tipo de Nómina"},
                 {.objectName = "dbFechaIngreso",
                  .message = "No se ha especificado la fecha de Ingreso (inicio del contrato)"},
                 {.objectName = "dbTipoContrato", .message = "No se ha especificado tipo de Contrato"},
                 {.objectName = "dbSalario", .message = "No se ha especificado el valor pactado como Sueldo"}},
    .checks =
        {{.objectName = "dbNumeroNit", .cls = "TContable", .method = "getTerceroXNit",
          .params = {{.src = CodeCheckParam::Text, .name = "NumeroNit"}},
          .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Número de Identificación especificado no es válido"}},
          .after =
              [](TClientDataSet& reply, DataEditor& editor) {
                  TField* own = editor.Field();
                  TClientDataSet* rec = own ? own->DataSet() : nullptr;
                  if (!rec)
                      return;
                  editar(*rec);
                  for (int i = 0; i < reply.FieldCount(); ++i) {
                      TField* f = reply.Fields(i);
                      if (kNoCopiar.contains(f->FieldName(), Qt::CaseInsensitive))
                          continue;
                      if (TField* target = rec->FindField(f->FieldName()))
                          copyFieldValue(f, target);
                  }
              }},
         {.objectName = "dbCodigoCar", .cls = "TConsole", .method = "getCargoXCod",
          .params = {{.src = CodeCheckParam::Text, .name = "CodigoCar"}}, .preClear = {"CargoId"},
          .clearWhenEmpty = true,
          .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de cargo especificado no es válido"}},
          .assign = {{"CargoId", "CargoId"}, {"NombreCar", "NombreCar"}}},
         {.objectName = "dbCodigoArea", .cls = "TConsole", .method = "getCarpetaXCod",
          .params = {{.src = CodeCheckParam::Text, .name = "CodigoCar"},
                     {.src = CodeCheckParam::Const, .name = "ArbolId", .value = "3"}},
          .refusals = {{.kind = CodeRefusal::NoRow,
                        .message = "El código de la Dependencia especificado no es una Dependencia válida"}},
          .assign = {{"CarpetaId", "CarpetaId"}, {"NombreArea", "NombreCar"}},
          .after =
              [](TClientDataSet&, DataEditor& editor) {
                  TField* own = editor.Field();
                  TClientDataSet* rec = own ? own->DataSet() : nullptr;
                  if (!rec || !rec->FindField(QStringLiteral("ArbolId")))
                      return;
                  editar(*rec);
                  rec->FieldByName(QStringLiteral("ArbolId"))->SetAsInteger(3);
              }},
         // A city is a number: other text is refused before any call (the editor's own handler).
         {.objectName = "dbCiudadId", .cls = "TContable", .method = "getCiudad",
          .params = {{.src = CodeCheckParam::IntText, .name = "CiudadId"}},
          .refusals = {{.kind = CodeRefusal::NoRow, .message = kCiudadNoValida}},
          .assign = {{"NombreCiudad", "NombreCiudad"}}},
         {.objectName = "dbCodigoProy", .cls = "TContable", .method = "getProyectoXCodigo",
          .params = {{.src = CodeCheckParam::Text, .name = "CodigoProy"}}, .mustContain = ".",
          .mustContainMessage = kSinDetalle,
          .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de Proyecto especificado no es válido"}},
          .assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}}},
         {.objectName = "dbCodigoCen", .cls = "TNomina", .method = "getCenTrabajoXCodigo",
          .params = {{.src = CodeCheckParam::Text, .name = "CodigoCen"}},
          .refusals = {{.kind = CodeRefusal::NoRow,
                        .message = "El Código del Centro de Trabajo especificado no es válido"}},
          .assign = {{"CentroTId", "CentroTId"}, {"NombreCen", "NombreCen"}}},
         {.objectName = "dbCodigoEmp", .cls = "TNomina", .method = "getTipoEmpleoXCod",
          .params = {{.src = CodeCheckParam::Text, .name = "CodigoEmp"}}, .preClear = {"NivelEmp"},
          .clearWhenEmpty = true,
          .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de Empleo especificado no es válido"}},
          .assign = {{"NombreEmp", "NombreEmp"}},
          .after =
              [](TClientDataSet&, DataEditor& editor) {
                  TField* own = editor.Field();
                  TClientDataSet* rec = own ? own->DataSet() : nullptr;
                  if (!rec || !rec->FindField(QStringLiteral("NivelEmp")))
                      return;
                  editar(*rec);
                  // The first digit of the code is the level of the employment.
                  rec->FieldByName(QStringLiteral("NivelEmp"))->SetAsString(editor.displayValue().toString().left(1));
              }},
         fondoCheck("dbCodigoEPS", "EntidadEPS", "NombreEPS", "EPS"),
         fondoCheck("dbCodigoEFP", "EntidadEFP", "NombreEFP", "AFP"),
         fondoCheck("dbCodigoCES", "EntidadCES", "NombreCES", "CES"),
         fondoCheck("dbCodigoCCF", "EntidadCCF", "NombreCCF", "CCF")},
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView",
               .extra = {"TIPOTER=E"}},
              {.objectName = "dbCodigoCar", .library = "ORGSTRUCTURE.BPL", .cls = "TfrmOrgStructureView"},
              {.objectName = "dbCodigoArea", .library = "ORGSTRUCTURE.BPL", .cls = "TfrmOrgStructureView",
               .extra = {"AREA=SI"}},
              {.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"},
              {.objectName = "dbCodigoEPS", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView",
               .extra = {"ENTIDAD=EPS"}},
              {.objectName = "dbCodigoEFP", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView",
               .extra = {"ENTIDAD=AFP"}},
              {.objectName = "dbCodigoCES", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView",
               .extra = {"ENTIDAD=CES"}},
              {.objectName = "dbCodigoCCF", .library = "HEALTHFUNDADMINS.BPL", .cls = "TfrmHealthFundAdminsView",
               .extra = {"ENTIDAD=CCF"}},
              {.objectName = "dbCiudadId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"}},
    .saveMethod = "ActualizarContrato",
    .saveParams = {{.src = SaveParam::Registro},
                   {.src = SaveParam::Dataset, .name = "Cencos", .dataset = "tbCenCos"},
                   {.src = SaveParam::Op}},
    .resultName = "Contrato",
    .gate = fixedRule(kEmploymentContractsLibrary, "MOD"),
};

bool oficial(TdmBase* ADm)
{
    return ADm && ADm->sessionFlag(QStringLiteral("PresuptoOf"));
}

} // namespace

TfrmEmploymentContractsCont::TfrmEmploymentContractsCont(QObject* AOwner) : CatalogEditorForm(kCont, AOwner) {}

TfrmEmploymentContractsCont::~TfrmEmploymentContractsCont()
{
    if (tvCenCos)
        tvCenCos->setDataSource(nullptr);
}

void TfrmEmploymentContractsCont::afterBuild()
{
    // The employee's photo beside his group.
    gbFoto = new QGroupBox(QStringLiteral("Fotografia"), tsCaptura());
    gbFoto->setObjectName(QStringLiteral("gbFoto"));
    auto* v = new QVBoxLayout(gbFoto);
    imFoto = new ImageBox(gbFoto, QStringLiteral("imFoto"));
    imFoto->setMinimumSize(100, 120);
    v->addWidget(imFoto, 1);
    FFoto = new ServerPhoto(this, kThirdPartyPhoto, gbFoto, imFoto);
    if (auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout()))
        grid->addWidget(gbFoto, 0, 3, 4, 1);

    // The cost-centre distribution: a grid and its bar.
    TabSheet* centros = sheet(QStringLiteral("tsCentros"));
    acCenCos = new ActionList(this);
    acCenCos->setObjectName(QStringLiteral("acCenCos"));
    tbCenCos = new ToolBar(centros, QStringLiteral("tbCenCos"));
    acNuevoCC = FormHelpers::addAction(*acCenCos, this, QStringLiteral("acNuevoCC"), QStringLiteral("Nuevo"),
                                       QStringLiteral("new"), 0);
    acEditarCC = FormHelpers::addAction(*acCenCos, this, QStringLiteral("acEditarCC"), QStringLiteral("Editar"),
                                        QStringLiteral("edit"), 1);
    acEliminarCC = FormHelpers::addAction(*acCenCos, this, QStringLiteral("acEliminarCC"), QStringLiteral("Eliminar"),
                                          QStringLiteral("delete"), 2);
    acNuevoCC->setHint(QStringLiteral("Agregar centro de costo"));
    acEditarCC->setHint(QStringLiteral("Modificar Centro de Costo"));
    acEliminarCC->setHint(QStringLiteral("Quitar centro de costo"));
    acNuevoCC->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarCC->setShortcut(QKeySequence(Qt::Key_Return));
    acEliminarCC->setShortcut(QKeySequence(Qt::Key_Delete));
    for (Action* a : {acNuevoCC, acEditarCC, acEliminarCC}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setExecuteHandler([this](Action& act) { acCenCosExecute(act.Tag()); });
        const bool needsRow = a != acNuevoCC;
        // Only an active contract changes its distribution here.
        a->setUpdateHandler([this, needsRow](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && estado() == QLatin1String("AC") &&
                           (!needsRow || GridHaveRecords(tvCenCos)));
        });
        if (a == acEliminarCC)
            tbCenCos->addSeparator();
        tbCenCos->addActionButton(a)->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    }
    tvCenCos = new GridView(centros, QStringLiteral("tvCenCos"));
    tvCenCos->addColumn(QStringLiteral("tvCenCosCodigoProy"), QStringLiteral("CodigoProy"), QStringLiteral("Centro Costo"));
    tvCenCos->addColumn(QStringLiteral("tvCenCosNombreProy"), QStringLiteral("NombreProy"),
                        QStringLiteral("Nombre del Centro de Costo"), 260);
    if (GridColumn* part = tvCenCos->addColumn(QStringLiteral("tvCenCosParticipacion"), QStringLiteral("Participacion"),
                                               QStringLiteral("% Particip."))) {
        part->DisplayFormat = QStringLiteral("0.00 %;-0.00 %;#");
        part->FooterSummary = {SummaryKind::Sum, QStringLiteral("0.00 %;-0.00 %;#")};
    }
    tvCenCos->setFooterVisible(true);
    setGridParams(tvCenCos);
    tvCenCos->OnDblClick = [this] {
        acEditarCC->update();
        if (acEditarCC->isEnabled())
            acEditarCC->execute();
    };
    tvCenCos->OnFocusedRecordChanged = [this] { acCenCos->updateNow(); };
    // Insert, Enter and Delete work on the grid too.
    tvCenCos->addActions({acNuevoCC, acEditarCC, acEliminarCC});
    if (auto* grid = qobject_cast<QGridLayout*>(centros->layout())) {
        grid->addWidget(tbCenCos, 0, 0, 1, 2);
        grid->addWidget(tvCenCos, 1, 0, 1, 2);
        grid->setRowStretch(1, 1);
    }
    if (PageControl* pages = sheet(QStringLiteral("tsLaboral"))->pageControl())
        pages->setActivePage(sheet(QStringLiteral("tsLaboral")));
    sheet(QStringLiteral("tsNombramiento"))->setTabVisible(false);

    // A city is a number: any other text is refused before anything is asked.
    if (DataEditor* ciudad = editor(QStringLiteral("dbCiudadId"))) {
        auto check = ciudad->OnValidate;
        ciudad->OnValidate = [check](QVariant& value, QString& errorText, bool& error) {
            const QString text = value.toString().trimmed();
            bool numero = false;
            text.toLongLong(&numero);
            if (!text.isEmpty() && !numero) {
                errorText = kCiudadNoValida;
                error = true;
                return;
            }
            if (check)
                check(value, errorText, error);
        };
    }
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acCenCos);

    TdmBase* dm = dmData();
    auto* data = static_cast<TdmEmploymentContracts*>(dmLocal());
    if (oficial(dm)) {
        data->AplicarTipoContratoOficial();
        sheet(QStringLiteral("tsNombramiento"))->setTabVisible(true);
    }
    CargarTiposNomina();
}

void TfrmEmploymentContractsCont::CargarTiposNomina()
{
    auto* data = static_cast<TdmEmploymentContracts*>(dmLocal());
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getTiposNominaParams"), QStringLiteral("TNomina"));
        call->getDataSet(dataset(QStringLiteral("tbTiposNomina")), nullptr, QStringLiteral("result"), true);
        call->getDataSet(dataset(QStringLiteral("tbBancos")), nullptr, QStringLiteral("Bancos"), false);
        call->getDataSet(dataset(QStringLiteral("tbSucursal")), nullptr, QStringLiteral("Sucursal"), false);
        call->getDataSet(data->tbTipContratos, nullptr, QStringLiteral("TipoCont"), false);
        call->getDataSet(data->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // The company's own contract types when it has some, the legal ones otherwise.
    TClientDataSet* tipos = data->tbTipContratos->Active() && !data->tbTipContratos->IsEmpty() ? data->tbTipContratos
                                                                                                 : data->tbTipoCont;
    fillFromDataSet(editor(QStringLiteral("dbTipoContrato")), *tipos,
                    {.dataset = "", .descFields = {"NombreTipo"}, .valueField = "TipoCont"});
    auto* banco = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbBancoId")));
    TClientDataSet* bancos = dataset(QStringLiteral("tbBancos"));
    if (banco) {
        banco->Items().Clear();
        banco->Items().Add(QStringLiteral("-- Seleccione un Banco -- "), QString());
        if (bancos->Active())
            for (bancos->First(); !bancos->Eof(); bancos->Next())
                banco->Items().Add(bancos->FieldByName(QStringLiteral("NombreBco"))->AsString(),
                                   bancos->FieldByName(QStringLiteral("BancoId"))->AsString());
    }
}

void TfrmEmploymentContractsCont::CrearRegistroNuevo()
{
    // The branch and payroll type of the contract the list had focused, or the first of each list.
    TClientDataSet* rec = tbRegistro();
    const auto primero = [this](const char* AData, const char* AField) -> QVariant {
        TClientDataSet* rows = dataset(QString::fromLatin1(AData));
        if (!rows->Active() || rows->IsEmpty())
            return {};
        rows->First();
        return rows->FieldByName(QString::fromLatin1(AField))->Value();
    };
    const auto valor = [rec](const char* AField) -> QVariant {
        TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(QString::fromLatin1(AField)) : nullptr;
        return f && !f->IsNull() && f->AsInteger() != 0 ? f->Value() : QVariant();
    };
    FSucursalId = valor("SucursalId");
    if (!FSucursalId.isValid())
        FSucursalId = primero("tbSucursal", "SucursalId");
    FTipoNomId = valor("TipoNomId");
    if (!FTipoNomId.isValid())
        FTipoNomId = primero("tbTiposNomina", "TipoNomId");
    CatalogEditorForm::CrearRegistroNuevo();
    // The distribution of that contract comes along, but as lines of the new one.
    TClientDataSet* cencos = dataset(QStringLiteral("tbCenCos"));
    if (cencos->Active() && cencos->FindField(QStringLiteral("ContratoId"))) {
        for (cencos->First(); !cencos->Eof(); cencos->Next()) {
            cencos->Edit();
            cencos->FieldByName(QStringLiteral("ContratoId"))->Clear();
            cencos->Post();
        }
        cencos->First();
    }
}

void TfrmEmploymentContractsCont::onNewRecord(TClientDataSet& rec)
{
    const auto poner = [&rec](const char* AField, const QVariant& AValue) {
        if (TField* f = rec.FindField(QString::fromLatin1(AField)); f && AValue.isValid())
            f->SetValue(AValue);
    };
    poner("SucursalId", FSucursalId);
    poner("TipoNomId", FTipoNomId);
    poner("TipoContrato", 2);
    poner("TipoSalario", 1);
    poner("IndSueldoVar", QStringLiteral("N"));
    poner("IndPension", QStringLiteral("N"));
    poner("IndSubTrans", QStringLiteral("N"));
}

void TfrmEmploymentContractsCont::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    HabilitarEdicion(false);
}

void TfrmEmploymentContractsCont::afterLoad()
{
    TClientDataSet* cencos = dataset(QStringLiteral("tbCenCos"));
    if (!cencos->Active()) {
        // A contract without a distribution still sends an empty one of the same layout.
        cencos->FieldDefs().Clear();
        cencos->FieldDefs().Add(QStringLiteral("ContratoId"), ftInteger);
        cencos->FieldDefs().Add(QStringLiteral("ProyectoId"), ftInteger);
        cencos->FieldDefs().Add(QStringLiteral("CodigoProy"), ftString, 20);
        cencos->FieldDefs().Add(QStringLiteral("NombreProy"), ftString, 120);
        cencos->FieldDefs().Add(QStringLiteral("Participacion"), ftFloat);
        cencos->CreateDataSet();
    }
    auto* source = new TDataSource(QStringLiteral("dsCenCos"), this);
    source->SetDataSet(cencos);
    tvCenCos->setDataSource(source);
    CargarDatosForma();
    CargarFotografia();
    // Who may not modify contracts only looks.
    if (TdmBase* dm = dmData(); !dm || !dm->getPermiso(kEmploymentContractsLibrary, QStringLiteral("MOD")))
        HabilitarEdicion(false);
    acCenCos->updateNow();
}

void TfrmEmploymentContractsCont::CargarDatosForma()
{
    // The company names its own fields; one it does not name is not shown.
    TClientDataSet* empresa = static_cast<TdmEmploymentContracts*>(dmLocal())->tbEmpresa;
    for (const char* prefix : {"ValorCont", "DatoCont"}) {
        for (int i = 1; i <= 5; ++i) {
            const QString field = QString::fromLatin1(prefix) + QString::number(i);
            const QString name = FormHelpers::fieldText(empresa, field).trimmed();
            QWidget* w = control(field);
            auto* label = findChild<QLabel*>(QStringLiteral("lb") + field);
            if (w)
                w->setVisible(!name.isEmpty());
            if (label) {
                label->setVisible(!name.isEmpty());
                label->setText(name + QStringLiteral(" :"));
            }
        }
    }
}

void TfrmEmploymentContractsCont::CargarFotografia()
{
    // The contract opens without the photo when it cannot be read.
    FFoto->load(svrCont(), FormHelpers::fieldText(tbRegistro(), QStringLiteral("TerceroId")).toInt());
}

void TfrmEmploymentContractsCont::HabilitarEdicion(bool AValor)
{
    for (const char* page : {"tsLaboral", "tsSeguridad", "tsOtros"})
        setControlEnabled(sheet(QString::fromLatin1(page)), AValor);
    for (const char* employee : {"dbNumeroNit", "dbDireccion", "dbTelefono", "dbCelular"})
        if (QWidget* w = control(QString::fromLatin1(employee)))
            setControlEnabled(w, AValor && !(employee == std::string_view("dbNumeroNit") && FOperacion() == rcMod));
    if (!AValor)
        for (Action* a : {acNuevoCC, acEditarCC, acEliminarCC})
            a->setExecuteHandler({});
    acCenCos->updateNow();
}

QString TfrmEmploymentContractsCont::estado()
{
    return FormHelpers::fieldText(tbRegistro(), QStringLiteral("Estado"));
}

void TfrmEmploymentContractsCont::extraChecks()
{
    TClientDataSet* rec = tbRegistro();
    // A wage below nothing is no wage agreed, nor one below the smallest amount of money
    // (stored as 0): refused like an empty one. A stored contract is deleted as it stands.
    if (FOperacion() != rcDel)
        if (const TField* salario = rec->FindField(QStringLiteral("Salario"));
            salario && !salario->IsNull() && salario->AsCurrency() <= Currency())
            RaiseException(requireControl(QStringLiteral("dbSalario")),
                           QStringLiteral("No se ha especificado el valor pactado como Sueldo"));
    const auto fecha = [rec](const char* AField) -> QDate {
        TField* f = rec->FindField(QString::fromLatin1(AField));
        return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
    };
    const QDate ingreso = fecha("FechaIngreso");
    const QDate prueba = fecha("FechaPrueba");
    const QDate final_ = fecha("FechaFinal");
    if (prueba.isValid() && ingreso.isValid() && prueba < ingreso)
        RaiseException(requireControl(QStringLiteral("dbFechaPrueba")),
                       QStringLiteral("La fecha final del periodo de pruebas no puede ser inferior a la fecha de Ingreso"));
    if (final_.isValid() && ingreso.isValid() && final_ < ingreso)
        RaiseException(requireControl(QStringLiteral("dbFechaIngreso")),
                       QStringLiteral("La fecha final del contrato no puede ser inferior a la fecha de Ingreso"));
    ValidarCentrosCosto();
}

void TfrmEmploymentContractsCont::ValidarCentrosCosto()
{
    TClientDataSet* cencos = dataset(QStringLiteral("tbCenCos"));
    if (!cencos->Active() || cencos->IsEmpty())
        return;
    // Summed as currency (four decimals), so 60 + 39.99 is not taken for 100.
    Currency total;
    const int keep = cencos->RecNo();
    for (cencos->First(); !cencos->Eof(); cencos->Next())
        total = total + Currency::fromDouble(cencos->FieldByName(QStringLiteral("Participacion"))->AsFloat());
    cencos->SetRecNo(keep);
    if (total != Currency::fromDouble(100.0))
        RaiseException(tvCenCos, QStringLiteral("La distribución del Gasto / Costo por centro de costo debe ser igual a 100%"));
}

void TfrmEmploymentContractsCont::acCenCosExecute(int ATag)
{
    const LineEditorOpener ccos{.library = kEmploymentContractsLibrary,
                                .cls = QStringLiteral("TfrmEmploymentContractsCCos"),
                                .line = {.rowName = QStringLiteral("CCosto")}};
    QPointer<TfrmEmploymentContractsCont> self(this);
    ccos.open(*this, *dataset(QStringLiteral("tbCenCos")), TRecOperation(ATag), {}, nullptr,
              [self](StringList& results) {
                  if (self)
                      self->CenCosEditFinish(results);
              });
}

void TfrmEmploymentContractsCont::CenCosEditFinish(StringList&)
{
    tvCenCos->refresh();
    acCenCos->updateNow();
}

QUORLA_REGISTER_FORM(TfrmEmploymentContractsCont);
