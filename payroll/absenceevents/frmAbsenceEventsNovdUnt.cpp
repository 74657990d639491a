// "Novedad de Ausencia": one absence of an employee, of a type of the absence-reasons
// catalogue; an unpaid leave (nature 11) also chooses the pension rate.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "payroll/absenceevents/dmAbsenceEventsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

namespace {

// "Licencia no Remunerada": the only nature whose pension may be paid at the employer's rate alone.
constexpr int kLicenciaNoRemunerada = 11;

const CatalogEditorSpec kNovd{
    .formClass = "TfrmAbsenceEventsNovd",
    .caption = "Novedad de Ausencia",
    .page = " Novedad de Ausencia ",
    .dataModule = makeAbsenceEventsData,
    .keys = {{"NovedadId", EditorKey::Str}},
    .load = {.method = "getNovedadAusTipoNov", .params = {ctx("NovedadId")}, .sides = {{"TipoAus", "tbTipoNov"}}},
    .fields = {{.field = "NumeroNit", .label = "&Empleado :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("E")}}, .nameField = "NombreTerc"},
               {.field = "TipoAusId", .label = "&Concepto :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoNov", .descFields = {"NombreAus"}, .valueField = "TipoAusId"}},
               {.field = "TarifaEmp", .label = "&Tarifa Pensión :", .kind = EditorKind::ImageCombo,
                .items = {{"N", "Tarifa Plena"}, {"S", "Solo tarifa del Empleador"}}},
               {.field = "FechaIni", .label = "Fecha &Inicial :", .kind = EditorKind::Date},
               {.field = "FechaFin", .label = "Fecha &Final :", .kind = EditorKind::Date},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"NovedadId", 0}, {"TarifaEmp", "N"}, {"Estado", "AC"}},
    .lockedOnModify = {"dbNumeroNit"},
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado la Identificación del Empleado"},
                 {.objectName = "dbTipoAusId", .message = "No se ha especificado el Tipo de Ausencia"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la Fecha de Inicio de la Ausencia"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la Fecha Final de la Ausencia"}},
    .saveMethod = "ActualizarNovedadAus",
    .resultName = "Novedad",
    .gate = fixedRule(kAbsenceEventsLibrary, "MOD"),
    .gateDisablesPage = true,
};

class TfrmAbsenceEventsNovd : public CatalogEditorForm {
public:
    explicit TfrmAbsenceEventsNovd(QObject* AOwner = nullptr) : CatalogEditorForm(kNovd, AOwner) {}

protected:
    void afterBuild() override;
    void CrearRegistroNuevo() override;
    void onNewRecord(TClientDataSet& rec) override;
    void afterLoad() override;
    void extraChecks() override;
    void showEvent(QShowEvent* e) override;

private:
    // The nature of a type of tbTipoNov; -1 when the type is not there.
    int naturaleza(const QVariant& ATipo);
    void tipoCambiado();

    int FTipoInicial = 0;
};

int TfrmAbsenceEventsNovd::naturaleza(const QVariant& ATipo)
{
    TClientDataSet* tipos = dataset(QStringLiteral("tbTipoNov"));
    if (!tipos || !tipos->Active() || !ATipo.isValid() || !tipos->Locate(QStringLiteral("TipoAusId"), ATipo.toInt()))
        return -1;
    return tipos->FieldByName(QStringLiteral("Naturaleza"))->AsInteger();
}

void TfrmAbsenceEventsNovd::afterBuild()
{
    if (DataEditor* ed = editor(QStringLiteral("dbNumeroNit")))
        bindCodeCheck(*ed, eventEmployeeCheck(), codeCheckEnv());
    if (DataEditor* tipo = editor(QStringLiteral("dbTipoAusId")))
        tipo->OnChange = [this] { tipoCambiado(); };
}

void TfrmAbsenceEventsNovd::CrearRegistroNuevo()
{
    // The list hands the key of its focused absence also for a new one: its type is the
    // likeliest for the next.
    TClientDataSet* rec = tbRegistro();
    const TField* tipo = rec && rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("TipoAusId")) : nullptr;
    FTipoInicial = tipo ? tipo->AsInteger() : 0;
    CatalogEditorForm::CrearRegistroNuevo();
}

void TfrmAbsenceEventsNovd::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    if (FTipoInicial <= 0)
        return;
    rec.FieldByName(QStringLiteral("TipoAusId"))->SetAsInteger(FTipoInicial);
    if (TField* nat = rec.FindField(QStringLiteral("Naturaleza")); nat && naturaleza(FTipoInicial) >= 0)
        nat->SetAsInteger(naturaleza(FTipoInicial));
}

void TfrmAbsenceEventsNovd::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* rec = tbRegistro();
    const TField* nat = rec && rec->Active() ? rec->FindField(QStringLiteral("Naturaleza")) : nullptr;
    setFieldShown(QStringLiteral("TarifaEmp"), nat && nat->AsInteger() == kLicenciaNoRemunerada);
    // Closed and voided absences are never offered for editing by the list.
    applyEventOperation(*this, false);
}

void TfrmAbsenceEventsNovd::tipoCambiado()
{
    DataEditor* tipo = editor(QStringLiteral("dbTipoAusId"));
    const int nat = tipo ? naturaleza(tipo->editValue()) : -1;
    if (nat < 0)
        return;
    setFieldShown(QStringLiteral("TarifaEmp"), nat == kLicenciaNoRemunerada);
    // Only an unpaid leave pays the employer's part alone: a rate chosen for one does not
    // stay, unseen, with a type of another nature.
    TClientDataSet* rec = tbRegistro();
    TField* tarifa = rec && rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("TarifaEmp")) : nullptr;
    if (nat != kLicenciaNoRemunerada && tarifa && tarifa->AsString() != QLatin1String("N")) {
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        tarifa->SetAsString(QStringLiteral("N"));
    }
}

void TfrmAbsenceEventsNovd::extraChecks()
{
    const TClientDataSet* rec = tbRegistro();
    // The same day is one day of absence; an end before the start is none.
    if (rec->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date() <
        rec->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date())
        RaiseException(control(QStringLiteral("dbFechaFin")),
                       QStringLiteral("La fecha final no puede ser menor a la fecha de inicio del periodo de ausencia"));
}

void TfrmAbsenceEventsNovd::showEvent(QShowEvent* e)
{
    CatalogEditorForm::showEvent(e);
    focusEmployeeOr(*this, QStringLiteral("dbTipoAusId"));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmAbsenceEventsNovd);
