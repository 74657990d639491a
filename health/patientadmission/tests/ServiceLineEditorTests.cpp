// "Servicio", the service line editor of an admission, driven from the admission record:
// the contract and company it reads, the product's refusals, the tariffs offered and the
// price of the chosen one, the split in whole units, the questions and limits of
// accepting, a series of new lines each reaching the record at once, and a deletion
// applied to its own line.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/rtl/Currency.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>

namespace padm {
namespace {

const QStringList kProductoColumns = {"ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2", "Concepto:S2",
                                      "NivelComp:I",  "TipoRegId:S2",   "GrupoSerId:I",    "ProyectoId:I", "CodigoProy:S20",
                                      "NombreProy:S80"};

class LineEditor : public ConsultationAdmissionFixture {
protected:
    void SetUp() override
    {
        ConsultationAdmissionFixture::SetUp();
        empresa("N");
        producto(202, "890202", "AC", "02");
        reply("THospital.getTarifasArticulo",
              Reply().table("result", {"CodigoTar:S10", "Descripcion:S80"}, {{"ISS01", "CONSULTA ISS"}, {"SOAT1", "CONSULTA SOAT"}}));
        precio(35000, 11.5);
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{44, "DRA. LINA"}}));
        reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{9, "HOSPITAL"}}));
    }

    // The stored admission 1520 (LUISA FERNANDA ROJAS, contract 31 of EPS010) with its one
    // line, opened to be modified.
    TfrmBase* storedAdmission(const QVariantMap& line)
    {
        const QVariantMap row{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NumeroNit", "1098765"}, {"TipoDoc", "CC"},
            {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"}, {"TipoSerId", "E"}, {"TipoAtenId", "C"},
            {"ContratoId", 31}, {"ContratoNro", "C-2024-01"}, {"EntidadId", 40}, {"CodigoFdo", "EPS010"},
            {"FechaEnt", dateTime(2024, 3, 1)}, {"HoraEnt", dateTime(2024, 3, 1, 7, 30)}, {"SinTriage", "S"},
            {"Estado", "AC"}, {"Rcaida", "N"}};
        reply("THospital.getIngresoParam",
              ingresoParam({row}, dateTime(2024, 3, 1, 9, 0), {{{"RemisionId", 0}, {"Embarazada", "N"}}}, {}, 0, {line}));
        reply("THospital.getBeneficiarioXHistoria", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        return openRecord({"Operacion=1", "IngresoId=1520"});
    }
    void empresa(const char* indCita, int nivelContrato = 2)
    {
        reply("THospital.getContratoProy",
              Reply()
                  .table("result", {"ContratoId:I", "PrecioId:I", "NivelComp:I"}, {{31, 3, nivelContrato}})
                  .table("Empresa", {"EmpresaId:I", "IndCita:S1", "IndOrdenado:S1"}, {{1, indCita, "S"}}));
    }
    void producto(int id, const char* codigo, const char* estado, const char* concepto, int nivel = 1)
    {
        reply("THospital.getProductoXCodigoCCos",
              Reply().table("result", kProductoColumns,
                            {{id, codigo, QStringLiteral("SERVICIO ") + codigo, estado, concepto, nivel, "C", 2, 9,
                              "11.05", "HOSPITAL"}}));
    }
    void precio(double unit, double pct)
    {
        reply("THospital.LiquidarServicioOrden", Reply().value("ValorUNT", unit).value("PorcenCGO", pct));
    }

    // Runs the record's line action with the editor handled by fn.
    void withEditor(TfrmBase* record, const char* actionName, const std::function<void(TfrmBase&)>& fn)
    {
        bool ran = false;
        onModal(QStringLiteral("TfrmPatientAdmissionProc"), [&](TfrmBase& editor) {
            ran = true;
            fn(editor);
        });
        ASSERT_TRUE(run(record, QString::fromLatin1(actionName)));
        EXPECT_TRUE(ran) << s(messages.texts().join('\n'));
    }
    // A line typed in the editor: the product, then the professional; "" or the refusal.
    static QString typeLine(TfrmBase& editor, const char* codigo)
    {
        const QString refused = typeInto(&editor, "dbProcedimId", codigo);
        return refused.isEmpty() ? typeInto(&editor, "dbMedicoId", "MED44") : refused;
    }
    QString aceptar(TfrmBase& editor)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }
    static Currency money(TClientDataSet* ds, const char* field) { return ds->FieldByName(field)->AsCurrency(); }
    static TClientDataSet* linea(TfrmBase& editor) { return dataset(&editor, "tbDetalle"); }
};

TEST_F(LineEditor, TheProductIsCheckedPricedByItsTariffAndSplitInWholeUnits)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        EXPECT_EQ(lastParams("THospital.getContratoProy"), (QStringList{"ContratoId=31", "ProgPyPId=0"}));
        TClientDataSet* l = linea(editor);
        EXPECT_EQ(l->FieldByName("ItemId")->AsInteger(), 1);
        EXPECT_EQ(l->FieldByName("PrecioId")->AsInteger(), 3);
        EXPECT_EQ(text(l, "Estado"), QStringLiteral("AC"));
        EXPECT_FALSE(at(&editor, "dbRegistroId")->isVisibleTo(&editor));

        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890202"), QString());
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=890202"});
        EXPECT_EQ(lastParams("THospital.getTarifasArticulo"), (QStringList{"ProductoId=202", "ContratoId=31"}));
        EXPECT_EQ(items(&editor, "dbTarifaId"), (QStringList{"CONSULTA ISS - (ISS01)", "CONSULTA SOAT - (SOAT1)"}));
        // The first tariff prices the line once, on the server's day.
        ASSERT_EQ(calls("THospital.LiquidarServicioOrden").size(), 1);
        EXPECT_EQ(lastParams("THospital.LiquidarServicioOrden"),
                  (QStringList{"HistoriaId=12", "ContratoId=31", "TipoSerId=E", "ProductoId=202", "CodigoTar=ISS01",
                               "ProgPyPId=0"}));
        EXPECT_EQ(text(l, "CodigoTar"), QStringLiteral("ISS01"));
        EXPECT_EQ(text(l, "CodigoProy"), QStringLiteral("11.05"));
        // 35000 x 11.5 % = 4025, no multiple of a currency step here.
        EXPECT_EQ(money(l, "ValorTOT"), Currency::fromInt(35000));
        EXPECT_EQ(money(l, "ValorCGO"), Currency::fromInt(4025));
        EXPECT_EQ(money(l, "ValorUSR"), Currency::fromInt(4025));
        EXPECT_EQ(money(l, "ValorEPS"), Currency::fromInt(30975));

        precio(1001, 0);
        EXPECT_EQ(choose(&editor, "dbTarifaId", "SOAT1"), QString());
        EXPECT_EQ(lastParams("THospital.LiquidarServicioOrden")[4], QStringLiteral("CodigoTar=SOAT1"));
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 2.5), QString());
        EXPECT_EQ(money(l, "ValorTOT"), Currency::fromInt(2502));   // 2502.5 to the even 2502
    });
}

// The server cannot price another tariff: the line keeps its price and its tariff, and the
// box shows that tariff again, so the line is not accepted with another tariff's text.
TEST_F(LineEditor, ATariffThatCannotBePricedLeavesTheLineAsItWas)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        TClientDataSet* l = linea(editor);
        server.on(QStringLiteral("THospital.LiquidarServicioOrden"), StandInReply::exception(QStringLiteral("sin tarifa")));
        choose(&editor, "dbTarifaId", "SOAT1");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: sin tarifa"));
        EXPECT_EQ(at<ImageComboBox>(&editor, "dbTarifaId")->editValue().toString(), QStringLiteral("ISS01"));
        EXPECT_EQ(text(l, "CodigoTar"), QStringLiteral("ISS01"));
        EXPECT_EQ(money(l, "ValorUNT"), Currency::fromInt(35000));
        EXPECT_EQ(aceptar(editor), QString());
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    fd::processEvents();
    ASSERT_EQ(detalle->RecordCount(), 1);
    EXPECT_EQ(text(detalle, "CodigoTar"), QStringLiteral("ISS01"));
    EXPECT_EQ(text(detalle, "Descripcion"), QStringLiteral("CONSULTA ISS - (ISS01)"));
}

TEST_F(LineEditor, AnAdmissionWhoseContractTheServerDidNotSendTakesNoLine)
{
    // Without the admission's contract a line would be saved without its price list and
    // every service refused for its level: the editor says so instead of opening.
    reply("THospital.getContratoProy",
          Reply().table("Empresa", {"EmpresaId:I", "IndCita:S1", "IndOrdenado:S1"}, {{1, "N", "S"}}));
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    bool ran = false;
    onModal(QStringLiteral("TfrmPatientAdmissionProc"), [&](TfrmBase&) { ran = true; });
    messages.clear();
    run(record, QStringLiteral("acNuevo"));
    fd::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages.lastText(), QStringLiteral("El servidor no devolvió el contrato del ingreso."));
}

TEST_F(LineEditor, AProductOrCostCentreThatCannotBeChargedIsRefused)
{
    const struct {
        const char* name;
        const char* estado;
        const char* concepto;
        int nivel;
        const char* indCita;
        bool found;
        const char* refused;
    } cases[] = {
        {"not found", "AC", "02", 1, "N", false,
         "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso"},
        {"blocked", "SU", "02", 1, "N", true, "El servicio / producto especificado se encuentra bloqueado"},
        {"consultation without appointment", "AC", "01", 1, "S", true,
         "Se debe asignar previamente una cita para la Consulta"},
        {"consultation, appointments not required", "AC", "01", 1, "N", true, ""},
        {"level above the contract's", "AC", "02", 3, "N", true,
         "El contrato de salud no cubre servicios  de nivel de atención 3"},
    };
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        empresa(c.indCita);
        if (c.found)
            producto(202, "890202", c.estado, c.concepto, c.nivel);
        else
            reply("THospital.getProductoXCodigoCCos", Reply().table("result", kProductoColumns, {}));
        withEditor(record, "acNuevo", [&](TfrmBase& editor) {
            EXPECT_EQ(typeInto(&editor, "dbProcedimId", "890202"), QString::fromUtf8(c.refused));
            // A refused product takes nothing into the line.
            if (*c.refused) {
                EXPECT_TRUE(linea(editor)->FieldByName("ProductoId")->IsNull());
            }
        });
    }
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        const int before = int(calls("TContable.getProyectoXCodigo").size());
        EXPECT_EQ(typeInto(&editor, "dbProyectoId", "100"),
                  QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado "
                                 "no permite movimientos contables"));
        EXPECT_EQ(calls("TContable.getProyectoXCodigo").size(), before);
    });
}

TEST_F(LineEditor, NewLinesReachTheRecordOneByOneAndCancelKeepsThem)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(text(linea(editor), "CodigoOrd"), QStringLiteral("MED44"));   // the performer orders too
        EXPECT_EQ(aceptar(editor), QString());
        ASSERT_EQ(detalle->RecordCount(), 1);
        EXPECT_EQ(detalle->FieldByName("ItemId")->AsInteger(), 1);
        EXPECT_EQ(text(detalle, "Descripcion"), QStringLiteral("CONSULTA ISS - (ISS01)"));
        EXPECT_EQ(money(detalle, "ValorIPS"), Currency());
        // The patient and the contract are fixed while the admission has lines.
        for (const char* locked : {"cbTipoSerId", "dbHistoriaId", "dbTipoAtenId", "dbContratoId", "dbEntidadId"})
            EXPECT_FALSE(at(record, locked)->isEnabled()) << locked;
        // The next line starts numbered after it, with the last line's professional.
        EXPECT_EQ(linea(editor)->FieldByName("ItemId")->AsInteger(), 2);
        EXPECT_EQ(text(linea(editor), "CodigoUsr"), QStringLiteral("MED44"));

        producto(203, "890203", "AC", "02");
        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890203"), QString());
        EXPECT_EQ(aceptar(editor), QString());
        EXPECT_EQ(detalle->RecordCount(), 2);
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    fd::processEvents();
    ASSERT_EQ(detalle->RecordCount(), 2);
    detalle->First();
    EXPECT_EQ(detalle->FieldByName("ItemId")->AsInteger(), 1);
    detalle->Last();
    EXPECT_EQ(detalle->FieldByName("ItemId")->AsInteger(), 2);
    EXPECT_EQ(detalle->FieldByName("ProductoId")->AsInteger(), 203);
}

TEST_F(LineEditor, AcceptingAsksForRepeatsAndQuantitiesAndLimitsThePatientsShare)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    producto(202, "890202", "AC", "06");
    const QString cantidadMayor = QStringLiteral(
        "La cantidad especificada para este servicio no puede ser mayor de 1, Confirma que desea agregar la cantidad "
        "especificada?");
    const QString repetido =
        QStringLiteral("El servicio especificado YA se encuentra cargado en el Ingreso. Confirma que desea agregarlo?");
    // 1.4 rounds to 1: nothing is asked.
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 1.4), QString());
        EXPECT_EQ(aceptar(editor), QString());
        EXPECT_EQ(detalle->RecordCount(), 1);
    });
    // The same service again on a consultation admission, 1.6 of it: both questions; a
    // No to the quantity keeps the line out.
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 1.6), QString());
        messages.answerDialog(mrYes);
        messages.answerDialog(mrNo);
        const int before = int(messages.texts().size());
        EXPECT_EQ(aceptar(editor), cantidadMayor);
        EXPECT_EQ(messages.texts().mid(before), (QStringList{repetido, cantidadMayor}));
        EXPECT_EQ(detalle->RecordCount(), 1);
    });
    // Without the co-payment right the share is limited by the co-payment.
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        EXPECT_TRUE(at<CalcEdit>(&editor, "dbValorUSR")->isReadOnly());
        producto(204, "890204", "AC", "02");
        ASSERT_EQ(typeLine(editor, "890204"), QString());
        TClientDataSet* l = linea(editor);
        l->Edit();
        l->FieldByName("ValorUSR")->SetAsCurrency(Currency::fromInt(5000));
        EXPECT_EQ(aceptar(editor), QStringLiteral("El valor especificado es mayor al valor requerido (4,025)"));
    });
}

TEST_F(LineEditor, TheCoPaymentRightLetsTheShareBeTypedBelowTheCoPayment)
{
    permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,UBC=S,MED=S,TRG=S,DSG=S,PRN=S,CPG=S"));
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        EXPECT_FALSE(at<CalcEdit>(&editor, "dbValorUSR")->isReadOnly());
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(typeInto(&editor, "dbValorUSR", 3000), QString());
        EXPECT_EQ(aceptar(editor), QString());
    });
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHINVOICES.BPL")));
    ASSERT_EQ(detalle->RecordCount(), 1);
    EXPECT_EQ(money(detalle, "ValorCGO"), Currency::fromInt(3000));
    EXPECT_EQ(money(detalle, "ValorUSR"), Currency::fromInt(3000));
    EXPECT_EQ(money(detalle, "ValorIPS"), Currency());
}

TEST_F(LineEditor, EditingAndDeletingApplyToTheirOwnLine)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(aceptar(editor), QString());
        producto(203, "890203", "AC", "02");
        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890203"), QString());
        EXPECT_EQ(aceptar(editor), QString());
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    ASSERT_EQ(detalle->RecordCount(), 2);
    detalle->First();
    withEditor(record, "acEditar", [&](TfrmBase& editor) {
        EXPECT_FALSE(at(&editor, "dbProcedimId")->isEnabled());   // a line's product is fixed
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 3), QString());
        // The grid's cursor moves meanwhile; the line edited is still the first.
        detalle->Last();
        EXPECT_EQ(aceptar(editor), QString());
    });
    detalle->First();
    EXPECT_EQ(money(detalle, "Cantidad"), Currency::fromInt(3));
    EXPECT_EQ(money(detalle, "ValorTOT"), Currency::fromInt(105000));
    detalle->Last();
    EXPECT_EQ(money(detalle, "Cantidad"), Currency::fromInt(1));

    detalle->Last();
    withEditor(record, "acEliminar", [&](TfrmBase& editor) {
        EXPECT_EQ(editor.Caption(), QStringLiteral("Eliminar Servicio?"));
        EXPECT_FALSE(at(&editor, "dbCantidad")->isEnabled());
        detalle->First();
        EXPECT_EQ(aceptar(editor), QString());
    });
    EXPECT_EQ(results(QStringLiteral("TfrmPatientAdmissionProc")).last(), QStringLiteral("Operacion=2"));
    ASSERT_EQ(detalle->RecordCount(), 1);
    EXPECT_EQ(detalle->FieldByName("ItemId")->AsInteger(), 1);
    // The last line gone, the admission's patient and contract can change again.
    withEditor(record, "acEliminar", [&](TfrmBase& editor) { EXPECT_EQ(aceptar(editor), QString()); });
    EXPECT_EQ(detalle->RecordCount(), 0);
    EXPECT_TRUE(at(record, "dbContratoId")->isEnabled());
    EXPECT_FALSE(action(record, QStringLiteral("acEditar"))->isEnabled());
}

TEST_F(LineEditor, TheLastLineRemovedFreesOnlyWhatTheModeLetsChange)
{
    // A new admission by contract: its patient, service type and contract can change
    // again, but its insurer still comes from the contract alone.
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    EXPECT_FALSE(at(record, "dbEntidadId")->isEnabled());
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(aceptar(editor), QString());
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    ASSERT_EQ(detalle->RecordCount(), 1);
    withEditor(record, "acEliminar", [&](TfrmBase& editor) { EXPECT_EQ(aceptar(editor), QString()); });
    ASSERT_EQ(detalle->RecordCount(), 0);
    for (const char* free : {"cbTipoSerId", "dbHistoriaId", "dbTipoAtenId", "dbContratoId"})
        EXPECT_TRUE(at(record, free)->isEnabled()) << free;
    EXPECT_FALSE(at(record, "dbEntidadId")->isEnabled());
    record->Close(mrCancel);
    fd::processEvents();

    // A stored admission keeps its patient, service type, insurer and programme fixed
    // however its lines change: only its care type and contract open again.
    TfrmBase* stored = storedAdmission({{"ItemId", 1}, {"IngresoId", 1520}, {"ContratoId", 31}, {"ProductoId", 202},
        {"CodigoProd", "890202"}, {"CodigoTar", "ISS01"}, {"Cantidad", 1}, {"Estado", "AC"}});
    ASSERT_NE(stored, nullptr) << s(messages.texts().join('\n'));
    TClientDataSet* lineas = dataset(stored, "tbDetalle");
    ASSERT_EQ(lineas->RecordCount(), 1);
    withEditor(stored, "acEliminar", [&](TfrmBase& editor) { EXPECT_EQ(aceptar(editor), QString()); });
    ASSERT_EQ(lineas->RecordCount(), 0);
    for (const char* fixed : {"cbTipoSerId", "dbHistoriaId", "dbEntidadId", "dbProgramaPyP"})
        EXPECT_FALSE(at(stored, fixed)->isEnabled()) << fixed;
    for (const char* free : {"dbTipoAtenId", "dbContratoId"})
        EXPECT_TRUE(at(stored, free)->isEnabled()) << free;
}

// "Aceptar" by its key (F11) accepts once, as the button does, and never a line the
// button refuses: a line no longer active stays as it is.
TEST_F(LineEditor, TheAcceptKeyAcceptsOnceAndNeverALineThatCannotBeAccepted)
{
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* detalle = dataset(record, "tbDetalle");
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        const int before = int(messages.texts().size());
        EXPECT_TRUE(fd::trigger(&editor, QStringLiteral("acAceptar")));
        EXPECT_EQ(messages.texts().mid(before), QStringList());   // the next, empty line is not accepted too
        EXPECT_EQ(detalle->RecordCount(), 1);
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    ASSERT_EQ(detalle->RecordCount(), 1);
    record->Close(mrCancel);
    fd::processEvents();

    TfrmBase* stored = storedAdmission({{"ItemId", 1}, {"IngresoId", 1520}, {"ContratoId", 31}, {"ProductoId", 202},
        {"CodigoProd", "890202"}, {"CodigoTar", "ISS01"}, {"Descripcion", "CONSULTA"}, {"Cantidad", 1},
        {"ValorUNT", 35000}, {"ValorTOT", 35000}, {"ValorCGO", 0}, {"ValorUSR", 0}, {"ValorIPS", 0},
        {"CodigoUsr", "MED44"}, {"CodigoOrd", "MED44"}, {"CodigoProy", "11.05"}, {"Estado", "AN"}});
    ASSERT_NE(stored, nullptr) << s(messages.texts().join('\n'));
    TClientDataSet* lineas = dataset(stored, "tbDetalle");
    ASSERT_EQ(lineas->RecordCount(), 1);
    withEditor(stored, "acEditar", [&](TfrmBase& editor) {
        EXPECT_FALSE(at(&editor, "btAceptar")->isEnabled());
        fd::trigger(&editor, QStringLiteral("acAceptar"));
        EXPECT_TRUE(editor.isVisible());
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(results(QStringLiteral("TfrmPatientAdmissionProc")), QStringList());
    EXPECT_EQ(text(lineas, "Descripcion"), QStringLiteral("CONSULTA"));
    EXPECT_EQ(text(lineas, "Estado"), QStringLiteral("AN"));
}

TEST_F(LineEditor, TheNextLineOfAProgrammeTakesNoStageFromTheLineBefore)
{
    const QVariantMap row{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NumeroNit", "1098765"}, {"TipoDoc", "CC"},
        {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"}, {"TipoSerId", "E"}, {"TipoAtenId", "C"},
        {"ContratoId", 31}, {"ContratoNro", "C-2024-01"}, {"EntidadId", 40}, {"ProgPyPId", 5},
        {"NombrePyP", "RUTA MATERNO PERINATAL"}, {"FechaEnt", dateTime(2024, 3, 1)},
        {"HoraEnt", dateTime(2024, 3, 1, 7, 30)}, {"SinTriage", "S"}, {"Estado", "AC"}, {"Rcaida", "N"}};
    reply("THospital.getIngresoParam",
        ingresoParam({row}, dateTime(2024, 3, 1, 9, 0), {{{"RemisionId", 0}, {"Embarazada", "N"}}}));
    reply("THospital.getBeneficiarioXHistoria", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
    QStringList columns = kProductoColumns;
    columns << "RegistroId:I"
            << "Etapa:S60"
            << "Descripcion:S80";
    reply("THospital.getProductoXCodigoPyP",
        Reply().table("result", columns,
            {{202, "890202", "CONTROL PRENATAL", "AC", "02", 1, "C", 2, 9, "11.05", "HOSPITAL", 7, "PRIMER TRIMESTRE",
                "PRIMER TRIMESTRE"}}));
    TfrmBase* record = openRecord({"Operacion=1", "IngresoId=1520"});
    ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
    withEditor(record, "acNuevo", [&](TfrmBase& editor) {
        // The stage of the row chosen in the product's drop-down goes with the code.
        TClientDataSet* lista = at<LookupComboBox>(&editor, "dbProcedimId")->Properties().ListSource->DataSet();
        ASSERT_TRUE(lista);
        lista->AppendRecord({"890202", "CONTROL PRENATAL", 7});
        ASSERT_EQ(typeLine(editor, "890202"), QString());
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyP"),
            (QStringList{"ProgPyPId=5", "RegistroId=7", "CodigoProd=890202"}));
        EXPECT_EQ(aceptar(editor), QString());
        // The next line starts with an empty drop-down: the same code typed again is not
        // taken for the stage chosen for the line before.
        ASSERT_EQ(typeInto(&editor, "dbProcedimId", "890202"), QString());
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyP"),
            (QStringList{"ProgPyPId=5", "RegistroId=0", "CodigoProd=890202"}));
        fd::clickButton(&editor, QStringLiteral("btCancelar"));
    });
}

} // namespace
} // namespace padm
