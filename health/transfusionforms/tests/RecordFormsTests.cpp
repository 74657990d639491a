// The reaction report, the nursing check and the investigation of a transfused unit:
// their opening call, the questions each one requires, the save with the line's keys,
// the line handed back to the monitor, the edit time and the reopening to modify.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QGroupBox>
#include <QLabel>

#include <tuple>

namespace trf {
namespace {

const QStringList kReacQuestions = {"Reacciones", "Disnea",  "Nauseas", "Cefalea", "Urticaria", "Tos",
                                    "DolorLumbar", "Escalofrios", "Enrojecimiento", "DolSitioTrf", "Diarrea", "Otra",
                                    "POrina", "BilirrubinaPost", "Cultivo", "OtroLab", "HemolisisInmd",
                                    "HemolisisTardia", "Anaflaxia", "ReaccionFebr", "ReaccionAlerg", "InfBacteriana",
                                    "ReaccHemoNoInm", "OtraReaac"};

class RecordForms : public TransfusionFormsFixture {
protected:
    QByteArray params(const QList<QVariantMap>& novedad = {}, const QVariantMap& ing = ingreso(), int tiempoEvl = 0,
                      bool monitoreo = false)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson({"NovedadId:I", "Estado:S2", "FechaAtn:D", "FechaMod:D"}, novedad));
        r.member("Unidad", rowsJson(kLineColumns, {linea(12, 3, 1, "AC", "TR", {{"Codigo", "U-0012"}})}));
        if (monitoreo)
            r.member("Monitoreo", rowsJson(kSignoColumns, {signo(12, 3, 1, 41)}));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
        return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}});
    }
    TfrmBase* openNew(const QString& cls)
    {
        return open(cls, {"Operacion=0", "IngresoId=1520", "NovedadIn=88", "SolicitaId=12", "ComponentId=3", "ItemIdI=1"});
    }
    void answer(TfrmBase* f, const QStringList& names, const char* value)
    {
        for (const QString& name : names)
            at<TCheckGroup>(f, name)->setEditValue(QString::fromLatin1(value));
    }
    void SetUp() override
    {
        TransfusionFormsFixture::SetUp();
        reply("TTransfusiones.getParamsFormReacciones", params({}, ingreso(), 0, true));
        reply("TTransfusiones.getParamsFormontrolTrf", params());
        reply("TTransfusiones.getParamsFormAudit", params());
        for (const char* save : {"guardarReaccionTrsf", "guardarControlTrsf", "guardarAuditoriaTrsf"})
            reply(QStringLiteral("TTransfusiones.") + QString::fromLatin1(save),
                  lineaGuardada(linea(12, 3, 1, "AC", "TR", {{"FrmReacNovId", 501}})));
    }
};

TEST_F(RecordForms, AReactionReportRequiresEveryQuestionAndSavesWithTheLinesKeys)
{
    TfrmBase* f = openNew(kReac);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Reacciones"));
    EXPECT_EQ(lastParams("TTransfusiones.getParamsFormReacciones"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(calls("TTransfusiones.getNovedadDataReacc").isEmpty());
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("MARIA LOPEZ DIAZ (CC-41234567)  Femenino DE 60a 0m"));

    answer(f, {"Reacciones"}, "NO");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha evaluado el Item Disnea "));
    // A reaction with every sign, study and cause answered "NO" is refused.
    answer(f, kReacQuestions.mid(1), "NO");
    answer(f, {"Reacciones"}, "SI");
    EXPECT_EQ(accept(f), QStringLiteral("Seleccionó SI en el Item \"Se presentó alguna reacción Transfusional\" y no "
                                        "evaluó los demás items"));
    // Another sign needs what it was.
    answer(f, {"Otra"}, "SI");
    EXPECT_TRUE(at<QWidget>(f, "OtroCual")->isEnabled());
    EXPECT_EQ(accept(f), QStringLiteral("Especifique cual otros sintomas o signos de la reacción transfusional"));
    EXPECT_TRUE(calls("TTransfusiones.guardarReaccionTrsf").isEmpty());
    EXPECT_EQ(typeInto(f, QStringLiteral("OtroCual"), QStringLiteral("PRURITO")), QString());
    answer(f, {"Otra"}, "NO");
    EXPECT_FALSE(at<QWidget>(f, "OtroCual")->isEnabled());
    EXPECT_EQ(value(f, "OtroCual"), QString());

    // "NO" everywhere, the four optional studies unanswered, saves.
    answer(f, {"Reacciones"}, "NO");
    EXPECT_EQ(accept(f), QString());
    const QStringList sent = lastParams("TTransfusiones.guardarReaccionTrsf");
    EXPECT_EQ(sent.mid(0, 11), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=88", "ItemId=0", "SolicitaId=12",
                                            "ComponentId=3", "ItemIdI=1", "TipoOrden=T", "Operacion=0", "FormId=133",
                                            "FechaIni=1709634600"}));
    EXPECT_TRUE(sent.value(11).startsWith(QStringLiteral("DatosForm=")));
    EXPECT_EQ(results(kReac), (QStringList{"Medicamento", "Operacion=1"}));
}

TEST_F(RecordForms, TheInvestigationReportsTheFirstQuestionLeftAndTheCheckSavesEmpty)
{
    TfrmBase* audt = openNew(kAudt);
    ASSERT_NE(audt, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(accept(audt), QStringLiteral("No se ha evaluado el Item No se evaluó el item, Reacción febril no hemolítica "));
    answer(audt, {"ReaccionFebNoHemo", "HemolisisNoInm", "Hipotension", "ReaccHemoAg", "Hipotermia"}, "NO");
    EXPECT_EQ(accept(audt), QStringLiteral("No se ha evaluado el Item No se evaluó el item, Hipetersion "));
    for (const char* name : {"Hipetersion", "ReaccAlergica", "Trali", "SobrecargaCir", "Hipocalcemia", "TransPotasio",
                             "ReaccHemoTard", "SobrecargHierro", "PurpuraPost", "Inmunomo", "EnfInjerto", "InfecViral",
                             "OtrasInfec", "InfecBact", "Donante", "RecoUnidad", "Transfusion", "AlmacHemo", "Procesamiento",
                             "DistHemo", "SevGrado1", "SevGrado2", "SevGrado3", "SevGrado", "SevNoDeter", "ImpuNoEval",
                             "ImpuGrado0", "ImpuGrado1"})
        answer(audt, {QString::fromLatin1(name)}, "NO");
    EXPECT_EQ(accept(audt), QStringLiteral("No se ha evaluado el Item No se evaluó el item, GRADO 2:PROBABLE(la evidencia "
                                           "favorece claramente a la transfusión como causa de la reacción adversa) "));
    answer(audt, {"ImpuGrado2", "ImpuGrado3", "EstatProgres", "StatuConcl", "StatuNoReal"}, "NO");
    EXPECT_EQ(accept(audt), QString());
    EXPECT_EQ(lastParams("TTransfusiones.guardarAuditoriaTrsf").value(9), QStringLiteral("FormId=135"));

    TfrmBase* check = openNew(kCheckEnf);
    EXPECT_EQ(check->Caption(), QStringLiteral("Anexo al control de transfusiones por enfermería"));
    EXPECT_EQ(accept(check), QString());
    EXPECT_EQ(lastParams("TTransfusiones.guardarControlTrsf").value(9), QStringLiteral("FormId=134"));
    EXPECT_EQ(results(kCheckEnf), (QStringList{"Medicamento", "Operacion=1"}));
}

TEST_F(RecordForms, TheChecksTimesStandBesideTheirDatesAndTheInvestigationDefinesTheCaseInOneGroup)
{
    TfrmBase* check = openNew(kCheckEnf);
    ASSERT_NE(check, nullptr) << messages.texts().join('\n').toStdString();
    for (const auto& [fecha, hora, caption] :
         {std::tuple{"FechaSolicitud", "HoraSolicitud", "Solicitud :"},
          std::tuple{"FechaRecepcion", "HoraRecepcion", "Recepción del componente sanguíneo :"},
          std::tuple{"FechaInicioTrfs", "HoraInicioTrfs", "Inicio Transfusión :"}})
        EXPECT_EQ(dateTimeRowCaption(check, fecha, hora), QString::fromUtf8(caption)) << hora;

    TfrmBase* audt = openNew(kAudt);
    ASSERT_NE(audt, nullptr) << messages.texts().join('\n').toStdString();
    auto* definicion = at<QGroupBox>(audt, "gbDefinicion");
    EXPECT_EQ(definicion->title(), QStringLiteral("Resultados de la investigación y conclusiones(Definición del caso)"));
    // Its three kinds of reaction are headings inside it, each over its own questions.
    for (const auto& [heading, text, question] :
         {std::tuple{"lbAgudas", "Reacciones transfusionales agudas no Infecciosas", "TransPotasio"},
          std::tuple{"lbTardias", "Reacciones transfusionales tardías no infecciosas", "EnfInjerto"},
          std::tuple{"lbInfecciones", "Infecciones transmitidas por la transfusión", "InfecBact"}}) {
        EXPECT_EQ(at<QLabel>(audt, heading)->text(), QString::fromUtf8(text));
        EXPECT_TRUE(definicion->isAncestorOf(at<QLabel>(audt, heading))) << heading;
        EXPECT_TRUE(definicion->isAncestorOf(at<QWidget>(audt, question))) << question;
    }
    EXPECT_EQ(at<QLabel>(audt, "lbPlanMejora")->text(),
              QStringLiteral("Identificación de puntos  criticos y plan de mejoramiento"));
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(audt, "PlanMejora")), nullptr);
    // The headings are not part of the record.
    EXPECT_EQ(accept(audt), QStringLiteral("No se ha evaluado el Item No se evaluó el item, Reacción febril no hemolítica "));
}

TEST_F(RecordForms, ARecordReopensWithItsUnitsKeysWithinTheEditTimeOnly)
{
    const QVariantMap guardado{{"NovedadId", 501}, {"Estado", "AC"}, {"FechaAtn", dateTime(2024, 3, 5, 9, 0)}};
    reply("TTransfusiones.getParamsFormReacciones", params({guardado}, ingreso(), 60, true));
    reply("TTransfusiones.getNovedadDataReacc", fd::nameValueRows({{"reacciones", "NO"}, {"disnea", "NO"}}));
    try {
        open(kReac, {"IngresoId=1520", "NovedadId=501", "Operacion=1"});
        ADD_FAILURE() << "opened after its edit time";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar Reacciones después de 60 min(s) de registrada"));
    }

    // Within the edit time, the line's keys come from the unit row.
    reply("TTransfusiones.getParamsFormReacciones", params({guardado}, ingreso(), 120, true));
    TfrmBase* f = open(kReac, {"IngresoId=1520", "NovedadId=501", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.getNovedadDataReacc"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    EXPECT_EQ(value(f, "Disnea"), QStringLiteral("NO"));
    answer(f, kReacQuestions, "NO");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("TTransfusiones.guardarReaccionTrsf").mid(0, 10),
              (QStringList{"IngresoId=1520", "NovedadId=501", "NovedadIn=0", "ItemId=0", "SolicitaId=12", "ComponentId=3",
                           "ItemIdI=1", "TipoOrden=T", "Operacion=1", "FormId=133"}));
}

TEST_F(RecordForms, AClosedAdmissionOpensReadOnlyAndTheDesignNeedsItsRight)
{
    permisos(QStringLiteral("RUN=S"));
    reply("TTransfusiones.getParamsFormReacciones", params({}, ingreso({{"Estado", "CE"}}), 0, true));
    reply("TTransfusiones.getNovedadDataReacc", fd::nameValueRows({}));
    TfrmBase* f = openNew(kReac);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.getNovedadDataReacc"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_FALSE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
    EXPECT_EQ(at<QLabel>(f, "dbCodigo")->text(), QStringLiteral("U-0012"));
    EXPECT_FALSE(enabled(f, QStringLiteral("acEditar")));
    EXPECT_FALSE(enabled(f, QStringLiteral("acDiseno")));
    EXPECT_TRUE(enabled(f, QStringLiteral("acPreliminar")));
}

TEST_F(RecordForms, EachRecordPrintsWithItsDesignAndDatasets)
{
    struct Case {
        const QString& form;
        const char* design;
        QStringList datasets;
    };
    const Case cases[] = {
        {kReac, "TRANSFUSIONFORMSREAC", {"Ingreso", "Empresa", "Novedad", "Atencion", "Monitoreo", "Unidades"}},
        {kCheckEnf, "TRANSFUSIONFORMSCHK", {"Ingreso", "Empresa", "Novedad", "Atencion", "Unidades"}},
        {kAudt, "TRANSFUSIONFORMSAUDT", {"Ingreso", "Empresa", "Novedad", "Atencion", "Unidades"}},
    };
    reply("TTransfusiones.getNovedadDataReacc", fd::nameValueRows({{"reacciones", "NO"}}));
    reply("TTransfusiones.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        TfrmBase* f = open(c.form, {"IngresoId=1520", "NovedadId=501", "Operacion=6"});
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed) << messages.texts().join('\n').toStdString();
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, c.datasets);
        EXPECT_FALSE(calls("TTransfusiones.getDatosEmpresa").isEmpty());
    }
}

} // namespace
} // namespace trf
