// "Nómina Electrónica": the editor of one electronic-payroll period. A new period is the
// current month, named "NÓMINA <MES> DE <AÑO>"; choosing another month renames it with
// the year as typed. A stored period keeps its year and month: only its name changes.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/contributionsheet/dmContributionSheetUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"

namespace {

ValueList meses()
{
    static const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                         "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    QList<ValueItem> items;
    for (int m = 0; m < 12; ++m)
        items.append({QString::number(m + 1), QString::fromUtf8(kMeses[m])});
    return items;
}

const CatalogEditorSpec kPeriodo{
    .formClass = "TfrmContributionSheetNomE",
    .caption = "Nómina Electrónica",
    .page = " Nómina Eléctrica ",
    .dataModule = makeContributionSheetData,
    .keys = {"PerAno", "PerMes"},
    .load = {.method = "getPeriodoNomElectrica", .params = {ctx("PerAno"), ctx("PerMes")}, .target = "tbRegistro"},
    .fields = {{.field = "PerAno", .label = "Año :", .kind = EditorKind::Spin, .minValue = 2010, .maxValue = 2100},
               {.field = "PerMes", .label = "Mes :", .kind = EditorKind::ImageCombo, .items = meses()},
               {.field = "NombrePer", .label = "&Periodo :", .kind = EditorKind::Upper}},
    .lockedOnModify = {"dbPerAno", "dbPerMes"},
    .required = {{.objectName = "dbPerAno", .message = "No se ha especificado el Año para el periodo de la nómina Electrónica"},
                 {.objectName = "dbPerMes", .message = "No se ha especificado el mes para el periodo de la nómina electrónica"},
                 {.objectName = "dbNombrePer", .message = "No se ha especificado Nombre del periodo de nómina electrónica"}},
    .saveMethod = "ActualizarPerdNomElectrica",
    .resultName = "Periodo",
};

class TfrmContributionSheetNomE : public CatalogEditorForm {
public:
    explicit TfrmContributionSheetNomE(QObject* AOwner = nullptr) : CatalogEditorForm(kPeriodo, AOwner) {}

protected:
    void afterBuild() override
    {
        if (DataEditor* mes = editor(QStringLiteral("dbPerMes")))
            mes->OnChange = [this, mes] { cbPerMesPropertiesChange(*mes); };
    }
    // The current month, whatever period was focused in the list.
    void onNewRecord(TClientDataSet& rec) override
    {
        CatalogEditorForm::onNewRecord(rec);
        const QDate hoy = naive::today().date();
        rec.FieldByName(QStringLiteral("PerAno"))->SetAsInteger(hoy.year());
        rec.FieldByName(QStringLiteral("PerMes"))->SetAsInteger(hoy.month());
        rec.FieldByName(QStringLiteral("NombrePer"))->SetAsString(nombrePeriodoNomina(hoy.month(), QString::number(hoy.year())));
    }

private:
    void cbPerMesPropertiesChange(DataEditor& AMes)
    {
        const QVariant value = AMes.editValue();
        TClientDataSet* rec = tbRegistro();
        if (!value.isValid() || value.toString().isEmpty() || !rec->Active() || rec->IsEmpty())
            return;
        DataEditor* ano = editor(QStringLiteral("dbPerAno"));
        const QString nombre = nombrePeriodoNomina(value.toInt(), ano ? ano->displayValue().toString() : QString());
        if (nombre.isEmpty())
            return;
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        rec->FieldByName(QStringLiteral("NombrePer"))->SetAsString(nombre);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmContributionSheetNomE);
