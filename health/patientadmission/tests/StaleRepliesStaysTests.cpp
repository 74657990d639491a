// Replies that lack a table the form reads into a table it keeps: the admission record's
// contracts of a new patient, the service line's product and tariffs, the transfer's
// locations of a site, the previous encounters' admission and the fluid list reloaded.
// Each reply stands alone: nothing an earlier one left in the table is shown, printed,
// priced or saved as its answer.
#include "health/common/HealthChecks.h"
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>

namespace padm {
namespace stalerepliesstays {

// A reply that names none of the tables the call reads.
inline QByteArray bare()
{
    return Reply().value("Total", 0);
}

// ---------------------------------------------------------------- the admission's contract

class StaleStayContract : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        // A consultation desk: a contract asks its authorization number.
        workPlace(3, 7, QStringLiteral("E"), QString());
        reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getProgramasPyP", table("result", kProgramaColumns, {}));
    }
};

// The patient chosen second has no contracts: the admission has no contract and no insurer,
// and it is not saved under the contract and insurer of the patient chosen first.
TEST_F(StaleStayContract, ANewPatientWithoutContractsKeepsNoneOfThePatientBefore)
{
    const struct {
        const char* what;
        QByteArray contratos;
    } cases[] = {
        {"a reply without contracts", bare()},
        {"an empty list of contracts", table("result", kContratoColumns, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        reply("THospital.getContratosBen",
              table("result", kContratoColumns,
                    {contrato(32, "C-2024-02", "M", {{"EntidadId", 41}, {"CodigoFdo", "EPS020"}, {"RequiereAut", "S"}})}));
        TfrmBase* record = openRecord({"Operacion=0", "IngresoId=0"});
        ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
        ASSERT_EQ(typeInto(record, "dbHistoriaId", "1098765"), QString());
        TClientDataSet* ing = dataset(record, "tbIngreso");
        ASSERT_EQ(text(ing, "ContratoId"), QStringLiteral("32"));
        ASSERT_EQ(text(ing, "EntidadId"), QStringLiteral("41"));
        ASSERT_FALSE(at(record, "dbAutorizaNro")->isHidden());

        reply("THospital.getContratosBen", c.contratos);
        reply("THospital.getBeneficiXNitUrg",
              pacienteReply({paciente("CC", dateTime(1985, 2, 2),
                                      {{"HistoriaId", 99}, {"NumeroNit", "555"}, {"EntidadId", QVariant()},
                                       {"CodigoFdo", QVariant()}, {"NombreFdo", QVariant()}})}));
        EXPECT_EQ(typeInto(record, "dbHistoriaId", "555"), QString());
        EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=99"});
        EXPECT_TRUE(items(record, "dbContratoId").isEmpty());
        for (const char* field : {"ContratoId", "EntidadId", "CodigoFdo", "NombreFdo", "RequiereAut"}) {
            EXPECT_EQ(text(ing, QString::fromLatin1(field)), QString()) << field;
        }
        EXPECT_EQ(at<Label>(record, "lbObjeto")->text(), QString());
        EXPECT_TRUE(at(record, "dbAutorizaNro")->isHidden());

        at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
        EXPECT_EQ(accept(record), QStringLiteral("No se ha seleccionado un contrato para el registro del paciente"));
        EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
        record->Close(mrCancel);
        fd::processEvents();
    }
}

// A care type refused when chosen (its contract is not defined) is refused again at the
// save: the admission is not saved under that care type with the contract it had before.
TEST_F(StaleStayContract, ACareTypeRefusedWhenChosenIsNotSaved)
{
    const struct {
        const char* atencion;
        const char* method;
        QString refusal;
    } cases[] = {
        {"E", "THospital.getContratoXNumero", HealthTexts::SinContratoEvento},
        {"P", "THospital.getContratoParticular", HealthTexts::SinContratoParticular},
    };
    workPlace(3, 7, QStringLiteral("U"), QString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atencion);
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        reply("THospital.getContratosBen", table("result", kContratoColumns, {contrato(31, "C-2024-01", "M")}));
        TfrmBase* record = openRecord({"Operacion=0", "IngresoId=0"});
        ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
        ASSERT_EQ(typeInto(record, "dbHistoriaId", "1098765"), QString());
        at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
        ASSERT_EQ(typeInto(record, "dbMotivo", "DOLOR ABDOMINAL"), QString());
        reply(QString::fromLatin1(c.method), bare());
        EXPECT_EQ(s(choose(record, "dbTipoAtenId", QString::fromLatin1(c.atencion))), s(c.refusal));
        EXPECT_EQ(s(accept(record)), s(c.refusal));
        EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
        record->Close(mrCancel);
        fd::processEvents();
    }
}

// ---------------------------------------------------------------- the service line

const QStringList kProductoColumns = {"ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2", "Concepto:S2",
                                      "NivelComp:I",  "TipoRegId:S2",   "GrupoSerId:I",    "ProyectoId:I", "CodigoProy:S20",
                                      "NombreProy:S80"};

QByteArray producto(int id, const char* codigo)
{
    return Reply().table("result", kProductoColumns,
                         {{id, codigo, QStringLiteral("SERVICIO ") + codigo, "AC", "02", 1, "C", 2, 9, "11.05", "HOSPITAL"}});
}

QByteArray tarifas(const QList<QVariantList>& rows)
{
    return Reply().table("result", {"CodigoTar:S10", "Descripcion:S80"}, rows);
}

class StaleStayServiceLine : public ConsultationAdmissionFixture {
protected:
    void SetUp() override
    {
        ConsultationAdmissionFixture::SetUp();
        reply("THospital.getContratoProy",
              Reply()
                  .table("result", {"ContratoId:I", "PrecioId:I", "NivelComp:I"}, {{31, 3, 2}})
                  .table("Empresa", {"EmpresaId:I", "IndCita:S1", "IndOrdenado:S1"}, {{1, "N", "S"}}));
        reply("THospital.getProductoXCodigoCCos", producto(202, "890202"));
        reply("THospital.getTarifasArticulo", tarifas({{"ISS01", "CONSULTA ISS"}, {"SOAT1", "CONSULTA SOAT"}}));
        reply("THospital.LiquidarServicioOrden", Reply().value("ValorUNT", 35000).value("PorcenCGO", 0));
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{44, "DRA. LINA"}}));
        reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{9, "HOSPITAL"}}));
    }

    // Runs the record's new line with the editor handled by fn.
    void newLine(TfrmBase* record, const std::function<void(TfrmBase&)>& fn)
    {
        bool ran = false;
        onModal(QStringLiteral("TfrmPatientAdmissionProc"), [&](TfrmBase& editor) {
            ran = true;
            fn(editor);
        });
        ASSERT_TRUE(run(record, QStringLiteral("acNuevo")));
        EXPECT_TRUE(ran) << s(messages.texts().join('\n'));
    }
    QString aceptar(TfrmBase& editor)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }
};

// A code answered without its product is not found: the line never takes the product the
// code before was answered with, nor is it accepted with it.
TEST_F(StaleStayServiceLine, ACodeAnsweredWithoutItsProductIsNotTheProductBefore)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    newLine(record, [&](TfrmBase& editor) {
        TClientDataSet* l = dataset(&editor, "tbDetalle");
        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890202"), QString());
        ASSERT_EQ(text(l, "ProductoId"), QStringLiteral("202"));
        reply("THospital.getProductoXCodigoCCos", bare());
        EXPECT_EQ(typeInto(&editor, "dbProcedimId", "890999"),
                  QStringLiteral("El código de Procedimiento especificado no fue encontrado o no esta disponible para "
                                 "este tipo de Ingreso"));
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=890999"});
        EXPECT_EQ(typeInto(&editor, "dbMedicoId", "MED44"), QString());
        EXPECT_EQ(aceptar(editor),
                  QStringLiteral("El código de Procedimiento especificado no fue encontrado o no esta disponible para "
                                 "este tipo de Ingreso"));
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    fd::processEvents();
    EXPECT_TRUE(detalle->IsEmpty());
}

// A product answered without tariffs is offered none: the first tariff of the product before
// neither prices this line nor is saved with it.
TEST_F(StaleStayServiceLine, AProductAnsweredWithoutTariffsOffersNoneOfTheProductBefore)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    newLine(record, [&](TfrmBase& editor) {
        TClientDataSet* l = dataset(&editor, "tbDetalle");
        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890202"), QString());
        ASSERT_EQ(items(&editor, "dbTarifaId"), (QStringList{"CONSULTA ISS - (ISS01)", "CONSULTA SOAT - (SOAT1)"}));
        reply("THospital.getProductoXCodigoCCos", producto(303, "890303"));
        reply("THospital.getTarifasArticulo", bare());
        const int priced = int(calls("THospital.LiquidarServicioOrden").size());
        EXPECT_EQ(typeInto(&editor, "dbProcedimId", "890303"), QString());
        EXPECT_EQ(lastParams("THospital.getTarifasArticulo"), (QStringList{"ProductoId=303", "ContratoId=31"}));
        EXPECT_TRUE(items(&editor, "dbTarifaId").isEmpty());
        EXPECT_EQ(text(l, "CodigoTar"), QString());
        EXPECT_EQ(int(calls("THospital.LiquidarServicioOrden").size()), priced);
        EXPECT_EQ(typeInto(&editor, "dbMedicoId", "MED44"), QString());
        EXPECT_EQ(aceptar(editor), QStringLiteral("No se ha especificado una Tarifa para el Procedimiento"));
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    fd::processEvents();
    EXPECT_TRUE(detalle->IsEmpty());
}

// ---------------------------------------------------------------- the transfer

const QStringList kUbicacionColumns = {"UbicacionId:I", "NombreUbc:S80"};

class StaleStayTransfer : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,UBC=S,SDE=S"));
        reply("THospital.getIngresos",
              ingresos({{{"IngresoId", 1520}, {"NombreBen", "ANA PEREZ"}, {"Estado", "AC"}, {"TipoSerId", "U"},
                         {"NombreUbc", "URGENCIAS"}, {"CamaId", 0}, {"HoraEnt", dateTime(2024, 3, 1, 7)}}}));
        Reply r;
        r.member("result", rowsJson(kUbicacionColumns, {{{"UbicacionId", 7}, {"NombreUbc", "URGENCIAS"}}}));
        r.table("Sedes", {"SedeId:I", "NombreSede"}, {{3, "SEDE NORTE"}, {4, "SEDE SUR"}, {5, "SEDE CENTRO"}});
        r.member("Ingreso", rowsJson({"IngresoId:I", "SedeId:I", "UbicacionId:I", "CamaId:I", "Estado:S2"},
                                     {{{"IngresoId", 1520}, {"SedeId", 3}, {"UbicacionId", 7}, {"CamaId", 0},
                                       {"Estado", "AC"}}}));
        reply("THospital.getUbicacionesIngreso", r);
        reply("THospital.getCamasXServicioUbic",
              Reply().member("result", rowsJson({"CamaId:I", "CodigoCama:S10", "CodigoHab:S10"}, {})));
        reply("THospital.TrasladarPaciente", ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}}}));
    }
};

// Another site answered without locations offers none: the patient is not moved to a
// location of the site chosen before under this site.
TEST_F(StaleStayTransfer, ASiteAnsweredWithoutLocationsOffersNoneOfTheSiteBefore)
{
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    bool shown = false;
    onModal(QStringLiteral("TfrmPatientAdmissionUbic"), [&](TfrmBase& f) {
        shown = true;
        reply("THospital.getUbicacionesXSede",
              Reply().member("result", rowsJson(kUbicacionColumns, {{{"UbicacionId", 21}, {"NombreUbc", "PEDIATRIA SUR"}}})));
        ASSERT_EQ(choose(&f, "cbSedeId", QStringLiteral("4")), QString());
        ASSERT_EQ(items(&f, "cbUbicacionId"), QStringList{"PEDIATRIA SUR"});
        reply("THospital.getUbicacionesXSede", bare());
        EXPECT_EQ(choose(&f, "cbSedeId", QStringLiteral("5")), QString());
        EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), QStringList{"SedeId=5"});
        EXPECT_TRUE(items(&f, "cbUbicacionId").isEmpty());
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha seleccionado la ubicación a la cual trasladar al paciente"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acTrasladar")));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(calls("THospital.TrasladarPaciente").isEmpty());
}

// ---------------------------------------------------------------- the previous encounters

QByteArray historiaAtencion()
{
    Reply r;
    r.table("result", {"IngresoId:I", "FechaEnt:D", "NombreTSer:S60", "NombreEsp:S60"},
            {{1300, dateTime(2023, 11, 2, 10, 0), "CONSULTA EXTERNA", "PEDIATRIA"},
             {1400, dateTime(2024, 3, 5, 9, 30), "URGENCIAS", "MEDICINA GENERAL"},
             {1520, dateTime(2024, 3, 20, 8, 0), "URGENCIAS", "MEDICINA GENERAL"}});
    return r.table("Historia", {"HistoriaId:I", "NombreBen:S120"}, {{12, "ANA PEREZ"}});
}

class StaleStayEncounters : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce("TfrmPatientAdmissionSign");
        picklists::stayOpen(QString::fromLatin1(kEventProbe));
        reply("THospital.getHistoriaAtencion", historiaAtencion());
    }
    static ImageComboBox* combo(QObject* form) { return at<ImageComboBox>(form, "cbAtencion"); }
};

// Another admission answered without its row, episodes or events shows and opens none of the
// admission chosen before: its events never open under the admission now chosen.
TEST_F(StaleStayEncounters, AnAdmissionAnsweredWithoutItsDetailShowsNoneOfTheOneBefore)
{
    const QByteArray full = ingresoDetalle(hubIngreso({{"IngresoId", 1400}}),
                                           {{1, "URGENCIAS"}}, eventosDemo());
    Reply sinFila;
    sinFila.table("Atencion", {"AtencionId:I", "NombreTSer"}, {{4, "CONSULTA EXTERNA"}});
    sinFila.member("Detalle", rowsJson(kEventColumns, {}));
    Reply sinEventos;
    sinEventos.member("result", rowsJson(kHubIngresoColumns, {hubIngreso({{"IngresoId", 1300}, {"TipoSerOt", "C"}})}));
    const struct {
        const char* what;
        QByteArray reply;
        bool row;
    } cases[] = {
        {"without row, episodes nor events", bare(), false},
        {"without its row", QByteArray(sinFila), false},
        {"without episodes nor events", QByteArray(sinEventos), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getIngresoDetalle", full);
        TfrmBase* form = open(QStringLiteral("TfrmPatientAdmissionHist"), {"IngresoId=1520", "HistoriaId=12"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        ASSERT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1400"});
        ASSERT_TRUE(outline(form).join('\n').contains(QStringLiteral("Consulta Médica")));
        ASSERT_EQ(text(dataset(form, "tbIngreso"), "TipoSerOt"), QStringLiteral("U"));
        const int openings = int(picklists::openings(QString::fromLatin1(kEventProbe)).size());

        reply("THospital.getIngresoDetalle", c.reply);
        combo(form)->setItemIndex(0);
        fd::processEvents();
        EXPECT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1300"});
        const QString tree = outline(form).join('\n');
        EXPECT_FALSE(tree.contains(QStringLiteral("Consulta Médica"))) << s(tree);
        EXPECT_FALSE(tree.contains(QStringLiteral("[-1:1]"))) << s(tree);
        EXPECT_EQ(docked(form), nullptr);
        EXPECT_EQ(int(picklists::openings(QString::fromLatin1(kEventProbe)).size()), openings);
        TClientDataSet* ingreso = dataset(form, "tbIngreso");
        if (c.row) {
            EXPECT_EQ(text(ingreso, "TipoSerOt"), QStringLiteral("C"));
        } else {
            EXPECT_TRUE(!ingreso->Active() || ingreso->IsEmpty());
        }
        form->Close(mrCancel);
        fd::processEvents();
    }
}

// ---------------------------------------------------------------- the fluid list

const QStringList kLiquidoColumns = {"ItemId:I",      "IngresoId:I",    "TurnoId:S12",    "FechaLct:D",
                                     "TipoRegId:S1",  "MetodoUsado:S60", "CantidadAdm:F", "ViaElimina:S60",
                                     "CantidadElm:F", "Descripcion:M",  "NombreUsr:S80",  "ModificaId:I"};

class StaleStayFluids : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        permisos(QStringLiteral("RUN=S,AMD=S,DSG=S"));
    }
};

// The list read again and answered without readings shows none: never those of the load
// before, which a print would also take.
TEST_F(StaleStayFluids, AReloadAnsweredWithoutReadingsShowsNoneOfTheLoadBefore)
{
    reply("THospital.getLiquidosIngreso",
          Reply()
              .member("result", rowsJson(kLiquidoColumns,
                                         {{{"ItemId", 1}, {"IngresoId", 1520}, {"TurnoId", "202403011"},
                                           {"FechaLct", dateTime(2024, 3, 1, 7, 30)}, {"TipoRegId", "A"},
                                           {"MetodoUsado", "Oral"}, {"CantidadAdm", 200.0}}}))
              .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"Estado", "AC"}}})));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionLiqV"), {"IngresoId=1520"});
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    ASSERT_EQ(rows->RecordCount(), 1);

    reply("THospital.getLiquidosIngreso", Reply().member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520},
                                                                                              {"Estado", "AC"}}})));
    StringList again;
    list->doUpdateForm(again);
    EXPECT_EQ(lastParams("THospital.getLiquidosIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_TRUE(rows->Active());
    EXPECT_TRUE(rows->IsEmpty());
    EXPECT_TRUE(rows->FindField(QStringLiteral("CantidadAdm")) != nullptr);
    EXPECT_FALSE(enabled(list, "acEditar"));
}

} // namespace stalerepliesstays
} // namespace padm
