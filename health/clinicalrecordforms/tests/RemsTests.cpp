// The referral and counter-referral: a new one pre-filled from the admission's
// consultation, the referral rule, the look-ups of the professional and the companion's
// city, the save's checks and its referral row, and the view's prints, data views and
// edit copy.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

namespace crf {
namespace {

const QString kRems = QStringLiteral("TfrmClinicalRecordFormsRems");
const QString kAutD = QStringLiteral("TfrmClinicalRecordFormsAutD");

const QStringList kRemisionColumns = {"CodigoUsr:S20", "EspecialOt:I", "TipoTraslado:S1", "RemisionUCI:S2", "Embarazada:S1"};

// getParamsFormReferencia: the admission, the record, the referral's columns, the company,
// the originating event's ordered items and the lists.
QByteArray referenciaParams(const QList<QVariantMap>& novedad, const QList<QVariantList>& detalle = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Remision", kRemisionColumns, {});
    r = empresa(r, 0);
    r.table("Detalle", {"ItemId:I", "NombreProd", "EspecialId:I"}, detalle);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    r.table("TipoDoc", {"TipoDocId:S2", "NombreTipoDc"}, {{"CC", "CEDULA"}, {"TI", "TARJETA DE IDENTIDAD"}});
    r.table("Especialidad", {"EspecialId:I", "NombreEsp"}, {{12, "PEDIATRIA"}, {30, "CARDIOLOGIA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// getDatosConsultaIng: the consultation's values, its professional, its service type and
// its physical examination.
QByteArray datosConsulta(const QString& tipoSer, const QList<std::pair<QString, QString>>& valores)
{
    return datosForm(valores)
        .table("Personal", {"CodigoUsr:S20", "NombreUsr", "NombreEsp", "TarjetaNro:S20"},
               {{"1010", "DR JUAN ROJAS", "MEDICINA GENERAL", "RM-4455"}})
        .table("Novedad", {"NovedadId:I", "TipoSerId:S2"}, {{44, tipoSer}})
        .table("Fisico", {"Nombre", "Resultado"}, {{"ABDOMEN", "BLANDO"}, {"CABEZA", ""}, {"TORAX", "NORMAL"}});
}

class Referencia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        reply("THospital.getParamsFormReferencia", referenciaParams({}, {{1, "CONSULTA", 12}, {2, "ECOGRAFIA", 0}, {3, "VALORACION", 30}}));
        reply("THospital.getDatosConsultaIng",
              datosConsulta("A", {{"diagnosticoppal", "I10X"}, {"nomdiagnosticoppal", "HIPERTENSION ESENCIAL"},
                                  {"tipodiagnostico", "2"}, {"peso", "72"}, {"tratamiento", "LOSARTAN 50 MG"}}));
        reply("THospital.guardarReferenciaContraRef", novedadGuardada(95));
        reply("THospital.getPersonalXCodigo",
              Reply().table("result", {"UsuarioId:I", "NombreUsr", "TarjetaNro:S20", "NombreEsp"},
                            {{7, "DRA ANA LOPEZ", "RM-9911", "PEDIATRIA"}}));
        reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad", "Region"},
                                                   {{"05001", "MEDELLIN", "ANTIOQUIA"}}));
    }
    TfrmBase* openNew() { return open(kRems, {"Operacion=0", "IngresoId=1520", "NovedadIn=44"}); }
    static QString label(QObject* form, const char* name) { return at<QLabel>(form, QString::fromLatin1(name))->text(); }
    static QString value(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
};

TEST_F(Referencia, ANewReferralIsFilledFromTheAdmissionsConsultation)
{
    TfrmBase* rems = openNew();
    EXPECT_EQ(rems->Caption(), QStringLiteral("Referencia / ContraReferencia"));
    EXPECT_EQ(lastParams("THospital.getParamsFormReferencia"), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=44"}));
    EXPECT_EQ(lastParams("THospital.getDatosConsultaIng"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(value(rems, "MedicoRemite"), QStringLiteral("1010"));
    EXPECT_EQ(label(rems, "NombreMedicoRem"), QStringLiteral("DR JUAN ROJAS"));
    EXPECT_EQ(label(rems, "NombreEspecialidad"), QStringLiteral("MEDICINA GENERAL"));
    EXPECT_EQ(label(rems, "RegistroMedico"), QStringLiteral("RM-4455"));
    // One line per finding with a result (the memo shows each carriage return as a line).
    EXPECT_EQ(at<Memo>(rems, "ExamenFisico")->Text().split(QRegularExpression(QStringLiteral("[\r\n\u2029]")),
                                                         Qt::SkipEmptyParts),
              (QStringList{"ABDOMEN - BLANDO", "TORAX - NORMAL"}));
    EXPECT_EQ(at<Memo>(rems, "Tratamiento")->Text(), QStringLiteral("LOSARTAN 50 MG"));
    // The consultation's diagnoses under this form's names.
    EXPECT_EQ(value(rems, "DiagnosticoSal"), QStringLiteral("I10X"));
    EXPECT_EQ(label(rems, "NomDiagnosticoSal"), QStringLiteral("HIPERTENSION ESENCIAL"));
    EXPECT_EQ(value(rems, "TipoDiagnosticoSal"), QStringLiteral("2"));
    // The last ordered item with a specialty: 30.
    EXPECT_EQ(value(rems, "EspecialidadDestino"), QStringLiteral("30"));
    EXPECT_FALSE(at<QWidget>(rems, "pnMenu")->isVisibleTo(rems));

    // The service type decides whether the patient is referred.
    struct Case {
        const char* tipo;
        const char* remision;
        bool panel;
    } cases[] = {{"A", "NO", false}, {"E", "NO", false}, {"U", "SI", true}, {"H", "SI", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        reply("THospital.getDatosConsultaIng", datosConsulta(QString::fromLatin1(c.tipo), {}));
        rems = openNew();
        EXPECT_EQ(at<TCheckGroup>(rems, "Remision")->Value(), QString::fromLatin1(c.remision));
        EXPECT_EQ(at<QWidget>(rems, "pnRemision")->isEnabled(), c.panel);
        EXPECT_EQ(at<QWidget>(rems, "RemisionUCI")->isEnabled(), c.panel);
        // Without a main diagnosis in the consultation the boxes stay empty.
        EXPECT_EQ(value(rems, "DiagnosticoSal"), QString());
        // Answering changes the rule; the values stay.
        at<TCheckGroup>(rems, "Remision")->setValue(c.panel ? QStringLiteral("NO") : QStringLiteral("SI"));
        EXPECT_EQ(at<QWidget>(rems, "pnRemision")->isEnabled(), !c.panel);
        EXPECT_EQ(value(rems, "EspecialidadDestino"), QStringLiteral("30"));
        rems->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Referencia, TheProfessionalAndTheCompanionsCityAreLookedUp)
{
    TfrmBase* rems = openNew();
    EXPECT_EQ(typeInto(rems, "MedicoRemite", QStringLiteral("7070")), QString());
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=7070"});
    EXPECT_EQ(label(rems, "NombreMedicoRem"), QStringLiteral("DRA ANA LOPEZ"));
    EXPECT_EQ(label(rems, "NombreEspecialidad"), QStringLiteral("PEDIATRIA"));
    EXPECT_EQ(label(rems, "RegistroMedico"), QStringLiteral("RM-9911"));
    EXPECT_EQ(typeInto(rems, "CiudadAcomp", QStringLiteral("05001")), QString());
    EXPECT_EQ(lastParams("TContable.getCiudad"), QStringList{"CiudadId=05001"});
    EXPECT_EQ(label(rems, "NombreCiudadAcomp"), QStringLiteral("MEDELLIN"));
    EXPECT_EQ(label(rems, "NombreDeptoAcomp"), QStringLiteral("ANTIOQUIA"));

    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {}));
    EXPECT_EQ(typeInto(rems, "MedicoRemite", QStringLiteral("9999")),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    EXPECT_EQ(typeInto(rems, "CiudadAcomp", QStringLiteral("99999")), QStringLiteral("La Ciudad especificada no es válida"));
    EXPECT_EQ(label(rems, "NombreCiudadAcomp"), QStringLiteral("MEDELLIN"));   // a refused code changes nothing
}

TEST_F(Referencia, TheCompanionsNameStandsOnTheRowNombreWithItsFourBoxes)
{
    TfrmBase* rems = openNew();
    auto* fila = at<QWidget>(rems, "pnNombreAcomp");
    auto* form = qobject_cast<QFormLayout*>(fila->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->labelForField(fila), at<QLabel>(rems, "lbNombreAcomp"));
    EXPECT_EQ(label(rems, "lbNombreAcomp"), QStringLiteral("Nombre :"));
    const struct {
        const char* box;
        const char* caption;
        const char* typed;
    } nombres[] = {{"Apellido1Acomp", "1. Apellido", "PEREZ"},
                   {"Apellido2Acomp", "2. Apellido", "GOMEZ"},
                   {"Nombre1Acomp", "1. Nombre", "LUIS"},
                   {"Nombre2Acomp", "2. Nombre", "ALBERTO"}};
    for (const auto& n : nombres) {
        QWidget* box = at(rems, QString::fromLatin1(n.box));
        EXPECT_EQ(box->parentWidget(), fila) << n.box;
        QLabel* pie = at<QLabel>(rems, QStringLiteral("lb") + QString::fromLatin1(n.box));
        EXPECT_EQ(pie->text(), QString::fromUtf8(n.caption)) << n.box;
        EXPECT_EQ(pie->buddy(), box) << n.box;
        EXPECT_EQ(typeInto(rems, n.box, QString::fromLatin1(n.typed)), QString()) << n.box;
    }
    // The names still go with the record under their own variables.
    EXPECT_EQ(accept(rems), QString());
    QVariantMap datos;
    for (const QVariantMap& row :
         formdriver::tableRows(calls("THospital.guardarReferenciaContraRef").last().param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    for (const auto& n : nombres)
        EXPECT_EQ(datos.value(QString::fromLatin1(n.box).toLower()).toString(), QString::fromLatin1(n.typed)) << n.box;
}

TEST_F(Referencia, AnEmptiedCompanionsCityGoesWithoutItsNameAndRegion)
{
    TfrmBase* rems = openNew();
    EXPECT_EQ(typeInto(rems, "CiudadAcomp", QStringLiteral("05001")), QString());
    EXPECT_EQ(label(rems, "NombreCiudadAcomp"), QStringLiteral("MEDELLIN"));
    EXPECT_EQ(typeInto(rems, "CiudadAcomp", QString()), QString());
    EXPECT_EQ(label(rems, "NombreCiudadAcomp"), QString());
    EXPECT_EQ(label(rems, "NombreDeptoAcomp"), QString());
    EXPECT_EQ(accept(rems), QString());
    QVariantMap datos;
    for (const QVariantMap& row :
         formdriver::tableRows(calls("THospital.guardarReferenciaContraRef").last().param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    for (const char* name : {"ciudadacomp", "nombreciudadacomp", "nombredeptoacomp"})
        EXPECT_EQ(datos.value(QString::fromLatin1(name)).toString(), QString()) << name;
}

TEST_F(Referencia, TheSaveChecksTheReferralAndSendsItsRow)
{
    // No professional at all.
    TfrmBase* rems = openNew();
    EXPECT_EQ(typeInto(rems, "MedicoRemite", QString()), QString());
    EXPECT_EQ(accept(rems), QStringLiteral(" No se ha especificado datos del Profesional que Remite el Paciente"));
    EXPECT_EQ(rems->focusWidget(), at(rems, "MedicoRemite"));
    rems->Close(mrCancel);
    fd::processEvents();

    // Referred: the specialty, then the ambulance.
    rems = openNew();
    at<TCheckGroup>(rems, "Remision")->setValue(QStringLiteral("SI"));
    DataEditor::of(at(rems, "EspecialidadDestino"))->setEditValue(QVariant());
    EXPECT_EQ(accept(rems), QStringLiteral("No se ha especificado la Especialidad a la cual se remite el Paciente"));
    EXPECT_EQ(choose(rems, "EspecialidadDestino", QStringLiteral("12")), QString());
    EXPECT_EQ(accept(rems), QStringLiteral("No se ha especificado el Tipo de Ambulancia requerido para el Traslado"));
    EXPECT_TRUE(calls("THospital.guardarReferenciaContraRef").isEmpty());
    at<TCheckGroup>(rems, "TipoTraslado")->setValue(QStringLiteral("M"));
    at<TCheckGroup>(rems, "RemisionUCI")->setValue(QStringLiteral("S"));
    at<CheckBox>(rems, "Embarazada")->setChecked(true);
    EXPECT_EQ(accept(rems), QString());
    const StandInRequest saved = calls("THospital.guardarReferenciaContraRef").last();
    EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "Remision",
                                               "NovedadIn", "ItemId"}));
    EXPECT_EQ(lastParams("THospital.guardarReferenciaContraRef").mid(0, 4),
              (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=19"}));
    QList<QVariantMap> rows = formdriver::tableRows(saved.param(QStringLiteral("Remision")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("CodigoUsr").toString(), QStringLiteral("1010"));
    EXPECT_EQ(rows[0].value("EspecialOt").toInt(), 12);
    EXPECT_EQ(rows[0].value("TipoTraslado").toString(), QStringLiteral("M"));
    EXPECT_EQ(rows[0].value("RemisionUCI").toString(), QStringLiteral("S"));
    EXPECT_EQ(rows[0].value("Embarazada").toString(), QStringLiteral("S"));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(saved.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("nombremedicorem").toString(), QStringLiteral("DR JUAN ROJAS"));
    EXPECT_EQ(datos.value("remision").toString(), QStringLiteral("SI"));
    EXPECT_EQ(request(kRems)->results, (QStringList{"Operacion=0", "Novedad"}));

    // Not referred: no row, whatever the panel holds.
    rems = openNew();
    EXPECT_EQ(choose(rems, "EspecialidadDestino", QStringLiteral("12")), QString());
    EXPECT_EQ(accept(rems), QString());
    EXPECT_TRUE(formdriver::tableRows(calls("THospital.guardarReferenciaContraRef").last().param(QStringLiteral("Remision")))
                    .isEmpty());
}

TEST_F(Referencia, TheViewPrintsBothDocumentsAndShowsTheirAuthorisations)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getParamsFormReferencia", referenciaParams({registro(95, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataForm", datosForm({{"medicoremite", "1010"}, {"remision", "SI"}, {"tratamiento", "REPOSO"}}));
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    reply("THospital.getAutFormReferencia",
          Reply().table("result", {"IngresoId:I", "NombreProd", "Estado:S2"}, {{1520, "ECOCARDIOGRAMA", "AU"}}));
    TfrmBase* view = open(kRems, {"IngresoId=1520", "NovedadId=95", "Operacion=6"});
    EXPECT_TRUE(at<QWidget>(view, "pnMenu")->isVisibleTo(view));
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_EQ(at<Memo>(view, "Tratamiento")->Text(), QStringLiteral("REPOSO"));
    EXPECT_EQ(at<QToolButton>(view, "btEditar")->text(), QStringLiteral("Modificar Orden"));
    EXPECT_TRUE(calls("THospital.getDatosConsultaIng").isEmpty());

    struct Case {
        const char* action;
        const char* design;
    } prints[] = {{"acPreliminar", "PATIENTADMISSIONREF2"}, {"acPreliminarCtr", "PATIENTADMISSIONCTRF"}};
    for (const Case& c : prints) {
        SCOPED_TRACE(c.action);
        const int before = int(calls("THospital.getNovedadImpr").size());
        ASSERT_TRUE(fd::trigger(view, QString::fromLatin1(c.action)));
        EXPECT_EQ(int(calls("THospital.getNovedadImpr").size()), before + 1);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    }
    report::ReportUi::setInstance(nullptr);

    struct Vista {
        const char* action;
        int procedimiento;
    } vistas[] = {{"acVistaRef", 5}, {"acVistaCtr", 6}};
    for (const Vista& v : vistas) {
        SCOPED_TRACE(v.action);
        int shown = -1;
        onModal(kAutD, [&](TfrmBase& d) {
            shown = at<GridView>(&d, "tvDatos")->DataSet()->RecordCount();
            d.Close();
        });
        ASSERT_TRUE(fd::trigger(view, QString::fromLatin1(v.action)));
        EXPECT_EQ(lastParams("THospital.getAutFormReferencia"),
                  (QStringList{"IngresoId=1520", "Procedimiento=" + QString::number(v.procedimiento)}));
        EXPECT_EQ(params(kAutD), (QStringList{"Informe", "Procedimiento=" + QString::number(v.procedimiento)}));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(request(kAutD)->library, QStringLiteral("CLINICALRECORDFORMS"));
    }

    // The edit copy: this class under the admission's library, to modify.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(copy.className, kRems);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=95", "Operacion=1"}));
    fd::processEvents();

    // Without "DSG" neither design runs.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* other = open(kRems, {"IngresoId=1520", "NovedadId=95", "Operacion=6"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_FALSE(enabled(other, "acDisenoCtr"));
    EXPECT_TRUE(enabled(other, "acImprimirCtr"));
}

} // namespace
} // namespace crf
