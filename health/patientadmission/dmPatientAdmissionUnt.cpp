#include "health/patientadmission/dmPatientAdmissionUnt.h"

#include "platform/data/ClientDataSet.h"

TdmPatientAdmission::TdmPatientAdmission(QObject* AOwner) : ClinicalDataModule(AOwner)
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto withRows = [this](const char* name, TClientDataSet::Event beforePost, TClientDataSet::Event afterOpen = {}) {
        return addDataSet({.name = QString::fromLatin1(name), .beforePost = beforePost, .afterOpen = afterOpen});
    };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };

    tbIngresos = withRows("tbIngresos", tbIngresosBeforePost, tbIngresosAfterOpen);
    tbIngreso = withRows("tbIngreso", tbIngresosBeforePost);
    tbTrabajo = plain("tbTrabajo");
    tbBenefici = plain("tbBenefici");
    tbContrato = plain("tbContrato");
    tbAtencion = plain("tbAtencion");
    tbHistoria = plain("tbHistoria");
    tbDetalle = plain("tbDetalle");
    tbProducto = plain("tbProducto");
    tbProductoA = plain("tbProductoA");
    tbProdant = plain("tbProdant");
    tbDatosForm = plain("tbDatosForm");
    tbRemision = plain("tbRemision");
    tbArchivos = withRows("tbArchivos", tbArchivosBeforePost);
    tbCitas = plain("tbCitas");
    tbDetalleTmp = plain("tbDetalleTmp");
    tbSignoVital = withRows("tbSignoVital", tbArchivosBeforePost);
    tbMoneda = plain("tbMoneda");
    tbParamsGrf = plain("tbParamsGrf");
    tbPrograma = plain("tbPrograma");
    tbCampos = plain("tbCampos");

    tbIngresoFld = tmpl("tbIngresoFld", ingresoFldFields());
    tbPlanFld = tmpl("tbPlanFld", planFldFields());
    tbArchivosFld = tmpl("tbArchivosFld", archivosFldFields());
    tbPlanFldAnt = tmpl("tbPlanFldAnt", planFldAntFields());
    tbDetalleFld = tmpl("tbDetalleFld", detalleFldFields());

    tbParams = tmpl("tbParams", {
                                    {QStringLiteral("SedeId"), ftInteger},
                                    {QStringLiteral("IngresoId"), ftInteger},
                                    {QStringLiteral("TipoSerId"), ftString, 2},
                                    {QStringLiteral("HistoriaId"), ftInteger},
                                    {QStringLiteral("FechaIni"), ftDateTime},
                                    {QStringLiteral("FechaFin"), ftDateTime},
                                    {QStringLiteral("FechaIniF"), ftDateTime},
                                    {QStringLiteral("FechaFinF"), ftDateTime},
                                    {QStringLiteral("MedicoId"), ftInteger},
                                    {QStringLiteral("Triage"), ftString, 1},
                                    {QStringLiteral("UbicacionId"), ftInteger},
                                    {QStringLiteral("Estado"), ftString, 2},
                                    {QStringLiteral("Registros"), ftInteger},
                                    {QStringLiteral("AutorizaNro"), ftString, 30},
                                });
}

TdmPatientAdmission::~TdmPatientAdmission() = default;

void TdmPatientAdmission::openLike(TClientDataSet& AList, TClientDataSet* ARow, TClientDataSet* AOwnFields)
{
    if (AList.Active() || !ARow || !ARow->Active())
        return;
    TFieldDefs defs;
    auto add = [&defs](const QString& name, TFieldType type, int size) {
        if (defs.IndexOf(name) < 0)
            defs.Add(name, type, size, false);
    };
    for (int i = 0; i < ARow->FieldCount(); ++i)
        add(ARow->Fields(i)->FieldName(), ARow->Fields(i)->DataType(), ARow->Fields(i)->Size());
    if (AOwnFields) {
        for (int i = 0; i < AOwnFields->FieldDefs().Count(); ++i)
            add(AOwnFields->FieldDefs()[i].Name(), AOwnFields->FieldDefs()[i].DataType(), AOwnFields->FieldDefs()[i].Size());
        for (int i = 0; i < AOwnFields->FieldCount(); ++i)
            add(AOwnFields->Fields(i)->FieldName(), AOwnFields->Fields(i)->DataType(), AOwnFields->Fields(i)->Size());
    }
    AList.FieldDefs() = defs;
    AList.CreateDataSet();
    AList.SetLogChanges(false);
}
